// Import of a 2000 x 2000 ASCII raster onto a 1000 x 1000 grid through the package base, against
// a bare baseline over the same file: strtod over its values, then the same inverseDistance call.
#include "common/inverseDistance.h"
#include "exchange/ArrayExchangeWriting.h"
#include "model/Layer.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowPackage.h"
#include "support/BenchProject.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int rasterSide = 2000;
constexpr int gridSide = 1000;
constexpr double cellSize = 10.0;
constexpr int neighbours = 30;

class BenchArray : public ZModflowPackage
{
public:
    explicit BenchArray(ZModflowData* owner)
        : ZModflowPackage(owner, nullptr, 0.0, true, std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::max(), 1)
    {
        key = m_qsObjectType = QStringLiteral("MDT_HK");
    }
    void ClearCurrentData() override {}
    bool SaveData(int, int, int) override { return true; }
    bool LoadData(int, int, int, bool, bool) override { return false; }
    bool LoadPeriodData(int) override { return false; }
    bool CopyLayerData(int, int, int, int) override { return false; }
    bool ImportModflow1996File(QTextStream&, const QString&) override { return true; }
    bool ImportModflow2000File(QTextStream&, const QString&) override { return true; }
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
        model->projectFolder = project.folder.path();
        dis = new ZModflowDiscretization(model.get());
        dis->NCOL = dis->NROW = gridSide;
        dis->NLAY = dis->NPER = 1;
        for (int i = 0; i < gridSide; ++i) {
            dis->DELR << cellSize;
            dis->DELC << cellSize;
        }
        dis->layers.append(Layer());
        dis->UpdateGridGeometry();
        array = std::make_unique<BenchArray>(model.get());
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

void BM_RasterImportThroughPackage(benchmark::State& state)
{
    RasterSetup& s = setup();
    for (auto _ : state) {
        s.array->currentValues = QList<double>();
        for (int i = 0; i < gridSide * gridSide; ++i)
            s.array->currentValues.append(0.0);
        const bool ok = s.array->ImportEsriAsciiGrid(s.rasterFile, ArrayExchange::AsciiRaster, s.array->key, 0, 1, 1,
                                                     gridSide, gridSide, neighbours, s.radius, false, 0.01, "all");
        if (!ok)
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(s.array->currentValues.constFirst());
    }
}
BENCHMARK(BM_RasterImportThroughPackage)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RasterImportBareBaseline(benchmark::State& state)
{
    RasterSetup& s = setup();
    for (auto _ : state) {
        QFile file(s.rasterFile);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const char* p = bytes.constData();
        for (int line = 0; line < 6; ++line)
            while (*p++ != '\n') {
            }
        const double rasterCell = gridSide * cellSize / rasterSide;
        std::vector<double> x, y, v;
        x.reserve(rasterSide * rasterSide);
        y.reserve(rasterSide * rasterSide);
        v.reserve(rasterSide * rasterSide);
        for (int r = 0; r < rasterSide; ++r)
            for (int c = 0; c < rasterSide; ++c) {
                char* end = nullptr;
                const double value = std::strtod(p, &end);
                p = end;
                x.push_back(rasterCell / 2 + c * rasterCell);
                y.push_back(rasterCell / 2 + (rasterSide - 1 - r) * rasterCell);
                v.push_back(value);
            }
        std::vector<double> qx, qy;
        for (int r = 0; r < gridSide; ++r)
            for (int c = 0; c < gridSide; ++c) {
                qx.push_back(cellSize / 2 + c * cellSize);
                qy.push_back(gridSide * cellSize - cellSize / 2 - r * cellSize);
            }
        std::vector<double> out(qx.size(), 0.0);
        inverseDistance interpolator(int(v.size()), x.data(), y.data(), v.data());
        interpolator.interpolate(int(qx.size()), qx.data(), qy.data(), out.data(), s.radius, neighbours);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_RasterImportBareBaseline)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
