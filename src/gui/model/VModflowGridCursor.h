#pragma once

#include "gui/canvas/VObject.h"
#include "core/geometry/ZPoint2D.h"

class ModelGrid;
class ModelPackageSet;
class XModflowGridItem;
class ZFDModel;

// The mark of the model's current cell on the map: one filled cell, or while the grid itself is
// edited the whole current row and column. Dragging it selects cells; in grid editing a Shift
// drag moves and a Control drag turns the grid outline, applied when the button is released.
class VModflowGridCursor : public VObject
{
public:
    // The cursor of the grid item's model: its stored object (extent, drawing order), its grid
    // and its packages (whether the grid itself is in edit).
    VModflowGridCursor(XModflowGridItem* item, ZFDModel& model, ModelGrid& grid, const ModelPackageSet& packages);

    QString className() override { return QStringLiteral("VModflowGridCursor"); }
    // xyz: a map point; shift and control the keys held during the drag.
    bool PickPoint(int index, double* xyz, bool shift, int control) override;

    bool UpdateCursor();
    bool DrawCursor(int column, int row);
    // The map point where the drag began (the plan styles set it when the button goes down).
    void SetPressPoint(const ZPoint2D& point) { m_pressPoint = point; }

    bool moving = false;
    bool rotating = false;

private:
    bool DrawCellCursor(int column, int row);
    bool DrawCrossHairCursor(int column, int row);
    bool drawPolygons(const QList<ZPoint2D>& points, double z, double lineWidth);
    bool modelInView() const;
    ZFDModel& m_model;
    ModelGrid& m_grid;
    const ModelPackageSet& m_packages;
    XModflowGridItem* m_gridItem = nullptr;
    ZPoint2D m_pressPoint;
};
