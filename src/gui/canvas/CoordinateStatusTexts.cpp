/*
 * Fills the status bar's two coordinate labels: the Cartesian and UTM texts share one with the
 * model cell, and longitude and latitude take the other.
 */
#include "gui/canvas/CoordinateStatusTexts.h"

#include "core/geometry/MapCoordinates.h"
#include "gui/widgets/XStatusBarLabels.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"

QString modelCellText(const ModelGrid* grid, double x, double y)
{
    if (!grid || !grid->discretization)
        return QString();
    int column = 0, row = 0;
    if (!grid->discretization->GetColumnRow(x, y, column, row))
        return QString();
    // The indices count from 0, so layer 0, row 4, column 9 shows as (1, 5, 10).
    return QString("  Cell: (%1, %2, %3)").arg(grid->currentLayer + 1).arg(row + 1).arg(column + 1);
}

void showCartesianCoordinates(XStatusBarLabels& labels, double x, double y, const ModelGrid* grid)
{
    labels.SetCoordinates(QString());
    labels.SetCellPosition(cartesianCoordinatesText(x, y) + modelCellText(grid, x, y));
}

void showUTMCoordinates(XStatusBarLabels& labels, double x, double y, const ModelGrid* grid)
{
    // Leaves the geographic label as it was; showGeographicCoordinates fills it.
    labels.SetCellPosition(utmCoordinatesText(x, y) + modelCellText(grid, x, y));
}

void showGeographicCoordinates(XStatusBarLabels& labels, double x, double y)
{
    labels.SetCoordinates(geographicCoordinatesText(x, y));
}
