#pragma once

#include "core/packages/list/ZParameter.h"
#include "core/packages/str/ZSTRParameterInstance.h"

// A MODFLOW stream list parameter (PARTYP "STR"), kept only while a stream file is imported.
class ZSTRParameter : public ZListParameter<ZModflowSTRCell, ZSTRParameterInstance>
{
public:
    ~ZSTRParameter() override = default;
};
