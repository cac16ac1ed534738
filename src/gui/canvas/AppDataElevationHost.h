#pragma once

#include "core/observations/ZElevation.h"

struct ShellParts;

// The running program's state as the elevation look-up sees it, from the shell's parts it is
// given: whether the network answered, the session's closing flag, the preferences' unit, the
// map the mouse moves over and the status bar the looked-up text shows in (its canvas's).
class AppDataElevationHost : public ElevationHost
{
public:
    explicit AppDataElevationHost(const ShellParts& parts) : m_parts(parts) {}

    bool servicesReachable() const override;
    bool closing() const override;
    bool metres() const override;
    bool mouseOverMap() const override;

    // A look-up with the settings of the program's settings file, showing its text in the status
    // bar of the parts' map. The caller owns it.
    static ZElevation* createElevation(const ShellParts& parts);

private:
    const ShellParts& m_parts;
};
