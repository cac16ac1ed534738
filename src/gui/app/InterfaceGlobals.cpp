#include "app/InterfaceGlobals.h"

GAppData* gAppData = nullptr;

QMenu* toolMenuPointer = nullptr;
QMenu* discretizationMenuPointer = nullptr;
