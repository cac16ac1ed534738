/*
 * Turns particle tracking results into VTK actors for the map and the section windows, and answers
 * what lies under the mouse. On the map, Update() empties four prop collections and refills them
 * with the lines and glyphs that meet the visible extent; sections draw the records without that
 * filter. Each drawn record is one cell, in the order of the data's maps, and GetPickedText()
 * repeats the filter to turn a cell number into a key. GetPopupTextOfProp() takes that key and
 * shows the text and the highlight.
 */
#include "gui/modpath/VModflowPathline.h"


#include "gui/canvas/MapView.h"
#include "gui/canvas/TextLabels.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/modpath/XModflowPathlineItem.h"
#include "core/modpath/ZModflowPathline.h"
#include "gui/canvas/SectionView.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <vtkActor.h>
#include <vtkActor2D.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkFloatArray.h>
#include <vtkIntArray.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkTexture.h>

#include <QDateTime>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {

// The view's axis exaggeration; none without a view.
struct AxisScales {
    double x = 1.0, y = 1.0, z = 1.0;
};

AxisScales axisScales(const MapView* view)
{
    return view ? AxisScales{view->xScale, view->yScale, view->zScale} : AxisScales{};
}

// A white glyph on a transparent square: the actor or the lookup table colours it.
QImage glyphImage(bool diamond)
{
    QImage image(64, 64, QImage::Format_RGBA8888);
    // The corners stay transparent, so the square that carries the texture shows as a disc or a
    // diamond. White leaves the colour it is multiplied with unchanged.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    if (diamond)
        painter.drawPolygon(QPolygonF({QPointF(32, 0), QPointF(64, 32), QPointF(32, 64), QPointF(0, 32)}));
    else
        painter.drawEllipse(QRectF(0, 0, 64, 64));
    return image;
}

// The distinct colours in order of first appearance, and a lookup table over them.
struct ColourList {
    QList<QColor> colours;
    // Adds the colour when it is new: red, blue, red gives 0, 1, 0 and a list of two.
    int indexOf(const QColor& colour)
    {
        int index = colours.indexOf(colour);
        if (index < 0) {
            colours << colour;
            index = colours.size() - 1;
        }
        return index;
    }
    vtkSmartPointer<vtkLookupTable> table() const
    {
        auto lookup = vtkSmartPointer<vtkLookupTable>::New();
        // An empty list still gives a table of one entry. The range 0 to n - 1 makes a scalar the
        // number of its entry: with three colours the range is 0 to 2, and scalar 1 takes the
        // second colour.
        const int n = std::max(1, int(colours.size()));
        lookup->SetNumberOfTableValues(n);
        lookup->SetTableRange(0, n - 1);
        for (int i = 0; i < colours.size(); ++i)
            lookup->SetTableValue(i, colours[i].redF(), colours[i].greenF(), colours[i].blueF(), 1.0);
        lookup->Build();
        return lookup;
    }
};

// A particle's place on the map view.
std::function<void(const Particle&, double&, double&)> mapPlaceOn(const MapView* view)
{
    // The function keeps the bare view pointer, so it must not outlive the view; the builders use
    // it at once. Without a view the global coordinates are taken as they are.
    return [view](const Particle& p, double& x, double& y) {
        const ZPoint2D place =
            view ? view->mapToView(ZPoint2D(p.global.x, p.global.y)) : ZPoint2D(p.global.x, p.global.y);
        x = place.x;
        y = place.y;
    };
}

// The scene length of one screen pixel of a section window's parallel view. A view not laid out
// yet counts as a usual window's 600 pixels: taken as one pixel high, every glyph would cover the
// whole section, and thousands of time marks then take minutes to draw. The window sizes the
// glyphs again when it is first painted.
double sectionPixelSize(vtkRenderer* renderer)
{
    if (!renderer || !renderer->GetActiveCamera())
        return 1.0;
    const int* size = renderer->GetSize();
    const int height = size && size[1] > 0 ? size[1] : 600;
    // The parallel scale is half the height of the view in scene units. With a scale of 150 and
    // 600 pixels, one pixel is 2 * 150 / 600 = 0.5 units.
    return 2.0 * renderer->GetActiveCamera()->GetParallelScale() / height;
}

}  // namespace

VModflowPathline::VModflowPathline(XModflowPathlineItem* item, ZModflowPathline* data)
    : VObject(item, data, XItem::viewOf(item)), m_rowSectionActors(vtkPropCollection::New()),
      m_columnSectionActors(vtkPropCollection::New()), m_pathlineData(data)
{
    // Made once and shared by map and sections: the circle serves starting points and time marks,
    // the diamond end points.
    m_circleTexture = createTexturePointer(glyphImage(false));
    m_diamondTexture = createTexturePointer(glyphImage(true));
}

VModflowPathline::~VModflowPathline()
{
    // These two came from New() in the constructor, so the reference it gave has to be dropped
    // here.
    m_rowSectionActors->Delete();
    m_columnSectionActors->Delete();
}

// The depth of the object's display order (its layer + 1000), as every visual of the map has it:
// the map's camera looks down from just above 0, so a depth near 0 lies in front of its near plane.
double VModflowPathline::depth(double base) const
{
    // A higher order lies deeper. With order 1001, lines (base 0) are at -20020, glyphs (base 100)
    // at -19920 and the highlight (base 1000) at -19020, so within one object glyphs cover lines
    // and the highlight covers both.
    return base - 20.0 * (m_pathlineData ? m_pathlineData->getDisplayOrder() : 0.0);
}

bool VModflowPathline::pickable() const
{
    // A pick leads only to the popup text or the highlight, so with both turned off the actors
    // need not be pickable.
    return m_pathlineData && (m_pathlineData->ShowPopupText || m_pathlineData->HighlightPathline);
}

double VModflowPathline::glyphHalfWidth(int size) const
{
    // The pixel size is asked for at the depth of the glyphs, so this 100.0 must match the
    // builders. Size 10 gives 10^1.1, about 12.6 pixels; at 2 map units a pixel the half width is
    // about 25.2. The result does not drop below 1 map unit.
    const double pixel = m_mapView && m_mapView->canvas() ? m_mapView->canvas()->GetPixelSize(depth(100.0)) : 1.0;
    return std::max(1.0, double(float(std::pow(size, 1.1) * pixel)));
}

// ---- Visible extent ----

bool VModflowPathline::Extent::contains(double x, double y) const
{
    // An unknown extent takes in every point, and points on the edge count as inside.
    return !known || (x >= xmin && x <= xmax && y >= ymin && y <= ymax);
}

bool VModflowPathline::Extent::meets(const Pathline& pathline) const
{
    if (!known)
        return !pathline.vertices.isEmpty();
    // Compares bounding boxes, so a line that crosses the view without a vertex in it is kept. A
    // line whose box overlaps the view while the line itself passes by is kept as well.
    return pathline.Min.x <= xmax && pathline.Min.y <= ymax && pathline.Max.x >= xmin && pathline.Max.y >= ymin;
}

VModflowPathline::Extent VModflowPathline::visibleExtent() const
{
    // The builders and the picking code both call this. They agree on cell numbers only while the
    // view is the one the actors were built for.
    Extent extent;
    // A view reaching beyond the world is clamped to it, which still bounds what is drawn.
    extent.known = m_mapView && m_mapView->renderWindow() && m_mapView->mainRenderer();
    if (extent.known)
        m_mapView->getViewExtent(extent.xmin, extent.ymin, extent.xmax, extent.ymax, true, true, 0.0);
    return extent;
}

QList<Particle> VModflowPathline::recordsInExtent(const QMap<QString, Particle>& records, const Extent& extent) const
{
    QList<Particle> inside;
    // A QMap is walked in key order. keyOfDrawnRecord() counts in the same order with the same
    // test, so a change to one needs the same change in the other.
    for (const Particle& p : records)
        if (extent.contains(p.global.x, p.global.y))
            inside << p;
    return inside;
}

QList<const Pathline*> VModflowPathline::pathlinesInExtent(const Extent& extent) const
{
    // The pointers lead into the data's own map and hold only until that map is changed. Their
    // order gives the cell numbers of the line actor.
    QList<const Pathline*> inside;
    for (const Pathline& pathline : m_pathlineData->Pathlines)
        if (extent.meets(pathline))
            inside << &pathline;
    return inside;
}

void VModflowPathline::updateCoordinatesIfNeeded()
{
    // Map and sections share this flag: whichever draws first recomputes the coordinates and
    // clears it. m_pathlineData is not tested here, so callers must do that first.
    if (m_pItem && m_pItem->m_updateFlags[0]) {
        m_pathlineData->updateGlobalCoordinates();
        m_pItem->m_updateFlags[0] = false;
    }
}

// ---- The map ----

bool VModflowPathline::Update(bool)
{
    // The result is kept while the setting table is refreshed, which happens even when there was
    // no data to build from.
    const bool built = BuildActors();
    if (auto* item = dynamic_cast<XModflowPathlineItem*>(m_pItem))
        item->refreshSettingTable();
    return built;
}

bool VModflowPathline::BuildActors()
{
    if (!m_pathlineData)
        return false;
    updateCoordinatesIfNeeded();
    // The picking code tells the kinds apart by collection: m_props1 holds lines, m_props6
    // starting points, m_props2 time marks and m_props3 end points. They are emptied here because
    // a builder with nothing to draw returns without touching its own.
    for (vtkPropCollection* collection : {m_props1, m_props6, m_props2, m_props3})
        collection->RemoveAllItems();
    BuildPathlines();
    BuildParticles();
    BuildEndPoints();
    BuildTimeMarkers();
    if (m_pItem)
        m_pItem->m_updateFlags[0] = false;
    return true;
}

namespace {

// The colours pathlines take: their particle's, or their layer's.
ColourList pathlineColours(const ZModflowPathline& data, const ZModflowDiscretization* dis)
{
    ColourList colours;
    if (data.PathlineColorOption == 0) {
        for (const Particle& p : data.Particles)
            colours.indexOf(p.color);
    } else if (dis) {
        // Appended directly and not through indexOf(), because the layer number serves as the
        // index. With layers red, red, blue, layer 2 must find blue at 2; dropping the repeat
        // would move it to 1.
        for (const auto& layer : dis->layers)
            colours.colours << layer.Color;
    }
    return colours;
}

// A vertex's colour index: its particle's colour, or its layer's; a layer outside the grid (a
// malformed cell number of an older record) takes the first colour.
int vertexColourIndex(const ZModflowPathline& data, ColourList& colours, const Pathline& path, const Particle& v,
                      int layers)
{
    if (data.PathlineColorOption == 0) {
        // The whole line takes the colour of its first vertex, so the path must have one;
        // pathlineData() calls this from inside its loop over the vertices.
        const int index = colours.colours.indexOf(path.vertices.first().color);
        return index;
    }
    const int layer = v.cell.layer;
    // Layers count from 0: with three layers, 0 to 2 pass, while -1 and 3 become 0.
    return layer >= 0 && layer < layers ? layer : 0;
}

}  // namespace

// Makes one polyline per pathline, with a colour index as the scalar of each vertex. The place
// function decides where a vertex goes, which lets map, sections and highlight share this code.
// Returns null when the pathlines have no vertex between them.
vtkSmartPointer<vtkPolyData> VModflowPathline::pathlineData(const QList<const Pathline*>& pathlines,
                                                            const Place& place, double z,
                                                            vtkLookupTable* lookup) const
{
    const ZModflowPathline& data = *m_pathlineData;
    const ZModflowDiscretization* dis = data.grid() ? data.grid()->discretization : nullptr;
    ColourList colours = pathlineColours(data, dis);
    const int layers = dis ? dis->layers.size() : 0;
    vtkNew<vtkPoints> points;
    // Map coordinates can be large: near 4 000 000 single precision moves in steps of 0.25, which
    // would shift vertices visibly at close zoom.
    points->SetDataTypeToDouble();
    vtkNew<vtkIntArray> scalars;
    vtkNew<vtkCellArray> lines;
    bool drawn = false;
    for (const Pathline* path : pathlines) {
        // A pathline without vertices gets its cell too, which keeps the cell number equal to the
        // position in the list that GetPickedText() relies on.
        lines->InsertNextCell(path->vertices.size());
        for (const Particle& v : path->vertices) {
            double x = 0, y = 0;
            place(v, x, y);
            lines->InsertCellPoint(points->InsertNextPoint(x, y, z));
            scalars->InsertNextValue(vertexColourIndex(data, colours, *path, v, layers));
        }
        drawn = drawn || !path->vertices.isEmpty();
    }
    if (!drawn)
        return nullptr;
    // The caller hands in a table to be filled with the colours the scalars point to; it stays as
    // it was when nothing is drawn.
    if (lookup)
        lookup->DeepCopy(colours.table());
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    polyData->SetPoints(points);
    polyData->SetLines(lines);
    polyData->GetPointData()->SetScalars(scalars);
    return polyData;
}

void VModflowPathline::BuildPathlines()
{
    const ZModflowPathline& data = *m_pathlineData;
    if (data.Pathlines.isEmpty())
        return;
    vtkNew<vtkLookupTable> lookup;
    // Cell numbers follow this filtered list, not the full set of pathlines. With none in view the
    // result is null and the collection stays empty.
    vtkSmartPointer<vtkPolyData> polyData = pathlineData(pathlinesInExtent(visibleExtent()), mapPlaceOn(m_mapView), depth(0.0), lookup);
    if (!polyData)
        return;
    const AxisScales scales = axisScales(m_mapView);
    CreateScalarActor(polyData, canvasPickMap(), m_props1, lookup, data.PathlineOpacity, data.LineWidth, 0xffff, 0, 0,
                      scales.x, scales.y, scales.z, nullptr, pickable(), false);
}

// Makes a textured square per record, centred on its place: at (100, 50) with h = 2 it spans 98 to
// 102 and 48 to 52. Record n becomes cell n, which picking relies on. Without a colourIndex no
// scalars are set, and the actor's single colour applies. An empty list gives null.
vtkSmartPointer<vtkPolyData> VModflowPathline::glyphs(const QList<Particle>& records, double h, double z,
                                                      const Place& place,
                                                      const std::function<int(const Particle&)>& colourIndex) const
{
    if (records.isEmpty())
        return nullptr;
    vtkNew<vtkPoints> points;
    points->SetDataTypeToDouble();
    vtkNew<vtkFloatArray> texture;
    texture->SetNumberOfComponents(2);
    vtkNew<vtkIntArray> scalars;
    vtkNew<vtkCellArray> quads;
    for (const Particle& p : records) {
        double cx = 0, cy = 0;
        place(p, cx, cy);
        // The corners run clockwise from the top left. The last two numbers are texture
        // coordinates, the second of which grows upwards.
        const double corners[4][4] = {{cx - h, cy + h, 0, 1}, {cx + h, cy + h, 1, 1}, {cx + h, cy - h, 1, 0},
                                      {cx - h, cy - h, 0, 0}};
        quads->InsertNextCell(4);
        for (const auto& corner : corners) {
            quads->InsertCellPoint(points->InsertNextPoint(corner[0], corner[1], z));
            texture->InsertNextTuple2(corner[2], corner[3]);
            // The scalars belong to points, not cells, so the index is repeated for each of the
            // four corners.
            if (colourIndex)
                scalars->InsertNextValue(colourIndex(p));
        }
    }
    auto polyData = vtkSmartPointer<vtkPolyData>::New();
    polyData->SetPoints(points);
    polyData->SetPolys(quads);
    polyData->GetPointData()->SetTCoords(texture);
    if (colourIndex)
        polyData->GetPointData()->SetScalars(scalars);
    return polyData;
}

void VModflowPathline::BuildParticles()
{
    const ZModflowPathline& data = *m_pathlineData;
    if (data.Particles.isEmpty() || data.ParticleSize == 0 || !data.grid() || !data.grid()->discretization)
        return;
    ColourList colours;
    // The list is filled from all particles, in view or not, before the glyphs ask for their
    // indices. The lookups below therefore add nothing, and a colour keeps its index when the view
    // moves.
    for (const Particle& p : data.Particles)
        colours.indexOf(p.color);
    vtkSmartPointer<vtkPolyData> polyData =
        glyphs(recordsInExtent(data.Particles, visibleExtent()), glyphHalfWidth(data.ParticleSize), depth(100.0),
               mapPlaceOn(m_mapView), [&](const Particle& p) { return colours.indexOf(p.color); });
    if (!polyData)
        return;
    const AxisScales scales = axisScales(m_mapView);
    CreateScalarActor(polyData, canvasPickMap(), m_props6, colours.table(), data.ParticleOpacity, 1, 0xffff, 0, 0,
                      scales.x, scales.y, scales.z, m_circleTexture, pickable(), false);
}

void VModflowPathline::BuildEndPoints()
{
    const ZModflowPathline& data = *m_pathlineData;
    if (data.EndPointSize == 0 || data.EndPoints.isEmpty() || !data.grid() || !data.grid()->discretization)
        return;
    // No colour function is passed, as all end points share one colour. The depth puts them in
    // front of the lines, level with the other glyphs.
    vtkSmartPointer<vtkPolyData> polyData = glyphs(recordsInExtent(data.EndPoints, visibleExtent()),
                                                   glyphHalfWidth(data.EndPointSize), depth(100.0), mapPlaceOn(m_mapView), nullptr);
    if (polyData)
        CreateColoredActor(polyData, canvasPickMap(), m_props3, data.EndPointColor, data.EndPointOpacity, 0, 0xffff,
                           m_diamondTexture, pickable(), false);
}

void VModflowPathline::BuildTimeMarkers()
{
    const ZModflowPathline& data = *m_pathlineData;
    if (data.TimeMarkerSize == 0 || data.TimeMarks.isEmpty() || !data.grid() || !data.grid()->discretization)
        return;
    // Built like the end points, but kept in a collection of their own so that a pick can tell the
    // two apart.
    vtkSmartPointer<vtkPolyData> polyData = glyphs(recordsInExtent(data.TimeMarks, visibleExtent()),
                                                   glyphHalfWidth(data.TimeMarkerSize), depth(100.0), mapPlaceOn(m_mapView), nullptr);
    if (polyData)
        CreateColoredActor(polyData, canvasPickMap(), m_props2, data.TimeMarkerColor, data.TimeMarkerOpacity, 0,
                           0xffff, m_circleTexture, pickable(), false);
}

// ---- Sections ----

bool VModflowPathline::UpdateSectionView(int, SectionView& view)
{
    // The integer argument is not used: the section shows the records of the whole grid projected
    // onto it, not those of one row.
    return buildSection(false, view);
}

bool VModflowPathline::UpdateSectionView2(int, SectionView& view)
{
    return buildSection(true, view);
}

bool VModflowPathline::buildSection(bool columnSection, SectionView& view)
{
    if (!m_pathlineData)
        return false;
    updateCoordinatesIfNeeded();
    vtkPropCollection* collection = columnSection ? m_columnSectionActors : m_rowSectionActors;
    vtkRenderer* renderer = view.sectionRenderer();
    // The collection lists what has to leave the renderer and the pick map, so it can be emptied
    // only afterwards. Both steps come before the grid test, so the old actors go even when there
    // is no grid to draw from.
    RemoveActors(view.sectionPickMap(), collection, renderer, nullptr, false);
    collection->RemoveAllItems();
    const ZModflowPathline& data = *m_pathlineData;
    const ZModflowDiscretization* dis = data.grid() ? data.grid()->discretization : nullptr;
    if (!dis)
        return false;
    WaitScope wait;
    const double exaggeration = view.verticalExaggeration();
    // Along the section: the distance from the grid's first column edge (row window) or first
    // row edge (column window). Placed records may still lack their grid position.
    const Place place = [&](const Particle& p, double& x, double& y) {
        // The position is worked out from the cell and the place inside it when gridcoord is
        // missing. Along a column section the sign of y is turned, so a grid y of -250 lies at
        // 250. An elevation of 12 with an exaggeration of 10 is drawn at 120.
        ZPoint2D grid = p.gridcoord;
        if (p.gridcoordMissing())
            dis->GetLocalPoint(p.cell.column, p.cell.row, p.local.x, p.local.y, grid);
        x = columnSection ? -grid.y : grid.x;
        y = p.global.z * exaggeration;
    };
    const double pixel = sectionPixelSize(renderer);
    // Grows with the size as on the map, but with a floor of 0.001 instead of 1. Size 10 at 0.5
    // units a pixel gives about 6.3.
    const auto halfWidth = [pixel](int size) { return std::max(0.001, std::pow(size, 1.1) * pixel); };
    PropMap& pickMap = view.sectionPickMap();

    if (!data.Particles.isEmpty() && data.ParticleSize != 0) {
        ColourList colours;
        for (const Particle& p : data.Particles)
            colours.indexOf(p.color);
        // The axis scales are 1 because place() has already applied the exaggeration. The actors
        // are not pickable, since GetPickedText() looks only at the map's collections.
        if (auto polyData = glyphs(data.Particles.values(), halfWidth(data.ParticleSize), depth(100.0), place,
                                   [&](const Particle& p) { return colours.indexOf(p.color); }))
            CreateScalarActor(polyData, pickMap, collection, colours.table(), data.ParticleOpacity, 1, 0xffff, 0, 0, 1,
                              1, 1, m_circleTexture, false, false);
    }
    if (!data.Pathlines.isEmpty()) {
        QList<const Pathline*> all;
        for (const Pathline& pathline : data.Pathlines)
            all << &pathline;
        vtkNew<vtkLookupTable> lookup;
        if (auto polyData = pathlineData(all, place, depth(0.0), lookup))
            CreateScalarActor(polyData, pickMap, collection, lookup, data.PathlineOpacity, data.LineWidth, 0xffff, 0,
                              0, 1, 1, 1, nullptr, false, false);
    }
    if (!data.EndPoints.isEmpty() && data.EndPointSize != 0)
        if (auto polyData = glyphs(data.EndPoints.values(), halfWidth(data.EndPointSize), depth(100.0), place, nullptr))
            CreateColoredActor(polyData, pickMap, collection, data.EndPointColor, data.EndPointOpacity, 0, 0xffff,
                               m_diamondTexture, false, false);
    if (!data.TimeMarks.isEmpty() && data.TimeMarkerSize != 0)
        if (auto polyData = glyphs(data.TimeMarks.values(), halfWidth(data.TimeMarkerSize), depth(100.0), place, nullptr))
            CreateColoredActor(polyData, pickMap, collection, data.TimeMarkerColor, data.TimeMarkerOpacity, 0, 0xffff,
                               m_circleTexture, false, false);
    // The actors go to the renderer in one call, once the collection is complete.
    AddActors(collection, renderer, nullptr, false);
    return true;
}

// ---- Picking and popups ----

QString VModflowPathline::keyOfDrawnRecord(const QMap<QString, Particle>& records, int n, bool byMapKey) const
{
    if (n < 0)
        return QString();
    const Extent extent = visibleExtent();
    int count = 0;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        // Records out of view have no cell and must not be counted. If only the second and fourth
        // records are in view, n = 1 means the fourth.
        if (!extent.contains(it->global.x, it->global.y))
            continue;
        if (count++ == n)
            return byMapKey ? it.key() : it->m_id;
    }
    return QString();
}

// Returns the key that GetPopupTextOfProp() expects for the same prop. Lines and starting points
// give the particle's id, time marks and end points the key of their own map. An empty string
// means that no record fits.
QString VModflowPathline::GetPickedText(vtkProp* prop, int cellId)
{
    if (!m_pathlineData || !prop || cellId < 0)
        return QString();
    if (m_props1->IsItemPresent(prop)) {
        const QList<const Pathline*> drawn = pathlinesInExtent(visibleExtent());
        // A number past the end of the list, or a line without vertices, gives no key.
        if (cellId >= drawn.size() || drawn[cellId]->vertices.isEmpty())
            return QString();
        return drawn[cellId]->vertices.first().m_id;
    }
    if (m_props6->IsItemPresent(prop))
        return keyOfDrawnRecord(m_pathlineData->Particles, cellId, false);
    if (m_props2->IsItemPresent(prop))
        return keyOfDrawnRecord(m_pathlineData->TimeMarks, cellId, true);
    if (m_props3->IsItemPresent(prop))
        return keyOfDrawnRecord(m_pathlineData->EndPoints, cellId, true);
    return QString();
}

// Takes down the text and the highlight together. The flag goes to the removal of the overlay text
// only.
void VModflowPathline::removePopup(bool render)
{
    XCanvas3D* canvas = m_mapView ? m_mapView->canvas() : nullptr;
    if (canvas)
        removePropsFromRenderer(canvas->mapView(), canvas->m_overlayAuxProps, canvas->m_overlayRenderer, render);
    if (m_mapView)
        clearHighlight(*m_mapView);
}

bool VModflowPathline::GetPopupTextOfProp(vtkProp* prop, int, const QString& key)
{
    XCanvas3D* canvas = m_mapView ? m_mapView->canvas() : nullptr;
    if (!canvas || !m_pathlineData)
        return false;
    // With the mouse outside the canvas, the popup is taken down and no new one is made.
    if (!canvas->m_mouseInside) {
        removePopup(true);
        return false;
    }
    const ZModflowPathline& data = *m_pathlineData;
    QString text;
    const Pathline* pathline = nullptr;
    const auto particleOf = [&](const QMap<QString, Particle>& records) -> const Particle* {
        const auto found = records.constFind(key);
        return found == records.constEnd() ? nullptr : &*found;
    };
    const auto pathlineOf = [&](const QString& particleKey) -> const Pathline* {
        const auto found = data.Pathlines.constFind(particleKey);
        return found == data.Pathlines.constEnd() ? nullptr : &*found;
    };
    // The collection decides which map the key belongs to. For points and marks the pathline is
    // then found through the particle's id; if there is none, the text can still be shown, without
    // a highlight.
    if (m_props1->IsItemPresent(prop)) {
        pathline = pathlineOf(key);
        if (pathline && !pathline->vertices.isEmpty())
            text = pathlinePopup(*pathline);
    } else if (m_props6->IsItemPresent(prop)) {
        if (const Particle* p = particleOf(data.Particles))
            text = startingPointPopup(*p), pathline = pathlineOf(p->m_id);
    } else if (m_props2->IsItemPresent(prop)) {
        if (const Particle* p = particleOf(data.TimeMarks))
            text = markerPopup(*p, false), pathline = pathlineOf(p->m_id);
    } else if (m_props3->IsItemPresent(prop)) {
        if (const Particle* p = particleOf(data.EndPoints))
            text = markerPopup(*p, true), pathline = pathlineOf(p->m_id);
    }
    // An unknown prop, or a key that is not in the data, ends here and takes any earlier popup
    // with it.
    if (text.isEmpty()) {
        removePopup(true);
        return false;
    }
    // Passes false because the new text asks for rendering itself, so the view need not be drawn
    // twice.
    removePopup(false);
    if (data.ShowPopupText) {
        int x = 0, y = 0;
        if (canvas->m_interactor)
            canvas->m_interactor->GetLastEventPosition(x, y);
        const Preferences& preferences = this->preferences();
        auto label = vtkSmartPointer<vtkActor2D>::New();
        // Set off by 8 pixels each way, so that the text does not start right under the pointer.
        setupTextActor(label, text, preferences.popupTextFontSize, ZPoint2D(x + 8, y + 8),
                       preferences.popupTextColor);
        canvas->m_overlayAuxProps->AddItem(label);
        addPropsToRenderer(canvas->mapView(), canvas->m_overlayAuxProps, canvas->m_overlayRenderer, true);
    }
    if (data.HighlightPathline && pathline && !pathline->vertices.isEmpty())
        ShowPathlineHighlight(pathline->vertices.first().m_id, pathline->vertices);
    return true;
}

void VModflowPathline::ShowPathlineHighlight(const QString& key, const QList<Particle>& vertices)
{
    // m_mapView is used untested, because the caller has already reached the canvas through it.
    // Asking again for the line already highlighted keeps its actor.
    if (!session() || (m_mapView->highlightActor1 && key == m_qsHighlightKey))
        return;
    const ZModflowPathline& data = *m_pathlineData;
    ZModflowDiscretization* dis = data.grid() ? data.grid()->discretization : nullptr;
    if (!dis || vertices.isEmpty())
        return;
    const Place place = [this, dis](const Particle& p, double& x, double& y) {
        // Vertices are placed from their cell and the position inside it, not from the global
        // coordinates that the map's lines use.
        const ZPoint2D view = m_mapView->mapToView(dis->GetPointInCell(p.cell.column, p.cell.row, p.local.x, p.local.y));
        x = view.x;
        y = view.y;
    };
    // pathlineData() takes pathlines by pointer, so the vertices go into a local one that lasts
    // for the call.
    Pathline highlighted;
    highlighted.vertices = vertices;
    vtkNew<vtkLookupTable> lookup;
    vtkSmartPointer<vtkPolyData> polyData = pathlineData({&highlighted}, place, depth(1000.0), lookup);
    if (!polyData)
        return;
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputData(polyData);
    mapper->SetLookupTable(lookup);
    // Without this the mapper would use its own scalar range, 0 to 1 by default, and the colour
    // indices would land on the wrong entries.
    mapper->UseLookupTableScalarRangeOn();
    mapper->ScalarVisibilityOn();
    // The reference from New() is not dropped in this method; it passes to highlightActor1 below.
    vtkActor* actor = vtkActor::New();
    actor->SetMapper(mapper);
    actor->SetVisibility(true);
    // The highlight lies in front of the line it marks and would otherwise be picked in its place.
    actor->PickableOff();
    vtkProperty* property = actor->GetProperty();
    property->SetOpacity(0.99);
    property->SetInterpolationToPhong();
    property->SetLineWidth(float(data.LineWidth + 2));
    property->SetRepresentationToSurface();
    // The earlier highlight has to go before highlightActor1 is overwritten, since that pointer
    // leads to it.
    removeHighlight(*m_mapView, false);
    m_qsHighlightKey = key;
    m_mapView->highlightActor1 = actor;
    AddActor(actor, m_mapView->mainRenderer(), m_mapView->renderWindow(), true);
}

// ---- Popup texts ----

QString VModflowPathline::StatusText(int status)
{
    static const char* const texts[] = {"Pending release",
                                        "Active",
                                        "Terminated at boundary face",
                                        "Terminated in weak sink cell",
                                        "Terminated in weak source cell",
                                        "Terminated in cell with no exit face",
                                        "Terminated in cell with specified zone number",
                                        "Terminated in an inactive cell",
                                        "Permanently unreleased"};
    // The limit follows the table, where the position of a text is its code: nine texts serve 0 to
    // 8, so 2 is "Terminated at boundary face" and 9 gives the general answer.
    if (status < 0 || status >= int(std::size(texts)))
        return QStringLiteral("Terminated for unknown reason");
    return QString::fromLatin1(texts[status]);
}

QString VModflowPathline::cellText(const Particle& p) const
{
    // Cells count from 0 in the data and from 1 for the reader: layer 0, row 4, column 9 reads [1,
    // 5, 10].
    return QStringLiteral("[%1, %2, %3]").arg(p.cell.layer + 1).arg(p.cell.row + 1).arg(p.cell.column + 1);
}

QString VModflowPathline::dateText(double modelTime) const
{
    ZModflowDiscretization* dis =
        m_pathlineData && m_pathlineData->grid() ? m_pathlineData->grid()->discretization : nullptr;
    // Without a grid the date stays invalid and reads N/A, as does a time that gives no valid
    // date.
    const QDateTime when = dis ? dis->GetDateTime(modelTime) : QDateTime();
    return when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")) : QStringLiteral("N/A");
}

QString VModflowPathline::elevationPair(const Particle& p) const
{
    // The elevation gets 4 significant digits and the local z 4 decimals, so 123.456 and 0.25 read
    // [123.5, 0.2500].
    return QStringLiteral("[%1, %2]")
        .arg(QString::number(roundTo(p.global.z, 4), 'g', 4), QString::number(roundTo(p.local.z, 4), 'f', 4));
}

namespace {

QString modelNumber(double value)
{
    // Fifteen significant digits drop the noise of binary fractions: 0.1 + 0.2 reads 0.3.
    return QString::number(value, 'G', 15);
}

}  // namespace

QString VModflowPathline::pathlinePopup(const Pathline& pathline) const
{
    // first() and last() need at least one vertex, which GetPopupTextOfProp() tests before the
    // call.
    const Particle& first = pathline.vertices.first();
    const Particle& last = pathline.vertices.last();
    // The start is the release time of the first vertex, the end the elapsed time of the last. The
    // travel time is a magnitude, so a path from 100 to 40 took 60.
    return QObject::tr("Pathline\nStart Time: %1\nEnd Time: %2\nStart Simulation Time: %3\nEnd Simulation Time: "
                       "%4\nTravel Time: %5\nStart Cell: %6\nEnd Cell: %7")
        .arg(dateText(first.releaseElapsedTime), dateText(last.elapsedTime), modelNumber(first.releaseElapsedTime),
             modelNumber(last.elapsedTime), modelNumber(std::abs(last.elapsedTime - first.releaseElapsedTime)),
             cellText(first), cellText(last));
}

QString VModflowPathline::startingPointPopup(const Particle& p) const
{
    // Both times shown come from the release time; the elapsed time plays no part for a starting
    // point.
    return QObject::tr("Start Time: %1\nStart Simulation Time: %2\nStart Cell: %3\n[Elevation, LocalZ]: %4")
        .arg(dateText(p.releaseElapsedTime), modelNumber(p.releaseElapsedTime), cellText(p), elevationPair(p));
}

QString VModflowPathline::markerPopup(const Particle& p, bool endPoint) const
{
    // The two formats must keep the same six places in the same order, because one arg() call
    // fills whichever is chosen.
    const QString format = endPoint ? QObject::tr("End Point\nTime: %1\nSimulation Time: %2\nTravel Time: %3\nCell: "
                                                  "%4\n[Elevation, LocalZ]: %5\nStatus: %6")
                                    : QObject::tr("Time Point Marker\nTime: %1\nSimulation Time: %2\nTravel Time: "
                                                  "%3\nCell: %4\n[Elevation, LocalZ]: %5\nStatus: %6");
    return format.arg(dateText(p.elapsedTime), modelNumber(p.elapsedTime),
                      modelNumber(std::abs(p.releaseElapsedTime - p.elapsedTime)), cellText(p), elevationPair(p),
                      StatusText(p.status));
}
