#pragma once

#include "gui/packages/riv/ModflowRIVShapeDialog.h"

// The river values of one polygon: a cell inside takes the conductance per unit area times its area.
class ModflowRIVPolygonDialog : public ModflowRIVShapeDialog
{
    Q_OBJECT

public:
    ModflowRIVPolygonDialog(ModelPackageSet* packages, const QList<double>& conc, QWidget* parent,
                            const QString& settingsFile)
        : ModflowRIVShapeDialog(packages, Shape::Polygon, conc, parent, settingsFile)
    {
    }
};
