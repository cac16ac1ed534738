#pragma once

#include "packages/ModflowCHDShapeDialog.h"

// The CHD values of one polygon: every covered cell takes them.
class ModflowCHDPolygonDialog : public ModflowCHDShapeDialog
{
    Q_OBJECT

public:
    explicit ModflowCHDPolygonDialog(ZModflowData* model, QWidget* parent = nullptr)
        : ModflowCHDShapeDialog(model, Shape::Polygon, parent)
    {
    }
};
