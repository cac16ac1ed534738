#pragma once

#include "gui/packages/ModflowWellShapeDialog.h"

// The well values of one polyline vertex: a crossing piece takes the rate per unit length times its length.
class ModflowWellPolylineDialog : public ModflowWellShapeDialog
{
    Q_OBJECT

public:
    ModflowWellPolylineDialog(ModelPackageSet* packages, const QList<double>& conc, double rate, double density,
                              int parameterNumber, QWidget* parent, const QString& settingsFile)
        : ModflowWellShapeDialog(packages, Shape::Polyline, conc, rate, density, parameterNumber, parent, settingsFile)
    {
    }
};
