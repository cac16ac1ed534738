/*
 * Draws a package's cells as VTK actors in the plan view and in the row and column sections, and
 * passes shape, menu, zoom and pick requests on to the map view. A plan drawing goes through
 * Update, which loads data if needed, has BuildActors make the lookup table and the plan actor,
 * and then lets the data go. A section drawing follows the same load, build, release order, but
 * keeps its actors in a collection of its own. Both end in createCellActor, which colours points
 * by class 0, 1 or 2 through the shared lookupTable, so that table has to be built first.
 */
#include "gui/packages/base/VModflowPackage.h"

#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/app/XToolMenu.h"
#include "core/model/PackageLayerData.h"
#include "gui/model/PackageShapeMenus.h"
#include "core/model/PackageShapes.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "gui/shapes/VBaseline2D.h"
#include "gui/shapes/VPolygon2D.h"
#include "gui/tree/XItem.h"

#include <QCursor>
#include <QMenu>

#include <algorithm>
#include <array>
#include <utility>

#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "gui/packages/base/PackageDialogParts.h"
#include "core/model/PackageCellRuns.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/packages/base/PlanRingArrays.h"
#include "gui/canvas/SectionView.h"

#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkInteractorObserver.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkRenderWindowInteractor.h>

namespace {

// Takes the visual out of the main view and puts it back when it has something to show.
void redrawShapes(VShapeVisual* visual)
{
    MapView* view = visual->mapView();
    if (!view || !view->mainRenderer())
        return;
    // Hiding comes before Update, so when Update finds nothing to show the old drawing is still
    // gone. Hide and Show are passed false and one render below covers both.
    visual->Hide(false);
    if (visual->Update(false))
        visual->Show(false);
    if (view->canvas() && view->viewReady)
        view->canvas()->render();
    view->updateInteractorStyle();
}

// Takes ownership of the menu: exec blocks until the menu closes, and the menu is destroyed on
// return. A null menu shows nothing.
void showMenu(std::unique_ptr<QMenu> menu)
{
    if (menu)
        menu->exec(QCursor::pos());
}

// The map a package draws on: its item's, else the one of its model's item; a package of a
// model without an item (made by the model library) draws on the view it was handed.
MapView* packageMapView(ZModflowPackage& package, XItem* item, MapView* view)
{
    if (item)
        return item->mapView();
    if (const XItem* modelItem = XItem::of(package.modelServices().modelItemLink()))
        return modelItem->mapView();
    return view;
}

}  // namespace

// The VObject base is set up first, so m_mapView already holds the view chosen by packageMapView
// when the two shape visuals receive it. BuildLookupTable is virtual, but a call from here runs
// this class's version even when a derived object is being made.
VModflowPackage::VModflowPackage(ZModflowPackage& package, XItem* item, MapView* view)
    : VObject(item, &package, packageMapView(package, item, view))
    , rowSectionActors(vtkPropCollection::New())
    , columnSectionActors(vtkPropCollection::New())
    , polygonVisual(new VPolygon2D(&package, m_mapView))
    , polylineVisual(new VBaseline2D(&package, m_mapView))
    , m_package(package)
{
    BuildLookupTable();
}

VModflowPackage::~VModflowPackage()
{
    delete polygonVisual;
    delete polylineVisual;
    // Delete drops only this object's reference; an actor that still uses the table or a
    // collection that is still held elsewhere keeps it alive.
    if (lookupTable)
        lookupTable->Delete();
    rowSectionActors->Delete();
    columnSectionActors->Delete();
}

// ---- The package's cells ----

const ModelGrid* VModflowPackage::modelGrid() const
{
    return packageGridOf(&m_package);
}

bool VModflowPackage::isEdited() const
{
    // The package set is asked for only once the package is known to belong to a model.
    return m_package.modelServices().belongsToModel() && m_package.packageSet().editingData == &m_package;
}

void VModflowPackage::loadForDrawing(bool always)
{
    const ModelGrid* grid = modelGrid();
    if (!grid)
        return;
    // A package being edited is loaded again at each drawing. Otherwise data is loaded only when
    // there are no display cells yet and the package wants loading for drawing; `always` skips
    // these tests.
    if (always || isEdited() || (m_package.displayCells().isEmpty() && m_package.loadsForDrawing()))
        if (PackageLayerData* data = m_package.layerData())
            data->LoadData(grid->currentStressPeriod, grid->currentLayer, grid->currentSpeciesIndex, false, true);
}

void VModflowPackage::releaseAfterDrawing()
{
    // The edited package keeps its data, since the editing still works on it. Call this only after
    // the actors are built, because building reads displayCells.
    if (!isEdited() && m_package.unloadsAfterDrawing())
        m_package.UnloadData();
}

bool VModflowPackage::Update(bool)
{
    // The tests of loadForDrawing are made here together with two more, so it can be called with
    // true. A two-dimensional package, or one outside a model, is drawn from the cells it already
    // holds.
    if (!m_package.isTwoDimensional() && m_package.modelServices().belongsToModel()
        && (isEdited() || (m_package.displayCells().isEmpty() && m_package.loadsForDrawing())))
        loadForDrawing(true);
    const bool built = BuildActors();
    releaseAfterDrawing();
    return built;
}

bool VModflowPackage::BuildActors()
{
    // The collections are emptied first, so the new plan actor does not join those of an earlier
    // build. The result is true even when no cell is drawn.
    m_props1->RemoveAllItems();
    m_props6->RemoveAllItems();
    BuildLookupTable();
    BuildPlanActors();
    return true;
}

void VModflowPackage::BuildLookupTable()
{
    if (lookupTable)
        lookupTable->Delete();
    // A new table is made on each call, so colours changed in the package show at the next
    // drawing. Three entries over the range 0 to 2 give class 0 the first colour, class 1 the
    // second and class 2 the third.
    lookupTable = vtkLookupTable::New();
    lookupTable->SetNumberOfTableValues(3);
    lookupTable->SetTableRange(0, 2);
    const QColor colors[] = {m_package.color0(), m_package.color1(), m_package.color2()};
    for (int i = 0; i < 3; ++i)
        lookupTable->SetTableValue(i, colors[i].red() / 255.0, colors[i].green() / 255.0, colors[i].blue() / 255.0, 1.0);
    // Build leaves entries set through SetTableValue as they are, so the package's colours survive
    // it.
    lookupTable->Build();
}

double VModflowPackage::planHeight()
{
    // Packages of successive display order lie 20 units apart: order 0 is at 0, order 3 at -60.
    return m_package.getDisplayOrder() * -20.0;
}

bool VModflowPackage::visibleExtent(double& xmin, double& ymin, double& xmax, double& ymax) const
{
    return m_mapView && m_mapView->mainRenderer() && m_mapView->getViewExtent(xmin, ymin, xmax, ymax, false, true, 0.0);
}

namespace {

// Whether the bounding box of the cell's corners meets the extent.
bool cellMeetsExtent(const QVector<ZPoint2D>& nodes, int ncol, int column, int row, const double extent[4])
{
    // Nodes are stored row by row with one more node than columns. With 4 columns the stride is 5,
    // and the cell in column 2, row 1 has the corners 7, 8, 12 and 13.
    const int stride = ncol + 1;
    const ZPoint2D corners[] = {nodes[row * stride + column], nodes[row * stride + column + 1],
                                nodes[(row + 1) * stride + column], nodes[(row + 1) * stride + column + 1]};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const ZPoint2D& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // The extent is ordered xmin, ymin, xmax, ymax. A box that only touches it counts as meeting
    // it. For a rotated grid the box is larger than the cell, so a cell just outside may be kept,
    // but one that is in view is not lost.
    return !(x1 < extent[0] || x0 > extent[2] || y1 < extent[1] || y0 > extent[3]);
}

}  // namespace

const QVector<ZPoint2D>* VModflowPackage::planNodes(int& ncol, int& nrow) const
{
    ZModflowDiscretization* dis = modelGrid() ? modelGrid()->discretization : nullptr;
    if (!dis || dis->NCOL <= 0 || dis->NROW <= 0)
        return nullptr;
    ncol = dis->NCOL;
    nrow = dis->NROW;
    // The nodes are recomputed only when their count does not fit the grid, and counted again
    // afterwards, so a caller can index them without further checks. A grid of 10 columns and 5
    // rows needs 11 x 6 = 66. The pointer returned is into the discretization, which keeps
    // ownership.
    if (dis->worldGridNodes.size() != (ncol + 1) * (nrow + 1))
        dis->UpdateGridPoints();
    return dis->worldGridNodes.size() == (ncol + 1) * (nrow + 1) ? &dis->worldGridNodes : nullptr;
}

std::vector<signed char> VModflowPackage::planClasses(const QVector<ZPoint2D>& nodes, int ncol, int nrow) const
{
    // Needs a model grid, which is given once planNodes has returned nodes. Without a visible
    // extent no class is hidden.
    std::vector<signed char> classes =
        PackageCellRuns::layerClasses(m_package.displayCells(), modelGrid()->currentLayer, ncol, nrow);
    double extent[4];
    if (visibleExtent(extent[0], extent[1], extent[2], extent[3]))
        PackageCellRuns::hideCellsOutOfView(classes, ncol, nrow, [&](int column, int row) {
            return cellMeetsExtent(nodes, ncol, column, row, extent);
        });
    return classes;
}

void VModflowPackage::BuildPlanActors()
{
    int ncol = 0, nrow = 0;
    const QVector<ZPoint2D>* nodes = planNodes(ncol, nrow);
    if (!nodes)
        return;
    const std::vector<signed char> classes = planClasses(*nodes, ncol, nrow);
    const std::array<bool, 3> visible{m_package.isVisible0(), m_package.isVisible1(), m_package.isVisible2()};
    vtkIdType runCount = 0, pointCount = 0;
    // The first pass only counts runs and ring points, to size the arrays; the second writes them.
    // Both must see the same classes and visibility flags, or the counts would not fit what is
    // written.
    PackageCellRuns::forEachRun(classes, ncol, nrow, visible, [&](const PackageCellRuns::Run& run) {
        ++runCount;
        pointCount += PackageCellRuns::ringPointCount(run);
    });
    if (runCount == 0)
        return;
    PlanRingArrays rings(runCount, pointCount, *nodes, ncol, planHeight());
    PackageCellRuns::forEachRun(classes, ncol, nrow, visible,
                                [&](const PackageCellRuns::Run& run) { rings.write(run); });
    rings.finish();
    createCellActor(rings.points(), rings.polygons(), rings.classes(), canvasPickMap(), m_props1);
}

void VModflowPackage::createCellActor(vtkPoints* points, vtkCellArray* polygons, vtkDoubleArray* classes,
                                      PropMap& pickMap, vtkPropCollection* collection)
{
    // The poly data takes its own references to the points, polygons and classes, so callers may
    // release theirs on return. The classes are point data and need exactly one value for each
    // point.
    vtkNew<vtkPolyData> data;
    data->SetPoints(points);
    data->SetPolys(polygons);
    data->GetPointData()->SetScalars(classes);
    CreateScalarActor(data, pickMap, collection, lookupTable, m_package.m_fOpacity, 1, 0xFFFF, 0, 2, 1, 1, 1, nullptr,
                      false, false);
}

bool VModflowPackage::UpdateSectionView(int row, SectionView& view)
{
    loadForDrawing(false);
    // The actors are taken out of the renderer while the collection still lists them; emptying the
    // collection alone would leave them on the section.
    RemoveActors(view.sectionPickMap(), rowSectionActors, view.sectionRenderer(), nullptr, false);
    rowSectionActors->RemoveAllItems();
    BuildLookupTable();
    BuildRowSection(row, view);
    releaseAfterDrawing();
    return true;
}

bool VModflowPackage::UpdateSectionView2(int column, SectionView& view)
{
    loadForDrawing(false);
    RemoveActors(view.sectionPickMap(), columnSectionActors, view.sectionRenderer(), nullptr, false);
    columnSectionActors->RemoveAllItems();
    BuildLookupTable();
    BuildColumnSection(column, view);
    releaseAfterDrawing();
    return true;
}

void VModflowPackage::BuildRowSection(int row, SectionView& view)
{
    buildSection(true, row, view, rowSectionActors);
}

void VModflowPackage::BuildColumnSection(int column, SectionView& view)
{
    buildSection(false, column, view, columnSectionActors);
}

void VModflowPackage::buildSection(bool alongRow, int index, SectionView& view, vtkPropCollection* collection)
{
    // Clearing comes before the visibility test, so a package that has been switched off also
    // disappears from the section.
    RemoveActors(view.sectionPickMap(), collection, view.sectionRenderer(), nullptr, false);
    collection->RemoveAllItems();
    const ZModflowDiscretization* dis = modelGrid() ? modelGrid()->discretization : nullptr;
    if (!m_package.m_bVisible || !dis)
        return;
    const double e = view.verticalExaggeration();
    const double z = planHeight();
    const bool visible[] = {m_package.isVisible0(), m_package.isVisible1(), m_package.isVisible2()};
    vtkNew<vtkPoints> points;
    vtkNew<vtkCellArray> quads;
    vtkNew<vtkDoubleArray> classes;
    for (const ModflowCell& cell : m_package.displayCells()) {
        if ((alongRow ? cell.Row : cell.Column) != index)
            continue;
        // The class is used as an index into the three visibility flags, so it has to be 0, 1 or
        // 2. Cells of a hidden class are skipped before their geometry is worked out.
        const int cellClass = PackageCellRuns::sectionClass(cell.values[0]);
        double top, bottom, x0, x1, y0, y1;
        if (!visible[cellClass] || !dis->GetCellGeometry(cell.Column, cell.Row, cell.Layer, top, bottom, x0, x1, y0, y1))
            continue;
        sectionSpan(cell, top, bottom);
        // The horizontal axis of a section is x along a row and y along a column.
        const double a = alongRow ? x0 : y0;
        const double b = alongRow ? x1 : y1;
        quads->InsertNextCell(4);
        // The corners go round the cell, upper edge first, so the quad does not cross itself.
        // Elevations are stretched by the exaggeration: a top of 50 at a factor of 10 is drawn at
        // 500. Each cell gets four points of its own, so neighbours of different classes do not
        // blend colours.
        for (const auto& [h, v] : {std::pair{a, top}, {b, top}, {b, bottom}, {a, bottom}}) {
            quads->InsertCellPoint(points->InsertNextPoint(h, v * e, z));
            classes->InsertNextValue(cellClass);
        }
    }
    if (points->GetNumberOfPoints() == 0)
        return;
    createCellActor(points, quads, classes, view.sectionPickMap(), collection);
    AddActors(collection, view.sectionRenderer(), nullptr, false);
}

VModflowPackage* VModflowPackage::of(const ZModflowPackage& package)
{
    return dynamic_cast<VModflowPackage*>(&package.display());
}

void VModflowPackage::drawPolygons()
{
    if (m_mapView && m_mapView->isToolChecked(&XToolMenu::polygonAction))
        redrawShapes(polygonVisual);
}

void VModflowPackage::drawPolylines()
{
    if (m_mapView && m_mapView->isToolChecked(&XToolMenu::polylineAction))
        redrawShapes(polylineVisual);
}

void VModflowPackage::hideShapes()
{
    if (m_mapView && m_mapView->mainRenderer()) {
        polylineVisual->Hide(false);
        // Only the second Hide may render, so both kinds of shape disappear in one redraw.
        polygonVisual->Hide(m_mapView->renderWindow() != nullptr);
    }
}

void VModflowPackage::showPolylines(bool render)
{
    polylineVisual->Show(render);
}

void VModflowPackage::hidePolylines(bool render)
{
    polylineVisual->Hide(render);
}

void VModflowPackage::showShapeInput(bool polygons, bool polylines)
{
    auto apply = [this](VShapeVisual* visual, bool shown) {
        if (!visual)
            return;
        visual->m_bVerticesPickable = shown;
        // The old actors are hidden before their collections are cleared, while the visual still
        // knows them. This also happens for a shape kind that is being switched off, which then
        // stops here.
        visual->Hide(false);
        visual->ClearCollections();
        if (!shown)
            return;
        // Showing either kind of shape makes the whole package visible, which buildSection also
        // goes by.
        m_package.m_bVisible = true;
        if (visual->Update(false))
            visual->Show(false);
    };
    apply(polygonVisual, polygons);
    apply(polylineVisual, polylines);
}

void VModflowPackage::showContextMenu()
{
    showMenu(PackageShapeMenus::generalMenu(m_package, m_mapView ? m_mapView->toolMenu() : nullptr, dialogWindow()));
}

void VModflowPackage::showPickContextMenu(const QString& text, int vertex)
{
    // In cell-by-cell mode the cell menu replaces the general pick menu, and a package without
    // shapes then gets no menu at all.
    if (m_mapView && m_mapView->isToolChecked(&XToolMenu::cellByCellAction)) {
        if (PackageShapes* shapes = m_package.shapes())
            shapes->showCellContextMenu(text, vertex);
        return;
    }
    showMenu(PackageShapeMenus::pickMenu(m_package, m_mapView ? m_mapView->toolMenu() : nullptr, dialogWindow()));
}

// Zooms the main view onto the map rectangle, turned into the view, with a tenth to spare.
void VModflowPackage::zoomToBox(double xmin, double xmax, double ymin, double ymax)
{
    if (!m_mapView || !m_mapView->canvas() || xmin > xmax || ymin > ymax)
        return;
    // All four corners are turned, because in a rotated view two opposite ones would not give the
    // full bounding box.
    const ZPoint2D corners[] = {m_mapView->mapToView(ZPoint2D(xmin, ymin)), m_mapView->mapToView(ZPoint2D(xmax, ymin)),
                                m_mapView->mapToView(ZPoint2D(xmax, ymax)), m_mapView->mapToView(ZPoint2D(xmin, ymax))};
    double x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const ZPoint2D& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // Dividing the half widths by 0.9 makes the box fill nine tenths of the view: a width of 900
    // becomes 1000, with 50 free on each side.
    const double hx = (x1 - x0) / 2 / 0.9, hy = (y1 - y0) / 2 / 0.9;
    m_mapView->canvas()->ZoomToExtent(cx - hx, cy - hy, cx + hx, cy + hy, 50);
}

bool VModflowPackage::viewExtent(double& xmin, double& ymin, double& xmax, double& ymax)
{
    return m_mapView && m_mapView->getViewExtent(xmin, ymin, xmax, ymax, true, false, 0.0);
}

bool VModflowPackage::lastEventWorldPoint(ZPoint2D& point)
{
    if (!m_mapView || !m_mapView->interactor() || !m_mapView->mainRenderer())
        return false;
    const int* position = m_mapView->interactor()->GetEventPosition();
    double world[4];
    // Only x and y of the result are used, so the depth of 1.0 does not matter as long as the view
    // looks straight down z in parallel projection. The point is left unchanged when the method
    // returns false.
    vtkInteractorObserver::ComputeDisplayToWorld(m_mapView->mainRenderer(), position[0], position[1], 1.0, world);
    point = ZPoint2D(world[0], world[1]);
    return true;
}

int VModflowPackage::pickedPolylineVertex() const
{
    VObject* picked = m_mapView ? m_mapView->lastPickedVisual : nullptr;
    // A pick on anything but a polyline visual gives -1, so callers can tell it from a vertex
    // number.
    if (!picked || picked->className() != QLatin1String("VBaseline2D"))
        return -1;
    return m_mapView->lastPickedId.toInt();
}

void VModflowPackage::clearPickedElement()
{
    if (m_mapView)
        m_mapView->lastPickedId.clear();
}
