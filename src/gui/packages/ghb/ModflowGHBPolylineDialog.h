#pragma once

#include "gui/packages/ghb/ModflowGHBShapeDialog.h"

// The GHB values of one polyline vertex: a cell along the polyline takes the conductance per unit
// length times the length of the polyline inside it.
class ModflowGHBPolylineDialog : public ModflowGHBShapeDialog
{
    Q_OBJECT

public:
    ModflowGHBPolylineDialog(ModelPackageSet* packages, const QList<double>& conc, QWidget* parent,
                             const QString& settingsFile)
        : ModflowGHBShapeDialog(packages, Shape::Polyline, conc, parent, settingsFile)
    {
    }
};
