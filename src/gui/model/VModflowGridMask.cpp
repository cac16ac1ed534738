/*
 * Shades grid cells in the plan view and in row or column sections, either because their values
 * match a reference or because their indices were put on a list. The highlight methods compare
 * values, collect outlines of matching cells and return what they counted. For marks, indices are
 * first added to one of three lists, and Create or the section drawing methods then turn them into
 * one quad per cell. Plan highlights and plan marks have separate actor collections, but within a
 * section both share one, so clearing it removes both. Polygons of either kind become triangles in
 * surfaceOf.
 */
#include "gui/model/VModflowGridMask.h"

#include "core/app/Preferences.h"
#include "gui/app/XMainWindow.h"
#include "gui/canvas/MapView.h"
#include "core/values/ValueFunctions.h"
#include "gui/model/XModflowGridItem.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/canvas/SectionView.h"
#include "gui/tree/XItem.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTime>

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkTriangleFilter.h>

#include <cmath>
#include <limits>

namespace {

bool equalValue(double value, double reference)
{
    // The comparison has a tolerance, so values that differ only by rounding still match.
    return isAlmostEqual(value, reference, 1e-5, 0.0, 2);
}

// Consecutive cells of one row merge into one polygon: the first cell gives its corners 0, 3,
// 2, 1; every further cell slides its corners 2 and 1 into the middle of the outline.
class RunOutline
{
public:
    // Finished outlines go straight into the caller's list, which must outlive this object.
    explicit RunOutline(QList<QList<ZPoint2D>>& polygons) : m_polygons(polygons) {}
    void add(const ZPoint2D& c0, const ZPoint2D& c1, const ZPoint2D& c2, const ZPoint2D& c3)
    {
        if (m_points.isEmpty()) {
            m_points = {c0, c3, c2, c1};
            m_cells = 1;
            return;
        }
        // A second cell B after A turns A0, A3, A2, A1 into A0, A3, A2, B2, B1, A1. Corners 0 and
        // 3 of B are dropped because they are taken to coincide with A1 and A2, so a run must be
        // ended at every gap or the outline would bridge it.
        m_points.insert(m_cells + 2, c2);
        m_points.insert(m_cells + 3, c1);
        ++m_cells;
    }
    void end()
    {
        // Ending an empty run adds nothing, so callers may end a run without knowing whether one
        // is open.
        if (!m_points.isEmpty())
            m_polygons.append(m_points);
        m_points.clear();
        m_cells = 0;
    }

private:
    QList<QList<ZPoint2D>>& m_polygons;
    QList<ZPoint2D> m_points;
    int m_cells = 0;
};

bool boxOutside(const QList<ZPoint2D>& corners, const double extent[4])
{
    // Needs at least one corner. The extent is ordered xmin, ymin, xmax, ymax.
    double xmin = corners[0].x, xmax = xmin, ymin = corners[0].y, ymax = ymin;
    for (const ZPoint2D& p : corners) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    // Compares bounding boxes only, so a slanted cell near the edge may be kept although it lies
    // outside; a visible one is not dropped.
    return xmin > extent[2] || ymin > extent[3] || extent[0] > xmax || extent[1] > ymax;
}

// The polygons at depth z as one translucent surface.
vtkSmartPointer<vtkPolyData> surfaceOf(const QList<QList<ZPoint2D>>& polygons, double z)
{
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto cells = vtkSmartPointer<vtkCellArray>::New();
    for (const QList<ZPoint2D>& polygon : polygons) {
        // The announced size must equal the number of points inserted after it, or the cell array
        // is corrupt.
        cells->InsertNextCell(polygon.size());
        for (const ZPoint2D& p : polygon)
            cells->InsertCellPoint(points->InsertNextPoint(p.x, p.y, z));
    }
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(cells);
    // Merged outlines can be concave, and VTK draws polygons correctly only if they are convex;
    // triangles avoid that.
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputData(data);
    triangles->Update();
    vtkSmartPointer<vtkPolyData> result = triangles->GetOutput();
    return result;
}

// The view rectangle; everything counts as visible without a view.
void viewExtent(MapView* view, double extent[4], bool toMapCoordinates)
{
    const double huge = std::numeric_limits<double>::max();
    // The widest possible range is preset, so with no view or renderer the overlap tests find
    // everything inside.
    extent[0] = extent[1] = -huge;
    extent[2] = extent[3] = huge;
    if (view && view->mainRenderer())
        view->getViewExtent(extent[0], extent[1], extent[2], extent[3], true, toMapCoordinates, 0);
}

}  // namespace

VModflowGridMask::VModflowGridMask(XModflowGridItem* item, ZModflowData& model)
    : VObject(item, &model, XItem::viewOf(item)), rowSectionActors(vtkPropCollection::New()),
      columnSectionActors(vtkPropCollection::New()), m_model(model), m_grid(model.grid())
{
}

VModflowGridMask::~VModflowGridMask()
{
    // Both collections come from New() and are held by plain pointers, so the reference is given
    // back here.
    rowSectionActors->Delete();
    columnSectionActors->Delete();
}

QColor VModflowGridMask::requestColour()
{
    // Two requests within one second get the same colour.
    QRandomGenerator generator(quint32(QTime::currentTime().second()));
    const int red = int(generator.generate() % 256);
    const int green = int(generator.generate() % 256);
    const int blue = int(generator.generate() % 256);
    return QColor(red, green, blue, 255);
}

bool VModflowGridMask::modelInView() const
{
    double extent[4];
    // Asks for the extent in map coordinates, to compare it with the model's own bounds.
    viewExtent(m_mapView, extent, true);
    return !(m_model.m_x1 > extent[2] || m_model.m_y1 > extent[3] || extent[0] > m_model.m_x2
             || extent[1] > m_model.m_y2);
}

// Walks the grid row by row, joining neighbouring matches into outlines and summing their number
// and area. Both callbacks may be empty: beforeCell runs ahead of each cell, stop is asked after
// each row.
VModflowGridMask::Highlight VModflowGridMask::collectEqualValueRuns(const ModelGrid& grid, const QList<double>& values,
    double reference, const double extent[4], const std::function<void()>& beforeCell,
    const std::function<bool()>& stop)
{
    Highlight found;
    ZModflowDiscretization* dis = grid.discretization;
    // Values must hold exactly one entry per cell, column + row * NCOL; any other size gives an
    // empty result.
    if (!dis || values.size() != dis->NCOL * dis->NROW)
        return found;
    RunOutline run(found.polygons);
    for (int r = 0; r < dis->NROW; ++r) {
        for (int c = 0; c < dis->NCOL; ++c) {
            if (beforeCell)
                beforeCell();
            if (!equalValue(values[c + r * dis->NCOL], reference)) {
                run.end();
                continue;
            }
            // Counted before the visibility test, so number and area include matching cells
            // outside the view, while the polygons cover only those inside it.
            ++found.count;
            found.area += dis->GetCellArea(c, r);
            const QList<ZPoint2D> corners = dis->GetCellCornersWorld(c, r);
            if (corners.size() < 4 || boxOutside(corners, extent)) {
                // A cell that is not drawn must break the run too; otherwise the outline would
                // join the cells on either side of it.
                run.end();
                continue;
            }
            run.add(corners[0], corners[1], corners[2], corners[3]);
        }
        // Closes the run at the end of the row, so its last cell is not joined to the first cell
        // of the next.
        run.end();
        // A row begun is finished: a stop asked for during it ends the walk before the next.
        if (stop && stop())
            break;
    }
    return found;
}

VModflowGridMask::Highlight VModflowGridMask::HighlightEqualValues(const QList<double>& values, double reference,
                                                                   const QColor& colour, double opacity)
{
    ZModflowDiscretization* dis = m_grid.discretization;
    if (!dis || values.size() != dis->NCOL * dis->NROW || !modelInView())
        return {};
    double extent[4];
    // Taken without conversion to map coordinates, unlike in modelInView, because it is compared
    // with cell corners that are drawn as they stand.
    viewExtent(m_mapView, extent, false);
    // Reset before the walk, or a stop left over from an earlier drawing would end this one after
    // its first row.
    m_model.setStopDrawing(false);
    XMainWindow* window = XItem::mainWindow();
    if (window)
        window->showNote(QCoreApplication::translate("VModflowGridMask",
                                                                   "Drawing Highlights. Press Esc to Stop."));
    const ZModflowData& model = m_model;
    Highlight found = collectEqualValueRuns(
        m_grid, values, reference, extent, [] { QCoreApplication::processEvents(); },
        [&model] { return model.stopDrawing(); });
    if (window)
        window->hideNote();
    // After a stop, the part found so far is still drawn and returned.
    if (!found.polygons.isEmpty()) {
        const double z = -20.0 * (m_model.getDisplayOrder() - 1);
        CreateColoredActor(surfaceOf(found.polygons, z), canvasPickMap(), m_props1, colour, opacity, 2.0, 0xFFFF,
                           nullptr, false, false);
    }
    if (m_mapView)
        AddActors(m_props1, m_mapView->mainRenderer(), m_mapView->renderWindow(), true);
    // Lets pending events such as repaints through but holds back mouse and keyboard input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return found;
}

namespace {

bool appendOnce(QList<int>& list, int index)
{
    if (list.contains(index))
        return false;
    list.append(index);
    return true;
}

}  // namespace

// The index is column + row * NCOL. It is not checked here; Create skips those outside the grid. A
// repeated index is refused with false.
bool VModflowGridMask::AddCell(int index) { return appendOnce(markedCells, index); }
bool VModflowGridMask::AddColumnSectionCell(int index) { return appendOnce(columnSectionMarks, index); }
bool VModflowGridMask::AddRowSectionCell(int index) { return appendOnce(rowSectionMarks, index); }

bool VModflowGridMask::Create()
{
    // Old marks go before the checks, so nothing stale remains when the model is out of view and
    // the call returns false.
    if (m_mapView)
        RemoveActors(canvasPickMap(), m_props2, m_mapView->mainRenderer(), m_mapView->renderWindow(), false);
    m_props2->RemoveAllItems();
    ZModflowDiscretization* dis = m_grid.discretization;
    if (!dis || !modelInView())
        return false;
    QList<QList<ZPoint2D>> quads;
    for (int index : markedCells) {
        // With ten columns, index 23 is row 2, column 3. A grid without columns gives -1 for both
        // instead of a division by zero.
        const int row = dis->NCOL > 0 ? index / dis->NCOL : -1;
        const int column = dis->NCOL > 0 ? index % dis->NCOL : -1;
        if (!dis->isInGrid(column, row))
            continue;
        const QList<ZPoint2D> corners = dis->GetCellCornersWorld(column, row);
        if (corners.size() >= 4)
            quads.append(corners.mid(0, 4));
    }
    // For display order 3 the marks lie at z = 140 and the highlights of HighlightEqualValues at
    // -40, so marks are on top.
    const double z = -20.0 * (m_model.getDisplayOrder() - 10);
    CreateColoredActor(surfaceOf(quads, z), canvasPickMap(), m_props2, markColour, preferences().maskOpacity, 2.0, 0xFFFF,
                       nullptr, false, false);
    if (m_mapView)
        AddActors(m_props2, m_mapView->mainRenderer(), m_mapView->renderWindow(), true);
    return true;
}

void VModflowGridMask::RemoveHighlight(bool render)
{
    Clear(render);
}

int VModflowGridMask::highlightSection(SectionView& window, bool columnSection, int column, int row, int layer,
                                       const QList<double>& values, vtkPropCollection* actors)
{
    ZModflowDiscretization* dis = m_grid.discretization;
    if (!dis)
        return 0;
    const QColor colour = requestColour();
    const double e = window.verticalExaggeration();
    const int positions = columnSection ? dis->NROW : dis->NCOL;
    if (values.size() != dis->NLAY * positions || column < 0 || row < 0 || layer < 0)
        return 0;
    // The picked cell supplies the reference. Values run along the section first, then by layer:
    // in a column section with five rows, row 2 of layer 1 is entry 2 + 5 * 1 = 7.
    const double reference = values.value((columnSection ? row : column) + positions * layer);
    int count = 0;
    QList<QList<ZPoint2D>> polygons;
    RunOutline run(polygons);
    for (int i = 0; i < positions; ++i) {
        for (int k = 0; k < dis->NLAY; ++k) {
            if (!equalValue(values[i + positions * k], reference)) {
                run.end();
                continue;
            }
            ++count;
            double top = 0, bottom = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
            const int c = columnSection ? column : i;
            const int r = columnSection ? i : row;
            if (!dis->GetCellGeometry(c, r, k, top, bottom, x0, x1, y0, y1)) {
                run.end();
                continue;
            }
            // A column section runs along y and a row section along x, so the horizontal extent of
            // the cell comes from a different pair.
            const double h0 = columnSection ? y0 : x0, h1 = columnSection ? y1 : x1;
            run.add(ZPoint2D(h0, top * e), ZPoint2D(h1, top * e), ZPoint2D(h1, bottom * e), ZPoint2D(h0, bottom * e));
        }
        run.end();
    }
    if (!polygons.isEmpty())
        CreateColoredActor(surfaceOf(polygons, 0.0), window.sectionPickMap(), actors, colour, preferences().maskOpacity, 2.0,
                           0xFFFF, nullptr, false, false);
    vtkRenderer* renderer = window.sectionRenderer();
    AddActors(actors, renderer, renderer ? renderer->GetRenderWindow() : nullptr, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return count;
}

int VModflowGridMask::HighlightColumnSection(SectionView& window, int column, int row, int layer,
                                             const QList<double>& values)
{
    return highlightSection(window, true, column, row, layer, values, columnSectionActors);
}

int VModflowGridMask::HighlightRowSection(SectionView& window, int column, int row, int layer,
                                          const QList<double>& values)
{
    return highlightSection(window, false, column, row, layer, values, rowSectionActors);
}

bool VModflowGridMask::drawSectionMarks(SectionView& window, bool columnSection, int fixedIndex,
                                        const QList<int>& marks, vtkPropCollection* actors)
{
    ZModflowDiscretization* dis = m_grid.discretization;
    if (!dis)
        return false;
    // The collection also holds section highlights, so this preference removes those along with
    // earlier marks. Without it the new marks are added to what is there.
    if (preferences().autoClearHighlight)
        clearSection(window, actors, false);
    const int positions = columnSection ? dis->NROW : dis->NCOL;
    const double e = window.verticalExaggeration();
    QList<QList<ZPoint2D>> quads;
    for (int index : marks) {
        // Guards the division and remainder below against a section without any cells.
        if (positions <= 0)
            break;
        // With five rows, index 7 in a column section is row 2 of layer 1.
        const int position = index % positions, layer = index / positions;
        const int c = columnSection ? fixedIndex : position;
        const int r = columnSection ? position : fixedIndex;
        double top = 0, bottom = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        if (layer >= dis->NLAY || !dis->GetCellGeometry(c, r, layer, top, bottom, x0, x1, y0, y1))
            continue;
        const double h0 = columnSection ? y0 : x0, h1 = columnSection ? y1 : x1;
        // The corners go round the cell, upper left, lower left, lower right, upper right;
        // elevations are stretched by the window's vertical exaggeration.
        quads.append({ZPoint2D(h0, top * e), ZPoint2D(h0, bottom * e), ZPoint2D(h1, bottom * e),
                      ZPoint2D(h1, top * e)});
    }
    CreateColoredActor(surfaceOf(quads, 300.0), window.sectionPickMap(), actors, markColour, preferences().maskOpacity, 2.0,
                       0xFFFF, nullptr, false, false);
    vtkRenderer* renderer = window.sectionRenderer();
    AddActors(actors, renderer, renderer ? renderer->GetRenderWindow() : nullptr, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

bool VModflowGridMask::DrawColumnSectionMarks(SectionView& window, int column)
{
    return drawSectionMarks(window, true, column, columnSectionMarks, columnSectionActors);
}

bool VModflowGridMask::DrawRowSectionMarks(SectionView& window, int row)
{
    return drawSectionMarks(window, false, row, rowSectionMarks, rowSectionActors);
}

void VModflowGridMask::clearSection(SectionView& window, vtkPropCollection* actors, bool render)
{
    vtkRenderer* renderer = window.sectionRenderer();
    vtkRenderWindow* renderWindow = renderer ? renderer->GetRenderWindow() : nullptr;
    // Uses the section window's own pick map, the one its actors were created with, and runs
    // before the collection is emptied because it needs the list.
    RemoveActors(window.sectionPickMap(), actors, renderer, renderWindow, false);
    actors->RemoveAllItems();
    if (render && renderer) {
        // The removed actors may have set the depth range of the scene, so the clipping range is
        // fitted again before rendering.
        renderer->ResetCameraClippingRange();
        if (renderWindow)
            renderWindow->Render();
    }
}

void VModflowGridMask::ClearColumnSection(SectionView& window, bool render)
{
    clearSection(window, columnSectionActors, render);
}

void VModflowGridMask::ClearRowSection(SectionView& window, bool render)
{
    clearSection(window, rowSectionActors, render);
}
