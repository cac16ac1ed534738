// Build steps 13 and 14 (the dimension and discretization files) of a 1000 x 1000 grid in 10,000
// HRUs of 10 x 10 cells, paired in the same iterations with a bare loop that reads the same two
// stored grids with sqlite3 and zlib (decoded by hand), computes the same per-HRU values (areas,
// median elevations, slopes and aspects, mean latitudes through one batched PROJ call) and prints
// them with std::to_chars ("%g"'s digits); after the timing both sides' files must hold the same
// values.
#include "core/gsflow/GsflowData.h"
#include "core/model/ModelDataStore.h"
#include "support/BareModelData.h"
#include "support/BenchRun.h"
#include "support/GsflowBenchModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <proj.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Builds one synthetic model and times two ways of writing its dimension and discretization files.
// HruGridModel stores the HRU ids and surface elevations once; the program's writers and bareSteps
// then both work on that model and write into the same folder. bareSteps gathers sums per cell,
// turns them into one value per HRU and prints them through BareLines, without names or heads. The
// order of its arrays is therefore a contract with the offset table in sameHruValues, which reads
// both sides back after the timing and describes the first value that differs.
constexpr int kHruGridSide = 1000;
constexpr int kBlock = 10;  // HRUs of 10 x 10 cells: 10,000 of them
constexpr int kHrus = (kHruGridSide / kBlock) * (kHruGridSide / kBlock);
constexpr double kCell = 100.0;
constexpr double kDegrees = 57.29577951308232;  // a radian

// Each HRU owns exactly 100 cells and the ids run from 1 to kHrus without gaps. bareSteps relies
// on this when it indexes its arrays by id - 1, divides by the cell count and takes the median.
struct HruGridModel : GsflowBenchModel
{
    HruGridModel()
    {
        model->GridLongitude = 1.0e6;
        model->GridLatitude = 5.0e6;
        ready = makeGrid(kHruGridSide, kHruGridSide, kCell * kHruGridSide, kCell * kHruGridSide, 1);
        QList<double> hrus, surface;
        hrus.reserve(kHruGridSide * kHruGridSide);
        surface.reserve(kHruGridSide * kHruGridSide);
        for (int row = 0; row < kHruGridSide; ++row) {
            for (int col = 0; col < kHruGridSide; ++col) {
                // Integer division groups the cells into blocks: row 25, column 37 gives 2 * 100 +
                // 3 + 1 = 204.
                hrus << double((row / kBlock) * (kHruGridSide / kBlock) + col / kBlock + 1);
                // A tilted plane with waves on it, so that slopes, aspects and medians vary from
                // HRU to HRU.
                surface << 100.0 + 0.02 * col + 0.01 * row + 3.0 * std::sin(0.05 * col) * std::cos(0.07 * row);
            }
        }
        // The chain stops at the first failure, so the origin is asked for only once both grids
        // are stored.
        ready = ready
                && ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_GSFLOW_HRUIDXGRID", -1, -1, -1, hrus)
                && ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_GSFLOW_SurfaceElevation", -1, -1, -1,
                                                    surface)
                && model->grid().discretization->GetCellCenter(0, originX, originY) && model->GetGsflowData();
    }

    double originX = 0.0, originY = 0.0;  // centre of the first cell
    // Read after the base class has made the model but before the constructor's body runs, so a
    // value set in that body would not arrive here.
    double azimuth = model->ActualGridAzimuth;
};

// Lines of numbers gathered in blocks of a megabyte and written with fwrite: reals with "%g"'s
// digits (std::to_chars, six significant), integers as they are.
class BareLines
{
public:
    // The stream stays the caller's: the destructor writes out what is left in the buffer but does
    // not close, so the object must be gone before fclose.
    explicit BareLines(FILE* out) : m_out(out), m_text(1 << 20) {}
    ~BareLines() { flush(); }
    BareLines(const BareLines&) = delete;
    BareLines& operator=(const BareLines&) = delete;
    // room() may flush but never resizes the buffer, so the end pointer is right whichever
    // argument is evaluated first.
    void real(double v) { put(std::to_chars(room(), m_text.data() + m_text.size(), v, std::chars_format::general, 6).ptr); }
    void integer(int v) { put(std::to_chars(room(), m_text.data() + m_text.size(), v).ptr); }

private:
    char* room()
    {
        // 32 bytes cover the longest entry: -1.23457e-308 has 13 characters and an int at most 11,
        // plus the newline that put() adds without a check of its own.
        if (m_used + 32 > m_text.size())
            flush();
        return m_text.data() + m_used;
    }
    void put(char* end)
    {
        *end++ = '\n';
        m_used = size_t(end - m_text.data());
    }
    void flush()
    {
        std::fwrite(m_text.data(), 1, m_used, m_out);
        m_used = 0;
    }
    FILE* m_out;
    std::vector<char> m_text;
    size_t m_used = 0;
};

// What the two files hold, read, computed and printed with nothing of the program.
bool bareSteps(HruGridModel& data)
{
    BareModelData store(data.project.path);
    const QByteArray modelId = data.model->m_id.toUtf8();
    std::vector<double> grid, z;
    const int cells = kHruGridSide * kHruGridSide;
    // The neighbour lookups below index z by cell number, so both grids must have exactly one
    // value per cell.
    if (!store.readDoubles(modelId.constData(), "MDT_GSFLOW_HRUIDXGRID", -1, -1, -1, grid)
        || !store.readDoubles(modelId.constData(), "MDT_GSFLOW_SURFACEELEVATION", -1, -1, -1, z)
        || grid.size() != size_t(cells) || z.size() != size_t(cells))
        return false;
    std::vector<double> area(kHrus, 0.0), slope(kHrus, 0.0), sinSum(kHrus, 0.0), cosSum(kHrus, 0.0);
    std::vector<int> count(kHrus, 0);
    std::vector<std::vector<double>> elevations(kHrus);
    std::vector<double> xs(static_cast<size_t>(cells)), ys(static_cast<size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        // Cells are numbered row by row: i = 25037 is row 25, column 37, whose id 204 becomes
        // index 203.
        const int k = int(grid[size_t(i)]) - 1, col = i % kHruGridSide, row = i / kHruGridSide;
        // Each cell adds 100 * 100 * 0.000247105 = 2.47105, which makes 247.105 for an HRU of 100
        // cells.
        area[k] += kCell * kCell * 0.000247105;
        // The model is in metres, and a new set-up writes its elevations in metres (elev_units 1).
        elevations[k].push_back(z[size_t(i)]);
        // At the rim the cell itself stands in for the missing neighbour, and the distance below
        // shrinks from 200 to 100 to match.
        const double ze = col < kHruGridSide - 1 ? z[size_t(i + 1)] : z[size_t(i)], zw = col > 0 ? z[size_t(i - 1)] : z[size_t(i)];
        const double zs = row < kHruGridSide - 1 ? z[size_t(i + kHruGridSide)] : z[size_t(i)], zn = row > 0 ? z[size_t(i - kHruGridSide)] : z[size_t(i)];
        const double dx = (col > 0 && col < kHruGridSide - 1) ? 2 * kCell : kCell;
        const double dy = (row > 0 && row < kHruGridSide - 1) ? 2 * kCell : kCell;
        // Rows run southward, so gy is the rise towards the south, and (-gx, gy) points downhill
        // as its east and north parts.
        const double gx = (ze - zw) / dx, gy = (zs - zn) / dy;
        slope[k] += std::sqrt(gx * gx + gy * gy);
        // The downslope direction as a compass bearing, turned by the grid's azimuth.
        const double a = std::atan2(gy, -gx) * kDegrees;
        // Turns an angle counted anticlockwise from east into one clockwise from north, within 0
        // to 360: -90 (south) gives 180, 135 (north-west) gives 315. A flat cell has atan2(0, -0)
        // = 180 and so counts as 270.
        const double compass = a < 0.0 ? 90.0 - a : (a > 90.0 ? 360.0 - a + 90.0 : 90.0 - a);
        // An azimuth of 90 leaves the bearing as it is; the division brings it back to radians for
        // the sums.
        const double bearing = (compass - (90.0 - data.azimuth)) / kDegrees;
        // Bearings are averaged as unit vectors, because 350 and 10 degrees must give 0 and not
        // 180.
        sinSum[k] += std::sin(bearing);
        cosSum[k] += std::cos(bearing);
        ++count[k];
        xs[size_t(i)] = data.originX + kCell * col;
        ys[size_t(i)] = data.originY - kCell * row;
    }
    PJ_CONTEXT* context = proj_context_create();
    PJ* transform = proj_create_crs_to_crs(context, "+proj=merc +lat_ts=0 +lon_0=0 +k=1 +x_0=0 +y_0=0 +datum=WGS84 +type=crs",
                                           "+proj=longlat +datum=WGS84 +type=crs", nullptr);
    // Fixes the axis order to longitude, latitude, so that the second array comes back as
    // latitudes. The result is an object of its own and is destroyed beside the one it was made
    // from.
    PJ* normalised = proj_normalize_for_visualization(context, transform);
    // Overwrites xs and ys in place; from here on ys holds degrees of latitude, no longer
    // projected coordinates.
    proj_trans_generic(normalised, PJ_FWD, xs.data(), sizeof(double), size_t(cells), ys.data(), sizeof(double),
                       size_t(cells), nullptr, 0, 0, nullptr, 0, 0);
    proj_destroy(normalised);
    proj_destroy(transform);
    proj_context_destroy(context);
    std::vector<double> latitude(kHrus, 0.0), elevation(kHrus), aspect(kHrus);
    for (int i = 0; i < cells; ++i)
        latitude[size_t(grid[size_t(i)]) - 1] += ys[size_t(i)];
    for (int k = 0; k < kHrus; ++k) {
        latitude[k] /= count[k];
        slope[k] /= count[k];
        // atan2 yields -180 to 180; adding 360 before the second fmod moves it into 0 to 360, so
        // -90 becomes 270.
        aspect[k] = std::fmod(std::fmod(std::atan2(sinSum[k], cosSum[k]) * kDegrees, 360.0) + 360.0, 360.0);
        std::vector<double>& e = elevations[size_t(k)];
        std::sort(e.begin(), e.end());
        // The median of an even count: with 100 sorted cells, the mean of elements 49 and 50.
        elevation[k] = 0.5 * (e[e.size() / 2 - 1] + e[e.size() / 2]);
    }

    FILE* dimensions = std::fopen((data.folder + "bare.dimensions").toLocal8Bit().constData(), "wb");
    FILE* discretization = std::fopen((data.folder + "bare.discretization").toLocal8Bit().constData(), "wb");
    if (!dimensions || !discretization) {
        // Either file may have opened without the other, so whichever did is closed here.
        for (FILE* opened : {dimensions, discretization})
            if (opened)
                std::fclose(opened);
        return false;
    }
    {
        // The inner scope ends the writer, and so flushes it, before the stream is closed.
        BareLines lines(dimensions);
        // This order fixes the offsets in sameHruValues: area from 0, aspect from kHrus, slope
        // from 2 * kHrus and so on.
        for (const std::vector<double>* values : {&area, &aspect, &slope, &elevation, &latitude})
            for (double v : *values)
                lines.real(v);
    }
    std::fclose(dimensions);
    {
        BareLines lines(discretization);
        for (int i = 0; i < cells; ++i)
            lines.integer(i + 1);
        for (int i = 0; i < cells; ++i)
            lines.integer(int(grid[size_t(i)]));
    }
    return std::fclose(discretization) == 0;
}

// The values of a parameter of the program's file (after its head: name, dimensions, count,
// type), an all-equal array ("n*v") spread out; empty without the parameter.
std::vector<double> parameterValues(const QList<QByteArray>& lines, const QByteArray& name)
{
    std::vector<double> values;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].trimmed() != name + " 10")
            continue;
        const int dimensions = lines[i + 1].trimmed().toInt();
        // With one dimension the count is on line i + 3, the type on i + 4 and the first value on
        // i + 5. value() gives an empty text past the end, hence a count of 0 and no values.
        const int count = lines.value(i + 2 + dimensions).trimmed().toInt();
        for (int k = i + 4 + dimensions; k < lines.size() && int(values.size()) < count; ++k) {
            const QByteArray text = lines[k].trimmed();
            const int star = text.indexOf('*');
            // "3*2.5" adds 2.5 three times. A run is not cut at the count; the caller's size
            // comparison notices any surplus.
            if (star > 0)
                values.insert(values.end(), size_t(text.left(star).toInt()), text.mid(star + 1).toDouble());
            else
                values.push_back(text.toDouble());
        }
        break;
    }
    return values;
}

// The bare file's values: one a line, the dimension file's five arrays of nhru values, the
// discretization file's two arrays of the cells.
std::vector<double> bareValues(const QString& path)
{
    QFile file(path);
    std::vector<double> values;
    // A file that does not open yields no values, which the size check in sameHruValues turns into
    // a difference.
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                values.push_back(line.toDouble());
    return values;
}

// Whether the program's files hold the bare files' values (reals to their six printed digits).
bool sameHruValues(const QString& folder, QString& differing)
{
    QFile dimensionFile(folder + "gsflow.dimensions"), discretizationFile(folder + "gsflow.discretization");
    if (!dimensionFile.open(QIODevice::ReadOnly) || !discretizationFile.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> dimensions = dimensionFile.readAll().split('\n');
    const QList<QByteArray> discretization = discretizationFile.readAll().split('\n');
    const std::vector<double> bareDimensions = bareValues(folder + "bare.dimensions");
    const std::vector<double> bareDiscretization = bareValues(folder + "bare.discretization");
    const struct {
        const QList<QByteArray>* lines;
        const char* name;
        const std::vector<double>* bare;
        size_t first, count;
    } arrays[] = {{&dimensions, "hru_area", &bareDimensions, 0, kHrus},
                  {&dimensions, "hru_aspect", &bareDimensions, kHrus, kHrus},
                  {&dimensions, "hru_slope", &bareDimensions, 2 * kHrus, kHrus},
                  {&dimensions, "hru_elev", &bareDimensions, 3 * kHrus, kHrus},
                  {&dimensions, "hru_lat", &bareDimensions, 4 * kHrus, kHrus},
                  {&discretization, "gvr_cell_id", &bareDiscretization, 0, size_t(kHruGridSide) * kHruGridSide},
                  {&discretization, "gvr_hru_id", &bareDiscretization, size_t(kHruGridSide) * kHruGridSide,
                   size_t(kHruGridSide) * kHruGridSide}};
    for (const auto& array : arrays) {
        const std::vector<double> program = parameterValues(*array.lines, array.name);
        // The bare vector holds several arrays, so it needs only to reach the end of this one. A
        // wrong size skips the loop and keeps its indices in range.
        bool same = program.size() == array.count && array.bare->size() >= array.first + array.count;
        for (size_t i = 0; same && i < array.count; ++i) {
            const double b = (*array.bare)[array.first + i];
            // A relative tolerance of 1e-5 for values rounded to six digits, about 0.0025 at
            // 247.105; below 0.001 it stays at 1e-8, so values near zero can still match.
            same = std::abs(program[i] - b) <= 1e-5 * std::max(1e-3, std::abs(b));
            if (!same)
                differing = QStringLiteral("%1[%2]: %3 against %4").arg(array.name).arg(i).arg(program[i], 0, 'g', 9).arg(b, 0, 'g', 9);
        }
        if (!same) {
            // No single value was named, so the sizes were what differed.
            if (differing.isEmpty())
                differing = QStringLiteral("%1: %2 values against %3").arg(array.name).arg(program.size()).arg(array.count);
            return false;
        }
    }
    return true;
}

void BM_DimensionAndDiscretizationFiles(benchmark::State& state)
{
    // Static, so that the million-cell model is built once and kept if the function is called
    // again.
    static HruGridModel data;
    pairedGsflowWrites(
        state, data,
        [&](GsflowData& gsflow) {
            // Kept in a variable so that the second file is written even when the first one fails.
            const bool dimensions = gsflow.WriteDimensionFile(nullptr, data.folder);
            return gsflow.WriteDiscretizationFile(nullptr, data.folder) && dimensions;
        },
        [&] { return bareSteps(data); });
    QString differing;
    if (data.ready && !sameHruValues(data.folder, differing)) {
        std::fprintf(stderr, "%s\n", qPrintable(differing));
        state.SkipWithError("the two sides did not write the same values");
    }
}
BENCHMARK(BM_DimensionAndDiscretizationFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
