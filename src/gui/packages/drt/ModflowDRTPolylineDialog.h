#pragma once

#include "gui/packages/drt/ModflowDRTShapeDialog.h"

// The drain-return values of one polyline vertex: a cell along the polyline takes the
// conductance per unit length times the length of the polyline inside it. The return-flow switch
// belongs to the whole polyline (the first of `properties`).
class ModflowDRTPolylineDialog : public ModflowDRTShapeDialog
{
    Q_OBJECT

public:
    ModflowDRTPolylineDialog(ModelPackageSet* packages, const QList<double>& conc, const QList<double>& properties,
                             QWidget* parent, const QString& settingsFile)
        : ModflowDRTShapeDialog(packages, Shape::Polyline, conc, properties, parent, settingsFile)
    {
    }
};
