/*
 * The raw pointer's one definition; it deletes nothing when the process exits.
 */
#include "gui/app/InterfaceGlobals.h"

#include "gui/app/GAppData.h"

GAppData* gAppData = nullptr;
