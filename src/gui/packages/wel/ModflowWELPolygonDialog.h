#pragma once

#include "gui/packages/wel/ModflowWELShapeDialog.h"

// The well values of one polygon: a covered cell takes the rate per unit area times its area.
class ModflowWELPolygonDialog : public ModflowWELShapeDialog
{
    Q_OBJECT

public:
    ModflowWELPolygonDialog(ModelPackageSet* packages, const QList<double>& conc, double rate, double density,
                              int parameterNumber, QWidget* parent, const QString& settingsFile)
        : ModflowWELShapeDialog(packages, Shape::Polygon, conc, rate, density, parameterNumber, parent, settingsFile)
    {
    }
};
