#pragma once

#include "gui/packages/drn/ModflowDRNShapeDialog.h"

// The drain values of one polygon: a cell inside takes the conductance per unit area times its area.
class ModflowDRNPolygonDialog : public ModflowDRNShapeDialog
{
    Q_OBJECT

public:
    ModflowDRNPolygonDialog(ModelPackageSet* packages, QWidget* parent, const QString& settingsFile)
        : ModflowDRNShapeDialog(packages, Shape::Polygon, parent, settingsFile)
    {
    }
};
