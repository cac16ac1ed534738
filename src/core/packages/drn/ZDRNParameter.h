#pragma once

#include "core/packages/drn/ZDRNParameterInstance.h"
#include "core/packages/list/ZParameter.h"

// A MODFLOW drain list parameter (PARTYP "DRN"), kept only while a drain file is imported.
class ZDRNParameter : public ZListParameter<ZModflowDRNCell, ZDRNParameterInstance>
{
public:
    ~ZDRNParameter() override = default;
};
