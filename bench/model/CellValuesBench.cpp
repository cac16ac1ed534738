// One cell's values as the model property table shows them after a project opens: every array
// type of its rows read at one cell of a 1000 x 1000 x 3 model whose arrays are stored but have
// no working files yet (GetCellValue, the files and caches taken away before each round), against
// bare sqlite3 and zlib that inflate each stored row of the cell's layer only as far as the cell
// and byte-swap its value. Both sides must give the same values, bit for bit.
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QStringList>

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

struct CellValuesModel : BenchModflowModel
{
    CellValuesModel() : BenchModflowModel(kColumns, kRows, kLayers, 1)
    {
        for (int array = 0; array < int(std::size(kStored)); ++array) {
            for (int layer = 0; layer < kLayers; ++layer) {
                std::vector<double> values(kCellsPerLayer);
                for (int i = 0; i < kCellsPerLayer; ++i)
                    values[size_t(i)] = storedValue(array, layer, i);
                ModelDataStore::writeDoubleArray(model.m_id, "ModelData", kStored[array], layer, -1, -1,
                                                 kCellsPerLayer, values.data());
            }
        }
    }

    // What a project just opened holds: no working files, no tops or bottoms in memory.
    void forgetWorkingCopies()
    {
        model.DeleteAllLayerBinaryFiles();
    }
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

// The bare side: each type's row of the cell's layer, inflated up to the cell's value; the
// largest double without a row.
double bareCellValue(BareModelData& rows, const QByteArray& name, int layer, int index, std::vector<unsigned char>& buffer)
{
    double value = std::numeric_limits<double>::max();
    rows.visitStored("bench", name.constData(), layer, -1, -1, [&](const unsigned char* blob, int length) {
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
        const bool read = stream.avail_out == 0;
        if (read) {
            const unsigned char* at = buffer.data() + wanted - 8;
            value = bare_bytes::takeDouble(at);
        }
        inflateEnd(&stream);
        return read;
    });
    return value;
}

void CellValuesAgainstBareReads(benchmark::State& state)
{
    CellValuesModel& m = keptFixture<CellValuesModel>();
    const QStringList types = tableTypes();
    std::vector<QByteArray> upperTypes;
    for (const QString& type : types)
        upperTypes.push_back(type.toUpper().toUtf8());
    const int layer = 1;
    const int index2D = 500 * kColumns + 500;  // the middle of the grid
    BareModelData bare(m.project.path);
    std::vector<unsigned char> buffer;
    std::vector<double> program(size_t(types.size())), baseline(program.size());
    // paired_timing::run cannot take the files away outside the timed part: the same pairing here.
    double programCpu = 0.0, bareCpu = 0.0;
    for (auto _ : state) {
        m.forgetWorkingCopies();
        programCpu += paired_timing::measure([&] {
            for (int t = 0; t < types.size(); ++t)
                program[size_t(t)] = m.model.GetCellValue(layer * kCellsPerLayer + index2D, types[t]);
        }).cpu;
        bareCpu += paired_timing::measure([&] {
            for (size_t t = 0; t < upperTypes.size(); ++t)
                baseline[t] = bareCellValue(bare, upperTypes[t], layer, index2D, buffer);
        }).cpu;
    }
    const double n = double(state.iterations());
    state.counters["program_cpu_ms"] = 1e3 * programCpu / n;
    state.counters["bare_cpu_ms"] = 1e3 * bareCpu / n;
    state.counters["cpu_ratio"] = bareCpu > 0.0 ? programCpu / bareCpu : 0.0;
    const bool leftFiles = !QDir(m.model.GetBinaryFolder(false)).entryList({"*.bin"}, QDir::Files).isEmpty();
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
