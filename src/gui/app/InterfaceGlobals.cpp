#include "app/InterfaceGlobals.h"

#include "app/GAppData.h"

GAppData* gAppData = nullptr;
