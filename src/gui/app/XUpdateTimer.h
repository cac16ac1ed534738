#pragma once

#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>

// Refreshes the map view once, a second after the docked panels stopped being resized, and only
// when the canvas's size really changed.
class XUpdateTimer : public QTimer
{
    Q_OBJECT

public:
    explicit XUpdateTimer(QObject* parent = nullptr);
    // The widget whose size the timer follows (the map's canvas).
    void watch(QWidget* widget) { m_watched = widget; }

    QSize m_LastSize;

signals:
    void viewUpdateNeeded();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QPointer<QWidget> m_watched;
};
