#pragma once

#include "core/packages/drt/ZDRTParameterInstance.h"
#include "core/packages/list/ZParameter.h"

// A MODFLOW drain-return list parameter (PARTYP "DRT"), kept only while a drain-return file is
// imported.
class ZDRTParameter : public ZListParameter<ZModflowDRTCell, ZDRTParameterInstance>
{
public:
    ~ZDRTParameter() override = default;
};
