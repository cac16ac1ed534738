// The barrier list of 200,000 barriers stored and read back through the package (WriteCellsXML,
// ReadStoredCells) against a bare QXmlStreamWriter/QXmlStreamReader loop that encodes the same
// base64 attributes by hand and stores the document with sqlite3 and zlib, measured in the same
// iterations (support/PairedTiming.h); and the barrier file written from the stored document
// against a bare writer of the same document. The limit of each: plain loops over the stored
// form's bytes (BarrierDocumentForm), no XML writer or reader.
#include "support/BareModelData.h"
#include "support/BareText.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"
#include "support/SameValues.h"

#include "packages/ZModflowHFBPackage.h"

#include <benchmark/benchmark.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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
        hfb = new ZModflowHFBPackage(&model);  // owned by the model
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

// The name of the row the package stores its barriers in.
QByteArray documentRow(const ZModflowHFBPackage& hfb)
{
    return (hfb.key + "_cellsXML").toUpper().toUtf8();
}

struct BareBarrier
{
    double version, hydchr, factor;
    QString name, id;
    int layer, column, row, index2D, index3D, direction, parameter;
};

// An attribute as a plain writer makes it: the value's big-endian bytes (a text as its UTF-16
// length in bytes and its UTF-16 units, a null text as the length 0xFFFFFFFF) in base64.
QString base64Of(quint64 bits, int bytes)
{
    char text[8];
    for (int b = 0; b < bytes; ++b)
        text[b] = char(bits >> (8 * (bytes - 1 - b)));
    return QString::fromLatin1(QByteArray::fromRawData(text, bytes).toBase64());
}
QString base64Of(int value) { return base64Of(quint32(value), 4); }
QString base64Of(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return base64Of(bits, 8);
}
QString base64Of(const QString& value)
{
    if (value.isNull())
        return base64Of(0xFFFFFFFFu, 4);
    QByteArray bytes(4 + 2 * value.size(), Qt::Uninitialized);
    const quint32 length = quint32(2 * value.size());
    for (int b = 0; b < 4; ++b)
        bytes[b] = char(length >> (24 - 8 * b));
    for (int i = 0; i < value.size(); ++i) {
        bytes[4 + 2 * i] = char(value.at(i).unicode() >> 8);
        bytes[5 + 2 * i] = char(value.at(i).unicode());
    }
    return QString::fromLatin1(bytes.toBase64());
}

quint64 bitsOf(const QXmlStreamAttributes& a, const char* name, int bytes)
{
    const QByteArray raw = QByteArray::fromBase64(a.value(QLatin1String(name)).toLatin1());
    quint64 bits = 0;
    for (int b = 0; b < bytes && b < raw.size(); ++b)
        bits = bits << 8 | quint8(raw[b]);
    return bits;
}
int intOf(const QXmlStreamAttributes& a, const char* name) { return int(quint32(bitsOf(a, name, 4))); }
double doubleOf(const QXmlStreamAttributes& a, const char* name)
{
    const quint64 bits = bitsOf(a, name, 8);
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
QString textOf(const QXmlStreamAttributes& a, const char* name)
{
    const QByteArray raw = QByteArray::fromBase64(a.value(QLatin1String(name)).toLatin1());
    if (raw.size() < 4 || quint8(raw[0]) == 0xFF)
        return QString();
    QString text(raw.size() / 2 - 2, Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(ushort(quint8(raw[4 + 2 * i]) << 8 | quint8(raw[5 + 2 * i])));
    return text;
}

// The barriers of a stored document parsed with QXmlStreamReader and decoded by hand; false when
// the document holds fewer than it says.
bool barriersOfDocument(const std::vector<unsigned char>& stored, std::vector<BareBarrier>& read)
{
    QXmlStreamReader reader(QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()), int(stored.size())));
    reader.readNextStartElement();
    const int count = intOf(reader.attributes(), "numberofElements");
    read.clear();
    read.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count && reader.readNextStartElement(); ++i) {
        const QXmlStreamAttributes a = reader.attributes();
        read.push_back({doubleOf(a, "DataVersion"), doubleOf(a, "Hydchr"), doubleOf(a, "Factor"), textOf(a, "name"),
                        textOf(a, "m_id"), intOf(a, "Layer"), intOf(a, "Column"), intOf(a, "Row"),
                        intOf(a, "cellindex2D"), intOf(a, "cellindex3D"), intOf(a, "direction"),
                        intOf(a, "parameterNumber")});
        reader.skipCurrentElement();
    }
    return int(read.size()) == count;
}

// The barriers written as an XML document with QXmlStreamWriter, stored in a row with sqlite3
// and zlib, read back and parsed with QXmlStreamReader: nothing of the program.
bool bareRoundTrip(BareModelData& rows, double cellDataVersion, const QVector<ZModflowHFBCell>& barriers,
                   std::vector<BareBarrier>& read)
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Cells"));
    writer.writeAttribute(QStringLiteral("CellDataVersion"), base64Of(cellDataVersion));
    writer.writeAttribute(QStringLiteral("numberofElements"), base64Of(int(barriers.size())));
    for (const ZModflowHFBCell& b : barriers) {
        writer.writeEmptyElement(QStringLiteral("Cell"));
        writer.writeAttribute(QStringLiteral("DataVersion"), base64Of(b.DataVersion));
        writer.writeAttribute(QStringLiteral("name"), base64Of(b.name));
        writer.writeAttribute(QStringLiteral("m_id"), base64Of(b.m_id));
        writer.writeAttribute(QStringLiteral("Layer"), base64Of(b.Layer));
        writer.writeAttribute(QStringLiteral("Column"), base64Of(b.Column));
        writer.writeAttribute(QStringLiteral("Row"), base64Of(b.Row));
        writer.writeAttribute(QStringLiteral("cellindex2D"), base64Of(b.cellindex2D));
        writer.writeAttribute(QStringLiteral("cellindex3D"), base64Of(b.cellindex3D));
        writer.writeAttribute(QStringLiteral("Hydchr"), base64Of(b.Hydchr));
        writer.writeAttribute(QStringLiteral("Factor"), base64Of(b.Factor));
        writer.writeAttribute(QStringLiteral("direction"), base64Of(b.direction));
        writer.writeAttribute(QStringLiteral("parameterNumber"), base64Of(b.parameterNumber));
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    std::vector<unsigned char> stored;
    return rows.writeBytes("bareCellsXML", "bench", "BARE_CELLSXML", -1, -1, -1,
                           reinterpret_cast<const unsigned char*>(document.constData()), size_t(document.size()))
           && rows.readBytes("bench", "BARE_CELLSXML", -1, -1, -1, stored) && barriersOfDocument(stored, read)
           && int(read.size()) == barriers.size();
}

// ---- The plain loop over the stored form: the limit of storing and reading the barriers ----
//
// A stored form of the barriers as a bare side writes and reads it with plain loops: encode(
// cellDataVersion, barriers, bytes) makes the bytes the program stores, decode(bytes, read) reads
// them back, programRow(package) names the row the program stores them in. The cases below take
// the form as a parameter: a new stored form is a new struct of these three.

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

void appendAttribute(std::string& out, const char* name, const QString& value)
{
    if (value.isNull())
        return appendAttribute(out, name, 0xFFFFFFFFu, 4);
    std::vector<unsigned char> raw(4 + 2 * size_t(value.size()));
    const quint32 length = quint32(2 * value.size());
    for (int b = 0; b < 4; ++b)
        raw[size_t(b)] = static_cast<unsigned char>(length >> (24 - 8 * b));
    for (int i = 0; i < value.size(); ++i) {
        raw[4 + 2 * size_t(i)] = static_cast<unsigned char>(value.at(i).unicode() >> 8);
        raw[5 + 2 * size_t(i)] = static_cast<unsigned char>(value.at(i).unicode());
    }
    out += ' ';
    out += name;
    out += "=\"";
    appendBase64(out, raw.data(), raw.size());
    out += '"';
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
    QString text(const char* name)
    {
        m_text.resize(4 + 2 * 1024);
        const size_t n = attribute(name, m_text.data(), m_text.size());
        if (n < 4)
            return m_ok = false, QString();
        const quint32 length = quint32(m_text[0]) << 24 | quint32(m_text[1]) << 16 | quint32(m_text[2]) << 8 | m_text[3];
        if (length == 0xFFFFFFFFu)
            return QString();
        m_ok = m_ok && length == n - 4 && length % 2 == 0;
        QString t(int(length / 2), Qt::Uninitialized);
        for (int i = 0; m_ok && i < t.size(); ++i)
            t[i] = QChar(ushort(m_text[4 + 2 * size_t(i)] << 8 | m_text[5 + 2 * size_t(i)]));
        return t;
    }

private:
    const char* m_p;
    const char* m_end;
    bool m_ok = true;
    std::vector<unsigned char> m_text;
};

// Today's stored form: the XML document of "Cell" elements with the base64 attributes, written
// and read by plain loops instead of an XML writer and reader.
struct BarrierDocumentForm
{
    static QByteArray programRow(const ZModflowHFBPackage& hfb) { return documentRow(hfb); }

    static void encode(double cellDataVersion, const QVector<ZModflowHFBCell>& barriers, std::string& out)
    {
        out.clear();
        out.reserve(64 + size_t(barriers.size()) * 280);
        out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Cells";
        appendAttribute(out, "CellDataVersion", cellDataVersion);
        appendAttribute(out, "numberofElements", int(barriers.size()));
        out += '>';
        for (const ZModflowHFBCell& b : barriers) {
            out += "<Cell";
            appendAttribute(out, "DataVersion", b.DataVersion);
            appendAttribute(out, "name", b.name);
            appendAttribute(out, "m_id", b.m_id);
            appendAttribute(out, "Layer", b.Layer);
            appendAttribute(out, "Column", b.Column);
            appendAttribute(out, "Row", b.Row);
            appendAttribute(out, "cellindex2D", b.cellindex2D);
            appendAttribute(out, "cellindex3D", b.cellindex3D);
            appendAttribute(out, "Hydchr", b.Hydchr);
            appendAttribute(out, "Factor", b.Factor);
            appendAttribute(out, "direction", b.direction);
            appendAttribute(out, "parameterNumber", b.parameterNumber);
            out += "/>";
        }
        out += "</Cells>\n";
    }

    // False when the document is not laid out as encode lays it out or holds fewer barriers than
    // it says.
    static bool decode(const std::vector<unsigned char>& stored, std::vector<BareBarrier>& read)
    {
        DocumentWalk walk(stored.data(), stored.data() + stored.size());
        walk.skipPast("<Cells");
        walk.real("CellDataVersion");
        const int count = walk.integer("numberofElements");
        walk.expect(">");
        read.clear();
        if (!walk.ok() || count < 0)
            return false;
        read.reserve(size_t(count));
        for (int i = 0; walk.ok() && i < count; ++i) {
            walk.expect("<Cell");
            BareBarrier b{};
            b.version = walk.real("DataVersion");
            b.name = walk.text("name");
            b.id = walk.text("m_id");
            b.layer = walk.integer("Layer");
            b.column = walk.integer("Column");
            b.row = walk.integer("Row");
            b.index2D = walk.integer("cellindex2D");
            b.index3D = walk.integer("cellindex3D");
            b.hydchr = walk.real("Hydchr");
            b.factor = walk.real("Factor");
            b.direction = walk.integer("direction");
            b.parameter = walk.integer("parameterNumber");
            walk.expect("/>");
            read.push_back(std::move(b));
        }
        walk.expect("</Cells>");
        return walk.ok() && int(read.size()) == count;
    }
};

// The barriers encoded in the form by a plain loop, stored in a row with sqlite3 and zlib, read
// back and decoded by a plain loop: nothing of the program.
template <class Form>
bool plainRoundTrip(BareModelData& rows, double cellDataVersion, const QVector<ZModflowHFBCell>& barriers,
                    std::string& encoded, std::vector<unsigned char>& stored, std::vector<BareBarrier>& read)
{
    Form::encode(cellDataVersion, barriers, encoded);
    return rows.writeBytes("barePlainCells", "bench", "BARE_PLAIN_CELLS", -1, -1, -1,
                           reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size())
           && rows.readBytes("bench", "BARE_PLAIN_CELLS", -1, -1, -1, stored) && Form::decode(stored, read)
           && int(read.size()) == barriers.size();
}

// Both sides must store the same document and read back the barriers stored.
void HFBStorageAgainstBareXml(benchmark::State& state)
{
    BarrierModel* model = &barrierModel();
    BareModelData rows(model->project.path);
    std::vector<BareBarrier> read;
    bool complete = true;
    auto program = [&] {
        complete = model->hfb->WriteCellsXML(model->barriers) && complete;
        complete = model->hfb->ReadStoredCells().size() == kBenchBarriers && complete;
    };
    auto bare = [&] { complete = bareRoundTrip(rows, model->hfb->CellDataVersion, model->barriers, read) && complete; };
    program();
    bare();
    std::vector<unsigned char> programDocument, bareDocument;
    const QByteArray programRow = documentRow(*model->hfb);
    const bool sameDocument = rows.readBytes("bench", programRow.constData(), -1, -1, -1, programDocument)
                              && rows.readBytes("bench", "BARE_CELLSXML", -1, -1, -1, bareDocument)
                              && programDocument == bareDocument;
    const ZModflowHFBCell& last = model->barriers.back();
    if (!complete || !sameDocument || read.back().hydchr != last.Hydchr || read.back().index3D != last.cellindex3D) {
        state.SkipWithError("a round trip lost barriers, or the sides stored different documents");
        return;
    }
    paired_timing::run(state, program, bare);
    if (!complete)
        state.SkipWithError("a round trip lost barriers");
}

// The same storage against the limit: the barriers encoded in the stored form, stored, read back
// and decoded by plain loops (Form). Before the timing the bare side's bytes must be the
// document the program stored, byte for byte, and both sides must read back the barriers stored;
// a side that stores nothing fails, as each side's row is read after it wrote it.
template <class Form>
void storageAgainstPlainLoop(benchmark::State& state)
{
    BarrierModel* model = &barrierModel();
    BareModelData rows(model->project.path);
    std::string encoded;
    std::vector<unsigned char> stored, programStored;
    std::vector<BareBarrier> read;
    bool complete = true;
    auto program = [&] {
        complete = model->hfb->WriteCellsXML(model->barriers) && complete;
        complete = model->hfb->ReadStoredCells().size() == kBenchBarriers && complete;
    };
    auto bare = [&] {
        complete = plainRoundTrip<Form>(rows, model->hfb->CellDataVersion, model->barriers, encoded, stored, read) && complete;
    };
    program();
    bare();
    const QByteArray programRow = Form::programRow(*model->hfb);
    const bool sameStored = rows.readBytes("bench", programRow.constData(), -1, -1, -1, programStored) && programStored == stored;
    const ZModflowHFBCell& last = model->barriers.back();
    if (!complete || !sameStored || read.back().hydchr != last.Hydchr || read.back().index3D != last.cellindex3D
        || read.back().direction != last.direction) {
        state.SkipWithError("a round trip lost barriers, or the bare side did not store the program's form");
        return;
    }
    paired_timing::run(state, program, bare);
    if (!complete)
        state.SkipWithError("a round trip lost barriers");
}

void HFBStorageAgainstPlainLoop(benchmark::State& state)
{
    storageAgainstPlainLoop<BarrierDocumentForm>(state);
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

// The stored document as the first baseline reads it: parsed with QXmlStreamReader, the
// attributes decoded by hand.
struct BarrierXmlReaderForm
{
    static QByteArray programRow(const ZModflowHFBPackage& hfb) { return documentRow(hfb); }
    static bool decode(const std::vector<unsigned char>& stored, std::vector<BareBarrier>& read)
    {
        return barriersOfDocument(stored, read);
    }
};

// "modflow.hfb6" of the stored barriers through the package against a bare writer that reads the
// package's row with sqlite3 and zlib, decodes it as Form reads it (the XML reader of the first
// baseline, or the limit: the plain loop of the stored form) and prints the barriers that have a
// neighbouring cell from std::to_chars' shortest digits; both files must hold the same texts of
// the values.
template <class Form>
void fileAgainstWriter(benchmark::State& state, const char* bareFile)
{
    BarrierModel* model = &barrierModel();
    const QString folder = model->project.folder.path() + "/";
    BareModelData rows(model->project.path);
    const QByteArray programRow = Form::programRow(*model->hfb);
    std::vector<unsigned char> stored;
    std::vector<BareBarrier> read;
    bool complete = model->hfb->WriteCellsXML(model->barriers);
    auto program = [&] {
        model->hfb->rebuildInputFile = true;
        complete = model->hfb->WriteInputFile(nullptr, folder) == ZModflowPackage::FileBuilt && complete;
    };
    auto bare = [&] {
        complete = rows.readBytes("bench", programRow.constData(), -1, -1, -1, stored) && Form::decode(stored, read)
                   && bareBarrierFile(folder + bareFile, read, kBarrierColumns, kBenchBarriers / kBarrierColumns, 1)
                   && complete;
    };
    program();
    bare();
    if (!complete || read.size() != size_t(kBenchBarriers) || !sameValues(folder + "modflow.hfb6", folder + bareFile)) {
        state.SkipWithError("a side did not write its file, or the sides wrote different values");
        return;
    }
    paired_timing::run(state, program, bare);
    if (!complete)
        state.SkipWithError("a side did not read or write everything");
}

void HFBFileAgainstBareWriter(benchmark::State& state)
{
    fileAgainstWriter<BarrierXmlReaderForm>(state, "bare.hfb6");
}

void HFBFileAgainstPlainWriter(benchmark::State& state)
{
    fileAgainstWriter<BarrierDocumentForm>(state, "plain.hfb6");
}

}  // namespace

BENCHMARK(HFBStorageAgainstPlainLoop)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(HFBFileAgainstPlainWriter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(HFBStorageAgainstBareXml)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(HFBFileAgainstBareWriter)->Unit(benchmark::kMillisecond)->Iterations(3);
