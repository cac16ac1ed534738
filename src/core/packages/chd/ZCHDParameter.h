#pragma once

#include "core/packages/chd/ZCHDParameterInstance.h"
#include "core/packages/list/ZParameter.h"

// A CHD parameter of a MODFLOW-2000/2005 file, with its instances.
class ZCHDParameter : public ZListParameter<ZModflowCHDCell, ZCHDParameterInstance>
{
};
