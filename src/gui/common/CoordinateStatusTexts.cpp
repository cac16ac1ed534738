/*
 * Writes the pointer's position to the status bar as Cartesian, UTM or geographic text, with the
 * model cell added to the first two. Without application data or status labels nothing is written.
 */
#include "common/CoordinateStatusTexts.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "geometry/MapCoordinates.h"
#include "common/XStatusBarLabels.h"
#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "model/ZModflowDiscretization.h"

namespace {

XStatusBarLabels* labels()
{
    return gAppData ? gAppData->statusLabels : nullptr;
}

}  // namespace

QString modelCellText(ZModflowData* model, double x, double y)
{
    if (!model || !gridOf(model)->discretization)
        return QString();
    int column = 0, row = 0;
    // A position for which the grid finds no cell adds no text.
    if (!gridOf(model)->discretization->GetColumnRow(x, y, column, row))
        return QString();
    // Indices count from 0 but are shown from 1, as layer, row, column: layer 0, row 4, column 2
    // reads (1, 5, 3).
    return QString("  Cell: (%1, %2, %3)").arg(gridOf(model)->currentLayer + 1).arg(row + 1).arg(column + 1);
}

void showCartesianCoordinates(double x, double y, ZModflowData* model)
{
    if (XStatusBarLabels* status = labels()) {
        // Clears the field that showGeographicCoordinates fills.
        status->SetCoordinates(QString());
        status->SetCellPosition(cartesianCoordinatesText(x, y) + modelCellText(model, x, y));
    }
}

void showUTMCoordinates(double x, double y, ZModflowData* model)
{
    if (XStatusBarLabels* status = labels())
        status->SetCellPosition(utmCoordinatesText(x, y) + modelCellText(model, x, y));
}

void showGeographicCoordinates(double x, double y)
{
    if (XStatusBarLabels* status = labels())
        status->SetCoordinates(geographicCoordinatesText(x, y));
}
