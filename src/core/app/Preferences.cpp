#include "core/app/Preferences.h"

const Preferences& Preferences::defaults()
{
    static const Preferences values;
    return values;
}

const Preferences& Preferences::orDefaults(const Preferences* given)
{
    return given ? *given : defaults();
}
