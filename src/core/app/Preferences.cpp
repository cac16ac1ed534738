#include "app/Preferences.h"

const Preferences& Preferences::defaults()
{
    static const Preferences values;
    return values;
}
