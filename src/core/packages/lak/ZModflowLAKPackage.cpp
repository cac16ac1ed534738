/*
 * Holds the lake package's data for one loaded layer and period, and moves it between memory and
 * the model's data store. Three kinds of rows are kept: package settings with the static part of
 * each lake, one lake record per period with rates and sublake systems, and three cell arrays per
 * layer and period. LoadData brings them together, taking arrays from the effective period and
 * rates from a later period that has its own. Gage units and files are derived from the lakes, and
 * grid refinement rewrites the stored arrays through the same members that hold the loaded layer.
 */
#include "core/packages/lak/ZModflowLAKPackage.h"

#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/interaction/ProgressSteps.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelResultHooks.h"
#include "core/packages/base/PackageOutputUnits.h"
#include "core/values/SettingTable.h"
#include "core/values/SettingsDocument.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString kLakeTable = QStringLiteral("ModelData");
// Both suffixes follow key() in a row's name. The settings row is stored under period -1, the lake
// record once for each period saved.
const QString kSettingsSuffix = QStringLiteral("_SettingsXML");
const QString kPeriodSuffix = QStringLiteral("_LakeSettingsXML");
// Of a period record: the period reads new rates. Records written before hold no such flag:
// a period then read its rates whenever it read its arrays.
const char* const kNewRatesAttribute = "NewRates";

// The result stays empty when no row is found, which the callers take as nothing stored.
QByteArray readLakeRow(const QString& modelId, const QString& name, int period)
{
    QByteArray bytes;
    ModelDataStore::readByteArray(modelId, kLakeTable, name, -1, period, -1, bytes);
    return bytes;
}

// The counts of the lake and sublake elements that follow, and the sublake systems' sizes.
const char* const kLakeCount = "nLakes";
const char* const kSystemCount = "nSublakeSystems";
const char* const kFirstSystemSize = "nSublakes";
const char* const kSystemSizes = "SystemSizes";

// The package's stored settings, in written order; the lakes follow.
const SettingTable<ZModflowLAKPackage>& lakePackageSettings()
{
    using P = ZModflowLAKPackage;
    // Writing and reading share this table, so a changed key here would leave the values of
    // settings already stored unread.
    static const SettingTable<P> table{
        {"DataVersion", &P::m_SettingsVersion},
        {"THETA", &P::m_Theta},
        {"NSSITR", &P::m_Nssitr},
        {"SSCNCR", &P::m_Sscncr},
        {"SURFDEP", &P::m_Surfdep},
    };
    return table;
}

QList<double> zeroLakeArray(int count)
{
    QList<double> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(0.0);
    return values;
}

}  // namespace

ZModflowLAKPackage::ZModflowLAKPackage(const PackageParts& parts, ZItemLink* item)
    : ZModflowFlowPackage(parts, item), ArrayDataExchange(this)
{
    setKindIdentity(PackageKind::LAK);
    recreateDisplay();  // the interface has a drawing of its own for lakes
    // One colour, as the setting table shows it: the lake cells are drawn in the second.
    setAllColors(QColor(0, 0, 255));
    m_fOpacity = 90;
    setShapeValueCount(4);
    setPeriodDependent(true);
    setUnloadAfterDrawing(true);
    setLoadForDrawing(true);
    setPrintFlagDependent(true);
    joinModel();
    LoadPackageSettings();
}

ZModflowLAKPackage::~ZModflowLAKPackage()
{
    // LoadData compares this pointer with itself to detect an edit, so it must not outlive the
    // package it points to.
    if (packageSet().editingData == this)
        packageSet().editingData = nullptr;
    packageSet().forgetPackage(this);
}

namespace {

// The data tools' variables, in the order of the arrays; the interface names them by these keys.
const char* const kVariables[] = {"ILake", "BDLKNC", "pn"};

}  // namespace

ZObjectData::KeyLabelList ZModflowLAKPackage::getVariables(int, int, int)
{
    KeyLabelList variables;
    for (const char* key : kVariables)
        variables.append({QString(), QString::fromLatin1(key)});
    return variables;
}

// The result points into kVariables and stays valid after the call. An unknown key gives null,
// which the caller has to handle.
const char* ZModflowLAKPackage::variableField(const QString& variableKey) const
{
    for (const char* key : kVariables)
        if (variableKey == QLatin1String(key))
            return key;
    return nullptr;
}

// Counts the cells of one layer, the length every lake array must have. Cell (row, column) lies at
// row * columns + column.
int ZModflowLAKPackage::cellCount() const
{
    return grid().GetNumberOfColumns() * grid().GetNumberOfRows();
}

// A period without a status entry counts as not in use, and so does one whose data exist but are
// switched off.
bool ZModflowLAKPackage::periodInUse(int period) const
{
    const auto status = periodDataStatus().constFind(period);
    return status != periodDataStatus().constEnd() && status->ExistenceFlag > 0 && status->UseFlag > 0;
}

// Without a discretization, or for a period outside its list, the answer is false, the same as for
// a transient period.
bool ZModflowLAKPackage::periodSteady(int period) const
{
    const ModelGrid* modelGrid = &grid();
    return modelGrid->discretization && period >= 0 && period < modelGrid->discretization->periods.size() &&
           modelGrid->discretization->periods.at(period).isSteady;
}

bool ZModflowLAKPackage::firstPeriodSteady() const
{
    return periodSteady(0);
}

QString ZModflowLAKPackage::arrayName(int dataType)
{
    return modelDataTypeName(dataType);
}

// An array whose length differs from the present grid's layer is treated as absent, so callers get
// either a full layer or an empty list and may index a non-empty result by cell.
QList<double> ZModflowLAKPackage::storedArray(int dataType, int layer, int period) const
{
    QList<double> values;
    if (!ModelDataStore::readDoubleList(modelId(), kLakeTable, arrayName(dataType), layer, period, -1, values) ||
        values.size() != cellCount())
        return {};
    return values;
}

// Reads arrays that belong to a layer but to no period, hence the period of -1. The size rule is
// that of storedArray.
QList<double> ZModflowLAKPackage::storedLayerArray(int dataType, int layer) const
{
    QList<double> values;
    if (!ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), modelDataTypeName(dataType), layer, -1,
                                        -1, values) ||
        values.size() != cellCount())
        return {};
    return values;
}

bool ZModflowLAKPackage::storeArray(int dataType, int layer, int period, const QList<double>& values) const
{
    return ModelDataStore::writeDoubleList(modelId(), kLakeTable, arrayName(dataType), layer, period, -1, values);
}

// ---- Settings and lakes ----

void ZModflowLAKPackage::LoadPackageSettings()
{
    // Loading happens once. LoadData, outputFiles and getNumberOfGages all call this, and a second
    // read would replace lakes changed in memory since the first.
    if (m_SettingsLoaded)
        return;
    const QByteArray document = readLakeRow(modelId(), key() + kSettingsSuffix, -1);
    // The loaded flag stays false here, so a later call looks for the settings again.
    if (document.isEmpty())
        return;
    QXmlStreamReader reader(document);
    if (!reader.readNextStartElement())
        return;
    const QXmlStreamAttributes attributes = reader.attributes();
    lakePackageSettings().read(attributes, *this);
    m_Lakes.clear();
    RecordXml::read(attributes, kLakeCount, m_NumberOfLakes);
    // Each pass consumes one lake element. Keys run from 0, so lake number 1 is held under key 0,
    // which addLakeGage relies on.
    for (int i = 0; i < m_NumberOfLakes; ++i) {
        ZModflowLAKLake lake;
        lake.readSettingsXML(reader);
        m_Lakes.insert(i, lake);
    }
    m_SettingsLoaded = true;
}

bool ZModflowLAKPackage::SavePackageSettings()
{
    const QByteArray document = SettingsDocument::write(QStringLiteral("Package"), [this](QXmlStreamWriter& writer) {
        lakePackageSettings().write(writer, *this);
        RecordXml::write(writer, kLakeCount, int(m_Lakes.size()));
        // The lakes are fetched by the keys 0 to size - 1. A gap in the keys would write a default
        // lake in its place and drop the last one, so the keys have to stay consecutive.
        for (int i = 0; i < m_Lakes.size(); ++i)
            m_Lakes.value(i).writeSettingsXML(writer);
    });
    m_NumberOfLakes = m_Lakes.size();
    m_SettingsLoaded = true;  // what is stored is what is held
    return ModelDataStore::writeByteArray(modelId(), kLakeTable, key() + kSettingsSuffix, -1, -1, -1, document);
}

// Each system's size is kept in "SystemSizes"; "nSublakes" (the first system's size) stays for
// records written before, which hold one size for every system.
QByteArray ZModflowLAKPackage::periodDocument(const Lakes& lakes, const SublakeSystems& systems, bool newRates) const
{
    // In each element the values are written before the first child, because a stream writer
    // accepts attributes only directly after the start element.
    return SettingsDocument::write(QStringLiteral("Settings"), [&](QXmlStreamWriter& writer) {
        RecordXml::write(writer, "LakeDataVersion", m_LakeDataVersion);
        RecordXml::write(writer, kNewRatesAttribute, newRates);
        writer.writeStartElement(QStringLiteral("Lakes"));
        RecordXml::write(writer, kLakeCount, int(lakes.size()));
        for (const ZModflowLAKLake& lake : lakes)
            lake.writePeriodXML(writer);
        writer.writeEndElement();
        writer.writeStartElement(QStringLiteral("SublakeSystems"));
        RecordXml::write(writer, kSystemCount, int(systems.size()));
        if (!systems.isEmpty()) {
            RecordXml::write(writer, kFirstSystemSize, int(systems.first().size()));
            QList<int> sizes;
            for (const QList<ZLAKSubLake>& system : systems)
                sizes.append(system.size());
            RecordXml::write(writer, kSystemSizes, sizes);
        }
        // The entries of all systems follow each other with no element around each system. Only
        // the sizes written above tell the reader where one ends: sizes 3 and 2 make entries 0 to
        // 2 the first system and entries 3 and 4 the second.
        for (const QList<ZLAKSubLake>& system : systems)
            for (const ZLAKSubLake& entry : system)
                entry.writeXML(writer);
        writer.writeEndElement();
    });
}

// Fills lakes the caller already holds: the static part stays and the stored period values go over
// it. Without a record it returns false and changes neither argument.
bool ZModflowLAKPackage::readPeriodRecord(int period, Lakes& lakes, SublakeSystems& systems) const
{
    const QByteArray document = readLakeRow(modelId(), key() + kPeriodSuffix, period);
    if (document.isEmpty())
        return false;
    QXmlStreamReader reader(document);
    reader.readNextStartElement();  // "Settings"
    reader.readNextStartElement();  // "Lakes"
    int count = 0;
    RecordXml::read(reader.attributes(), kLakeCount, count);
    // The record never adds lakes. Reading ends at the first index the caller doesn't hold, and
    // the elements left over are passed by the skip below.
    for (int index = 0; index < count && lakes.contains(index); ++index)
        lakes[index].readPeriodXML(reader);
    reader.skipCurrentElement();
    while (!reader.atEnd() && !(reader.isStartElement() && reader.name() == QLatin1String("SublakeSystems")))
        reader.readNext();
    const QXmlStreamAttributes attributes = reader.attributes();
    int systemCount = 0;
    int sublakes = 0;
    QList<int> sizes;
    RecordXml::read(attributes, kSystemCount, systemCount);
    RecordXml::read(attributes, kFirstSystemSize, sublakes);
    RecordXml::read(attributes, kSystemSizes, sizes);
    systems.clear();
    for (int f = 0; f < systemCount; ++f) {
        // The list of sizes is used only when it has one entry per system. Otherwise each system
        // takes the first system's size, so two systems with nSublakes 3 are read as 3 and 3
        // entries.
        const int size = sizes.size() == systemCount ? sizes.at(f) : sublakes;
        QList<ZLAKSubLake> system;
        for (int m = 0; m < size; ++m) {
            ZLAKSubLake entry;
            entry.readXML(reader);
            system.append(entry);
        }
        systems.insert(f, system);
    }
    return true;
}

// Reads into copies, so the members change only when the period has a record. Without one they
// keep what they held before.
void ZModflowLAKPackage::LoadLakesFromDatabaseXML(int period)
{
    Lakes lakes = m_Lakes;
    SublakeSystems systems = m_SublakeSystems;
    if (!readPeriodRecord(period, lakes, systems))
        return;
    m_Lakes = lakes;
    m_SublakeSystems = systems;
}

// Keeps the period's present answer on whether it reads new rates, while SaveData passes true
// because saved data make the rates the period's own.
bool ZModflowLAKPackage::SaveLakesToDatabaseXML(int period)
{
    return SaveLakesToDatabaseXML(period, periodRatesNew(period));
}

bool ZModflowLAKPackage::SaveLakesToDatabaseXML(int period, bool newRates)
{
    return ModelDataStore::writeByteArray(modelId(), kLakeTable, key() + kPeriodSuffix, -1, period, -1,
                                           periodDocument(m_Lakes, m_SublakeSystems, newRates));
}

// Looks only at the record's root element and leaves the lakes unread, so LoadData can ask it
// period by period. A missing or unreadable record falls back to whether the period is in use.
bool ZModflowLAKPackage::periodRatesNew(int period) const
{
    const QByteArray document = readLakeRow(modelId(), key() + kPeriodSuffix, period);
    QXmlStreamReader reader(document);
    if (document.isEmpty() || !reader.readNextStartElement())
        return periodInUse(period);
    const QStringRef flag = reader.attributes().value(QLatin1String(kNewRatesAttribute));
    return flag.isNull() ? periodInUse(period) : fromBase64Value(flag.toString(), false);
}

// ---- Arrays of a layer and period ----

bool ZModflowLAKPackage::LoadData(int period, int layer, int species, bool force, bool)
{
    LoadPackageSettings();
    // Another layer of the loaded period is read as well: only the same key is kept.
    if (period == loadedPeriod() && layer == loadedLayer() && !force)
        return true;
    ClearCurrentData();
    int effective = GetEffectivePeriod(period);
    // A period after the arrays' period may have read rates of its own: the latest such rates
    // are the period's (read before an edit copies the arrays' period over it).
    Lakes rates = m_Lakes;
    SublakeSystems ratesSystems;
    bool ownRates = false;
    // Walks back from the requested period and stops before the effective one. With arrays from
    // period 2 and a request for period 5, it tries 5, 4 and 3, and the first with new rates wins.
    for (int p = period; p > effective && !ownRates; --p)
        ownRates = periodRatesNew(p) && readPeriodRecord(p, rates, ratesSystems);
    if (packageSet().editingData == this && effective != period && effective >= 0)
        CopyPeriodData(effective, period);
    // Asked again because the copy above may have given the period arrays of its own.
    effective = GetEffectivePeriod(period);
    const int count = cellCount();
    // Missing arrays become zeros of full length, so the layer shows no lakes yet can be indexed
    // and edited cell by cell.
    auto arrayOrZeros = [&](int dataType) {
        const QList<double> values = storedArray(dataType, layer, effective);
        return values.isEmpty() ? zeroLakeArray(count) : values;
    };
    m_LKARR = arrayOrZeros(XEnum::MDT_LAK_LKARR);
    m_BDLKNC = arrayOrZeros(XEnum::MDT_LAK_BDLKNC);
    m_PN = arrayOrZeros(XEnum::MDT_LAK_PN);
    m_currentValues = m_LKARR;
    // This sets both lakes and sublake systems from the arrays' period. Rates found later than
    // that must be assigned after it or they would be overwritten. The sublake systems read along
    // with them are not used.
    LoadLakesFromDatabaseXML(effective);
    if (ownRates)
        m_Lakes = rates;
    UpdateDisplayCells(period, layer);
    setLoadedPeriod(period);
    setLoadedLayer(layer);
    setLoadedSpecies(species);
    return true;
}

bool ZModflowLAKPackage::LoadPeriodData(int period)
{
    // Forced, because a period already loaded at this layer would otherwise return early and keep
    // the values in memory.
    return LoadData(period, grid().discretization ? 0 : -1, -1, true, false);
}

bool ZModflowLAKPackage::SaveData(int period, int layer, int)
{
    if (period < 0)
        return false;
    SavePackageSettings();
    SaveLakesToDatabaseXML(period, true);
    // The arrays are stored in turn and the first failure stops the rest. The result speaks for
    // the arrays alone.
    const bool stored = storeArray(XEnum::MDT_LAK_LKARR, layer, period, m_LKARR) &&
                        storeArray(XEnum::MDT_LAK_BDLKNC, layer, period, m_BDLKNC) &&
                        storeArray(XEnum::MDT_LAK_PN, layer, period, m_PN);
    SetPeriodStatus(period, 1, 1);
    return stored;
}

// A layer without stored arrays copies nothing; the copy still counts as done.
bool ZModflowLAKPackage::CopyLayerData(int period, int, int fromLayer, int toLayer)
{
    for (int dataType : {XEnum::MDT_LAK_LKARR, XEnum::MDT_LAK_BDLKNC, XEnum::MDT_LAK_PN}) {
        const QList<double> values = storedArray(dataType, fromLayer, period);
        if (!values.isEmpty())
            storeArray(dataType, toLayer, period, values);
    }
    setModifiedFlags();
    return true;
}

void ZModflowLAKPackage::ClearCurrentData()
{
    m_LKARR.clear();
    m_BDLKNC.clear();
    m_PN.clear();
    m_currentValues.clear();
    // -1 is a layer and species that LoadPeriodData really passes, so -2 marks the state in which
    // nothing is loaded and the next LoadData can't return early.
    setLoadedKey(-2, -2, -2);
}

void ZModflowLAKPackage::UnloadData()
{
    ClearCurrentData();
    ClearPolygonsAndPolylines();
}

QList<CellPropertyRow> ZModflowLAKPackage::CellInfoRows(int index3D)
{
    if (index3D < 0)
        return {};
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    QList<CellPropertyRow> rows;
    rows << CellPropertyRow::unnamedHeader(layer, row, column);
    // The arrays hold a single layer, so the index leaves the layer out: row 2, column 3 of a grid
    // with 10 columns is cell 23.
    const int i = row * grid().GetNumberOfColumns() + column;
    const double lake = m_LKARR.value(i, 0.0);
    if (lake <= 0.0) {
        rows << CellPropertyRow::unnamedNone();
        return rows;
    }
    const int precision = displayPrecision();
    rows << CellPropertyRow::fieldRow(kVariables[0], QString::number(lake, 'g', 6));
    rows << CellPropertyRow::fieldRow(kVariables[1], QString::number(m_BDLKNC.value(i), 'G', precision));
    rows << CellPropertyRow::fieldRow(kVariables[2], QString::number(m_PN.value(i), 'G', 12));
    return rows;
}

void ZModflowLAKPackage::UpdateDisplayCells(int period, int layer)
{
    m_displayCells.clear();
    const int ncol = grid().GetNumberOfColumns();
    const int count = cellCount();
    const int effective = GetEffectivePeriod(period);
    for (int i = 0; i < grid().GetNumberOfLayers(); ++i) {
        // The layer being loaded is taken from memory, the others from the store under the
        // effective period. A layer without a full array adds no cells.
        QList<double> lakes = i == layer ? m_LKARR : storedArray(XEnum::MDT_LAK_LKARR, i, effective);
        if (lakes.size() != count)
            continue;
        for (int j = 0; j < count; ++j) {
            if (int(lakes.at(j)) <= 0)
                continue;
            ModflowCell cell;
            // With 10 columns and 100 cells per layer, j = 23 in layer 2 gives column 3, row 2 and
            // a 3D index of 223.
            cell.Column = j % ncol;
            cell.Row = j / ncol;
            cell.Layer = i;
            cell.DataVersion = 1.0;
            cell.values[0] = 1.0;
            cell.cellindex2D = j;
            cell.cellindex3D = j + i * count;
            m_displayCells.append(cell);
        }
    }
}

// ---- Gages ----

QList<bool> ZModflowLAKPackage::lakeGageFlags() const
{
    QList<bool> flags;
    for (const ZModflowLAKLake& lake : m_Lakes)
        flags.append(lake.m_Gage);
    return flags;
}

bool ZModflowLAKPackage::addLakeGage(int lakeNumber, const LakeGageOutput& output)
{
    // Lake numbers start at 1 and the keys at 0. A number without a lake returns false and stores
    // nothing.
    auto lake = m_Lakes.find(lakeNumber - 1);
    if (lake == m_Lakes.end())
        return false;
    lake->m_Gage = true;
    // Unit and type are appended as a pair, so the list's length stays even and lakeGageOutputs
    // can step through it by two. Gages belong to the static part, so the package settings are
    // saved and no period record.
    lake->m_GageOutputs << output.unit << output.outType;
    SavePackageSettings();
    return true;
}

QList<QList<ZModflowLAKPackage::LakeGageOutput>> ZModflowLAKPackage::lakeGageOutputs() const
{
    QList<int> importedUnits;
    // All imported units are gathered before any is assigned, since the units given to the
    // program's own gages must lie clear of them. A lone value at the end of a list is ignored.
    for (const ZModflowLAKLake& lake : m_Lakes)
        for (int i = 0; lake.m_Gage && i + 1 < lake.m_GageOutputs.size(); i += 2)
            importedUnits << lake.m_GageOutputs.at(i);
    const PackageOutputUnits units(kFirstMovedGageUnit, importedUnits);
    // The program's own gages each write to a unit of their own (two gages on one unit would
    // interleave their rows in one file): the first to kGageUnit, the others after the moved units.
    int ownGages = 0;
    // The counter has already been raised when the second branch is evaluated. If firstUnused() is
    // 305, the gages get kGageUnit, 305 and 306 in turn.
    const auto ownUnit = [&] { return ownGages++ == 0 ? kGageUnit : units.firstUnused() + ownGages - 2; };
    QList<QList<LakeGageOutput>> outputs;
    for (const ZModflowLAKLake& lake : m_Lakes) {
        QList<LakeGageOutput> records;
        for (int i = 0; lake.m_Gage && i + 1 < lake.m_GageOutputs.size(); i += 2)
            records.append({units.written(lake.m_GageOutputs.at(i)), lake.m_GageOutputs.at(i + 1)});
        // A gaged lake without imported records gets one record of its own, with -1 for no output
        // type.
        if (lake.m_Gage && records.isEmpty())
            records.append({ownUnit(), -1});
        // Appended even when empty, so that the list keeps one entry per lake and its index
        // matches the lake's position.
        outputs.append(records);
    }
    return outputs;
}

QList<NameFileOutput> ZModflowLAKPackage::outputFiles() const
{
    // The settings may not have been read yet when the files are asked for. The call does nothing
    // once they are loaded.
    const_cast<ZModflowLAKPackage*>(this)->LoadPackageSettings();
    const QString first = resultHooks()->poolprobeFileName;
    QList<NameFileOutput> files;
    for (const QList<LakeGageOutput>& records : lakeGageOutputs())
        for (const LakeGageOutput& record : records) {
            // Several lakes may write to one unit, which must be listed only once.
            const bool named = std::any_of(files.cbegin(), files.cend(),
                                           [&](const NameFileOutput& file) { return file.unit == record.unit; });
            // Units of 0 or below get no file. The first file takes the name as it is and later
            // ones add their unit, such as "name.305".
            if (!named && record.unit > 0)
                files.append({QStringLiteral("DATA"), record.unit,
                              files.isEmpty() ? first : QStringLiteral("%1.%2").arg(first).arg(record.unit)});
        }
    return files;
}

int ZModflowLAKPackage::getNumberOfGages() const
{
    const_cast<ZModflowLAKPackage*>(this)->LoadPackageSettings();
    // Counts gaged lakes, not records: a lake with two imported records counts once.
    return int(lakeGageFlags().count(true));
}

QStringList ZModflowLAKPackage::lakeGageNames() const
{
    QStringList names;
    // Lakes without a gage, or with the name left at "none", give an empty string, which keeps the
    // names in step with the flags and weights.
    for (const ZModflowLAKLake& lake : m_Lakes)
        names.append(lake.m_Gage && lake.m_ObsptID != QLatin1String("none") ? lake.m_ObsptID : QString());
    return names;
}

QList<double> ZModflowLAKPackage::lakeGageWeights() const
{
    QList<double> weights;
    for (const ZModflowLAKLake& lake : m_Lakes)
        weights.append(lake.m_Weight);
    return weights;
}

// ---- Grid refinement ----

bool ZModflowLAKPackage::LoadLayerArrays(int period, int layer)
{
    // Only data stored for this very period count. Falling back to the effective period would make
    // refinement write copies into periods that have none.
    if (!HasPeriodData(period))
        return false;
    ClearCurrentData();
    m_LKARR = storedArray(XEnum::MDT_LAK_LKARR, layer, period);
    m_BDLKNC = storedArray(XEnum::MDT_LAK_BDLKNC, layer, period);
    m_PN = storedArray(XEnum::MDT_LAK_PN, layer, period);
    // One missing array is enough for false, after which RefineGridPeriod replaces all three with
    // zeros.
    return !m_LKARR.isEmpty() && !m_BDLKNC.isEmpty() && !m_PN.isEmpty();
}

int ZModflowLAKPackage::RefineColumns(const QList<int>& counts)
{
    const int ncol = grid().GetNumberOfColumns();
    m_RefinedColumnCount = 0;
    for (int count : counts)
        m_RefinedColumnCount += count;
    // An unchanged total is taken to mean that no column is split, and the arrays stay as they
    // are.
    if (m_RefinedColumnCount == ncol)
        return m_RefinedColumnCount;
    // Each value is repeated for the parts of its column: counts 1, 2, 1 turn a row a, b, c into
    // a, b, b, c. m_RefinedRowCount must still be the unrefined row count here, as
    // RefineGridPeriod sets it.
    for (QList<double>* array : {&m_LKARR, &m_BDLKNC, &m_PN}) {
        const QList<double> copy = *array;
        array->clear();
        for (int r = 0; r < m_RefinedRowCount; ++r)
            for (int c = 0; c < ncol; ++c)
                for (int k = 0; k < counts.value(c, 1); ++k)
                    array->append(copy.value(r * ncol + c, 0.0));
    }
    return m_RefinedColumnCount;
}

int ZModflowLAKPackage::RefineRows(const QList<int>& counts)
{
    const int nrow = grid().GetNumberOfRows();
    m_RefinedRowCount = 0;
    for (int count : counts)
        m_RefinedRowCount += count;
    if (m_RefinedRowCount == nrow)
        return m_RefinedRowCount;
    // Whole rows are repeated: counts 1, 2 turn rows A, B into A, B, B. The rows are read with the
    // refined column count as their width, so RefineColumns has to run first.
    for (QList<double>* array : {&m_LKARR, &m_BDLKNC, &m_PN}) {
        const QList<double> copy = *array;
        array->clear();
        for (int r = 0; r < nrow; ++r)
            for (int k = 0; k < counts.value(r, 1); ++k)
                for (int c = 0; c < m_RefinedColumnCount; ++c)
                    array->append(copy.value(r * m_RefinedColumnCount + c, 0.0));
    }
    return m_RefinedRowCount;
}

// Changes no arrays, since only one layer is in memory. RefineGridPeriod splits layers by storing
// the same arrays several times.
int ZModflowLAKPackage::RefineLayers(const QList<int>&)
{
    return grid().GetNumberOfLayers();
}

// A layer without stored arrays for the period gives its new layers empty arrays, so that they
// hold no values left from the unrefined grid.
void ZModflowLAKPackage::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                          const QList<int>& layerCounts, int period, ProgressSteps* progress)
{
    const ModelGrid* modelGrid = &grid();
    if (HasPeriodData(period)) {
        const int nlay = modelGrid->GetNumberOfLayers();
        // Holds the first new layer of each old one: layer counts 1, 3, 2 give 0, 1, 4.
        QList<int> firstNewLayer;
        int next = 0;
        for (int n = 0; n < nlay; ++n) {
            firstNewLayer.append(next);
            next += layerCounts.value(n, 1);
        }
        // Runs from the bottom up because new layers are stored under the same names as the old
        // ones. From the top, splitting layer 0 in two would overwrite layer 1 before it was read.
        for (int n = nlay - 1; n >= 0; --n) {
            // Set back for each layer, because the previous pass left the refined counts here and
            // the next arrays still have the old size.
            m_RefinedRowCount = modelGrid->GetNumberOfRows();
            m_RefinedColumnCount = modelGrid->GetNumberOfColumns();
            if (LoadLayerArrays(period, n)) {
                RefineColumns(columnCounts);
                RefineRows(rowCounts);
            } else {
                int columns = 0, rows = 0;
                for (int c : columnCounts)
                    columns += c;
                for (int r : rowCounts)
                    rows += r;
                m_RefinedColumnCount = columns;
                m_RefinedRowCount = rows;
                m_LKARR = m_BDLKNC = m_PN = zeroLakeArray(columns * rows);
            }
            for (int k = layerCounts.value(n, 1) - 1; k >= 0; --k) {
                const int layer = firstNewLayer.at(n) + k;
                storeArray(XEnum::MDT_LAK_LKARR, layer, period, m_LKARR);
                storeArray(XEnum::MDT_LAK_BDLKNC, layer, period, m_BDLKNC);
                storeArray(XEnum::MDT_LAK_PN, layer, period, m_PN);
            }
        }
        // The members still hold the last layer written, which belongs to the new grid, so they
        // are dropped before anything takes them for loaded data.
        ClearCurrentData();
        startColumn = 1;
        endColumn = m_RefinedColumnCount;
        startRow = 1;
        endRow = m_RefinedRowCount;
        SetBasicSettingsXML();
    }
    // Advances for a period without data as well, so the steps match the number of periods
    // handled. A null progress is accepted.
    if (progress)
        progress->advance();
}
