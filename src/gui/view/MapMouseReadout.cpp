/*
 * Runs two one-shot delays on QObject timer ids: show() updates the coordinates and starts the
 * elevation delay, restartProbe() starts the probe delay, and timerEvent() tells them apart by id.
 * An id of 0 means that no timer is pending.
 */
#include "gui/view/MapMouseReadout.h"

#include "gui/canvas/AppDataElevationHost.h"
#include "gui/view/MapStyleMechanics.h"

#include <QTimerEvent>

MapMouseReadout::MapMouseReadout(std::function<void()> probe, QObject* parent)
    : QObject(parent), m_probe(std::move(probe))
{
}

void MapMouseReadout::setParts(const ShellParts& parts)
{
    delete Elevation;
    Elevation = AppDataElevationHost::createElevation(parts);
}

MapMouseReadout::~MapMouseReadout()
{
    delete Elevation;
}

void MapMouseReadout::show(const ShellParts& parts, double x, double y)
{
    // Cancelling first makes the 500 ms count from the latest mouse position.
    if (ElevationTimerId) {
        killTimer(ElevationTimerId);
        ElevationTimerId = 0;
    }
    double latitude = 0, longitude = 0;
    if (!MapStyleMechanics::showMouseCoordinates(parts, x, y, latitude, longitude) || !Elevation || Elevation->busy())
        return;
    MouseLatitude = latitude;
    MouseLongitude = longitude;
    ElevationTimerId = startTimer(500);
}

void MapMouseReadout::restartProbe()
{
    stopProbe();
    ProbeTimerId = startTimer(50);
}

void MapMouseReadout::stopProbe()
{
    if (ProbeTimerId)
        killTimer(ProbeTimerId);
    ProbeTimerId = 0;
}

void MapMouseReadout::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    // QObject timers repeat, so the timer is killed on its first tick. The stored id is cleared
    // before the callback, which may start a new delay.
    killTimer(id);
    if (id == ElevationTimerId) {
        ElevationTimerId = 0;
        if (Elevation)
            Elevation->requestElevation(MouseLongitude, MouseLatitude);
    } else if (id == ProbeTimerId) {
        ProbeTimerId = 0;
        if (m_probe)
            m_probe();
    }
}
