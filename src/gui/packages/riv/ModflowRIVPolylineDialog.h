#pragma once

#include "gui/packages/riv/ModflowRIVShapeDialog.h"

// The river values of one polyline vertex: a cell along the polyline takes the conductance per
// unit length times the length of the polyline inside it.
class ModflowRIVPolylineDialog : public ModflowRIVShapeDialog
{
    Q_OBJECT

public:
    ModflowRIVPolylineDialog(ModelPackageSet* packages, const QList<double>& conc, QWidget* parent,
                             const QString& settingsFile)
        : ModflowRIVShapeDialog(packages, Shape::Polyline, conc, parent, settingsFile)
    {
    }
};
