#include "gui/packages/mnw2/VModflowMNW2Package.h"

#include "core/values/ModflowCell.h"

// The package's display cells carry the well's upper and lower end within the cell.
void VModflowMNW2Package::sectionSpan(const ModflowCell& cell, double& top, double& bottom) const
{
    top = cell.values[1];
    bottom = cell.values[2];
}
