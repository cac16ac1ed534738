#pragma once

#include <QSize>
#include <QTimer>

// Refreshes the map view once, a second after the docked panels stopped being resized, and only
// when the canvas's size really changed.
class XUpdateTimer : public QTimer
{
    Q_OBJECT

public:
    explicit XUpdateTimer(QObject* parent = nullptr);

    QSize m_LastSize;

signals:
    void viewUpdateNeeded();

protected:
    void timerEvent(QTimerEvent* event) override;
};
