// Build steps 13 and 14 (the dimension and discretization files) of a 1000 x 1000 grid in 10,000
// HRUs of 10 x 10 cells, paired in the same iterations with a bare loop that reads the same two
// grids through readDoubleList, computes the same per-HRU values (areas, median elevations,
// slopes and aspects, mean latitudes through one batched PROJ call) and prints the same values
// with fprintf's "%g".
#include "gsflow/GsflowData.h"
#include "model/ModelDataStore.h"
#include "support/BenchModflowModel.h"
#include "support/BenchRun.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <proj.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kHruGridSide = 1000;
constexpr int kBlock = 10;  // HRUs of 10 x 10 cells: 10,000 of them
constexpr int kHrus = (kHruGridSide / kBlock) * (kHruGridSide / kBlock);
constexpr double kCell = 100.0;

struct GsflowBenchModel
{
    GsflowBenchModel()
    {
        silenceBenchMessages();
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->projectFolder = project.folder.path();
        model->GridLongitude = 1.0e6;
        model->GridLatitude = 5.0e6;
        ready = model->InitializeNewModel([](ZModflowDiscretization& dis) {
            dis.NCOL = kHruGridSide;
            dis.NROW = kHruGridSide;
            dis.NLAY = 1;
            dis.NPER = 1;
            dis.newTotalWidthOfColumns = kCell * kHruGridSide;
            dis.newTotalWidthOfRows = kCell * kHruGridSide;
            dis.newTotalThickness = 10;
            dis.newTopElevation = 10;
            dis.newSimulationLength = 1;
            return true;
        });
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
                && model->discretization->GetCellCenter(0, originX, originY);
        folder = model->GetModelFolderPath(true);
        ready = ready && model->GetGsflowData();
    }

    BenchProject project;
    std::unique_ptr<ZModflowData> model;
    QString folder;
    double originX = 0.0, originY = 0.0;  // centre of the first cell
    bool ready = false;
};

void printValues(FILE* out, const std::vector<double>& values)
{
    for (double v : values)
        std::fprintf(out, "%g\r\n", v);
}

// What the two files hold, computed and printed with nothing of the program but its grid read.
void bareSteps(GsflowBenchModel& data)
{
    QList<double> grid, z;
    ModelDataStore::readDoubleList(data.model->m_id, "ModelData", "MDT_GSFLOW_HRUIDXGRID", -1, -1, -1, grid);
    ModelDataStore::readDoubleList(data.model->m_id, "ModelData", "MDT_GSFLOW_SurfaceElevation", -1, -1, -1, z);
    const int cells = kHruGridSide * kHruGridSide;
    std::vector<double> area(kHrus, 0.0), slope(kHrus, 0.0), sinSum(kHrus, 0.0), cosSum(kHrus, 0.0);
    std::vector<int> count(kHrus, 0);
    std::vector<std::vector<double>> elevations(kHrus);
    std::vector<double> xs(static_cast<size_t>(cells)), ys(static_cast<size_t>(cells));
    for (int i = 0; i < cells; ++i) {
        const int k = int(grid.at(i)) - 1, col = i % kHruGridSide, row = i / kHruGridSide;
        area[k] += kCell * kCell * 0.000247105;
        elevations[k].push_back(3.28084 * z.at(i));
        const double ze = col < kHruGridSide - 1 ? z.at(i + 1) : z.at(i), zw = col > 0 ? z.at(i - 1) : z.at(i);
        const double zs = row < kHruGridSide - 1 ? z.at(i + kHruGridSide) : z.at(i), zn = row > 0 ? z.at(i - kHruGridSide) : z.at(i);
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
        latitude[size_t(grid.at(i)) - 1] += ys[size_t(i)];
    for (int k = 0; k < kHrus; ++k) {
        latitude[k] /= count[k];
        slope[k] /= count[k];
        aspect[k] = std::fmod(std::atan2(sinSum[k], cosSum[k]) * 57.29577951308232 + 360.0, 360.0);
        std::vector<double>& e = elevations[size_t(k)];
        std::sort(e.begin(), e.end());
        elevation[k] = 0.5 * (e[e.size() / 2 - 1] + e[e.size() / 2]);
    }

    FILE* dimensions = std::fopen((data.folder + "bare.dimensions").toLocal8Bit().constData(), "wb");
    for (const std::vector<double>* values : {&area, &aspect, &slope, &elevation, &latitude})
        printValues(dimensions, *values);
    std::fclose(dimensions);
    FILE* discretization = std::fopen((data.folder + "bare.discretization").toLocal8Bit().constData(), "wb");
    for (int i = 0; i < cells; ++i)
        std::fprintf(discretization, "%d\r\n", i + 1);
    for (int i = 0; i < cells; ++i)
        std::fprintf(discretization, "%d\r\n", int(grid.at(i)));
    std::fclose(discretization);
}

void BM_DimensionAndDiscretizationFiles(benchmark::State& state)
{
    static GsflowBenchModel data;
    data.project.use();
    if (!data.ready) {
        state.SkipWithError("the model could not be made");
        return;
    }
    GsflowData* gsflow = data.model->GetGsflowData();
    bool written = true;
    paired_timing::run(
        state,
        [&] {
            written = gsflow->WriteDimensionFile(nullptr, data.folder) && written;
            written = gsflow->WriteDiscretizationFile(nullptr, data.folder) && written;
        },
        [&] { bareSteps(data); });
    if (!written)
        state.SkipWithError("a file was not written");
}
BENCHMARK(BM_DimensionAndDiscretizationFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
