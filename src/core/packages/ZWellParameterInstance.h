#pragma once

#include "packages/ZModflowWell.h"
#include "packages/ZParameter.h"

// One instance of a well-file parameter: its name and its wells.
class ZWellParameterInstance : public ZListParameterInstance<ZModflowWell>
{
};
