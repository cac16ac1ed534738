/*
 * Holds one set of hooks, created on first use and shared by reference.
 */
#include "gui/model/ResultMapHooks.h"

ResultMapHooks& ResultMapHooks::installed()
{
    static ResultMapHooks hooks;
    return hooks;
}
