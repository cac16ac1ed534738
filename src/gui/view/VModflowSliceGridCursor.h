#pragma once

#include "gui/canvas/VObject.h"

class ModelGrid;
class XSDialog;
class vtkRenderWindow;
class vtkRenderer;

// The current cell of a row (kind 0) or column (kind 1) cross-section window, drawn in the
// window's own view; a click in the section picks the cell under it. Section coordinates: the
// distance along the section from the grid's first edge, and the elevation times the
// exaggeration.
class VModflowSliceGridCursor : public VObject
{
public:
    VModflowSliceGridCursor(XSDialog* dialog, XItem* item, int kind);

    QString className() override { return QStringLiteral("VModflowSliceGridCursor"); }
    bool PickPoint(int index, double* xy, bool, int) override;
    void SetCell(int layer, int row, int column);

    XSDialog* section = nullptr;
    vtkRenderer* renderer = nullptr;
    vtkRenderWindow* renderWindow = nullptr;
    const ModelGrid* grid = nullptr;
    double exaggeration = 1.0;
    int column = -1;
    int layer = -1;
    int row = -1;
    int kind = 0;

private:
    bool drawSectionCursor(int layer, int row, int column);
    bool pickSectionPoint(const double* xy);
};
