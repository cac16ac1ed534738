/*
 * Keeps the streams of a MODFLOW model: reaches that hold for the whole simulation, and per stress
 * period the segments, concentrations and transport boundary types. The reaches lie in the
 * settings document, the rest in one document per period, tied to the reaches by reach_id;
 * LoadData joins the two and SaveData stores them. reachesInFileOrder gives the order that
 * sources, gages and transport values share. Other methods settle output units, count for other
 * packages and split reaches when the grid is refined. Edits to Reaches last only once
 * WriteSettingsXML has run.
 */
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/list/ListPackagePest.h"

#include "core/model/ConcentrationCells.h"
#include "core/app/XEnum.h"
#include "core/values/GuidKey.h"
#include "core/interaction/ProgressSteps.h"
#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/PestParameterNames.h"
#include "core/model/ZMt3dData.h"
#include "core/model/ModelResultHooks.h"
#include "core/packages/list/CellRecordXml.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/project/StoredFileNames.h"
#include "core/values/SettingsDocument.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <vector>

namespace {

// A reach element's attributes of the layouts up to version 2.00 beside its place and the
// reach table's: its id first, the transport lists last.
const SettingTable<ZModflowSFR2Cell>& olderReachSettings()
{
    static const SettingTable<ZModflowSFR2Cell> table{
        {"reach_id", &ZModflowSFR2Cell::reach_id},
        {"dispsf", &ZModflowSFR2Cell::dispsf},
        {"cinitsf", &ZModflowSFR2Cell::cinitsf},
    };
    return table;
}

// The reaches' attribute of the "Reaches" element (from version 2.10).
const char* const kReaches = "Reaches";

// A reach element of the layouts up to version 2.00 (the next start element): the place, the
// reach's id, the table's attributes and the transport lists; absent attributes keep the
// reach's values.
void readReachElement(QXmlStreamReader& reader, ZModflowSFR2Cell& reach)
{
    const QXmlStreamAttributes a = RecordXml::startReading(reader, true);
    CellRecordXml::readPlace(a, reach);
    olderReachSettings().read(a, reach);
    ZModflowSFR2Package::reachFields().readKeyedFields(a, reach);
    // Moves past the element's end, so that the next call finds the following reach.
    reader.skipCurrentElement();
    // Marked as current, because the values now sit in the present members whatever layout they
    // came from.
    reach.DataVersion = ZModflowSFR2Cell::CurrentVersion;
}

// The stored settings, in written order.
const SettingTable<ZModflowSFR2Package>& sfr2Settings()
{
    using Setting = SettingTable<ZModflowSFR2Package>::Setting;
    // m_DataVersion is one of these settings, and readReachesElement chooses the layout by it; the
    // settings must therefore be read before the reaches.
    static const SettingTable<ZModflowSFR2Package> table{
        {"m_DataVersion", &ZModflowSFR2Package::m_DataVersion},
        {"isfropt", &ZModflowSFR2Package::isfropt},
        {"transientRoute", &ZModflowSFR2Package::transientRoute},
        {"numtim", &ZModflowSFR2Package::numtim},
        {"weight", &ZModflowSFR2Package::weight},
        {"flwtol", &ZModflowSFR2Package::flwtol},
        {"Nstrail", &ZModflowSFR2Package::Nstrail},
        {"Isuzn", &ZModflowSFR2Package::Isuzn},
        {"Nsfrsets", &ZModflowSFR2Package::Nsfrsets},
        {ZModflowSFR2Package::kTabFilesKey, &ZModflowSFR2Package::Tabfiles},
        // An imported file's tables; a model made in the program stores neither.
        Setting("TabUnits", &ZModflowSFR2Package::tabUnits).writtenWhen([](const ZModflowSFR2Package& p) {
            return !p.tabUnits.isEmpty();
        }),
        Setting("TabMaxval", &ZModflowSFR2Package::fileMaxval, 0).omittedAtFallback(),
        // An imported file's data set 1c; a model made in the program holds the defaults and
        // stores none of them.
        Setting("Const", &ZModflowSFR2Package::m_Const, ZModflowSFR2Package::kDefaultConst).omittedAtFallback(),
        Setting("Dleak", &ZModflowSFR2Package::dleak, ZModflowSFR2Package::kDefaultDleak).omittedAtFallback(),
        Setting("FileISTCB2", &ZModflowSFR2Package::fileISTCB2, ZModflowSFR2Package::kStreamOutputOfOutputControl)
            .omittedAtFallback(),
    };
    return table;
}

// The tabular inflow files' names the stored series keys give, which the open check holds to the
// rule of a file name.
[[maybe_unused]] const bool kTabFileNamesRead = StoredFileNames::add(
    ZModflowSFR2Package::kSettingsRow,
    StoredFileNames::attributes({{ZModflowSFR2Package::kTabFilesKey, "a stream's tabular inflow file", nullptr, nullptr,
                                  StoredFileNames::Line::Whole, true}}),
    [](const QByteArray& row) {
        QList<StoredFileNames::Name> names;
        QXmlStreamReader reader(row);
        while (reader.readNextStartElement()) {
            // An element of another name is entered, not skipped. That is how the loop gets from
            // the enclosing ObjectData down to Settings.
            if (reader.name() != QLatin1String("Settings"))
                continue;
            QMap<QString, ZModflowSFR2Package::TabSeries> series;
            RecordXml::read(reader.attributes(), ZModflowSFR2Package::kTabFilesKey, series);
            for (auto it = series.cbegin(); it != series.cend(); ++it) {
                StoredFileNames::Name read;
                read.key = QLatin1String(ZModflowSFR2Package::kTabFilesKey);
                // The document stores only the series keys. The file name is derived here by the
                // same function that enterTabSeries checks with, so both judge the same name.
                read.name = ZModflowSFR2Package::tabFileName(it.key());
                names.append(read);
            }
            reader.skipCurrentElement();
        }
        return names;
    });

}  // namespace

// Takes the series only if the file name made from its key passes the name rule. An empty result
// means it was taken; otherwise the text says why not and Tabfiles is unchanged. A key already
// present has its series replaced. The settings are not stored here.
QString ZModflowSFR2Package::enterTabSeries(const QString& key, const TabSeries& series)
{
    const QString name = tabFileName(key);
    const QString problem = StoredFileNames::entryProblem(kSettingsRow, kTabFilesKey, name);
    if (!problem.isEmpty())
        return QStringLiteral("The tabular inflow file \"%1\" is not taken: %2.").arg(name, problem);
    Tabfiles.insert(key, series);
    return QString();
}

QString ZModflowSFR2Package::tabFileName(const QString& key)
{
    // simplified() trims the key and turns each run of white space into one blank: "  north   arm
    // " gives "modflow.sfr2.tabfile_north arm". Keys that differ only in such white space share a
    // file name.
    return QStringLiteral("modflow.sfr2.tabfile_%1").arg(key.simplified());
}

ZModflowSFR2Package::ZModflowSFR2Package(const PackageParts& parts, ZItemLink* item)
    : ZModflowStreamPackage(parts, item,
                            {PackageKind::SFR2, QColor::fromRgba(0xff00d2d2), 16}),
      RecordDataExchange(this)
{
    // The reaches come with the model, but what the map shows of them comes from a period's
    // loading: a package nobody has edited since the project was opened loads it to be drawn.
    setLoadForDrawing(true);
    joinModel();
    ReadSettingsXML();
}

// ---- Storage ----

void ZModflowSFR2Package::WriteSettingsXML()
{
    // Set before the writing, since the version is written among the settings. It reads back as
    // 2.1, which is above 2.0 and sends readReachesElement to the single-attribute layout.
    m_DataVersion = QStringLiteral("2.10");
    writeSettingsDocument(SettingsDocument::write(QStringLiteral("ObjectData"), [this](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("Settings"));
        sfr2Settings().write(w, *this);
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("Reaches"));
        RecordXml::write(w, kReaches, Reaches);
        w.writeEndElement();
    }));
}

void ZModflowSFR2Package::ReadSettingsXML()
{
    // Follows the order in which WriteSettingsXML writes the elements, Settings and then Reaches.
    // If no second element follows, the reaches stay as they are.
    readSettingsOnce([this](QXmlStreamReader& reader) {
        reader.readNextStartElement();  // "ObjectData"
        const QXmlStreamAttributes a = RecordXml::startReading(reader, true);
        sfr2Settings().read(a, *this);
        reader.skipCurrentElement();
        if (reader.readNextStartElement())
            readReachesElement(reader);
        return true;
    });
}

void ZModflowSFR2Package::readReachesElement(QXmlStreamReader& reader)
{
    if (m_DataVersion.toDouble() > 2.0) {
        RecordXml::read(reader.attributes(), kReaches, Reaches);
        return;
    }
    // Up to version 2.00 the reaches were elements of their own, counted first.
    int count = 0;
    RecordXml::read(reader.attributes(), "NumberOfReaches", count);
    QList<ZModflowSFR2Cell> reaches;
    // Ends at the stated count or at the end of the text, whichever comes first. A reach whose
    // element ends in a reader error is not added, and the collected list then replaces the old
    // one as a whole.
    for (int i = 0; i < count && !reader.atEnd(); ++i) {
        ZModflowSFR2Cell reach;
        readReachElement(reader, reach);
        if (!reader.hasError())
            reaches.append(reach);
    }
    Reaches = reaches;
}

// Works on its own copy of the record, so nothing that happens to it during the writing reaches
// the caller's.
bool ZModflowSFR2Package::SavePeriodData(int period, ZSFR2PeriodData record, bool mark)
{
    return writePeriodDocument(period, "DataVersion", mark, [&record](QXmlStreamWriter& w) { record.writeXML(w); });
}

ZSFR2PeriodData ZModflowSFR2Package::ReadPeriodData(int period, bool& found) const
{
    ZSFR2PeriodData record;
    QByteArray bytes;
    // Without a stored document the result is a default record and found is false. Callers have to
    // test found, because an empty record can also have been stored.
    found = readPeriodDocument(period, bytes);
    if (!found)
        return record;
    QXmlStreamReader reader(bytes);
    reader.readNextStartElement();  // "Data"
    record.readXML(reader);
    return record;
}

bool ZModflowSFR2Package::SaveData(int period, int layer, int)
{
    if (period < 0 || m_Destroying)
        return false;
    // Entries of deleted reaches are dropped before the period is written, so that they do not
    // enter its document.
    RemoveOrphanPeriodEntries();
    WriteSettingsXML();
    bool saved = SavePeriodData(period, m_PeriodData, true);
    // After the period row, so that the stored settings carry the period's status.
    saved = SetBasicSettingsXML() && saved;
    if (layer >= 0) {
        // The call stands left of && so that it runs even when an earlier step failed; one failure
        // makes the result false without stopping the other parts from being saved.
        saved = storePolylines(layer, period) && saved;
        saved = storePolylines(layer, -1) && saved;
    }
    return saved;
}

bool ZModflowSFR2Package::LoadData(int period, int layer, int, bool force, bool withPolylines)
{
    if (m_Destroying)
        return false;
    // The reaches must be there before the period is joined to them and before orphans are
    // removed, since with no reaches each period entry would count as an orphan.
    if (Reaches.isEmpty())
        ReadSettingsXML();
    bool result = true;
    // Without force, a period that is already loaded is not read again, and edits to it in memory
    // survive.
    if (force || loadedPeriod() != period) {
        ClearCurrentData();
        bool found = false;
        // The data come from the effective period, which may differ from the requested one. If it
        // has no document, the loading still goes through with an empty record and only the result
        // is false.
        m_PeriodData = ReadPeriodData(GetEffectivePeriod(period), found);
        result = found;
        for (ZModflowSFR2Cell& reach : Reaches) {
            updateCellIndices(reach);
            // -1 stands for no transport boundary, so a reach without an entry does not keep the
            // type of the period shown before.
            reach.boundaryType = m_PeriodData.boundary_type.value(reach.reach_id, -1);
            if (m_PeriodData.reach_conc.contains(reach.reach_id))
                reach.conc = m_PeriodData.reach_conc.value(reach.reach_id);
        }
        RefreshDisplayCells(period);
        setLoadedLayer(layer);
    }
    if (withPolylines)
        loadPolylines(layer, -1, period, force);
    RemoveOrphanPeriodEntries();
    return result;
}

bool ZModflowSFR2Package::LoadPeriodData(int period)
{
    return LoadData(period, grid().currentLayer, -1, true, false);
}

void ZModflowSFR2Package::ClearCurrentData()
{
    // -2 serves as the "nothing loaded" key because -1 already occurs as an argument of the
    // loading calls.
    setLoadedKey(-2, -2, -2);
}

void ZModflowSFR2Package::RefreshDisplayCells(int period)
{
    showReaches(Reaches, &ZModflowSFR2Cell::iseg, period);
}

QList<ZModflowSFR2Cell> ZModflowSFR2Package::reachesAt(int column, int row, int layer) const
{
    return reachesIn(Reaches, column, row, layer);
}

double ZModflowSFR2Package::GetCurrentCellValue()
{
    const ModelGrid* modelGrid = &grid();
    // The result of this call is the list, as one cell can hold several reaches; the number
    // returned is a constant 0.
    m_CurrentCellReaches = reachesAt(modelGrid->currentColumn, modelGrid->currentRow, modelGrid->currentLayer);
    return 0.0;
}

void ZModflowSFR2Package::GetRowSectionCellValue(int index3D)
{
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    m_RowSectionReaches = reachesAt(column, row, layer);
}

void ZModflowSFR2Package::GetColumnSectionCellValue(int index3D)
{
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    m_ColumnSectionReaches = reachesAt(column, row, layer);
}

void ZModflowSFR2Package::SaveRowSection(int period, int, int, bool)
{
    // Stores only the period's record. Changes to the reaches themselves belong to the settings
    // and are not written here.
    if (period >= 0)
        SavePeriodData(period, m_PeriodData, true);
}

void ZModflowSFR2Package::SaveColumnSection(int period, int, int, bool)
{
    if (period >= 0)
        SavePeriodData(period, m_PeriodData, true);
}

void ZModflowSFR2Package::RemoveOrphanPeriodEntries()
{
    // Period entries are keyed by reach_id, so deleting a reach leaves its entries behind. This
    // cleans the loaded period only; documents of other periods are untouched.
    QSet<QString> ids;
    for (const ZModflowSFR2Cell& reach : Reaches)
        ids.insert(reach.reach_id);
    for (auto it = m_PeriodData.boundary_type.begin(); it != m_PeriodData.boundary_type.end();)
        it = ids.contains(it.key()) ? std::next(it) : m_PeriodData.boundary_type.erase(it);
    for (auto it = m_PeriodData.reach_conc.begin(); it != m_PeriodData.reach_conc.end();)
        it = ids.contains(it.key()) ? std::next(it) : m_PeriodData.reach_conc.erase(it);
}

ZModflowSFR2Cell ZModflowSFR2Package::newReachAt(int layer, int row, int column) const
{
    ZModflowSFR2Cell reach;
    reach.Layer = layer;
    reach.Row = row;
    reach.Column = column;
    // The indices are derived from the layer, row and column, so those must be set first. Segment
    // and reach number keep the defaults of a new reach.
    updateCellIndices(reach);
    return reach;
}

ZModflowSFR2Package::Options ZModflowSFR2Package::options() const
{
    // The values are matched by position, so their order must be that of the members of Options.
    // m_Numtab and m_Maxval go along although the stored settings do not contain them.
    return {isfropt, transientRoute, numtim, weight, flwtol, Nstrail, Isuzn, Nsfrsets, m_Numtab, m_Maxval,
            m_Const, dleak, fileISTCB2};
}

void ZModflowSFR2Package::setOptions(const Options& o)
{
    // Changes the package in memory only; the values are stored with the next WriteSettingsXML.
    isfropt = o.isfropt;
    transientRoute = o.transientRoute;
    numtim = o.numtim;
    weight = o.weight;
    flwtol = o.flwtol;
    Nstrail = o.Nstrail;
    Isuzn = o.Isuzn;
    Nsfrsets = o.Nsfrsets;
    m_Numtab = o.numtab;
    m_Maxval = o.maxval;
    m_Const = o.constant;
    dleak = o.dleak;
    fileISTCB2 = o.istcb2;
}

// ---- What other builders ask of the package ----

QString ZModflowSFR2Package::GetNameFileEntry()
{
    return kindNameFileLine();
}

QList<const ZModflowSFR2Cell*> ZModflowSFR2Package::reachesInFileOrder() const
{
    // The map sorts by segment and then by reach number, and holds one reach per pair, the last
    // one in Reaches. From (2,1), (1,2), (1,1) and another (1,2) come three entries: (1,1), the
    // second (1,2) and (2,1). The pointers lead into Reaches, so they are of no use once that list
    // is changed in size or replaced.
    std::map<std::pair<int, int>, const ZModflowSFR2Cell*> ordered;
    for (const ZModflowSFR2Cell& reach : Reaches)
        ordered[{reach.iseg, reach.ireach}] = &reach;
    QList<const ZModflowSFR2Cell*> list;
    for (const auto& entry : ordered)
        list.append(entry.second);
    return list;
}

int ZModflowSFR2Package::duplicateReachCount() const
{
    // Four reaches of which two share segment and reach number give 4 - 3 = 1.
    return Reaches.size() - reachesInFileOrder().size();
}

int ZModflowSFR2Package::GetSinkSourceCount()
{
    if (Reaches.isEmpty())
        ReadSettingsXML();
    // Counts each segment and reach number once, unlike GetNumberOfReaches, which counts
    // duplicates too.
    return reachesInFileOrder().size();
}

int ZModflowSFR2Package::getNumberOfGages() const
{
    int gages = 0;
    // Goes through Reaches itself, so reaches with the same number each count when marked.
    for (const ZModflowSFR2Cell& reach : Reaches)
        gages += reach.isObservationPoint ? 1 : 0;
    return gages;
}

int ZModflowSFR2Package::ownFileGageCount() const
{
    int gages = 0;
    for (const ZModflowSFR2Cell& reach : Reaches) {
        // A marked reach counts once if it has no imported gage records or if at least one of them
        // is on the stream gage unit. A reach whose records are all on other units is left out.
        const bool ownFile = reach.gageRecords.isEmpty() ||
                             std::any_of(reach.gageRecords.cbegin(), reach.gageRecords.cend(),
                                         [](const ZModflowSFR2Cell::GageRecord& record) { return record.unit == kStreamGageUnit; });
        gages += reach.isObservationPoint && ownFile ? 1 : 0;
    }
    return gages;
}

int ZModflowSFR2Package::GetSegmentCount()
{
    // This count also writes: each period with data is stored again with its segments completed.
    // GetMaximumSegmentCount gives the number without changing the stored data.
    return countSegments(true);
}

// The largest number of distinct segments of a period with data, each period completed with a
// default segment for every reach segment number it lacks (and stored so when asked).
int ZModflowSFR2Package::countSegments(bool storeCompleted)
{
    int most = 0;
    for (int p : periodsWithData()) {
        bool found = false;
        ZSFR2PeriodData record = ReadPeriodData(p, found);
        if (!found)
            continue;
        // Has to come before the counting, since a segment that has reaches but no data of its own
        // would otherwise be missing.
        record.updateSegments(Reaches);
        // A set, so that a segment number entered twice counts once. Periods with segments 1, 2, 3
        // and 1, 2 give 3, the largest and not the sum.
        QSet<int> numbers;
        for (const ZModflowSFR2Segment& segment : record.segment_data)
            numbers.insert(segment.nseg);
        most = std::max(most, int(numbers.size()));
        if (storeCompleted)
            SavePeriodData(p, record, true);
    }
    return most;
}

int ZModflowSFR2Package::GetMaximumSegmentCount()
{
    if (Reaches.isEmpty())
        ReadSettingsXML();
    return countSegments(false);
}

int ZModflowSFR2Package::GetNumberOfReaches()
{
    if (Reaches.isEmpty())
        ReadSettingsXML();
    return Reaches.size();
}

int ZModflowSFR2Package::GetMaxTransportBoundaryCount()
{
    const int periods = grid().GetNumberOfStressPeriods();
    int most = 0;
    for (int p = 0; p < periods; ++p) {
        bool found = false;
        // For a period without data of its own found stays false, and the empty record is passed
        // over.
        const ZSFR2PeriodData record = periodHasData(p) ? ReadPeriodData(p, found) : ZSFR2PeriodData();
        if (!found)
            continue;
        int count = 0;
        // Types {0, -1, 4} count as 2, because 0 is a type and only negative values mean none.
        for (int type : record.boundary_type)
            count += type >= 0 ? 1 : 0;
        most = std::max(most, count);
    }
    return most;
}

QList<double> ZModflowSFR2Package::reachValues(int species, QList<double> ZModflowSFR2Cell::*list) const
{
    // The member pointer picks the list, so one routine serves initial concentrations and
    // dispersion coefficients. The result has one value per reach in file order, 0 where a reach's
    // list is too short for the species or the species is negative.
    QList<double> values;
    for (const ZModflowSFR2Cell* reach : reachesInFileOrder()) {
        const QList<double>& perSpecies = reach->*list;
        values.append(species >= 0 && species < perSpecies.size() ? perSpecies.at(species) : 0.0);
    }
    return values;
}

void ZModflowSFR2Package::setReachValues(int species, const QList<double>& values, QList<double> ZModflowSFR2Cell::*list)
{
    if (species < 0)
        return;
    // Values are handed out in the order reachValues returns them. With fewer values than reaches
    // the remaining reaches keep theirs, and surplus values are ignored. Nothing is stored here.
    int next = 0;
    for (const ZModflowSFR2Cell* ordered : reachesInFileOrder()) {
        if (next >= values.size())
            return;
        // The pointers are const because reachesInFileOrder is; the reaches belong to this
        // package, which is not const here.
        auto& reach = const_cast<ZModflowSFR2Cell&>(*ordered);
        QList<double>& perSpecies = reach.*list;
        // Fills the species in between with 0: setting species 2 in an empty list gives 0, 0 and
        // the new value.
        while (perSpecies.size() <= species)
            perSpecies.append(0.0);
        perSpecies[species] = values.at(next++);
    }
}

QList<double> ZModflowSFR2Package::GetReachInitialConcentrations(int species) const
{
    return reachValues(species, &ZModflowSFR2Cell::cinitsf);
}

QList<double> ZModflowSFR2Package::GetReachDispersionCoefficients(int species) const
{
    return reachValues(species, &ZModflowSFR2Cell::dispsf);
}

void ZModflowSFR2Package::SetReachInitialConcentrations(int species, const QList<double>& values)
{
    setReachValues(species, values, &ZModflowSFR2Cell::cinitsf);
}

void ZModflowSFR2Package::SetReachDispersionCoefficients(int species, const QList<double>& values)
{
    setReachValues(species, values, &ZModflowSFR2Cell::dispsf);
}

bool ZModflowSFR2Package::segmentNumberLess(const ZModflowSFR2Segment& a, const ZModflowSFR2Segment& b)
{
    return a.nseg < b.nseg;
}

QList<ss> ZModflowSFR2Package::GetSinkSourceCells(ZModflowPackage*, int period)
{
    QList<ss> sources;
    if (!includesConcInTransportModel() || !Active)
        return sources;
    const ZMt3dData* transportModel = transport();
    // The transport packages in their fixed order ADV, BTN, DSP, RCT, SSM, GCG, SFT, ...
    const ZModflowPackage* streamPackage = transportModel ? transportModel->packages.value(6) : nullptr;
    const bool streamTransport =
        streamPackage && streamPackage->Active && transportModel->TransportModel == ZMt3dData::MT3DUSGS;
    // With stream transport active in MT3D-USGS, the reaches are not handed over as sinks and
    // sources, so the list stays empty.
    if (streamTransport)
        return sources;
    bool found = false;
    // found need not be tested: an empty record has no segments, and the loops then add nothing.
    const ZSFR2PeriodData record = ReadPeriodData(GetEffectivePeriod(period), found);
    QList<ZModflowSFR2Segment> segments = record.segment_data;
    std::sort(segments.begin(), segments.end(), segmentNumberLess);
    const QList<const ZModflowSFR2Cell*> ordered = reachesInFileOrder();
    // The segments of the period lead, so a reach whose segment has no data in it is not listed.
    // RoutedStreamSourceCells builds its list in the same order; the two must be changed together,
    // or concentrations would be matched to the wrong reaches.
    for (const ZModflowSFR2Segment& segment : segments) {
        for (const ZModflowSFR2Cell* reach : ordered) {
            if (reach->iseg != segment.nseg)
                continue;
            ss source = sinkSourceAt(reach->Layer, reach->Row, reach->Column);
            source.conc = record.reach_conc.contains(reach->reach_id)
                              ? record.reach_conc.value(reach->reach_id)
                              : QVector<double>(ModflowCell::MaximumSpecies, ModflowCell::NoValue).toList();
            sources.append(source);
        }
    }
    return sources;
}

QStringList ZModflowSFR2Package::SearchPestParameters(bool onlyDefined)
{
    QMap<int, QPair<int, double>> used;  // parameter number -> (count, sum of STRHC1)
    for (const ZModflowSFR2Cell* reach : reachesInFileOrder()) {
        // Numbers from 1 up to just below the limit take part; 0 and negative ones mean that the
        // reach has no parameter.
        if (reach->parameterNumber <= 0 || reach->parameterNumber >= kParameterNumberLimit)
            continue;
        QPair<int, double>& entry = used[reach->parameterNumber];
        entry.first += 1;
        entry.second += reach->strhc1;
    }
    QStringList entries;
    for (auto it = used.cbegin(); it != used.cend(); ++it)
        entries << QStringLiteral("SFRHC_%1@%2")
                       .arg(it.key())
                       .arg(QString::number(it.value().second / it.value().first, 'G', 15));
    return onlyDefined ? PestParameterNames::filterPestParameters(modelServices().activePestParameterNames(), entries) : entries;
}

PestEstimates::Taken ZModflowSFR2Package::TakePestEstimates(const PestEstimates& estimates)
{
    PestEstimates::Taken taken;
    // The settings are read first so that the estimates are applied to the stored reaches, and
    // written back only if a value changed.
    ReadSettingsXML();
    ListPackagePest::takeEstimates(Reaches, &ZModflowSFR2Cell::strhc1, QStringLiteral("SFRHC_"), estimates, taken);
    if (taken.changed)
        WriteSettingsXML();
    return taken;
}

int ZModflowSFR2Package::boundaryTypeName(int type)
{
    // Shifts the type by one so that 0 is free for "none": -1 gives 0, 0 gives 1, and a type above
    // the last known one also gives 0.
    return type >= 0 && type <= kLastBoundaryType ? type + 1 : 0;
}

QMap<QString, int> ZModflowSFR2Package::tabularSeriesSizes() const
{
    QMap<QString, int> sizes;
    for (auto it = Tabfiles.cbegin(); it != Tabfiles.cend(); ++it)
        if (!it.value().isEmpty())
            sizes.insert(it.key(), it.value().size());
    return sizes;
}

QMap<QString, int> ZModflowSFR2Package::tabularSeriesUnits() const
{
    const QMap<QString, int> sizes = tabularSeriesSizes();
    QMap<QString, int> units;
    QSet<int> taken;
    // First pass: imported units are kept where they are in range and not taken by an earlier key.
    // It has to be finished before new numbers are given, or a new number could fall on a unit
    // that a later key keeps.
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        const int kept = tabUnits.value(it.key(), 0);
        if (kept > 0 && kept <= PackageOutputUnits::kLargestKept && !taken.contains(kept)) {
            units.insert(it.key(), kept);
            taken.insert(kept);
        }
    }
    // Second pass: the other series get the free numbers from kFirstTabUnit upwards. If two series
    // both ask for unit 60, the first key keeps it and the second gets its number here.
    int next = kFirstTabUnit;
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        if (units.contains(it.key()))
            continue;
        while (taken.contains(next))
            ++next;
        units.insert(it.key(), next);
        taken.insert(next);
    }
    return units;
}

QList<const ZModflowSFR2Cell*> ZModflowSFR2Package::streamReaches() const
{
    return reachesInFileOrder();
}

QList<ZModflowGageSites::Reach> ZModflowSFR2Package::gageReaches() const
{
    QList<Reach> reaches;
    for (const ZModflowSFR2Cell* reach : reachesInFileOrder())
        reaches.append({reach->iseg, reach->ireach, reach->isObservationPoint});
    return reaches;
}

bool ZModflowSFR2Package::setReachGage(int segment, int reach, bool on)
{
    bool found = false;
    for (ZModflowSFR2Cell& candidate : Reaches)
        if (candidate.iseg == segment && candidate.ireach == reach) {
            // Each reach with this segment and reach number is marked, duplicates included.
            // Switching a gage off leaves the imported gage records in place; the output methods
            // pass over them while the mark is off.
            candidate.isObservationPoint = on;
            found = true;
        }
    if (found)
        WriteSettingsXML();
    return found;
}

bool ZModflowSFR2Package::addReachGage(int segment, int reach, const ZModflowSFR2Cell::GageRecord& record)
{
    bool found = false;
    for (ZModflowSFR2Cell& candidate : Reaches)
        if (candidate.iseg == segment && candidate.ireach == reach) {
            candidate.isObservationPoint = true;
            // Appended, because one reach can have several gage records, each with its own unit
            // and output type.
            candidate.gageRecords.append(record);
            found = true;
        }
    if (found)
        WriteSettingsXML();
    return found;
}

PackageOutputUnits ZModflowSFR2Package::outputUnits() const
{
    QList<int> units;
    for (const ZModflowSFR2Cell* reach : reachesInFileOrder())
        for (const ZModflowSFR2Cell::GageRecord& record : reach->gageRecords)
            if (reach->isObservationPoint && record.unit != kStreamGageUnit)
                units << record.unit;
    // The budget unit is left out in the same way. The sign of the stream output unit only tells
    // the kind of file, so the bare number is collected. The gage lines and writtenISTCB2
    // translate units through this one object, which keeps a shared unit the same in both.
    if (keepsStreamOutputUnit() && fileISTCB2 != -kBudgetUnit)
        units << std::abs(fileISTCB2);
    return PackageOutputUnits(kFirstMovedOutputUnit, units);
}

QList<ZModflowGageSites::StreamGageLine> ZModflowSFR2Package::streamGageLines() const
{
    const PackageOutputUnits units = outputUnits();
    // Reaches with imported records and reaches without any are collected apart: the first go back
    // into the order of their file, the second follow in file order of the reaches.
    QList<std::pair<int, StreamGageLine>> imported;
    QList<Reach> own;
    for (const ZModflowSFR2Cell* reach : reachesInFileOrder()) {
        if (reach->gageRecords.isEmpty()) {
            own.append({reach->iseg, reach->ireach, reach->isObservationPoint});
            continue;
        }
        for (const ZModflowSFR2Cell::GageRecord& record : reach->gageRecords)
            if (reach->isObservationPoint)
                imported.append({record.order, {reach->iseg, reach->ireach, units.written(record.unit), record.outType}});
    }
    // Sorting by the record's own order restores the imported sequence: order 1 on reach (2,4)
    // comes before order 3 on reach (1,1). Equal orders stay in reach order because the sort is
    // stable.
    std::stable_sort(imported.begin(), imported.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<StreamGageLine> lines;
    for (const auto& line : qAsConst(imported))
        lines.append(line.second);
    return lines + ownGageLines(own);
}

QList<NameFileOutput> ZModflowSFR2Package::streamGageFiles() const
{
    // Only makes sure that the reaches have been read; the cast is needed because reading fills
    // members of this package.
    const_cast<ZModflowSFR2Package*>(this)->ReadSettingsXML();
    const QString gageFile = resultHooks()->reachprobeFileName;
    QList<NameFileOutput> files;
    for (const StreamGageLine& line : streamGageLines()) {
        // Gages that share a unit share a file, so each unit is entered once. The unit also ends
        // the file name, which keeps the names apart.
        const bool named = std::any_of(files.cbegin(), files.cend(),
                                       [&](const NameFileOutput& file) { return file.unit == line.unit; });
        if (!named && line.unit != kStreamGageUnit)
            files.append({QStringLiteral("DATA"), line.unit, QStringLiteral("%1.%2").arg(gageFile).arg(line.unit)});
    }
    return files;
}

QList<NameFileOutput> ZModflowSFR2Package::outputFiles() const
{
    QList<NameFileOutput> files = streamGageFiles();
    // A unit of 0 and the budget unit need no file of their own here.
    if (!keepsStreamOutputUnit() || fileISTCB2 == 0 || fileISTCB2 == -kBudgetUnit)
        return files;
    const int unit = std::abs(writtenISTCB2());
    const bool named = std::any_of(files.cbegin(), files.cend(), [&](const NameFileOutput& file) { return file.unit == unit; });
    const QString list = resultHooks()->sfrListFileName;
    // A positive unit gets a text file and a negative one a binary file. Where a gage file already
    // uses the unit, no second entry is made for it.
    if (!named && fileISTCB2 > 0)
        files.append({QStringLiteral("DATA"), unit, list});
    else if (!named)
        files.append({QStringLiteral("DATA(BINARY)"), unit, QStringLiteral("modflow.sfr2.flows.%1").arg(unit)});
    return files;
}

int ZModflowSFR2Package::writtenISTCB2() const
{
    if (keepsStreamOutputUnit()) {
        // 0 and the negative budget unit go out unchanged; outputUnits() does not collect either
        // of them.
        if (fileISTCB2 == -kBudgetUnit || fileISTCB2 == 0)
            return fileISTCB2;
        const int unit = outputUnits().written(std::abs(fileISTCB2));
        // The number is translated without its sign, which is then put back: -70 becomes minus
        // whatever unit 70 is written as.
        return fileISTCB2 < 0 ? -unit : unit;
    }
    // With no imported unit to keep, the output control decides: option 0 sends the flows to the
    // budget file, option 1 to the listing, and both only while the budget file is saved.
    const ZModflowPackageOutputs* oc = outputControl();
    if (oc && oc->saveBudgetFile() && oc->streamOutputOption() == 0)
        return -kBudgetUnit;
    if (oc && oc->saveBudgetFile() && oc->streamOutputOption() == 1)
        return kListingUnit;
    return 0;
}

// ---- Grid refinement ----

template <class Place>
int ZModflowSFR2Package::refine(const QList<int>& counts, int current, Place place)
{
    // counts holds the number of new cells per old cell, and starts the first new index of each.
    // For {1, 3, 1} starts is 0, 1, 4 and the total 5: a reach at index 1 is copied to 1, 2 and 3,
    // and one at index 2 moves to 4.
    QList<int> starts;
    int total = 0;
    for (int count : counts) {
        starts.append(total);
        total += count;
    }
    // An unchanged total is taken to mean that this direction is not refined, and the reaches are
    // left alone.
    if (current == total)
        return total;
    const QList<ZModflowSFR2Cell> old = Reaches;
    Reaches.clear();
    for (const ZModflowSFR2Cell& reach : old) {
        // place returns a reference to the column, row or layer; the cast lets it be read here
        // from the const reach, which is not altered. A reach whose index has no count is dropped.
        const int from = place(const_cast<ZModflowSFR2Cell&>(reach));
        if (from < 0 || from >= counts.size())
            continue;
        for (int j = 0; j < counts.at(from); ++j) {
            // The copies still share segment number, reach number and reach_id. RefineGridPeriod
            // has to renumber them and give new ids once all three directions are done.
            ZModflowSFR2Cell copy = reach;
            place(copy) = starts.at(from) + j;
            Reaches.append(copy);
        }
    }
    return total;
}

int ZModflowSFR2Package::RefineColumns(const QList<int>& counts)
{
    return refine(counts, grid().GetNumberOfColumns(), [](ZModflowSFR2Cell& r) -> int& { return r.Column; });
}

int ZModflowSFR2Package::RefineRows(const QList<int>& counts)
{
    return refine(counts, grid().GetNumberOfRows(), [](ZModflowSFR2Cell& r) -> int& { return r.Row; });
}

int ZModflowSFR2Package::RefineLayers(const QList<int>& counts)
{
    return refine(counts, grid().GetNumberOfLayers(), [](ZModflowSFR2Cell& r) -> int& { return r.Layer; });
}

// Copies of a reach sit in consecutive cells along its stream: each segment's reaches are
// numbered again 1, 2, ... in the order the copies were made, so that the engine finds one reach
// per number.
void ZModflowSFR2Package::renumberReaches()
{
    QMap<int, QList<int>> bySegment;  // segment -> indices in the order of (old reach number, copy)
    std::vector<int> order(size_t(Reaches.size()));
    std::iota(order.begin(), order.end(), 0);
    // Must be stable: copies of one reach have equal numbers, and only their place in the list
    // tells their order.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        const ZModflowSFR2Cell& ra = Reaches.at(a);
        const ZModflowSFR2Cell& rb = Reaches.at(b);
        return ra.iseg != rb.iseg ? ra.iseg < rb.iseg : ra.ireach < rb.ireach;
    });
    for (int index : order)
        bySegment[Reaches.at(index).iseg].append(index);
    for (const QList<int>& indices : bySegment)
        for (int n = 0; n < indices.size(); ++n)
            Reaches[indices.at(n)].ireach = n + 1;
}

void ZModflowSFR2Package::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                           const QList<int>& layerCounts, int period, ProgressSteps* progress)
{
    // The call with a negative period must come before those for the stress periods: it splits the
    // reaches once and leaves their old ids in m_ReachIds, which the later calls need to move the
    // period entries.
    if (period < 0) {
        ReadSettingsXML();
        RefineColumns(columnCounts);
        RefineRows(rowCounts);
        RefineLayers(layerCounts);
        renumberReaches();
        m_ReachIds.clear();
        for (ZModflowSFR2Cell& reach : Reaches) {
            // m_ReachIds runs parallel to Reaches, so the old id is noted at the same index before
            // the new one replaces it. New ids are needed because copies of a reach would
            // otherwise share one period entry.
            m_ReachIds.append(reach.reach_id);
            reach.reach_id = createGuidKey();
        }
        WriteSettingsXML();
        setModified(true);
        SetBasicSettingsXML();
    } else if (periodDataStatus().contains(period) && periodDataStatus().value(period).ExistenceFlag > 0) {
        bool found = false;
        ZSFR2PeriodData record = ReadPeriodData(period, found);
        if (found) {
            // Copied before the clearing, since one old entry can serve several new reaches. If
            // reach A became P and Q, m_ReachIds is A, A and both P and Q receive A's values.
            const QMap<QString, QList<double>> oldConc = record.reach_conc;
            const QMap<QString, int> oldTypes = record.boundary_type;
            record.reach_conc.clear();
            record.boundary_type.clear();
            for (int i = 0; i < Reaches.size() && i < m_ReachIds.size(); ++i) {
                const QString& oldId = m_ReachIds.at(i);
                if (oldConc.contains(oldId))
                    record.reach_conc.insert(Reaches.at(i).reach_id, oldConc.value(oldId));
                if (oldTypes.contains(oldId))
                    record.boundary_type.insert(Reaches.at(i).reach_id, oldTypes.value(oldId));
            }
            SavePeriodData(period, record, true);
        }
    }
    // Advances on each call, also for a period without data, so that the steps add up to the
    // number of calls.
    if (progress)
        progress->advance();
}

namespace {

// The streamflow-routing reaches of the period's segments in the order the mixing file lists
// them (segments by number, reaches by segment and reach number); their concentrations belong
// to the period's data, stored as the period's own when a source changed them.
class RoutedStreamSourceCells : public ConcentrationCells
{
public:
    RoutedStreamSourceCells(ZModflowSFR2Package& package, int period)
        : package(package), period(period)
    {
        // The constructor fixes the list of cells. It keeps pointers into the package's Reaches,
        // so the package must outlive this object and its reaches must not be replaced meanwhile.
        if (package.Reaches.isEmpty())
            package.ReadSettingsXML();
        bool found = false;
        record = package.ReadPeriodData(package.GetEffectivePeriod(period), found);
        QList<int> segments;
        for (const ZModflowSFR2Segment& segment : qAsConst(record.segment_data))
            segments.append(segment.nseg);
        std::stable_sort(segments.begin(), segments.end());
        const QList<const ZModflowSFR2Cell*> ordered = package.reachesInFileOrder();
        for (int number : qAsConst(segments))
            for (const ZModflowSFR2Cell* reach : ordered)
                if (reach->iseg == number)
                    reaches.append(reach);
    }

protected:
    int count() const override { return reaches.size(); }
    int cellIndex(int i) const override { return index3D(package.grid(), *reaches.at(i)); }
    // The index operator creates the entry if the reach has none, as the caller is going to write
    // into it; heldConcentrations only looks and returns an empty list instead.
    QList<double>& concentrations(int i) override { return record.reach_conc[reaches.at(i)->reach_id]; }
    QList<double> heldConcentrations(int i) const override { return record.reach_conc.value(reaches.at(i)->reach_id); }
    // The record may have been read from another, effective period, but it is stored under the
    // requested one, which leaves the source period's data unchanged.
    void store() override { package.SavePeriodData(period, record, true); }

private:
    ZModflowSFR2Package& package;
    int period;
    ZSFR2PeriodData record;
    QList<const ZModflowSFR2Cell*> reaches;
};

}  // namespace

std::unique_ptr<ConcentrationCells> ZModflowSFR2Package::concentrationCells(int period)
{
    return std::make_unique<RoutedStreamSourceCells>(*this, period);
}
