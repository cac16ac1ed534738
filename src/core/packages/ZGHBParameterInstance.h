#pragma once

#include "packages/ZModflowGHBCell.h"
#include "packages/ZParameter.h"

// One instance of a GHB-file parameter: its name and its entries.
class ZGHBParameterInstance : public ZListParameterInstance<ZModflowGHBCell>
{
};
