// 200,000 barriers stored and read back through the package (WriteStoredCells, ReadStoredCells),
// and "modflow.hfb6" written from them, each against the limit: plain loops over the same stored
// rows, the list packages' header row and chunk rows of period -1 (BarrierRowsForm). The bare
// sides encode and decode the records' bytes by hand, store and read the rows with sqlite3 and
// zlib and print the lines from std::to_chars' shortest digits: nothing of the program. Each pair
// is measured in the same iterations (support/PairedTiming.h).
#include "support/BareChunks.h"
#include "support/BareModelData.h"
#include "support/BareText.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"
#include "support/SameValues.h"

#include "core/packages/hfb/ZModflowHFBPackage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kBenchBarriers = 200000;
constexpr int kBarrierColumns = 500;

struct BarrierModel : BenchModflowModel
{
    BarrierModel() : BenchModflowModel(kBarrierColumns, kBenchBarriers / kBarrierColumns, 1, 1)
    {
        hfb = new ZModflowHFBPackage(model.packageParts());  // owned by the model
        barriers.reserve(kBenchBarriers);
        for (int i = 0; i < kBenchBarriers; ++i) {
            ZModflowHFBCell barrier;
            barrier.Row = i / kBarrierColumns;
            barrier.Column = i % kBarrierColumns;
            barrier.cellindex2D = barrier.cellindex3D = i;
            barrier.direction = 1 + i % 4;
            barrier.Hydchr = 1e-3 * (i % 89 + 1);
            barriers << barrier;
        }
    }

    ZModflowHFBPackage* hfb = nullptr;
    QVector<ZModflowHFBCell> barriers;
};

BarrierModel& barrierModel()
{
    static BarrierModel* model = new BarrierModel;  // kept to the end of the program
    model->project.use();
    return *model;
}

// A barrier as the bare sides read it back (its texts are passed over: no line needs them).
struct BareBarrier
{
    double version, hydchr, factor;
    int layer, column, row, index2D, index3D, direction, parameter;
};

// The standard base64 alphabet, and the value of each character (-1: not one of them).
constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct Base64Values
{
    Base64Values()
    {
        std::fill(std::begin(of), std::end(of), static_cast<signed char>(-1));
        for (int i = 0; i < 64; ++i)
            of[static_cast<unsigned char>(kBase64Digits[i])] = static_cast<signed char>(i);
    }
    signed char of[256];
};

void appendBase64(std::string& out, const unsigned char* bytes, size_t n)
{
    for (size_t i = 0; i < n; i += 3) {
        const unsigned v = unsigned(bytes[i]) << 16 | (i + 1 < n ? unsigned(bytes[i + 1]) << 8 : 0u)
                           | (i + 2 < n ? unsigned(bytes[i + 2]) : 0u);
        out += kBase64Digits[v >> 18 & 63];
        out += kBase64Digits[v >> 12 & 63];
        out += i + 1 < n ? kBase64Digits[v >> 6 & 63] : '=';
        out += i + 2 < n ? kBase64Digits[v & 63] : '=';
    }
}

void appendBigEndian(std::string& out, quint64 bits, int bytes)
{
    unsigned char raw[8];
    for (int b = 0; b < bytes; ++b)
        raw[b] = static_cast<unsigned char>(bits >> (8 * (bytes - 1 - b)));
    appendBase64(out, raw, size_t(bytes));
}

void appendAttribute(std::string& out, const char* name, quint64 bits, int bytes)
{
    out += ' ';
    out += name;
    out += "=\"";
    appendBigEndian(out, bits, bytes);
    out += '"';
}

void appendAttribute(std::string& out, const char* name, int value) { appendAttribute(out, name, quint32(value), 4); }

void appendAttribute(std::string& out, const char* name, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    appendAttribute(out, name, bits, 8);
}

// A walk over the document's bytes that expects each attribute where the writer puts it: its name
// checked byte for byte, its base64 value decoded in place. Any other text stops the walk.
class DocumentWalk
{
public:
    DocumentWalk(const unsigned char* p, const unsigned char* end) : m_p(reinterpret_cast<const char*>(p)), m_end(reinterpret_cast<const char*>(end)) {}

    bool ok() const { return m_ok; }

    // Skips to just after the text (which must follow within the document).
    void skipPast(const char* text)
    {
        const size_t n = std::strlen(text);
        const char* at = std::search(m_p, m_end, text, text + n);
        m_ok = m_ok && at != m_end;
        m_p = m_ok ? at + n : m_end;
    }
    // The text itself, here.
    void expect(const char* text)
    {
        const size_t n = std::strlen(text);
        m_ok = m_ok && size_t(m_end - m_p) >= n && std::memcmp(m_p, text, n) == 0;
        m_p = m_ok ? m_p + n : m_end;
    }
    // ` name="<base64>"`: the value's bytes into raw (at most capacity of them), their count returned.
    size_t attribute(const char* name, unsigned char* raw, size_t capacity)
    {
        static const Base64Values values;
        expect(" ");
        expect(name);
        expect("=\"");
        size_t n = 0;
        unsigned bits = 0;
        int held = 0;
        while (m_ok && m_p != m_end && *m_p != '"') {
            const char c = *m_p++;
            if (c == '=')
                continue;
            const int v = values.of[static_cast<unsigned char>(c)];
            m_ok = v >= 0;
            bits = bits << 6 | unsigned(v);
            held += 6;
            if (held >= 8) {
                held -= 8;
                m_ok = m_ok && n < capacity;
                if (m_ok)
                    raw[n++] = static_cast<unsigned char>(bits >> held);
            }
        }
        expect("\"");
        return n;
    }
    quint64 bigEndian(const char* name, int bytes)
    {
        unsigned char raw[8];
        m_ok = attribute(name, raw, sizeof raw) == size_t(bytes) && m_ok;
        quint64 bits = 0;
        for (int b = 0; b < bytes; ++b)
            bits = bits << 8 | raw[b];
        return bits;
    }
    int integer(const char* name) { return int(quint32(bigEndian(name, 4))); }
    double real(const char* name)
    {
        const quint64 bits = bigEndian(name, 8);
        double v = 0.0;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
private:
    const char* m_p;
    const char* m_end;
    bool m_ok = true;
};

// The stored form: the header row "MDT_HFB_cellsXML" (a "Cells" element whose base64 attributes
// give the version and the count) and chunk rows "MDT_HFB_cellsBin_<n>" of at most
// kCellsPerChunk records each: the big-endian count, then per barrier its version, its two texts,
// layer, column, row, its two cell indices, Hydchr, Factor, direction and parameter number.
struct BarrierRowsForm
{
    static QByteArray headerRow(const ZModflowHFBPackage& hfb) { return (hfb.key() + "_cellsXML").toUpper().toUtf8(); }
    static QByteArray chunkRow(const ZModflowHFBPackage& hfb, int chunk)
    {
        return (hfb.key() + "_cellsBin_" + QString::number(chunk)).toUpper().toUtf8();
    }

    static void encodeHeader(double cellDataVersion, int count, std::string& out)
    {
        out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cells";
        appendAttribute(out, "CellDataVersion", cellDataVersion);
        appendAttribute(out, "numberofElements", count);
        out += "/>\n";
    }
    // The count the header gives; -1 when it is not laid out as encodeHeader lays it out.
    static int decodeHeader(const std::vector<unsigned char>& stored)
    {
        DocumentWalk walk(stored.data(), stored.data() + stored.size());
        walk.skipPast("<Cells");
        walk.real("CellDataVersion");
        const int count = walk.integer("numberofElements");
        walk.expect("/>");
        return walk.ok() ? count : -1;
    }

    static void encodeChunk(const QVector<ZModflowHFBCell>& barriers, int first, int count, std::vector<unsigned char>& out)
    {
        out.clear();
        out.reserve(4 + size_t(count) * 64);
        BareChunkWriter w(out);
        w.word(quint32(count));
        for (int i = first; i < first + count; ++i) {
            const ZModflowHFBCell& b = barriers.at(i);
            w.real(b.DataVersion);
            w.text(b.name);
            w.text(b.m_id);
            for (int v : {b.Layer, b.Column, b.Row, b.cellindex2D, b.cellindex3D})
                w.word(quint32(v));
            w.real(b.Hydchr);
            w.real(b.Factor);
            w.word(quint32(b.direction));
            w.word(quint32(b.parameterNumber));
        }
    }
    // Appends the chunk's barriers to read; false when the chunk does not end after them.
    static bool decodeChunk(const std::vector<unsigned char>& bytes, std::vector<BareBarrier>& read)
    {
        BareChunkReader r(bytes);
        const quint32 count = r.word();
        for (quint32 k = 0; k < count && r.more(); ++k) {
            BareBarrier b{};
            b.version = r.real();
            r.skipText();
            r.skipText();
            for (int* v : {&b.layer, &b.column, &b.row, &b.index2D, &b.index3D})
                *v = int(r.word());
            b.hydchr = r.real();
            b.factor = r.real();
            b.direction = int(r.word());
            b.parameter = int(r.word());
            read.push_back(b);
        }
        return r.atEnd();
    }
};

// The stored rows of the barriers read with sqlite3 and zlib and decoded by hand: the header's
// count, then the chunk rows up to it.
bool readBarrierRows(BareModelData& rows, const ZModflowHFBPackage& hfb, std::vector<unsigned char>& bytes,
                     std::vector<BareBarrier>& read)
{
    read.clear();
    if (!rows.readBytes("bench", BarrierRowsForm::headerRow(hfb).constData(), -1, -1, -1, bytes))
        return false;
    const int count = BarrierRowsForm::decodeHeader(bytes);
    if (count < 0)
        return false;
    read.reserve(size_t(count));
    bool complete = true;
    for (int chunk = 0; complete && int(read.size()) < count; ++chunk)
        complete = rows.readBytes("bench", BarrierRowsForm::chunkRow(hfb, chunk).constData(), -1, -1, -1, bytes)
                   && BarrierRowsForm::decodeChunk(bytes, read);
    return complete && int(read.size()) == count;
}

// The barriers encoded, stored (the header and the chunks in one transaction, in rows of their
// own), read back and decoded: plain loops, sqlite3 and zlib.
bool plainRoundTrip(BareModelData& rows, double cellDataVersion, const QVector<ZModflowHFBCell>& barriers,
                    std::string& header, std::vector<unsigned char>& bytes, std::vector<BareBarrier>& read)
{
    const int perChunk = ZModflowFlowPackage::kCellsPerChunk;
    BarrierRowsForm::encodeHeader(cellDataVersion, barriers.size(), header);
    bool complete = rows.execute("BEGIN")
                    && rows.writeBytes("BARE_HFB_CELLSXML", "bench", "BARE_HFB_CELLSXML", -1, -1, -1,
                                       reinterpret_cast<const unsigned char*>(header.data()), header.size());
    for (int first = 0, chunk = 0; complete && first < barriers.size(); first += perChunk, ++chunk) {
        const QByteArray name = "BARE_HFB_CELLSBIN_" + QByteArray::number(chunk);
        BarrierRowsForm::encodeChunk(barriers, first, std::min(perChunk, barriers.size() - first), bytes);
        complete = rows.writeBytes(name.constData(), "bench", name.constData(), -1, -1, -1, bytes.data(), bytes.size());
    }
    complete = rows.execute("COMMIT") && complete;
    read.clear();
    if (!complete || !rows.readBytes("bench", "BARE_HFB_CELLSXML", -1, -1, -1, bytes))
        return false;
    const int count = BarrierRowsForm::decodeHeader(bytes);
    read.reserve(size_t(std::max(count, 0)));
    for (int chunk = 0; complete && int(read.size()) < count; ++chunk) {
        const QByteArray name = "BARE_HFB_CELLSBIN_" + QByteArray::number(chunk);
        complete = rows.readBytes("bench", name.constData(), -1, -1, -1, bytes) && BarrierRowsForm::decodeChunk(bytes, read);
    }
    return complete && count == barriers.size() && int(read.size()) == count;
}

// Whether the bare side's rows are the program's, byte for byte: its header and its chunks.
bool bareRowsAreTheStoredForm(BareModelData& rows, const BarrierModel& model)
{
    const int perChunk = ZModflowFlowPackage::kCellsPerChunk;
    std::vector<unsigned char> stored, bare;
    std::string header;
    BarrierRowsForm::encodeHeader(model.hfb->cellDataVersion(), model.barriers.size(), header);
    if (!rows.readBytes("bench", BarrierRowsForm::headerRow(*model.hfb).constData(), -1, -1, -1, stored)
        || std::string(stored.begin(), stored.end()) != header)
        return false;
    for (int first = 0, chunk = 0; first < model.barriers.size(); first += perChunk, ++chunk) {
        BarrierRowsForm::encodeChunk(model.barriers, first, std::min(perChunk, model.barriers.size() - first), bare);
        if (!rows.readBytes("bench", BarrierRowsForm::chunkRow(*model.hfb, chunk).constData(), -1, -1, -1, stored)
            || stored != bare)
            return false;
    }
    return true;
}

// The storage through the package against the plain loop. Before the timing the bare side's rows
// must be the program's byte for byte and both sides must read back the barriers stored; a side
// that stores nothing fails, as each side's rows are read after it wrote them.
void HFBStorageAgainstPlainLoop(benchmark::State& state)
{
    BarrierModel* model = &barrierModel();
    BareModelData rows(model->project.path);
    std::string header;
    std::vector<unsigned char> bytes;
    std::vector<BareBarrier> read;
    bool complete = true;
    auto program = [&] {
        complete = model->hfb->WriteStoredCells(model->barriers) && complete;
        complete = model->hfb->ReadStoredCells().size() == kBenchBarriers && complete;
    };
    auto bare = [&] {
        complete =
            plainRoundTrip(rows, model->hfb->cellDataVersion(), model->barriers, header, bytes, read) && complete;
    };
    program();
    bare();
    const ZModflowHFBCell& last = model->barriers.back();
    if (!complete || !bareRowsAreTheStoredForm(rows, *model) || read.back().hydchr != last.Hydchr
        || read.back().index3D != last.cellindex3D || read.back().direction != last.direction) {
        state.SkipWithError("a round trip lost barriers, or the bare side did not store the program's rows");
        return;
    }
    paired_timing::run(state, program, bare);
    if (!complete)
        state.SkipWithError("a round trip lost barriers");
}

// The file of the barriers whose neighbouring cell (across the face: 1 left, 2 right, 3 back,
// 4 front) lies in the grid of `columns` x `rows` cells and `layers` layers.
bool bareBarrierFile(const QString& path, const std::vector<BareBarrier>& barriers, int columns, int rows, int layers)
{
    struct Line
    {
        const BareBarrier* barrier;
        int row, column;
    };
    std::vector<Line> lines;
    lines.reserve(barriers.size());
    for (const BareBarrier& b : barriers) {
        const int row = b.row + (b.direction == 4) - (b.direction == 3);
        const int column = b.column + (b.direction == 2) - (b.direction == 1);
        if (b.direction >= 1 && b.direction <= 4 && b.layer >= 0 && b.layer < layers && b.row >= 0 && b.row < rows
            && b.column >= 0 && b.column < columns && row >= 0 && row < rows && column >= 0 && column < columns)
            lines.push_back({&b, row, column});
    }
    BareText out(path);
    out.text("#Modflow Horizontal Flow Barrier Package Input File;\r\n0 0 ");
    out.integer((long long)lines.size());
    out.text("NOPRINT -- 1. NPHFB MXFB NHFBNP Option\r\n");
    for (const Line& line : lines) {
        for (int n : {line.barrier->layer, line.barrier->row, line.barrier->column, line.row, line.column})
            out.integer(n + 1);
        out.realFromShortest(line.barrier->hydchr);
        out.text("\r\n");
    }
    out.text("0\r\n");
    return out.close();
}

// "modflow.hfb6" of the stored barriers through the package against a plain writer that reads
// the package's rows with sqlite3 and zlib, decodes them by hand and prints the barriers that have
// a neighbouring cell from std::to_chars' shortest digits; both files must hold the same texts of
// the values.
void HFBFileAgainstPlainWriter(benchmark::State& state)
{
    BarrierModel* model = &barrierModel();
    const QString folder = model->project.folder.path() + "/";
    BareModelData rows(model->project.path);
    std::vector<unsigned char> bytes;
    std::vector<BareBarrier> read;
    bool complete = model->hfb->WriteStoredCells(model->barriers);
    auto program = [&] {
        model->hfb->setRebuildWanted(true);
        complete = model->hfb->WriteInputFile(nullptr, folder) == ZModflowPackage::FileBuilt && complete;
    };
    auto bare = [&] {
        complete = readBarrierRows(rows, *model->hfb, bytes, read)
                   && bareBarrierFile(folder + "plain.hfb6", read, kBarrierColumns, kBenchBarriers / kBarrierColumns, 1)
                   && complete;
    };
    program();
    bare();
    if (!complete || read.size() != size_t(kBenchBarriers) || !sameValues(folder + "modflow.hfb6", folder + "plain.hfb6")) {
        state.SkipWithError("a side did not write its file, or the sides wrote different values");
        return;
    }
    paired_timing::run(state, program, bare);
    if (!complete)
        state.SkipWithError("a side did not read or write everything");
}

}  // namespace

BENCHMARK(HFBStorageAgainstPlainLoop)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(HFBFileAgainstPlainWriter)->Unit(benchmark::kMillisecond)->Iterations(5);
