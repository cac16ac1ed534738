#pragma once

#include "gui/packages/wel/ModflowWELShapeDialog.h"

// The well values of one polyline vertex: a crossing piece takes the rate per unit length times its length.
class ModflowWELPolylineDialog : public ModflowWELShapeDialog
{
    Q_OBJECT

public:
    ModflowWELPolylineDialog(ModelPackageSet* packages, const QList<double>& conc, double rate, double density,
                              int parameterNumber, QWidget* parent, const QString& settingsFile)
        : ModflowWELShapeDialog(packages, Shape::Polyline, conc, rate, density, parameterNumber, parent, settingsFile)
    {
    }
};
