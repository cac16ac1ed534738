#pragma once

#include "core/packages/ZParameter.h"
#include "core/packages/ZModflowRiverCell.h"

// One instance of a river list parameter: its name and the river cells it stands for, each with its
// conductance factor (Condfact) and Cond = Condfact x the parameter's value.
class ZRiverParameterInstance : public ZListParameterInstance<ZModflowRiverCell>
{
public:
    ~ZRiverParameterInstance() override = default;
};
