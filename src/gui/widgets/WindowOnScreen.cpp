/*
 * Moves and shrinks windows so that their whole frame, decoration included, lies on one screen.
 * bringOnto joins the frame's corner and expected margins into a rectangle, lets placed fit it
 * into the screen areas, and resizes or moves the window only where the result differs.
 * centreOnPrimary works separately and ignores the frame.
 */
#include "gui/widgets/WindowOnScreen.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace WindowOnScreen {

namespace {

int overlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// The top left corner that keeps `length` inside [start, start + room), as far as it fits.
int clampedStart(int wanted, int length, int start, int room)
{
    // With 1920 of room from 0, a length of 400 wanted at 1800 starts at 1520. A length of 2000
    // would give -80, and the outer max returns 0, so the start edge wins.
    return std::max(start, std::min(wanted, start + room - length));
}

// Null margins mean that the frame is not known yet, or that there is none; expectedFrameMargins
// then looks elsewhere.
QMargins framedMargins(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle && handle->isVisible() ? handle->frameMargins() : QMargins();
}

QSize withMargins(const QSize& size, const QMargins& margins)
{
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

}  // namespace

QRect placed(const QRect& frame, const QVector<QRect>& screenAreas)
{
    if (screenAreas.isEmpty())
        return frame;
    const QRect* holder = nullptr;
    int mostOverlap = 0;
    for (const QRect& area : screenAreas) {
        const int overlap = overlapArea(frame, area);
        // The strict comparison gives a tie to the earlier area, and leaves holder null when
        // nothing overlaps.
        if (overlap > mostOverlap) {
            mostOverlap = overlap;
            holder = &area;
        }
    }
    const QRect& area = holder ? *holder : screenAreas.first();
    const QSize size = frame.size().boundedTo(area.size());
    QPoint corner = frame.topLeft();
    // A frame off every screen is centred on the first area: 800 by 600 on an area of 1920 by 1040
    // at 0,0 goes to 559,219.
    if (!holder)
        corner = area.center() - QPoint(size.width() / 2, size.height() / 2);
    return QRect(QPoint(clampedStart(corner.x(), size.width(), area.left(), area.width()),
                        clampedStart(corner.y(), size.height(), area.top(), area.height())),
                 size);
}

QVector<QRect> screenAreas()
{
    QVector<QRect> areas;
    // The primary screen goes first because placed falls back to the first area.
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    return areas;
}

QPoint frameCorner(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle && handle->isVisible() ? handle->framePosition() : window->pos();
}

QMargins expectedFrameMargins(const QWidget* window)
{
    const QMargins own = framedMargins(window);
    if (!own.isNull())
        return own;
    // A maximised window's decoration is often thinner than a normal one's.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const bool likeThis = other != window && !other->isMaximized() && !other->isFullScreen();
        const QMargins margins = likeThis ? framedMargins(other) : QMargins();
        if (!margins.isNull())
            return margins;
    }
    // With no framed window to copy from, only the title bar height is assumed, as the top margin.
    return QMargins(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 0, 0);
}

void bringOnto(QWidget* window)
{
    const QMargins margins = expectedFrameMargins(window);
    const QRect frame(frameCorner(window), withMargins(window->size(), margins));
    const QRect onScreen = placed(frame, screenAreas());
    // resize takes the size without the frame, so the margins come off again; move takes the
    // frame's corner as it is.
    if (onScreen.size() != frame.size())
        window->resize(onScreen.size() - withMargins(QSize(0, 0), margins));
    if (onScreen.topLeft() != frame.topLeft())
        window->move(onScreen.topLeft());
}

void centreOnPrimary(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window of 900 by 650 on a 1920 by 1080 screen at 0,0 goes to 510,215.
    const QRect area = screen->geometry();
    window->move(area.left() + area.width() / 2 - window->width() / 2,
                 area.top() + area.height() / 2 - window->height() / 2);
}

}  // namespace WindowOnScreen
