#pragma once

#include "core/packages/riv/ZRIVParameterInstance.h"
#include "core/packages/list/ZParameter.h"

// A MODFLOW river list parameter (PARTYP "RIV"), kept only while a river file is imported.
class ZRIVParameter : public ZListParameter<ZModflowRIVCell, ZRIVParameterInstance>
{
public:
    ~ZRIVParameter() override = default;
};
