#pragma once

#include "core/packages/chd/ZModflowCHDCell.h"
#include "core/packages/list/ZParameter.h"

// One instance of a CHD-file parameter: its name and its specified-head records.
class ZCHDParameterInstance : public ZListParameterInstance<ZModflowCHDCell>
{
};
