#pragma once

#include "core/packages/ghb/ZModflowGHBCell.h"
#include "core/packages/list/ZParameter.h"

// One instance of a GHB-file parameter: its name and its entries.
class ZGHBParameterInstance : public ZListParameterInstance<ZModflowGHBCell>
{
};
