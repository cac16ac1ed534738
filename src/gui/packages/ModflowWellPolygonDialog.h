#pragma once

#include "gui/packages/ModflowWellShapeDialog.h"

// The well values of one polygon: a covered cell takes the rate per unit area times its area.
class ModflowWellPolygonDialog : public ModflowWellShapeDialog
{
    Q_OBJECT

public:
    ModflowWellPolygonDialog(ModelPackageSet* packages, const QList<double>& conc, double rate, double density,
                              int parameterNumber, QWidget* parent, const QString& settingsFile)
        : ModflowWellShapeDialog(packages, Shape::Polygon, conc, rate, density, parameterNumber, parent, settingsFile)
    {
    }
};
