// "modflow.wel" of 100,000 stored wells in each of 20 stress periods (every well with the default
// concentration slots, as new wells have them) against a bare loop that prints the same lines with
// "%.15G" from wells in memory; and the loading of the periods through the package against bare
// sqlite3, zlib and a pointer walk that decode the same stored chunks. Each pair is measured in
// the same iterations (support/PairedTiming.h).
#include "support/BareModelData.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"

#include "packages/ZModflowWELPackage.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWells = 100000;
constexpr int kPeriods = 20;
constexpr int kColumns = 1000;

struct WellModel : BenchModflowModel
{
    WellModel() : BenchModflowModel(kColumns, kWells / kColumns, 1, kPeriods)
    {
        wells.reserve(kWells);
        for (int i = 0; i < kWells; ++i) {
            ZModflowWell well(0, i / kColumns, i % kColumns, -0.5 * (i % 97 + 1), 1000.0 + i % 7);
            well.cellindex2D = well.cellindex3D = i;
            wells << well;
        }
        wel = new ZModflowWELPackage(&model);  // owned by the model
        for (int p = 0; p < kPeriods; ++p)
            wel->SaveCells(p, wells, true);
    }

    ZModflowWELPackage* wel = nullptr;
    QVector<ZModflowWell> wells;
};

WellModel& wellModel()
{
    // Kept to the end of the program: the database and model outlive every benchmark (the run's
    // temporary folder is removed by the shared main).
    static WellModel* model = new WellModel;
    model->project.use();
    return *model;
}

// ---- The bare sides ----

// A stored well read by walking the bytes: the numbers the file needs, and whether the stored
// concentrations are the default list.
struct BareWell
{
    int layer, column, row, index3D, parameter;
    double q, density;
    bool defaultConcentrations;
};

class ByteWalk
{
public:
    ByteWalk(const unsigned char* p, const unsigned char* end) : m_p(p), m_end(end) {}
    bool has(size_t n) const { return size_t(m_end - m_p) >= n; }
    quint32 u32()
    {
        const quint32 v = quint32(m_p[0]) << 24 | quint32(m_p[1]) << 16 | quint32(m_p[2]) << 8 | m_p[3];
        m_p += 4;
        return v;
    }
    double f64()
    {
        quint64 bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | m_p[i];
        m_p += 8;
        double v = 0.0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    bool skipString()
    {
        if (!has(4))
            return false;
        const quint32 bytes = u32();
        if (bytes == 0xFFFFFFFFu)
            return true;
        if (!has(bytes))
            return false;
        m_p += bytes;
        return true;
    }
    const unsigned char* at() const { return m_p; }
    void skip(size_t n) { m_p += n; }

private:
    const unsigned char* m_p;
    const unsigned char* m_end;
};

bool decodeBareChunk(const unsigned char* p, size_t size, const std::vector<unsigned char>& none,
                     std::vector<BareWell>& wells)
{
    ByteWalk walk(p, p + size);
    if (!walk.has(4))
        return false;
    const quint32 count = walk.u32();
    wells.reserve(wells.size() + count);
    for (quint32 i = 0; i < count; ++i) {
        BareWell w{};
        if (!walk.has(8))
            return false;
        walk.f64();  // data version
        if (!walk.skipString() || !walk.skipString() || !walk.has(5 * 4 + 2 * 8 + 4 + 4))
            return false;
        w.layer = int(walk.u32());
        w.column = int(walk.u32());
        w.row = int(walk.u32());
        walk.u32();  // 2-D index
        w.index3D = int(walk.u32());
        w.q = walk.f64();
        w.density = walk.f64();
        w.parameter = int(walk.u32());
        const quint32 concentrationCount = walk.u32();
        if (!walk.has(size_t(concentrationCount) * 8))
            return false;
        w.defaultConcentrations = concentrationCount == 0
                                  || (concentrationCount * 8 == none.size()
                                      && std::memcmp(walk.at(), none.data(), none.size()) == 0);
        walk.skip(size_t(concentrationCount) * 8);
        wells.push_back(w);
    }
    return true;
}

// Every period's chunk rows selected with sqlite3, inflated with zlib's uncompress and walked.
struct BarePeriodLoad
{
    explicit BarePeriodLoad(WellModel& m) : model(m), none(BareModelData::defaultConcentrationBlock())
    {
        sqlite3_open_v2(m.project.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db,
                           "SELECT Data FROM ModelData WHERE ModelID = ? AND Name = ? AND Period = ? AND Layer = -1 "
                           "AND Species = -1",
                           -1, &select, nullptr);
    }
    ~BarePeriodLoad()
    {
        sqlite3_finalize(select);
        sqlite3_close(db);
    }

    bool operator()()
    {
        bool complete = true;
        storedBytes = 0;
        for (int p = 0; p < kPeriods; ++p) {
            std::vector<BareWell> wells;
            for (int chunk = 0;; ++chunk) {
                const QByteArray name = model.wel->cellsChunkName(chunk).toUpper().toUtf8();
                sqlite3_bind_text(select, 1, "bench", -1, SQLITE_STATIC);
                sqlite3_bind_text(select, 2, name.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(select, 3, p);
                const bool row = sqlite3_step(select) == SQLITE_ROW;
                if (row) {
                    const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(select, 0));
                    const int length = sqlite3_column_bytes(select, 0);
                    storedBytes += length;
                    uLongf size = length > 4 ? uLongf(blob[0]) << 24 | uLongf(blob[1]) << 16 | uLongf(blob[2]) << 8 | blob[3] : 0;
                    bytes.resize(size);
                    complete = complete && length > 4 && uncompress(bytes.data(), &size, blob + 4, uLong(length - 4)) == Z_OK
                               && decodeBareChunk(bytes.data(), size, none, wells);
                }
                sqlite3_reset(select);
                if (!row)
                    break;
            }
            complete = complete && int(wells.size()) == kWells;
            benchmark::DoNotOptimize(wells.data());
        }
        return complete;
    }

    WellModel& model;
    std::vector<unsigned char> none;
    std::vector<unsigned char> bytes;
    qint64 storedBytes = 0;  // the compressed rows of every period read by the last load
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
};

bool bareWellFile(const WellModel& m, const QByteArray& path)
{
    FILE* file = std::fopen(path.constData(), "wb");
    if (!file)
        return false;
    std::fprintf(file, "#Modflow Well Package Input File\r\n%d 308 NOPRINT -- 2. MXACTW IWELCB [Option]\r\n", kWells);
    for (int p = 0; p < kPeriods; ++p) {
        std::fprintf(file, "%d 0  -- 5. ITMP NP. Stress Period %d\r\n", kWells, p + 1);
        for (int i = 0; i < m.wells.size(); ++i) {
            const ZModflowWell& w = m.wells.at(i);
            std::fprintf(file, "%d %d %d %.15G %d %s\r\n", w.Layer + 1, w.Row + 1, w.Column + 1, w.Q, w.cellindex3D,
                         i == 0 ? " -- 6. Layer Row Column Q [WELDENS] [WELLID]" : "");
        }
    }
    return std::fclose(file) == 0;
}

// ---- The pairs ----

// Loading every period's wells through the package (each period's list as the writer and the
// display get it) against the bare load of the same chunks; stored_MB is their stored size.
void WellPeriodsLoadAgainstBareInflate(benchmark::State& state)
{
    WellModel& m = wellModel();
    BarePeriodLoad bare(m);
    bool complete = true;
    paired_timing::run(
        state,
        [&] {
            for (int p = 0; p < kPeriods; ++p) {
                bool found = false;
                complete = m.wel->LoadCells(p, found).size() == kWells && complete;
            }
        },
        [&] { complete = bare() && complete; });
    state.counters["stored_MB"] = double(bare.storedBytes) / 1e6;
    if (!complete)
        state.SkipWithError("a period did not load whole");
}
BENCHMARK(WellPeriodsLoadAgainstBareInflate)->Unit(benchmark::kMillisecond)->Iterations(2);

void WellFileAgainstBareLoop(benchmark::State& state)
{
    WellModel& m = wellModel();
    const QByteArray barePath = m.project.folder.filePath("bare.wel").toLocal8Bit();
    bool complete = true;
    paired_timing::run(
        state,
        [&] {
            m.wel->rebuildInputFile = true;
            complete = m.wel->WriteInputFile(nullptr, m.project.folder.path() + "/") == ZModflowPackage::FileBuilt && complete;
        },
        [&] { complete = bareWellFile(m, barePath) && complete; });
    if (!complete)
        state.SkipWithError("a file was not written");
}
BENCHMARK(WellFileAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
