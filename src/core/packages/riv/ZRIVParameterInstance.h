#pragma once

#include "core/packages/list/ZParameter.h"
#include "core/packages/riv/ZModflowRIVCell.h"

// One instance of a river list parameter: its name and the river cells it stands for, each with its
// conductance factor (Condfact) and Cond = Condfact x the parameter's value.
class ZRIVParameterInstance : public ZListParameterInstance<ZModflowRIVCell>
{
public:
    ~ZRIVParameterInstance() override = default;
};
