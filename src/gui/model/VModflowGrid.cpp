/*
 * Draws the plan view of a model grid by turning cell arrays and spacings into VTK line and
 * polygon data. BuildActors drops the previous drawings, picks the line drawing for the chosen
 * option, then draws each visible cell class as outlines or fills. The class drawings share one
 * path: isMember marks the cells, then edges or row runs of marked cells are merged into as few
 * shapes as possible and handed to an actor in m_props1. Node-based drawings go through viewNodes
 * first, which yields nothing unless the node array fits the grid. Line data without a class actor
 * is kept by name in m_builtData, which holds its own VTK reference to each entry.
 */
#include "gui/model/VModflowGrid.h"

#include "gui/canvas/MapView.h"
#include "gui/canvas/VtkFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/model/XModflowGridItem.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ZFDModel.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"
#include "core/results/ZModflowHeadResult.h"

#include <QImage>
#include <QPainter>

#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>
#include <vtkSmartPointer.h>
#include <vtkTexture.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using G = ZModflowGridData;

// Three of the four 32 × 32 symbols of the marker texture are empty; the third is a white disc
// inside a black ring on a transparent ground.
QImage dotsImage()
{
    QImage image(128, 32, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the fill has to come before any painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(Qt::white);
    // The disc sits in the third symbol, which covers x 64 to 96. Its outline runs from 67 to 93,
    // and the pen of width 4 adds 2 on either side, giving 65 to 95, so the ring stays inside its
    // own symbol.
    painter.drawEllipse(QRectF(64 + 3, 3, 26, 26));
    return image;
}

// Points of one drawing at one depth; lines are pairs of points.
struct PointSink {
    // Collects separate segments that share no points, so even point indices are starts and odd
    // ones are ends; addDashCoordinates depends on this.
    explicit PointSink(double depth) : z(depth)
    {
        // vtkPoints stores floats by default. Near a map coordinate of 5,000,000 a float moves in
        // steps of 0.5, which would visibly shift the lines.
        points->SetDataTypeToDouble();
    }
    vtkIdType add(const ZPoint2D& p) { return points->InsertNextPoint(p.x, p.y, z); }
    void line(const ZPoint2D& a, const ZPoint2D& b)
    {
        // A braced list is evaluated from left to right, so a gets the lower index and b the next
        // one.
        const vtkIdType ids[2] = {add(a), add(b)};
        lines->InsertNextCell(2, ids);
    }
    // The poly data takes its own references to the points and lines, so it remains usable after
    // the sink is gone.
    vtkSmartPointer<vtkPolyData> lineData()
    {
        auto data = vtkSmartPointer<vtkPolyData>::New();
        data->SetPoints(points);
        data->SetLines(lines);
        return data;
    }
    double z;
    vtkSmartPointer<vtkPoints> points = vtkSmartPointer<vtkPoints>::New();
    vtkSmartPointer<vtkCellArray> lines = vtkSmartPointer<vtkCellArray>::New();
};

// The grid nodes in view coordinates, (NCOL + 1) per node row; empty when they cannot be had.
const QVector<ZPoint2D>* viewNodes(ZModflowDiscretization* dis)
{
    if (!dis || dis->NCOL <= 0 || dis->NROW <= 0)
        return nullptr;
    dis->GetCellCornersWorld(0, 0);  // refreshes the nodes when they no longer fit the grid
    // Callers index the nodes as r * (NCOL + 1) + c without further checks, so an array of another
    // size must not get through.
    if (dis->worldGridNodes.size() != (dis->NCOL + 1) * (dis->NROW + 1))
        return nullptr;
    return &dis->worldGridNodes;
}

// The edges along every row line and column line whose drawing rule holds for the two cells that
// share them (a cell outside the grid is no member), consecutive drawn edges of one line joined
// into one segment. With outline set an edge is drawn between a member and a non-member (the
// outline of the member region), otherwise next to any member.
void edgeRuns(const QVector<ZPoint2D>& nodes, int ncol, int nrow, const std::vector<char>& member, bool outline,
              PointSink& sink)
{
    const int stride = ncol + 1;
    auto node = [&](int c, int r) -> const ZPoint2D& { return nodes[r * stride + c]; };
    // For two neighbouring members, a != b is false and the edge between them vanishes from an
    // outline, while a || b keeps it for cell lines.
    auto drawn = [outline](bool a, bool b) { return outline ? a != b : (a || b); };
    for (int i = 0; i <= nrow; ++i) {
        int start = -1;
        // The loop goes one step past the last column, where on is always false, so a run reaching
        // the grid edge is closed too. With 3 columns and members 1, 1, 0 in the first row, the
        // top row line gets a single segment from node 0 to node 2.
        for (int c = 0; c <= ncol; ++c) {
            // The tests on i and c come before the array reads, which keeps cells outside the grid
            // from being read and makes them count as non-members.
            const bool on = c < ncol && drawn(i > 0 && member[(i - 1) * ncol + c], i < nrow && member[i * ncol + c]);
            if (on && start < 0)
                start = c;
            if (!on && start >= 0) {
                sink.line(node(start, i), node(c, i));
                start = -1;
            }
        }
    }
    // The same scan down each column line, comparing the cell on the left (j - 1) with the one on
    // the right (j).
    for (int j = 0; j <= ncol; ++j) {
        int start = -1;
        for (int r = 0; r <= nrow; ++r) {
            const bool on = r < nrow && drawn(j > 0 && member[r * ncol + j - 1], j < ncol && member[r * ncol + j]);
            if (on && start < 0)
                start = r;
            if (!on && start >= 0) {
                sink.line(node(j, start), node(j, r));
                start = -1;
            }
        }
    }
}

// Whether cell i (IBOUND v, ICBOUND c) belongs to a class; heads only for dry cells.
bool isMember(int cellClass, double v, double c, const float* heads, int i, const VModflowGrid& grid)
{
    switch (cellClass) {
    case G::FixedHeadCell: return v < 0;
    case G::FixedConcentrationCell: return c < 0 && v != 0;
    case G::InactiveCell: return v == 0;
    case G::DryCell: return heads && grid.IsDryCell(heads[i], int(v));
    case G::ActiveCell: return v > 0;
    case G::ActiveConcentrationCell: return c > 0 && v != 0;
    case G::InactiveConcentrationCell: return c == 0 || v == 0;
    default: return false;
    }
}

// A list that does not have one value per cell is replaced by ones, which makes every cell active
// for both flow and concentration. The result can therefore be indexed up to count.
QList<double> layerOrOnes(const QList<double>& values, int count)
{
    return values.size() == count ? values : QVector<double>(count, 1.0).toList();
}

// Both table entries hold the same colour, so a scalar gives that colour wherever it falls in the
// range.
vtkSmartPointer<vtkLookupTable> singleColorTable(const QColor& color, double rangeMax)
{
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(2);
    table->SetTableRange(0, rangeMax);
    for (int i = 0; i < 2; ++i)
        table->SetTableValue(i, color.redF(), color.greenF(), color.blueF(), 1.0);
    table->Build();
    return table;
}

// Gives each point a scalar to look up in the colour table; with singleColorTable the value 0
// yields the line colour.
void addZeroScalars(vtkPolyData* data)
{
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    scalars->SetNumberOfValues(data->GetNumberOfPoints());
    scalars->Fill(0.0);
    data->GetPointData()->SetScalars(scalars);
}

// The 4-texel dash: two opaque and two transparent white texels, repeated along each line.
vtkSmartPointer<vtkTexture> dashTexture()
{
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 255));
    image.setPixel(1, 0, qRgba(255, 255, 255, 255));
    image.setPixel(2, 0, qRgba(255, 255, 255, 0));
    image.setPixel(3, 0, qRgba(255, 255, 255, 0));
    vtkSmartPointer<vtkTexture> texture = createTexturePointer(image);
    // Repeating is what lets coordinates above 1 produce further dashes, and switching
    // interpolation off keeps the ends of the dashes sharp instead of fading.
    texture->RepeatOn();
    texture->InterpolateOff();
    return texture;
}

// Texture coordinate 0 at the start and 200 at the end of every line of point pairs.
void addDashCoordinates(vtkPolyData* data)
{
    auto coordinates = vtkSmartPointer<vtkFloatArray>::New();
    coordinates->SetNumberOfComponents(1);
    const vtkIdType count = data->GetNumberOfPoints();
    coordinates->SetNumberOfValues(count);
    // The pattern repeats 200 times on a line whatever its length, so dashes scale with the line:
    // over 1000 units a period is 5 units, 2.5 drawn and 2.5 empty. The parity test requires
    // points stored strictly in pairs.
    for (vtkIdType i = 0; i < count; ++i)
        coordinates->SetValue(i, i % 2 == 0 ? 0.0f : 200.0f);
    data->GetPointData()->SetTCoords(coordinates);
}

// Gives a at t = 0 and b at t = 1; t is not clamped.
ZPoint2D lerp(const ZPoint2D& a, const ZPoint2D& b, double t)
{
    return ZPoint2D(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}

// Stops at the shorter of count and the list, so a short list gives a smaller sum rather than a
// read past its end.
double sumOf(const QList<double>& values, int count)
{
    double sum = 0;
    for (int i = 0; i < count && i < values.size(); ++i)
        sum += values[i];
    return sum;
}

}  // namespace

// With an item the map view comes from the item and the view argument is ignored. Without a map
// view the renderer and window stay null. The two prop collections and the dots texture are
// created with references owned by this object and released in the destructor.
VModflowGrid::VModflowGrid(XModflowGridItem* item, ZModflowGridData* settings, const GridDrawingModel& model,
                           MapView* view)
    : VObject(item, settings, item ? XItem::viewOf(item) : view), m_settings(settings), m_gridItem(item), m_model(model),
      m_georeferencedModel(settings ? settings->model() : nullptr),
      m_outlineProps(vtkPropCollection::New()), m_markerProps(vtkPropCollection::New())
{
    if (m_mapView) {
        m_renderer = m_mapView->mainRenderer();
        m_renderWindow = m_mapView->renderWindow();
    }
    m_dotsTexture = createTexture(dotsImage());
    LoadCornersFromModel();
}

VModflowGrid::~VModflowGrid()
{
    // The qualified call runs the base version directly, without virtual dispatch.
    VObject::Clear(false);
    if (m_dotsTexture)
        m_dotsTexture->Delete();
    for (vtkPropCollection* props : {m_outlineProps, m_markerProps}) {
        // The actors must leave the renderer while the collection still lists them; afterwards the
        // collection is emptied and its own reference given up.
        RemoveActors(canvasPickMap(), props, m_renderer, m_renderWindow, false);
        props->RemoveAllItems();
        props->Delete();
    }
    // Balances the Register made in rememberData for each entry still stored.
    for (vtkPolyData* data : qAsConst(m_builtData))
        data->UnRegister(nullptr);
}

// Replaces the data stored under a name and releases the old reference; passing null only forgets
// the entry.
void VModflowGrid::rememberData(const QString& name, vtkPolyData* data)
{
    if (vtkPolyData* old = m_builtData.take(name))
        old->UnRegister(nullptr);
    if (!data)
        return;
    data->Register(nullptr);
    m_builtData.insert(name, data);
}

// The pointer is borrowed: it holds until the name is replaced or cleared, so a caller keeping it
// over a rebuild needs its own reference. Names without a drawing give null.
vtkPolyData* VModflowGrid::builtData(const QString& name) const
{
    return m_builtData.value(name, nullptr);
}

// A model without a Basic package gets no drawing, and the result is false.
bool VModflowGrid::Create()
{
    if (!m_model.object || !m_model.packages->typedPackage(PackageKind::Basic))
        return false;
    return Update(false);
}

// The render flag is ignored; each update is a full rebuild and fails only when there are no
// settings.
bool VModflowGrid::Update(bool)
{
    return BuildActors();
}

// A higher display order lies deeper: order 3 gives a z of -60.
double VModflowGrid::gridDepth() const
{
    return -20.0 * m_settings->getDisplayOrder();
}

// Only cells with a positive IBOUND can be dry, so fixed head and inactive cells are ruled out
// before the head is looked at.
bool VModflowGrid::IsDryCell(float head, int ibound) const
{
    return ibound > 0 && m_settings && m_settings->IsDryCell(head);
}

// Reads the heads of the current time and layer into an array the caller owns. The result is null
// without a model, without a head reader or when the file scan fails, and the dry cell drawings
// then skip themselves.
std::unique_ptr<float[]> VModflowGrid::currentHeads() const
{
    if (!m_model.object)
        return nullptr;
    ZModflowHeadResult* heads = m_model.results->GetHeadResult();
    if (!heads || !heads->ScanFile())
        return nullptr;
    return heads->GetLayerValues(m_model.object->m_currentDateTime, m_model.grid->currentLayer);
}

// Rebuilds everything from the current settings. The result is false only without settings; a
// missing discretization or a model outside the view counts as a successful build with nothing
// drawn.
bool VModflowGrid::BuildActors()
{
    if (!m_settings)
        return false;
    // The actors are taken off the renderer before the collections that list them are cleared.
    RemoveFromRenderer(canvasPickMap(), m_renderer, m_renderWindow, false);
    ClearCollections();
    // The map holds plain pointers without references, so it has to be emptied together with the
    // collections.
    m_CellClassActors.clear();
    // Clearing the names here keeps builtData from returning an earlier build's lines when this
    // build returns early or its options leave a drawing out.
    for (const QString& name : {QStringLiteral("GridLines"), QStringLiteral("RefinementLines"),
                                QStringLiteral("ModelBox")})
        rememberData(name, nullptr);
    ZModflowDiscretization* dis = m_model.grid ? m_model.grid->discretization : nullptr;
    if (!dis)
        return true;
    dis->GetModelCorners(true);
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    if (m_mapView && m_mapView->getViewExtent(xmin, ymin, xmax, ymax, true, true, 0)) {
        const ZFDModel* box = m_model.object;
        // Skips the build when the model box lies wholly outside the view. With a view from x 0 to
        // 100 and a box starting at 120, m_x1 > xmax holds and nothing is drawn; a box that only
        // touches the view edge is still drawn.
        if (box->m_x1 > xmax || box->m_y1 > ymax || xmin > box->m_x2 || ymin > box->m_y2)
            return true;
    }
    const int count = dis->NCOL * dis->NROW;
    // From here on both lists have exactly count values, which the size checks in the drawing
    // methods require.
    const QList<double> ibound = layerOrOnes(m_model.grid->currentLayerIBOUND, count);
    const QList<double> icbound = layerOrOnes(m_model.grid->currentLayerICBOUND, count);
    switch (m_settings->GridDrawingOption) {
    case G::AllCells: DrawAllGridLines(); break;
    case G::VariableHeadCellsOnly: DrawVariableHeadGridLines(ibound); break;
    case G::NoFlowCellsOnly: DrawNoFlowGridLines(ibound); break;
    default: break;
    }
    DrawRefinementLines();
    if (m_settings->isModelBoxVisible)
        DrawModelBox();
    // Actors are appended in the order of cellClassOrder, and each visible class gets either an
    // outline or a fill, never both.
    for (G::GridCellClass cellClass : G::cellClassOrder()) {
        const G::CellClassStyle& style = m_settings->style(cellClass);
        if (!style.visible)
            continue;
        if (style.drawingOption == G::Perimeter) {
            switch (cellClass) {
            case G::ActiveCell: DrawActiveCellPerimeter(ibound); break;
            case G::InactiveCell: DrawInactiveCellPerimeter(ibound); break;
            case G::DryCell: DrawDryCellPerimeter(ibound); break;
            case G::FixedHeadCell: DrawFixedHeadCellPerimeter(ibound); break;
            case G::ActiveConcentrationCell: DrawActiveConcentrationCellPerimeter(ibound, icbound); break;
            case G::InactiveConcentrationCell: DrawInactiveConcentrationCellPerimeter(ibound, icbound); break;
            case G::FixedConcentrationCell: DrawFixedConcentrationCellPerimeter(ibound, icbound); break;
            }
        } else if (style.drawingOption == G::ColorFilled) {
            DrawFilledCells(cellClass, ibound, icbound);
        }
    }
    return true;
}

// The head classes pass an empty ICBOUND list, as their membership depends on IBOUND and, for dry
// cells, on the heads.
void VModflowGrid::DrawActiveCellPerimeter(const QList<double>& ibound) { drawPerimeter(G::ActiveCell, ibound, {}); }
void VModflowGrid::DrawInactiveCellPerimeter(const QList<double>& ibound)
{
    drawPerimeter(G::InactiveCell, ibound, {});
}
void VModflowGrid::DrawDryCellPerimeter(const QList<double>& ibound) { drawPerimeter(G::DryCell, ibound, {}); }
void VModflowGrid::DrawFixedHeadCellPerimeter(const QList<double>& ibound)
{
    drawPerimeter(G::FixedHeadCell, ibound, {});
}
void VModflowGrid::DrawActiveConcentrationCellPerimeter(const QList<double>& ibound, const QList<double>& icbound)
{
    drawPerimeter(G::ActiveConcentrationCell, ibound, icbound);
}
void VModflowGrid::DrawInactiveConcentrationCellPerimeter(const QList<double>& ibound, const QList<double>& icbound)
{
    drawPerimeter(G::InactiveConcentrationCell, ibound, icbound);
}
void VModflowGrid::DrawFixedConcentrationCellPerimeter(const QList<double>& ibound, const QList<double>& icbound)
{
    drawPerimeter(G::FixedConcentrationCell, ibound, icbound);
}

// Marks the members of the class and draws the border between members and non-members as one
// actor. Holes inside the region get an outline as well, since each edge is judged on its own.
void VModflowGrid::drawPerimeter(int cellClass, const QList<double>& ibound, const QList<double>& icbound)
{
    if (!m_settings || !m_model.object)
        return;
    const G::CellClassStyle& style = m_settings->style(G::GridCellClass(cellClass));
    // The public perimeter methods can be called without BuildActors, so visibility and drawing
    // option are tested again here.
    if (!style.visible || style.drawingOption != G::Perimeter)
        return;
    ZModflowDiscretization* dis = m_model.grid->discretization;
    const QVector<ZPoint2D>* nodes = viewNodes(dis);
    const int count = dis ? dis->NCOL * dis->NROW : 0;
    if (!nodes || ibound.size() != count)
        return;
    std::unique_ptr<float[]> heads;
    // The heads are loaded only for the dry class; without them there is no way to tell which
    // cells are dry, so nothing is drawn.
    if (cellClass == G::DryCell && !(heads = currentHeads()))
        return;
    const bool concentration = !icbound.isEmpty();
    std::vector<char> member(count);
    // A cell without an ICBOUND value is taken as 1.0, that is, active for concentration.
    for (int i = 0; i < count; ++i)
        member[i] = isMember(cellClass, ibound[i], concentration && i < icbound.size() ? icbound[i] : 1.0,
                             heads.get(), i, *this);
    PointSink sink(gridDepth());
    edgeRuns(*nodes, dis->NCOL, dis->NROW, member, true, sink);
    // Leaving here without members also protects the lookup below, which takes the last prop in
    // the collection to be the one just added.
    if (sink.points->GetNumberOfPoints() == 0)
        return;
    vtkSmartPointer<vtkPolyData> data = sink.lineData();
    CreateColoredActor(data, canvasPickMap(), m_props1, style.color, style.opacity, style.lineWidth, 0xFFFF, nullptr,
                       false, false);
    // CreateColoredActor appends to m_props1, so the new actor is the last item. This must
    // directly follow the creation, before another actor is added.
    m_CellClassActors.insert(cellClass, vtkProp::SafeDownCast(m_props1->GetItemAsObject(m_props1->GetNumberOfItems() - 1)));
}

// Expects data with its points already set, because the scalars are sized by the point count.
void VModflowGrid::addGridLineActor(vtkPolyData* data, const QString& name)
{
    addZeroScalars(data);
    vtkSmartPointer<vtkLookupTable> table = singleColorTable(m_settings->GridColor, 1.0);
    CreateScalarActor(data, canvasPickMap(), m_props1, table, m_settings->GridOpacity, m_settings->GridLineWidth,
                      0xFFFF, 0, 2, 1, 1, 1, nullptr, false, false);
    rememberData(name, data);
}

// Each row and column line is one segment from edge to edge, placed by its share of the total size
// along the sides between the model corners. DELC of 10 and 30 gives a height of 40 and row lines
// at t = 0, 0.25 and 1. No nodes are needed, so this does not depend on viewNodes.
void VModflowGrid::DrawAllGridLines()
{
    if (!m_settings || m_settings->GridDrawingOption != G::AllCells || !m_model.object || !m_model.grid->discretization)
        return;
    ZModflowDiscretization* dis = m_model.grid->discretization;
    const QList<ZPoint2D> corners = dis->GetModelCorners(true);
    const double width = sumOf(dis->DELR, dis->NCOL);
    const double height = sumOf(dis->DELC, dis->NROW);
    // The sizes are divisors below, so a zero sum has to be caught here.
    if (corners.size() < 4 || width == 0 || height == 0)
        return;
    PointSink sink(gridDepth());
    // Without a map the lines stay in the coordinates of the model corners.
    auto view = [this](const ZPoint2D& p) { return m_mapView ? m_mapView->mapToView(p) : p; };
    double offset = 0;
    for (int i = 0; i <= dis->NROW; ++i) {
        const double t = offset / height;
        sink.line(view(lerp(corners[0], corners[3], t)), view(lerp(corners[1], corners[2], t)));
        // There is one line more than there are rows, so the last pass must not read a spacing.
        if (i < dis->NROW)
            offset += dis->DELC[i];
    }
    offset = 0;
    for (int j = 0; j <= dis->NCOL; ++j) {
        const double t = offset / width;
        sink.line(view(lerp(corners[0], corners[1], t)), view(lerp(corners[3], corners[2], t)));
        if (j < dis->NCOL)
            offset += dis->DELR[j];
    }
    addGridLineActor(sink.lineData(), QStringLiteral("GridLines"));
}

void VModflowGrid::DrawVariableHeadGridLines(const QList<double>& ibound)
{
    if (m_settings && m_settings->GridDrawingOption == G::VariableHeadCellsOnly)
        drawCellLines(false, ibound);
}

void VModflowGrid::DrawNoFlowGridLines(const QList<double>& ibound)
{
    if (m_settings && m_settings->GridDrawingOption == G::NoFlowCellsOnly)
        drawCellLines(true, ibound);
}

// Draws all edges of the chosen cells, including those shared with cells not chosen. Fixed head
// cells, with a negative IBOUND, belong to neither choice, so they show lines only where they
// border a chosen cell.
void VModflowGrid::drawCellLines(bool noFlow, const QList<double>& ibound)
{
    ZModflowDiscretization* dis = m_model.grid ? m_model.grid->discretization : nullptr;
    const QVector<ZPoint2D>* nodes = viewNodes(dis);
    if (!nodes || ibound.size() != dis->NCOL * dis->NROW)
        return;
    std::vector<char> member(ibound.size());
    for (int i = 0; i < ibound.size(); ++i)
        member[i] = noFlow ? ibound[i] == 0 : ibound[i] > 0;
    PointSink sink(gridDepth());
    edgeRuns(*nodes, dis->NCOL, dis->NROW, member, false, sink);
    if (sink.points->GetNumberOfPoints() > 0)
        addGridLineActor(sink.lineData(), QStringLiteral("GridLines"));
}

// Merges neighbouring members of a row into one polygon, so a row of 100 members in view needs one
// polygon instead of 100. The class number is range-checked because it is used to fetch a style.
void VModflowGrid::DrawFilledCells(int cellClass, const QList<double>& ibound, const QList<double>& icbound)
{
    if (!m_settings || !m_model.object || cellClass < 0 || cellClass >= G::kCellClassCount)
        return;
    const G::CellClassStyle& style = m_settings->style(G::GridCellClass(cellClass));
    ZModflowDiscretization* dis = m_model.grid->discretization;
    const QVector<ZPoint2D>* nodes = viewNodes(dis);
    const int ncol = dis ? dis->NCOL : 0;
    const int nrow = dis ? dis->NROW : 0;
    if (!style.visible || !nodes || ibound.size() != ncol * nrow)
        return;
    std::unique_ptr<float[]> heads;
    if (cellClass == G::DryCell && !(heads = currentHeads()))
        return;
    // Limits this wide keep every cell in view when there is no map or its extent cannot be had.
    double vx0 = -1e300, vy0 = -1e300, vx1 = 1e300, vy1 = 1e300;
    if (m_mapView && !m_mapView->getViewExtent(vx0, vy0, vx1, vy1, true, false, 0)) {
        vx0 = vy0 = -1e300;
        vx1 = vy1 = 1e300;
    }
    const int stride = ncol + 1;
    auto node = [&](int c, int r) -> const ZPoint2D& { return (*nodes)[r * stride + c]; };
    // Compares the bounding box of the four corners with the view, which also works for rotated
    // grids; a rotated cell just outside the view may still be kept.
    auto inView = [&](int c, int r) {
        const ZPoint2D* p[4] = {&node(c, r), &node(c + 1, r), &node(c + 1, r + 1), &node(c, r + 1)};
        double x0 = p[0]->x, x1 = p[0]->x, y0 = p[0]->y, y1 = p[0]->y;
        for (const ZPoint2D* q : p) {
            x0 = std::min(x0, q->x);
            x1 = std::max(x1, q->x);
            y0 = std::min(y0, q->y);
            y1 = std::max(y1, q->y);
        }
        return !(x0 > vx1 || y0 > vy1 || vx0 > x1 || vy0 > y1);
    };
    // Fills take their depth from the display order of the model object, whereas the lines use
    // that of the grid settings.
    const double z = -20.0 * m_model.object->getDisplayOrder();
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    auto polygons = vtkSmartPointer<vtkCellArray>::New();
    std::vector<vtkIdType> ids;
    // Walks round the run: down its left side, along row line r + 1 to the right, then back along
    // row line r. The end column is exclusive. A run of columns 2 and 3 has first = 2 and end = 4
    // and gives 2 + 2 + 2 = 6 points. Nodes between the ends are kept, so the polygon follows the
    // grid nodes exactly.
    auto closeRun = [&](int r, int first, int end) {
        ids.clear();
        ids.push_back(points->InsertNextPoint(node(first, r).x, node(first, r).y, z));
        ids.push_back(points->InsertNextPoint(node(first, r + 1).x, node(first, r + 1).y, z));
        for (int c = first + 1; c <= end; ++c)
            ids.push_back(points->InsertNextPoint(node(c, r + 1).x, node(c, r + 1).y, z));
        for (int c = end; c > first; --c)
            ids.push_back(points->InsertNextPoint(node(c, r).x, node(c, r).y, z));
        polygons->InsertNextCell(vtkIdType(ids.size()), ids.data());
    };
    const bool concentration = icbound.size() == ibound.size();
    for (int r = 0; r < nrow; ++r) {
        int first = -1;
        // As in edgeRuns, the extra step at c = ncol closes a run that reaches the last column;
        // testing c first keeps that step from reading the cell arrays.
        for (int c = 0; c <= ncol; ++c) {
            const int i = r * ncol + c;
            // A cell out of view ends a run just as a non-member does, so one row can give several
            // polygons.
            const bool taken = c < ncol
                               && isMember(cellClass, ibound[i], concentration ? icbound[i] : 1.0, heads.get(), i,
                                           *this)
                               && inView(c, r);
            if (taken && first < 0)
                first = c;
            if (!taken && first >= 0) {
                closeRun(r, first, c);
                first = -1;
            }
        }
    }
    // With no polygon there must be no actor, or the lookup of the last prop would have no
    // matching entry.
    if (points->GetNumberOfPoints() == 0)
        return;
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(polygons);
    CreateColoredActor(data, canvasPickMap(), m_props1, style.color, style.opacity, 1, 0xFFFF, nullptr, false, false);
    m_CellClassActors.insert(cellClass, vtkProp::SafeDownCast(m_props1->GetItemAsObject(m_props1->GetNumberOfItems() - 1)));
}

// Previews pending splits: a row or column to be divided into n parts gets n - 1 evenly spaced
// dashed lines across the whole grid. Entries missing from the refinement lists count as 1,
// meaning no split.
void VModflowGrid::DrawRefinementLines()
{
    ZModflowDiscretization* dis = m_model.grid ? m_model.grid->discretization : nullptr;
    if (!m_settings || !dis)
        return;
    const QList<ZPoint2D> corners = dis->GetModelCorners(true);
    const double width = sumOf(dis->DELR, dis->NCOL);
    const double height = sumOf(dis->DELC, dis->NROW);
    if (corners.size() < 4 || width == 0 || height == 0)
        return;
    auto view = [this](const ZPoint2D& p) { return m_mapView ? m_mapView->mapToView(p) : p; };
    PointSink sink(gridDepth());
    double offset = 0;
    for (int r = 0; r < dis->NROW && r < dis->DELC.size(); ++r) {
        const int n = r < m_settings->rowRefinements.size() ? m_settings->rowRefinements[r] : 1;
        const double t0 = offset / height;
        // The offset has to advance before unsplit rows are skipped, otherwise all later rows
        // would be placed too early.
        offset += dis->DELC[r];
        if (n <= 1)
            continue;
        const double t1 = offset / height;
        const ZPoint2D l0 = view(lerp(corners[0], corners[3], t0)), r0 = view(lerp(corners[1], corners[2], t0));
        const ZPoint2D l1 = view(lerp(corners[0], corners[3], t1)), r1 = view(lerp(corners[1], corners[2], t1));
        // With n = 4 the lines fall at 1/4, 1/2 and 3/4 between the two borders of the row. The
        // borders are already in view coordinates, so the new points need no further mapping.
        for (int k = 1; k < n; ++k)
            sink.line(lerp(l0, l1, double(k) / n), lerp(r0, r1, double(k) / n));
    }
    // Columns work the same way along the other two sides, so the offset starts again at zero.
    offset = 0;
    for (int c = 0; c < dis->NCOL && c < dis->DELR.size(); ++c) {
        const int m = c < m_settings->columnRefinements.size() ? m_settings->columnRefinements[c] : 1;
        const double s0 = offset / width;
        offset += dis->DELR[c];
        if (m <= 1)
            continue;
        const double s1 = offset / width;
        const ZPoint2D t0 = view(lerp(corners[0], corners[1], s0)), b0 = view(lerp(corners[3], corners[2], s0));
        const ZPoint2D t1 = view(lerp(corners[0], corners[1], s1)), b1 = view(lerp(corners[3], corners[2], s1));
        for (int k = 1; k < m; ++k)
            sink.line(lerp(t0, t1, double(k) / m), lerp(b0, b1, double(k) / m));
    }
    if (sink.points->GetNumberOfPoints() == 0)
        return;
    vtkSmartPointer<vtkPolyData> data = sink.lineData();
    addZeroScalars(data);
    // Relies on sink.line having stored the points as start and end pairs.
    addDashCoordinates(data);
    vtkSmartPointer<vtkLookupTable> table = singleColorTable(m_settings->GridColor, 1.0);
    vtkSmartPointer<vtkTexture> dashes = dashTexture();
    CreateScalarActor(data, canvasPickMap(), m_props1, table, m_settings->GridOpacity, m_settings->GridLineWidth,
                      0xF0F0, 0, 2, 1, 1, 1, dashes, false, false);
    rememberData(QStringLiteral("RefinementLines"), data);
}

// Draws dashed lines as the sole content of the given collection: whatever it held is taken off
// the renderer and dropped first. The new actor is added to the renderer here, and the data can
// afterwards be fetched with builtData. The data must consist of point pairs for the dashes to
// come out right.
void VModflowGrid::addDashedActor(vtkPolyData* data, const QString& name, const QColor& color, double opacity,
                                  double lineWidth, vtkPropCollection* collection, bool doRender)
{
    addZeroScalars(data);
    addDashCoordinates(data);
    vtkSmartPointer<vtkLookupTable> table = singleColorTable(color, 1.0);
    vtkSmartPointer<vtkTexture> dashes = dashTexture();
    RemoveActors(canvasPickMap(), collection, m_renderer, m_renderWindow, false);
    collection->RemoveAllItems();
    CreateScalarActor(data, canvasPickMap(), collection, table, opacity, lineWidth, 0xF0F0, 0, 2, 1, 1, 1, dashes,
                      false, false);
    AddActors(collection, m_renderer, m_renderWindow, doRender);
    rememberData(name, data);
}
