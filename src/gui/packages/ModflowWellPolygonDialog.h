#pragma once

#include "packages/ModflowWellShapeDialog.h"

// The well values of one polygon: a covered cell takes the rate per unit area times its area.
class ModflowWellPolygonDialog : public ModflowWellShapeDialog
{
    Q_OBJECT

public:
    ModflowWellPolygonDialog(ZModflowData* model, const QList<double>& conc, double rate, double density,
                              int parameterNumber, QWidget* parent = nullptr)
        : ModflowWellShapeDialog(model, Shape::Polygon, conc, rate, density, parameterNumber, parent)
    {
    }
};
