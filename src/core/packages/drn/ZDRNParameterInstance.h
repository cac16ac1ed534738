#pragma once

#include "core/packages/list/ZParameter.h"
#include "core/packages/drn/ZModflowDRNCell.h"

// One instance of a drain list parameter: its name and the drain cells it stands for, each with its
// conductance factor (Condfact) and Cond = Condfact x the parameter's value.
class ZDRNParameterInstance : public ZListParameterInstance<ZModflowDRNCell>
{
public:
    ~ZDRNParameterInstance() override = default;
};
