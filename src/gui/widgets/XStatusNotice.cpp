/*
 * Queues notices by key and shows the oldest. m_texts and m_order hold the same keys, the list
 * keeping the order of first noting, and each change ends in showFirst, which updates the label or
 * hides the widget when nothing is left.
 */
#include "gui/widgets/XStatusNotice.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

XStatusNotice::XStatusNotice(QWidget* parent)
    : QWidget(parent), m_label(new QLabel(this)), m_dismiss(new QToolButton(this))
{
    setObjectName(QStringLiteral("statusNotice"));
    m_dismiss->setText(QStringLiteral("\u00d7"));
    m_dismiss->setToolTip(tr("Dismiss"));
    m_dismiss->setAutoRaise(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 0, 1, 0);
    layout->setSpacing(2);
    layout->addWidget(m_label);
    layout->addWidget(m_dismiss);
    connect(m_dismiss, &QToolButton::clicked, this, &XStatusNotice::dismiss);
    hide();
}

XStatusNotice* XStatusNotice::of(QWidget* window)
{
    return window ? window->findChild<XStatusNotice*>(QStringLiteral("statusNotice")) : nullptr;
}

void XStatusNotice::note(const QString& key, const QString& text)
{
    // A key noted again gets the new text but keeps its place.
    if (!m_texts.contains(key))
        m_order.append(key);
    m_texts.insert(key, text);
    showFirst();
}

void XStatusNotice::clear(const QString& key)
{
    if (m_texts.remove(key) == 0)
        return;
    m_order.removeAll(key);
    showFirst();
}

void XStatusNotice::clearAll()
{
    m_texts.clear();
    m_order.clear();
    showFirst();
}

QString XStatusNotice::shownText() const
{
    // An explicit hide counts here, not whether the window is on screen.
    return isHidden() ? QString() : m_label->text();
}

void XStatusNotice::dismiss()
{
    // With A and B noted in that order, dismissing A brings up B.
    if (!m_order.isEmpty())
        clear(m_order.first());
}

void XStatusNotice::showFirst()
{
    if (m_order.isEmpty()) {
        m_label->clear();
        hide();
        return;
    }
    m_label->setText(m_texts.value(m_order.first()));
    show();
}
