#pragma once

#include "core/packages/ZModflowCHDCell.h"
#include "core/packages/ZParameter.h"

// One instance of a CHD-file parameter: its name and its specified-head records.
class ZCHDParameterInstance : public ZListParameterInstance<ZModflowCHDCell>
{
};
