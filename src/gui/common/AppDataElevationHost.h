#pragma once

#include "observations/ZElevation.h"

// The running program's state as the elevation look-up sees it, read from the application data.
class AppDataElevationHost : public ElevationHost
{
public:
    bool servicesReachable() const override;
    bool closing() const override;
    bool metres() const override;
    bool mouseOverMap() const override;

    // A look-up with the settings of the program's settings file, showing its text in the
    // status bar. The caller owns it.
    static ZElevation* createElevation();
};
