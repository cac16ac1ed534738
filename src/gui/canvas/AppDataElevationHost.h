#pragma once

#include "observations/ZElevation.h"

class MapView;
class XStatusBarLabels;

// The running program's state as the elevation look-up sees it: the run's context, the map the
// mouse moves over and the status bar the looked-up text shows in.
class AppDataElevationHost : public ElevationHost
{
public:
    bool servicesReachable() const override;
    bool closing() const override;
    bool metres() const override;
    bool mouseOverMap() const override;

    // The main window gives its map view and status bar when it builds them and takes them back
    // when it goes; without them the mouse is never over the map and the text shows nowhere.
    static void setMapView(MapView* view);
    static void setStatusLabels(XStatusBarLabels* labels);

    // A look-up with the settings of the program's settings file, showing its text in the
    // status bar. The caller owns it.
    static ZElevation* createElevation();
};
