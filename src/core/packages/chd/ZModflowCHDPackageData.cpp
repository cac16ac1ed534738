// The CHD package's side of the list packages' data tools: the records "Create" makes and what a
// shape's values set.
#include "core/packages/chd/ZModflowCHDPackage.h"

#include <algorithm>
#include <limits>

ZModflowCHDCell ZModflowCHDPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowCHDCell cell = newRecord(layer, row, column);
    cell.flag = 1.0;
    cell.SheadFactor = 1.0;
    cell.EheadFactor = 1.0;
    return cell;
}

void ZModflowCHDPackage::setShapeValue(ZModflowCHDCell& cell, int index, double value) const
{
    switch (index) {
    case 0:
        cell.flag = value;
        break;
    case 1:
        cell.Shead = value;
        break;
    case 2:
        cell.Ehead = value;
        break;
    case 3:
        cell.density = value;
        break;
    case 4:
        cell.HeadConversionOption = std::clamp(int(value), 0, 3);
        break;
    default:
        break;
    }
}
