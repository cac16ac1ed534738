#pragma once

#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>

class ProjectSession;

// Refreshes the map view once, a second after the docked panels stopped being resized, and only
// when the canvas's size really changed; that redraw keeps the session's change mark as it was.
class XUpdateTimer : public QTimer
{
    Q_OBJECT

public:
    explicit XUpdateTimer(ProjectSession& session, QObject* parent = nullptr);
    // The widget whose size the timer follows (the map's canvas), given once the main window is
    // set up; while it watches nothing, the timer refreshes nothing.
    void watch(QWidget* widget) { m_watched = widget; }
    bool isWatching() const { return !m_watched.isNull(); }
    // Stops the timer and starts it again.
    void restart(int milliseconds, bool singleShot);

    QSize m_LastSize;

signals:
    void viewUpdateNeeded();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    ProjectSession& m_session;
    QPointer<QWidget> m_watched;
};
