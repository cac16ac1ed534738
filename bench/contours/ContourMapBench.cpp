// Redrawing a contour map of a 1000 x 1000 layer at the default (Medium) resolution with 20
// levels: node grid, colour bands, lines and labels of VModflowContour, paired in the same
// iterations with the same drawing done with VTK alone.
#include "support/BenchProject.h"
#include "core/model/ModelParts.h"
#include "support/ContourSurface.h"

#include "gui/contours/VModflowContour.h"
#include "core/contours/ZModflowContour.h"
#include "core/model/Layer.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include "support/BenchRun.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include "support/PairedTiming.h"

#include <vtkActor.h>
#include <vtkBandedPolyDataContourFilter.h>
#include <vtkCellArray.h>
#include <vtkDoubleArray.h>
#include <vtkIdList.h>
#include <vtkIdTypeArray.h>
#include <vtkNew.h>
#include <vtkPolyDataMapper.h>
#include <vtkPropCollection.h>
#include <vtkStripper.h>
#include <vtkVectorText.h>
#include <vtkContourFilter.h>
#include <vtkFloatArray.h>
#include <vtkGeometryFilter.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkStructuredGrid.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kSize = 1000;
constexpr int kLevels = 20;

// A contour whose layer values come from an array filled once in the constructor, so no results of
// a model run are needed. The section overrides leave their lists as they are; this source serves
// the layer view.
class SurfaceContour : public ZModflowContour
{
public:
    explicit SurfaceContour(ZModflowData& model)
        : ZModflowContour({&model, &model.grid(), &model.runSettings(), &model.results(), &model.sessionLink(), &model.engineFiles()},
                          nullptr)
    {
        // Row by row with the column fastest: cell (column i, row j) is at j * kSize + i.
        // bareNodeGrid reads its copy of the array with the same formula.
        for (int j = 0; j < kSize; ++j)
            for (int i = 0; i < kSize; ++i)
                values.append(contourSurface(i, j, kSize));
    }
    // Does nothing, so the classes and levels that ContourMap sets up are not replaced from here.
    void UpdateValueRange(const QDateTime&) override {}
    void GetLayerValues(QList<double>& displayValues) override
    {
        Result2D = values;
        displayValues = values;
    }
    void GetRowSectionValues(QList<double>&, int) override {}
    void GetColumnSectionValues(QList<double>&, int) override {}
    QList<double> values;
};

// The members build on one another: the contour refers to the model and the visual to the contour.
// They are destroyed in reverse order of declaration, so the visual goes first and the project
// last; keep this order when adding members.
struct ContourMap
{
    BenchProject project;
    std::unique_ptr<ZModflowData> model;
    std::unique_ptr<SurfaceContour> contour;
    std::unique_ptr<VModflowContour> visual;
    QList<double> levels;

    ContourMap()
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = QStringLiteral("bench");
        model->setProjectFolder(project.folder.path());
        // The raw pointer is neither kept nor deleted here; bareInputs reaches the discretization
        // through model->grid().
        auto* dis = new ZModflowDiscretization(model->packageParts());
        dis->NCOL = dis->NROW = kSize;
        dis->NLAY = dis->NPER = 1;
        // A thousand cells of width 10 each way make a map 10000 wide and high. The counts, widths
        // and the layer are filled in before the edge coordinates and grid points are computed
        // from them.
        for (int i = 0; i < kSize; ++i) {
            dis->DELR.append(10);
            dis->DELC.append(10);
        }
        dis->layers.append(Layer());
        dis->UpdateEdgeCoordinates();
        dis->UpdateGridPoints();
        contour = std::make_unique<SurfaceContour>(*model);
        const auto [lo, hi] = std::minmax_element(contour->values.begin(), contour->values.end());
        ClassificationParameters& classes = contour->m_Classification;
        classes.ValueColorMap.insert(-1e20, Qt::gray);
        for (int k = 1; k <= kLevels; ++k) {
            // Levels at equal steps inside the value range, shifted by a small offset: values from
            // 0 to 21 give 1.0123 to 20.0123. The hue runs from 15 to 300; with 24 levels it would
            // reach 360, which is outside the range QColor accepts.
            levels.append(*lo + (*hi - *lo) * k / (kLevels + 1) + 0.0123);
            classes.ValueColorMap.insert(levels.last(), QColor::fromHsv(15 * k, 200, 220));
        }
        classes.ValueColorMap.insert(1e20, Qt::white);
        // One flag for each class, so this has to follow the last insert: 20 levels and the two
        // outer bounds make 22 flags.
        classes.PlotFlags = QVector<bool>(classes.ValueColorMap.size(), true).toList();
        contour->ContourColorFill = true;
        contour->m_contourLabelFontSize = 100;
        contour->m_contourLabelDistance = 2000;
        visual = std::make_unique<VModflowContour>(nullptr, contour.get());
    }
};

ContourMap& sharedMap()
{
    // One map for all the benchmarks, built on first use and not const. A benchmark that changes a
    // setting has to put it back, or the ones after it measure a different drawing.
    static ContourMap map;
    return map;
}

void BM_ContourMapRedraw(benchmark::State& state)
{
    ContourMap& map = sharedMap();
    for (auto _ : state) {
        const bool drawn = map.visual->Update(false);
        benchmark::DoNotOptimize(drawn);
    }
    // The size of the node grid left by the last redraw, so the time can be read against the
    // number of nodes contoured.
    state.counters["nodes"] = double(map.contour->m_x.size());
}
BENCHMARK(BM_ContourMapRedraw)->Unit(benchmark::kMillisecond);

// The parts of a redraw: the node grid alone, and node grid with lines and labels (no fill).
void BM_ContourNodeGrid(benchmark::State& state)
{
    ContourMap& map = sharedMap();
    for (auto _ : state)
        benchmark::DoNotOptimize(map.contour->UpdateContours(false));
}
BENCHMARK(BM_ContourNodeGrid)->Unit(benchmark::kMillisecond);

void BM_ContourMapWithoutFill(benchmark::State& state)
{
    ContourMap& map = sharedMap();
    map.contour->ContourColorFill = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(map.visual->Update(false));
    // The map is shared, so the fill is switched on again; otherwise the redraws that run later
    // would go without their colour bands.
    map.contour->ContourColorFill = true;
}
BENCHMARK(BM_ContourMapWithoutFill)->Unit(benchmark::kMillisecond);

// The same drawing with VTK alone, in plain steps: the node grid thinned from the cell centres
// to the resolution's node budget (its arrays made at their size and written in place), VTK's
// banded contour filter for the colour bands, its contour filter and stripper for the lines, and
// at the labels' spacing along each line the level's text as stroke glyphs (vtkVectorText, made
// once per level) turned along the line and gathered in one poly data; a mapper and an actor for
// each part.
struct BareContourInputs
{
    // Plain copies of all that the bare drawing needs, gathered before the timing, so that its
    // timed part makes no calls into the program's classes.
    std::vector<double> columnCentres, rowCentres, values;
    int columns = 0, rows = 0;
    double budget = 0.0, z = 0.0, labelHeight = 0.0, labelSpacing = 0.0;
    std::vector<double> levels;
};

BareContourInputs bareInputs(ContourMap& map)
{
    BareContourInputs in;
    ZModflowDiscretization* dis = map.model->grid().discretization;
    in.columns = dis->NCOL;
    in.rows = dis->NROW;
    // The x of a column is taken from row 0 and the y of a row from column 0. That is enough
    // because the grid is rectangular, and it needs 2000 calls in place of a million.
    for (int c = 0; c < in.columns; ++c) {
        double x = 0, y = 0;
        dis->GetCellCenter(c, 0, x, y);
        in.columnCentres.push_back(x);
    }
    for (int r = 0; r < in.rows; ++r) {
        double x = 0, y = 0;
        dis->GetCellCenter(0, r, x, y);
        in.rowCentres.push_back(y);
    }
    in.values.assign(map.contour->values.begin(), map.contour->values.end());
    // The node budget is the program's own for its current resolution, so both sides thin the grid
    // to the same nodes; sameNodes checks this.
    in.budget = map.contour->GetResolutionNodeCount();
    in.z = -20.0 * map.contour->getDisplayOrder();
    in.labelHeight = map.contour->m_contourLabelFontSize * double(map.contour->m_contourLabelFontSizeFactor);
    in.labelSpacing = map.contour->m_contourLabelDistance * double(map.contour->m_contourLabelDistanceFactor);
    in.levels.assign(map.levels.begin(), map.levels.end());
    return in;
}

// The thinned node grid: every step-th cell centre and the last of each row and column.
vtkSmartPointer<vtkStructuredGrid> bareNodeGrid(const BareContourInputs& in)
{
    // The step is the root of cells per budgeted node, rounded down: a million cells and a budget
    // of 40000 give sqrt(25) = 5. Rounding down means the grid may exceed the budget somewhat, and
    // a grid smaller than the budget keeps step 1. The budget must be above zero.
    const int step = std::max(1, int(std::floor(std::sqrt(double(in.columns) * in.rows / in.budget))));
    // A side of at most four steps is kept whole, so a narrow grid is not thinned to a few nodes.
    // With step 5 and 1000 columns the columns 0, 5, ... 995 and also 999 are taken, 201 in all,
    // so the map still reaches its edge.
    auto taken = [step](int index, int count) { return count <= 4 * step || index % step == 0 || index == count - 1; };
    std::vector<int> columns, rows;
    for (int c = 0; c < in.columns; ++c)
        if (taken(c, in.columns))
            columns.push_back(c);
    for (int r = 0; r < in.rows; ++r)
        if (taken(r, in.rows))
            rows.push_back(r);
    const vtkIdType count = vtkIdType(columns.size() * rows.size());
    auto coordinates = vtkSmartPointer<vtkDoubleArray>::New();
    coordinates->SetNumberOfComponents(3);
    coordinates->SetNumberOfTuples(count);
    auto scalars = vtkSmartPointer<vtkFloatArray>::New();
    scalars->SetNumberOfTuples(count);
    // The arrays already have their full size, so the values are written straight through
    // pointers. These must advance exactly count times, which the two loops over the taken rows
    // and columns ensure.
    double* xyz = coordinates->GetPointer(0);
    float* v = scalars->GetPointer(0);
    // Columns run fastest, the point order a structured grid expects for the dimensions (columns,
    // rows, 1). The value is looked up in the full layer, so its index uses in.columns and not the
    // thinned count.
    for (int r : rows)
        for (int c : columns) {
            *xyz++ = in.columnCentres[size_t(c)];
            *xyz++ = in.rowCentres[size_t(r)];
            *xyz++ = in.z;
            *v++ = float(in.values[size_t(r) * size_t(in.columns) + size_t(c)]);
        }
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetData(coordinates);
    auto grid = vtkSmartPointer<vtkStructuredGrid>::New();
    grid->SetDimensions(int(columns.size()), int(rows.size()), 1);
    grid->SetPoints(points);
    grid->GetPointData()->SetScalars(scalars);
    return grid;
}

vtkSmartPointer<vtkActor> bareActor(vtkPolyData* data)
{
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    // The mapper gets the finished data and not a connection to the filter. The reference count
    // keeps the data alive after the filters are released at the end of bareContourMap.
    mapper->SetInputData(data);
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    return actor;
}

// Labels along the lines: every spacing along a line the level's glyphs, turned along the line.
vtkSmartPointer<vtkPolyData> bareLabels(vtkPolyData* lines, const BareContourInputs& in)
{
    // The glyphs of a level are made when its first line comes up and reused for its other lines.
    // The key is a float because the level is read back from the line's scalars as one.
    std::map<float, vtkSmartPointer<vtkPolyData>> glyphs;
    std::vector<double> xyz;
    // The offsets start with 0 and get one entry more for each polygon: polygon i owns the
    // connectivity entries from offsets[i] up to, but not including, offsets[i + 1].
    std::vector<vtkIdType> offsets{0}, connectivity;
    vtkDataArray* levels = lines->GetPointData()->GetScalars();
    vtkCellArray* cells = lines->GetLines();
    vtkNew<vtkIdList> ids;
    for (cells->InitTraversal(); cells->GetNextCell(ids);) {
        const vtkIdType n = ids->GetNumberOfIds();
        if (n < 2)
            continue;
        // The first point is enough, as the points of a contour line all carry the value of its
        // level.
        const float level = float(levels->GetTuple1(ids->GetId(0)));
        vtkSmartPointer<vtkPolyData>& glyph = glyphs[level];
        if (!glyph) {
            vtkNew<vtkVectorText> text;
            text->SetText(QString::number(level, 'f', 2).toLatin1().constData());
            text->Update();
            glyph = text->GetOutput();
        }
        // Distance left to the next label. Starting at half the spacing moves the first label in
        // from the line's beginning, and a line shorter than that gets none.
        double walked = 0.5 * in.labelSpacing;
        for (vtkIdType k = 0; k + 1 < n; ++k) {
            double a[3], b[3];
            lines->GetPoint(ids->GetId(k), a);
            lines->GetPoint(ids->GetId(k + 1), b);
            const double dx = b[0] - a[0], dy = b[1] - a[1], length = std::sqrt(dx * dx + dy * dy);
            // The subtraction happens in the test itself, so it also counts for segments without a
            // label. With a spacing of 100 and segments of 30, the distance goes 50, 20, -10, and
            // the label sits at the start of the second segment. A segment of length zero is
            // skipped because its direction would divide by zero.
            if ((walked -= length) > 0.0 || length == 0.0)
                continue;
            // The count starts afresh and the overshoot is dropped, so a segment gets at most one
            // label, however long it is.
            walked = in.labelSpacing;
            // c and s are the cosine and sine of the segment's direction, used to turn the glyph
            // points before they are moved to a. On a segment straight up, c = 0 and s = 1, so the
            // glyph point (1, 0) ends up h above a.
            const double c = dx / length, s = dy / length, h = in.labelHeight;
            // The glyph numbers its points from 0, so its polygons are shifted by the number of
            // points already gathered. This has to be taken before the label's own points are
            // added.
            const vtkIdType first = vtkIdType(xyz.size() / 3);
            vtkPoints* strokes = glyph->GetPoints();
            for (vtkIdType p = 0; p < strokes->GetNumberOfPoints(); ++p) {
                double q[3];
                strokes->GetPoint(p, q);
                xyz.insert(xyz.end(), {a[0] + h * (c * q[0] - s * q[1]), a[1] + h * (s * q[0] + c * q[1]), in.z});
            }
            vtkCellArray* polys = glyph->GetPolys();
            // A list of its own, because ids still holds the contour line that the loop over the
            // segments is walking.
            vtkNew<vtkIdList> poly;
            for (polys->InitTraversal(); polys->GetNextCell(poly);) {
                for (vtkIdType p = 0; p < poly->GetNumberOfIds(); ++p)
                    connectivity.push_back(first + poly->GetId(p));
                offsets.push_back(vtkIdType(connectivity.size()));
            }
        }
    }
    auto coordinates = vtkSmartPointer<vtkDoubleArray>::New();
    coordinates->SetNumberOfComponents(3);
    coordinates->SetNumberOfTuples(vtkIdType(xyz.size() / 3));
    std::copy(xyz.begin(), xyz.end(), coordinates->GetPointer(0));
    auto offsetArray = vtkSmartPointer<vtkIdTypeArray>::New(), connectivityArray = vtkSmartPointer<vtkIdTypeArray>::New();
    offsetArray->SetNumberOfValues(vtkIdType(offsets.size()));
    std::copy(offsets.begin(), offsets.end(), offsetArray->GetPointer(0));
    connectivityArray->SetNumberOfValues(vtkIdType(connectivity.size()));
    std::copy(connectivity.begin(), connectivity.end(), connectivityArray->GetPointer(0));
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->SetData(coordinates);
    auto polys = vtkSmartPointer<vtkCellArray>::New();
    // The cell array is set directly from the offsets and the point ids, without inserting the
    // polygons one by one. It needs one offset more than there are polygons, which the initial 0
    // provides.
    polys->SetData(offsetArray, connectivityArray);
    auto data = vtkSmartPointer<vtkPolyData>::New();
    data->SetPoints(points);
    data->SetPolys(polys);
    return data;
}

struct BareContourDrawing
{
    vtkSmartPointer<vtkStructuredGrid> nodes;
    vtkSmartPointer<vtkActor> bands, lines, labels;
    // Counts the polygons of all labels, not the labels themselves; zero means that no label was
    // drawn.
    vtkIdType labelCells = 0;
};

BareContourDrawing bareContourMap(const BareContourInputs& in)
{
    BareContourDrawing drawing;
    drawing.nodes = bareNodeGrid(in);
    // The geometry filter turns the structured grid into the poly data that the banded filter
    // needs. Both branches hang on its output, so it runs once for the two updates.
    auto geometry = vtkSmartPointer<vtkGeometryFilter>::New();
    geometry->SetInputData(drawing.nodes);
    auto bands = vtkSmartPointer<vtkBandedPolyDataContourFilter>::New();
    bands->SetInputConnection(geometry->GetOutputPort());
    auto lines = vtkSmartPointer<vtkContourFilter>::New();
    lines->SetInputConnection(geometry->GetOutputPort());
    // Both filters get the same levels under the same index, so the lines run along the borders of
    // the bands.
    for (size_t k = 0; k < in.levels.size(); ++k) {
        bands->SetValue(int(k), in.levels[k]);
        lines->SetValue(int(k), in.levels[k]);
    }
    // The contour filter gives out separate short segments, and the stripper joins them into long
    // lines. bareLabels depends on this: it measures the spacing along a line and starts again at
    // the next one.
    auto stripper = vtkSmartPointer<vtkStripper>::New();
    stripper->SetInputConnection(lines->GetOutputPort());
    bands->Update();
    stripper->Update();
    drawing.bands = bareActor(bands->GetOutput());
    drawing.lines = bareActor(stripper->GetOutput());
    // The labels are built from the stripper's output, so this has to come after its update.
    vtkSmartPointer<vtkPolyData> labels = bareLabels(stripper->GetOutput(), in);
    drawing.labelCells = labels->GetNumberOfPolys();
    drawing.labels = bareActor(labels);
    return drawing;
}

// The program's node grid against the bare one: the same nodes at the same places with the same values.
bool sameNodes(const ZModflowContour& contour, vtkStructuredGrid* nodes)
{
    const int count = contour.nncol * contour.nnrow;
    int dimensions[3];
    nodes->GetDimensions(dimensions);
    // The sizes are compared first, so that the loop below can index the contour's arrays and the
    // grid's points with the same k.
    if (dimensions[0] != contour.nncol || dimensions[1] != contour.nnrow || nodes->GetNumberOfPoints() != count)
        return false;
    vtkDataArray* values = nodes->GetPointData()->GetScalars();
    for (int k = 0; k < count; ++k) {
        double p[3];
        nodes->GetPoint(k, p);
        // The places must match exactly. The bare scalars are stored as floats, so the program's
        // value is rounded to float before the comparison; 0.1 as a double would differ from the
        // same number stored as a float.
        if (p[0] != contour.m_x[k] || p[1] != contour.m_y[k] || values->GetTuple1(k) != double(float(contour.m_z[k])))
            return false;
    }
    return true;
}

// The redraw against the bare drawing, in the same iterations; before the timing both must
// contour the same node grid and both draw labels.
void ContourMapRedrawAgainstBareVtk(benchmark::State& state)
{
    ContourMap& map = sharedMap();
    const BareContourInputs in = bareInputs(map);
    // The redraw has to come before sameNodes, because it fills the program's node grid that the
    // bare one is compared with.
    const bool drawn = map.visual->Update(false);
    const BareContourDrawing bare = bareContourMap(in);
    if (!drawn || !sameNodes(*map.contour, bare.nodes) || bare.labelCells == 0 || map.visual->m_props5->GetNumberOfItems() == 0) {
        state.SkipWithError("the two sides do not contour the same nodes or draw no labels");
        return;
    }
    bool complete = true;
    // The drawing stands before the && on both sides, so it is carried out even after an earlier
    // failure, and a single failure is remembered until the check after the timing.
    paired_timing::run(
        state, [&] { complete = map.visual->Update(false) && complete; },
        [&] { complete = bareContourMap(in).labelCells > 0 && complete; });
    if (!complete)
        state.SkipWithError("a side did not draw the map");
    state.counters["nodes"] = double(map.contour->nncol * map.contour->nnrow);
}
BENCHMARK(ContourMapRedrawAgainstBareVtk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the application object is made, so the variable has to be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
