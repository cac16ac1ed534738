// Import of a 2000 x 2000 ASCII raster onto a 1000 x 1000 grid through the package base, against
// a bare baseline over the same file with nothing of the program: GDAL reads the raster, an ANN
// kd-tree gives each cell centre its nearest values and Shepard's weights are summed by hand; both
// sides, paired in the same iterations, must give every cell the same value.
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/model/ModelParts.h"
#include "core/model/DataImportRequest.h"
#include "core/model/Layer.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "support/BenchProject.h"

#include <QFile>

#include <ANN/ANN.h>
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>
#include <gdal.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int rasterSide = 2000;
constexpr int gridSide = 1000;
constexpr double cellSize = 10.0;
constexpr int neighbours = 30;

class BenchArray : public ZModflowPackage, public PackageLayerData
{
public:
    explicit BenchArray(const PackageParts& parts)
        : ZModflowPackage(parts, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::max(), 1)
    {
        m_qsObjectType = QStringLiteral("MDT_HK");
        setKey(m_qsObjectType);
    }
    void ClearCurrentData() override {}
    bool SaveData(int, int, int) override { return true; }
    bool LoadData(int, int, int, bool, bool) override { return false; }
};

struct RasterSetup
{
    BenchProject project;
    QString rasterFile;
    std::unique_ptr<ZModflowData> model;
    ZModflowDiscretization* dis = nullptr;
    std::unique_ptr<BenchArray> array;
    double radius = 0.0;

    RasterSetup()
    {
        rasterFile = project.folder.filePath("field.asc");
        QFile file(rasterFile);
        file.open(QIODevice::WriteOnly);
        const double rasterCell = gridSide * cellSize / rasterSide;
        QByteArray text = "ncols 2000\nnrows 2000\nxllcorner 0\nyllcorner 0\ncellsize "
                          + QByteArray::number(rasterCell) + "\nnodata_value -9999\n";
        file.write(text);
        for (int r = 0; r < rasterSide; ++r) {
            QByteArray line;
            for (int c = 0; c < rasterSide; ++c)
                line += QByteArray::number(std::sin(r * 0.01) * 50 + c * 0.003, 'g', 8) + ' ';
            line += '\n';
            file.write(line);
        }
        file.close();

        model = std::make_unique<ZModflowData>();
        model->m_id = "bench";
        model->setProjectFolder(project.folder.path());
        dis = new ZModflowDiscretization(model->packageParts());
        dis->NCOL = dis->NROW = gridSide;
        dis->NLAY = dis->NPER = 1;
        for (int i = 0; i < gridSide; ++i) {
            dis->DELR << cellSize;
            dis->DELC << cellSize;
        }
        dis->layers.append(Layer());
        dis->UpdateGridGeometry();
        array = std::make_unique<BenchArray>(model->packageParts());
        radius = std::sqrt(2.0) * gridSide * cellSize;
    }
    ~RasterSetup()
    {
        array.reset();
        model.reset();
    }
};

RasterSetup& setup()
{
    static RasterSetup instance;
    return instance;
}


// The raster's values at its cell centres (no-data cells left out), read with GDAL; false when it
// cannot be read.
bool readBareRaster(const QString& path, std::vector<double>& x, std::vector<double>& y, std::vector<double>& v)
{
    GDALAllRegister();
    // The values read as doubles, not as the single precision GDAL would pick for their text.
    const char* const options[] = {"DATATYPE=Float64", nullptr};
    GDALDatasetH dataset = GDALOpenEx(QFile::encodeName(path).constData(), GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr,
                                      options, nullptr);
    if (!dataset)
        return false;
    const int columns = GDALGetRasterXSize(dataset), rows = GDALGetRasterYSize(dataset);
    double transform[6] = {};
    GDALGetGeoTransform(dataset, transform);
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    int hasNoData = 0;
    const double noData = GDALGetRasterNoDataValue(band, &hasNoData);
    std::vector<double> values(size_t(columns) * rows);
    const bool read = GDALRasterIO(band, GF_Read, 0, 0, columns, rows, values.data(), columns, rows, GDT_Float64, 0, 0)
                      == CE_None;
    GDALClose(dataset);
    x.clear();
    y.clear();
    v.clear();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const double value = values[size_t(c) + size_t(r) * columns];
            if (hasNoData && value == noData)
                continue;
            x.push_back(transform[0] + (c + 0.5) * transform[1]);
            y.push_back(transform[3] + (r + 0.5) * transform[5]);
            v.push_back(value);
        }
    return read;
}

// Shepard's weight of a neighbour at distance d within the search distance.
double bareShepardWeight(double d, float farDistance)
{
    const float nearDistance = farDistance / 3.0f;
    double s = 0.0;
    if (d <= nearDistance) {
        s = 1.0 / d;
    } else if (d < farDistance) {
        const double t = d / farDistance - 1.0;
        s = 27.0f / (4.0f * farDistance) * t * t;
    }
    return s * s;
}

// The grid's cell values at its cell centres from the n + n/3 nearest raster values, all within
// the radius here.
std::vector<double> bareInverseDistance(const std::vector<double>& x, const std::vector<double>& y,
                                        const std::vector<double>& v, const std::vector<ZPoint2D>& centres,
                                        double radius)
{
    const int count = int(v.size());
    ANNpointArray points = annAllocPts(count, 2);
    for (int i = 0; i < count; ++i) {
        points[i][0] = x[size_t(i)];
        points[i][1] = y[size_t(i)];
    }
    std::vector<double> cells;
    {
        ANNkd_tree tree(points, count, 2, 1, ANN_KD_SL_MIDPT);
        const int fetched = std::min(count, neighbours + neighbours / 3);
        std::vector<ANNidx> index(static_cast<size_t>(fetched));
        std::vector<ANNdist> squared(static_cast<size_t>(fetched));
        for (const ZPoint2D& centre : centres) {
            double query[2] = {centre.x, centre.y};
            tree.annkSearch(query, fetched, index.data(), squared.data(), 0.001);
            double weighted = 0.0, weights = 0.0;
            for (int u = 0; u < fetched; ++u) {
                const double w = bareShepardWeight(std::sqrt(squared[size_t(u)]), float(radius));
                weighted += w * v[size_t(index[size_t(u)])];
                weights += w;
            }
            cells.push_back(weights > 0.0 ? weighted / weights : v[size_t(index[0])]);
        }
    }
    annDeallocPts(points);
    return cells;
}

bool sameCells(const QList<double>& program, const std::vector<double>& bare)
{
    if (size_t(program.size()) != bare.size())
        return false;
    for (size_t i = 0; i < bare.size(); ++i)
        if (std::fabs(program[int(i)] - bare[i]) > 1e-9 * std::max(1.0, std::fabs(bare[i])))
            return false;
    return true;
}

// The raster imported through the array (the program's own read and inverse-distance search)
// against the bare read and search, in the same iterations; before the timing both must give
// every cell the same value.
void RasterImportAgainstBareBaseline(benchmark::State& state)
{
    RasterSetup& s = setup();
    // The grid's own cell centres: a rounding apart in a query point can change which of several
    // equally distant raster values the search takes.
    const std::vector<ZPoint2D> centres(s.dis->cellCenters.begin(), s.dis->cellCenters.end());
    std::vector<double> x, y, v, cells;
    bool complete = true;
    auto program = [&] {
        s.array->setCurrentValues(QVector<double>(gridSide * gridSide, 0.0).toList());
        DataImportRequest request;
        request.fileName = s.rasterFile;
        request.format = ArrayExchange::AsciiRaster;
        request.lastRow = request.lastColumn = gridSide;
        request.neighbours = neighbours;
        request.radius = s.radius;
        request.replacement = 0.01;
        request.area = QStringLiteral("all");
        complete = s.array->importScatteredData(request, s.array->key()) && complete;
        benchmark::DoNotOptimize(s.array->currentValues().constFirst());
    };
    auto bare = [&] {
        complete = readBareRaster(s.rasterFile, x, y, v) && complete;
        cells = bareInverseDistance(x, y, v, centres, s.radius);
        benchmark::DoNotOptimize(cells.data());
    };
    program();
    bare();
    if (!complete || !sameCells(s.array->currentValues(), cells)) {
        state.SkipWithError("the program's cell values differ from the bare loop's");
        return;
    }
    paired_timing::run(state, program, bare);
    if (!complete)
        state.SkipWithError("an import or a GDAL read failed");
}
BENCHMARK(RasterImportAgainstBareBaseline)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
