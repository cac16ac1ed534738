// The barrier list of 200,000 barriers stored and read back through the package (WriteCellsXML,
// ReadStoredCells) against a bare QXmlStreamWriter/QXmlStreamReader loop that writes and reads
// the same base64 attributes through the same stored row, measured in the same iterations
// (support/PairedTiming.h).
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"

#include "common/Base64ValueCodec.h"
#include "model/ModelDataStore.h"
#include "packages/ZModflowHFBPackage.h"

#include <benchmark/benchmark.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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

struct BareBarrier
{
    double version, hydchr, factor;
    QString name, id;
    int layer, column, row, index2D, index3D, direction, parameter;
};

bool bareRoundTrip(const QVector<ZModflowHFBCell>& barriers)
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Cells"));
    writer.writeAttribute(QStringLiteral("CellDataVersion"), toBase64Value(1.0));
    writer.writeAttribute(QStringLiteral("numberofElements"), toBase64Value(int(barriers.size())));
    for (const ZModflowHFBCell& b : barriers) {
        writer.writeEmptyElement(QStringLiteral("Cell"));
        writer.writeAttribute(QStringLiteral("DataVersion"), toBase64Value(b.DataVersion));
        writer.writeAttribute(QStringLiteral("name"), toBase64Value(b.name));
        writer.writeAttribute(QStringLiteral("m_id"), toBase64Value(b.m_id));
        writer.writeAttribute(QStringLiteral("Layer"), toBase64Value(b.Layer));
        writer.writeAttribute(QStringLiteral("Column"), toBase64Value(b.Column));
        writer.writeAttribute(QStringLiteral("Row"), toBase64Value(b.Row));
        writer.writeAttribute(QStringLiteral("cellindex2D"), toBase64Value(b.cellindex2D));
        writer.writeAttribute(QStringLiteral("cellindex3D"), toBase64Value(b.cellindex3D));
        writer.writeAttribute(QStringLiteral("Hydchr"), toBase64Value(b.Hydchr));
        writer.writeAttribute(QStringLiteral("Factor"), toBase64Value(b.Factor));
        writer.writeAttribute(QStringLiteral("direction"), toBase64Value(b.direction));
        writer.writeAttribute(QStringLiteral("parameterNumber"), toBase64Value(b.parameterNumber));
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (!ModelDataStore::writeByteArray("bench", "ModelData", "BARE_cellsXML", -1, -1, -1, document))
        return false;
    QByteArray stored;
    if (!ModelDataStore::readByteArray("bench", "ModelData", "BARE_cellsXML", -1, -1, -1, stored))
        return false;
    QXmlStreamReader reader(stored);
    reader.readNextStartElement();
    const int count = fromBase64Value(reader.attributes().value(QLatin1String("numberofElements")).toString(), 0);
    std::vector<BareBarrier> read;
    read.reserve(count);
    for (int i = 0; i < count && reader.readNextStartElement(); ++i) {
        const QXmlStreamAttributes a = reader.attributes();
        auto text = [&a](const char* name) { return a.value(QLatin1String(name)).toString(); };
        read.push_back({fromBase64Value(text("DataVersion"), 1.0), fromBase64Value(text("Hydchr"), 0.0),
                        fromBase64Value(text("Factor"), 1.0), fromBase64Value(text("name"), QString()),
                        fromBase64Value(text("m_id"), QString()), fromBase64Value(text("Layer"), 0),
                        fromBase64Value(text("Column"), 0), fromBase64Value(text("Row"), 0),
                        fromBase64Value(text("cellindex2D"), 0), fromBase64Value(text("cellindex3D"), 0),
                        fromBase64Value(text("direction"), 0), fromBase64Value(text("parameterNumber"), 0)});
        reader.skipCurrentElement();
    }
    return int(read.size()) == barriers.size();
}

void HFBStorageAgainstBareXml(benchmark::State& state)
{
    static BarrierModel* model = new BarrierModel;  // kept to the end of the program
    model->project.use();
    bool complete = true;
    paired_timing::run(
        state,
        [&] {
            complete = model->hfb->WriteCellsXML(model->barriers) && complete;
            complete = model->hfb->ReadStoredCells().size() == kBenchBarriers && complete;
        },
        [&] { complete = bareRoundTrip(model->barriers) && complete; });
    if (!complete)
        state.SkipWithError("a round trip lost barriers");
}

}  // namespace

BENCHMARK(HFBStorageAgainstBareXml)->Unit(benchmark::kMillisecond)->Iterations(2);
