#include "gui/widgets/StoredWindowGeometry.h"

#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "gui/widgets/WindowOnScreen.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Watches a restored window until the window manager has framed it, then moves it once so that
// its frame stands at the stored corner (brought onto a screen with the frame's real size). A
// window nobody frames (no window manager, or one without decoration) is where it was asked to be.
class FrameCornerCheck : public QObject
{
public:
    FrameCornerCheck(QWidget* window, QPoint corner) : QObject(window), m_window(window), m_corner(corner)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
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
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void check()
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
        const QRect wanted = WindowOnScreen::placed(QRect(m_corner, frame.size()), WindowOnScreen::screenAreas());
        if (wanted == frame)
            return;
        // The contents' place from the frame's margins as they are now: the widget's own record of
        // its frame may still be of the moment before the manager framed it.
        const QRect contents = wanted.marginsRemoved(margins);
        m_window->setGeometry(contents);
    }

    QWidget* m_window;
    QPoint m_corner;
    bool m_pending = false;
};

bool isNormal(const QWidget* window)
{
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

}  // namespace

StoredWindowGeometry::StoredWindowGeometry(QString settingsFile, QString group)
    : m_settingsFile(std::move(settingsFile)), m_group(std::move(group))
{
}

StoredWindowGeometry StoredWindowGeometry::ofDialog(const QString& settingsFile, const QString& dialogName)
{
    return StoredWindowGeometry(settingsFile, dialogName + "Geometry");
}

bool StoredWindowGeometry::restore(QWidget* window) const
{
    using Keys = InterfaceSettings;
    if (m_settingsFile.isEmpty())
        return false;
    SettingsFile settings(m_settingsFile);
    if (!settings.contains(Keys::windowPosition, m_group) || !settings.contains(Keys::windowSize, m_group)) {
        if (!settings.contains(Keys::windowGeometryEarlier, m_group))
            return false;
        window->restoreGeometry(settings.value(Keys::windowGeometryEarlier, m_group));
        WindowOnScreen::bringOnto(window);
        return true;
    }
    window->resize(settings.value(Keys::windowSize, m_group));
    window->move(settings.value(Keys::windowPosition, m_group));
    WindowOnScreen::bringOnto(window);
    if (settings.value(Keys::windowMaximized, m_group))
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    else
        new FrameCornerCheck(window, window->pos());
    return true;
}

void StoredWindowGeometry::store(const QWidget* window) const
{
    using Keys = InterfaceSettings;
    if (m_settingsFile.isEmpty())
        return;
    SettingsFile settings(m_settingsFile);
    settings.remove(Keys::windowGeometryEarlier, m_group);
    settings.setValue(Keys::windowMaximized, bool(window->windowState() & Qt::WindowMaximized), m_group);
    if (!isNormal(window))
        return;
    settings.setValue(Keys::windowPosition, WindowOnScreen::frameCorner(window), m_group);
    settings.setValue(Keys::windowSize, window->size(), m_group);
}
