// "modflow.wel" of 100,000 stored wells in each of 20 stress periods (every well with the default
// concentration slots, as new wells have them) against a bare loop that loads the same stored
// chunks and prints their lines from std::to_chars' shortest digits (BareText::realFromShortest);
// and the loading of the periods through the package against bare sqlite3, zlib and a pointer
// walk that decode the same stored rows into records of the same content (place, cell indices,
// numbers, strings, species slots and other auxiliary values), checked field by field against
// the package's before they are timed; and one period of 10^4, 10^5 and 10^6 wells loaded the
// same two ways, with the page faults of each side and the memory the load takes. Each pair is
// measured in the same iterations (support/PairedTiming.h).
#include "support/BareListLines.h"
#include "support/BareModelData.h"
#include "support/BareText.h"
#include "support/BenchModflowModel.h"
#include "support/PageFaults.h"
#include "support/PairedTiming.h"
#include "support/SameValues.h"

#include "core/packages/wel/ZModflowWELPackage.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <zlib.h>

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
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
            ZModflowWELCell well(0, i / kColumns, i % kColumns, -0.5 * (i % 97 + 1), 1000.0 + i % 7);
            well.cellindex2D = well.cellindex3D = i;
            wells << well;
        }
        wel = new ZModflowWELPackage(model.packageParts());  // owned by the model
        for (int p = 0; p < kPeriods; ++p)
            wel->SaveCells(p, wells, true);
    }

    ZModflowWELPackage* wel = nullptr;
    QVector<ZModflowWELCell> wells;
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

// A stored well as the package's record holds it once loaded, in plain types: its version, name
// and key (UTF-16, as stored), place and cell indices, numbers, species slots (the one default
// list shared, as the program shares it) and other auxiliary values.
struct BareWell
{
    std::u16string name, id;
    double version = 0.0;
    int layer = 0, column = 0, row = 0, index2D = 0, index3D = 0;
    double q = 0.0, density = 0.0;
    int parameter = 0;
    std::shared_ptr<const std::vector<double>> concentrations;
    std::vector<double> otherAuxiliary;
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
    // A stream string: its byte count (all ones for a null string), then big-endian UTF-16.
    bool text(std::u16string& out)
    {
        if (!has(4))
            return false;
        const quint32 bytes = u32();
        if (bytes == 0xFFFFFFFFu) {
            out.clear();
            return true;
        }
        if (bytes % 2 != 0 || !has(bytes))
            return false;
        out.resize(bytes / 2);
        for (size_t i = 0; i < out.size(); ++i, m_p += 2)
            out[i] = char16_t(m_p[0] << 8 | m_p[1]);
        return true;
    }
    // A count and as many doubles; false when the bytes are fewer.
    bool doubles(std::vector<double>& out)
    {
        if (!has(4))
            return false;
        const quint32 count = u32();
        if (!has(size_t(count) * 8))
            return false;
        out.resize(count);
        for (double& v : out)
            v = f64();
        return true;
    }
    const unsigned char* at() const { return m_p; }
    void skip(size_t n) { m_p += n; }

private:
    const unsigned char* m_p;
    const unsigned char* m_end;
};

// What a bare decoder shares between records: the default species slots, their stored bytes and
// the grid's size for the cell indices.
struct BareWellForm
{
    std::shared_ptr<const std::vector<double>> noConcentrations =
        std::make_shared<const std::vector<double>>(size_t(ModflowCell::MaximumSpecies), ModflowCell::NoValue);
    std::vector<unsigned char> noConcentrationBytes = BareModelData::defaultConcentrationBlock();
    int columns = 0, rows = 0;
};

// The version a well record takes back after its other auxiliary values, and the first version
// that stores them.
constexpr double kOwnWellVersion = 2.0;
constexpr double kOtherAuxiliaryVersion = 3.0;

bool decodeBareWell(ByteWalk& walk, const BareWellForm& form, BareWell& w)
{
    if (!walk.has(8))
        return false;
    w.version = walk.f64();
    if (!walk.text(w.name) || !walk.text(w.id) || !walk.has(5 * 4 + 2 * 8 + 4 + 4))
        return false;
    w.layer = int(walk.u32());
    w.column = int(walk.u32());
    w.row = int(walk.u32());
    walk.skip(8);  // the stored cell indices: made again from the grid below
    w.q = walk.f64();
    w.density = walk.f64();
    w.parameter = int(walk.u32());
    const quint32 concentrationCount = walk.u32();
    const size_t concentrationBytes = size_t(concentrationCount) * 8;
    if (!walk.has(concentrationBytes))
        return false;
    if (concentrationCount == 0
        || (concentrationBytes == form.noConcentrationBytes.size()
            && std::memcmp(walk.at(), form.noConcentrationBytes.data(), concentrationBytes) == 0)) {
        w.concentrations = form.noConcentrations;
        walk.skip(concentrationBytes);
    } else {
        auto values = std::make_shared<std::vector<double>>(concentrationCount);
        for (double& v : *values)
            v = walk.f64();
        w.concentrations = std::move(values);
    }
    w.otherAuxiliary.clear();
    if (w.version >= kOtherAuxiliaryVersion) {
        if (!walk.doubles(w.otherAuxiliary))
            return false;
        w.version = kOwnWellVersion;
    }
    w.index2D = w.column + w.row * form.columns;
    w.index3D = w.column + (w.row + w.layer * form.rows) * form.columns;
    return true;
}

// A chunk's wells appended to wells; a chunk that does not decode leaves nothing of itself.
bool decodeBareChunk(const unsigned char* p, size_t size, const BareWellForm& form, std::vector<BareWell>& wells)
{
    ByteWalk walk(p, p + size);
    if (!walk.has(4))
        return false;
    const size_t before = wells.size();
    const quint32 count = walk.u32();
    if (wells.capacity() < before + count)
        wells.reserve(std::max(before + count, 2 * wells.capacity()));
    for (quint32 i = 0; i < count; ++i) {
        wells.emplace_back();
        if (!decodeBareWell(walk, form, wells.back())) {
            wells.resize(before);
            return false;
        }
    }
    return true;
}

// The number of records a period's header document gives: the attribute numberofElements, the
// base64 text of a big-endian 32-bit count.
bool bareHeaderCount(const std::vector<unsigned char>& document, quint32& count)
{
    static const char kAttribute[] = "numberofElements=\"";
    const char* text = reinterpret_cast<const char*>(document.data());
    const char* end = text + document.size();
    const char* at = std::search(text, end, kAttribute, kAttribute + sizeof kAttribute - 1);
    if (at == end || end - at < std::ptrdiff_t(sizeof kAttribute - 1 + 8))
        return false;
    at += sizeof kAttribute - 1;
    auto sextet = [](char c) {
        return c >= 'A' && c <= 'Z' ? c - 'A' : c >= 'a' && c <= 'z' ? c - 'a' + 26 : c >= '0' && c <= '9' ? c - '0' + 52
               : c == '+' ? 62 : c == '/' ? 63 : -1;
    };
    quint64 bits = 0;
    for (int i = 0; i < 6; ++i) {  // 36 bits: the four bytes and 4 bits of padding
        const int v = sextet(at[i]);
        if (v < 0)
            return false;
        bits = bits << 6 | quint64(v);
    }
    count = quint32(bits >> 4);
    return true;
}

// Room for `count` wells made at once; a block of hundreds of megabytes (a mapping of its own) is
// backed with 2 MB pages, so that filling it faults once per 2 MB rather than per 4 KB.
void reserveWells(std::vector<BareWell>& wells, size_t count)
{
    wells.reserve(count);
    constexpr std::uintptr_t kHugePage = 2u << 20;
    const size_t bytes = count * sizeof(BareWell);
    if (bytes < (32u << 20))
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(wells.data());
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1), end = (start + bytes) & ~(kHugePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

// A period's header and chunk rows selected with sqlite3, inflated with zlib's uncompress and
// walked: the records made room for once from the header's count, as the program does.
struct BarePeriodLoad
{
    BarePeriodLoad(const BenchProject& project, const ZModflowWELPackage& package, int columns, int rows)
        : wel(package)
    {
        form.columns = columns;
        form.rows = rows;
        sqlite3_open_v2(project.path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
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

    // The row's bytes inflated into bytes; false without the row.
    bool inflateRow(const QString& name, int period)
    {
        const QByteArray upper = name.toUpper().toUtf8();
        sqlite3_bind_text(select, 1, "bench", -1, SQLITE_STATIC);
        sqlite3_bind_text(select, 2, upper.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(select, 3, period);
        bool inflated = false;
        if (sqlite3_step(select) == SQLITE_ROW) {
            const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(select, 0));
            const int length = sqlite3_column_bytes(select, 0);
            storedBytes += length;
            inflated = bareInflateStored(blob, size_t(length), bytes);
        }
        sqlite3_reset(select);
        return inflated;
    }

    // Every one of the period's wells into wells; storedBytes grows by the rows read.
    bool load(int period, std::vector<BareWell>& wells)
    {
        quint32 count = 0;
        if (!inflateRow(wel.cellsHeaderName(), period) || !bareHeaderCount(bytes, count))
            return false;
        reserveWells(wells, count);
        bool complete = true;
        for (int chunk = 0; complete && size_t(chunk) * ZModflowFlowPackage::kCellsPerChunk < count; ++chunk)
            complete = inflateRow(wel.cellsChunkName(chunk), period) && decodeBareChunk(bytes.data(), bytes.size(), form, wells);
        benchmark::DoNotOptimize(wells.data());
        return complete && wells.size() == count;
    }

    // The first `periods` periods, each of `wellsEach` wells.
    bool operator()(int periods, int wellsEach)
    {
        bool complete = true;
        storedBytes = 0;
        for (int p = 0; p < periods; ++p) {
            std::vector<BareWell> wells;
            complete = load(p, wells) && int(wells.size()) == wellsEach && complete;
        }
        return complete;
    }

    const ZModflowWELPackage& wel;
    BareWellForm form;
    std::vector<unsigned char> bytes;
    qint64 storedBytes = 0;  // the compressed rows read since the last reset
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
};

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameDoubles(const QList<double>& program, const std::vector<double>& bare)
{
    return size_t(program.size()) == bare.size()
           && std::equal(bare.begin(), bare.end(), program.begin(), [](double b, double p) { return sameBits(b, p); });
}

bool sameText(const QString& program, const std::u16string& bare)
{
    return size_t(program.size()) == bare.size()
           && std::equal(bare.begin(), bare.end(), program.utf16(), [](char16_t b, ushort p) { return b == p; });
}

// Whether the package's loaded wells hold what the bare load made of the same rows, field by field.
bool sameWells(const QVector<ZModflowWELCell>& program, const std::vector<BareWell>& bare)
{
    if (size_t(program.size()) != bare.size())
        return false;
    for (size_t i = 0; i < bare.size(); ++i) {
        const ZModflowWELCell& p = program.at(int(i));
        const BareWell& b = bare[i];
        const bool same = sameBits(p.DataVersion, b.version) && sameText(p.name, b.name) && sameText(p.m_id, b.id)
                          && p.Layer == b.layer && p.Column == b.column && p.Row == b.row
                          && p.cellindex2D == b.index2D && p.cellindex3D == b.index3D && sameBits(p.Q, b.q)
                          && sameBits(p.density, b.density) && p.parameterNumber == b.parameter
                          && b.concentrations && sameDoubles(p.conc, *b.concentrations)
                          && sameDoubles(p.otherAuxiliary, b.otherAuxiliary);
        if (!same)
            return false;
    }
    return true;
}

// Whether period `period` loads through the package and the bare load to the same wells.
bool loadsTheSame(ZModflowWELPackage& wel, BarePeriodLoad& bare, int period)
{
    bool found = false;
    const QVector<ZModflowWELCell> program = wel.LoadCells(period, found);
    std::vector<BareWell> wells;
    return found && bare.load(period, wells) && sameWells(program, wells);
}

// Every period's stored wells loaded as the bare load does and printed by a plain writer.
bool bareWellFile(BarePeriodLoad& load, const QString& path)
{
    BareText file(path);
    file.text(("#Modflow Well Package Input File; Built by Gravale " GV_VERSION_TEXT "\r\n" + std::to_string(kWells)
               + " 508 NOPRINT -- 2. MXACTW IWELCB [Option]\r\n").c_str());
    std::vector<BareWell> wells;
    bool complete = true;
    for (int p = 0; p < kPeriods; ++p) {
        wells.clear();
        complete = load.load(p, wells) && complete;
        file.text((std::to_string(wells.size()) + " 0  -- 5. ITMP NP. Stress Period " + std::to_string(p + 1) + "\r\n").c_str());
        for (const BareWell& w : wells) {
            file.integer(w.layer + 1);
            file.integer(w.row + 1);
            file.integer(w.column + 1);
            file.realFromShortest(w.q);
            file.integer(w.index3D);
            file.text(&w == &wells.front() ? " -- 6. Layer Row Column Q [WELDENS] [WELLID]\r\n" : "\r\n");
        }
    }
    return file.close() && complete;
}

// Every period's stored wells read for their lines alone (place, Q; bareListLines: nothing else
// decoded) and printed by the same plain writer.
bool lineNumbersWellFile(BarePeriodLoad& load, const QString& path)
{
    const BareListLineLayout layout{2, {0}, kOtherAuxiliaryVersion};  // Q, density
    const int columns = load.form.columns, rows = load.form.rows;
    BareText file(path);
    file.text(("#Modflow Well Package Input File; Built by Gravale " GV_VERSION_TEXT "\r\n" + std::to_string(kWells)
               + " 508 NOPRINT -- 2. MXACTW IWELCB [Option]\r\n").c_str());
    std::vector<BareListLine> lines;
    bool complete = true;
    for (int p = 0; p < kPeriods; ++p) {
        lines.clear();
        quint32 count = 0;
        complete = load.inflateRow(load.wel.cellsHeaderName(), p) && bareHeaderCount(load.bytes, count) && complete;
        for (int chunk = 0; complete && size_t(chunk) * ZModflowFlowPackage::kCellsPerChunk < count; ++chunk)
            complete = load.inflateRow(load.wel.cellsChunkName(chunk), p)
                       && bareListLines(load.bytes.data(), load.bytes.size(), layout, lines);
        complete = complete && lines.size() == count;
        file.text((std::to_string(lines.size()) + " 0  -- 5. ITMP NP. Stress Period " + std::to_string(p + 1) + "\r\n").c_str());
        for (const BareListLine& w : lines) {
            file.integer(w.layer + 1);
            file.integer(w.row + 1);
            file.integer(w.column + 1);
            file.realFromShortest(w.reals[0]);
            file.integer(w.column + (w.row + w.layer * rows) * columns);
            file.text(&w == &lines.front() ? " -- 6. Layer Row Column Q [WELDENS] [WELLID]\r\n" : "\r\n");
        }
    }
    return file.close() && complete;
}

// ---- The pairs ----

// Loading every period's wells through the package (each period's list as the writer and the
// display get it) against the bare load of the same chunks; stored_MB is their stored size.
void WellPeriodsLoadAgainstBareInflate(benchmark::State& state)
{
    WellModel& m = wellModel();
    BarePeriodLoad bare(m.project, *m.wel, kColumns, kWells / kColumns);
    for (int p = 0; p < kPeriods; ++p) {
        if (!loadsTheSame(*m.wel, bare, p)) {
            state.SkipWithError("the package and the bare load read different wells");
            return;
        }
    }
    bool complete = true;
    paired_timing::run(
        state,
        [&] {
            for (int p = 0; p < kPeriods; ++p) {
                bool found = false;
                complete = m.wel->LoadCells(p, found).size() == kWells && complete;
            }
        },
        [&] { complete = bare(kPeriods, kWells) && complete; });
    state.counters["stored_MB"] = double(bare.storedBytes) / 1e6;
    if (!complete)
        state.SkipWithError("a period did not load whole");
}
BENCHMARK(WellPeriodsLoadAgainstBareInflate)->Unit(benchmark::kMillisecond)->Iterations(2);

// One period each of 10^4, 10^5 and 10^6 wells (periods 0, 1 and 2), as in WellModel.
constexpr int kLoadSizes[] = {10000, 100000, 1000000};

struct WellSizesModel : BenchModflowModel
{
    WellSizesModel() : BenchModflowModel(kColumns, kLoadSizes[2] / kColumns, 1, 3)
    {
        wel = new ZModflowWELPackage(model.packageParts());  // owned by the model
        for (int p = 0; p < 3; ++p) {
            QVector<ZModflowWELCell> wells;
            wells.reserve(kLoadSizes[p]);
            for (int i = 0; i < kLoadSizes[p]; ++i) {
                ZModflowWELCell well(0, i / kColumns, i % kColumns, -0.5 * (i % 97 + 1), 1000.0 + i % 7);
                well.cellindex2D = well.cellindex3D = i;
                wells << well;
            }
            wel->SaveCells(p, wells, true);
        }
    }

    ZModflowWELPackage* wel = nullptr;
};

// The heap the program holds (small blocks and mapped ones), in bytes.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// A line of /proc/self/status such as "VmRSS:", in bytes; 0 without it.
double statusBytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, key.size(), key) == 0)
            return 1024.0 * std::stod(line.substr(key.size()));
    }
    return 0.0;
}

// Makes the resident peak the present size (Linux 4.0 on); false where the kernel does not.
bool resetResidentPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

// One period of state.range(0) wells loaded through the package against the bare load of the
// same chunks, in ns a record; and of one more load through the package the heap its list holds
// and the resident memory it took at its peak, beside the records' own size (records_MB).
void WellPeriodLoadSizesAgainstBareInflate(benchmark::State& state)
{
    WellSizesModel& m = keptFixture<WellSizesModel>();
    const int wells = int(state.range(0));
    const int period = int(std::find(std::begin(kLoadSizes), std::end(kLoadSizes), wells) - std::begin(kLoadSizes));
    BarePeriodLoad bare(m.project, *m.wel, kColumns, kLoadSizes[2] / kColumns);
    if (!loadsTheSame(*m.wel, bare, period)) {
        state.SkipWithError("the package and the bare load read different wells");
        return;
    }
    bool complete = true;
    auto program = [&] {
        bool found = false;
        complete = m.wel->LoadCells(period, found).size() == wells && complete;
    };
    auto bareLoad = [&] {
        std::vector<BareWell> loaded;
        complete = bare.load(period, loaded) && int(loaded.size()) == wells && complete;
    };
    long programFaults = 0, bareFaults = 0;
    paired_timing::run(state, countingPageFaults(programFaults, program), countingPageFaults(bareFaults, bareLoad));
    for (const char* side : {"program", "bare"})
        state.counters[std::string(side) + "_ns_per_record"] =
            state.counters[std::string(side) + "_cpu_ms"].value * 1e6 / wells;
    // Per load, over the iterations and the untimed first round of each side.
    state.counters["program_faults"] = double(programFaults) / double(state.iterations() + 1);
    state.counters["bare_faults"] = double(bareFaults) / double(state.iterations() + 1);

    malloc_trim(0);
    const double residentBefore = statusBytes("VmRSS:");
    const bool peakKnown = resetResidentPeak();
    const double heapBefore = heapInUse();
    {
        bool found = false;
        const QVector<ZModflowWELCell> cells = m.wel->LoadCells(period, found);
        state.counters["held_MB"] = (heapInUse() - heapBefore) / 1e6;
        complete = cells.size() == wells && complete;
    }
    if (peakKnown)
        state.counters["peak_MB"] = (statusBytes("VmHWM:") - residentBefore) / 1e6;
    state.counters["records_MB"] = double(wells) * sizeof(ZModflowWELCell) / 1e6;
    if (!complete)
        state.SkipWithError("the period did not load whole");
}
BENCHMARK(WellPeriodLoadSizesAgainstBareInflate)->Arg(kLoadSizes[0])->Unit(benchmark::kMillisecond)->Iterations(60);
BENCHMARK(WellPeriodLoadSizesAgainstBareInflate)->Arg(kLoadSizes[1])->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(WellPeriodLoadSizesAgainstBareInflate)->Arg(kLoadSizes[2])->Unit(benchmark::kMillisecond)->Iterations(2);

// "modflow.wel" through the package against bareWriter's file of the same stored wells; both
// files must hold the same values.
template <typename BareWriter>
void wellFileAgainst(benchmark::State& state, BareWriter bareWriter, const char* bareFile)
{
    WellModel& m = wellModel();
    const QString folder = m.project.folder.path() + "/";
    BarePeriodLoad load(m.project, *m.wel, kColumns, kWells / kColumns);
    bool complete = true;
    auto program = [&] {
        m.wel->setRebuildWanted(true);
        complete = m.wel->WriteInputFile(nullptr, folder) == ZModflowPackage::FileBuilt && complete;
    };
    auto bare = [&] { complete = bareWriter(load, folder + bareFile) && complete; };
    program();
    bare();
    if (!complete || !sameValues(folder + "modflow.wel", folder + bareFile)) {
        state.SkipWithError("a file was not written, or the sides wrote different values");
        return;
    }
    paired_timing::run(state, program, bare);
    if (!complete)
        state.SkipWithError("a file was not written");
}

void WellFileAgainstBareLoop(benchmark::State& state)
{
    wellFileAgainst(state, bareWellFile, "bare.wel");
}
BENCHMARK(WellFileAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(2);

// The limit of the well file: the bare writer reads of each stored well only what its line
// prints (lineNumbersWellFile); both files must hold the same texts of the values.
void WellFileAgainstLineNumbers(benchmark::State& state)
{
    wellFileAgainst(state, lineNumbersWellFile, "lines.wel");
}
BENCHMARK(WellFileAgainstLineNumbers)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
