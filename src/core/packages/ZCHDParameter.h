#pragma once

#include "core/packages/ZCHDParameterInstance.h"
#include "core/packages/ZParameter.h"

// A CHD parameter of a MODFLOW-2000/2005 file, with its instances.
class ZCHDParameter : public ZListParameter<ZModflowCHDCell, ZCHDParameterInstance>
{
};
