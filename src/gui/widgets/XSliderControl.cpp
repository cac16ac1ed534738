/*
 * Couples a slider and a digital read-out and tells preview from commit. A change of the slider's
 * value goes to the read-out and out as sliderMoved, while valueChanged and cellChanged come from
 * sliderReleased. A mouse release calls that directly, a keyboard step through sliderStepped and a
 * delayed commitStep. m_committed holds the value last committed or set by code and keeps a step
 * from being reported twice.
 */
#include "gui/widgets/XSliderControl.h"

#include "gui/widgets/WidgetMetrics.h"
#include "gui/widgets/XSlider.h"

#include <QHBoxLayout>
#include <QLCDNumber>
#include <QTableWidget>
#include <QTimer>

#include <cmath>

XSliderControl::XSliderControl(QTableWidget* table, int row, int column, int minimum, int maximum,
                               int value)
    : QWidget(table), m_nMinimum(minimum), m_nMaximum(maximum), m_nValue(value), m_nRow(row),
      m_nColumn(column)
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(1, 1, 1, 1);
    m_pLayout->setAlignment(Qt::AlignVCenter);
    const int side = singleLineTextHeight(this) + 8;

    m_pReadOut = new QLCDNumber(this);
    m_pReadOut->setFixedWidth(static_cast<int>(side * 2.5));
    m_pReadOut->setFixedHeight(side);
    m_pReadOut->setDigitCount(readOutDigits(maximum));
    m_pReadOut->setProperty("value", value);
    m_pReadOut->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = m_pReadOut->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, Qt::darkGreen);
    for (QPalette::ColorRole role :
         {QPalette::Window, QPalette::Light, QPalette::Dark, QPalette::Mid, QPalette::Base})
        palette.setColor(role, Qt::black);
    m_pReadOut->setPalette(palette);
    m_pReadOut->setAutoFillBackground(true);

    m_pSlider = new XSlider(this);
    m_pSlider->setFixedHeight(side);
    m_pSlider->setRange(minimum, maximum);
    m_pSlider->setSingleStep(1);
    m_pSlider->setPageStep(1);
    m_pSlider->setValue(value);
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setTickPosition(QSlider::NoTicks);
    m_pLayout->addWidget(m_pReadOut);
    m_pLayout->addWidget(m_pSlider);

    connect(m_pSlider, &QSlider::valueChanged, m_pReadOut, QOverload<int>::of(&QLCDNumber::display));
    connect(m_pSlider, &QSlider::valueChanged, this, &XSliderControl::sliderValueChanged);
    connect(m_pSlider, &XSlider::mouseButtonReleased, this, &XSliderControl::sliderReleased);
    connect(m_pSlider, &QAbstractSlider::actionTriggered, this, &XSliderControl::sliderStepped);
    // Read back because the slider bounds the value passed in to its range.
    m_committed = m_pSlider->value();
    if (table)
        connect(this, &XSliderControl::cellChanged, table, &QTableWidget::cellChanged);
}

int XSliderControl::readOutDigits(int maximum)
{
    // A maximum below 1 has no logarithm; one digit still shows it.
    if (maximum < 1)
        return 1;
    // The added half covers exact powers of ten: 100 has logarithm 2, and 2.5 rounds up to 3
    // digits. It can also leave one spare, as 99 gives 3.
    return std::max(1, static_cast<int>(std::ceil(std::log10(static_cast<double>(maximum)) + 0.5)));
}

// Drops the fraction (2.9 becomes 2) and lets the slider bound the result. A change still emits
// sliderMoved, but no cellChanged, since the value counts as committed.
void XSliderControl::setValue(float value)
{
    m_pSlider->setValue(static_cast<int>(value));
    m_committed = m_pSlider->value();
}

float XSliderControl::value() const { return static_cast<float>(m_pSlider->value()); }

// Hides QWidget's non-virtual setEnabled, so a call through a QWidget pointer goes past it.
void XSliderControl::setEnabled(bool enabled)
{
    m_pReadOut->setEnabled(enabled);
    m_pSlider->setEnabled(enabled);
}

void XSliderControl::sliderValueChanged(int value) { emit sliderMoved(value); }

void XSliderControl::sliderReleased()
{
    // Recorded before the signals, so a commitStep that runs later finds nothing new to report.
    m_committed = m_pSlider->value();
    emit valueChanged(m_pSlider->value());
    emit cellChanged(m_nRow, m_nColumn);
}

// From 5, a key step arrives here with value() still 5; the zero timer runs commitStep from the
// event loop, when it is 6.
void XSliderControl::sliderStepped(int action)
{
    // The slider reports the action before it takes the new value.
    if (action != QAbstractSlider::SliderMove && action != QAbstractSlider::SliderNoAction)
        QTimer::singleShot(0, this, &XSliderControl::commitStep);
}

void XSliderControl::commitStep()
{
    // A click beside the handle is committed by its release already.
    if (m_pSlider->value() == m_committed || m_pSlider->isSliderDown())
        return;
    sliderReleased();
}
