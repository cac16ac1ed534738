/*
 * Keeps one list of multi-node wells for the whole run and turns it into stored bytes, cell rows,
 * refined grids and transport sources. Loading decodes a single record into the members and then
 * rebuilds the display cells for the asked period, while saving encodes the same members again, so
 * writer and reader must agree on field order. Well edits, refinement and the concentration import
 * all work on the shared wells list and reach the store only through SaveData. The transport
 * queries first load the stored wells if none are held. A well's rate and concentrations for a
 * period come from the pumping record in force then, not from a table by period.
 */
#include "core/packages/mnw2/ZModflowMNW2Package.h"

#include "core/model/ConcentrationCells.h"
#include "core/app/XEnum.h"
#include "core/values/XDataStream.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/interaction/ProgressSteps.h"
#include "core/model/ss.h"
#include "core/packages/mnwi/ZModflowMNWIPackage.h"
#include "core/project/StoredFileNames.h"

#include <algorithm>
#include <numeric>

namespace {

// LoadData and SaveData must name the same table and the same "_Settings" key, or the saved wells
// would not be found again.
const QString kMnw2Table = QStringLiteral("ModelData");
// Becomes ITYPE of each source that GetSinkSourceCells returns.
constexpr int kMnw2SourceType = 27;

}  // namespace

ZModflowMNW2Package::ZModflowMNW2Package(const PackageParts& parts, ZItemLink* item) : ZModflowFlowPackage(parts, item)
{
    // Set before recreateDisplay, which depends on the package's type.
    setKindIdentity(PackageKind::MNW2);
    recreateDisplay();  // the interface draws the wells' screens in the sections, found by the type
    setPeriodDependent(false);
    setTwoDimensional(false);
    setUnloadAfterDrawing(false);
    setLoadForDrawing(true);
    setShapeValueCount(5);
    setColor0(QColor::fromRgb(200, 0, 0));
    setColor1(QColor::fromRgb(100, 100, 100));
    setColor2(QColor::fromRgb(0, 0, 200));
    joinModel();
    // The companion is made last, from the same parts and with this package as its owner, so it is
    // handed a package whose kind and settings are already in place.
    m_mnwi = std::make_unique<ZModflowMNWIPackage>(handedParts(), this);
}

ZModflowMNW2Package::~ZModflowMNW2Package()
{
    // The shared editing pointer is cleared only when it points here; another package being edited
    // keeps its claim. Without this the package set would hold a dangling pointer.
    if (packageSet().editingData == this)
        packageSet().editingData = nullptr;
    packageSet().forgetPackage(this);
}

namespace {

// The data tools' one variable, the wells' desired rate; the interface names it by this key.
const char* const kRateVariable = "QDes";

}  // namespace

ZObjectData::KeyLabelList ZModflowMNW2Package::getVariables(int, int, int)
{
    // The single entry has an empty key part, as the wells' rate is not divided into groups; the
    // three arguments are not used.
    return {{QString(), QString::fromLatin1(kRateVariable)}};
}

const char* ZModflowMNW2Package::variableField(const QString& variableKey) const
{
    // Null for a key other than the rate's, so a caller has to test the result before using it as
    // text.
    return variableKey == QLatin1String(kRateVariable) ? kRateVariable : nullptr;
}

// ---- Storage ----

QByteArray ZModflowMNW2Package::settingsRecord() const
{
    QByteArray bytes;
    XDataStream stream(&bytes, QIODevice::WriteOnly);
    // The order here is the stored format: readStoredWellsRecord reads the same fields in the same
    // order. A new field can only go at the end, and the two integers are cast to qint32 so that
    // their stored width does not depend on the platform's int.
    stream << DataVersion << WEL1FileName << BYNDFileName << QSUMFileName << WEL1flag << BYNDflag << QSUMflag << wells
           << qint32(MNWPRNT) << qint32(budgetChoice) << observations;
    return bytes;
}

namespace {

// The stored record as it is read: the outputs' names and switches, the wells (empty when one
// does not decode whole), and what later versions add after them.
struct StoredWellsRecord {
    QString version, wel1, bynode, qsum;
    bool wel1On = true, bynodeOn = true, qsumOn = true;
    QList<MNW2Well> wells;
    bool wellsRead = false;
    bool extended = false;  // the print flag, the budget choice and the observations follow
    qint32 print = ZModflowMNW2Package::kPrintFollowsOutputControl;
    qint32 budget = ZModflowMNW2Package::BudgetSaved;
    QList<MNWIObservation> observations;
    bool complete = false;
};

StoredWellsRecord readStoredWellsRecord(const QByteArray& bytes)
{
    StoredWellsRecord record;
    XDataStream stream(bytes);
    stream >> record.version >> record.wel1 >> record.bynode >> record.qsum >> record.wel1On >> record.bynodeOn >> record.qsumOn;
    stream >> record.wells;
    // The status is taken right after the wells, so a later failure in the added fields does not
    // count against them.
    record.wellsRead = stream.status() == QDataStream::Ok;
    if (!record.wellsRead)
        record.wells.clear();
    // Bytes left after the wells are the only sign of the longer form; the version string is not
    // consulted. A record that ends exactly here is whole and keeps the defaults of the added
    // fields.
    record.extended = record.wellsRead && !stream.atEnd();
    if (record.extended)
        stream >> record.print >> record.budget >> record.observations;
    // The stream keeps its first error, so this one test covers the wells and the added fields
    // together.
    record.complete = record.wellsRead && stream.status() == QDataStream::Ok;
    return record;
}

// The names of the outputs and of the observation wells' files, which the open check holds to the
// rule of a file name; each is written as a DATA entry of the name file.
[[maybe_unused]] const bool kMnw2OutputNamesRead = StoredFileNames::add(
    ZModflowMNW2Package::kSettingsRow,
    StoredFileNames::attributes(
        {{ZModflowMNW2Package::kWellOutputKey, "the MNWI well output file", nullptr, nullptr, StoredFileNames::Line::NameFileEntry},
         {ZModflowMNW2Package::kNodeOutputKey, "the MNWI output file by node", nullptr, nullptr, StoredFileNames::Line::NameFileEntry},
         {ZModflowMNW2Package::kTotalFlowsKey, "the MNWI total flows file", nullptr, nullptr, StoredFileNames::Line::NameFileEntry},
         {ZModflowMNW2Package::kObservationFileKey, "the MNWI file of an observation well", nullptr, nullptr,
          StoredFileNames::Line::NameFileEntry}}),
    [](const QByteArray& bytes) {
        // Decodes the bytes on their own, without a package object, so the names can be checked
        // before a project's packages exist or take the record over.
        const StoredWellsRecord record = readStoredWellsRecord(bytes);
        const auto field = [](const char* key, const QString& name) {
            StoredFileNames::Name read;
            read.key = QLatin1String(key);
            read.name = name;
            return read;
        };
        QList<StoredFileNames::Name> names = {field(ZModflowMNW2Package::kWellOutputKey, record.wel1),
                                              field(ZModflowMNW2Package::kNodeOutputKey, record.bynode),
                                              field(ZModflowMNW2Package::kTotalFlowsKey, record.qsum)};
        // All observation wells share one key, so a record with three of them yields six names:
        // the three outputs and one per observation.
        for (const MNWIObservation& observation : record.observations)
            names.append(field(ZModflowMNW2Package::kObservationFileKey, observation.fileName));
        return names;
    });

}  // namespace

QString ZModflowMNW2Package::enterOutputFiles(const QString& wellOutput, const QString& byNode, const QString& totalFlows)
{
    const std::pair<const char*, QString> entered[] = {
        {kWellOutputKey, wellOutput}, {kNodeOutputKey, byNode}, {kTotalFlowsKey, totalFlows}};
    // All three names are checked before the first is assigned, so a refusal of the last one
    // leaves the earlier two unchanged as well.
    for (const auto& [key, name] : entered)
        if (const QString problem = StoredFileNames::entryProblem(kSettingsRow, key, name); !problem.isEmpty())
            return QStringLiteral("The MNWI %1 file \"%2\" is not taken: %3.").arg(QLatin1String(key), name, problem);
    WEL1FileName = wellOutput;
    BYNDFileName = byNode;
    QSUMFileName = totalFlows;
    return QString();
}

QString ZModflowMNW2Package::observationFileProblem(const QString& name)
{
    return StoredFileNames::entryProblem(kSettingsRow, kObservationFileKey, name);
}

bool ZModflowMNW2Package::readSettingsRecord(const QByteArray& bytes)
{
    StoredWellsRecord record = readStoredWellsRecord(bytes);
    DataVersion = record.version;
    WEL1FileName = record.wel1;
    BYNDFileName = record.bynode;
    QSUMFileName = record.qsum;
    WEL1flag = record.wel1On;
    BYNDflag = record.bynodeOn;
    QSUMflag = record.qsumOn;
    wells = record.wells;
    // Reset before the extended part is looked at, because the members may still hold values from
    // a record read earlier, and a short record would otherwise inherit them.
    MNWPRNT = kPrintFollowsOutputControl;
    budgetChoice = BudgetSaved;
    observations.clear();
    if (!record.extended)
        return record.wellsRead;
    // A record cut within the added fields reports failure but keeps its wells, taken over above,
    // together with the defaults just set.
    if (!record.complete)
        return false;
    MNWPRNT = record.print;
    // Holds the choice to -1, 0 or 1, since writtenBudgetUnit multiplies it by the unit number: a
    // stored 5 becomes 1 and gives 508, a stored -7 becomes -1 and gives -508.
    budgetChoice = std::clamp<int>(record.budget, BudgetListedToo, BudgetSaved);
    observations = record.observations;
    return true;
}

bool ZModflowMNW2Package::LoadData(int period, int, int, bool force, bool)
{
    // The wells are the same for all periods, so a change of period alone does not read them again
    // and edits in memory survive it. Force reads the stored record over them.
    if (loadedPeriod() < 0 || force) {
        setLoadedPeriod(period);
        QByteArray bytes;
        if (ModelDataStore::readByteArray(modelId(), kMnw2Table, key() + QStringLiteral("_Settings"), -1, -1, -1,
                                          bytes))
            readSettingsRecord(bytes);
        // Also set when no record is stored: a new package then counts as loaded with the members
        // it has.
        setDataLoaded(true);
    }
    // Runs even when nothing was read, because the display cells carry the rates of the asked
    // period.
    RefreshDisplayCells(period);
    return true;
}

bool ZModflowMNW2Package::SaveData(int, int, int)
{
    // The basic settings are kept apart from the record, so both are written on each save. The
    // period, layer and species arguments play no part, as there is one record for the run.
    SetBasicSettingsXML();
    return ModelDataStore::writeByteArray(modelId(), kMnw2Table, key() + QStringLiteral("_Settings"), -1, -1, -1,
                                          settingsRecord());
}

void ZModflowMNW2Package::ClearCurrentData()
{
    // Drops the wells and the copies taken from cells and sections, but not the file names,
    // switches or observations. Edits not yet saved are lost.
    wells.clear();
    currentCellWells.clear();
    rowSectionWells.clear();
    columnSectionWells.clear();
    // Marks the package as holding no period's data, which makes the next unforced load read the
    // store again.
    setLoadedKey(-2, -2, -2);
}

void ZModflowMNW2Package::clearData()
{
    ZModflowFlowPackage::clearData();
    ClearCurrentData();
    m_displayCells.clear();
}

// ---- Wells ----

void ZModflowMNW2Package::MakeUniqueWellName(QString& name) const
{
    // Compares with the exact spelling, so names that differ only in case count as different here.
    name = uniqueName(name, [this](const QString& candidate) {
        return std::any_of(wells.cbegin(), wells.cend(), [&](const MNW2Well& w) { return w.WellID == candidate; });
    });
}

// Tries the name itself, then suffixes counted from 1, until one is free. With "Well_1" and
// "Well_1_1" taken it gives "Well_1_2". The length is looked at only when a suffix is added, so a
// free name comes back as it is even if it is too long.
QString ZModflowMNW2Package::uniqueName(const QString& name, const std::function<bool(const QString&)>& taken)
{
    QString unique = name, base = name;
    for (int n = 1; taken(unique); ++n) {
        unique = QStringLiteral("%1_%2").arg(base).arg(n);
        // Cuts the base and not the suffix, which is what makes the name differ. A taken name of
        // 20 characters is cut to 18 for "_1"; the cut base is kept, and "_10" then shortens it to
        // 17.
        while (unique.size() > kLongestWellID && !base.isEmpty()) {
            base.chop(1);
            unique = QStringLiteral("%1_%2").arg(base).arg(n);
        }
    }
    return unique;
}

QList<MNW2Well> ZModflowMNW2Package::GetWellsAtCell(int, int layer, int row, int column) const
{
    QList<MNW2Well> found;
    // Inactive wells and wells without nodes are passed over, unlike in CellInfoRows, which shows
    // a well at the cell whether it is active or not.
    for (const MNW2Well& well : wells)
        if (isListed(well) && well.IsInCell(wellGrid(), layer, row, column))
            found.append(well);
    return found;
}

QList<int> ZModflowMNW2Package::screenedLayers(const MNW2Node& node) const
{
    QList<int> layers;
    const ZModflowDiscretization* dis = grid().discretization;
    // Both comparisons are strict, so a screen that only touches a layer's face does not reach it.
    // For layers 100 to 50, 50 to 30 and 30 to 0, a screen from 50 to 20 gives layers 1 and 2.
    // Without a discretization the list is empty.
    for (int layer = 0; dis && layer < dis->NLAY; ++layer)
        if (node.Ztop > dis->GetCellBottom(node.Column, node.Row, layer)
            && node.Zbotm < dis->GetCellTop(node.Column, node.Row, layer))
            layers.append(layer);
    return layers;
}

QList<CellPropertyRow> ZModflowMNW2Package::CellInfoRows(int index3D)
{
    int column = 0, row = 0, layer = 0;
    if (!inspectedCell(index3D, column, row, layer))
        return {};
    const int precision = displayPrecision();
    QList<CellPropertyRow> rows;
    rows << CellPropertyRow::unnamedHeader(layer, row, column);
    // Refilled with the rows, so the names belong to the cell inspected last; their order is that
    // of the numbered instances, as each number is the list's size after the name is added.
    namesAtInspectedCell.clear();
    for (const MNW2Well& well : qAsConst(wells)) {
        if (!well.IsInCell(wellGrid(), layer, row, column))
            continue;
        namesAtInspectedCell << well.WellID;
        bool found = false;
        // The result of found is not needed: before the well's first record the default record's
        // rate is shown.
        const double rate = well.GetPumping(grid().currentStressPeriod, found).QDes;
        rows << CellPropertyRow::unnamedInstance(namesAtInspectedCell.size())
             << CellPropertyRow::fieldRow("WellID", well.WellID)
             << CellPropertyRow::fieldRow(kRateVariable, QString::number(rate, 'G', precision))
             << CellPropertyRow::namedValueRow("Nodes", well.NodeType,
                                         QString::number(well.Nodes.size()) + "/%1/" + well.LossTypeText())
             << CellPropertyRow::namedValueRow("Pumploc", well.Pumploc)
             << CellPropertyRow::namedValueRow("Pumpcap", well.Pumpcap != 0 ? 1 : 0);
    }
    if (namesAtInspectedCell.isEmpty())
        rows << CellPropertyRow::unnamedNone();
    return rows;
}

// ---- Grid refinement ----

namespace {

int total(const QList<int>& counts)
{
    return std::accumulate(counts.cbegin(), counts.cend(), 0);
}

// Adds up the new cells of the old indexes before this one. With counts 2, 1, 3 the old index 2
// starts at 3. The clamp keeps the end iterator within the list.
int firstNewIndex(const QList<int>& counts, int index)
{
    return std::accumulate(counts.cbegin(), counts.cbegin() + std::clamp(index, 0, int(counts.size())), 0);
}

// The middle one of the new cells of an old index (the first of the two middle ones); an index
// outside the counts stays as it is.
int middleNewIndex(const QList<int>& counts, int index)
{
    if (index < 0 || index >= counts.size())
        return index;
    // With counts 2, 1, 3 the old index 2 starts at 3 and has three new cells, so it moves to 3 +
    // (3 - 1) / 2 = 4. An old index with two new cells stays on the first; max keeps a count of 0
    // from giving a negative offset.
    return firstNewIndex(counts, index) + std::max(counts.at(index) - 1, 0) / 2;
}

}  // namespace

int ZModflowMNW2Package::RefineColumns(const QList<int>& counts)
{
    const int columns = total(counts);
    // Compared with the grid as it is now, so the call has to come while the grid still has its
    // old columns; after the grid is changed the totals agree and the wells would stay in place.
    if (columns == grid().GetNumberOfColumns())
        return columns;
    for (MNW2Well& well : wells) {
        for (MNW2Node& node : well.Nodes)
            node.Column = middleNewIndex(counts, node.Column);
        well.PUMPCOL = middleNewIndex(counts, well.PUMPCOL);
    }
    return columns;
}

int ZModflowMNW2Package::RefineRows(const QList<int>& counts)
{
    const int rows = total(counts);
    if (rows == grid().GetNumberOfRows())
        return rows;
    for (MNW2Well& well : wells) {
        for (MNW2Node& node : well.Nodes)
            node.Row = middleNewIndex(counts, node.Row);
        well.PUMPROW = middleNewIndex(counts, well.PUMPROW);
    }
    return rows;
}

int ZModflowMNW2Package::RefineLayers(const QList<int>& counts)
{
    const int layers = total(counts);
    if (layers == grid().GetNumberOfLayers())
        return layers;
    // The pump layer is moved for each well, but nodes only for "By Node" wells: a screen is
    // placed by elevation and finds its new layers by itself.
    for (MNW2Well& well : wells) {
        well.PUMPLAY = middleNewIndex(counts, well.PUMPLAY);
        if (well.NodeType != MNW2Well::ByNode)
            continue;
        QList<MNW2Node> refined;
        for (const MNW2Node& node : qAsConst(well.Nodes)) {
            // A node whose layer lies outside the old grid is kept unchanged, not dropped, so that
            // refinement does not lose it.
            if (node.Layer < 0 || node.Layer >= counts.size()) {
                refined.append(node);
                continue;
            }
            // With counts 1 and 3, a node in layer 1 starts at 1 and becomes three nodes in layers
            // 1, 2 and 3, while a pump layer of 1 moves to the middle one, 2. The copies differ
            // only in Layer.
            const int first = firstNewIndex(counts, node.Layer);
            for (int k = 0; k < counts.at(node.Layer); ++k) {
                MNW2Node copy = node;
                copy.Layer = first + k;
                refined.append(copy);
            }
        }
        well.Nodes = refined;
    }
    return layers;
}

void ZModflowMNW2Package::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                           const QList<int>& layerCounts, int period, ProgressSteps* progress)
{
    // Forced, so the stored wells are what gets refined, and not wells edited in memory or already
    // refined by an earlier call.
    LoadData(period, -1, -1, true, false);
    const int columns = RefineColumns(columnCounts);
    const int rows = RefineRows(rowCounts);
    RefineLayers(layerCounts);
    setModified(true);
    markProjectChanged();
    // The package's extent is counted from 1 and includes its end, unlike the 0-based cells of the
    // nodes.
    startColumn = 1;
    endColumn = columns;
    startRow = 1;
    endRow = rows;
    SaveData(-1, -1, -1);
    if (progress)
        progress->advance();
}

// ---- The transport model's sources ----

int ZModflowMNW2Package::GetSinkSourceCount()
{
    // Counts the node cells of the listed wells whatever the period, so it can be larger than the
    // list from GetSinkSourceCells, which has at most one source per well.
    if (!includesConcInTransportModel() || !Active)
        return 0;
    loadStoredWellsIfUnloaded();
    int count = 0;
    for (const MNW2Well& well : qAsConst(wells)) {
        if (!isListed(well))
            continue;
        for (const MNW2Node& node : well.Nodes) {
            if (well.NodeType == MNW2Well::ByNode)
                ++count;
            else if (well.NodeType == MNW2Well::ScreenInterval)
                count += screenedLayers(node).size();
        }
    }
    return count;
}

QList<ss> ZModflowMNW2Package::GetSinkSourceCells(ZModflowPackage*, int period)
{
    QList<ss> sources;
    if (!includesConcInTransportModel() || !Active)
        return sources;
    loadStoredWellsIfUnloaded();
    const int ncol = grid().GetNumberOfColumns(), nrow = grid().GetNumberOfRows();
    for (const MNW2Well& well : qAsConst(wells)) {
        // The engine leaves out inactive wells and wells without nodes, and so does the file.
        if (!isListed(well))
            continue;
        bool found = false;
        const MNW2Pumping pumping = well.GetPumping(period, found);
        if (!found || !pumping.ReservedInt || pumping.QDes <= 0.0)
            continue;
        bool placed = false;
        const ModflowCell pump = well.GetPumpCell(wellGrid(), placed);
        // A pump cell that cannot be placed in the grid gives no source, as its indexes would be
        // meaningless.
        if (!placed)
            continue;
        ss source;
        source.Layer = pump.Layer;
        source.Row = pump.Row;
        source.Column = pump.Column;
        source.ITYPE = kMnw2SourceType;
        // Row by row within a layer, then layer by layer, from 0. With 10 columns and 8 rows,
        // layer 2, row 3, column 4 gives 4 + 3 * 10 = 34 and 34 + 2 * 80 = 194.
        source.cellindex2D = pump.Column + pump.Row * ncol;
        source.cellindex3D = source.cellindex2D + pump.Layer * ncol * nrow;
        source.conc = pumping.Conc;
        sources.append(source);
    }
    return sources;
}

void ZModflowMNW2Package::loadStoredWellsIfUnloaded()
{
    // Not forced, so wells already in memory are used with their unsaved edits.
    if (loadedPeriod() < 0)
        LoadData(grid().currentStressPeriod, -1, -1, false, false);
}

QString ZModflowMNW2Package::mnwiOutputFileName(int option) const
{
    // An output that is switched off gives an empty name, just as an unknown option does.
    switch (option) {
    case 1: return WEL1flag ? WEL1FileName : QString();
    case 2: return BYNDflag ? BYNDFileName : QString();
    case 3: return QSUMflag ? QSUMFileName : QString();
    default: return QString();
    }
}

namespace {

// The pump cells of the multi-node wells that take part in the period and pump in it. A source
// sets the concentrations of the well's record of that period, made from the record in force
// when the period has none of its own; the wells are stored when a source changed them.
class MultiNodeWellSourceCells : public ConcentrationCells
{
public:
    MultiNodeWellSourceCells(ZModflowMNW2Package& package, int period)
        : package(package), period(period)
    {
        package.LoadData(period, -1, -1, false, false);
        // Keeps the wells' positions in the package's list, in step with cells, so both lists
        // share one index. The positions hold only while no well is added, removed or moved in the
        // package during this object's life.
        for (int w = 0; w < package.wells.size(); ++w) {
            const MNW2Well& well = package.wells.at(w);
            bool pumping = false, placed = false;
            well.GetPumping(period, pumping);
            const ModflowCell pump = well.GetPumpCell(package.wellGrid(), placed);
            if (ZModflowMNW2Package::isListed(well) && pumping && placed) {
                wells.append(w);
                cells.append(pump);
            }
        }
    }

protected:
    int count() const override { return wells.size(); }
    int cellIndex(int i) const override { return index3D(package.grid(), cells.at(i)); }
    // The reference points into the well's own record, so writing to it changes the package at
    // once. It must not be kept across a change to that well's pumping list.
    QList<double>& concentrations(int i) override
    {
        MNW2Well& well = package.wells[wells.at(i)];
        for (MNW2Pumping& record : well.Pumping)
            if (record.Period == period)
                return record.Conc;
        bool found = false;
        // With a record for period 0 only, asking for period 3 appends a copy marked 3 with the
        // same rate. Period 0 to 2 keep the old concentrations, and the new ones stay in force
        // from 3 until a later record. Appending at the end is enough, as records are looked up by
        // period.
        MNW2Pumping own = well.GetPumping(period, found);
        own.Period = period;
        well.Pumping.append(own);
        return well.Pumping.last().Conc;
    }
    QList<double> heldConcentrations(int i) const override
    {
        bool found = false;
        // Reads the record in force without making one, so looking at the values leaves the well's
        // list as it was.
        return package.wells.at(wells.at(i)).GetPumping(period, found).Conc;
    }
    // Writes the whole wells record, since the wells have no stored form of their own by period.
    void store() override { package.SaveData(-1, -1, -1); }

private:
    // A reference, so this object must not outlive the package.
    ZModflowMNW2Package& package;
    int period;
    QList<int> wells;
    QList<ModflowCell> cells;
};

}  // namespace

// MNW1 and MNW2 share the source type; the engine runs only one of them, an active MNW2.
std::unique_ptr<ConcentrationCells> ZModflowMNW2Package::concentrationCells(int period)
{
    // An inactive package gives null, so a caller has to test the pointer before using the cells.
    if (!Active)
        return nullptr;
    return std::make_unique<MultiNodeWellSourceCells>(*this, period);
}
