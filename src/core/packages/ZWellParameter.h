#pragma once

#include "core/packages/ZParameter.h"
#include "core/packages/ZWellParameterInstance.h"

// A Q parameter of a MODFLOW-2000/2005 well file, with its instances.
class ZWellParameter : public ZListParameter<ZModflowWell, ZWellParameterInstance>
{
};
