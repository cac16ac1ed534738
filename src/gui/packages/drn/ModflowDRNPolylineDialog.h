#pragma once

#include "gui/packages/drn/ModflowDRNShapeDialog.h"

// The drain values of one polyline vertex: a cell along the polyline takes the conductance per
// unit length times the length of the polyline inside it.
class ModflowDRNPolylineDialog : public ModflowDRNShapeDialog
{
    Q_OBJECT

public:
    ModflowDRNPolylineDialog(ModelPackageSet* packages, QWidget* parent, const QString& settingsFile)
        : ModflowDRNShapeDialog(packages, Shape::Polyline, parent, settingsFile)
    {
    }
};
