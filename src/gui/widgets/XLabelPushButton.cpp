/*
 * Builds the read-only field and its button and reports a click twice: first as the plain
 * buttonClicked, then through buttonClickedSlot as buttonClicked2 with the id given at
 * construction, which lets one receiver serve several fields.
 */
#include "gui/widgets/XLabelPushButton.h"

#include "gui/widgets/WidgetMetrics.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

XLabelPushButton::XLabelPushButton(QWidget* parent, QString text, QString hint, int id)
    : QWidget(parent), m_nId(id)
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(3, 0, 3, 0);
    m_pLayout->setAlignment(Qt::AlignVCenter);

    m_pLineEdit = new QLineEdit(text.trimmed(), this);
    m_pLineEdit->setPlaceholderText(hint);
    m_pLineEdit->setToolTip(hint);
    m_pLineEdit->setReadOnly(true);
    m_pLineEdit->setFrame(false);

    m_pButton = new QPushButton(QStringLiteral("..."), this);
    // The button is a square sized from the field's text height, so it follows the font.
    const int side = singleLineTextHeight(m_pLineEdit) + 6;
    m_pButton->setFixedSize(side, side);
    m_pButton->setToolTip(hint);
    m_pLayout->addWidget(m_pLineEdit);
    m_pLayout->addWidget(m_pButton);

    connect(m_pButton, &QPushButton::clicked, this, &XLabelPushButton::buttonClicked);
    connect(m_pButton, &QPushButton::clicked, this, &XLabelPushButton::buttonClickedSlot);
}

// The text is shown as given; only the constructor trims it.
void XLabelPushButton::setText(QString text) { m_pLineEdit->setText(text); }

void XLabelPushButton::setBackgroundColor(QColor color)
{
    // Replaces the field's whole style sheet. The alpha part is dropped: a half-transparent red
    // (255, 0, 0, 128) becomes rgb(255,0,0).
    m_pLineEdit->setStyleSheet(QStringLiteral("QLineEdit { background-color : rgb(%1,%2,%3); }")
                                   .arg(color.red())
                                   .arg(color.green())
                                   .arg(color.blue()));
}

void XLabelPushButton::buttonClickedSlot() { emit buttonClicked2(m_nId); }
