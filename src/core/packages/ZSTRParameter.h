#pragma once

#include "core/packages/ZParameter.h"
#include "core/packages/ZSTRParameterInstance.h"

// A MODFLOW stream list parameter (PARTYP "STR"), kept only while a stream file is imported.
class ZSTRParameter : public ZListParameter<ZModflowSTRCell, ZSTRParameterInstance>
{
public:
    ~ZSTRParameter() override = default;
};
