#pragma once

#include "core/packages/str/ZModflowSTRCell.h"
#include "core/packages/list/ZParameter.h"

// One instance of a stream list parameter: its name and its reaches, each with its conductance
// factor (condfact) and Cond = condfact x the parameter's value.
class ZSTRParameterInstance : public ZListParameterInstance<ZModflowSTRCell>
{
public:
    ~ZSTRParameterInstance() override = default;
};
