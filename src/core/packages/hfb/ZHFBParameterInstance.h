#pragma once

#include "core/packages/hfb/ZModflowHFBCell.h"
#include "core/packages/list/ZParameter.h"

// The one instance of a barrier parameter (HFB6 parameters do not vary in time): its barriers.
class ZHFBParameterInstance : public ZListParameterInstance<ZModflowHFBCell>
{
public:
    ZHFBParameterInstance() { INSTNAM.clear(); }
    ~ZHFBParameterInstance() override = default;
};
