/*
 * Draws the active observation points of the current layer as symbols and labels, and lets the
 * user pick, drag and identify them. BuildActors collects the points with drawnPoints and builds
 * two groups of props from that one list, m_props1 for symbols and m_props3 for labels. Picking
 * goes the other way: a cell number of the symbol actor is turned into a position in the same list
 * and so into a point id. PickPoint then moves the point and builds everything again.
 */
#include "gui/observations/VObservation.h"


#include "core/geometry/MapCoordinates.h"
#include "gui/canvas/MapView.h"
#include "core/display/StrokeFont.h"
#include "gui/canvas/TextLabels.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/model/Layer.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ObservationSymbol.h"
#include "gui/observations/XObservationItem.h"
#include "core/observations/ZObservation.h"

#include <vtkActor2D.h>
#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <algorithm>

namespace {

// The number of polylines that make up one symbol. GetPickedText divides by it, so it must match
// what observationSymbolLines returns for a point.
constexpr int kCellsPerSymbol = 5;

// Symbols, labels and the extent test all take their position from here, so they agree with each
// other. Without a view the map position is used unchanged.
ZPoint2D viewPosition(const ObservationPoint& point, const MapView* view)
{
    return view ? view->mapToView(point.mercator) : point.mercator;
}

// The cell is opened with the vertex count, so exactly that many point ids must follow. New points
// are added for each line, and none are shared between lines.
void appendPolyline(vtkPoints* points, vtkCellArray* lines, const QList<ZPoint2D>& vertices, double z)
{
    lines->InsertNextCell(vtkIdType(vertices.size()));
    for (const ZPoint2D& p : vertices)
        lines->InsertCellPoint(points->InsertNextPoint(p.x, p.y, z));
}

}  // namespace

// Without a set or a grid the pointers stay null, and the methods below test for that before they
// use them.
VObservation::VObservation(XObservationItem* item, ZObservation* set)
    : VObject(item, set, XItem::viewOf(item)), grid(set ? set->grid() : nullptr),
      discretization(grid ? grid->discretization : nullptr), observation(set)
{
}

// Spreads the sets in height by their display order: order 0 lies at 100, order 1 at 80 and order
// 3 at 40, so sets with different orders do not share a plane.
double VObservation::planHeight() const
{
    return observation ? 100.0 - 20.0 * observation->getDisplayOrder() : 0.0;
}

bool VObservation::isDrawn(const ObservationPoint& point, int layer, bool extentKnown, const double extent[4]) const
{
    if (!point.active)
        return false;
    // A point belongs to its own layer and to those where it has a positive share. With Layer -1
    // and shares 0, 0.4, 0.6 it is drawn in layers 1 and 2. The size test guards against a list
    // shorter than the layer number.
    const bool inLayer = point.Layer == layer || (layer >= 0 && layer < point.TierBlend.size() && point.TierBlend[layer] > 0);
    if (!inLayer)
        return false;
    if (!extentKnown)
        return true;
    const ZPoint2D p = viewPosition(point, mapView());
    // The extent is given as least x, least y, greatest x, greatest y, and points on the border
    // count as inside.
    return p.x >= extent[0] && p.x <= extent[2] && p.y >= extent[1] && p.y <= extent[3];
}

// The order of the result is the order of the points map, and GetPickedText relies on it. The
// pointers lead into that map, so they must not be kept beyond a change to it.
QList<const ObservationPoint*> VObservation::drawnPoints() const
{
    QList<const ObservationPoint*> drawn;
    if (!observation || !grid)
        return drawn;
    double extent[4] = {0, 0, 0, 0};
    // Without a view (no canvas yet) every point of the layer counts.
    const bool haveView = m_mapView && m_mapView->renderWindow() && m_mapView->mainRenderer();
    if (haveView)
        m_mapView->getViewExtent(extent[0], extent[1], extent[2], extent[3], true, false, 0);
    for (const ObservationPoint& point : observation->points)
        if (isDrawn(point, grid->currentLayer, haveView, extent))
            drawn << &point;
    return drawn;
}

QStringList VObservation::drawnPointIds() const
{
    QStringList ids;
    for (const ObservationPoint* point : drawnPoints())
        ids << point->id;
    return ids;
}

// Removes the old props from the renderer before the collections are emptied, since the
// collections are the record of what was added. It does not render; PickPoint adds the props to
// the renderer and renders after calling it.
bool VObservation::BuildActors()
{
    if (m_pItem)
        m_pItem->m_updateFlags[0] = true;
    RemoveFromRenderer(canvasPickMap(), m_mapView ? m_mapView->mainRenderer() : nullptr, nullptr, false);
    m_props1->RemoveAllItems();
    m_props3->RemoveAllItems();
    if (observation) {
        const QList<const ObservationPoint*> drawn = drawnPoints();
        const double z = planHeight();
        // Both builders get the same list and height, so a label always belongs to a point that
        // passed the same tests as the symbols.
        buildSymbols(drawn, z);
        buildLabels(drawn, z);
    }
    if (m_pItem)
        m_pItem->m_updateFlags[0] = false;
    return true;
}

// A radius of 0 switches the symbols off, while labels can still be drawn. The colour is carried
// as an index into a lookup table made of the distinct layer colours.
void VObservation::buildSymbols(const QList<const ObservationPoint*>& drawn, double z)
{
    const double r = observation->ObservationPointRadius;
    if (drawn.isEmpty() || r == 0.0 || !discretization)
        return;
    // Equal colours are entered once: layers of red, green and red give a table of 2 entries.
    // Without layers a single blue entry keeps the table from being empty.
    QList<QColor> colours;
    for (const Layer& layer : discretization->layers)
        if (!colours.contains(layer.Color))
            colours << layer.Color;
    if (colours.isEmpty())
        colours << QColor(0, 0, 255);
    auto lookup = vtkSmartPointer<vtkLookupTable>::New();
    lookup->SetNumberOfTableValues(colours.size());
    for (int i = 0; i < colours.size(); ++i)
        lookup->SetTableValue(i, colours[i].redF(), colours[i].greenF(), colours[i].blueF(), 1.0);
    lookup->SetTableRange(0, colours.size() - 1);
    const int current = grid->currentLayer;
    // All symbols take the colour of the current layer, even for points spread over several
    // layers. In the example above current layer 2 is red, so the scalar is index 0.
    const QColor currentColour =
        current >= 0 && current < discretization->layers.size() ? discretization->layers[current].Color : colours[0];
    const double scalar = std::max(0, int(colours.indexOf(currentColour)));

    auto data = vtkSmartPointer<vtkPolyData>::New();
    auto points = vtkSmartPointer<vtkPoints>::New();
    // Double precision keeps map coordinates, which can be large numbers, from being rounded to
    // single precision.
    points->SetDataTypeToDouble();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    for (const ObservationPoint* point : drawn)
        for (const QList<ZPoint2D>& line : observationSymbolLines(viewPosition(*point, mapView()), r))
            appendPolyline(points, lines, line, z);
    auto scalars = vtkSmartPointer<vtkDoubleArray>::New();
    // There must be one scalar per vertex, so the count is taken after all the lines have been
    // added.
    scalars->SetNumberOfTuples(points->GetNumberOfPoints());
    scalars->Fill(scalar);
    data->SetPoints(points);
    data->SetLines(lines);
    data->GetPointData()->SetScalars(scalars);
    const MapView* view = mapView();
    CreateScalarActor(data, canvasPickMap(), m_props1, lookup, std::min(observation->m_fOpacity, 100.0),
                      observation->ObservationPointLineWidth, 0xFFFF, 0, colours.size() - 1,
                      view ? view->xScale : 1.0, view ? view->yScale : 1.0, view ? view->zScale : 1.0,
                      nullptr, true, false);
}

void VObservation::buildLabels(const QList<const ObservationPoint*>& drawn, double z)
{
    const double size = observation->ObservationPointLabelSize;
    if (!observation->LabelVisible || size == 0.0 || drawn.isEmpty())
        return;
    const double r = observation->ObservationPointRadius;
    auto data = vtkSmartPointer<vtkPolyData>::New();
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto lines = vtkSmartPointer<vtkCellArray>::New();
    for (const ObservationPoint* point : drawn) {
        const ZPoint2D at = viewPosition(*point, mapView());
        for (const Stroke& stroke : getTextStrokes(point->label)) {
            QList<ZPoint2D> vertices;
            // The text starts 1.4 radii to the right of the point's centre, clear of the symbol:
            // with radius 10 the offset is 14. Stopping at the shorter list avoids reading past
            // the end if x and y differ in length.
            for (int j = 0; j < stroke.x.size() && j < stroke.y.size(); ++j)
                vertices << ZPoint2D(at.x + 1.4 * r + size * stroke.x[j], at.y + size * stroke.y[j]);
            appendPolyline(points, lines, vertices, z);
        }
    }
    // Blank labels give no strokes, and then no actor is made.
    if (lines->GetNumberOfCells() == 0)
        return;
    data->SetPoints(points);
    data->SetLines(lines);
    const QColor& colour = observation->LabelColor;
    CreateActor(data, canvasPickMap(), m_props3, observation->LabelOpacity, observation->LabelLineWidth, 0xFFFF,
                colour.redF(), colour.greenF(), colour.blueF(), 1, 1, 1, nullptr, false, false);
}

// Symbols are added point after point, so the whole-number division finds the point: cell 7 gives
// index 1, the second drawn point. This holds as long as drawnPoints gives the list that the actor
// was built from. Other props, labels included, give empty text.
QString VObservation::GetPickedText(vtkProp* prop, int cellId)
{
    pickedText.clear();
    if (!prop || !m_props1->IsItemPresent(prop) || cellId < 0)
        return pickedText;
    const QList<const ObservationPoint*> drawn = drawnPoints();
    const int index = cellId / kCellsPerSymbol;
    if (index < drawn.size())
        pickedText = drawn[index]->id;
    return pickedText;
}

void VObservation::removePopup(bool render)
{
    XCanvas3D* canvas = m_mapView ? m_mapView->canvas() : nullptr;
    if (canvas)
        removePropsFromRenderer(canvas->mapView(), canvas->m_overlayAuxProps, canvas->m_overlayRenderer, render);
}

// Shows the label of the point next to the last mouse position, or takes the popup away when there
// is nothing to show.
bool VObservation::GetPopupText(int, const QString& id)
{
    XCanvas3D* canvas = m_mapView ? m_mapView->canvas() : nullptr;
    const bool wanted = observation && observation->ShowPopupText && m_mapView && m_mapView->probing;
    auto point = observation ? observation->points.constFind(id) : QMap<QString, ObservationPoint>::const_iterator();
    // The order of the tests matters: without an observation, wanted is false and the comparison
    // with its points is not reached.
    if (!canvas || !wanted || id.isEmpty() || point == observation->points.constEnd()) {
        removePopup(true);
        return false;
    }
    // Removed without rendering, because the render at the end shows the old text gone and the new
    // one in place in a single step.
    removePopup(false);
    int x = 0, y = 0;
    if (canvas->m_interactor)
        canvas->m_interactor->GetLastEventPosition(x, y);
    const Preferences& preferences = this->preferences();
    auto label = vtkSmartPointer<vtkActor2D>::New();
    setupTextActor(label, point->label, preferences.popupTextFontSize, ZPoint2D(x + 8, y + 8),
                   preferences.popupTextColor);
    canvas->m_overlayAuxProps->AddItem(label);
    canvas->m_overlayRenderer->AddViewProp(label);
    canvas->m_renderWindow->Render();
    return true;
}

// Moves the picked point to the given position and redraws. Returns false, with nothing changed,
// if the set is not draggable or the cell belongs to no point.
bool VObservation::PickPoint(int cellId, double* position, bool, int)
{
    if (!observation || !discretization || !observation->Draggable || m_props1->GetNumberOfItems() == 0 || !position)
        return false;
    // The id must be found before the props are cleared, as GetPickedText checks that the prop is
    // still in m_props1.
    const QString id = GetPickedText(m_props1->GetLastProp(), cellId);
    auto point = observation->points.find(id);
    if (id.isEmpty() || point == observation->points.end())
        return false;
    vtkRenderer* renderer = m_mapView ? m_mapView->mainRenderer() : nullptr;
    RemoveFromRenderer(canvasPickMap(), renderer, nullptr, false);
    m_props1->RemoveAllItems();
    m_props3->RemoveAllItems();
    point->mercator = ZPoint2D(position[0], position[1]);
    point->local = discretization->GetCellFraction(position[0], position[1]);
    // A non-zero coordinate system means the shown coordinates equal the map position; otherwise
    // longitude and latitude are worked out from it and stored as x and y.
    if (session() && session()->coordinateSystemId != 0) {
        point->geographic = point->mercator;
    } else {
        double lat = 0.0, lng = 0.0;
        mercatorToGeodetic(position[0], position[1], QStringLiteral("WGE"), &lat, &lng, QStringLiteral("WGE"));
        point->geographic = ZPoint2D(lng, lat);
    }
    // The computed series belong to the old position, so all three flags and the list of computed
    // species are reset.
    point->headComputed = point->drawdownComputed = point->concentrationComputed = false;
    point->concentrationComputedSpecies.clear();
    BuildActors();
    if (m_mapView) {
        AddToMainRenderer(false);
        // The moved geometry may lie outside the old near and far planes, so these are fitted
        // again before rendering.
        if (renderer)
            renderer->ResetCameraClippingRange();
        if (m_mapView->renderWindow())
            m_mapView->renderWindow()->Render();
    }
    return true;
}

// Recomputes the interpolation weights of one point from the grid; an unknown id is ignored.
void VObservation::UpdateByName(const QString& id)
{
    if (!observation)
        return;
    auto point = observation->points.find(id);
    if (point != observation->points.end())
        point->UpdateInterpolationWeights(grid);
}
