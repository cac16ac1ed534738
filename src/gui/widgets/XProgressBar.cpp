/*
 * Drives two captioned bars from code that runs long on the GUI thread. Most operations change the
 * widgets and then call flushEvents so that the change is painted while the work goes on; the two
 * Advance operations and ShowText leave that out. Under m_bSuppressed the second bar's operations
 * return at once, whereas the first bar's setters, ShowFirst and SetMessage still work.
 */
#include "gui/widgets/XProgressBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace {

// User input is held back, so a click cannot start something new in the middle of the work. Other
// events, such as timers, do run here, so a caller must expect their handlers.
void flushEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

QProgressBar* makeBar(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setFixedSize(200, 14);
    bar->setTextVisible(false);
    return bar;
}

}  // namespace

XProgressBar::XProgressBar(QWidget* parent)
    : QWidget(parent), m_pGapSpacer(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Minimum)),
      m_pLabel(new QLabel(QStringLiteral("Reading: "), this)), m_pProgressBar(makeBar(this)),
      m_pLabel2(new QLabel(this)), m_pProgressBar2(makeBar(this)),
      m_pEndSpacer(new QSpacerItem(10, 12, QSizePolicy::Expanding, QSizePolicy::Minimum))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(3);
    layout->addWidget(m_pLabel);
    layout->addWidget(m_pProgressBar);
    layout->addItem(m_pGapSpacer);
    layout->addWidget(m_pLabel2);
    layout->addWidget(m_pProgressBar2);
    layout->addItem(m_pEndSpacer);
    m_pLabel2->hide();
    m_pProgressBar2->hide();
}

void XProgressBar::SetProgress(int value, int maximum)
{
    // The maximum goes first because a bar ignores a value beyond its range: 150 would be lost
    // while the old maximum is 100.
    m_pProgressBar->setMaximum(maximum);
    m_pProgressBar->setValue(value);
    flushEvents();
}

void XProgressBar::SetValue(int value)
{
    m_pProgressBar->setValue(value);
    flushEvents();
}

void XProgressBar::SetMaximum(int maximum)
{
    // A negative maximum hides the bar, and Advance then does nothing until it is shown again.
    // Zero gives a busy indicator without a percentage.
    if (maximum < 0) {
        m_pProgressBar->hide();
    } else {
        m_pProgressBar->show();
        m_pProgressBar->setMaximum(maximum);
    }
    flushEvents();
}

void XProgressBar::Advance(int step)
{
    if (m_bSuppressed || m_pProgressBar->isHidden())
        return;
    // A step past the maximum is ignored, not cut: at 98 of 100, a step of 5 leaves 98.
    m_pProgressBar->setValue(m_pProgressBar->value() + step);
}

void XProgressBar::Step() { Advance(1); }

void XProgressBar::SetSecondMaximum(int maximum)
{
    if (m_bSuppressed)
        return;
    m_pProgressBar2->setMaximum(maximum);
    flushEvents();
}

void XProgressBar::SetSecondProgress(int value, int maximum)
{
    if (m_bSuppressed)
        return;
    m_pProgressBar2->setMaximum(maximum);
    m_pProgressBar2->setValue(value);
    flushEvents();
}

void XProgressBar::SetSecondValue(int value)
{
    if (m_bSuppressed)
        return;
    m_pProgressBar2->setValue(value);
    flushEvents();
}

void XProgressBar::AdvanceSecond(int step)
{
    if (m_bSuppressed)
        return;
    m_pProgressBar2->setValue(m_pProgressBar2->value() + step);
}

void XProgressBar::ShowFirst(bool on)
{
    m_pLabel->setVisible(on);
    m_pProgressBar->setVisible(on);
    flushEvents();
}

void XProgressBar::ShowSecond(bool on)
{
    if (m_bSuppressed)
        return;
    m_pLabel2->setVisible(on);
    m_pProgressBar2->setVisible(on);
    flushEvents();
}

// Also resets the first bar. QWidget::hide is not virtual, so a call through a QWidget pointer
// skips this.
void XProgressBar::hide()
{
    if (m_bSuppressed)
        return;
    ShowSecond(false);
    QWidget::hide();
    m_pProgressBar->setValue(0);
    m_pProgressBar->setMaximum(0);
    flushEvents();
}

void XProgressBar::updateProgress(int step, int total, QString text)
{
    if (m_bSuppressed)
        return;
    show();
    m_pProgressBar->show();
    m_pLabel->setText(text);
    m_pProgressBar->setMaximum(total);
    m_pProgressBar->setValue(step);
    flushEvents();
}

void XProgressBar::SetMessage(const QString& text)
{
    m_pLabel->setText(text);
    // Paints the caption at once, without waiting for the event loop.
    m_pLabel->repaint();
    m_pProgressBar->show();
    show();
    flushEvents();
}

void XProgressBar::SetSecondMessage(const QString& text)
{
    if (m_bSuppressed)
        return;
    m_pLabel2->setText(text);
    m_pLabel2->repaint();
    flushEvents();
}

bool XProgressBar::isShowingProgress() const
{
    // Visible here includes the parents: inside a hidden window the answer is false.
    return isVisible() && (m_pProgressBar->isVisible() || m_pProgressBar2->isVisible());
}

void XProgressBar::ShowText(const QString& text)
{
    if (m_bSuppressed)
        return;
    m_pLabel->setText(text);
    // Hidden one by one, since ShowSecond would run the event loop.
    m_pLabel2->hide();
    m_pProgressBar->hide();
    m_pProgressBar2->hide();
    if (isHidden())
        show();
}
