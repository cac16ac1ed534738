// Loading a large shapefile layer against a bare OGR loop that copies the same geometry and
// attribute texts into arrays, paired in the same iterations; before the timing both must hold
// the same shapes, points and attribute texts.
#include "core/shapes/ZShapeData.h"
#include "support/PairedTiming.h"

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
    // Closing also writes out what a dataset being created still holds, so the shapefile is
    // complete only once its owner has gone out of scope.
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
        // Quarters are exact in binary and fit the field's four decimals, so the value read back
        // is the one set here.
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
    // Declared before the path because the path's initializer uses it. As statics both are made at
    // the first call and shared by the benchmarks, and the folder lasts until the program exits.
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath("lines.shp");
        // The writer's dataset is closed when the function returns, before _exit. _exit rather
        // than exit matters: it runs no static destructors, so the child does not remove the
        // temporary folder the parent goes on to read.
        const pid_t child = fork();
        if (child == 0)
            _exit(writeLargeShapefile(file) ? 0 : 1);
        // Starts as a value that does not read as a normal exit with code 0, so a failed fork or
        // wait, which leaves it unset, yields the empty path.
        int status = 1;
        waitpid(child, &status, 0);
        // The child's driver registration stays in the child's memory; this process needs its own
        // before it can open the file.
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

// The bare loop's arrays.
struct BareShapes
{
    std::vector<double> xy;
    std::vector<int> parts;
    QStringList texts;
};

bool bareOgrLoad(const QString& path, BareShapes& out)
{
    Dataset dataset(GDALDataset::FromHandle(
        GDALOpenEx(QFile::encodeName(path).constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr)));
    if (!dataset)
        return false;
    OGRLayer* layer = dataset->GetLayer(0);
    // Fresh arrays rather than cleared ones: the capacity of the previous load is given up, so
    // every load pays for growing its arrays.
    out = BareShapes();
    const int fieldCount = layer->GetLayerDefn()->GetFieldCount();
    std::vector<bool> real(static_cast<size_t>(fieldCount));
    for (int f = 0; f < fieldCount; ++f)
        real[size_t(f)] = layer->GetLayerDefn()->GetFieldDefn(f)->GetType() == OFTReal;
    for (auto& feature : *layer) {
        const OGRLineString* line = feature->GetGeometryRef()->toLineString();
        // Index of the line's first point, taken before its coordinates are added: with 20 points
        // a line, the fourth line gets 120 / 2 = 60.
        out.parts.push_back(int(out.xy.size() / 2));
        const size_t at = out.xy.size();
        out.xy.resize(at + 2 * size_t(line->getNumPoints()));
        // x and y interleave, so each stride is 16 bytes, two doubles. The pointers are taken
        // after the resize, which may move the buffer.
        line->getPoints(&out.xy[at], 16, &out.xy[at + 1], 16);
        // Numbers as their shortest text, as the layer keeps them ("0.25", not the field's "0.2500").
        for (int f = 0; f < fieldCount; ++f)
            out.texts << (real[size_t(f)] ? QString::number(feature->GetFieldAsDouble(f), 'g', 15)
                                          : QString::fromUtf8(feature->GetFieldAsString(f)));
    }
    return true;
}

// The layer's points, shapes and texts against the bare arrays.
bool sameContents(const ZShapeData& layer, const BareShapes& bare)
{
    if (int(layer.numberofShapes) != int(bare.parts.size()) || layer.m_shapes.size() != int(bare.parts.size()))
        return false;
    // Counts doubles, two per point. The bound is tested before each comparison, and the final
    // equality catches points that only the bare arrays hold.
    size_t at = 0;
    for (const ShapeRecord* record : layer.m_shapes) {
        const auto* poly = static_cast<const ShapePoly*>(record->geometry);
        for (int k = 0; k < poly->numPoints; ++k, at += 2)
            if (at + 1 >= bare.xy.size() || poly->points[k].x != bare.xy[at] || poly->points[k].y != bare.xy[at + 1])
                return false;
    }
    return at == bare.xy.size() && layer.m_attributeValues == bare.texts;
}

void ShapefileLoadAgainstBareOgr(benchmark::State& state)
{
    const QString path = largeShapefile();
    BareShapes bare;
    {
        // The block frees this layer before the timing starts, so the timed loads do not run
        // beside a second copy of it.
        ZShapeData layer;
        if (path.isEmpty() || !layer.loadShapefile(path) || !bareOgrLoad(path, bare) || !sameContents(layer, bare)) {
            state.SkipWithError("the two loads do not hold the same shapes");
            return;
        }
    }
    bool loaded = true;
    paired_timing::run(
        state,
        [&] {
            ZShapeData layer;
            // The load stands left of &&, so it still runs after an earlier failure and both sides
            // do their full work in each pass; one failure keeps the flag false to the end.
            loaded = layer.loadShapefile(path) && loaded;
            benchmark::DoNotOptimize(layer.m_attributeValues.size());
        },
        [&] { loaded = bareOgrLoad(path, bare) && loaded; });
    if (!loaded)
        state.SkipWithError("a load failed");
}
BENCHMARK(ShapefileLoadAgainstBareOgr)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

