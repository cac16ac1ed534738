/*
 * Restores a window's place from the settings file and stores it again. restore prefers separate
 * position and size entries, falls back to the earlier single geometry entry, and brings the
 * window onto a screen in both cases. A window that was maximised also gets an event filter that
 * reapplies its normal size when it first leaves that state; otherwise the corner check is started
 * at once.
 */
#include "gui/widgets/StoredWindowGeometry.h"

#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "gui/widgets/FrameCornerCheck.h"
#include "gui/widgets/WindowOnScreen.h"

#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

bool isNormal(const QWidget* window)
{
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

// A window restored maximised: some managers keep the size it was mapped with (the screen's) as
// its normal one and take it back there when it is no longer maximised. The first time it
// leaves the maximised state it takes the stored normal size and place instead.
class NormalPlaceAfterMaximised : public QObject
{
public:
    NormalPlaceAfterMaximised(QWidget* window, QPoint corner, QSize size)
        : QObject(window), m_window(window), m_corner(corner), m_size(size)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::WindowStateChange)
            return false;
        const auto* change = static_cast<const QWindowStateChangeEvent*>(event);
        // Going from maximised to minimised is not yet a return to normal, so the filter stays
        // installed and waits for a later change.
        if (!(change->oldState() & Qt::WindowMaximized) || !isNormal(m_window))
            return false;
        m_window->removeEventFilter(this);
        deleteLater();
        // After the manager's own answer to the change, which may come with the event.
        QTimer::singleShot(0, m_window, [window = m_window, corner = m_corner, size = m_size] {
            // When the window already has the stored size, its place is left alone too.
            if (!isNormal(window) || window->size() == size)
                return;
            window->resize(size);
            window->move(corner);
            new FrameCornerCheck(window, corner);
        });
        return false;
    }

private:
    QWidget* m_window;
    QPoint m_corner;
    QSize m_size;
};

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
    // Position and size count only as a pair; with one of them absent, the earlier entry is tried
    // instead.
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
    if (settings.value(Keys::windowMaximized, m_group)) {
        // Created before the window is maximised, so pos() and size() still give the normal place,
        // already adjusted to the screen. The change made on the next line does not trigger the
        // filter, since its old state lacks the maximised flag.
        new NormalPlaceAfterMaximised(window, window->pos(), window->size());
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    } else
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
