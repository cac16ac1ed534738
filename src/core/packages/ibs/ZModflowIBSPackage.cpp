/*
 * Keeps five cell arrays of one model layer in memory and moves them between the stored rows, the
 * cell and shape editors and the cell info view. LoadData fills the arrays, the other methods
 * reach them by field number through fieldArray, and SaveData writes them back under the layer it
 * is given. Edits travel as an EditRequest that is built here, handed out and applied once it
 * comes back accepted. A cell edit stays in memory until SaveData runs, whereas applying shapes to
 * cells saves at once, and a whole-model reset and a layer copy write stored rows directly. The
 * list currentCellValues is a buffer shared by the cell methods and the reset, so it has to be
 * filled before it is used.
 */
#include "core/packages/ibs/ZModflowIBSPackage.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/values/RecordXml.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ModelDataStore.h"
#include "core/values/SettingsDocument.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

}  // namespace

// The rows must stand in the order of the Field enum, because fieldName picks a row by its number.
// PN has null for both texts, so code that formats them has to leave PN out.
const std::array<ZModflowIBSPackage::FieldInfo, ZModflowIBSPackage::kFieldCount>& ZModflowIBSPackage::fields()
{
    // clang-format off
    static const std::array<FieldInfo, kFieldCount> table = {{
        {HC, XEnum::MDT_IBS_HC, "HC",
         "-- 3. HC(NCOL,NROW) of Layer %1", "HC of layer %1"},
        {Sfe, XEnum::MDT_IBS_SFE, "Sfe",
         "-- 4. Sfe(NCOL,NROW) of Layer %1", "Sfe of layer %1"},
        {Sfv, XEnum::MDT_IBS_SFV, "Sfv",
         "-- 5. Sfv(NCOL,NROW) of Layer %1", "Sfv of layer %1"},
        {Com, XEnum::MDT_IBS_COM, "Com",
         "-- 6. COM(NCOL,NROW) of Layer %1", "Com of layer %1"},
        {PN, XEnum::MDT_IBS_PN, "PN",
         nullptr, nullptr},
    }};
    // clang-format on
    return table;
}

// The name is also the key of the field's stored rows, so a changed type name would no longer find
// data saved under the old one.
QString ZModflowIBSPackage::fieldName(int field)
{
    return field >= 0 && field < kFieldCount ? modelDataTypeName(fields()[field].dataType) : QString();
}

ZModflowIBSPackage::ZModflowIBSPackage(const PackageParts& parts, ZItemLink* item)
    : ZModflowFlowPackage(parts, item), ArrayDataExchange(this)
{
    setKindIdentity(PackageKind::IBS);
    setAllColors(QColor::fromRgba(0xff0000ff));
    setShapeValueCount(kFieldCount);
    setDefaultValue(0.0);
    setPeriodDependent(false);
    ownModify = true;
    createOperation = true;
    setUnloadAfterDrawing(true);
    joinModel();
}

ZModflowIBSPackage::~ZModflowIBSPackage()
{
    packageSet().forgetPackage(this);
}

// ---- Settings ----

namespace {

// One list of names serves both directions: with a Reader the visit fills the members from
// attributes, with a Writer it puts them out. A setting added here is therefore read and written
// under the same name. Self is a template parameter so that the members can be reached without a
// separate const version.
template <class Self, class Visit>
void visitSettings(Self& self, Visit&& visit)
{
    visit("DataVersion", self.dataVersion);
    visit("saveSubsidence", self.saveSubsidence);
    visit("saveCompaction", self.saveCompaction);
    visit("savePreconsolidationHead", self.savePreconsolidationHead);
}

}  // namespace

bool ZModflowIBSPackage::ReadSettings()
{
    QByteArray bytes;
    // The row is global to the model, not tied to a layer, so the switches are the same for every
    // layer.
    if (!ModelDataStore::readByteArrayGlobal(modelId(), rowsTable(), key() + QStringLiteral("_SettingsXML"), bytes))
        return false;
    QXmlStreamReader reader(bytes);
    if (reader.readNextStartElement())
        visitSettings(*this, RecordXml::Reader{reader.attributes()});
    return true;
}

bool ZModflowIBSPackage::WriteSettings()
{
    const QByteArray bytes = SettingsDocument::write(
        QStringLiteral("Settings"), [this](QXmlStreamWriter& writer) { visitSettings(*this, RecordXml::Writer{writer}); });
    return ModelDataStore::writeByteArrayGlobal(modelId(), rowsTable(), key() + QStringLiteral("_SettingsXML"), bytes);
}

// ---- The loaded layer ----

int ZModflowIBSPackage::cellCount() const
{
    return grid().GetNumberOfColumns() * grid().GetNumberOfRows();
}

QList<double>* ZModflowIBSPackage::fieldArray(int field)
{
    // Casting const away is allowed because this overload runs on a non-const object; the switch
    // over the fields then exists only once.
    return const_cast<QList<double>*>(static_cast<const ZModflowIBSPackage&>(*this).fieldArray(field));
}

const QList<double>* ZModflowIBSPackage::fieldArray(int field) const
{
    switch (field) {
    case HC:
        return &preconsolidationHead;
    case Sfe:
        return &elasticStorageFactor;
    case Sfv:
        return &inelasticStorageFactor;
    case Com:
        return &startingCompaction;
    case PN:
        return &parameterNumber;
    default:
        return nullptr;
    }
}

bool ZModflowIBSPackage::HasPeriodData(int)
{
    return periodDataStatus().contains(-1);
}

// Period and species are ignored: the arrays are held per layer under period -1. The result tells
// only whether the settings were read, since a missing array is replaced by zeros and does not
// count as a failure.
bool ZModflowIBSPackage::LoadData(int, int layer, int, bool force, bool withShapes)
{
    bool result = true;
    // The settings are read once and then kept until UnloadData resets the flag; force reloads
    // arrays and shapes but not the switches.
    if (!m_settingsLoaded) {
        result = ReadSettings();
        m_settingsLoaded = true;
    }
    // The same layer is not read again without force, so unsaved edits of the arrays survive
    // repeated calls. With force they are replaced by the stored values.
    if (loadedPeriod() != -1 || loadedLayer() != layer || force) {
        // This has to come before the three setters below, because it puts the loaded period,
        // layer and species back to -2.
        ClearCurrentData();
        setLoadedPeriod(-1);
        setLoadedLayer(layer);
        setLoadedSpecies(-1);
        const int count = cellCount();
        for (int field = 0; field < kFieldCount; ++field) {
            QList<double>& values = *fieldArray(field);
            // A row that is missing or has another length becomes zeros, so each array ends up
            // with one value per cell. On a grid of 10 columns and 20 rows, a stored list of 150
            // values is dropped for 200 zeros.
            if (!ModelDataStore::readDoubleList(modelId(), rowsTable(), fieldName(field), layer, -1, -1, values)
                || values.size() != count)
                ZModflowUtility::fillDoubleList(values, count, 0.0);
        }
        setDataLoaded(true);
    }
    // Shapes have their own loaded period and layer, so a first call without shapes can be
    // followed by one that adds them and leaves the arrays alone.
    if (withShapes && (shapesPeriod() != -1 || shapesLayer() != layer || force)) {
        setShapesPeriod(-1);
        setShapesLayer(layer);
        ZModflowUtility::getPolygonsFromDBXML(modelId(), rowsTable(), key() + QStringLiteral("_polygonsXML"), layer, -1,
                                              -1, polygons);
        ZModflowUtility::getPolylinesFromDBXML(modelId(), rowsTable(), key() + QStringLiteral("_polylinesXML"), layer,
                                               -1, -1, polylines, kFieldCount);
    }
    return result;
}

// The layer only names the rows to write; the content is whatever is in memory. A caller must have
// that layer loaded, or mean to store the same arrays under another layer, as InitializeData does.
bool ZModflowIBSPackage::SaveData(int, int layer, int)
{
    SetPeriodStatus(-1, 1, 1);
    SetBasicSettingsXML();
    const QString id = modelId();
    bool written = WriteSettings();
    if (written)
        written = ZModflowUtility::savePolygonsToDBXML(id, rowsTable(), key() + QStringLiteral("_polygonsXML"), layer,
                                                       -1, -1, polygons);
    if (written)
        written = ZModflowUtility::savePolylinesToDBXML(id, rowsTable(), key() + QStringLiteral("_polylinesXML"), layer,
                                                        -1, -1, polylines);
    // The first failed write ends the chain, and rows written before it stay written.
    for (int field = 0; written && field < kFieldCount; ++field)
        written = ModelDataStore::writeDoubleList(id, rowsTable(), fieldName(field), layer, -1, -1, *fieldArray(field));
    if (isModified()) {
        announceCellDataChanged();
        m_bChanged = true;
    }
    return written;
}

void ZModflowIBSPackage::ClearCurrentData()
{
    for (int field = 0; field < kFieldCount; ++field)
        fieldArray(field)->clear();
    // -2 matches neither the period -1 nor a layer index, so the next LoadData is bound to read
    // the arrays again.
    setLoadedPeriod(-2);
    setLoadedLayer(-2);
    setLoadedSpecies(-2);
    setDataLoaded(false);
}

void ZModflowIBSPackage::UnloadData()
{
    ZModflowFlowPackage::UnloadData();
    ClearCurrentData();
    m_settingsLoaded = false;
}

void ZModflowIBSPackage::InitializeData()
{
    // Existing HC data stands for all five fields. The early return keeps stored values from being
    // overwritten with zeros.
    if (ModelDataStore::modelDataExistsById(modelId(), fieldName(HC), -1, -1, -1))
        return;
    UnloadData();
    const int count = cellCount();
    for (int field = 0; field < kFieldCount; ++field)
        ZModflowUtility::fillDoubleList(*fieldArray(field), count, 0.0);
    for (int layer = 0; layer < grid().GetNumberOfLayers(); ++layer)
        SaveData(-1, layer, -1);
    // The zero arrays belong to no particular layer, so they are dropped and the next LoadData
    // reads its layer from the store.
    UnloadData();
}

ZObjectData::KeyLabelList ZModflowIBSPackage::getVariables(int, int, int)
{
    KeyLabelList variables;
    for (const FieldInfo& info : fields())
        variables << qMakePair(QString(), fieldName(info.field));
    return variables;
}

const char* ZModflowIBSPackage::variableField(const QString& variableKey) const
{
    for (const FieldInfo& info : fields())
        if (fieldName(info.field) == variableKey)
            return info.key;
    return nullptr;
}

// ---- Values of cells ----

bool ZModflowIBSPackage::currentCellInArrays() const
{
    const int cell = grid().GetCurrentCellIndex2D();
    // All five arrays must hold the cell, since the callers then index each of them without a
    // further check. Empty arrays, as after UnloadData, give false.
    for (int field = 0; field < kFieldCount; ++field)
        if (cell < 0 || cell >= fieldArray(field)->size())
            return false;
    return true;
}

double ZModflowIBSPackage::GetCurrentCellValue()
{
    // Clearing first means that a cell outside the arrays leaves an empty list, which
    // SetCurrentCellValue refuses because it needs five values.
    currentCellValues.clear();
    if (!currentCellInArrays())
        return 0.0;
    const int cell = grid().GetCurrentCellIndex2D();
    for (int field = 0; field < kFieldCount; ++field)
        currentCellValues << fieldArray(field)->at(cell);
    // The return value is HC, the first field; the other four are found only in currentCellValues.
    return currentCellValues.constFirst();
}

// Writes the buffer into the loaded arrays, not into the store. False means either that nothing
// differed or that nothing could be written.
bool ZModflowIBSPackage::SetCurrentCellValue()
{
    if (currentCellValues.size() < kFieldCount || !currentCellInArrays())
        return false;
    const int cell = grid().GetCurrentCellIndex2D();
    bool changed = false;
    for (int field = 0; field < kFieldCount; ++field) {
        double& value = (*fieldArray(field))[cell];
        // The comparison has to come before the assignment in the next line, which would otherwise
        // make both sides equal.
        changed = changed || value != currentCellValues.at(field);
        value = currentCellValues.at(field);
    }
    if (changed)
        setModifiedFlags();
    return changed;
}

double ZModflowIBSPackage::GetCellValue(int index3D, int field)
{
    const QList<double>* values = fieldArray(field);
    if (!values)
        return 0.0;
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    // Cells are numbered row by row: with 10 columns, row 2 and column 3 give 2 * 10 + 3 = 23. The
    // layer taken from the index is not used, so the value comes from the loaded layer whatever
    // layer the index names.
    const int cell = row * grid().GetNumberOfColumns() + column;
    return cell >= 0 && cell < values->size() ? values->at(cell) : 0.0;
}

// Falls back to HC for a parameter outside 0 to 4, so LayerHighlightValues never dereferences a
// null array.
int ZModflowIBSPackage::highlightField() const
{
    return floodFillParameter() >= 0 && floodFillParameter() < kFieldCount ? floodFillParameter() : HC;
}

QList<double> ZModflowIBSPackage::LayerHighlightValues(int) const
{
    return *fieldArray(highlightField());
}

QList<CellPropertyRow> ZModflowIBSPackage::CellInfoRows(int index3D)
{
    QList<CellPropertyRow> rows;
    int column = 0, row = 0, layer = 0;
    grid().GetColumnRowLayer(column, row, layer, index3D);
    const int cell = row * grid().GetNumberOfColumns() + column;
    const int precision = displayPrecision();
    rows << CellPropertyRow::unnamedHeader(layer, row, column);
    for (const FieldInfo& info : fields()) {
        const QList<double>& values = *fieldArray(info.field);
        const double value = cell >= 0 && cell < values.size() ? values.at(cell) : 0.0;
        // PN gets 12 significant digits because it is an identifier: at a precision of 4, the
        // number 1234567 would show as 1.235E+06.
        const QString text = QString::number(value, 'G', info.field == PN ? 12 : precision);
        CellPropertyRow shown = CellPropertyRow::fieldRow(info.key, text);
        shown.tipOverBoth = true;
        rows << shown;
    }
    return rows;
}

// ---- Editor ----

void ZModflowIBSPackage::showCurrentCell()
{
    emit modelNotices().cellDataChanged(grid().GetCurrentCellIndex3D());
}

ZModflowIBSPackage::EditRequest ZModflowIBSPackage::requestOf(EditRequest::Role role, const QList<double>& values) const
{
    EditRequest request;
    request.role = role;
    request.values = values;
    request.saveSubsidence = saveSubsidence;
    request.saveCompaction = saveCompaction;
    request.savePreconsolidationHead = savePreconsolidationHead;
    return request;
}

// Adds to the caller's flag and never clears it, so a change already found in the values is kept.
// The switches are compared before they are overwritten.
void ZModflowIBSPackage::takeSwitches(const EditRequest& request, bool& changed)
{
    changed = changed || request.saveSubsidence != saveSubsidence || request.saveCompaction != saveCompaction
              || request.savePreconsolidationHead != savePreconsolidationHead;
    saveSubsidence = request.saveSubsidence;
    saveCompaction = request.saveCompaction;
    savePreconsolidationHead = request.savePreconsolidationHead;
}

namespace {

// Whether any of the first n values differs (a NaN always does).
bool valuesDiffer(const QList<double>& a, const QList<double>& b, int n)
{
    // QList::value gives 0.0 past the end, so a list shorter than n is compared as if filled up
    // with zeros.
    for (int i = 0; i < n; ++i)
        if (!(a.value(i) == b.value(i)))
            return true;
    return false;
}

}  // namespace

std::optional<ZModflowIBSPackage::EditRequest> ZModflowIBSPackage::cellEditRequest(CellEditPlace place, int layer,
                                                                                    int row, int column)
{
    switch (place) {
    case CellEditPlace::CurrentCell: {
        const bool inArrays = currentCellInArrays();
        if (inArrays)
            GetCurrentCellValue();
        EditRequest request = requestOf(
            EditRequest::CurrentCell, inArrays ? currentCellValues : QList<double>(QVector<double>(kFieldCount, 0.0).toList()));
        // Keeping a copy of what was offered lets applyCellEdit tell an edit from a plain OK, even
        // if the dialog was filled with zeros because the cell lay outside the arrays.
        request.offered = request.values;
        return request;
    }
    // The buffer is refilled here from the current cell, so the reset starts from that cell's
    // values, or from zeros when there is no such cell.
    case CellEditPlace::Reset:
        if (!currentCellInArrays())
            currentCellValues = QVector<double>(kFieldCount, 0.0).toList();
        else
            GetCurrentCellValue();
        return requestOf(EditRequest::Reset, currentCellValues);
    case CellEditPlace::RowSection:
    case CellEditPlace::ColumnSection:
        return sectionRequest(place == CellEditPlace::RowSection, layer, row, column);
    }
    return std::nullopt;
}

void ZModflowIBSPackage::applyCellEdit(const EditRequest& request)
{
    // A request with fewer than five values is dropped whole, because the code below reads one
    // value for each field.
    if (!complete(request))
        return;
    switch (request.role) {
    case EditRequest::CurrentCell: {
        // The values are compared with those offered, and takeSwitches adds the three switches, so
        // changing a switch alone also marks the package as modified.
        bool changed = valuesDiffer(request.values, request.offered, kFieldCount);
        takeSwitches(request, changed);
        // An unchanged OK leaves earlier edits marked.
        if (changed)
            setModifiedFlags();
        currentCellValues = request.values.mid(0, kFieldCount);
        if (currentCellInArrays())
            SetCurrentCellValue();
        showCurrentCell();
        return;
    }
    case EditRequest::Reset:
        setModifiedFlags();
        currentCellValues = request.values.mid(0, kFieldCount);
        storeReset(request.wholeModel);
        showCurrentCell();
        return;
    case EditRequest::Section:
        applySectionEdit(request);
        return;
    default:
        return;
    }
}

// Gives every cell of the loaded layer the five buffered values. For the whole model the same
// arrays are then written under each layer, so memory and store agree; otherwise the change waits
// in memory for SaveData.
void ZModflowIBSPackage::storeReset(bool wholeModel)
{
    const int count = cellCount();
    for (int field = 0; field < kFieldCount; ++field)
        *fieldArray(field) = QVector<double>(count, currentCellValues.at(field)).toList();
    if (!wholeModel)
        return;
    for (int layer = 0; layer < grid().GetNumberOfLayers(); ++layer)
        for (int field = 0; field < kFieldCount; ++field)
            ModelDataStore::writeDoubleList(modelId(), rowsTable(), fieldName(field), layer, -1, -1, *fieldArray(field));
}

// ---- Shapes ----

std::optional<ZModflowIBSPackage::EditRequest> ZModflowIBSPackage::shapeEditRequest(bool polygon)
{
    std::optional<EditRequest> picked = polygon ? pickedPolygonRequest<EditRequest>() : pickedVertexRequest<EditRequest>();
    QList<double>* values = picked ? shapeValuesOf(*picked) : nullptr;
    if (!values)
        return std::nullopt;
    // The shape's own list is extended, not a copy, because applyShapeEdit stores values only in a
    // list that already has five entries. A shape holding just 2.5 gets four unset entries and is
    // shown as 2.5, 0, 0, 0, 0.
    while (values->size() < kFieldCount)
        *values << kNoValue;
    QList<double> shown;
    for (int field = 0; field < kFieldCount; ++field)
        shown << (values->at(field) == kNoValue ? 0.0 : values->at(field));
    EditRequest request = requestOf(picked->role, shown);
    request.polygon = picked->polygon;
    request.polyline = picked->polyline;
    request.vertex = picked->vertex;
    request.offered = shown;
    return request;
}

// Stores the values in the polygon or vertex only; the cells change when the intersections are
// applied. The signal is sent even if nothing was stored.
void ZModflowIBSPackage::applyShapeEdit(const EditRequest& request)
{
    QList<double>* values = shapeValuesOf(request);
    if (values && complete(request) && values->size() >= kFieldCount) {
        bool changed = valuesDiffer(request.values, request.offered, kFieldCount);
        takeSwitches(request, changed);
        if (changed)
            setModifiedFlags();
        for (int field = 0; field < kFieldCount; ++field)
            (*values)[field] = request.values.at(field);
    }
    if (request.role == EditRequest::Polygon)
        emit PolygonChanged();
    else
        emit PolylineChanged();
}

namespace {

bool takesPart(const cell& record, const QList<double>& values)
{
    // The size test comes first because constFirst needs a list that is not empty. The first value
    // speaks for the whole record: if it is unset, the record is skipped for every field.
    return record.values.size() >= ZModflowIBSPackage::kFieldCount && record.index >= 0
           && record.index < values.size() && record.values.constFirst() != ZModflowFlowPackage::kNoValue;
}

}  // namespace

void ZModflowIBSPackage::ApplyPolygonIntersections(int, const QList<cell>& records, int field)
{
    // A field of -1 means all fields, giving the range 0 to 4, while field 2 gives 2 to 2. Other
    // numbers outside the fields return before anything is changed or saved.
    const int first = field < 0 ? 0 : field;
    const int last = field < 0 ? kFieldCount - 1 : field;
    if (field >= kFieldCount || field < -1)
        return;
    for (const cell& record : records)
        for (int k = first; k <= last; ++k)
            if (takesPart(record, *fieldArray(k)))
                (*fieldArray(k))[record.index] = record.values.at(k);
    finishShapeApply();
}

void ZModflowIBSPackage::ApplyPolylineIntersections(bool, const QList<cell>& records, int field)
{
    // The range is checked before fieldArray is dereferenced, since that returns null for an
    // unknown field.
    if (field >= kFieldCount || field < -1)
        return;
    if (field >= 0) {
        CellsToArray(records, field, *fieldArray(field), field == PN);
    } else {
        // All five values: the parameter number is averaged like the others.
        for (int k = 0; k < kFieldCount; ++k)
            CellsToArray(records, k, *fieldArray(k), false);
    }
    finishShapeApply();
}

void ZModflowIBSPackage::finishShapeApply()
{
    // The flag must be set before saving, because SaveData announces changed cell data only when
    // the package is marked as modified.
    setModifiedFlags();
    // The arrays in memory are stored under the grid's current layer, so that layer has to be the
    // loaded one when shapes are applied.
    SaveData(grid().currentStressPeriod, grid().currentLayer, -1);
    showCurrentCell();
}

// ---- Layers ----

bool ZModflowIBSPackage::CopyLayerData(int, int, int fromLayer, int toLayer)
{
    setModifiedFlags();
    QStringList names = {key() + QStringLiteral("_polygonsXML"), key() + QStringLiteral("_polylinesXML")};
    for (int field = 0; field < kFieldCount; ++field)
        names << fieldName(field);
    for (const QString& name : names) {
        QByteArray bytes;
        // A row that cannot be read from the source is skipped, and the target layer then keeps
        // its own row of that name.
        if (ModelDataStore::readByteArray(modelId(), rowsTable(), name, fromLayer, -1, -1, bytes))
            ModelDataStore::writeByteArray(modelId(), rowsTable(), name, toLayer, -1, -1, bytes);
    }
    return true;
}
