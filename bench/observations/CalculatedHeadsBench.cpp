// Calculated heads at 500 observation points from a large binary head file (500 x 400 cells,
// 5 layers, 60 saved steps: 300 records, 240 MB) against a bare stdio loop that reads every
// record with fread and makes the same values (the four cells around each point weighted, the
// layers of a point spread over two averaged per time), paired in the same iterations; both
// sides' values must agree at the end.
#include "core/observations/ZObservation.h"
#include "support/BenchHeadFile.h"
#include "support/BenchModflowModel.h"
#include "support/BenchRun.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

constexpr int kColumns = 500;
constexpr int kRows = 400;
constexpr int kLayers = 5;
constexpr int kSteps = 60;
constexpr int kPoints = 500;

struct HeadFileWithPoints
{
    HeadFileWithPoints() : bench(kColumns, kRows, kLayers, 1), set(&bench.model)
    {
        written = writeBenchHeadFile(bench.model.GetModelFolderPath(true) + bench.model.results().headFileName, kColumns, kRows,
                                     kLayers, kSteps);
        // Points spread over the grid, each in one layer or spread over two, interpolated
        // between the four cell centres around them.
        for (int i = 0; i < kPoints; ++i) {
            ObservationPoint p;
            p.col = 1 + (i * 37) % (kColumns - 2);
            p.row = 1 + (i * 53) % (kRows - 2);
            p.local = ZPoint2D(0.25 + 0.5 * (i % 2), 0.75 - 0.5 * (i % 3 == 0));
            p.a1 = 1.0f;
            p.a2 = 2.0f;
            p.a3 = 3.0f;
            p.a4 = 4.0f;
            if (i % 4 == 0) {
                p.Layer = -1;
                p.TierBlend = {0.5, 0.5, 0, 0, 0};
            } else {
                p.Layer = i % kLayers;
            }
            set.points.insert(p.id, p);
        }
    }

    BenchModflowModel bench;
    ZObservation set;
    bool written = false;
};

// The point's value in one layer's record: the four cell centres around it weighted by a1..a4,
// cells without value left out; `none` where there is no value.
float barePointValue(const std::vector<float>& values, const ObservationPoint& p, float none)
{
    const int c0 = p.local.x > 0.5 ? p.col : p.col - 1;
    const int r0 = p.local.y > 0.5 ? p.row - 1 : p.row;
    const int columns[4] = {c0, c0 + 1, c0 + 1, c0};
    const int rows[4] = {r0, r0, r0 + 1, r0 + 1};
    const float weights[4] = {p.a1, p.a2, p.a3, p.a4};
    float weight = 0.0f, sum = 0.0f;
    for (int k = 0; k < 4; ++k) {
        if (columns[k] < 0 || rows[k] < 0 || columns[k] >= kColumns || rows[k] >= kRows)
            continue;
        const float v = values[size_t(columns[k] + rows[k] * kColumns)];
        if (v == none)
            continue;
        weight += weights[k];
        sum += weights[k] * v;
    }
    return weight > 0.0f ? sum / weight : none;
}

// Per point, its weighted head sums and weights per output time, in the file's time order.
struct BareSums
{
    std::vector<double> weighted, weights;
};

// The calculated heads of every point per output time, read with fread alone; empty when the
// file cannot be read. The head file holds records of a 44-byte header and a layer's floats.
std::vector<std::vector<double>> bareCalculatedHeads(const char* path, const std::vector<ObservationPoint>& points,
                                                     double none)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return {};
    std::vector<float> values(size_t(kColumns) * kRows);
    std::map<float, size_t> timeOrder;
    std::vector<BareSums> sums(points.size());
    unsigned char header[44];
    while (std::fread(header, 1, sizeof header, file) == sizeof header) {
        float time = 0.0f;
        qint32 layer = 0;
        std::memcpy(&time, header + 12, 4);
        std::memcpy(&layer, header + 40, 4);
        if (std::fread(values.data(), sizeof(float), values.size(), file) != values.size())
            break;
        const size_t t = timeOrder.emplace(time, timeOrder.size()).first->second;
        for (size_t k = 0; k < points.size(); ++k) {
            const ObservationPoint& p = points[k];
            const double w = layer - 1 < p.TierBlend.size() ? p.TierBlend[layer - 1] : 0.0;
            if (w <= 0.0)
                continue;
            sums[k].weighted.resize(timeOrder.size());
            sums[k].weights.resize(timeOrder.size());
            const double v = barePointValue(values, p, float(none));
            if (v == none)
                continue;
            sums[k].weighted[t] += w * v;
            sums[k].weights[t] += w;
        }
    }
    std::fclose(file);
    std::vector<std::vector<double>> heads(points.size());
    for (size_t k = 0; k < points.size(); ++k)
        for (size_t t = 0; t < sums[k].weights.size(); ++t)
            if (sums[k].weights[t] > 0.0)
                heads[k].push_back(sums[k].weighted[t] / sums[k].weights[t]);
    return heads;
}

// The points as the program weights them: one layer's proportion 1 unless spread over layers.
std::vector<ObservationPoint> pointsWithLayerProportions(const ZObservation& set)
{
    std::vector<ObservationPoint> points;
    for (ObservationPoint p : set.points) {
        if (p.Layer >= 0) {
            p.TierBlend = QList<double>();
            for (int layer = 0; layer < kLayers; ++layer)
                p.TierBlend << (layer == p.Layer ? 1.0 : 0.0);
        }
        points.push_back(p);
    }
    return points;
}

bool sameHeads(const ZObservation& set, const std::vector<std::vector<double>>& bare)
{
    size_t k = 0;
    for (const ObservationPoint& p : set.points) {
        if (k >= bare.size() || int(bare[k].size()) != p.headCalculated.size())
            return false;
        for (int t = 0; t < p.headCalculated.size(); ++t)
            if (std::fabs(p.headCalculated[t].calculatedValue - bare[k][size_t(t)]) > 1e-6)
                return false;
        ++k;
    }
    return k == bare.size();
}

void BM_CalculatedHeadsAgainstTheirRecords(benchmark::State& state)
{
    HeadFileWithPoints data;
    if (!data.written) {
        state.SkipWithError("the head file could not be written");
        return;
    }
    const QByteArray path = QFile::encodeName(data.bench.model.GetModelFolderPath(true) + data.bench.model.results().headFileName);
    const std::vector<ObservationPoint> points = pointsWithLayerProportions(data.set);
    const double none = data.bench.model.runSettings().HDRY;
    std::vector<std::vector<double>> bare;
    int values = 0;
    paired_timing::run(
        state,
        [&] {
            data.set.InvalidateHeadValues();
            data.set.ComputeCalculatedHeads();
            values = 0;
            for (const ObservationPoint& p : data.set.points)
                values += p.headCalculated.size();
        },
        [&] { bare = bareCalculatedHeads(path.constData(), points, none); });
    if (values != kPoints * kSteps)
        state.SkipWithError("not every point got a value at every step");
    else if (!sameHeads(data.set, bare))
        state.SkipWithError("the program's heads differ from the bare loop's");
}
BENCHMARK(BM_CalculatedHeadsAgainstTheirRecords)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
