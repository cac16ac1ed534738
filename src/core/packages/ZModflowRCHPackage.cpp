#include "packages/ZModflowRCHPackage.h"

#include "app/AppGlobals.h"
#include "app/XEnum.h"
#include "app/ZAppContext.h"
#include "app/ZItemLink.h"
#include "common/Base64ValueCodec.h"
#include "common/ProgressSteps.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowShapeRows.h"
#include "model/ZModflowUtility.h"
#include "packages/ZModflowAquiferProperty.h"
#include "formats/ZModflowArrayRecords.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <map>

namespace {

const QString kRechargeTable = QStringLiteral("ModelData");

ZModflowRCHPackage::Editor& rechargeEditor()
{
    static ZModflowRCHPackage::Editor editor;
    return editor;
}

struct VariableInfo {
    XEnum::ModelDataType type;
    const char* label;
};

const VariableInfo kVariables[ZModflowRCHPackage::kVariableCount] = {
    {XEnum::MDT_RCH_RECH, "Recharge Flux [L/T]"},
    {XEnum::MDT_RCH_IRCH, "Layer Indicator IRCH [-]"},
    {XEnum::MDT_RCH_PN, "Parameter Number (PEST) [-]"},
};

int sumOfRefinementCounts(const QList<int>& counts)
{
    int total = 0;
    for (int count : counts)
        total += count;
    return total;
}

}  // namespace

void ZModflowRCHPackage::setEditor(const Editor& editor)
{
    rechargeEditor() = editor;
}

void ZModflowRCHPackage::registerFactory()
{
    ZModflowData::registerPackageFactory(ZModflowData::PackageKind::RCH,
                                         [](ZModflowData& model) { return new ZModflowRCHPackage(&model, nullptr); });
}

ZModflowRCHPackage::ZModflowRCHPackage(ZModflowData* model, ZItemLink* item) : ZModflowFlowPackage(model, item)
{
    m_Type = XEnum::MDT_RCH;
    key = modelDataTypeName(m_Type);
    m_qsObjectType = key;
    m_qsDisplayName = tr("Recharge (RCH)");
    m_qsDescription = tr("Modflow Recharge Package");
    m_qsOutputFileName = QStringLiteral("modflow.rch");
    templateFilename = QStringLiteral("pest.rch");
    color0 = color1 = color2 = QColor::fromRgba(0xff0000ff);
    m_fOpacity = 60;
    defaultValue = 0.0;
    shapeValueCount = kVariableCount;
    twoDimensional = true;
    arealData = true;
    unloadAfterDrawing = true;
    loadForDrawing = true;
    printFlagDependent = true;
    m_bShapefileExport = false;
    for (int v = 0; v < kVariableCount; ++v)
        dataArrayNames.insert(variableKey(v), v == Flux);
    if (model)
        model->registerPackage(ZModflowData::PackageKind::RCH, this);
    GetBasicSettingsXML();
}

ZModflowRCHPackage::~ZModflowRCHPackage()
{
    if (model && model->editingData == this)
        model->editingData = nullptr;
    if (model)
        model->forgetPackage(this);
}

// ---- Variables and stored rows ----

QString ZModflowRCHPackage::variableKey(int variable)
{
    return variable >= 0 && variable < kVariableCount ? modelDataTypeName(kVariables[variable].type) : QString();
}

QString ZModflowRCHPackage::settingsRowName()
{
    return modelDataTypeName(XEnum::MDT_RCH) + QStringLiteral("_SettingsXML");
}

ZObjectData::KeyLabelList ZModflowRCHPackage::getVariables(int, int, int)
{
    KeyLabelList variables;
    for (int v = 0; v < kVariableCount; ++v)
        variables << qMakePair(tr(kVariables[v].label), variableKey(v));
    return variables;
}

QMap<QString, bool> ZModflowRCHPackage::GetDataArrayNames() const
{
    return dataArrayNames;
}

QList<double>* ZModflowRCHPackage::variableArray(int variable)
{
    switch (variable) {
    case Flux: return &RECH;
    case Layer: return &IRCH;
    case ParameterNumber: return &parameterNumber;
    default: return nullptr;
    }
}

const QList<double>* ZModflowRCHPackage::variableArray(int variable) const
{
    return const_cast<ZModflowRCHPackage*>(this)->variableArray(variable);
}

double ZModflowRCHPackage::defaultOf(int variable)
{
    return variable == Layer ? 1.0 : 0.0;
}

QMap<QString, QList<double>> ZModflowRCHPackage::GetDataMap() const
{
    QMap<QString, QList<double>> map;
    for (int v = 0; v < kVariableCount; ++v)
        map.insert(variableKey(v), *variableArray(v));
    return map;
}

QMap<QString, QList<double>> ZModflowRCHPackage::GetValueRangeMap() const
{
    const double nlay = model ? model->GetNumberOfLayers() : 1;
    return {{variableKey(Flux), ZModflowAquiferProperty::ValueRange(-1e30, 1e30, true)},
            {variableKey(Layer), ZModflowAquiferProperty::ValueRange(1, nlay, false)},
            {variableKey(ParameterNumber), ZModflowAquiferProperty::ValueRange(0, 99999, true)}};
}

void ZModflowRCHPackage::SetDataMap(const QMap<QString, QList<double>>& map)
{
    for (int v = 0; v < kVariableCount; ++v) {
        const auto it = map.constFind(variableKey(v));
        if (it != map.constEnd())
            *variableArray(v) = *it;
    }
}

int ZModflowRCHPackage::cellCount() const
{
    return model ? model->GetNumberOfColumns() * model->GetNumberOfRows() : 0;
}

void ZModflowRCHPackage::ClearCurrentData()
{
    RECH.clear();
    IRCH.clear();
    parameterNumber.clear();
    currentValues.clear();
    displayCells.clear();
    loadedPeriod = -2;
    sectionRow = -2;
    sectionColumn = -2;
}

void ZModflowRCHPackage::UnloadData()
{
    ZModflowFlowPackage::UnloadData();
    settingsLoaded = false;
}

void ZModflowRCHPackage::fillDefaults()
{
    const int count = cellCount();
    for (int v = 0; v < kVariableCount; ++v)
        ZModflowUtility::fillDoubleList(*variableArray(v), count, defaultOf(v));
}

bool ZModflowRCHPackage::ReadSettings()
{
    QByteArray document;
    if (!ZModflowUtility::readByteArrayGlobal(modelId(), kRechargeTable, settingsRowName(), document))
        return false;
    QXmlStreamReader reader(document);
    if (reader.readNextStartElement()) {
        const QXmlStreamAttributes a = reader.attributes();
        DataVersion = fromBase64Value(a.value(QLatin1String("DataVersion")).toString(), DataVersion);
        NRCHOP = fromBase64Value(a.value(QLatin1String("NRCHOP")).toString(), NRCHOP);
    }
    return true;
}

bool ZModflowRCHPackage::WriteSettings()
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Package"));
    writer.writeAttribute(QStringLiteral("DataVersion"), toBase64Value(DataVersion));
    writer.writeAttribute(QStringLiteral("NRCHOP"), toBase64Value(NRCHOP));
    writer.writeEndElement();
    writer.writeEndDocument();
    return ZModflowUtility::writeByteArrayGlobal(modelId(), kRechargeTable, settingsRowName(), document);
}

bool ZModflowRCHPackage::LoadData(int period, int, int, bool force, bool withShapes)
{
    bool result = true;
    if (!settingsLoaded) {
        result = ReadSettings();
        settingsLoaded = true;
    }
    const int effective = GetEffectivePeriod(period);
    if (withShapes && (period != shapesPeriod || force)) {
        shapesPeriod = period;
        ZModflowUtility::getPolygonsFromDBXML(modelId(), kRechargeTable, key + QStringLiteral("_polygonsXML"), -1, effective,
                                              -1, polygons);
        ZModflowUtility::getPolylinesFromDBXML(modelId(), kRechargeTable, key + QStringLiteral("_polylinesXML"), -1,
                                               effective, -1, polylines, kVariableCount);
    }
    if (period == loadedPeriod && !force)
        return result;
    ClearCurrentData();
    loadedPeriod = period;
    const int count = cellCount();
    for (int v = 0; v < kVariableCount; ++v) {
        QList<double>& values = *variableArray(v);
        if (!ZModflowUtility::readDoubleList(modelId(), kRechargeTable, variableKey(v), -1, effective, -1, values) ||
            values.size() != count)
            ZModflowUtility::fillDoubleList(values, count, defaultOf(v));
    }
    refreshDisplayCells();
    dataLoaded = true;
    return result;
}

void ZModflowRCHPackage::refreshDisplayCells()
{
    displayCells.clear();
    const int ncol = model ? model->GetNumberOfColumns() : 0;
    for (int i = 0; ncol > 0 && i < RECH.size(); ++i) {
        if (RECH.at(i) == 0.0)
            continue;
        ModflowCell cell;
        cell.Column = i % ncol;
        cell.Row = i / ncol;
        cell.Layer = model->currentLayer;
        cell.cellindex2D = i;
        cell.values[0] = RECH.at(i);
        displayCells << cell;
    }
}

bool ZModflowRCHPackage::SaveData(int period, int, int)
{
    if (period < 0)
        return false;
    SetPeriodStatus(period, 1, 1);
    SetBasicSettingsXML();
    bool result = WriteSettings();
    const QString id = modelId();
    if (result)
        result = ZModflowUtility::savePolygonsToDBXML(id, kRechargeTable, key + QStringLiteral("_polygonsXML"), -1, period, -1,
                                                      polygons);
    if (result)
        result = ZModflowUtility::savePolylinesToDBXML(id, kRechargeTable, key + QStringLiteral("_polylinesXML"), -1, period,
                                                       -1, polylines);
    for (int v = 0; v < kVariableCount && result; ++v)
        result = ZModflowUtility::writeDoubleList(id, kRechargeTable, variableKey(v), -1, period, -1, *variableArray(v));
    if (modified) {
        if (model && model->modelItem)
            model->modelItem->EmitCellDataChanged(key);
        m_bChanged = true;
    }
    return result;
}

bool ZModflowRCHPackage::LoadPeriodData(int period)
{
    if (!HasPeriodData(period))
        return false;
    ClearCurrentData();
    const int count = cellCount();
    for (int v = 0; v < kVariableCount; ++v) {
        QList<double> values;
        if (!ZModflowUtility::readDoubleList(modelId(), kRechargeTable, variableKey(v), -1, period, -1, values) ||
            values.size() != count)
            return false;
        *variableArray(v) = values;
    }
    return true;
}

void ZModflowRCHPackage::InitializeData()
{
    const int period = model ? model->currentStressPeriod : 0;
    if (HasPeriodData(period))
        return;
    UnloadData();
    ZModflowUtility::savePolygonsToDBXML(modelId(), kRechargeTable, key + QStringLiteral("_polygonsXML"), -1, period, -1,
                                         polygons);
    ZModflowUtility::savePolylinesToDBXML(modelId(), kRechargeTable, key + QStringLiteral("_polylinesXML"), -1, period, -1,
                                          polylines);
    if (cellCount() > 0)
        fillDefaults();
    SaveData(period, -1, -1);
    UnloadData();
}

// ---- The current cell ----

int ZModflowRCHPackage::currentCellIndex() const
{
    return model ? model->currentRow * model->GetNumberOfColumns() + model->currentColumn : -1;
}

bool ZModflowRCHPackage::currentCellInArrays() const
{
    const int i = currentCellIndex();
    return i >= 0 && i < RECH.size() && i < IRCH.size() && i < parameterNumber.size();
}

double ZModflowRCHPackage::GetCurrentCellValue()
{
    currentCellValues.clear();
    if (!currentCellInArrays())
        return 0.0;
    const int i = currentCellIndex();
    currentCellValues << RECH.at(i) << IRCH.at(i) << parameterNumber.at(i);
    return RECH.at(i);
}

bool ZModflowRCHPackage::SetCurrentCellValue()
{
    if (currentCellValues.size() < kVariableCount || !currentCellInArrays())
        return false;
    const int i = currentCellIndex();
    if (RECH.at(i) == currentCellValues.at(0) && IRCH.at(i) == currentCellValues.at(1) &&
        parameterNumber.at(i) == currentCellValues.at(2))
        return false;
    RECH[i] = currentCellValues.at(0);
    IRCH[i] = currentCellValues.at(1);
    parameterNumber[i] = currentCellValues.at(2);
    setModifiedFlags();
    return true;
}

bool ZModflowRCHPackage::edit(EditRequest& request)
{
    return rechargeEditor() && rechargeEditor()(*this, request);
}

void ZModflowRCHPackage::EditCurrentCell()
{
    const bool inArrays = currentCellInArrays();
    const int i = currentCellIndex();
    if (inArrays)
        currentCellValues = {RECH.at(i), IRCH.at(i), parameterNumber.at(i)};
    EditRequest request;
    request.role = EditRequest::CurrentCell;
    request.values = currentCellValues.mid(0, kVariableCount);
    while (request.values.size() < kVariableCount)
        request.values << defaultOf(request.values.size());
    request.values << double(NRCHOP);
    if (!edit(request) || request.values.size() < 4)
        return;
    const QList<double>& v = request.values;
    const bool changed = !inArrays || v[0] != RECH.at(i) || v[1] != IRCH.at(i) || v[2] != parameterNumber.at(i) ||
                         int(v[3]) != NRCHOP;
    if (changed)
        setModifiedFlags();
    NRCHOP = int(v[3]);
    currentCellValues = v.mid(0, kVariableCount);
    if (inArrays) {
        RECH[i] = v[0];
        IRCH[i] = v[1];
        parameterNumber[i] = v[2];
    }
    if (model && model->modelItem)
        model->modelItem->ShowData(-1);
}

void ZModflowRCHPackage::Reset()
{
    if (currentCellInArrays()) {
        const int i = currentCellIndex();
        currentCellValues = {RECH.at(i), IRCH.at(i), parameterNumber.at(i)};
    }
    EditRequest request;
    request.role = EditRequest::Reset;
    request.values = currentCellValues.mid(0, kVariableCount);
    while (request.values.size() < kVariableCount)
        request.values << defaultOf(request.values.size());
    request.values << double(NRCHOP);
    if (!edit(request) || request.values.size() < 4)
        return;
    setModifiedFlags();
    const QList<double>& v = request.values;
    currentCellValues = v.mid(0, kVariableCount);
    NRCHOP = int(v[3]);
    const int count = std::min({cellCount(), int(RECH.size()), int(IRCH.size()), int(parameterNumber.size())});
    for (int i = 0; i < count; ++i) {
        RECH[i] = v[0];
        IRCH[i] = v[1];
        parameterNumber[i] = v[2];
    }
    if (model && model->modelItem)
        model->modelItem->ShowData(-1);
}

double ZModflowRCHPackage::GetCellValue(int index3D)
{
    return GetCellValue(index3D, FloodFillParameter);
}

double ZModflowRCHPackage::GetCellValue(int index3D, int variable) const
{
    const QList<double>* values = variableArray(variable);
    const int ncol = model ? model->GetNumberOfColumns() : 0;
    const int nrow = model ? model->GetNumberOfRows() : 0;
    if (!values || ncol <= 0 || nrow <= 0 || index3D < 0)
        return 0.0;
    const int inLayer = index3D % (ncol * nrow);
    const int i = (inLayer / ncol) * ncol + inLayer % ncol;
    return i < values->size() ? values->at(i) : 0.0;
}

QList<QPair<QString, QString>> ZModflowRCHPackage::CellInfoRows(int index3D) const
{
    const int ncol = model ? model->GetNumberOfColumns() : 0;
    const int nrow = model ? model->GetNumberOfRows() : 0;
    if (ncol <= 0 || nrow <= 0 || index3D < 0)
        return {};
    const int inLayer = index3D % (ncol * nrow);
    const int row = inLayer / ncol, column = inLayer % ncol;
    const int i = row * ncol + column;
    if (i >= RECH.size() || i >= IRCH.size() || i >= parameterNumber.size())
        return {};
    const int precision = appContext() ? appContext()->displayPrecision : 8;
    return {qMakePair(tr("Recharge at [%1, %2]").arg(row + 1).arg(column + 1), QString()),
            qMakePair(tr("Recharge Flux [L/T]"), QString::number(RECH.at(i), 'G', precision)),
            qMakePair(tr("Layer Indicator [-]"), QString::number(IRCH.at(i), 'G', 12)),
            qMakePair(tr("Parameter Number (PEST) [-]"), QString::number(parameterNumber.at(i), 'G', 12))};
}

void ZModflowRCHPackage::ShowEqualValueCells()
{
    const int variable = FloodFillParameter == Layer || FloodFillParameter == ParameterNumber ? FloodFillParameter : Flux;
    ZModflowUtility::showEqualValueCells(model, *variableArray(variable));
}

// ---- Data tools ----

bool ZModflowRCHPackage::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                         int sourceSpecies, int code, int, int variable, const QString& area,
                                         int destinationPeriod)
{
    QList<double>* target = variableArray(variable);
    if (!target || !model || !model->discretization)
        return false;
    currentValues = *target;
    const bool applied = ApplySourceDataCurrentLayer(sourceKey, sourceLayer, sourcePeriod, sourceSpecies, code, area);
    if (applied) {
        *target = currentValues;
        ZModflowUtility::writeDoubleList(modelId(), kRechargeTable, variableKey(variable), -1, destinationPeriod, -1, *target);
        modified = true;
    }
    currentValues.clear();
    if (model->modelItem)
        model->modelItem->ShowData(-1);
    return applied;
}

void ZModflowRCHPackage::ModifyData(const QString& arrayKey, int variable, int code, const QString& area,
                                    double value, double minimum, double maximum, int, int period, int,
                                    bool allLayers, bool)
{
    QList<double>* target = variableArray(variable);
    if (target) {
        currentValues = *target;
        ZModflowFlowPackage::ModifyData(arrayKey, variable, code, area, value, minimum, maximum, -1, period, -1,
                                        allLayers, false);
        *target = currentValues;
    }
    if (model && model->modelItem)
        model->modelItem->ShowData(-1);
    currentValues.clear();
}

// ---- Grid refinement ----

void ZModflowRCHPackage::RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                          const QList<int>& layerCounts, int period, ProgressSteps* progress)
{
    if (LoadPeriodData(period)) {
        m_newRowCount = model->GetNumberOfRows();
        m_newColumnCount = model->GetNumberOfColumns();
        RefineColumns(columnCounts);
        RefineRows(rowCounts);
        RefineLayers(layerCounts);
        SaveData(period, -1, -1);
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

int ZModflowRCHPackage::RefineColumns(const QList<int>& counts)
{
    const int ncol = model ? model->GetNumberOfColumns() : 0;
    m_newColumnCount = sumOfRefinementCounts(counts);
    if (m_newColumnCount == ncol || counts.size() != ncol)
        return m_newColumnCount;
    for (int v = 0; v < kVariableCount; ++v)
        *variableArray(v) = ZModflowAquiferProperty::RepeatColumns(*variableArray(v), counts, m_newRowCount,
                                                                   defaultOf(v));
    return m_newColumnCount;
}

int ZModflowRCHPackage::RefineRows(const QList<int>& counts)
{
    const int nrow = model ? model->GetNumberOfRows() : 0;
    m_newRowCount = sumOfRefinementCounts(counts);
    if (m_newRowCount == nrow || counts.size() != nrow)
        return m_newRowCount;
    for (int v = 0; v < kVariableCount; ++v)
        *variableArray(v) = ZModflowAquiferProperty::RepeatRows(*variableArray(v), counts, m_newColumnCount,
                                                                defaultOf(v));
    return m_newRowCount;
}

int ZModflowRCHPackage::RefineLayers(const QList<int>& counts)
{
    // Old layer L (1-based) becomes the layers S + 1 .. S + counts[L - 1]; recharge goes to the
    // last of them, the one at the old layer's bottom.
    QList<int> lastNewLayer;
    int above = 0;
    for (int count : counts) {
        above += count;
        lastNewLayer << (count > 0 ? above : 0);
    }
    for (double& value : IRCH) {
        const double layer = std::trunc(value);
        value = layer >= 1 && layer <= lastNewLayer.size() ? lastNewLayer.at(int(layer) - 1) : 0.0;
    }
    return model ? model->GetNumberOfLayers() : 0;
}

// ---- PEST parameters ----

QStringList ZModflowRCHPackage::SearchPestParameters(bool filter)
{
    struct Sum {
        int count = 0;
        double sum = 0.0;
    };
    std::map<int, Sum> used;
    const int nper = model ? model->GetNumberOfStressPeriods() : 0;
    const int count = cellCount();
    for (int period = 0; period < nper; ++period) {
        const auto status = PeriodDataStatus.constFind(period);
        const bool withData = period == 0 || (status != PeriodDataStatus.constEnd() && status->ExistenceFlag >= 1 &&
                                              status->UseFlag >= 1);
        if (!withData)
            continue;
        QList<double> numbers, fluxes;
        if (!ZModflowUtility::readDoubleList(modelId(), kRechargeTable, variableKey(ParameterNumber), -1, period, -1,
                                             numbers) ||
            !ZModflowUtility::readDoubleList(modelId(), kRechargeTable, variableKey(Flux), -1, period, -1, fluxes) ||
            numbers.size() != count || fluxes.size() != count)
            continue;
        for (int j = 0; j < count; ++j) {
            const double n = std::trunc(numbers.at(j));
            if (!(n > 0 && n < ZModflowUtility::parameterNumberLimit))
                continue;
            Sum& entry = used[int(n)];
            ++entry.count;
            entry.sum += fluxes.at(j);
        }
    }
    QStringList result;
    for (const auto& [number, entry] : used)
        result << QStringLiteral("RCH_%1@%2")
                      .arg(number)
                      .arg(ZModflowUtility::formatReal(entry.count < 1 ? 0.0 : entry.sum / entry.count));
    return filter ? ZModflowUtility::filterPestParameters(model, result) : result;
}
