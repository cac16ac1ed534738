#pragma once

#include "core/packages/hfb/ZHFBParameterInstance.h"
#include "core/packages/list/ZParameter.h"

// A MODFLOW barrier parameter (PARTYP "HFB"), kept only while an HFB6 file is imported; its
// barriers carry the factor of each line and Hydchr = factor x the parameter's value.
class ZHFBParameter : public ZListParameter<ZModflowHFBCell, ZHFBParameterInstance>
{
public:
    ~ZHFBParameter() override = default;
};
