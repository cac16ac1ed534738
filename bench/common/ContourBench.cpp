// Contours of a 1000 x 1000 grid at 20 levels: ContourLines against GDAL's contour generator on
// the same values. GDAL's generator hands its lines to an OGR layer, so in the paired case the
// program's lines go into the same kind of layer (one feature a line with its level) and both
// sides do the same work; before the timing both layers must hold lines of the same total length
// at every level.
#include "core/contours/ContourLines.h"
#include "support/ContourSurface.h"

#include <benchmark/benchmark.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "support/PairedTiming.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int kSize = 1000;
constexpr int kLevels = 20;

// The grid's coordinates, values and levels for both generators. The three arrays run row by row
// with i fastest, so node (i, j) lies at j * kSize + i; the row copies into GDAL's raster rely on
// that layout.
struct Surface
{
    QVector<double> x, y, v;
    std::vector<double> levels;
    Surface()
    {
        x.reserve(kSize * kSize);
        y.reserve(kSize * kSize);
        v.reserve(kSize * kSize);
        for (int j = 0; j < kSize; ++j) {
            for (int i = 0; i < kSize; ++i) {
                x.append(i);
                y.append(j);
                v.append(contourSurface(i, j, kSize));
            }
        }
        // The range is cut into kLevels + 1 parts, so that without the offset no level would fall
        // on the lowest or highest value. For values from 0 to 21 the levels are 1.0123, 2.0123
        // and so on up to 20.0123. The offset is the same for all levels and keeps their spacing.
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        for (int k = 1; k <= kLevels; ++k)
            levels.push_back(*lo + (*hi - *lo) * k / (kLevels + 1) + 0.0123);
    }
};

const Surface& sharedSurface()
{
    // Built on the first call and kept for the whole run. The benchmarks fetch it before their
    // timed loops, so filling a million nodes is not part of a measurement.
    static const Surface s;
    return s;
}

QVector<ContourLevel> contourLevels(const Surface& s)
{
    QVector<ContourLevel> levels;
    for (double value : s.levels) {
        ContourLevel l;
        l.value = value;
        levels.append(l);
    }
    return levels;
}

void BM_ContourLines(benchmark::State& state)
{
    const Surface& s = sharedSurface();
    const QVector<ContourLevel> levels = contourLevels(s);
    long points = 0;
    for (auto _ : state) {
        // The generator is made anew in each pass, so its construction is timed together with
        // CreateContours.
        ContourLines lines(kSize, kSize, s.x, s.y, s.v, levels, 0, 2, 0);
        lines.CreateContours();
        points = 0;
        for (const ContourPolyline& p : lines.polylines())
            points += p.x.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_ContourLines)->Unit(benchmark::kMillisecond);

void BM_GdalContourGenerate(benchmark::State& state)
{
    // The drivers have to be registered before they can be looked up by name, otherwise
    // GetDriverByName returns null. Repeated calls from the other benchmarks do no harm.
    GDALAllRegister();
    const Surface& s = sharedSurface();
    GDALDriver* mem = GetGDALDriverManager()->GetDriverByName("MEM");
    GDALDriver* memVector = GetGDALDriverManager()->GetDriverByName("Memory");
    GDALDataset* raster = mem->Create("", kSize, kSize, 1, GDT_Float64, nullptr);
    // GDAL's rows run from the top; flip so both see the same surface.
    std::vector<double> rows(size_t(kSize) * kSize);
    // Row j goes to row kSize - 1 - j: the 1000 values of j = 0 land at offset 999000, those of j
    // = 999 at offset 0.
    for (int j = 0; j < kSize; ++j)
        std::copy(s.v.begin() + j * kSize, s.v.begin() + (j + 1) * kSize,
                  rows.begin() + size_t(kSize - 1 - j) * kSize);
    GDALRasterBand* band = raster->GetRasterBand(1);
    if (band->RasterIO(GF_Write, 0, 0, kSize, kSize, rows.data(), kSize, kSize, GDT_Float64, 0, 0)
        != CE_None) {
        state.SkipWithError("cannot fill the raster");
        return;
    }
    long features = 0;
    for (auto _ : state) {
        // A new layer for each pass keeps the lines of earlier passes from piling up in the
        // feature count. Creating and closing it is timed as well.
        GDALDataset* out = memVector->Create("", 0, 0, 0, GDT_Unknown, nullptr);
        OGRLayer* layer = out->CreateLayer("contour", nullptr, wkbLineString25D, nullptr);
        OGRFieldDefn id("ID", OFTInteger);
        layer->CreateField(&id);
        OGRFieldDefn elev("ELEV", OFTReal);
        layer->CreateField(&elev);
        // GDAL takes the levels through a pointer to non-const doubles, while the shared surface
        // is const, hence the copy.
        std::vector<double> levels = s.levels;
        // With a fixed level count above zero GDAL ignores the interval and base, both 0 here.
        // FALSE means no no-data value, and the 0 and 1 after the layer are the field indexes of
        // ID and ELEV, in the order the fields were created.
        GDALContourGenerate(band, 0, 0, int(levels.size()), levels.data(), FALSE, 0, layer, 0, 1,
                            nullptr, nullptr);
        features = layer->GetFeatureCount();
        GDALClose(out);
    }
    state.counters["features"] = double(features);
    GDALClose(raster);
}
BENCHMARK(BM_GdalContourGenerate)->Unit(benchmark::kMillisecond);

// A memory layer of contour lines, as GDAL's generator fills it.
struct ContourLayer
{
    // The order of the two CreateField calls matters: ID becomes field 0 and ELEV field 1, and
    // programContours, gdalContours and lengths address them by these numbers.
    ContourLayer()
    {
        GDALAllRegister();
        data = GetGDALDriverManager()->GetDriverByName("Memory")->Create("", 0, 0, 0, GDT_Unknown, nullptr);
        layer = data->CreateLayer("contour", nullptr, wkbLineString25D, nullptr);
        OGRFieldDefn id("ID", OFTInteger);
        layer->CreateField(&id);
        OGRFieldDefn elev("ELEV", OFTReal);
        layer->CreateField(&elev);
    }
    // The dataset owns its layer, so closing it frees both and the layer pointer ends with it. A
    // copy would close the same dataset a second time, which is why copying is deleted.
    ~ContourLayer() { GDALClose(data); }
    ContourLayer(const ContourLayer&) = delete;
    ContourLayer& operator=(const ContourLayer&) = delete;

    // The total length and number of the lines at each level.
    std::map<double, std::pair<double, int>> lengths()
    {
        std::map<double, std::pair<double, int>> byLevel;
        // Reading starts from the first feature again, so the result doesn't depend on where an
        // earlier pass over the layer stopped.
        layer->ResetReading();
        while (OGRFeature* feature = layer->GetNextFeature()) {
            const auto* line = feature->GetGeometryRef()->toLineString();
            // The level read from the field is the map key as an exact double. Lines of one level
            // share an entry because they carry the same stored number, and a level without lines
            // has no entry at all.
            auto& level = byLevel[feature->GetFieldAsDouble(1)];
            level.first += line->get_Length();
            ++level.second;
            // GetNextFeature hands the feature over to the caller, so it is destroyed here after
            // its length has been taken; the geometry pointer is no longer valid after that.
            OGRFeature::DestroyFeature(feature);
        }
        return byLevel;
    }

    GDALDataset* data = nullptr;
    OGRLayer* layer = nullptr;
};

bool programContours(const Surface& s, const QVector<ContourLevel>& levels, ContourLayer& out)
{
    ContourLines lines(kSize, kSize, s.x, s.y, s.v, levels, 0, 2, 0);
    lines.CreateContours();
    OGRFeatureDefn* definition = out.layer->GetLayerDefn();
    int id = 0;
    bool created = true;
    for (const ContourPolyline& p : lines.polylines()) {
        OGRFeature feature(definition);
        feature.SetField(0, id++);
        feature.SetField(1, p.value);
        auto* line = new OGRLineString;
        // The heights are passed on only if there is one for each point; otherwise the pointer is
        // null and the line is set from x and y alone, so a shorter z array is not read past its
        // end.
        line->setPoints(p.x.size(), p.x.constData(), p.y.constData(), p.z.size() == p.x.size() ? p.z.constData() : nullptr);
        // The feature takes over the line and deletes it with itself, so there is no delete here.
        feature.SetGeometryDirectly(line);
        // CreateFeature stands before the && so that it still runs after a failure; one failure
        // leaves the result false.
        created = out.layer->CreateFeature(&feature) == OGRERR_NONE && created;
    }
    return created;
}

void gdalContours(GDALRasterBand* band, const Surface& s, ContourLayer& out)
{
    std::vector<double> levels = s.levels;
    GDALContourGenerate(band, 0, 0, int(levels.size()), levels.data(), FALSE, 0, out.layer, 0, 1, nullptr, nullptr);
}

// The same levels and lines: GDAL's lines that reach the raster's edge run on to it, half a
// cell past the outer cell centres, so its lengths may exceed the program's by up to a cell a line.
bool sameLengths(const std::map<double, std::pair<double, int>>& program, const std::map<double, std::pair<double, int>>& gdal)
{
    if (program.size() != gdal.size())
        return false;
    // Both maps are sorted by level and have the same size here, so stepping them together pairs
    // the levels by rank.
    for (auto i = program.begin(), j = gdal.begin(); i != program.end(); ++i, ++j) {
        const double longer = j->second.first - i->second.first;
        // The tolerance grows with the length. If the program has 5000 cells of line at a level
        // and GDAL has 3 lines there, GDAL's total may lie between 4999.9995 and 5003.0005.
        const double rounding = 1e-7 * i->second.first;
        // (GDAL's level field reads back rounded, within a millionth.)
        if (std::abs(i->first - j->first) > 1e-6 * std::max(1.0, std::abs(i->first)) || longer < -rounding || longer > j->second.second + rounding)
            return false;
    }
    return true;
}

void ContoursAgainstGdal(benchmark::State& state)
{
    GDALAllRegister();
    const Surface& s = sharedSurface();
    const QVector<ContourLevel> levels = contourLevels(s);
    GDALDataset* raster = GetGDALDriverManager()->GetDriverByName("MEM")->Create("", kSize, kSize, 1, GDT_Float64, nullptr);
    std::vector<double> rows(size_t(kSize) * kSize);
    for (int j = 0; j < kSize; ++j)
        std::copy(s.v.begin() + j * kSize, s.v.begin() + (j + 1) * kSize, rows.begin() + size_t(kSize - 1 - j) * kSize);
    GDALRasterBand* band = raster->GetRasterBand(1);
    if (band->RasterIO(GF_Write, 0, 0, kSize, kSize, rows.data(), kSize, kSize, GDT_Float64, 0, 0) != CE_None) {
        state.SkipWithError("cannot fill the raster");
        GDALClose(raster);
        return;
    }
    {
        // These two layers serve the comparison alone. The enclosing block closes them before the
        // timing starts, so their memory is not held during the measured passes.
        ContourLayer program, gdal;
        const bool created = programContours(s, levels, program);
        gdalContours(band, s, gdal);
        const auto a = program.lengths(), b = gdal.lengths();
        if (!created || !sameLengths(a, b)) {
            // The print-out stops at the end of the shorter map, so if one side lacks a level, the
            // pairs after it are shifted against each other.
            for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end(); ++i, ++j)
                std::fprintf(stderr, "level %.15g %.15g length %.6f %.6f lines %d %d\n", i->first, j->first, i->second.first,
                             j->second.first, i->second.second, j->second.second);
            state.SkipWithError("the two layers do not hold the same lines");
            GDALClose(raster);
            return;
        }
    }
    paired_timing::run(
        state,
        [&] {
            // Both sides make and close a layer of their own inside the timed call, so that cost
            // weighs equally on them and no lines are left over from the pass before.
            ContourLayer out;
            benchmark::DoNotOptimize(programContours(s, levels, out));
        },
        [&] {
            ContourLayer out;
            gdalContours(band, s, out);
        });
    GDALClose(raster);
}
BENCHMARK(ContoursAgainstGdal)->Unit(benchmark::kMillisecond);

}  // namespace

