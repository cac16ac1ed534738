#pragma once

#include "core/contours/ContourLines.h"
#include "core/contours/ContourModelParts.h"
#include "gui/canvas/VObject.h"

#include <QList>
#include <QString>
#include <QVector>

#include <vtkSmartPointer.h>

class XModflowContourItem;
class ZModflowContour;
class vtkPolyData;
class vtkPropCollection;
class vtkActor;
class vtkStructuredGrid;
class SectionView;

// The map drawing of a contour: colour bands between the levels (fill collection m_props1),
// contour lines (m_props4) and stroke-font labels (m_props5), built from the data object's plan
// node grid. The tree item's refresh flags decide which of them a call rebuilds; the item adds
// the collections to the main renderer.
class VModflowContour : public VObject
{
public:
    VModflowContour(XModflowContourItem* item, ZModflowContour* contour);
    ~VModflowContour() override;

    bool Create() override;
    bool Update(bool render) override;
    bool BuildActors() override;
    bool Refresh() override;
    void Hide(bool render) override;
    QString className() override { return QStringLiteral("VModflowContour"); }
    virtual void UpdateLinesAndLabels();

    // Band i covers the node values from level i to level i + 1 and carries i as cell scalar;
    // a band whose flag is 0 is left out (missing flags count as set).
    static vtkSmartPointer<vtkPolyData> BuildColorBands(vtkPolyData* polygons, const QList<double>& levels,
                                                        const QList<bool>& flags);
    // The levels handed to the tracer: a level with its flag set, or the upper bound of a shown
    // band when the fill is on.
    QVector<ContourLevel> TracedLevels() const;
    // The text of a label value: format 0 fixed, 1 scientific, 2 general, with that many digits.
    static QString LabelText(double value, int format, int digits);

    // ---- Cross sections (VModflowContourSections.cpp) ----
    // Bands, lines and labels of the contour's row (column) section node grid, with the
    // subclass's overlay, into the section collection and the window's renderer (no render).
    // False when nothing was drawn; the previous section drawing is gone in any case.
    bool UpdateSectionView(int row, SectionView& view) override;
    bool UpdateSectionView2(int column, SectionView& view) override;
    virtual bool UpdateRowSectionOverlay(SectionView& view, int row);
    virtual bool UpdateColumnSectionOverlay(SectionView& view, int column);

    vtkSmartPointer<vtkPropCollection> rowSectionActors;
    vtkSmartPointer<vtkPropCollection> columnSectionActors;
    ZModflowContour* contour;
    XModflowContourItem* contourItem;
    // The parts of the model the map reads (none without a map).
    ContourModelParts modelParts;
    double bounds[6] = {0, 0, 0, 0, 0, 0};

protected:
    // The colour bands of a node grid as one actor; null when the grid has no polygons.
    vtkSmartPointer<vtkActor> CreateFillActor(vtkStructuredGrid* grid);
    // The stroke-font labels of the traced levels at depth z.
    vtkSmartPointer<vtkPolyData> LabelPolyData(const ContourLines& tracer, double z, bool centred) const;
    bool drawSection(bool rowSection, int index, SectionView& view);

private:
    double liftedZ() const;
    void DrawContourLines(const ContourLines& tracer);
    void DrawContourLabels(const ContourLines& tracer);
    vtkPolyData* CreateLinePolyData(const QVector<ContourPolyline>& lines, double z);
    bool fillRefreshWanted() const;
    bool lineRefreshWanted() const;
};
