#pragma once

#include "gui/packages/chd/ModflowCHDShapeDialog.h"

// The CHD values of one polygon: every covered cell takes them.
class ModflowCHDPolygonDialog : public ModflowCHDShapeDialog
{
    Q_OBJECT

public:
    ModflowCHDPolygonDialog(ModelPackageSet* packages, QWidget* parent, const QString& settingsFile)
        : ModflowCHDShapeDialog(packages, Shape::Polygon, parent, settingsFile)
    {
    }
};
