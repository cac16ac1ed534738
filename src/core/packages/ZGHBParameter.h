#pragma once

#include "packages/ZModflowGHBCell.h"
#include "packages/ZParameter.h"

// An instance of a GHB list parameter: its name and the entries it stands for.
using ZGHBParameterInstance = ZListParameterInstance<ZModflowGHBCell>;

// A GHB list parameter of an imported file with its instances; lives only while the file is read.
class ZGHBParameter : public ZListParameter<ZModflowGHBCell>
{
public:
    ~ZGHBParameter() override = default;
};
