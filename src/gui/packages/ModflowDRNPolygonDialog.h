#pragma once

#include "packages/ModflowDRNShapeDialog.h"

// The drain values of one polygon: a cell inside takes the conductance per unit area times its area.
class ModflowDRNPolygonDialog : public ModflowDRNShapeDialog
{
    Q_OBJECT

public:
    explicit ModflowDRNPolygonDialog(ZModflowData* model, QWidget* parent = nullptr)
        : ModflowDRNShapeDialog(model, Shape::Polygon, parent)
    {
    }
};
