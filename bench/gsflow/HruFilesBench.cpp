// Build steps 13 and 14 (the dimension and discretization files) of a 1000 x 1000 grid in 10,000
// HRUs of 10 x 10 cells, paired in the same iterations with a bare loop that reads the same two
// stored grids with sqlite3 and zlib (decoded by hand), computes the same per-HRU values (areas, median elevations,
// slopes and aspects, mean latitudes through one batched PROJ call) and prints the same values
// with fprintf's "%g".
#include "gsflow/GsflowData.h"
#include "model/ModelDataStore.h"
#include "support/BareModelData.h"
#include "support/BenchRun.h"
#include "support/GsflowBenchModel.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kHruGridSide = 1000;
constexpr int kBlock = 10;  // HRUs of 10 x 10 cells: 10,000 of them
constexpr int kHrus = (kHruGridSide / kBlock) * (kHruGridSide / kBlock);
constexpr double kCell = 100.0;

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
                hrus << double((row / kBlock) * (kHruGridSide / kBlock) + col / kBlock + 1);
                surface << 100.0 + 0.02 * col + 0.01 * row + 3.0 * std::sin(0.05 * col) * std::cos(0.07 * row);
            }
        }
        ready = ready
                && ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_GSFLOW_HRUIDXGRID", -1, -1, -1, hrus)
                && ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_GSFLOW_SurfaceElevation", -1, -1, -1,
                                                    surface)
                && model->discretization->GetCellCenter(0, originX, originY) && model->GetGsflowData();
    }

    double originX = 0.0, originY = 0.0;  // centre of the first cell
};

void printValues(FILE* out, const std::vector<double>& values)
{
    for (double v : values)
        std::fprintf(out, "%g\n", v);
}

// What the two files hold, read, computed and printed with nothing of the program.
bool bareSteps(HruGridModel& data)
{
    BareModelData store(data.project.path);
    const QByteArray modelId = data.model->m_id.toUtf8();
    std::vector<double> grid, z;
    const int cells = kHruGridSide * kHruGridSide;
    if (!store.readDoubles(modelId.constData(), "MDT_GSFLOW_HRUIDXGRID", -1, -1, -1, grid)
        || !store.readDoubles(modelId.constData(), "MDT_GSFLOW_SURFACEELEVATION", -1, -1, -1, z)
        || grid.size() != size_t(cells) || z.size() != size_t(cells))
        return false;
    std::vector<double> area(kHrus, 0.0), slope(kHrus, 0.0), sinSum(kHrus, 0.0), cosSum(kHrus, 0.0);
    std::vector<int> count(kHrus, 0);
    std::vector<std::vector<double>> elevations(kHrus);
    std::vector<double> xs(static_cast<size_t>(cells)), ys(static_cast<size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        const int k = int(grid[size_t(i)]) - 1, col = i % kHruGridSide, row = i / kHruGridSide;
        area[k] += kCell * kCell * 0.000247105;
        elevations[k].push_back(3.28084 * z[size_t(i)]);
        const double ze = col < kHruGridSide - 1 ? z[size_t(i + 1)] : z[size_t(i)], zw = col > 0 ? z[size_t(i - 1)] : z[size_t(i)];
        const double zs = row < kHruGridSide - 1 ? z[size_t(i + kHruGridSide)] : z[size_t(i)], zn = row > 0 ? z[size_t(i - kHruGridSide)] : z[size_t(i)];
        const double dx = (col > 0 && col < kHruGridSide - 1) ? 2 * kCell : kCell;
        const double dy = (row > 0 && row < kHruGridSide - 1) ? 2 * kCell : kCell;
        const double gx = (ze - zw) / dx, gy = (zs - zn) / dy;
        slope[k] += std::sqrt(gx * gx + gy * gy);
        const double a = std::atan2(gy, -gx);
        sinSum[k] += std::sin(a);
        cosSum[k] += std::cos(a);
        ++count[k];
        xs[size_t(i)] = data.originX + kCell * col;
        ys[size_t(i)] = data.originY - kCell * row;
    }
    PJ_CONTEXT* context = proj_context_create();
    PJ* transform = proj_create_crs_to_crs(context, "+proj=merc +lat_ts=0 +lon_0=0 +k=1 +x_0=0 +y_0=0 +datum=WGS84 +type=crs",
                                           "+proj=longlat +datum=WGS84 +type=crs", nullptr);
    PJ* normalised = proj_normalize_for_visualization(context, transform);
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
        aspect[k] = std::fmod(std::atan2(sinSum[k], cosSum[k]) * 57.29577951308232 + 360.0, 360.0);
        std::vector<double>& e = elevations[size_t(k)];
        std::sort(e.begin(), e.end());
        elevation[k] = 0.5 * (e[e.size() / 2 - 1] + e[e.size() / 2]);
    }

    FILE* dimensions = std::fopen((data.folder + "bare.dimensions").toLocal8Bit().constData(), "wb");
    FILE* discretization = std::fopen((data.folder + "bare.discretization").toLocal8Bit().constData(), "wb");
    if (!dimensions || !discretization) {
        for (FILE* opened : {dimensions, discretization})
            if (opened)
                std::fclose(opened);
        return false;
    }
    for (const std::vector<double>* values : {&area, &aspect, &slope, &elevation, &latitude})
        printValues(dimensions, *values);
    std::fclose(dimensions);
    for (int i = 0; i < cells; ++i)
        std::fprintf(discretization, "%d\n", i + 1);
    for (int i = 0; i < cells; ++i)
        std::fprintf(discretization, "%d\n", int(grid[size_t(i)]));
    return std::fclose(discretization) == 0;
}

void BM_DimensionAndDiscretizationFiles(benchmark::State& state)
{
    static HruGridModel data;
    pairedGsflowWrites(
        state, data,
        [&](GsflowData& gsflow) {
            const bool dimensions = gsflow.WriteDimensionFile(nullptr, data.folder);
            return gsflow.WriteDiscretizationFile(nullptr, data.folder) && dimensions;
        },
        [&] { return bareSteps(data); });
}
BENCHMARK(BM_DimensionAndDiscretizationFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
