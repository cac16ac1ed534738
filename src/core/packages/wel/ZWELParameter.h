#pragma once

#include "core/packages/list/ZParameter.h"
#include "core/packages/wel/ZWELParameterInstance.h"

// A Q parameter of a MODFLOW-2000/2005 well file, with its instances.
class ZWELParameter : public ZListParameter<ZModflowWELCell, ZWELParameterInstance>
{
};
