// Single-cell reads through the per-layer working files: 10^6 random IBOUND look-ups on a
// 1000 x 1000 x 10 grid with GetCellValue, against the same cells read from read-only mappings of
// the same files (the least a read of a value already on this machine can cost: a load from
// memory); once with the files already read (kept in memory, mapped), once as the first reads of
// a model that has read none of them (the files copied in, mapped then). Both sides must add up the cells to the sum known when the files were written: a side
// that read nothing (a missing file reads as a failure, fast) is reported as an error, not timed.
//
// The model has an id of its own: stored rows written for a model id drop the layer files of
// every live model of that id (ZModflowData::ArrayRowsChanged), and the other fixtures of this
// program, kept alive beside this one in projects of their own, store their IBOUND rows for
// models named "bench". Run between two repetitions of this case, they took its first layers'
// files away.
#include "core/model/ZModflowData.h"
#include "core/model/ModelParts.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "support/BenchProject.h"

#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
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
        model = newModel();
        writeFiles();
    }

    // A model of the files that has read none of them yet (nothing kept in memory).
    std::unique_ptr<ZModflowData> newModel() const
    {
        auto made = std::make_unique<ZModflowData>();
        made->m_id = QStringLiteral("layer_files_bench");
        made->setProjectFolder(project.folder.path());
        auto* dis = new ZModflowDiscretization(made->packageParts());
        dis->NCOL = kColumns;
        dis->NROW = kRows;
        dis->NLAY = kLayers;
        return made;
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

// The layer files mapped for reading, each whole; an empty pointer for a file that would not map.
class MappedLayers
{
public:
    explicit MappedLayers(const IboundFiles& f)
    {
        for (int layer = 0; layer < kLayers; ++layer) {
            const int descriptor = ::open(QFile::encodeName(f.layerFile(layer)).constData(), O_RDONLY | O_CLOEXEC);
            struct stat status {};
            void* mapped = MAP_FAILED;
            if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && status.st_size > 0)
                mapped = ::mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_SHARED, descriptor, 0);
            if (descriptor >= 0)
                ::close(descriptor);
            m_layers.push_back(mapped == MAP_FAILED ? Mapping{} : Mapping{static_cast<const char*>(mapped), size_t(status.st_size)});
        }
    }
    ~MappedLayers()
    {
        for (const Mapping& m : m_layers)
            if (m.bytes)
                ::munmap(const_cast<char*>(m.bytes), m.size);
    }
    MappedLayers(const MappedLayers&) = delete;
    MappedLayers& operator=(const MappedLayers&) = delete;

    bool complete() const
    {
        for (const Mapping& m : m_layers)
            if (m.size < size_t(kCellsPerLayer) * sizeof(double))
                return false;
        return true;
    }
    double value(int cell) const
    {
        double v;
        std::memcpy(&v, m_layers[size_t(cell / kCellsPerLayer)].bytes + size_t(cell % kCellsPerLayer) * sizeof(double),
                    sizeof v);
        return v;
    }

private:
    struct Mapping {
        const char* bytes = nullptr;
        size_t size = 0;
    };
    std::vector<Mapping> m_layers;
};

// GetCellValue for the cells against the same cells loaded from the mapped layer files, mapped
// once, in the same iterations; both sums must be the cells' values.
void GetCellValueAgainstBareMapping(benchmark::State& state)
{
    IboundFiles& f = files();
    const QString key = QStringLiteral("MDT_IBOUND");
    const MappedLayers mapped(f);
    if (!mapped.complete()) {
        state.SkipWithError("a layer file did not map");
        return;
    }
    // Each side loops over the cells and adds up into locals of its own: neither pays for stores
    // and loads of a captured sum, nor for the fixture's members loaded again after a call.
    double programSum = 0.0, bareSum = 0.0;
    paired_timing::run(
        state,
        [&] {
            const ZModflowData& model = *f.model;
            const QString& array = key;
            const std::vector<int>& cells = f.cells;
            double sum = 0.0;
            for (int cell : cells)
                sum += model.GetCellValue(cell, array);
            benchmark::DoNotOptimize(sum);
            programSum = sum;
        },
        [&] {
            const MappedLayers& layers = mapped;
            const std::vector<int>& cells = f.cells;
            double sum = 0.0;
            for (int cell : cells)
                sum += layers.value(cell);
            benchmark::DoNotOptimize(sum);
            bareSum = sum;
        });
    if (programSum != f.expectedSum || bareSum != f.expectedSum)
        state.SkipWithError("a side did not read the cells' values");
    state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(GetCellValueAgainstBareMapping)->Unit(benchmark::kMillisecond)->Iterations(5);

// The cells' sum through GetCellValue of the model's read-only array.
double programSum(const ZModflowData& model, const QString& array, const std::vector<int>& cells)
{
    double sum = 0.0;
    for (int cell : cells)
        sum += model.GetCellValue(cell, array);
    return sum;
}

// The first reads: the same 10^6 cells through GetCellValue of a model that has read none of the
// files yet (each layer's file copied into memory at its first cell), against the files mapped
// then and the cells loaded from the new mappings (the pages faulted in at their first cell). The
// files are in the page cache for both. A new model is made and a mapping undone outside the
// time; each iteration both sides, the order swapped from one to the next; both sums must be the
// cells' values.
void GetCellValueFirstReadAgainstBareMapping(benchmark::State& state)
{
    IboundFiles& f = files();
    const QString key = QStringLiteral("MDT_IBOUND");
    double programTotal = 0.0, bareTotal = 0.0;
    auto program = [&](paired_timing::Spent& total) {
        const std::unique_ptr<ZModflowData> model = f.newModel();
        double sum = 0.0;
        const paired_timing::Spent spent = paired_timing::measure([&] { sum = programSum(*model, key, f.cells); });
        total.cpu += spent.cpu;
        total.wall += spent.wall;
        programTotal = sum;
        // A model deletes its id's data when it goes: the files are the fixture's, they stay.
        model->m_id.clear();
    };
    auto bare = [&](paired_timing::Spent& total) {
        std::optional<MappedLayers> layers;
        double sum = 0.0;
        const paired_timing::Spent spent = paired_timing::measure([&] {
            layers.emplace(f);
            if (!layers->complete()) {
                sum = std::nan("");
                return;
            }
            for (int cell : f.cells)
                sum += layers->value(cell);
        });
        total.cpu += spent.cpu;
        total.wall += spent.wall;
        bareTotal = sum;
    };
    paired_timing::Spent programSpent, bareSpent, untimed;
    program(untimed);
    bare(untimed);
    bool programFirst = true;
    bool same = programTotal == f.expectedSum && bareTotal == f.expectedSum;
    for (auto _ : state) {
        if (programFirst) {
            program(programSpent);
            bare(bareSpent);
        } else {
            bare(bareSpent);
            program(programSpent);
        }
        programFirst = !programFirst;
        same = same && programTotal == f.expectedSum && bareTotal == f.expectedSum;
    }
    if (!same) {
        state.SkipWithError("a side did not read the cells' values");
        return;
    }
    paired_timing::report(state, programSpent, bareSpent);
    state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(GetCellValueFirstReadAgainstBareMapping)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
