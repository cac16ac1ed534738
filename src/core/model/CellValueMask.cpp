/*
 * Compares each value of a layer with the wanted one and keeps the matching row-major indices,
 * summing their count and plan area in the same pass.
 */
#include "core/model/CellValueMask.h"

#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"

#include <algorithm>
#include <cmath>

bool CellValueMask::sameValue(double a, double b)
{
    // The bound follows the larger magnitude but never drops below 1e-9: for 2000 it is 2e-6,
    // while 1e-10 still equals 0.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

void CellValueMask::clear()
{
    cells.clear();
}

CellValueMask::Summary CellValueMask::mark(const ModelGrid& grid, const QList<double>& values, double value,
                                           const QColor& markColor, int markOpacity)
{
    clear();
    color = markColor;
    opacity = markOpacity;
    Summary summary;
    const ZModflowDiscretization* dis = grid.discretization;
    // The earlier marks are already gone here, so a size mismatch leaves an empty mask.
    if (!dis || dis->DELR.size() < dis->NCOL || dis->DELC.size() < dis->NROW || values.size() != dis->NCOL * dis->NROW)
        return summary;
    for (int index = 0; index < values.size(); ++index) {
        if (!sameValue(values[index], value))
            continue;
        cells << index;
        ++summary.count;
        summary.area += dis->DELR[index % dis->NCOL] * dis->DELC[index / dis->NCOL];
    }
    return summary;
}
