#include "canvas/CoordinateStatusTexts.h"

#include "geometry/MapCoordinates.h"
#include "widgets/XStatusBarLabels.h"
#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "model/ZModflowDiscretization.h"

QString modelCellText(ZModflowData* model, double x, double y)
{
    if (!model || !gridOf(model)->discretization)
        return QString();
    int column = 0, row = 0;
    if (!gridOf(model)->discretization->GetColumnRow(x, y, column, row))
        return QString();
    return QString("  Cell: (%1, %2, %3)").arg(gridOf(model)->currentLayer + 1).arg(row + 1).arg(column + 1);
}

void showCartesianCoordinates(XStatusBarLabels& labels, double x, double y, ZModflowData* model)
{
    labels.SetCoordinates(QString());
    labels.SetCellPosition(cartesianCoordinatesText(x, y) + modelCellText(model, x, y));
}

void showUTMCoordinates(XStatusBarLabels& labels, double x, double y, ZModflowData* model)
{
    labels.SetCellPosition(utmCoordinatesText(x, y) + modelCellText(model, x, y));
}

void showGeographicCoordinates(XStatusBarLabels& labels, double x, double y)
{
    labels.SetCoordinates(geographicCoordinatesText(x, y));
}
