#pragma once

#include "core/packages/ZModflowGHBCell.h"
#include "core/packages/ZParameter.h"

// One instance of a GHB-file parameter: its name and its entries.
class ZGHBParameterInstance : public ZListParameterInstance<ZModflowGHBCell>
{
};
