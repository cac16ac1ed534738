#pragma once

#include "packages/ZModflowCHDCell.h"
#include "packages/ZParameter.h"

// One instance of a CHD-file parameter: its name and its specified-head records.
class ZCHDParameterInstance : public ZListParameterInstance<ZModflowCHDCell>
{
};
