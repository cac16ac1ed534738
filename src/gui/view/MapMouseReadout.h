#pragma once

#include <QObject>

#include <functional>

class MapView;
class ZElevation;
struct ShellParts;

// The part of a map style that follows the resting mouse: the coordinates in the status bar,
// the ground-elevation look-up 500 ms after the mouse came to rest on a geographic map, and the
// probe 50 ms after it.
class MapMouseReadout : public QObject
{
    Q_OBJECT

public:
    MapMouseReadout(std::function<void()> probe, QObject* parent);
    ~MapMouseReadout() override;

    // The elevation look-up of the shell's parts (none before: no elevation is looked up).
    void setParts(const ShellParts& parts);

    // Shows the map point's coordinates and schedules the elevation look-up of its position.
    void show(const ShellParts& parts, double x, double y);
    // Starts the probe delay again; stopProbe cancels it.
    void restartProbe();
    void stopProbe();

    ZElevation* Elevation = nullptr;
    double MouseLatitude = 0;
    double MouseLongitude = 0;
    int ElevationTimerId = 0;
    int ProbeTimerId = 0;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::function<void()> m_probe;
};
