#pragma once

#include "core/packages/ZRiverParameterInstance.h"
#include "core/packages/ZParameter.h"

// A MODFLOW river list parameter (PARTYP "RIV"), kept only while a river file is imported.
class ZRiverParameter : public ZListParameter<ZModflowRiverCell, ZRiverParameterInstance>
{
public:
    ~ZRiverParameter() override = default;
};
