// Loading a large shapefile layer against a bare OGR loop that copies the same geometry and
// attribute texts into arrays.
#include "shapes/ZShapeData.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 200000;
constexpr int kPointsPerLine = 20;

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

// 200,000 polylines of 20 points (4 million points) with five fields.
bool writeLargeShapefile(const QString& file)
{
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    Dataset dataset(driver->Create(QFile::encodeName(file).constData(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayer* layer = dataset->CreateLayer("lines", nullptr, wkbLineString, nullptr);
    const struct {
        const char* name;
        OGRFieldType type;
        int width;
        int precision;
    } fields[] = {{"NAME", OFTString, 16, 0}, {"ID", OFTInteger, 10, 0}, {"VALUE", OFTReal, 16, 4},
                  {"DEPTH", OFTReal, 12, 3}, {"CODE", OFTString, 8, 0}};
    for (const auto& f : fields) {
        OGRFieldDefn definition(f.name, f.type);
        definition.SetWidth(f.width);
        definition.SetPrecision(f.precision);
        layer->CreateField(&definition);
    }
    for (int i = 0; i < kLines; ++i) {
        OGRFeature feature(layer->GetLayerDefn());
        OGRLineString line;
        for (int k = 0; k < kPointsPerLine; ++k)
            line.addPoint(1000.0 * (i % 500) + 10 * k, 1000.0 * (i / 500) + 50 * std::sin(k));
        feature.SetGeometry(&line);
        feature.SetField(0, ("line " + std::to_string(i)).c_str());
        feature.SetField(1, i);
        feature.SetField(2, i * 0.25);
        feature.SetField(3, 10.0 + i % 100);
        feature.SetField(4, i % 2 ? "odd" : "even");
        if (layer->CreateFeature(&feature) != OGRERR_NONE)
            return false;
    }
    return true;
}

// The file, written once per run by a child process, so that the heap both loops start from is
// not the one that writing left behind.
QString largeShapefile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath("lines.shp");
        const pid_t child = fork();
        if (child == 0)
            _exit(writeLargeShapefile(file) ? 0 : 1);
        int status = 1;
        waitpid(child, &status, 0);
        GDALAllRegister();
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? file : QString();
    }();
    return path;
}

void BM_LoadShapefile(benchmark::State& state)
{
    const QString path = largeShapefile();
    if (path.isEmpty())
        state.SkipWithError("the shapefile could not be written");
    for (auto _ : state) {
        ZShapeData layer;
        if (!layer.loadShapefile(path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(layer.m_attributeValues.size());
        state.counters["shapes"] = double(layer.numberofShapes);
    }
}
BENCHMARK(BM_LoadShapefile)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same geometry and attribute texts copied straight out of OGR into arrays: the points and part
// starts into vectors, the texts into a QStringList, the form in which the layer keeps them.
void BM_BareOgrLoop(benchmark::State& state)
{
    const QString path = largeShapefile();
    for (auto _ : state) {
        Dataset dataset(GDALDataset::FromHandle(
            GDALOpenEx(QFile::encodeName(path).constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr)));
        OGRLayer* layer = dataset->GetLayer(0);
        std::vector<double> xy;
        std::vector<int> parts;
        QStringList texts;
        const int fieldCount = layer->GetLayerDefn()->GetFieldCount();
        for (auto& feature : *layer) {
            const OGRLineString* line = feature->GetGeometryRef()->toLineString();
            parts.push_back(int(xy.size() / 2));
            const size_t at = xy.size();
            xy.resize(at + 2 * size_t(line->getNumPoints()));
            line->getPoints(&xy[at], 16, &xy[at + 1], 16);
            for (int f = 0; f < fieldCount; ++f)
                texts << QString::fromUtf8(feature->GetFieldAsString(f));
        }
        benchmark::DoNotOptimize(texts.size());
        state.counters["shapes"] = double(parts.size());
    }
}
BENCHMARK(BM_BareOgrLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

