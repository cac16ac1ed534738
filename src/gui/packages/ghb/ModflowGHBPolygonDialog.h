#pragma once

#include "gui/packages/ghb/ModflowGHBShapeDialog.h"

// The GHB values of one polygon: a cell inside takes the conductance per unit area times its area.
class ModflowGHBPolygonDialog : public ModflowGHBShapeDialog
{
    Q_OBJECT

public:
    ModflowGHBPolygonDialog(ModelPackageSet* packages, const QList<double>& conc, QWidget* parent,
                            const QString& settingsFile)
        : ModflowGHBShapeDialog(packages, Shape::Polygon, conc, parent, settingsFile)
    {
    }
};
