#pragma once

#include <QMargins>
#include <QRect>
#include <QVector>

class QWidget;

// Where a window's frame goes so that the person can reach it: on the screen that holds most of
// it, whole where it fits (else at the screen's top left, its title bar reachable, and no larger
// than the screen), and centred on the primary screen when no screen holds any of it (a screen
// that was there when its place was stored and is gone).
namespace WindowOnScreen {

// The frame's place among the screens' available areas (the primary one first).
QRect placed(const QRect& frame, const QVector<QRect>& screenAreas);
// The available areas of the screens, the primary one first.
QVector<QRect> screenAreas();

// The top left corner of the window's frame as the window system has it once the window is shown
// (QWidget::pos() may hold a frame of an earlier moment), else the place asked of it.
QPoint frameCorner(const QWidget* window);

// The title bar and borders the window manager gives the window: its own once it is framed, else
// those of a framed window of the program (the manager's decoration of the same kind), else a
// title bar of the style's height.
QMargins expectedFrameMargins(const QWidget* window);

// Moves (and where it does not fit, shrinks) a window so that its frame is placed on a screen.
void bringOnto(QWidget* window);

// Centres a window on the primary screen.
void centreOnPrimary(QWidget* window);

}  // namespace WindowOnScreen
