#include "packages/ZModflowWetting.h"

#include "app/XEnum.h"
#include "app/ZAppContext.h"
#include "app/ZItemLink.h"
#include "common/InstalledEditor.h"
#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "model/ZModflowDiscretization.h"
#include "model/ModelDataStore.h"
#include "model/ShapeValueApplication.h"
#include "shapes/ShapeValues.h"

#include <QCoreApplication>

namespace {

const QString kWettingTable = QStringLiteral("ModelData");

void showModelData(ZModelTreeLink* modelItem, int index3D)
{
    if (modelItem)
        modelItem->ShowData(index3D);
}

}  // namespace

void ZModflowWetting::setEditor(const Editor& editor)
{
    InstalledEditor<ZModflowWetting::Editor>::get() = editor;
}

ZModflowWetting::ZModflowWetting(ZModflowData* model, ZItemLink* item)
    : ZModflowAquiferProperty(XEnum::MDT_WETDRY, model, item,
                              QCoreApplication::translate("ZModflowWetting", "Wetting Capability"),
                              QCoreApplication::translate("ZModflowWetting", "Wetting Capability"), 0.0, 1, -1e30,
                              1e30, QString(), true)
{
    unloadAfterDrawing = true;
    excludedFromBuild = true;  // the flow packages write the thresholds
    m_Type = XEnum::MDT_WETDRY;
    key = modelDataTypeName(m_Type);
    joinModel();
}

ZModflowWetting::~ZModflowWetting() = default;

double ZModflowWetting::GetCurrentCellValue()
{
    const int i = model ? gridOf(model)->GetCurrentCellIndex2D() : -1;
    currentCellValue = i >= 0 && i < currentValues.size() ? currentValues.at(i) : 0.0;
    return currentCellValue;
}

bool ZModflowWetting::edit(EditRequest& request, double startThreshold, double& threshold)
{
    ZModflowDiscretization* dis = model ? gridOf(model)->discretization : nullptr;
    if (!dis || !InstalledEditor<ZModflowWetting::Editor>::get())
        return false;
    request.values = {double(dis->IWETIT), dis->WETFCT, double(dis->IHDWET), startThreshold};
    if (!InstalledEditor<ZModflowWetting::Editor>::get()(*this, request) || request.values.size() < 4)
        return false;
    setModifiedFlags();
    dis->IWETIT = qint32(request.values.at(0));
    dis->WETFCT = request.values.at(1);
    dis->IHDWET = qint32(request.values.at(2));
    threshold = request.values.at(3);
    return true;
}

void ZModflowWetting::EditCurrentCellValue()
{
    const int i = model ? gridOf(model)->GetCurrentCellIndex2D() : -1;
    if (i < 0 || i >= currentValues.size())
        return;
    EditRequest request;
    double threshold = 0.0;
    if (!edit(request, currentValues.at(i), threshold))
        return;
    currentCellValue = threshold;
    currentValues[i] = threshold;
    showModelData(treeItemOf(model), gridOf(model)->GetCurrentCellIndex3D());
}

void ZModflowWetting::Reset()
{
    if (!model)
        return;
    const ModelGrid* grid = gridOf(model);
    const int i = grid->GetCurrentCellIndex2D();
    EditRequest request;
    request.withScope = true;
    double threshold = 0.0;
    if (!edit(request, i >= 0 && i < currentValues.size() ? currentValues.at(i) : defaultValue, threshold))
        return;
    const int count = grid->GetNumberOfColumns() * grid->GetNumberOfRows();
    currentCellValue = threshold;
    currentValues.clear();
    for (int c = 0; c < count; ++c)
        currentValues.append(threshold);
    QList<int> layers;
    if (request.scope == 0)
        layers = {grid->currentLayer};
    else
        for (int layer = 0; layer < grid->GetNumberOfLayers(); ++layer)
            layers.append(layer);
    for (int layer : layers)
        ModelDataStore::writeDoubleList(modelId(), kWettingTable, key, layer, -1, -1, currentValues);
    showModelData(treeItemOf(model), grid->GetCurrentCellIndex3D());
}

bool ZModflowWetting::EditRowSectionCell(int layer, int row, int column)
{
    return editSectionCell(true, layer, row, column);
}

bool ZModflowWetting::EditColumnSectionCell(int layer, int row, int column)
{
    return editSectionCell(false, layer, row, column);
}

bool ZModflowWetting::editSectionCell(bool rowSection, int layer, int row, int column)
{
    if (!model)
        return false;
    const ModelGrid* grid = gridOf(model);
    const int ncol = grid->GetNumberOfColumns();
    const int nrow = grid->GetNumberOfRows();
    QList<double>& section = rowSection ? rowSectionValues : columnSectionValues;
    const int sectionIndex = rowSection ? column + layer * ncol : row + layer * nrow;
    if (sectionIndex < 0 || sectionIndex >= section.size())
        return false;
    EditRequest request;
    request.thresholdFocus = false;
    double threshold = 0.0;
    if (!edit(request, section.at(sectionIndex), threshold))
        return false;
    (rowSection ? rowSectionCellValue : columnSectionCellValue) = threshold;
    const int index2D = column + row * ncol;
    if (layer == grid->currentLayer && index2D < currentValues.size())
        currentValues[index2D] = threshold;
    ModelDataStore::updateDoubleValue(modelId(), kWettingTable, key, index2D, layer, -1, -1, threshold);
    section[sectionIndex] = threshold;
    if (layer == grid->currentLayer && row == grid->currentRow && column == grid->currentColumn)
        showModelData(treeItemOf(model), grid->GetCellIndex3D(column, row, layer));
    return true;
}

void ZModflowWetting::EditPolygonData()
{
    int local = -1;
    ZPolygon2D* polygon = GetPolygonByVertex(pickedVertex, local, true);
    if (!polygon || local < 0 || local >= polygon->points.size())
        return;
    // A newly drawn polygon carries no value yet: it starts (and stays, when cancelled) at 0.
    if (polygon->values.isEmpty())
        polygon->values.append(0.0);
    if (polygon->values.first() == ShapeValues::noValue)
        polygon->values[0] = 0.0;
    EditRequest request;
    request.withApply = true;
    request.thresholdFocus = false;
    const int index = currentPolygon;
    request.apply = [this, index](double value) {
        if (index < 0 || index >= polygons.size())
            return;
        // The cells take the value; the polygon keeps its own.
        const double own = polygons[index].values.first();
        polygons[index].values[0] = value;
        ApplyPolygonData(ShapeValueApplication::Replace);
        polygons[index].values[0] = own;
    };
    double threshold = 0.0;
    if (edit(request, polygon->values.first(), threshold) && index >= 0 && index < polygons.size()) {
        polygon = &polygons[index];
        polygon->values[0] = threshold;
        showModelData(treeItemOf(model), gridOf(model)->GetCurrentCellIndex3D());
    }
    emit PolygonChanged();
}

void ZModflowWetting::EditPolylineVertexData()
{
    int local = -1;
    ZBaseline2D* polyline = GetPolylineByVertex(pickedVertex, local, true);
    if (!polyline || local < 0 || local >= polyline->vertices.size())
        return;
    QList<double>& values = polyline->vertices[local].values;
    if (values.isEmpty())
        values.append(0.0);
    if (values.first() == ShapeValues::noValue)
        values[0] = 0.0;
    EditRequest request;
    request.withApply = true;
    request.thresholdFocus = false;
    const int index = currentPolyline;
    auto vertexValues = [this, index, local]() -> QList<double>* {
        if (index < 0 || index >= polylines.size() || local >= polylines[index].vertices.size())
            return nullptr;
        return &polylines[index].vertices[local].values;
    };
    request.apply = [this, vertexValues](double value) {
        QList<double>* bound = vertexValues();
        if (!bound)
            return;
        const double own = bound->first();
        (*bound)[0] = value;
        ApplyPolylineData(true);
        if ((bound = vertexValues()))
            (*bound)[0] = own;
    };
    double threshold = 0.0;
    if (edit(request, values.first(), threshold) && vertexValues()) {
        (*vertexValues())[0] = threshold;
        showModelData(treeItemOf(model), gridOf(model)->GetCurrentCellIndex3D());
    }
    emit PolylineChanged();
}
