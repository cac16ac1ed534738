/*
 * Keeps its own message and paints it in drawContents instead of using QSplashScreen's message.
 */
#include "gui/widgets/XSplashScreen.h"

#include <QPainter>

XSplashScreen::XSplashScreen(const QPixmap& pixmap, Qt::WindowFlags flags) : QSplashScreen(pixmap, flags) {}

void XSplashScreen::showMessage(const QString& text)
{
    m_message = text;
    emit messageChanged(m_message);
    // Paints now, as start-up work may keep the event loop from running.
    repaint();
}

void XSplashScreen::drawContents(QPainter* painter)
{
    const int w = width();
    const int h = height();
    const QColor bar(0, 0, 0, 128);
    painter->setPen(bar);
    painter->setBrush(bar);
    painter->drawRect(QRect(0, h - 24, w, 24));
    painter->setPen(QColor(255, 255, 0));
    painter->drawText(QRect(10, h - 21, w - 10, 21), Qt::AlignLeft, m_message);
}
