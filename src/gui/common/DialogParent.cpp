/*
 * Gives dialogs the main window as parent, or null without application data.
 */
#include "common/DialogParent.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"

QWidget* dialogParent() { return gAppData ? gAppData->mainWindowWidget : nullptr; }
