// The data tools' side of the drain package: the record that "Create" makes (the fields come from
// the drain's field table).
#include "core/packages/drn/ZModflowDRNPackage.h"

ZModflowDRNCell ZModflowDRNPackage::createdRecord(int layer, int row, int column) const
{
    ZModflowDRNCell c = newRecord(layer, row, column);
    c.Cond = 1e-20;
    return c;
}

