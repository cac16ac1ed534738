/*
 * Turns a contour's node grid into VTK actors: filled colour bands, traced lines and stroke-font
 * labels. Update runs BuildActors first, which refreshes the contour data, stores the extent in
 * bounds and makes the fill, then UpdateLinesAndLabels, which traces the same grid. The order
 * matters because liftedZ works from bounds and the tracer takes node arrays that BuildActors has
 * checked for size. CreateFillActor, TracedLevels, LabelPolyData and CreateLinePolyData also serve
 * the cross sections, so a change to them shows in both drawings.
 */
#include "gui/contours/VModflowContour.h"


#include "gui/canvas/MapView.h"
#include "core/geometry/PlaneRotation.h"
#include "core/display/StrokeFont.h"
#include "core/interaction/UserInteraction.h"
#include "gui/contours/XModflowContourItem.h"
#include "core/contours/ZModflowContour.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDoubleArray.h>
#include <vtkFloatArray.h>
#include <vtkIdTypeArray.h>
#include <vtkGeometryFilter.h>
#include <vtkLookupTable.h>
#include <vtkOpenGLPolyDataMapper.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyLine.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkStructuredGrid.h>
#include <vtkTriangleFilter.h>
#include <vtkUnstructuredGrid.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool flagSet(const QList<bool>& flags, int index)
{
    // A flag list shorter than the levels (an old or damaged document) hides nothing.
    return index >= flags.size() || flags[index];
}

// A corner of a band piece: position and value.
struct BandVertex
{
    double x, y, z, v;
    vtkIdType id;  // the mesh point it is, or -1 for a point on a cut
};

// Cuts a convex polygon at a value, keeping the part above it (keepAbove) or below it.
void clipBand(const std::vector<BandVertex>& in, std::vector<BandVertex>& out, double value, bool keepAbove)
{
    // The two vectors must be different ones: out is emptied before in is read.
    out.clear();
    const size_t n = in.size();
    auto inside = [&](const BandVertex& p) { return keepAbove ? p.v >= value : p.v <= value; };
    for (size_t k = 0; k < n; ++k) {
        const BandVertex& p = in[k];
        const BandVertex& q = in[(k + 1) % n];
        const bool pIn = inside(p), qIn = inside(q);
        // An edge that crosses the value gets a new corner there. Its ends lie on different sides,
        // so the divisor is not zero: from 2 to 6 cut at 3, t is 0.25.
        if (pIn != qIn) {
            const double t = (value - p.v) / (q.v - p.v);
            out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z), value, -1});
        }
        if (qIn)
            out.push_back(q);
    }
}

vtkSmartPointer<vtkPolyData> polyLinesToPolyData(vtkPoints* points, const QVector<QVector<vtkIdType>>& cells)
{
    auto grid = vtkSmartPointer<vtkUnstructuredGrid>::New();
    grid->SetPoints(points);
    for (const QVector<vtkIdType>& ids : cells) {
        auto line = vtkSmartPointer<vtkPolyLine>::New();
        line->GetPointIds()->SetNumberOfIds(ids.size());
        for (int k = 0; k < ids.size(); ++k)
            line->GetPointIds()->SetId(k, ids[k]);
        grid->InsertNextCell(line->GetCellType(), line->GetPointIds());
    }
    auto geometry = vtkSmartPointer<vtkGeometryFilter>::New();
    geometry->SetInputData(grid);
    geometry->Update();
    auto copy = vtkSmartPointer<vtkPolyData>::New();
    copy->DeepCopy(geometry->GetOutput());
    return copy;
}

}  // namespace

VModflowContour::VModflowContour(XModflowContourItem* item, ZModflowContour* data)
    : VObject(item, data, XItem::viewOf(item)),
      rowSectionActors(vtkSmartPointer<vtkPropCollection>::New()),
      columnSectionActors(vtkSmartPointer<vtkPropCollection>::New()),
      contour(data),
      contourItem(item),
      modelParts(data ? data->modelParts() : ContourModelParts())
{
    // These are owning raw references; Hide releases them and puts new empty collections in their
    // place.
    m_props4 = vtkPropCollection::New();
    m_props5 = vtkPropCollection::New();
}

VModflowContour::~VModflowContour()
{
    rowSectionActors = nullptr;
    columnSectionActors = nullptr;
}

// Without a tree item there are no refresh flags, and the fill is rebuilt on each call.
bool VModflowContour::fillRefreshWanted() const
{
    return !contourItem || contourItem->fillRefresh;
}

bool VModflowContour::lineRefreshWanted() const
{
    return !contourItem || contourItem->lineRefresh;
}

bool VModflowContour::Create()
{
    return Update(false);
}

bool VModflowContour::Refresh()
{
    return Update(false);
}

// The argument has no effect; the item's flags decide what is rebuilt. False means that
// BuildActors found no drawable grid, and lines and labels then stay as they were.
bool VModflowContour::Update(bool)
{
    WaitScope wait;
    const bool built = BuildActors();
    if (built)
        UpdateLinesAndLabels();
    if (contour)
        contour->m_bVisible = true;
    return built;
}

// Returns true once the grid is usable, even when no fill actor results, so that Update can still
// draw lines with the fill switched off. When only the lines need a refresh, the old fill stays in
// m_props1 but the data and bounds are still renewed.
bool VModflowContour::BuildActors()
{
    if (!contour)
        return false;
    const bool refill = fillRefreshWanted();
    if (refill)
        m_props1->RemoveAllItems();
    // Each step in display order moves the drawing 20 units along z; order 3 gives -60.
    const double z0 = -20.0 * contour->getDisplayOrder();
    if (!contour->UpdateContours(false))
        return false;
    const ClassificationParameters& classes = contour->m_Classification;
    if (classes.ValueColorMap.isEmpty() || contour->nncol < 2 || contour->nnrow < 2)
        return false;
    const int count = contour->nncol * contour->nnrow;
    if (contour->m_x.size() < count || contour->m_y.size() < count || contour->m_z.size() < count)
        return false;

    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    points->SetNumberOfPoints(count);
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    scalars->SetNumberOfTuples(count);
    // A structured grid runs fastest along its first dimension, so the arrays must hold the nodes
    // with the column varying fastest: with nncol 5, index 7 is column 2 of row 1.
    for (int k = 0; k < count; ++k) {
        points->SetPoint(k, contour->m_x[k], contour->m_y[k], z0);
        scalars->SetValue(k, float(contour->m_z[k]));
    }
    auto grid = vtkSmartPointer<vtkStructuredGrid>::New();
    grid->SetDimensions(contour->nncol, contour->nnrow, 1);
    grid->SetPoints(points);
    grid->GetPointData()->SetScalars(scalars);
    // liftedZ later derives the height of lines and labels from this extent, so it is stored even
    // when no fill is made.
    points->GetBounds(bounds);

    if (!contour->ContourColorFill || !refill)
        return true;
    vtkSmartPointer<vtkActor> actor = CreateFillActor(grid);
    if (!actor)
        return true;
    m_props1->AddItem(actor);
    if (contour->m_bPickable)
        canvasPickMap().insert(actor, this);
    return true;
}

vtkSmartPointer<vtkActor> VModflowContour::CreateFillActor(vtkStructuredGrid* grid)
{
    const ClassificationParameters& classes = contour->m_Classification;
    const QList<double> levels = classes.ValueColorMap.uniqueKeys();
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(levels.size());
    for (int i = 0; i < levels.size(); ++i) {
        const QColor colour = classes.ValueColorMap.value(levels[i]);
        table->SetTableValue(i, colour.redF(), colour.greenF(), colour.blueF(), 1.0);
    }
    // Band i has to land on entry i. With 5 levels the range is 0 to 4 and band 3 maps to 3 * 5 /
    // 4 = 3.75, which is entry 3. The lower limit of 1 keeps the range from collapsing when there
    // is a single level.
    table->SetTableRange(0, std::max(1, int(levels.size()) - 1));
    table->Build();

    auto geometry = vtkSmartPointer<vtkGeometryFilter>::New();
    geometry->SetInputData(grid);
    geometry->ReleaseDataFlagOn();
    geometry->Update();
    if (geometry->GetOutput()->GetNumberOfPoints() == 0)
        return nullptr;
    vtkSmartPointer<vtkPolyData> bands = BuildColorBands(geometry->GetOutput(), levels, classes.PlotFlags);

    auto mapper = vtkSmartPointer<vtkOpenGLPolyDataMapper>::New();
    mapper->SetInputData(bands);
    // The band number is the cell scalar. The point scalars hold node values, and colouring by
    // those would index the table with data instead of bands.
    mapper->SetScalarModeToUseCellData();
    mapper->SetLookupTable(table);
    mapper->UseLookupTableScalarRangeOn();
    mapper->SetColorModeToMapScalars();
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->SetVisibility(true);
    // Opacity is held in percent: 40 becomes 0.4, and more than 100 is drawn as opaque.
    actor->GetProperty()->SetOpacity(std::min(1.0, contour->m_fOpacity / 100.0));
    actor->GetProperty()->SetInterpolationToFlat();
    // A map shows the band colours as they are, whatever the light.
    actor->GetProperty()->LightingOff();
    actor->SetPickable(false);
    return actor;
}

// Cuts the triangulated grid along the levels, so a band edge can run across a cell instead of
// following cell borders. The levels must ascend, because the search below is binary. With fewer
// than two levels, no cells, no scalars or nothing in range the result is an empty object, not
// null.
vtkSmartPointer<vtkPolyData> VModflowContour::BuildColorBands(vtkPolyData* polygons, const QList<double>& levels,
                                                              const QList<bool>& flags)
{
    auto output = vtkSmartPointer<vtkPolyData>::New();
    if (!polygons || levels.size() < 2 || polygons->GetNumberOfCells() == 0)
        return output;
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputData(polygons);
    triangles->ReleaseDataFlagOn();
    triangles->Update();
    vtkPolyData* mesh = triangles->GetOutput();
    vtkDataArray* values = mesh->GetPointData()->GetScalars();
    if (!values)
        return output;

    // Each triangle is cut once into the pieces that lie in each band: band i keeps the values
    // from level i up to level i + 1, band 0 from a millionth of its interval below level 0 (so
    // that nodes on the first level are kept). Values above the last level are not filled.
    const std::vector<double> bounds(levels.begin(), levels.end());
    const double lowest = bounds[0] - (bounds[1] - bounds[0]) * 1e-6;
    const double highest = bounds.back();
    // The pieces are gathered in plain arrays and handed to VTK whole at the end.
    std::vector<double> xyz;
    std::vector<float> pieceValues, pieceBands;
    std::vector<vtkIdType> connectivity;
    const size_t expected = size_t(mesh->GetNumberOfCells());
    xyz.reserve(3 * size_t(mesh->GetNumberOfPoints()) + 6 * expected);
    pieceValues.reserve(size_t(mesh->GetNumberOfPoints()) + 2 * expected);
    // Corners that no cut moved keep their mesh point.
    for (vtkIdType k = 0; k < mesh->GetNumberOfPoints(); ++k) {
        // Mesh points go in first and in order, so a mesh id is also the index of that point in
        // the output.
        const double* p = mesh->GetPoint(k);
        xyz.insert(xyz.end(), {p[0], p[1], p[2]});
        pieceValues.push_back(float(values->GetTuple1(k)));
    }
    connectivity.reserve(6 * expected);
    pieceBands.reserve(2 * expected);

    BandVertex corners[3];
    std::vector<BandVertex> piece, clipped;
    std::vector<vtkIdType> pieceIds;
    vtkIdType count = 0;
    const vtkIdType* ids = nullptr;
    vtkCellArray* polys = mesh->GetPolys();
    for (polys->InitTraversal(); polys->GetNextCell(count, ids);) {
        if (count != 3)
            continue;
        double lo = 0, hi = 0;
        for (int k = 0; k < 3; ++k) {
            const double* p = mesh->GetPoint(ids[k]);
            corners[k] = {p[0], p[1], p[2], values->GetTuple1(ids[k]), ids[k]};
            lo = k ? std::min(lo, corners[k].v) : corners[k].v;
            hi = k ? std::max(hi, corners[k].v) : corners[k].v;
        }
        if (hi < lowest || lo > highest)
            continue;
        // The first band whose upper level reaches the triangle's lowest value.
        int band = int(std::lower_bound(bounds.begin() + 1, bounds.end(), lo) - bounds.begin()) - 1;
        // For levels 0, 10, 20, 30 and a triangle from 12 to 27, the search stops at 20, index 2,
        // so the walk starts at band 1, continues with band 2 and then runs out of bands.
        for (band = std::max(band, 0); band + 1 < int(bounds.size()); ++band) {
            const double a = band == 0 ? lowest : bounds[band];
            if (a > hi)
                break;
            if (!flagSet(flags, band))
                continue;
            piece.assign(corners, corners + 3);
            // The two buffers swap roles, so the final polygon is back in piece. Corner values 5,
            // 15 and 25 against the band 10 to 20 give first 10, 15, 25, 10 and then 15, 20, 20,
            // 10, 10, a five-sided piece.
            clipBand(piece, clipped, a, true);
            clipBand(clipped, piece, bounds[band + 1], false);
            if (piece.size() < 3)
                continue;
            pieceIds.clear();
            for (const BandVertex& vertex : piece) {
                if (vertex.id >= 0) {
                    pieceIds.push_back(vertex.id);
                    continue;
                }
                // A cut point gets the next free index, read before the two arrays grow. Both must
                // grow together, three coordinates to one value, or later indices would point at
                // the wrong place.
                pieceIds.push_back(vtkIdType(pieceValues.size()));
                xyz.insert(xyz.end(), {vertex.x, vertex.y, vertex.z});
                pieceValues.push_back(float(vertex.v));
            }
            // The piece is convex, so a fan from its first corner covers it; five corners make
            // three triangles. Each triangle gets its own band entry, which keeps the cell scalars
            // in step with the cells.
            for (size_t k = 1; k + 1 < pieceIds.size(); ++k) {
                connectivity.insert(connectivity.end(), {pieceIds[0], pieceIds[k], pieceIds[k + 1]});
                pieceBands.push_back(float(band));
            }
        }
    }
    if (connectivity.empty())
        return output;
    auto coordinates = vtkSmartPointer<vtkDoubleArray>::New();
    // The component count is set before the tuple count, so that the buffer has room for three
    // doubles per point when xyz is copied in.
    coordinates->SetNumberOfComponents(3);
    coordinates->SetNumberOfTuples(vtkIdType(pieceValues.size()));
    std::copy(xyz.begin(), xyz.end(), coordinates->GetPointer(0));
    auto outPoints = vtkSmartPointer<vtkPoints>::New();
    outPoints->SetData(coordinates);
    auto cellPoints = vtkSmartPointer<vtkIdTypeArray>::New();
    cellPoints->SetNumberOfTuples(vtkIdType(connectivity.size()));
    std::copy(connectivity.begin(), connectivity.end(), cellPoints->GetPointer(0));
    auto outPolys = vtkSmartPointer<vtkCellArray>::New();
    outPolys->SetData(3, cellPoints);
    auto bandIndex = vtkSmartPointer<vtkFloatArray>::New();
    bandIndex->SetNumberOfTuples(vtkIdType(pieceBands.size()));
    std::copy(pieceBands.begin(), pieceBands.end(), bandIndex->GetPointer(0));
    auto pointValues = vtkSmartPointer<vtkFloatArray>::New();
    pointValues->SetNumberOfTuples(vtkIdType(pieceValues.size()));
    std::copy(pieceValues.begin(), pieceValues.end(), pointValues->GetPointer(0));
    output->SetPoints(outPoints);
    output->SetPolys(outPolys);
    output->GetCellData()->SetScalars(bandIndex);
    output->GetPointData()->SetScalars(pointValues);
    return output;
}

QVector<ContourLevel> VModflowContour::TracedLevels() const
{
    QVector<ContourLevel> result;
    if (!contour)
        return result;
    const ClassificationParameters& classes = contour->m_Classification;
    const QList<double> levels = classes.ValueColorMap.uniqueKeys();
    for (int v = 0; v < levels.size(); ++v) {
        const bool own = flagSet(classes.PlotFlags, v);
        // From level 2 on, a level that is switched off is still traced if it closes a shown band
        // below it, which gives the fill an edge line there. With the fill on and flags 1, 1, 1,
        // 0, level 3 is traced because band 2 is shown.
        const bool boundsShownBand = v >= 2 && flagSet(classes.PlotFlags, v - 1) && contour->ContourColorFill;
        if (!own && !boundsShownBand)
            continue;
        ContourLevel level;
        level.colour = classes.ValueColorMap.value(levels[v]);
        level.value = levels[v];
        level.labelHeight = double(contour->m_contourLabelFontSize * float(contour->m_contourLabelFontSizeFactor));
        level.labelSpacing = double(contour->m_contourLabelDistance * float(contour->m_contourLabelDistanceFactor));
        // The lower limit is applied before the conversion, since a negative width would turn into
        // a huge unsigned number.
        level.lineWidth = unsigned(std::max(1, contour->m_contourLineWidth));
        level.labelled = contour->m_contourLabelVisible;
        result.append(level);
    }
    return result;
}

// The digits count decimals for fixed and scientific text, but significant digits for general
// text: with 2 digits, 1234.5 gives 1234.50, 1.23E+03 or 1.2E+03. A format other than 0 and 1 is
// taken as general.
QString VModflowContour::LabelText(double value, int format, int digits)
{
    const char letter = format == 0 ? 'f' : format == 1 ? 'E' : 'G';
    return QString("%1").arg(value, 0, letter, digits);
}

// Puts lines and labels above the fill by a hundredth of the diagonal of bounds, divided by the
// vertical scale. An extent of 3000 by 4000 has the diagonal 5000; with scale 10 the lift is 5,
// and display order 2 gives 5 - 40 = -35, over a fill at -40.
double VModflowContour::liftedZ() const
{
    const double dx = bounds[1] - bounds[0];
    const double dy = bounds[3] - bounds[2];
    const double diagonal = std::sqrt(dx * dx + dy * dy);
    const double scale = m_mapView && m_mapView->zScale != 0.0f ? double(m_mapView->zScale) : 1.0;
    const double order = contour ? contour->getDisplayOrder() : 0.0;
    return diagonal / 100.0 / scale - 20.0 * order;
}

// Returning early for an unwanted refresh keeps the existing lines and labels. Otherwise both
// collections are emptied before tracing, so switching off lines or labels removes them as well. A
// call from outside Update relies on an earlier successful BuildActors.
void VModflowContour::UpdateLinesAndLabels()
{
    if (!contour || !lineRefreshWanted())
        return;
    m_props4->RemoveAllItems();
    m_props5->RemoveAllItems();
    WaitScope wait;
    const QVector<ContourLevel> levels = TracedLevels();
    const QVector<double> x(contour->m_x.begin(), contour->m_x.end());
    const QVector<double> y(contour->m_y.begin(), contour->m_y.end());
    const QVector<double> z(contour->m_z.begin(), contour->m_z.end());
    ContourLines tracer(contour->nncol, contour->nnrow, x, y, z, levels, contour->m_ContourLabelFormat,
                        contour->m_contourLabelNumberOfDigits, contour->m_contourLableOrientation);
    tracer.CreateContours();
    if (contour->m_contourLineVisible)
        DrawContourLines(tracer);
    if (contour->m_contourLabelVisible)
        DrawContourLabels(tracer);
}

vtkPolyData* VModflowContour::CreateLinePolyData(const QVector<ContourPolyline>& lines, double z)
{
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    QVector<QVector<vtkIdType>> cells;
    for (const ContourPolyline& line : lines) {
        QVector<vtkIdType> ids;
        for (int k = 0; k < line.x.size(); ++k)
            ids.append(points->InsertNextPoint(line.x[k], line.y[k], z));
        cells.append(ids);
    }
    vtkSmartPointer<vtkPolyData> data = polyLinesToPolyData(points, cells);
    // This extra reference keeps the object alive when the smart pointer goes out of scope. It
    // belongs to the caller, who must call Delete.
    data->Register(nullptr);
    return data;
}

void VModflowContour::DrawContourLines(const ContourLines& tracer)
{
    if (tracer.polylines().isEmpty())
        return;
    vtkPolyData* data = CreateLinePolyData(tracer.polylines(), liftedZ());
    const QColor colour = contour->m_contourLineColor;
    CreateActor(data, canvasPickMap(), m_props4, contour->m_contourLineOpacity, contour->m_contourLineWidth, 0xffff,
                colour.redF(), colour.greenF(), colour.blueF(), 1, 1, 1, nullptr, false, false);
    data->Delete();
}

void VModflowContour::DrawContourLabels(const ContourLines& tracer)
{
    if (tracer.labels().isEmpty())
        return;
    vtkSmartPointer<vtkPolyData> data = LabelPolyData(tracer, liftedZ(), contour->m_centered);
    const QColor colour = contour->m_contourLabelColor;
    CreateActor(data, canvasPickMap(), m_props5, contour->m_contourLabelOpacity, contour->m_contourLabelLineWidth,
                0xffff, colour.redF(), colour.greenF(), colour.blueF(), 1, 1, 1, nullptr, false, false);
}

vtkSmartPointer<vtkPolyData> VModflowContour::LabelPolyData(const ContourLines& tracer, double z, bool centred) const
{
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetDataTypeToDouble();
    QVector<QVector<vtkIdType>> cells;
    for (const ContourLabel& label : tracer.labels()) {
        const QString text = LabelText(label.value, contour->m_ContourLabelFormat, contour->m_contourLabelNumberOfDigits);
        const double h = label.height;
        // A label with orientation set starts at the far end and is turned by half a circle, so it
        // runs back towards the start: angle 30 becomes 210.
        double ax = label.orientation ? label.endX : label.startX;
        double ay = label.orientation ? label.endY : label.startY;
        const double angle = label.angle + (label.orientation ? 180.0 : 0.0);
        const double radians = angle * M_PI / 180.0;
        const double s = std::sin(radians), c = std::cos(radians);
        // The anchor moves half a letter height across the text direction, towards the foot of the
        // letters. At angle 0 and height 10, ay drops by 5. This comes before the strokes because
        // the anchor is also their centre of rotation.
        if (centred) {
            ax += h / 2 * s;
            ay -= h / 2 * c;
        }
        for (const Stroke& stroke : getTextStrokes(text)) {
            // Each pen stroke becomes a polyline of its own, so separate strokes of a letter are
            // not joined.
            QVector<vtkIdType> ids;
            for (int k = 0; k < stroke.x.size(); ++k) {
                double px = 0, py = 0;
                rotatePoint(ax + h * stroke.x[k], ay + h * stroke.y[k], ax, ay, s, c, px, py);
                ids.append(points->InsertNextPoint(px, py, z));
            }
            cells.append(ids);
        }
    }
    return polyLinesToPolyData(points, cells);
}

// Drops the drawing and replaces the three collections with empty ones, so a later Create can fill
// them. A pointer to one of the old collections must not be kept across this call.
void VModflowContour::Hide(bool render)
{
    // The base class is told not to render, so that drawing waits until the collections have been
    // replaced.
    VObject::Hide(false);
    ClearCollections();
    m_props1->Delete();
    m_props4->Delete();
    m_props5->Delete();
    m_props1 = vtkPropCollection::New();
    m_props4 = vtkPropCollection::New();
    m_props5 = vtkPropCollection::New();
    if (m_pData)
        m_pData->clearData();
    if (render && m_mapView && m_mapView->mainRenderer()) {
        m_mapView->mainRenderer()->ResetCameraClippingRange();
        if (m_mapView->renderWindow())
            m_mapView->renderWindow()->Render();
    }
}
