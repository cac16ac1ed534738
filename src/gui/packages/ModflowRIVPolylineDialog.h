#pragma once

#include "packages/ModflowRIVShapeDialog.h"

// The river values of one polyline vertex: a cell along the polyline takes the conductance per
// unit length times the length of the polyline inside it.
class ModflowRIVPolylineDialog : public ModflowRIVShapeDialog
{
    Q_OBJECT

public:
    ModflowRIVPolylineDialog(ZModflowData* model, const QList<double>& conc, QWidget* parent = nullptr)
        : ModflowRIVShapeDialog(model, Shape::Polyline, conc, parent)
    {
    }
};
