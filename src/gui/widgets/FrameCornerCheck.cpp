#include "gui/widgets/FrameCornerCheck.h"

#include "gui/widgets/WindowOnScreen.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

FrameCornerCheck::FrameCornerCheck(QWidget* window, std::optional<QPoint> corner)
    : QObject(window), m_window(window), m_corner(corner)
{
    window->installEventFilter(this);
}

bool FrameCornerCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        // Not from inside the window's own event: the move sends events of its own.
        if (!m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] { check(); });
        }
        break;
    case QEvent::Hide:
        m_window->removeEventFilter(this);
        deleteLater();
        break;
    default:
        break;
    }
    return false;
}

void FrameCornerCheck::check()
{
    m_pending = false;
    const QWindow* handle = m_window->windowHandle();
    if (!handle || !handle->isVisible())
        return;
    const QMargins margins = handle->frameMargins();
    if (margins.isNull())
        return;
    m_window->removeEventFilter(this);
    deleteLater();
    const QRect frame = handle->frameGeometry();
    const QRect wanted =
        WindowOnScreen::placed(QRect(m_corner.value_or(frame.topLeft()), frame.size()), WindowOnScreen::screenAreas());
    if (wanted == frame)
        return;
    // The contents' place from the frame's margins as they are now: the widget's own record of
    // its frame may still be of the moment before the manager framed it.
    m_window->setGeometry(wanted.marginsRemoved(margins));
}
