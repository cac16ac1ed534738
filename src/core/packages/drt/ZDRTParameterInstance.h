#pragma once

#include "core/packages/list/ZParameter.h"
#include "core/packages/drt/ZModflowDRTCell.h"

// One instance of a drain-return list parameter: its name and the drains it stands for, each with
// its conductance factor (Condfact) and Cond = Condfact x the parameter's value.
class ZDRTParameterInstance : public ZListParameterInstance<ZModflowDRTCell>
{
public:
    ~ZDRTParameterInstance() override = default;
};
