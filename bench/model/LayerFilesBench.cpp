// Single-cell reads through the per-layer working files: 10^6 random IBOUND look-ups on a
// 1000 x 1000 x 10 grid with GetCellValue, against bare pread calls on the same files. Both sides
// must add up the cells to the sum known when the files were written: a side that read nothing
// (a missing file reads as a failure, fast) is reported as an error, not timed.
//
// The model has an id of its own: stored rows written for a model id drop the layer files of
// every live model of that id (ZModflowData::ArrayRowsChanged), and the other fixtures of this
// program, kept alive beside this one in projects of their own, store their IBOUND rows for
// models named "bench". Run between two repetitions of this case, they took its first layers'
// files away.
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "app/ZDatabase.h"
#include "app/ZObjectData.h"
#include "support/BenchProject.h"

#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kColumns = 1000;
constexpr int kRows = 1000;
constexpr int kLayers = 10;
constexpr int kCellsPerLayer = kColumns * kRows;
constexpr int kReads = 1000000;

// A model whose IBOUND working files hold -1, 0 or 1 per cell, and the cells to read.
struct IboundFiles
{
    IboundFiles()
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = QStringLiteral("layer_files_bench");
        model->projectFolder = project.folder.path();
        auto* dis = new ZModflowDiscretization(model.get());
        dis->NCOL = kColumns;
        dis->NROW = kRows;
        dis->NLAY = kLayers;
        writeFiles();
    }

    void writeFiles()
    {
        std::mt19937 random(4321);
        std::uniform_int_distribution<int> code(-1, 1);
        std::vector<signed char> codes;
        codes.reserve(std::size_t(kCellsPerLayer) * kLayers);
        for (int layer = 0; layer < kLayers; ++layer) {
            QList<double> values;
            values.reserve(kCellsPerLayer);
            for (int i = 0; i < kCellsPerLayer; ++i) {
                codes.push_back(static_cast<signed char>(code(random)));
                values.append(codes.back());
            }
            model->WriteLayerBinaryFile(QStringLiteral("MDT_IBOUND"), layer, values);
        }
        std::uniform_int_distribution<int> pick(0, kCellsPerLayer * kLayers - 1);
        cells.clear();
        cells.reserve(kReads);
        expectedSum = 0.0;
        for (int i = 0; i < kReads; ++i) {
            cells.push_back(pick(random));
            expectedSum += codes[std::size_t(cells.back())];
        }
    }

    // Other benchmarks of this program, run in between, may have taken the folder away.
    void keepFiles()
    {
        for (int layer = 0; layer < kLayers; ++layer)
            if (!QFile::exists(layerFile(layer))) {
                writeFiles();
                return;
            }
    }

    BenchProject project;
    std::unique_ptr<ZModflowData> model;
    QString layerFile(int layer) const
    {
        return model->GetBinaryFolderPath(false) + QStringLiteral("MDT_IBOUND_Layer%1.bin").arg(layer + 1);
    }

    std::vector<int> cells;
    double expectedSum = 0.0;
};

IboundFiles& files()
{
    static IboundFiles shared;
    shared.project.use();
    shared.keepFiles();
    return shared;
}

// GetCellValue for the cells against the same cells read with pread from the layer files, opened
// once, in the same iterations; both sums must be the cells' values.
void GetCellValueAgainstBarePread(benchmark::State& state)
{
    IboundFiles& f = files();
    const QString key = QStringLiteral("MDT_IBOUND");
    std::vector<int> descriptors;
    for (int layer = 0; layer < kLayers; ++layer)
        descriptors.push_back(::open(QFile::encodeName(f.layerFile(layer)).constData(), O_RDONLY));
    double programSum = 0.0, bareSum = 0.0;
    paired_timing::run(
        state,
        [&] {
            programSum = 0.0;
            for (int cell : f.cells)
                programSum += f.model->GetCellValue(cell, key);
            benchmark::DoNotOptimize(programSum);
        },
        [&] {
            bareSum = 0.0;
            for (int cell : f.cells) {
                double value = 0.0;
                const off_t offset = off_t(cell % kCellsPerLayer) * off_t(sizeof(double));
                if (::pread(descriptors[size_t(cell / kCellsPerLayer)], &value, sizeof value, offset) == sizeof value)
                    bareSum += value;
            }
            benchmark::DoNotOptimize(bareSum);
        });
    for (int descriptor : descriptors)
        ::close(descriptor);
    if (programSum != f.expectedSum || bareSum != f.expectedSum)
        state.SkipWithError("a side did not read the cells' values");
    state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(GetCellValueAgainstBarePread)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
