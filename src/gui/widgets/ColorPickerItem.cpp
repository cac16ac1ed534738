/*
 * Draws one colour cell and reports a click on it through selected(). Focus and selection are
 * separate states, each with its own outline.
 */
#include "gui/widgets/ColorPickerItem.h"

#include <QPainter>

ColorPickerItem::ColorPickerItem(const QColor& color, const QString& text, QWidget* parent)
    : QFrame(parent), m_Color(color), m_Text(text)
{
    setToolTip(text);
    setFixedSize(24, 21);
}

// Stores the flag only; the outline follows with the next paint.
void ColorPickerItem::setSelected(bool selected) { m_bSelected = selected; }

void ColorPickerItem::setColor(const QColor& color, const QString& text)
{
    m_Color = color;
    m_Text = text;
    setToolTip(text);
    update();
}

// Also clears the text and the tooltip.
void ColorPickerItem::setColor(const QColor& color) { setColor(color, QString()); }

void ColorPickerItem::mousePressEvent(QMouseEvent*)
{
    setFocus();
    update();
}

void ColorPickerItem::mouseMoveEvent(QMouseEvent*)
{
    setFocus();
    update();
}

void ColorPickerItem::mouseReleaseEvent(QMouseEvent*)
{
    // Set before the signal, so slots find the item already selected.
    m_bSelected = true;
    emit selected();
}

void ColorPickerItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    QPen grayPen(Qt::gray);
    grayPen.setCosmetic(true);
    QPen blackPen(Qt::black);
    blackPen.setCosmetic(true);
    // Nested from the outside in, at 24 x 21: focus outline from pixel 0, grey selection outline
    // from 1, black border from 3, and the colour fill of 16 x 13 from 4.
    if (m_bSelected) {
        painter.setPen(grayPen);
        painter.drawRect(1, 1, w - 3, h - 3);
    }
    painter.setPen(blackPen);
    painter.drawRect(3, 3, w - 7, h - 7);
    painter.fillRect(QRect(4, 4, w - 8, h - 8), QBrush(m_Color));
    if (hasFocus()) {
        painter.setPen(blackPen);
        painter.drawRect(0, 0, w - 1, h - 1);
    }
}
