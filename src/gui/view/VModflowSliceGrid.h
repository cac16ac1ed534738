#pragma once

#include "core/model/SectionGridGeometry.h"
#include "gui/model/VModflowGrid.h"

#include <memory>

class XSDialog;

// The model grid in a cross-section window: one column (column section) or one row (row
// section) through every layer, drawn by the plan view's settings (grid lines, the seven cell
// classes as perimeter or filled cells) in the section plane of the window. Each build reads the
// section's IBOUND, ICBUND, tops and bottoms (the current layer's IBOUND and ICBUND from the edit
// buffers) and, for dry cells, the heads at the window's period and time step.
class VModflowSliceGrid : public VModflowGrid
{
public:
    VModflowSliceGrid(XSDialog* window, ZModflowGridData* settings, const GridDrawingModel& model, bool columnSection);
    ~VModflowSliceGrid() override;

    bool BuildActors() override;
    void setExaggeration(double exaggeration) { m_verticalScale = exaggeration; }
    double exaggeration() const { return m_verticalScale; }

    virtual void DrawAllSectionLines(const QList<double>& tops, const QList<double>& bottoms);
    virtual void DrawVariableHeadSectionLines(const QList<double>& ibound, const QList<double>& tops,
                                              const QList<double>& bottoms);
    virtual void DrawNoFlowSectionLines(const QList<double>& ibound, const QList<double>& tops,
                                        const QList<double>& bottoms);
    virtual void FillSectionCells(int cellClass, const QList<double>& ibound, const QList<double>& icbund,
                                  const QList<double>& tops, const QList<double>& bottoms);
    virtual void DrawSectionCellPerimeter(int cellClass, const QList<double>& values, const QList<double>& tops,
                                          const QList<double>& bottoms);
    virtual void DrawDrySectionCellPerimeter(const QList<double>& ibound, const QList<double>& tops,
                                             const QList<double>& bottoms);

    XSDialog* window = nullptr;
    int sectionIndex = 0;
    const bool isColumnSection;

private:
    SectionGridGeometry::Section geometry(const QList<double>& tops, const QList<double>& bottoms) const;
    // The heads of the section at the end of the window's time step; null without a head file.
    std::unique_ptr<float[]> sectionHeads() const;
    void addSegmentActor(const QList<SectionGridGeometry::Segment>& segments, const QColor& color, double opacity,
                         int lineWidth, bool gridLines);
    void readSection(const QString& key, QList<double>& out) const;
    int positions() const;
};

// The column window's grid.
class VModflowColumnSliceGrid : public VModflowSliceGrid
{
public:
    VModflowColumnSliceGrid(XSDialog* window, ZModflowGridData* settings, const GridDrawingModel& model)
        : VModflowSliceGrid(window, settings, model, true)
    {
    }
};

// The row window's grid.
class VModflowRowSliceGrid : public VModflowSliceGrid
{
public:
    VModflowRowSliceGrid(XSDialog* window, ZModflowGridData* settings, const GridDrawingModel& model)
        : VModflowSliceGrid(window, settings, model, false)
    {
    }
};
