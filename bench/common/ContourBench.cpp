// Contours of a 1000 x 1000 grid at 20 levels: ContourLines against GDAL's contour generator on
// the same values.
#include "contours/ContourLines.h"
#include "support/ContourSurface.h"

#include <benchmark/benchmark.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <vector>

namespace {

constexpr int kSize = 1000;
constexpr int kLevels = 20;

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
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        for (int k = 1; k <= kLevels; ++k)
            levels.push_back(*lo + (*hi - *lo) * k / (kLevels + 1) + 0.0123);
    }
};

const Surface& sharedSurface()
{
    static const Surface s;
    return s;
}

void BM_ContourLines(benchmark::State& state)
{
    const Surface& s = sharedSurface();
    QVector<ContourLevel> levels;
    for (double value : s.levels) {
        ContourLevel l;
        l.value = value;
        levels.append(l);
    }
    long points = 0;
    for (auto _ : state) {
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
    GDALAllRegister();
    const Surface& s = sharedSurface();
    GDALDriver* mem = GetGDALDriverManager()->GetDriverByName("MEM");
    GDALDriver* memVector = GetGDALDriverManager()->GetDriverByName("Memory");
    GDALDataset* raster = mem->Create("", kSize, kSize, 1, GDT_Float64, nullptr);
    // GDAL's rows run from the top; flip so both see the same surface.
    std::vector<double> rows(size_t(kSize) * kSize);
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
        GDALDataset* out = memVector->Create("", 0, 0, 0, GDT_Unknown, nullptr);
        OGRLayer* layer = out->CreateLayer("contour", nullptr, wkbLineString25D, nullptr);
        OGRFieldDefn id("ID", OFTInteger);
        layer->CreateField(&id);
        OGRFieldDefn elev("ELEV", OFTReal);
        layer->CreateField(&elev);
        std::vector<double> levels = s.levels;
        GDALContourGenerate(band, 0, 0, int(levels.size()), levels.data(), FALSE, 0, layer, 0, 1,
                            nullptr, nullptr);
        features = layer->GetFeatureCount();
        GDALClose(out);
    }
    state.counters["features"] = double(features);
    GDALClose(raster);
}
BENCHMARK(BM_GdalContourGenerate)->Unit(benchmark::kMillisecond);

}  // namespace

