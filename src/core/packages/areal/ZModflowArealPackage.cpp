#include "core/packages/areal/ZModflowArealPackage.h"

#include "core/model/DataImportRequest.h"
#include "core/exchange/ArrayExchangeFormats.h"
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/app/AppGlobals.h"
#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/values/Base64ValueCodec.h"
#include "core/interaction/ProgressSteps.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ChangeMarksKept.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelDataStore.h"
#include "core/model/EqualValueDisplay.h"
#include "core/model/PestParameterNames.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/values/Utf8XmlDocument.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

const QString kArealRows = QStringLiteral("ModelData");

// The settings document's attribute before the package's own settings.
const char* const kVersionKey = "DataVersion";

int sumOfRefinementCounts(const QList<int>& counts)
{
    int total = 0;
    for (int count : counts)
        total += count;
    return total;
}

bool wholeNumbers(const ZModflowArealPackage::ArealArray& array)
{
    using Kind = ZModflowArealPackage::ArealArray::Kind;
    return array.kind == Kind::LayerIndicator || array.kind == Kind::ParameterNumber || array.kind == Kind::WholeNumber;
}

}  // namespace

ZModflowArealPackage::ZModflowArealPackage(const PackageParts& parts, ZItemLink* item)
    : ZModflowFlowPackage(parts, item), ArrayDataExchange(this)
{
    setDefaultValue(0.0);
    setTwoDimensional(true);
    arealData = true;
    setUnloadAfterDrawing(true);
    setLoadForDrawing(true);
    setPrintFlagDependent(true);
    m_bShapefileExport = false;
}

ZModflowArealPackage::~ZModflowArealPackage()
{
    if (packageSet().editingData == this)
        packageSet().editingData = nullptr;
    packageSet().forgetPackage(this);
}

void ZModflowArealPackage::declareArrays(const QVector<ArealArray>& arrays)
{
    m_arrays = arrays;
    setShapeValueCount(m_arrays.size());
    setDataArrayNames({});
    for (const ArealArray& array : m_arrays)
        addDataArray(array.key, array.interpolated);
}

int ZModflowArealPackage::rowPeriod(int array, int period) const
{
    return m_arrays.at(array).wholeRun ? -1 : period;
}

QString ZModflowArealPackage::settingsRowName() const
{
    return modelDataTypeName(m_Type) + QStringLiteral("_SettingsXML");
}

// ---- Variables ----

int ZModflowArealPackage::arrayOfVariable(int variable) const
{
    return variable >= 0 && variable < m_arrays.size() ? variable : -1;
}

const QList<double>* ZModflowArealPackage::storedArray(int index) const
{
    return const_cast<ZModflowArealPackage*>(this)->storedArray(index);
}

QList<double>* ZModflowArealPackage::variableArray(int variable)
{
    const int array = arrayOfVariable(variable);
    return array < 0 ? nullptr : storedArray(array);
}

const QList<double>* ZModflowArealPackage::variableArray(int variable) const
{
    return const_cast<ZModflowArealPackage*>(this)->variableArray(variable);
}

ZObjectData::KeyLabelList ZModflowArealPackage::getVariables(int, int, int)
{
    KeyLabelList variables;
    for (int v = 0; v < variableCount(); ++v) {
        const ArealArray& array = m_arrays.at(arrayOfVariable(v));
        variables << qMakePair(QString(), array.key);
    }
    return variables;
}

const char* ZModflowArealPackage::variableField(const QString& variableKey) const
{
    for (const ArealArray& array : m_arrays)
        if (array.key == variableKey)
            return array.field;
    return nullptr;
}

QMap<QString, QList<double>> ZModflowArealPackage::GetDataMap() const
{
    QMap<QString, QList<double>> map;
    for (int v = 0; v < variableCount(); ++v)
        map.insert(m_arrays.at(arrayOfVariable(v)).key, *variableArray(v));
    return map;
}

QMap<QString, QList<double>> ZModflowArealPackage::GetValueRangeMap() const
{
    const double nlay = grid().GetNumberOfLayers();
    QMap<QString, QList<double>> ranges;
    for (int v = 0; v < variableCount(); ++v) {
        const ArealArray& array = m_arrays.at(arrayOfVariable(v));
        switch (array.kind) {
        case ArealArray::Real:
        case ArealArray::WholeNumber: ranges.insert(array.key, ZModflowAquiferProperty::ValueRange(-1e30, 1e30, true)); break;
        case ArealArray::Proportion: ranges.insert(array.key, ZModflowAquiferProperty::ValueRange(0, 1, true)); break;
        case ArealArray::LayerIndicator: ranges.insert(array.key, ZModflowAquiferProperty::ValueRange(1, nlay, false)); break;
        case ArealArray::ParameterNumber: ranges.insert(array.key, ZModflowAquiferProperty::ValueRange(0, 99999, true)); break;
        }
    }
    return ranges;
}

void ZModflowArealPackage::SetDataMap(const QMap<QString, QList<double>>& map)
{
    for (int a = 0; a < m_arrays.size(); ++a) {
        const auto it = map.constFind(m_arrays.at(a).key);
        if (it != map.constEnd())
            *storedArray(a) = *it;
    }
}

// ---- Storage of a period ----

int ZModflowArealPackage::cellCount() const
{
    return grid().GetNumberOfColumns() * grid().GetNumberOfRows();
}

void ZModflowArealPackage::ClearCurrentData()
{
    for (int a = 0; a < m_arrays.size(); ++a)
        storedArray(a)->clear();
    m_currentValues.clear();
    m_displayCells.clear();
    setLoadedPeriod(-2);
    setSectionRow(-2);
    setSectionColumn(-2);
}

void ZModflowArealPackage::UnloadData()
{
    ZModflowFlowPackage::UnloadData();
    settingsLoaded = false;
}

void ZModflowArealPackage::fillDefaults()
{
    const int count = cellCount();
    for (int a = 0; a < m_arrays.size(); ++a)
        ZModflowUtility::fillDoubleList(*storedArray(a), count, m_arrays.at(a).defaultValue);
}

bool ZModflowArealPackage::ReadSettings()
{
    QByteArray document;
    if (!ModelDataStore::readByteArrayGlobal(modelId(), kArealRows, settingsRowName(), document))
        return false;
    QXmlStreamReader reader(document);
    if (reader.readNextStartElement()) {
        const QXmlStreamAttributes a = reader.attributes();
        DataVersion = fromBase64Value(a.value(QLatin1String(kVersionKey)).toString(), DataVersion);
        readSettings(a);
    }
    return true;
}

bool ZModflowArealPackage::WriteSettings()
{
    Utf8XmlDocument document;
    QXmlStreamWriter& writer = document.writer();
    writer.writeStartElement(QStringLiteral("Package"));
    writer.writeAttribute(QLatin1String(kVersionKey), toBase64Value(DataVersion));
    writeSettings(writer);
    writer.writeEndElement();
    return ModelDataStore::writeByteArrayGlobal(modelId(), kArealRows, settingsRowName(), document.bytes());
}

bool ZModflowArealPackage::LoadData(int period, int, int, bool force, bool withShapes)
{
    bool result = true;
    if (!settingsLoaded) {
        result = ReadSettings();
        settingsLoaded = true;
    }
    const int effective = GetEffectivePeriod(period);
    if (withShapes && (period != shapesPeriod() || force)) {
        setShapesPeriod(period);
        ZModflowUtility::getPolygonsFromDBXML(modelId(), kArealRows, key() + QStringLiteral("_polygonsXML"), -1,
                                              effective, -1, polygons);
        ZModflowUtility::getPolylinesFromDBXML(modelId(), kArealRows, key() + QStringLiteral("_polylinesXML"), -1,
                                               effective, -1, polylines, shapeValueCount());
    }
    if (period == loadedPeriod() && !force)
        return result;
    ClearCurrentData();
    setLoadedPeriod(period);
    const int count = cellCount();
    for (int a = 0; a < m_arrays.size(); ++a) {
        QList<double>& values = *storedArray(a);
        if (!ModelDataStore::readDoubleList(modelId(), kArealRows, m_arrays.at(a).key, -1, rowPeriod(a, effective), -1,
                                             values) ||
            values.size() != count)
            ZModflowUtility::fillDoubleList(values, count, m_arrays.at(a).defaultValue);
    }
    refreshDisplayCells();
    setDataLoaded(true);
    return result;
}

void ZModflowArealPackage::refreshDisplayCells()
{
    m_displayCells.clear();
    const int ncol = grid().GetNumberOfColumns();
    const QList<double>& first = *storedArray(0);
    for (int i = 0; ncol > 0 && i < first.size(); ++i) {
        if (first.at(i) == 0.0)
            continue;
        ModflowCell cell;
        cell.Column = i % ncol;
        cell.Row = i / ncol;
        cell.Layer = grid().currentLayer;
        cell.cellindex2D = i;
        cell.values[0] = first.at(i);
        m_displayCells << cell;
    }
}

bool ZModflowArealPackage::SaveData(int period, int, int)
{
    if (period < 0)
        return false;
    bool result = WriteSettings();
    const QString id = modelId();
    if (result)
        result = ZModflowUtility::savePolygonsToDBXML(id, kArealRows, key() + QStringLiteral("_polygonsXML"), -1,
                                                      period, -1, polygons);
    if (result)
        result = ZModflowUtility::savePolylinesToDBXML(id, kArealRows, key() + QStringLiteral("_polylinesXML"), -1,
                                                       period, -1, polylines);
    for (int a = 0; a < m_arrays.size() && result; ++a)
        result = ModelDataStore::writeDoubleList(id, kArealRows, m_arrays.at(a).key, -1, rowPeriod(a, period), -1,
                                                  *storedArray(a));
    // The period holds its own data only once all of it is stored.
    if (result)
        SetPeriodStatus(period, 1, 1);
    SetBasicSettingsXML();
    if (isModified()) {
        emit modelNotices().arrayChanged(key());
        m_bChanged = true;
    }
    return result;
}

bool ZModflowArealPackage::LoadPeriodData(int period)
{
    if (!HasPeriodData(period))
        return false;
    QMap<int, QList<double>> wholeRunArrays;
    for (int a = 0; a < m_arrays.size(); ++a)
        if (m_arrays.at(a).wholeRun)
            wholeRunArrays.insert(a, *storedArray(a));
    ClearCurrentData();
    for (auto it = wholeRunArrays.constBegin(); it != wholeRunArrays.constEnd(); ++it)
        *storedArray(it.key()) = it.value();
    const int count = cellCount();
    for (int a = 0; a < m_arrays.size(); ++a) {
        if (m_arrays.at(a).wholeRun)
            continue;
        QList<double> values;
        if (!ModelDataStore::readDoubleList(modelId(), kArealRows, m_arrays.at(a).key, -1, period, -1, values) ||
            values.size() != count)
            return false;
        *storedArray(a) = values;
    }
    return true;
}

bool ZModflowArealPackage::LoadStaticArrays()
{
    // The period arrays in memory no longer go with these: the next LoadData reads both.
    setLoadedPeriod(-2);
    for (int a = 0; a < m_arrays.size(); ++a)
        if (m_arrays.at(a).wholeRun)
            storedArray(a)->clear();
    const int count = cellCount();
    for (int a = 0; a < m_arrays.size(); ++a) {
        if (!m_arrays.at(a).wholeRun)
            continue;
        QList<double> values;
        if (!ModelDataStore::readDoubleList(modelId(), kArealRows, m_arrays.at(a).key, -1, -1, -1, values) ||
            values.size() != count)
            return false;
        *storedArray(a) = values;
    }
    return true;
}

void ZModflowArealPackage::InitializeData()
{
    const int period = grid().currentStressPeriod;
    if (HasPeriodData(period))
        return;
    UnloadData();
    ZModflowUtility::savePolygonsToDBXML(modelId(), kArealRows, key() + QStringLiteral("_polygonsXML"), -1, period, -1,
                                         polygons);
    ZModflowUtility::savePolylinesToDBXML(modelId(), kArealRows, key() + QStringLiteral("_polylinesXML"), -1, period,
                                          -1, polylines);
    if (cellCount() > 0)
        fillDefaults();
    // Arrays kept for the whole run that are stored already stay as they are.
    for (int a = 0; a < m_arrays.size(); ++a) {
        QList<double> values;
        if (m_arrays.at(a).wholeRun &&
            ModelDataStore::readDoubleList(modelId(), kArealRows, m_arrays.at(a).key, -1, -1, -1, values) &&
            values.size() == cellCount())
            *storedArray(a) = values;
    }
    ChangeMarksKept unchanged(*this);
    SaveData(period, -1, -1);
    UnloadData();
}

// ---- The current cell ----

int ZModflowArealPackage::currentCellIndex() const
{
    const ModelGrid* modelGrid = &grid();
    return modelGrid->currentRow * modelGrid->GetNumberOfColumns() + modelGrid->currentColumn;
}

bool ZModflowArealPackage::currentCellInArrays() const
{
    const int i = currentCellIndex();
    if (i < 0)
        return false;
    for (int a = 0; a < m_arrays.size(); ++a)
        if (i >= storedArray(a)->size())
            return false;
    return true;
}

double ZModflowArealPackage::GetCurrentCellValue()
{
    currentCellValues.clear();
    if (!currentCellInArrays())
        return 0.0;
    const int i = currentCellIndex();
    for (int a = 0; a < m_arrays.size(); ++a)
        currentCellValues << storedArray(a)->at(i);
    return currentCellValues.constFirst();
}

bool ZModflowArealPackage::SetCurrentCellValue()
{
    if (currentCellValues.size() < m_arrays.size() || !currentCellInArrays())
        return false;
    const int i = currentCellIndex();
    bool changed = false;
    for (int a = 0; a < m_arrays.size(); ++a)
        changed = changed || storedArray(a)->at(i) != currentCellValues.at(a);
    if (!changed)
        return false;
    for (int a = 0; a < m_arrays.size(); ++a)
        (*storedArray(a))[i] = currentCellValues.at(a);
    setModifiedFlags();
    return true;
}

double ZModflowArealPackage::GetCellValue(int index3D)
{
    const int variable = arrayOfVariable(floodFillParameter()) >= 0 ? floodFillParameter() : highlightFallback();
    return variable < 0 ? std::numeric_limits<double>::quiet_NaN() : GetCellValue(index3D, variable);
}

double ZModflowArealPackage::GetCellValue(int index3D, int variable) const
{
    const QList<double>* values = variableArray(variable);
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    if (!values || ncol <= 0 || nrow <= 0 || index3D < 0)
        return 0.0;
    const int i = index3D % (ncol * nrow);
    return i < values->size() ? values->at(i) : 0.0;
}

QList<ZModflowArealPackage::PropertyRow> ZModflowArealPackage::CellInfoRows(int index3D)
{
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    if (ncol <= 0 || nrow <= 0 || index3D < 0)
        return {};
    const int i = index3D % (ncol * nrow);
    for (int v = 0; v < variableCount(); ++v)
        if (i >= variableArray(v)->size())
            return {};
    const int precision = displayPrecision();
    QList<PropertyRow> rows;
    rows << PropertyRow::unnamedHeader(-1, i / ncol, i % ncol);
    for (int v = 0; v < variableCount(); ++v) {
        const ArealArray& array = m_arrays.at(arrayOfVariable(v));
        const double value = variableArray(v)->at(i);
        const QString shown = QString::number(value, 'G', wholeNumbers(array) ? 12 : precision);
        rows << PropertyRow::fieldRow(array.field, shown);
    }
    return rows;
}

void ZModflowArealPackage::ShowEqualValueCells()
{
    const QList<double>* values = variableArray(floodFillParameter());
    modelServices().showEqualValueCells(values ? *values : *storedArray(0));
}

// ---- Data tools ----

bool ZModflowArealPackage::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                           int sourceSpecies, int code, int, int variable, const QString& area,
                                           int destinationPeriod)
{
    QList<double>* target = variableArray(variable);
    if (!target || !grid().discretization)
        return false;
    m_currentValues = *target;
    bool stored = false;
    const bool applied = ApplySourceDataCurrentLayer(sourceKey, sourceLayer, sourcePeriod, sourceSpecies, code, area);
    if (applied) {
        *target = m_currentValues;
        const int array = arrayOfVariable(variable);
        stored = ModelDataStore::writeDoubleList(modelId(), kArealRows, m_arrays.at(array).key, -1,
                                                  rowPeriod(array, destinationPeriod), -1, *target);
        if (stored)
            setModified(true);
    }
    m_currentValues.clear();
    emit modelNotices().cellDataChanged(-1);
    return applied && stored;
}

void ZModflowArealPackage::ModifyData(const QString& arrayKey, int variable, int code, const QString& area,
                                      double value, double minimum, double maximum, int, int period, int,
                                      bool allLayers, bool)
{
    QList<double>* target = variableArray(variable);
    if (target) {
        m_currentValues = *target;
        ZModflowFlowPackage::ModifyData(arrayKey, variable, code, area, value, minimum, maximum, -1, period, -1,
                                        allLayers, false);
        *target = m_currentValues;
    }
    emit modelNotices().cellDataChanged(-1);
    m_currentValues.clear();
}

QMap<int, QList<int>> ZModflowArealPackage::GetImportFields()
{
    QList<int> types;
    for (const auto& format : getImportFormats())
        types << format.code;
    QMap<int, QList<int>> fields;
    for (int v = 0; v < variableCount(); ++v)
        fields.insert(v, types);
    return fields;
}

QList<double>* ZModflowArealPackage::importTarget(const DataImportRequest& request, QString& storedName)
{
    QList<double>* target = variableArray(request.variable);
    if (!target)
        return nullptr;
    storedName = m_arrays.at(arrayOfVariable(request.variable)).key;
    // The shapefile's features carry the value at the variable's index, which may lie beyond
    // the values a drawn shape carries (ETS's segments).
    m_shapeValueCountOutsideImport = shapeValueCount();
    if (request.format == ArrayExchange::Shapefile)
        setShapeValueCount(std::max(shapeValueCount(), variableCount()));
    return target;
}

void ZModflowArealPackage::finishArrayImport(const DataImportRequest&, bool imported)
{
    setShapeValueCount(m_shapeValueCountOutsideImport);
    if (imported)
        setModifiedFlags();
    m_currentValues.clear();
    emit modelNotices().cellDataChanged(-1);
}

bool ZModflowArealPackage::exportToFile(const QString& fileName, int format, int variable,
                                        const QList<double>& parameters)
{
    const QList<double>* source = variableArray(variable);
    if (!source)
        return false;
    m_currentValues = *source;
    const bool written = ExportData(fileName, format, m_arrays.at(arrayOfVariable(variable)).key, parameters);
    m_currentValues.clear();
    return written;
}

// ---- Shapes ----

void ZModflowArealPackage::ApplyPolygonIntersections(int code, const QList<cell>& records, int valueIndex)
{
    int size = storedArray(0)->size();
    for (int a = 1; a < m_arrays.size(); ++a)
        size = std::min(size, int(storedArray(a)->size()));
    if (valueIndex < m_arrays.size()) {
        for (const cell& record : records) {
            // The first value decides also when only another array is applied.
            if (record.values.size() < m_arrays.size() || record.index < 0 || record.index >= size ||
                record.values.constFirst() == kNoValue)
                continue;
            for (int a = 0; a < m_arrays.size(); ++a) {
                if (valueIndex >= 0 && valueIndex != a)
                    continue;
                double& value = (*storedArray(a))[record.index];
                if (!appliesShapeOperations)
                    value = record.values.at(a);
                else if (record.values.at(a) != kNoValue) {
                    value = ShapeValueApplication::combine(code, value, record.values.at(a));
                    if (wholeNumbers(m_arrays.at(a)))
                        value = std::trunc(value);
                }
            }
        }
    }
    finishShapeApply(true);
}

void ZModflowArealPackage::ApplyPolylineIntersections(bool replace, const QList<cell>& records, int valueIndex)
{
    const bool adds = appliesShapeOperations && !replace;
    QSet<int> reached;
    for (int a = 0; a < m_arrays.size() && valueIndex < m_arrays.size(); ++a) {
        if (valueIndex >= 0 && valueIndex != a)
            continue;
        QList<double>& values = *storedArray(a);
        if (!adds) {
            CellsToArray(records, a, values, wholeNumbers(m_arrays.at(a)));
            continue;
        }
        // The pieces' mean in each cell they reach, added to what the cell held.
        QList<double> means = values;
        CellsToArray(records, a, means, wholeNumbers(m_arrays.at(a)));
        for (const cell& record : records) {
            const int i = record.index;
            if (record.values.size() < shapeValueCount() || i < 0 || i >= values.size() ||
                record.values.constFirst() == kNoValue || reached.contains(i))
                continue;
            reached.insert(i);
            values[i] = wholeNumbers(m_arrays.at(a)) ? std::trunc(values.at(i) + means.at(i)) : values.at(i) + means.at(i);
        }
        reached.clear();
    }
    finishShapeApply(storesPolylineApply);
}

void ZModflowArealPackage::finishShapeApply(bool store)
{
    setModifiedFlags();
    if (store)
        SaveData(grid().currentStressPeriod, -1, -1);
    emit modelNotices().cellDataChanged(-1);
}

// ---- Grid refinement ----

void ZModflowArealPackage::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                            const QList<int>& layerCounts, int period, ProgressSteps* progress)
{
    const bool wholeRun = period < 0;
    const QList<int> present = wholeRun || HasPeriodData(period) ? readRowsOfSet(period, wholeRun) : QList<int>();
    if (!present.isEmpty()) {
        if (wholeRun)
            ReadSettings();  // the options that decide the layer refinement
        m_newRowCount = grid().GetNumberOfRows();
        m_newColumnCount = grid().GetNumberOfColumns();
        refineLayersOf(layerCounts, present);
        refineColumnsOf(columnCounts, present);
        refineRowsOf(rowCounts, present);
        for (int a : present)
            ModelDataStore::writeDoubleList(modelId(), kArealRows, m_arrays.at(a).key, -1, rowPeriod(a, period), -1,
                                             *storedArray(a));
        setModified(true);
    } else if (m_newColumnCount <= 0 || m_newRowCount <= 0) {
        // No period resampled yet: the extent follows the counts of this refinement.
        m_newColumnCount = sumOfRefinementCounts(columnCounts);
        m_newRowCount = sumOfRefinementCounts(rowCounts);
    }
    startColumn = 1;
    startRow = 1;
    endColumn = m_newColumnCount;
    endRow = m_newRowCount;
    SetBasicSettingsXML();
    if (progress)
        progress->advance();
}

QList<int> ZModflowArealPackage::readRowsOfSet(int period, bool wholeRun)
{
    // The arrays in memory no longer go with the loaded period: the next LoadData reads again.
    ClearCurrentData();
    const int count = cellCount();
    QList<int> present;
    for (int a = 0; a < m_arrays.size(); ++a) {
        if (m_arrays.at(a).wholeRun != wholeRun)
            continue;
        QList<double> values;
        if (!ModelDataStore::readDoubleList(modelId(), kArealRows, m_arrays.at(a).key, -1, rowPeriod(a, period), -1,
                                             values))
            continue;
        // A row of another size leaves the whole set as it is.
        if (values.size() != count)
            return {};
        *storedArray(a) = values;
        present << a;
    }
    return present;
}

QList<int> ZModflowArealPackage::arraysOfSet(bool wholeRun) const
{
    QList<int> arrays;
    for (int a = 0; a < m_arrays.size(); ++a)
        if (m_arrays.at(a).wholeRun == wholeRun)
            arrays << a;
    return arrays;
}

int ZModflowArealPackage::refineColumnsOf(const QList<int>& counts, const QList<int>& arrays)
{
    const int ncol = grid().GetNumberOfColumns();
    m_newColumnCount = sumOfRefinementCounts(counts);
    if (m_newColumnCount == ncol || counts.size() != ncol)
        return m_newColumnCount;
    for (int a : arrays)
        *storedArray(a) = ZModflowAquiferProperty::RepeatColumns(*storedArray(a), counts, m_newRowCount,
                                                                 m_arrays.at(a).defaultValue);
    return m_newColumnCount;
}

int ZModflowArealPackage::refineRowsOf(const QList<int>& counts, const QList<int>& arrays)
{
    const int nrow = grid().GetNumberOfRows();
    m_newRowCount = sumOfRefinementCounts(counts);
    if (m_newRowCount == nrow || counts.size() != nrow)
        return m_newRowCount;
    for (int a : arrays)
        *storedArray(a) = ZModflowAquiferProperty::RepeatRows(*storedArray(a), counts, m_newColumnCount,
                                                              m_arrays.at(a).defaultValue);
    return m_newRowCount;
}

int ZModflowArealPackage::RefineColumns(const QList<int>& counts)
{
    return refineColumnsOf(counts, arraysOfSet(false));
}

int ZModflowArealPackage::RefineRows(const QList<int>& counts)
{
    return refineRowsOf(counts, arraysOfSet(false));
}

int ZModflowArealPackage::RefineStaticColumns(const QList<int>& counts)
{
    return refineColumnsOf(counts, arraysOfSet(true));
}

int ZModflowArealPackage::RefineStaticRows(const QList<int>& counts)
{
    return refineRowsOf(counts, arraysOfSet(true));
}

int ZModflowArealPackage::RefineLayers(const QList<int>& counts)
{
    QList<int> all;
    for (int a = 0; a < m_arrays.size(); ++a)
        all << a;
    refineLayersOf(counts, all);
    return grid().GetNumberOfLayers();
}

void ZModflowArealPackage::refineLayersOf(const QList<int>& counts, const QList<int>& arrays)
{
    // Old layer L (1-based) becomes the layers S + 1 .. S + counts[L - 1]; an indicator goes to the
    // last of them (the old layer's bottom) or to the first (its top).
    QList<int> firstNewLayer, lastNewLayer;
    int above = 0;
    for (int count : counts) {
        firstNewLayer << above + 1;
        above += count;
        lastNewLayer << (count > 0 ? above : 0);
    }
    if (!layerIndicatorsRefined())
        return;
    for (int a : arrays) {
        const ArealArray& array = m_arrays.at(a);
        if (array.kind != ArealArray::LayerIndicator)
            continue;
        for (double& value : *storedArray(a)) {
            const double layer = std::trunc(value);
            const bool inOldLayers = layer >= 1 && layer <= lastNewLayer.size();
            if (array.layerRefinement == ArealArray::ToTop)
                value = inOldLayers ? firstNewLayer.at(int(layer) - 1) : value;
            else
                value = inOldLayers ? lastNewLayer.at(int(layer) - 1) : 0.0;
        }
    }
}

// ---- PEST parameters ----

int ZModflowArealPackage::parameterNumberArray() const
{
    for (int a = 0; a < m_arrays.size(); ++a)
        if (m_arrays.at(a).kind == ArealArray::ParameterNumber)
            return a;
    return -1;
}

QStringList ZModflowArealPackage::SearchPestParameters(bool filter)
{
    struct Sum {
        int count = 0;
        double sum = 0.0;
    };
    const int numberArray = parameterNumberArray();
    const int valueArray = pestValueArray();
    if (numberArray < 0)
        return {};
    std::map<int, Sum> used;
    const int nper = grid().GetNumberOfStressPeriods();
    const int count = cellCount();
    for (int period = 0; period < nper; ++period) {
        if (!periodHasData(period))
            continue;
        QList<double> numbers, values;
        if (!ModelDataStore::readDoubleList(modelId(), kArealRows, m_arrays.at(numberArray).key, -1, period, -1,
                                             numbers) ||
            !ModelDataStore::readDoubleList(modelId(), kArealRows, m_arrays.at(valueArray).key, -1,
                                             rowPeriod(valueArray, period), -1, values) ||
            numbers.size() != count || values.size() != count)
            continue;
        for (int j = 0; j < count; ++j) {
            const double n = std::trunc(numbers.at(j));
            if (!(n > 0 && n < ZModflowUtility::parameterNumberLimit))
                continue;
            Sum& entry = used[int(n)];
            ++entry.count;
            entry.sum += values.at(j);
        }
    }
    QStringList result;
    for (const auto& [number, entry] : used)
        result << QStringLiteral("%1_%2@%3")
                      .arg(pestPrefix())
                      .arg(number)
                      .arg(ZModflowUtility::formatReal(entry.count < 1 ? 0.0 : entry.sum / entry.count));
    return filter ? PestParameterNames::filterPestParameters(modelServices().activePestParameterNames(), result) : result;
}

PestEstimates::Taken ZModflowArealPackage::TakePestEstimates(const PestEstimates& estimates)
{
    PestEstimates::Taken taken;
    const int numberArray = parameterNumberArray();
    if (numberArray < 0)
        return taken;
    const ArealArray& values = m_arrays.at(pestValueArray());
    const int nper = grid().GetNumberOfStressPeriods();
    for (int period = 0; period < nper; ++period)
        if (periodHasData(period))
            TakeArrayPestEstimates(values.key, m_arrays.at(numberArray).key, pestPrefix(), -1,
                                   rowPeriod(pestValueArray(), period), period, values.defaultValue, estimates, taken);
    return taken;
}
