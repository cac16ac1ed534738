#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QEvent;
class QWidget;

// Watches a window until the window manager has framed it, then moves it once so that its frame
// stands at the corner asked (or, without one, where the manager put it), brought onto a screen
// with the frame's real size. A manager may place a window's contents, not its frame, at the place
// asked, or centre a wide box past the screen's edge; a window nobody frames (no window manager,
// or one without decoration) is where it was asked to be. The check ends with the window.
class FrameCornerCheck : public QObject
{
public:
    FrameCornerCheck(QWidget* window, std::optional<QPoint> corner);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();

    QWidget* m_window;
    std::optional<QPoint> m_corner;
    bool m_pending = false;
};
