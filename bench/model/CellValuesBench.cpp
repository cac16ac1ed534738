// One cell's values as the model property table shows them after a project opens: every array
// type of its rows read at one cell of a 1000 x 1000 x 3 model whose arrays are stored but have
// no working files yet (GetCellValue, the files and caches taken away before each round), against
// bare sqlite3 and zlib that inflate each stored row of the cell's layer only as far as the cell
// and byte-swap its value. Both sides must give the same values, bit for bit.
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ModelDataStore.h"
#include "support/BenchProject.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QStringList>

#include <sqlite3.h>
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kColumns = 1000;
constexpr int kRows = 1000;
constexpr int kLayers = 3;
constexpr int kCellsPerLayer = kColumns * kRows;

// The arrays a model of that kind stores, then the rest of the table's types, which it lacks.
const char* const kStored[] = {"MDT_IBOUND", "MDT_CellTop", "MDT_CellBottom", "MDT_StartingHead",
                               "MDT_HK", "MDT_VK", "MDT_Ss", "MDT_Sy"};
const char* const kAbsent[] = {"MDT_ICBOUND", "MDT_HK_PN", "MDT_VK_PN", "MDT_Ss_PN", "MDT_HANI", "MDT_VANI",
                               "MDT_T", "MDT_VCONT", "MDT_S", "MDT_Porosity", "MDT_RetardationFactor",
                               "MDT_MT3DDSP_AL", "MDT_BulkDensity", "MDT_StopZone", "MDT_SandBox1"};

double storedValue(int array, int layer, int cell)
{
    return 1e-4 * (array + 1) * (1.0 + std::sin(cell * 1e-3 + layer) * 0.5) + (cell % 13) * 1e-6;
}

struct CellValuesModel
{
    CellValuesModel()
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = QStringLiteral("bench");
        model->projectFolder = project.folder.path();
        auto* dis = new ZModflowDiscretization(model.get());
        dis->NCOL = kColumns;
        dis->NROW = kRows;
        dis->NLAY = kLayers;
        for (int array = 0; array < int(std::size(kStored)); ++array) {
            for (int layer = 0; layer < kLayers; ++layer) {
                std::vector<double> values(kCellsPerLayer);
                for (int i = 0; i < kCellsPerLayer; ++i)
                    values[size_t(i)] = storedValue(array, layer, i);
                ModelDataStore::writeDoubleArray(model->m_id, "ModelData", kStored[array], layer, -1, -1,
                                                 kCellsPerLayer, values.data());
            }
        }
    }
    void use() const { project.use(); }

    // What a project just opened holds: no working files, no tops or bottoms in memory.
    void forgetWorkingCopies()
    {
        model->DeleteAllLayerBinaryFiles();
        model->cellTopCache.clear();
        model->cellBottomCache.clear();
    }

    BenchProject project;
    std::unique_ptr<ZModflowData> model;
};

QStringList tableTypes()
{
    QStringList types;
    for (const char* name : kStored)
        types << name;
    for (const char* name : kAbsent)
        types << name;
    return types;
}

// The bare side: each type's row of the cell's layer, inflated up to the cell's value.
struct BareCellRead
{
    explicit BareCellRead(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT Data FROM ModelData WHERE ModelID = 'bench' AND Name = ? AND Layer = ? "
                           "AND Period = -1 AND Species = -1",
                           -1, &select, nullptr);
    }
    ~BareCellRead()
    {
        sqlite3_finalize(select);
        sqlite3_close(db);
    }

    // The value at index of the stored list, or the largest double without a row.
    double value(const QByteArray& name, int layer, int index)
    {
        double value = std::numeric_limits<double>::max();
        sqlite3_bind_text(select, 1, name.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_int(select, 2, layer);
        if (sqlite3_step(select) == SQLITE_ROW) {
            const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(select, 0));
            const int length = sqlite3_column_bytes(select, 0);
            const size_t wanted = 4 + 8 * size_t(index + 1);
            buffer.resize(wanted);
            z_stream stream{};
            inflateInit(&stream);
            stream.next_in = const_cast<unsigned char*>(blob + 4);
            stream.avail_in = uInt(length - 4);
            stream.next_out = buffer.data();
            stream.avail_out = uInt(wanted);
            while (stream.avail_out > 0 && inflate(&stream, Z_NO_FLUSH) == Z_OK) {
            }
            if (stream.avail_out == 0) {
                quint64 bits = 0;
                std::memcpy(&bits, buffer.data() + wanted - 8, 8);
                bits = __builtin_bswap64(bits);
                std::memcpy(&value, &bits, 8);
            }
            inflateEnd(&stream);
        }
        sqlite3_reset(select);
        return value;
    }

    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    std::vector<unsigned char> buffer;
};

void CellValuesAgainstBareReads(benchmark::State& state)
{
    CellValuesModel& m = keptFixture<CellValuesModel>();
    const QStringList types = tableTypes();
    std::vector<QByteArray> upperTypes;
    for (const QString& type : types)
        upperTypes.push_back(type.toUpper().toUtf8());
    const int layer = 1;
    const int index2D = 500 * kColumns + 500;  // the middle of the grid
    BareCellRead bare(m.project.path);
    std::vector<double> program(size_t(types.size())), baseline(program.size());
    // paired_timing::run cannot take the files away outside the timed part: the same pairing here.
    double programCpu = 0.0, bareCpu = 0.0;
    for (auto _ : state) {
        m.forgetWorkingCopies();
        programCpu += paired_timing::measure([&] {
            for (int t = 0; t < types.size(); ++t)
                program[size_t(t)] = m.model->GetCellValue(layer * kCellsPerLayer + index2D, types[t]);
        }).cpu;
        bareCpu += paired_timing::measure([&] {
            for (size_t t = 0; t < upperTypes.size(); ++t)
                baseline[t] = bare.value(upperTypes[t], layer, index2D);
        }).cpu;
    }
    const double n = double(state.iterations());
    state.counters["program_cpu_ms"] = 1e3 * programCpu / n;
    state.counters["bare_cpu_ms"] = 1e3 * bareCpu / n;
    state.counters["cpu_ratio"] = bareCpu > 0.0 ? programCpu / bareCpu : 0.0;
    const bool leftFiles = !QDir(m.model->GetBinaryFolder(false)).entryList({"*.bin"}, QDir::Files).isEmpty();
    state.counters["working_files_made"] = leftFiles ? 1 : 0;
    m.forgetWorkingCopies();
    bool same = std::memcmp(program.data(), baseline.data(), program.size() * sizeof(double)) == 0;
    for (int array = 0; array < int(std::size(kStored)); ++array)
        same = same && baseline[size_t(array)] == storedValue(array, layer, index2D);
    if (!same)
        state.SkipWithError("the two sides read different values");
}
BENCHMARK(CellValuesAgainstBareReads)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
