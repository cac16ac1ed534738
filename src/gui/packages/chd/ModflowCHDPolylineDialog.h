#pragma once

#include "gui/packages/chd/ModflowCHDShapeDialog.h"

// The CHD values of one polyline vertex; a crossing piece takes the mean of its two ends.
class ModflowCHDPolylineDialog : public ModflowCHDShapeDialog
{
    Q_OBJECT

public:
    ModflowCHDPolylineDialog(ModelPackageSet* packages, QWidget* parent, const QString& settingsFile)
        : ModflowCHDShapeDialog(packages, Shape::Polyline, parent, settingsFile)
    {
    }
};
