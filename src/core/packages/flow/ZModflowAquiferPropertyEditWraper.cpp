/*
 * Lets several aquifer arrays be edited together as one package, with a single set of polygons and
 * polylines whose shapes carry one value per member array. The shapes are stored under the
 * wrapper's own key and the cell values under each member's key, by layer, with period and species
 * -1. StartEdit backs the members up and loads the current layer, the edits then change the
 * members' loaded values, and FinishEdit stores or restores them. The first member has a special
 * part: its values are mirrored in m_currentValues, which must be refreshed after it changes. The
 * value editors work with exactly two members and refuse other counts.
 */
#include "core/packages/flow/ZModflowAquiferPropertyEditWraper.h"

#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/DataImportRequest.h"
#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelRowsTransaction.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ZModflowPackageDisplay.h"
#include "core/model/ZModflowShapeCells.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ArrayEditFinish.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/shapes/ShapeValues.h"

#include <cmath>
#include <limits>

namespace {

const QString kTable = QStringLiteral("ModelData");
// The suffixes are part of the names under which rows are stored. A changed suffix would leave the
// settings and shapes of existing models unread, and ZModflowAquiferProperty uses the same endings
// for its own rows.
const QString kSettingsSuffix = QStringLiteral("_BasicSettingsXML");
const QString kPolygonsSuffix = QStringLiteral("_polygonsXML");
const QString kPolylinesSuffix = QStringLiteral("_polylinesXML");

// A count of zero gives an empty list, which is what the members hold while the grid has no cells.
QList<double> filled(int count, double value)
{
    QList<double> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(value);
    return values;
}

// NaN counts as different from everything, another NaN included, so a cell holding NaN is
// rewritten even when NaN is pasted into it.
bool differs(double a, double b)
{
    return std::isnan(a) || std::isnan(b) || a != b;
}

}  // namespace

// The limits passed to the base span the whole range of double; the lower one is the negated
// max(), because min() is the smallest positive number. The limits a user meets in an editor are
// the members' own, which valueEdit reads.
ZModflowAquiferPropertyEditWraper::ZModflowAquiferPropertyEditWraper(const PackageParts& parts, int type,
    const QString& displayName, int valuesPerShape)
    : ZModflowPackage(parts, nullptr, 0.0, true, -std::numeric_limits<double>::max(),
                      std::numeric_limits<double>::max(), 1)
{
    m_Type = type;
    setKey(modelDataTypeName(type));
    m_qsObjectType = key();
    m_qsDisplayName = displayName;
    setShapeValueCount(valuesPerShape);
}

// The wrapper owns the members it was given, so nothing else may delete them.
ZModflowAquiferPropertyEditWraper::~ZModflowAquiferPropertyEditWraper()
{
    qDeleteAll(members);
}

QList<int> ZModflowAquiferPropertyEditWraper::getDataTypes()
{
    QList<int> types;
    for (const ZModflowAquiferProperty* m : members)
        types << m->dataType;
    return types;
}

// The entries follow the order of members, the same order in which memberAt and GetCellValue count
// their index.
ZObjectData::KeyLabelList ZModflowAquiferPropertyEditWraper::getVariables(int a, int b, int c)
{
    KeyLabelList all;
    for (ZModflowAquiferProperty* m : members)
        all += m->getVariables(a, b, c);
    return all;
}

// Takes ownership of the member; null is ignored. Add a member once only, since the destructor
// deletes each entry of the list. The order matters: member 0 is the one shown on the map and
// summed over layers, and member n takes value n of a shape.
void ZModflowAquiferPropertyEditWraper::AddProperty(ZModflowAquiferProperty* member)
{
    if (member)
        members.append(member);
}

int ZModflowAquiferPropertyEditWraper::currentLayer() const
{
    return grid().currentLayer;
}

// Never negative, so the result can be passed to filled and compared with the size of a stored
// row.
int ZModflowAquiferPropertyEditWraper::cellCount() const
{
    return qMax(0, grid().GetNumberOfColumns() * grid().GetNumberOfRows());
}

// The wrapper keeps the number of the loaded section and the members keep its values, so both
// sides have to be reset together.
void ZModflowAquiferPropertyEditWraper::ResetSectionCache()
{
    PackageSections::ResetSectionCache();
    for (ZModflowAquiferProperty* m : members)
        m->ResetSectionCache();
}

void ZModflowAquiferPropertyEditWraper::ClearCurrentData()
{
    m_currentValues.clear();
    for (ZModflowAquiferProperty* m : members)
        m->ClearCurrentData();
}

// Stores the shapes once, under the wrapper's key, and the loaded layer of each member under the
// member's key. The members must hold the values of this layer, since currentValues is written
// whichever layer it was loaded from. Period and species are ignored.
bool ZModflowAquiferPropertyEditWraper::SaveData(int, int layer, int)
{
    const QString id = modelId();
    // The layer's rows are one transaction: one commit, and a failed one is a failed save.
    ModelRowsTransaction rows;
    bool saved = ZModflowUtility::savePolygonsToDBXML(id, kTable, key() + kPolygonsSuffix, layer, -1, -1, polygons);
    // The write stands before "&& saved" here and in the loop, so that an earlier failure doesn't
    // keep the later rows from being written.
    saved = ZModflowUtility::savePolylinesToDBXML(id, kTable, key() + kPolylinesSuffix, layer, -1, -1, polylines)
            && saved;
    for (ZModflowAquiferProperty* m : members) {
        saved = ModelDataStore::writeDoubleList(id, kTable, m->key(), layer, -1, -1, m->currentValues()) && saved;
        // The announcement is made only for a modified wrapper. The marks set here let FinishEdit
        // know, when the edit is discarded, which arrays were announced and need announcing again.
        if (isModified() && notifiesCellDataChanged()) {
            emit modelNotices().arrayChanged(m->key());
            m->setCellDataChangedMark(true);
            setCellDataChangedMark(true);
        }
    }
    // The commit comes first in the expression, so it runs whatever the single writes returned;
    // the result is true only when the commit and the writes all succeeded.
    return rows.commit() && saved;
}

// Without withShapes the polygons, the polylines and their current indexes stay as they are, and
// only the cell values are replaced. The result is always true, because a missing row is read as
// default values.
bool ZModflowAquiferPropertyEditWraper::LoadData(int, int layer, int, bool, bool withShapes)
{
    const QString id = modelId();
    if (withShapes) {
        ZModflowUtility::getPolygonsFromDBXML(id, kTable, key() + kPolygonsSuffix, layer, -1, -1, polygons);
        ZModflowUtility::getPolylinesFromDBXML(id, kTable, key() + kPolylinesSuffix, layer, -1, -1, polylines,
                                               shapeValueCount());
        // The new layer may have fewer shapes than the last one, so the current index is pulled
        // back into the list. With three polygons an index of 5 becomes 2, and -1 (none picked)
        // stays -1.
        currentPolygon = polygons.isEmpty() ? -1 : qBound(-1, currentPolygon, polygons.size() - 1);
        currentPolyline = polylines.isEmpty() ? -1 : qBound(-1, currentPolyline, polylines.size() - 1);
        setShapesLayer(layer);
        setShapesPeriod(-1);
    }
    const int count = cellCount();
    for (ZModflowAquiferProperty* m : members) {
        QList<double> values;
        // A row of another length belongs to a different grid size and can't be matched to cells.
        // On a grid of 10 columns and 12 rows a row must hold 120 values; with 100 the layer reads
        // as the member's default.
        if (!ModelDataStore::readDoubleList(id, kTable, m->key(), layer, -1, -1, values) || values.size() != count)
            values = filled(count, m->defaultValue());
        m->setCurrentValues(values);
        m->setLoadedLayer(layer);
        m->setLoadedPeriod(-1);
        m->setLoadedSpecies(-1);
    }
    // The menus and the map read the loaded layer of the first member through the wrapper.
    m_currentValues = members.isEmpty() ? QList<double>() : members.first()->currentValues();
    // The wrapper's own loaded layer is set beside the members', so that code asking either of
    // them gets the same answer.
    setLoadedLayer(layer);
    setLoadedPeriod(-1);
    setLoadedSpecies(-1);
    setDataLoaded(true);
    return true;
}

// Creates rows for the shapes and the members in each layer, unless a row under the wrapper's own
// key exists already. That test comes before anything is cleared, so a second call leaves the
// stored arrays and the loaded shapes untouched.
void ZModflowAquiferPropertyEditWraper::InitializeData()
{
    if (ModelDataStore::modelDataExistsById(modelId(), key(), -1, -1, -1))
        return;
    // The lists are emptied first because the loop below stores them as they stand: each layer is
    // to begin without shapes.
    ClearPolygonsAndPolylines();
    const QString id = modelId();
    const int layers = grid().GetNumberOfLayers();
    for (int layer = 0; layer < layers; ++layer) {
        ZModflowUtility::savePolygonsToDBXML(id, kTable, key() + kPolygonsSuffix, layer, -1, -1, polygons);
        ZModflowUtility::savePolylinesToDBXML(id, kTable, key() + kPolylinesSuffix, layer, -1, -1, polylines);
    }
    for (ZModflowAquiferProperty* m : members) {
        m->setCurrentValues(filled(cellCount(), m->defaultValue()));
        for (int layer = 0; layer < layers; ++layer)
            ModelDataStore::writeDoubleList(id, kTable, m->key(), layer, -1, -1, m->currentValues());
    }
}

// Each member copies its own value of the cell into its currentCellValue, from where
// SetCurrentCellValue pastes it. The returned number is the first member's alone, or 0 without
// members.
double ZModflowAquiferPropertyEditWraper::GetCurrentCellValue()
{
    for (ZModflowAquiferProperty* m : members)
        m->GetCurrentCellValue();
    return members.isEmpty() ? 0.0 : members.first()->currentCellValue;
}

// Pastes into each member the value that member copied. If 5 and 0.2 were copied and the cell
// holds 5 and 0.3, the first member is skipped, the second takes 0.2 and the result is true. A
// cell index outside the loaded values changes nothing.
bool ZModflowAquiferPropertyEditWraper::SetCurrentCellValue()
{
    const int i = grid().GetCurrentCellIndex2D();
    bool changed = false;
    for (ZModflowAquiferProperty* m : members) {
        if (i < 0 || i >= m->currentValues().size() ||
            !differs(m->currentValues().at(i), m->currentCellValue))
            continue;
        m->setCurrentValue(i, m->currentCellValue);
        modelServices().setCellValue(i, currentLayer(), m->currentCellValue, m->key());
        setModified(true);
        m->setModified(true);
        markProjectChanged();
        changed = true;
    }
    return changed;
}

// Stops at the first member that fails, so after false the members behind it have no new backup
// from this call.
bool ZModflowAquiferPropertyEditWraper::BackupData()
{
    for (ZModflowAquiferProperty* m : members)
        if (!m->BackupData())
            return false;
    return true;
}

// After the first failure no further member is restored, but the loop goes on so that the modified
// flag is cleared on each of them.
bool ZModflowAquiferPropertyEditWraper::RestoreBackup()
{
    bool all = true;
    for (ZModflowAquiferProperty* m : members) {
        if (all && !m->RestoreBackup())
            all = false;
        m->setModified(false);
    }
    return all;
}

bool ZModflowAquiferPropertyEditWraper::DeleteBackup()
{
    for (ZModflowAquiferProperty* m : members)
        if (!m->DeleteBackup())
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Sections

void ZModflowAquiferPropertyEditWraper::LoadRowSection(int period, int species, int row)
{
    for (ZModflowAquiferProperty* m : members)
        m->LoadRowSection(period, species, row);
    // The row is remembered because applyRowSectionCell compares it with the edited row before it
    // touches the loaded section values.
    setSectionRow(row);
}

void ZModflowAquiferPropertyEditWraper::LoadColumnSection(int period, int species, int column)
{
    for (ZModflowAquiferProperty* m : members)
        m->LoadColumnSection(period, species, column);
    setSectionColumn(column);
}

void ZModflowAquiferPropertyEditWraper::ShowRowSection(int row, const SectionHighlight& highlight)
{
    // Without a receiver or a member there is nothing to show, and the sections are not read. The
    // receiver gets the first member's section, though the sections of all members are loaded.
    if (!highlight || members.isEmpty())
        return;
    LoadRowSection(grid().currentStressPeriod, grid().currentSpeciesIndex, row);
    highlight(members.first()->rowSectionValues());
}

void ZModflowAquiferPropertyEditWraper::ShowColumnSection(int column, const SectionHighlight& highlight)
{
    if (!highlight || members.isEmpty())
        return;
    LoadColumnSection(grid().currentStressPeriod, grid().currentSpeciesIndex, column);
    highlight(members.first()->columnSectionValues());
}

namespace {

// Layer indexes count from zero: a count of 3 gives 0, 1 and 2.
QList<int> layerList(int count)
{
    QList<int> layers;
    for (int i = 0; i < count; ++i)
        layers << i;
    return layers;
}

}  // namespace

void ZModflowAquiferPropertyEditWraper::SaveRowSection(int, int, int row, bool allLayers)
{
    // Sections are written only while this wrapper is the package being edited; outside an edit
    // the call does nothing.
    if (packageSet().editingData != this)
        return;
    WaitScope wait;
    const int nlay = grid().GetNumberOfLayers();
    const int ncol = grid().GetNumberOfColumns();
    for (ZModflowAquiferProperty* m : members) {
        // With allLayers the members' lists of edited layers are replaced by the full list, and
        // they stay so after the call. Otherwise the list each member gathered during its section
        // edits goes to the writer.
        if (allLayers)
            m->setSectionEditedLayers(layerList(nlay));
        // A section holds one value per column and layer. With 10 columns and 3 layers that is 30
        // values; a member whose section is not loaded, or was loaded for another grid, is passed
        // over.
        if (m->rowSectionValues().size() == ncol * nlay)
            ModelDataStore::writeRowSection(modelId(), kTable, m->key(), nlay, ncol, row, -1, -1, m->rowSectionValues(),
                                             m->sectionEditedLayers());
    }
}

void ZModflowAquiferPropertyEditWraper::SaveColumnSection(int, int, int column, bool allLayers)
{
    if (packageSet().editingData != this)
        return;
    WaitScope wait;
    const int nlay = grid().GetNumberOfLayers();
    const int nrow = grid().GetNumberOfRows();
    const int ncol = grid().GetNumberOfColumns();
    for (ZModflowAquiferProperty* m : members) {
        if (allLayers)
            m->setSectionEditedLayers(layerList(nlay));
        // Here a section holds one value per row and layer, so 12 rows and 3 layers make 36
        // values. The column count is still needed by the writer to find the column within a
        // stored layer.
        if (m->columnSectionValues().size() == nrow * nlay)
            ModelDataStore::writeColumnSection(modelId(), kTable, m->key(), nlay, nrow, ncol, column, -1, -1,
                                                m->columnSectionValues(), m->sectionEditedLayers());
    }
}

void ZModflowAquiferPropertyEditWraper::GetRowSectionCellValue(int index3D)
{
    for (ZModflowAquiferProperty* m : members)
        m->GetRowSectionCellValue(index3D);
}

void ZModflowAquiferPropertyEditWraper::GetColumnSectionCellValue(int index3D)
{
    for (ZModflowAquiferProperty* m : members)
        m->GetColumnSectionCellValue(index3D);
}

bool ZModflowAquiferPropertyEditWraper::SetRowSectionCellValue(int layer, int row, int column)
{
    bool any = false;
    // The call stands before "|| any" so that each member gets its value; the other way round, the
    // first change would end the pasting.
    for (ZModflowAquiferProperty* m : members)
        any = m->SetRowSectionCellValue(layer, row, column) || any;
    return any;
}

bool ZModflowAquiferPropertyEditWraper::SetColumnSectionCellValue(int layer, int row, int column)
{
    bool any = false;
    for (ZModflowAquiferProperty* m : members)
        any = m->SetColumnSectionCellValue(layer, row, column) || any;
    return any;
}

// The members' loaded section goes first to the row it came from, with its edited layers, and then
// to the new row with all layers. The order counts: the second call marks all layers as edited,
// and the first would then write them too.
void ZModflowAquiferPropertyEditWraper::CopyRowSection(int period, int species, int fromRow, int toRow)
{
    SaveRowSection(period, species, fromRow, false);
    SaveRowSection(period, species, toRow, true);
    // The sections were written to the stored rows alone, so the members' layer files no longer
    // match and are dropped.
    for (ZModflowAquiferProperty* m : members)
        dropLayerFiles(m->key());
}

void ZModflowAquiferPropertyEditWraper::CopyColumnSection(int period, int species, int fromColumn, int toColumn)
{
    SaveColumnSection(period, species, fromColumn, false);
    SaveColumnSection(period, species, toColumn, true);
    for (ZModflowAquiferProperty* m : members)
        dropLayerFiles(m->key());
}

// ---------------------------------------------------------------------------------------------
// Maps of the loaded layer

double ZModflowAquiferPropertyEditWraper::GetCellValue(int index3D, int memberIndex) const
{
    if (memberIndex < 0 || memberIndex >= members.size())
        return 0.0;
    // Only the column and the row of the index are used: the value comes from the loaded layer,
    // whichever layer the index names. A position outside the loaded values gives 0.
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    const int i = grid().GetCellIndex2D(column, row);
    const QList<double>& values = members.at(memberIndex)->currentValues();
    return i >= 0 && i < values.size() ? values.at(i) : 0.0;
}

QMap<QString, QList<double>> ZModflowAquiferPropertyEditWraper::GetDataMap() const
{
    QMap<QString, QList<double>> map;
    for (const ZModflowAquiferProperty* m : members)
        map.insert(m->key(), m->currentValues());
    return map;
}

QMap<QString, QList<double>> ZModflowAquiferPropertyEditWraper::GetValueRangeMap() const
{
    QMap<QString, QList<double>> map;
    // The form is the one described for the property's GetValueRangeMap; a member with limits 0
    // and 100 that doesn't allow zero gives [0, 100, 0].
    for (const ZModflowAquiferProperty* m : members)
        map.insert(m->key(), {m->GetMinimumValue(), m->GetMaximumValue(), m->isZeroAllowed() ? 1.0 : 0.0});
    return map;
}

// Members whose key is not in the map keep their values. The others are stored at once under the
// current layer, so the map must hold that layer's values. The lookup is case-sensitive, unlike
// memberWithKey.
void ZModflowAquiferPropertyEditWraper::SetDataMap(const QMap<QString, QList<double>>& map)
{
    for (ZModflowAquiferProperty* m : members) {
        const auto it = map.constFind(m->key());
        if (it == map.constEnd())
            continue;
        m->setCurrentValues(*it);
        storeMemberLayer(*m, currentLayer());
    }
    if (!members.isEmpty())
        m_currentValues = members.first()->currentValues();
}

// Writes the stored row and the working file from the same loaded values, so that the two agree.
// The layer is the target alone: the values are those in memory, even if they were loaded from
// another layer.
void ZModflowAquiferPropertyEditWraper::storeMemberLayer(ZModflowAquiferProperty& member, int layer)
{
    ModelDataStore::writeDoubleList(modelId(), kTable, member.key(), layer, -1, -1, member.currentValues());
    engineFiles().WriteLayerBinaryFile(member.key(), layer, member.currentValues());
}

// Writes what the members hold in memory, so the layer passed should be the one they were loaded
// for; with another number that layer's rows would be overwritten by the loaded ones.
void ZModflowAquiferPropertyEditWraper::UpdateBinaryFile(int layer)
{
    for (ZModflowAquiferProperty* m : members)
        storeMemberLayer(*m, layer);
    emit modelNotices().cellDataChanged(-1);
}

void ZModflowAquiferPropertyEditWraper::CreateLayerBinaryFiles(bool force)
{
    WaitScope wait;
    for (ZModflowAquiferProperty* m : members)
        modelServices().createLayerFiles(m->key(), force, m->defaultValue());
}

// Copies stored rows byte by byte without decoding them, so changes of the loaded layer that are
// not stored yet are not part of the copy. A shape row missing in the source leaves the target's
// as it is.
bool ZModflowAquiferPropertyEditWraper::CopyLayerData(int, int, int fromLayer, int toLayer)
{
    const QString id = modelId();
    for (const QString& name : {key() + kPolygonsSuffix, key() + kPolylinesSuffix}) {
        QByteArray bytes;
        if (ModelDataStore::readByteArray(id, kTable, name, fromLayer, -1, -1, bytes))
            ModelDataStore::writeByteArray(id, kTable, name, toLayer, -1, -1, bytes);
    }
    bool all = true;
    for (ZModflowAquiferProperty* m : members) {
        QByteArray bytes;
        // A member without a row in the source layer is skipped: its target stays, and it doesn't
        // turn the result false.
        if (!ModelDataStore::readByteArray(id, kTable, m->key(), fromLayer, -1, -1, bytes))
            continue;
        const bool stored = ModelDataStore::writeByteArray(id, kTable, m->key(), toLayer, -1, -1, bytes);
        // The target's working file is made from the row just copied, not from the loaded layer.
        if (stored)
            remakeLayerFile(m->key(), toLayer, m->defaultValue());
        all = all && stored;
        setModified(true);
        m->setModified(true);
        markProjectChanged();
    }
    return all;
}

// ---------------------------------------------------------------------------------------------
// Shapes

void ZModflowAquiferPropertyEditWraper::applyToMember(int which, const QList<cell>& records, int code)
{
    // The member's index is also the position of its value in the records, which is why one set of
    // cells serves all members. A negative code means polyline records; zero and above is the
    // polygon operation.
    ZModflowAquiferProperty& m = *members.at(which);
    if (m.currentValues().isEmpty())
        return;
    if (code < 0)
        ShapeValueApplication::applyPolylineRecords(records, which, m.isRealValued(), m.currentValuesToEdit());
    else
        ShapeValueApplication::applyPolygonRecords(code, records, which, m.currentValuesToEdit());
    // The changed layer is stored right away, not at the end of the edit; discarding it therefore
    // depends on the backup taken in StartEdit.
    storeMemberLayer(m, currentLayer());
    m.setModified(true);
}

// The cells are found once by the caller and used for each member in turn. For polylines the code
// is replaced by -1, the sign applyToMember looks for.
void ZModflowAquiferPropertyEditWraper::applyToMembers(const QList<cell>& records, bool polylines, int code)
{
    for (int i = 0; i < members.size(); ++i)
        applyToMember(i, records, polylines ? -1 : code);
    if (!members.isEmpty())
        m_currentValues = members.first()->currentValues();
    setModified(true);
    markProjectChanged();
    emit modelNotices().cellDataChanged(-1);
}

void ZModflowAquiferPropertyEditWraper::ApplyPolygonData(int code)
{
    int local = -1;
    const ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex(), local, true);
    if (!polygon || !grid().discretization)
        return;
    applyToMembers(ZModflowShapeCells(*grid().discretization).GetCellsInPolygon(*polygon), false, code);
}

void ZModflowAquiferPropertyEditWraper::ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress)
{
    if (!grid().discretization)
        return;
    applyToMembers(ZModflowShapeCells(*grid().discretization).GetCellsInPolygons(polygons, progress), false, code);
}

void ZModflowAquiferPropertyEditWraper::ApplyPolylineData(bool)
{
    const int picked = display().pickedPolylineVertex();
    int local = -1;
    const ZBaseline2D* polyline = picked < 0 ? nullptr : GetPolylineByVertex(picked, local, true);
    // The vertex index is checked as well as the polyline, so a stale pick ends here without
    // changing a cell.
    if (!polyline || local < 0 || local >= polyline->vertices.size() || !grid().discretization)
        return;
    applyToMembers(ZModflowShapeCells(*grid().discretization).GetCellsAlongPolyline(*polyline), true, 0);
}

void ZModflowAquiferPropertyEditWraper::ApplyAllPolylineData(bool, const ZModflowShapeCells::Progress&)
{
    if (!grid().discretization)
        return;
    applyToMembers(ZModflowShapeCells(*grid().discretization).GetCellsAlongPolylines(polylines), true, 0);
}

// Runs a layer calculation of PackageLayerSums on the first member; the other members stay
// unchanged. The operation is passed as a pointer to a member function, so sum and average share
// the steps around it.
void ZModflowAquiferPropertyEditWraper::calculateOnFirst(void (PackageLayerSums::*operation)())
{
    if (members.isEmpty())
        return;
    ZModflowAquiferProperty& first = *members.first();
    // The member stores its shapes with its layer; they must be the wrapper's, not its own.
    const QList<ZPolygon2D> ownPolygons = first.polygons;
    const QList<ZBaseline2D> ownPolylines = first.polylines;
    first.polygons = polygons;
    first.polylines = polylines;
    (first.*operation)();
    // The member gets its own shapes back once the calculation has stored its layer, and
    // m_currentValues then takes over the result.
    first.polygons = ownPolygons;
    first.polylines = ownPolylines;
    m_currentValues = first.currentValues();
    first.setModified(true);
    setModifiedFlags();
    if (notifiesCellDataChanged())
        announceCellDataChanged();
}

void ZModflowAquiferPropertyEditWraper::SumOverLayers()
{
    calculateOnFirst(&PackageLayerSums::SumOverLayers);
}

void ZModflowAquiferPropertyEditWraper::AverageOverLayers()
{
    calculateOnFirst(&PackageLayerSums::AverageOverLayers);
}

// ---------------------------------------------------------------------------------------------
// Editing

bool ZModflowAquiferPropertyEditWraper::StartEdit()
{
    // Prepares an edit: makes missing arrays, backs up those that exist and loads the current
    // layer with the shapes. The backups must come before the load and the first change, because
    // many edits are written to the stored rows at once.
    WaitScope wait;
    // The backups, the loads and the settings' checks on one connection, opened once.
    const ZDatabase::ReadScope rows(ModelDataStore::workingDatabasePath());
    // Cleared before the loop, because a member made there may set it again: writing a
    // neighbouring elevation is already a change.
    setModified(false);
    is2D = false;
    isTimeDependent = false;
    for (ZModflowAquiferProperty* m : members) {
        if (!ModelDataStore::modelDataExistsById(modelId(), m->key(), -1, -1, -1)) {
            m->initializeForEdit();
            if (m->isModified())
                setModifiedFlags();
        } else {
            // An array may have values but no settings row; the row is made before the backup is
            // taken.
            if (!ModelDataStore::modelDataExistsById(modelId(), m->key() + kSettingsSuffix, -1, -1, -1))
                m->SetBasicSettingsXML();
            m->BackupData();
        }
    }
    LoadData(-1, currentLayer(), -1, true, true);
    // The working files hold the values just loaded: decoding each stored layer once.
    for (ZModflowAquiferProperty* m : members) {
        m->setCellDataChangedMark(false);
        engineFiles().WriteLayerBinaryFile(m->key(), currentLayer(), m->currentValues());
    }
    DrawPolylines();
    DrawPolygons();
    // The flag is taken before the base class starts its edit and put back afterwards, so a change
    // made while the arrays were initialized is still known at the end.
    const bool wasModified = isModified();
    ZObjectData::StartEdit();
    setModified(wasModified);
    return true;
}

// An empty text means there is nothing to ask.
QString ZModflowAquiferPropertyEditWraper::finishEditQuestion() const
{
    return isModified() ? arrayEditQuestion(*this) : QString();
}

bool ZModflowAquiferPropertyEditWraper::FinishEdit(EditEnd end)
{
    const ZDatabase::ReadScope rows(ModelDataStore::workingDatabasePath());
    // finishArrayEdit decides the course of events and gets its actions as functions: storing,
    // what follows a successful save, restoring, and what follows a discard.
    ArrayEditSteps steps;
    steps.save = [this] { return SaveData(-1, currentLayer(), -1); };
    steps.saved = [this] {
        setModifiedDateTime(QDateTime::currentDateTimeUtc());
        // A member of the wrapper's own key writes the same row after it.
        if (!memberWithKey(key()))
            SetBasicSettingsXML();
        setStatus(DataChanged);
        for (ZModflowAquiferProperty* m : members) {
            m->setStatus(DataChanged);
            m->setModifiedDateTime(QDateTime::currentDateTimeUtc());
            m->SetBasicSettingsXML();
            // Marked by data type for each member, since the arrays depend on their members' types
            // and not on the wrapper's.
            markModelDataChanged(m->dataType);
            m->setCellDataChangedMark(false);
        }
    };
    steps.restore = [this] { return RestoreBackup(); };
    steps.discarded = [this] {
        for (ZModflowAquiferProperty* m : members) {
            // A marked array was announced as changed during the edit. Its rows hold the old
            // values again, so it is announced once more to let the receivers read them anew.
            if (m->cellDataChangedMark())
                emit modelNotices().arrayChanged(m->key());
            m->setCellDataChangedMark(false);
        }
    };
    // Arrays that were made just for this edit and still hold their defaults are removed again.
    // This is limited to an unmodified wrapper and comes before finishArrayEdit, so that nothing
    // is stored for them.
    if (!isModified())
        for (ZModflowAquiferProperty* m : members)
            m->dropIfMadeAndLeft();
    // On failure the edit stays open: the modified flag, the backups and the layer files are left
    // as they are, so that the user can try again. Those are cleared below this point only.
    if (!finishArrayEdit(*this, isModified(), end == EditEnd::Keep, steps))
        return false;
    setModified(false);
    DeleteBackup();
    for (ZModflowAquiferProperty* m : members)
        dropLayerFiles(m->key());
    display().hideShapes();
    return ZObjectData::FinishEdit(end);
}

// Builds the request for two members and reads members 0 and 1 without a check, so callers must
// have made sure there are two. The array shown must hold two numbers, in the order of the
// members.
ArrayValueEdit ZModflowAquiferPropertyEditWraper::valueEdit(ArrayValueEdit::Target target, const QString& title,
                                                            const double* shown, bool withToolTips) const
{
    ArrayValueEdit edit;
    edit.target = target;
    edit.title = title;
    for (int i = 0; i < 2; ++i) {
        const ZModflowAquiferProperty* m = members.at(i);
        ArrayValueEdit::Field field;
        field.label = m->m_qsDescription;
        field.toolTip = withToolTips ? m->toolTipText : QString();
        field.minimum = m->GetMinimumValue();
        field.maximum = m->GetMaximumValue();
        field.realValued = m->isRealValued() != 0;
        // Value begins equal to what is shown; a request handed back untouched thus carries the
        // shown numbers.
        field.shown = field.value = shown[i];
        edit.fields.append(field);
    }
    return edit;
}

// Once the wrapper is modified it stays so: accepting an editor without a new value doesn't take
// back an earlier change.
bool ZModflowAquiferPropertyEditWraper::isChange(const ArrayValueEdit& edit) const
{
    return isModified() || edit.changesValues();
}

// Passing false clears the wrapper's flag but doesn't touch the project's.
void ZModflowAquiferPropertyEditWraper::setWrapperModified(bool value)
{
    setModified(value);
    if (value)
        markProjectChanged();
}

void ZModflowAquiferPropertyEditWraper::showCurrentCell()
{
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
}

std::optional<ArrayValueEdit> ZModflowAquiferPropertyEditWraper::shapeEditRequest(bool polygon)
{
    return polygon ? polygonEditRequest() : vertexEditRequest();
}

std::optional<ArrayValueEdit> ZModflowAquiferPropertyEditWraper::polygonEditRequest()
{
    int local = -1;
    ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex(), local, true);
    if (!polygon || local < 0 || local >= polygon->points.size() || members.size() != 2) {
        emit PolygonChanged();
        return std::nullopt;
    }
    // A polygon with fewer than two values is filled up with "no value", since both editor fields
    // and applyShapeEdit need two entries. In the editor "no value" appears as 0, while the
    // polygon keeps the marker until the edit is accepted.
    while (polygon->values.size() < 2)
        polygon->values.append(ShapeValues::noValue);
    double shown[2];
    for (int i = 0; i < 2; ++i)
        shown[i] = polygon->values.at(i) == ShapeValues::noValue ? 0.0 : polygon->values.at(i);
    ArrayValueEdit edit = valueEdit(ArrayValueEdit::Target::Polygon, QStringLiteral("Aquifer Property"), shown);
    edit.shape = currentPolygon;
    edit.withApply = true;
    return edit;
}

std::optional<ArrayValueEdit> ZModflowAquiferPropertyEditWraper::vertexEditRequest()
{
    int local = -1;
    ZBaseline2D* polyline = GetPolylineByVertex(pickedVertex(), local, true);
    if (!polyline || local < 0 || local >= polyline->vertices.size())
        return std::nullopt;
    // The values are completed on all vertices of the polyline, not just the picked one, so that
    // the whole line has the same number of values.
    for (ZVertex2D& vertex : polyline->vertices)
        while (vertex.values.size() < shapeValueCount())
            vertex.values.append(ShapeValues::noValue);
    if (polyline->vertices.at(local).values.size() != 2 || members.size() != 2) {
        UserInteraction::current().message(
            QStringLiteral("ZModflowAquiferPropertyEditWraper accepts only two parameters"),
            UserInteraction::Kind::Error, QStringLiteral("ERROR"));
        return std::nullopt;
    }
    const QList<double>& old = polyline->vertices.at(local).values;
    double shown[2];
    for (int i = 0; i < 2; ++i)
        shown[i] = old.at(i) == ShapeValues::noValue ? 0.0 : old.at(i);
    ArrayValueEdit edit = valueEdit(ArrayValueEdit::Target::Vertex, QStringLiteral("Aquifer Property"), shown);
    edit.shape = currentPolyline;
    edit.vertex = local;
    return edit;
}

// Applies one editor field to the loaded layer before the edit is accepted. It works on a copy of
// the polygon in which the other field is "no value"; the polygon's own values change in
// applyShapeEdit.
void ZModflowAquiferPropertyEditWraper::previewShapeEdit(const ArrayValueEdit& edit, int which, double value)
{
    const int index = edit.shape;
    if (edit.target != ArrayValueEdit::Target::Polygon || which < 0 || which > 1 || index < 0
        || index >= polygons.size() || !grid().discretization)
        return;
    ZPolygon2D withValue = polygons.at(index);
    withValue.values = QList<double>{ShapeValues::noValue, ShapeValues::noValue};
    withValue.values[which] = value;
    applyToMember(which, ZModflowShapeCells(*grid().discretization).GetCellsInPolygon(withValue),
                  ShapeValueApplication::Replace);
    // The mirror follows member 0, so a preview of member 1 leaves it alone.
    if (which == 0)
        m_currentValues = members.first()->currentValues();
}

void ZModflowAquiferPropertyEditWraper::applyShapeEdit(const ArrayValueEdit& edit)
{
    QList<double>* values = nullptr;
    if (edit.target == ArrayValueEdit::Target::Polygon && edit.shape >= 0 && edit.shape < polygons.size())
        values = &polygons[edit.shape].values;
    else if (edit.target == ArrayValueEdit::Target::Vertex && edit.shape >= 0 && edit.shape < polylines.size()
             && edit.vertex >= 0 && edit.vertex < polylines[edit.shape].vertices.size())
        values = &polylines[edit.shape].vertices[edit.vertex].values;
    // The indexes are checked again because the request names the shape by number, and the lists
    // may have changed while the editor was open.
    if (values && values->size() >= 2 && edit.fields.size() == 2 && members.size() == 2) {
        // A preview marks the member and not the wrapper. The members' flags are therefore merged
        // into the wrapper's before they are cleared; in the reverse order an applied preview
        // would no longer count as a change.
        setWrapperModified(isChange(edit) || members.at(0)->isModified() || members.at(1)->isModified());
        members.at(0)->setModified(false);
        members.at(1)->setModified(false);
        (*values)[0] = edit.fields.at(0).value;
        (*values)[1] = edit.fields.at(1).value;
    }
    // Accepting ends with the same signal as cancelling, so the shape is drawn again either way,
    // even when the checks above refused the values.
    cancelShapeEdit(edit);
}

void ZModflowAquiferPropertyEditWraper::cancelShapeEdit(const ArrayValueEdit& edit)
{
    if (edit.target == ArrayValueEdit::Target::Polygon)
        emit PolygonChanged();
    else if (edit.target == ArrayValueEdit::Target::Vertex)
        emit PolylineChanged();
}

std::optional<ArrayValueEdit> ZModflowAquiferPropertyEditWraper::cellEditRequest(CellEditPlace place, int layer,
                                                                                 int row, int column)
{
    if (members.size() != 2)
        return std::nullopt;
    switch (place) {
    case CellEditPlace::CurrentCell:
        return currentCellRequest();
    case CellEditPlace::Reset:
        return resetRequest();
    case CellEditPlace::RowSection:
        return rowSectionRequest(layer, row, column);
    // Column sections offer no value editor here; the empty result tells the caller to open none.
    case CellEditPlace::ColumnSection:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ArrayValueEdit> ZModflowAquiferPropertyEditWraper::currentCellRequest() const
{
    const int i = grid().GetCurrentCellIndex2D();
    double shown[2];
    for (int n = 0; n < 2; ++n) {
        const QList<double>& values = members.at(n)->currentValues();
        // Both members must have the cell in their loaded layer, otherwise no editor is offered.
        if (i < 0 || i >= values.size())
            return std::nullopt;
        shown[n] = values.at(i);
    }
    return valueEdit(ArrayValueEdit::Target::CurrentCell, QStringLiteral("Aquifer Property"), shown);
}

std::optional<ArrayValueEdit> ZModflowAquiferPropertyEditWraper::resetRequest() const
{
    const int i = grid().GetCurrentCellIndex2D();
    double shown[2];
    for (int n = 0; n < 2; ++n) {
        const ZModflowAquiferProperty& m = *members.at(n);
        // Unlike the current cell's request, a missing cell is no obstacle here: the member's
        // default is shown in its place.
        shown[n] = i >= 0 && i < m.currentValues().size() ? m.currentValues().at(i) : m.defaultValue();
    }
    ArrayValueEdit edit = valueEdit(ArrayValueEdit::Target::Reset, QStringLiteral("Reset - Aquifer Property"), shown);
    edit.withScope = true;
    return edit;
}

std::optional<ArrayValueEdit> ZModflowAquiferPropertyEditWraper::rowSectionRequest(int layer, int row,
                                                                                   int column) const
{
    if (!grid().discretization)
        return std::nullopt;
    const int index3D = grid().GetCellIndex3D(column, row, layer);
    double shown[2];
    // The section cell may lie in a layer other than the loaded one, so the value is asked of the
    // grid by key and not taken from currentValues.
    for (int m = 0; m < 2; ++m)
        shown[m] = grid().GetCellValue(index3D, members.at(m)->key());
    ArrayValueEdit edit =
        valueEdit(ArrayValueEdit::Target::RowSection, QStringLiteral("Aquifer Property"), shown, true);
    edit.layer = layer;
    edit.row = row;
    edit.column = column;
    return edit;
}

bool ZModflowAquiferPropertyEditWraper::applyCellEdit(const ArrayValueEdit& edit)
{
    if (members.size() != 2 || edit.fields.size() != 2)
        return false;
    switch (edit.target) {
    case ArrayValueEdit::Target::CurrentCell:
        return applyCurrentCell(edit);
    case ArrayValueEdit::Target::Reset:
        applyReset(edit);
        return true;
    case ArrayValueEdit::Target::RowSection:
        return applyRowSectionCell(edit);
    default:
        return false;
    }
}

bool ZModflowAquiferPropertyEditWraper::applyRowSectionCell(const ArrayValueEdit& edit)
{
    if (!grid().discretization)
        return false;
    const int layer = edit.layer;
    const int row = edit.row;
    const int column = edit.column;
    const int i = grid().GetCellIndex2D(column, row);
    const int index3D = grid().GetCellIndex3D(column, row, layer);
    // isChange is also true for a wrapper modified earlier, so in that case unchanged values are
    // written again and the result is true. In an unmodified wrapper the same values end the
    // method below with false.
    setWrapperModified(isChange(edit));
    for (ZModflowAquiferProperty* m : members)
        m->setModified(isModified());
    if (!isModified())
        return false;
    const int ncol = grid().GetNumberOfColumns();
    for (int n = 0; n < 2; ++n) {
        ZModflowAquiferProperty& m = *members.at(n);
        const double v = edit.fields.at(n).value;
        m.rowSectionCellValue = v;
        // The loaded layer follows only when the edited cell belongs to it; without this SaveData
        // would later write the old value back over the stored one.
        if (layer == currentLayer() && i >= 0 && i < m.currentValues().size())
            m.setCurrentValue(i, v);
        ModelDataStore::updateDoubleValue(modelId(), kTable, m.key(), i, layer, -1, -1, v);
        modelServices().setCellValue(i, layer, v, m.key());
        // Section values lie layer after layer, each with one value per column. With 10 columns,
        // column 3 of layer 2 is at 3 + 2 * 10 = 23. They are updated only if the loaded section
        // is the edited row.
        const int position = column + layer * ncol;
        if (row == sectionRow() && position >= 0 && position < m.rowSectionValues().size())
            m.setRowSectionValue(position, v);
    }
    m_currentValues = members.first()->currentValues();
    if (layer == currentLayer() && row == grid().currentRow && column == grid().currentColumn)
        emit modelNotices().cellDataChanged(index3D);
    return true;
}

bool ZModflowAquiferPropertyEditWraper::applyCurrentCell(const ArrayValueEdit& edit)
{
    const int i = grid().GetCurrentCellIndex2D();
    // All members are checked before the first one is changed, so a pair is never half applied.
    for (const ZModflowAquiferProperty* m : members)
        if (i < 0 || i >= m->currentValues().size())
            return false;
    setWrapperModified(isChange(edit));
    for (int n = 0; n < 2; ++n) {
        ZModflowAquiferProperty& m = *members.at(n);
        const double typed = edit.fields.at(n).value;
        m.setModified(isModified());
        m.setCurrentValue(i, typed);
        m.currentCellValue = typed;
        modelServices().setCellValue(i, currentLayer(), typed, m.key());
    }
    m_currentValues = members.first()->currentValues();
    showCurrentCell();
    return true;
}

// A reset always counts as a change, even if the typed values equal the old ones.
void ZModflowAquiferPropertyEditWraper::applyReset(const ArrayValueEdit& edit)
{
    setWrapperModified(true);
    // Scope 1 means the entire model, so three layers give 0, 1 and 2; another scope means the
    // current layer alone.
    const QList<int> layers = edit.scope == 1 ? layerList(grid().GetNumberOfLayers()) : QList<int>{currentLayer()};
    WaitScope wait;
    for (int n = 0; n < 2; ++n) {
        ZModflowAquiferProperty& m = *members.at(n);
        const double typed = edit.fields.at(n).value;
        m.currentCellValue = typed;
        m.setCurrentValues(filled(cellCount(), typed));
        // One filled list serves all chosen layers because its values don't depend on the layer;
        // the loaded layer is then already right for the map.
        for (int layer : layers)
            storeMemberLayer(m, layer);
        m.setModified(true);
        if (notifiesCellDataChanged()) {
            emit modelNotices().arrayChanged(m.key());
            setCellDataChangedMark(true);
        }
    }
    m_currentValues = members.first()->currentValues();
    showCurrentCell();
}

void ZModflowAquiferPropertyEditWraper::DisplayPolygonStatistics()
{
    int local = -1;
    const ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex(), local, true);
    if (!polygon || local < 0 || local >= polygon->points.size() || !grid().discretization
        || members.isEmpty())
        return;
    // The statistics cover the first member only, with the values in memory and not the stored
    // ones.
    members.first()->ShowPolygonStatistics(*polygon, members.first()->currentValues());
}

// ---------------------------------------------------------------------------------------------
// Data tools on one member

ZModflowAquiferProperty* ZModflowAquiferPropertyEditWraper::memberAt(int index) const
{
    // An index outside the list gives null, which the data tools below take as a refusal.
    return index >= 0 && index < members.size() ? members.at(index) : nullptr;
}

ZModflowAquiferProperty* ZModflowAquiferPropertyEditWraper::memberWithKey(const QString& memberKey) const
{
    for (ZModflowAquiferProperty* m : members)
        if (m->key().compare(memberKey, Qt::CaseInsensitive) == 0)
            return m;
    return nullptr;
}

// Runs the work while the target holds the wrapper's polygons, so that area choices by polygon see
// the shapes the user drew. The result of the work is passed on, whatever its type.
template <typename Work>
auto ZModflowAquiferPropertyEditWraper::withWrapperPolygons(ZModflowAquiferProperty& target, Work work)
    -> decltype(work())
{
    // The destructor gives the target its own polygons back, also when the work leaves by an
    // exception. The copy in own must be taken before the assignment below replaces the list.
    struct Swap
    {
        ZModflowAquiferProperty& target;
        QList<ZPolygon2D> own;
        ~Swap() { target.polygons = own; }
    } swap{target, target.polygons};
    target.polygons = polygons;
    return work();
}

void ZModflowAquiferPropertyEditWraper::ModifyData(const QString&, int memberIndex, int code, const QString& area,
    double value, double minimum, double maximum, int layer, int period, int species, bool allLayers,
    bool allPeriods)
{
    ZModflowAquiferProperty* target = memberAt(memberIndex);
    if (!target)
        return;
    // The member's array is stored under its own key, whichever key the tool shows.
    withWrapperPolygons(*target, [&] {
        target->ModifyArray(target->key(), memberIndex, code, area, value, minimum, maximum, layer, period, species,
            allLayers, allPeriods);
    });
    // The tool marks the member; the wrapper takes the mark over, because FinishEdit looks at the
    // wrapper's flag.
    setModified(isModified() || target->isModified());
}

bool ZModflowAquiferPropertyEditWraper::ImportData(const DataImportRequest& request)
{
    ZModflowAquiferProperty* target = memberAt(request.variable);
    if (!target)
        return false;
    target->setShapefileColumn(shapefileColumn());
    DataImportRequest memberRequest = request;
    // The wrapper uses the variable to choose the member. The member has a single array, so in its
    // own request the variable becomes 0.
    memberRequest.variable = 0;
    // A raster or a point file goes straight into the member's loaded array, and the wrapper
    // shows its own current cell afterwards.
    const bool imported = withWrapperPolygons(*target, [&] {
        return request.isScattered() ? target->importIntoLoadedArray(memberRequest, target->key())
                                     : target->dataExchange()->ImportData(memberRequest);
    });
    setModified(isModified() || imported);
    if (request.isScattered())
        showCurrentCell();
    else
        showImportedData();
    return imported;
}

bool ZModflowAquiferPropertyEditWraper::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod,
    int sourceSpecies, int code, int destinationMode, int memberIndex, const QString& area, int destinationPeriod)
{
    ZModflowAquiferProperty* target = memberAt(memberIndex);
    if (!target)
        return false;
    const bool applied = withWrapperPolygons(*target, [&] {
        return target->ApplySourceData(sourceKey, sourceLayer, sourcePeriod, sourceSpecies, code, destinationMode,
            memberIndex, area, destinationPeriod);
    });
    // A failed or empty transfer leaves an earlier modified flag in place.
    setModified(isModified() || applied);
    return applied;
}

bool ZModflowAquiferPropertyEditWraper::exportToFile(const QString& fileName, int format, int memberIndex,
    const QList<double>& parameters)
{
    ZModflowAquiferProperty* target = memberAt(memberIndex);
    // As in ImportData, the member's single array is number 0, whatever its index in the wrapper.
    return target && target->exportToFile(fileName, format, 0, parameters);
}
