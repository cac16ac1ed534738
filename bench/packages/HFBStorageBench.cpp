// The barrier list of 200,000 barriers stored and read back through the package (WriteCellsXML,
// ReadStoredCells) against a bare QXmlStreamWriter/QXmlStreamReader loop that encodes the same
// base64 attributes by hand and stores the document with sqlite3 and zlib, measured in the same
// iterations (support/PairedTiming.h); and the barrier file written from the stored document
// against a bare writer of the same document.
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

// "modflow.hfb6" of the stored barriers through the package against a bare writer that reads the
// package's row with sqlite3 and zlib, parses it with QXmlStreamReader, decodes the attributes
// by hand and prints the barriers that have a neighbouring cell from std::to_chars' shortest
// digits; both files must hold the same texts of the values.
void HFBFileAgainstBareWriter(benchmark::State& state)
{
    BarrierModel* model = &barrierModel();
    const QString folder = model->project.folder.path() + "/";
    BareModelData rows(model->project.path);
    const QByteArray programRow = documentRow(*model->hfb);
    std::vector<unsigned char> stored;
    std::vector<BareBarrier> read;
    bool complete = model->hfb->WriteCellsXML(model->barriers);
    auto program = [&] {
        model->hfb->rebuildInputFile = true;
        complete = model->hfb->WriteInputFile(nullptr, folder) == ZModflowPackage::FileBuilt && complete;
    };
    auto bare = [&] {
        complete = rows.readBytes("bench", programRow.constData(), -1, -1, -1, stored) && barriersOfDocument(stored, read)
                   && bareBarrierFile(folder + "bare.hfb6", read, kBarrierColumns, kBenchBarriers / kBarrierColumns, 1)
                   && complete;
    };
    program();
    bare();
    if (!complete || read.size() != size_t(kBenchBarriers) || !sameValues(folder + "modflow.hfb6", folder + "bare.hfb6")) {
        state.SkipWithError("a side did not write its file, or the sides wrote different values");
        return;
    }
    paired_timing::run(state, program, bare);
    if (!complete)
        state.SkipWithError("a side did not read or write everything");
}

}  // namespace

BENCHMARK(HFBStorageAgainstBareXml)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(HFBFileAgainstBareWriter)->Unit(benchmark::kMillisecond)->Iterations(3);
