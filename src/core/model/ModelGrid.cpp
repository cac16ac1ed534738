/*
 * Turns the cursor and column, row and layer numbers into flat cell indices and back, and tells a
 * cell's state from the sign of its IBOUND. Sizes are read from the discretization at each call,
 * so a new grid size counts at once, but an index kept from before the change may then name
 * another cell.
 */
#include "core/model/ModelGrid.h"

#include "core/model/ZModflowDiscretization.h"

#include <QString>

int ModelGrid::GetNumberOfColumns() const
{
    return discretization ? discretization->NCOL : -1;
}

int ModelGrid::GetNumberOfRows() const
{
    return discretization ? discretization->NROW : -1;
}

int ModelGrid::GetNumberOfLayers() const
{
    return discretization ? discretization->NLAY : -1;
}

int ModelGrid::GetNumberOfStressPeriods() const
{
    return discretization ? discretization->NPER : -1;
}

bool ModelGrid::GetModelSize(int& ncol, int& nrow, int& nlay) const
{
    if (!discretization)
        return false;
    ncol = discretization->NCOL;
    nrow = discretization->NROW;
    nlay = discretization->NLAY;
    return true;
}

int ModelGrid::GetCurrentCellIndex3D() const
{
    const int ncol = GetNumberOfColumns();
    const int nrow = GetNumberOfRows();
    return (nrow * currentLayer + currentRow) * ncol + currentColumn;
}

int ModelGrid::GetCellIndex3D(int column, int row, int layer) const
{
    // Columns run fastest, then rows, then layers: with NCOL 10 and NROW 5, column 3, row 2, layer
    // 1 gives 3 + (2 + 1 * 5) * 10 = 73. Nothing is range-checked.
    return column + (row + layer * discretization->NROW) * discretization->NCOL;
}

int ModelGrid::GetCellIndex2D(int column, int row) const
{
    return column + row * discretization->NCOL;
}

int ModelGrid::GetCurrentCellIndex2D() const
{
    return currentRow * discretization->NCOL + currentColumn;
}

// Undoes GetCellIndex3D: with 10 columns and 5 rows a layer has 50 cells, so index 73 gives layer
// 1 and rest 23, then column 3 and row 2.
void ModelGrid::GetColumnRowLayer(int& column, int& row, int& layer, int index3D) const
{
    const int perLayer = discretization->NCOL * discretization->NROW;
    layer = index3D / perLayer;
    const int rest = index3D % perLayer;
    column = rest % discretization->NCOL;
    row = rest / discretization->NCOL;
}

void ModelGrid::GetColumnRow(int& column, int& row, int index2D) const
{
    column = index2D % discretization->NCOL;
    row = index2D / discretization->NCOL;
}

bool ModelGrid::IsActiveCell(int index3D) const
{
    // Each of the three state tests fetches the value anew; a loop over a whole layer does better
    // with GetLayerCellValues.
    return GetCellValue(index3D, QStringLiteral("MDT_IBOUND")) > 0;
}

bool ModelGrid::IsInactiveCell(int index3D) const
{
    return GetCellValue(index3D, QStringLiteral("MDT_IBOUND")) == 0;
}

bool ModelGrid::IsFixedHeadCell(int index3D) const
{
    return GetCellValue(index3D, QStringLiteral("MDT_IBOUND")) < 0;
}
