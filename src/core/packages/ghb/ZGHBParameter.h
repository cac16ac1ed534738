#pragma once

#include "core/packages/ghb/ZGHBParameterInstance.h"
#include "core/packages/list/ZParameter.h"

// A GHB parameter of a MODFLOW-2000/2005 GHB file with its instances; lives only while the file
// is read.
class ZGHBParameter : public ZListParameter<ZModflowGHBCell, ZGHBParameterInstance>
{
};
