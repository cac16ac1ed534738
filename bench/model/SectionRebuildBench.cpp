// The model side of a cross-section rebuild on a 500 x 500 x 10 grid: the row's IBOUND, ICBUND,
// tops and bottoms read from the 40 stored rows, and the lines and outlines of the section, against
// a bare read and decode of the same 40 rows (sqlite3, zlib and a byte loop).
#include "app/XEnum.h"
#include "model/SectionGridGeometry.h"
#include "model/ZModflowUtility.h"
#include "support/BareModelData.h"
#include "support/CellArrayBenchProject.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSide = 500;
constexpr int kLayers = 10;
constexpr int kRow = 250;

const char* const kArrays[] = {"MDT_IBOUND", "MDT_ICBOUND", "MDT_CellTop", "MDT_CellBottom"};

struct SectionProject : CellArrayBenchProject
{
    SectionProject() : CellArrayBenchProject(kSide, kSide, kLayers)
    {
        for (const char* name : kArrays)
            for (int layer = 0; layer < kLayers; ++layer) {
                QList<double> values;
                values.reserve(kSide * kSide);
                for (int i = 0; i < kSide * kSide; ++i) {
                    const QString key = QString::fromLatin1(name);
                    if (key == "MDT_CellTop")
                        values << -10.0 * layer + (i % 7);
                    else if (key == "MDT_CellBottom")
                        values << -10.0 * (layer + 1);
                    else
                        values << ((i / kSide + i % kSide + layer) % 11 == 0 ? -1 : 1);
                }
                ZModflowUtility::writeDoubleList("bench", "ModelData", QString::fromLatin1(name), layer, -1, -1, values);
            }
    }
};

void BM_SectionRebuild(benchmark::State& state)
{
    SectionProject project;
    for (auto _ : state) {
        QList<double> sections[4];
        for (int a = 0; a < 4; ++a)
            ZModflowUtility::readRowSection("bench", "ModelData", QString::fromLatin1(kArrays[a]), kLayers, kSide,
                                            kRow, -1, -1, sections[a], 0.0);
        SectionGridGeometry::Section s;
        s.layers = kLayers;
        s.positions = kSide;
        for (int p = 0; p <= kSide; ++p)
            s.edges << 100.0 * p;
        s.tops = sections[2];
        s.bottoms = sections[3];
        const QList<double>& ibound = sections[0];
        auto active = [&](int i) { return ibound[i] > 0; };
        auto fixed = [&](int i) { return ibound[i] < 0; };
        benchmark::DoNotOptimize(SectionGridGeometry::testedCellLines(s, [&](int i) { return ibound[i] != 0; }));
        benchmark::DoNotOptimize(SectionGridGeometry::perimeter(s, active));
        benchmark::DoNotOptimize(SectionGridGeometry::perimeter(s, fixed));
    }
}

void BM_BareReadOfTheSameRows(benchmark::State& state)
{
    SectionProject project;
    BareModelData bare(project.path);
    for (auto _ : state) {
        for (const char* name : kArrays)
            for (int layer = 0; layer < kLayers; ++layer) {
                std::vector<double> values;
                if (!bare.readDoubles("bench", QByteArray(name).toUpper().constData(), layer, -1, -1, values)
                    || values.size() != size_t(kSide) * kSide)
                    state.SkipWithError("a row did not read");
                benchmark::DoNotOptimize(values.data());
            }
    }
}

}  // namespace

BENCHMARK(BM_SectionRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareReadOfTheSameRows)->Unit(benchmark::kMillisecond)->Iterations(5);
