#pragma once

#include "core/packages/wel/ZModflowWELCell.h"
#include "core/packages/list/ZParameter.h"

// One instance of a well-file parameter: its name and its wells.
class ZWELParameterInstance : public ZListParameterInstance<ZModflowWELCell>
{
};
