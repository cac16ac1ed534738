#pragma once

#include "core/packages/ZModflowWell.h"
#include "core/packages/ZParameter.h"

// One instance of a well-file parameter: its name and its wells.
class ZWellParameterInstance : public ZListParameterInstance<ZModflowWell>
{
};
