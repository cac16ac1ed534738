/*
 * Keeps the stream package's settings, reaches and segments in stored XML documents and answers
 * other builders' questions from them. m_PeriodData holds one period in memory: LoadData and
 * LoadPeriodData fill it, SaveData writes it back, and the display methods read it. The counting,
 * PEST and concentration code works on local copies from LoadPeriodDataXML instead, so it sees
 * what was stored last, not edits still in memory. Editing code therefore has to save before those
 * answers reflect a change.
 */
#include "core/packages/str/ZModflowSTRPackage.h"

#include "core/packages/list/ListPackagePest.h"

#include "core/model/ConcentrationCells.h"
#include "core/packages/base/RecordFieldTable.h"

#include "core/app/XEnum.h"
#include "core/interaction/NestedProgress.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/PestParameterNames.h"
#include "core/model/ss.h"
#include "core/values/SettingsDocument.h"

#include <QHash>
#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The stored settings, in written order.
const SettingTable<ZModflowSTRPackage>& strSettings()
{
    // One table serves both saving and loading, so the two cannot disagree on a name. The names
    // are part of the stored format: after renaming one, values stored under the old name are no
    // longer found.
    static const SettingTable<ZModflowSTRPackage> table{
        {"DataVersion", &ZModflowSTRPackage::m_SettingsVersion},
        {"NSS", &ZModflowSTRPackage::NSS},
        {"NDIV", &ZModflowSTRPackage::NDIV},
        {"ICALC", &ZModflowSTRPackage::ICALC},
    };
    return table;
}

}  // namespace

ZModflowSTRPackage::ZModflowSTRPackage(const PackageParts& parts, ZItemLink* item)
    : ZModflowStreamPackage(parts, item,
                            {PackageKind::STR, QColor(0, 210, 210), 9}),
      RecordDataExchange(this)
{
    setLoadForDrawing(true);
    setUnloadAfterDrawing(true);
    joinModel();
    LoadPackageSettings();
}

// ---- Storage ----

void ZModflowSTRPackage::SavePackageSettings()
{
    writeSettingsDocument(SettingsDocument::write(QStringLiteral("Settings"),
                                                  [this](QXmlStreamWriter& w) { strSettings().write(w, *this); }));
}

void ZModflowSTRPackage::LoadPackageSettings()
{
    readSettingsOnce([this](QXmlStreamReader& reader) {
        // A document without a root element yields false and leaves the fields at their present
        // values.
        if (!reader.readNextStartElement())
            return false;
        strSettings().read(reader.attributes(), *this);
        return true;
    });
}

bool ZModflowSTRPackage::SavePeriodDataXML(int period, ZSTRPeriodData data, bool markPeriod)
{
    return writePeriodDocument(period, "CellDataVersion", markPeriod, [&data](QXmlStreamWriter& w) { data.writeXML(w); });
}

ZSTRPeriodData ZModflowSTRPackage::LoadPeriodDataXML(int period, bool* found) const
{
    // Stays empty when the period has no document. Callers that must tell this from a stored
    // period without reaches need the found flag, which may be null.
    ZSTRPeriodData data;
    QByteArray bytes;
    const bool read = readPeriodDocument(period, bytes);
    if (found)
        *found = read;
    if (!read)
        return data;
    QXmlStreamReader reader(bytes);
    if (reader.readNextStartElement())  // "Data"
        data.readXML(reader);
    // The cell indices are worked out again after every read, because code such as ApplySourceData
    // looks up array values by them.
    for (ZModflowSTRCell& reach : data.Reaches)
        updateCellIndices(reach);
    return data;
}

bool ZModflowSTRPackage::SaveData(int period, int layer, int)
{
    if (period < 0 || m_Destroying)
        return false;
    SavePackageSettings();
    bool saved = SavePeriodDataXML(period, m_PeriodData, true);
    // After the period row, so that the stored settings carry the period's status.
    saved = SetBasicSettingsXML() && saved;
    // The store call stands before "&& saved" so that it runs even after an earlier step failed;
    // the result still reports that failure. A negative layer skips the polylines but not the
    // period data.
    if (layer >= 0)
        saved = storePolylines(layer, period) && saved;
    return saved;
}

bool ZModflowSTRPackage::LoadData(int period, int layer, int, bool force, bool withPolylines)
{
    if (m_Destroying)
        return false;
    LoadPackageSettings();
    // The period whose data applies may be an earlier one. The reaches are read from it, while the
    // display is refreshed for the period that was asked for.
    const int effective = GetEffectivePeriod(period);
    if (withPolylines)
        loadPolylines(layer, effective, period, force);
    // Without force, a period already in memory is not read again, so edits not yet saved survive
    // a mere redraw.
    if (period == loadedPeriod() && !force) {
        RefreshDisplayCells(period);
        return true;
    }
    ClearCurrentData();
    bool found = false;
    m_PeriodData = LoadPeriodDataXML(effective, &found);
    RefreshDisplayCells(period);
    setLoadedLayer(layer);
    return found;
}

bool ZModflowSTRPackage::LoadPeriodData(int period)
{
    LoadPackageSettings();
    // Unlike LoadData, this does not fall back to an earlier period. The test comes before the
    // clearing, so a period without data leaves the loaded one in place.
    if (!HasPeriodData(period))
        return false;
    ClearCurrentData();
    bool found = false;
    m_PeriodData = LoadPeriodDataXML(period, &found);
    return found;
}

void ZModflowSTRPackage::ClearCurrentData()
{
    m_PeriodData.Reaches.clear();
    m_PeriodData.Segments.clear();
    // No real period has the number -2, so the next LoadData cannot take its early return and
    // reads from storage.
    setLoadedKey(-2, -2, -2);
}

void ZModflowSTRPackage::clearData()
{
    m_PeriodData.Reaches.clear();
    m_PeriodData.Segments.clear();
    m_CellReaches.clear();
    ZModflowFlowPackage::clearData();
}

void ZModflowSTRPackage::RefreshDisplayCells(int period)
{
    showReaches(m_PeriodData.Reaches, &ZModflowSTRCell::segment, period);
}

QList<ZModflowSTRCell> ZModflowSTRPackage::reachesAt(int column, int row, int layer) const
{
    return reachesIn(m_PeriodData.Reaches, column, row, layer);
}

// ---- The model's property table ----

bool ZModflowSTRPackage::isChannelField(const char* key)
{
    const RecordFieldTable<ZModflowSTRCell>& table = ZModflowSTRCell::fields();
    // Keys are compared by their text, not their address, and a null key matches no field.
    for (int field : {ZModflowSTRCell::Width, ZModflowSTRCell::Slope, ZModflowSTRCell::Roughness})
        if (key && qstrcmp(table.valueField(field)->key(), key) == 0)
            return true;
    return false;
}

QList<CellPropertyRow> ZModflowSTRPackage::CellInfoRows(int index3D)
{
    int column = 0, row = 0, layer = 0;
    if (!inspectedCell(index3D, column, row, layer))
        return {};
    const int precision = displayPrecision();
    QList<CellPropertyRow> rows;
    rows << CellPropertyRow::unnamedHeader(layer, row, column);
    const QList<ZModflowSTRCell> here = reachesAt(column, row, layer);
    if (here.isEmpty()) {
        rows << CellPropertyRow::unnamedNone();
        return rows;
    }
    for (int i = 0; i < here.size(); ++i) {
        rows << CellPropertyRow::unnamedInstance(i + 1);
        for (CellPropertyRow reachRow : ZModflowSTRCell::fields().propertyRows(here.at(i), precision)) {
            // With ICALC 0 the channel rows are still listed, only greyed, so the values remain
            // visible.
            reachRow.greyed = ICALC == 0 && isChannelField(reachRow.fieldKey);
            rows << reachRow;
        }
    }
    return rows;
}

// ---- What other builders ask of the package ----

QString ZModflowSTRPackage::GetNameFileEntry()
{
    return kindNameFileLine();
}

int ZModflowSTRPackage::GetSinkSourceCount()
{
    int most = 0;
    for (int p : periodsWithData()) {
        bool found = false;
        const ZSTRPeriodData data = LoadPeriodDataXML(p, &found);
        // The largest count of a single period, not a sum: periods writing 12, 7 and 15 reaches
        // give 15. Only the reaches that writtenReaches returns count, not the stored list as
        // such.
        most = std::max(most, int(data.writtenReaches().size()));
    }
    return most;
}

int ZModflowSTRPackage::CountSegments()
{
    int largest = 0;
    for (int p : periodsWithData()) {
        bool found = false;
        ZSTRPeriodData data = LoadPeriodDataXML(p, &found);
        data.updateSegments();
        // The result is the highest number in use, not how many segments there are: segments 1, 2
        // and 5 give 5. updateSegments has to run first so that numbers used only by reaches are
        // included.
        for (int number : data.getSegmentNumbers())
            largest = std::max(largest, number);
        SavePeriodDataXML(p, data, true);
    }
    return largest;
}

QList<ss> ZModflowSTRPackage::GetSinkSourceCells(ZModflowPackage*, int period)
{
    QList<ss> sources;
    if (!includesConcInTransportModel() || !Active)
        return sources;
    bool found = false;
    const ZSTRPeriodData data = LoadPeriodDataXML(GetEffectivePeriod(period), &found);
    // Sources are listed segment by segment, the same order StreamSourceCells builds, so the two
    // need to change together. A reach whose segment number has no segment record is not reached
    // by this loop.
    for (const ZModflowSTRSegment& segment : data.Segments) {
        for (const ZModflowSTRCell* reach : data.segmentReaches(segment.SegmentNumber)) {
            ss source = sinkSourceAt(reach->Layer, reach->Row, reach->Column);
            source.conc = reach->conc;
            sources.append(source);
        }
    }
    return sources;
}

QStringList ZModflowSTRPackage::SearchPestParameters(bool onlyDefined)
{
    QMap<int, QPair<int, double>> used;  // parameter number -> (count, sum of Cond)
    const int periods = grid().GetNumberOfStressPeriods();
    NestedProgress progress(periods, periods > 1);
    for (int p = 0; p < periods; ++p) {
        progress.advance(ProgressStep::of(ProgressStep::EachPeriod, m_qsDisplayName, ProgressStep::StressPeriod, p + 1, periods));
        if (!periodHasData(p))
            continue;
        bool found = false;
        const ZSTRPeriodData data = LoadPeriodDataXML(p, &found);
        for (const ZModflowSTRCell* reach : data.writtenReaches()) {
            if (reach->parameterNumber <= 0 || reach->parameterNumber >= kParameterNumberLimit)
                continue;
            // A number seen for the first time starts at count 0 and sum 0. Two reaches with
            // parameter 3 and Cond 2 and 4 give count 2 and sum 6, hence the entry "STR_3@3". A
            // reach stored in two periods counts twice, while periods without data of their own
            // are skipped above.
            QPair<int, double>& entry = used[reach->parameterNumber];
            entry.first += 1;
            entry.second += reach->Cond;
        }
    }
    QStringList entries;
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        entries << QStringLiteral("STR_%1@%2")
                       .arg(it.key())
                       .arg(QString::number(it->first < 1 ? 0.0 : it->second / it->first, 'G', 15));
    return onlyDefined ? PestParameterNames::filterPestParameters(modelServices().activePestParameterNames(), entries) : entries;
}

PestEstimates::Taken ZModflowSTRPackage::TakePestEstimates(const PestEstimates& estimates)
{
    PestEstimates::Taken taken;
    for (int p : periodsWithData()) {
        bool found = false;
        ZSTRPeriodData data = LoadPeriodDataXML(p, &found);
        PestEstimates::Taken here;
        ListPackagePest::takeEstimates(data.Reaches, &ZModflowSTRCell::Cond, QStringLiteral("STR_"), estimates, here);
        // Only periods in which an estimate changed a reach are written back; the other documents
        // stay as they are.
        if (here.changed && found)
            SavePeriodDataXML(p, data, false);
        taken.add(here);
    }
    return taken;
}

namespace {

// The stream reaches of the period in the order the mixing file lists them: segment by segment
// in stored order, each segment's reaches by reach number. Stored as the period's own data when
// a source changed them.
class StreamSourceCells : public ConcentrationCells
{
public:
    StreamSourceCells(ZModflowSTRPackage& package, int period)
        : package(package), period(period)
    {
        bool found = false;
        data = package.LoadPeriodDataXML(package.GetEffectivePeriod(period), &found);
        // segmentReaches hands out pointers, which this table turns into positions in
        // data.Reaches. Only the positions are kept, because writing through data.Reaches later
        // may detach the list and move its elements. With reaches stored as segment 2 reach 1,
        // segment 1 reach 2, segment 1 reach 1, and segments stored as 1, 2, the order becomes 2,
        // 1, 0.
        QHash<const ZModflowSTRCell*, int> position;
        for (int i = 0; i < data.Reaches.size(); ++i)
            position.insert(&data.Reaches.at(i), i);
        for (const ZModflowSTRSegment& segment : qAsConst(data.Segments))
            for (const ZModflowSTRCell* reach : data.segmentReaches(segment.SegmentNumber))
                order.append(position.value(reach));
    }

protected:
    int count() const override { return order.size(); }
    int cellIndex(int i) const override { return index3D(package.grid(), data.Reaches.at(order.at(i))); }
    QList<double>& concentrations(int i) override { return data.Reaches[order.at(i)].conc; }
    QList<double> heldConcentrations(int i) const override { return data.Reaches.at(order.at(i)).conc; }
    void store() override { package.SavePeriodDataXML(period, data, true); }

private:
    ZModflowSTRPackage& package;
    int period;
    ZSTRPeriodData data;
    QList<int> order;
};

}  // namespace

std::unique_ptr<ConcentrationCells> ZModflowSTRPackage::concentrationCells(int period)
{
    return std::make_unique<StreamSourceCells>(*this, period);
}
