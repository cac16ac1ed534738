/*
 * Edits the wetting threshold of cells and shapes together with three settings, IWETIT, WETFCT and
 * IHDWET, that belong to the discretization and so hold for the whole model. An edit takes two
 * steps: a request is filled with the present values, and once these are changed it comes back to
 * applyCellEdit() or applyShapeEdit(). Both go through storeSettings() and change a threshold only
 * if that succeeds. The four values of a request have a fixed order, with the threshold last, at
 * index 3.
 */
#include "core/packages/wetting/ZModflowWetting.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ShapeValueApplication.h"
#include "core/shapes/ShapeValues.h"


namespace {

const QString kWettingTable = QStringLiteral("ModelData");
// The name and notes a new array's settings document stores (the interface captions the tree
// item itself).
const QString kStoredName = QStringLiteral("Wetting Capability");

void showModelData(ModelNotices& notices, int index3D)
{
    emit notices.cellDataChanged(index3D);
}

}  // namespace

ZModflowWetting::ZModflowWetting(const PackageParts& parts, ZItemLink* item)
    : ZModflowAquiferProperty(XEnum::MDT_WETDRY, parts, item, kStoredName, kStoredName, 0.0, 1, -1e30, 1e30,
                              QString(), true)
{
    unloadAfterDrawing = true;
    setExcludedFromBuild(true);  // the flow packages write the thresholds
    m_Type = XEnum::MDT_WETDRY;
    // applyCellEdit() stores the layers' arrays under this key.
    setKey(modelDataTypeName(m_Type));
    joinModel();
}

ZModflowWetting::~ZModflowWetting() = default;

double ZModflowWetting::GetCurrentCellValue()
{
    const int i = grid().GetCurrentCellIndex2D();
    // Outside the loaded layer, or with nothing loaded, the value is 0.
    currentCellValue = i >= 0 && i < m_currentValues.size() ? m_currentValues.at(i) : 0.0;
    return currentCellValue;
}

std::optional<ZModflowWetting::EditRequest> ZModflowWetting::requestWith(EditRequest::Role role,
                                                                         double startThreshold) const
{
    const ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return std::nullopt;
    EditRequest request;
    request.role = role;
    // storeSettings() reads these by position, so the order must stay the same in both. The two
    // integers travel as doubles and are converted back there.
    request.values = {double(dis->IWETIT), dis->WETFCT, double(dis->IHDWET), startThreshold};
    return request;
}

bool ZModflowWetting::storeSettings(const EditRequest& request)
{
    ZModflowDiscretization* dis = grid().discretization;
    // Tested before anything changes: on false, neither the settings nor the modified flags have
    // been touched, and the caller drops the threshold as well.
    if (!dis || request.values.size() < 4)
        return false;
    setModifiedFlags();
    dis->IWETIT = qint32(request.values.at(0));
    dis->WETFCT = request.values.at(1);
    dis->IHDWET = qint32(request.values.at(2));
    return true;
}

std::optional<ZModflowWetting::EditRequest> ZModflowWetting::cellEditRequest(CellEditPlace place, int, int, int)
{
    const int i = grid().GetCurrentCellIndex2D();
    const bool inLayer = i >= 0 && i < m_currentValues.size();
    // Editing a single cell needs a current cell inside the loaded values. A reset does not, and
    // starts from the default value when there is none.
    if (place == CellEditPlace::CurrentCell)
        return inLayer ? requestWith(EditRequest::CurrentCell, m_currentValues.at(i)) : std::nullopt;
    if (place != CellEditPlace::Reset)
        return std::nullopt;
    std::optional<EditRequest> request =
        requestWith(EditRequest::Reset, inLayer ? m_currentValues.at(i) : defaultValue());
    if (request)
        request->withScope = true;
    return request;
}

void ZModflowWetting::applyCellEdit(const EditRequest& request)
{
    if (request.role == EditRequest::CurrentCell) {
        const int i = grid().GetCurrentCellIndex2D();
        // The index is tested first, so an edit without a valid cell does not store the settings
        // either.
        if (i < 0 || i >= m_currentValues.size() || !storeSettings(request))
            return;
        currentCellValue = m_currentValues[i] = request.values.at(3);
        showModelData(modelNotices(), grid().GetCurrentCellIndex3D());
        return;
    }
    if (request.role != EditRequest::Reset || !storeSettings(request))
        return;
    const ModelGrid* modelGrid = &grid();
    const double threshold = request.values.at(3);
    const int count = modelGrid->GetNumberOfColumns() * modelGrid->GetNumberOfRows();
    currentCellValue = threshold;
    m_currentValues.clear();
    // The layer in memory gets the new threshold as well as the stored ones, so both agree without
    // loading again. The same list serves every layer: 10 rows by 20 columns over 3 layers writes
    // 200 values three times.
    for (int c = 0; c < count; ++c)
        m_currentValues.append(threshold);
    QList<int> layers;
    // Scope 0 is the current layer alone; any other scope covers all layers.
    if (request.scope == 0)
        layers = {modelGrid->currentLayer};
    else
        for (int layer = 0; layer < modelGrid->GetNumberOfLayers(); ++layer)
            layers.append(layer);
    for (int layer : layers)
        ModelDataStore::writeDoubleList(modelId(), kWettingTable, key(), layer, -1, -1, m_currentValues);
    showModelData(modelNotices(), modelGrid->GetCurrentCellIndex3D());
}

std::optional<ZModflowWetting::EditRequest> ZModflowWetting::shapeEditRequest(bool polygon)
{
    int local = -1;
    QList<double>* values = nullptr;
    if (polygon) {
        ZPolygon2D* picked = GetPolygonByVertex(pickedVertex(), local, true);
        if (!picked || local < 0 || local >= picked->points.size())
            return std::nullopt;
        // A polygon has one list of values for its whole area, a polyline a list for each vertex.
        values = &picked->values;
    } else {
        ZBaseline2D* picked = GetPolylineByVertex(pickedVertex(), local, true);
        if (!picked || local < 0 || local >= picked->vertices.size())
            return std::nullopt;
        values = &picked->vertices[local].values;
    }
    // A newly drawn shape carries no value yet: it starts (and stays, when cancelled) at 0.
    if (values->isEmpty())
        values->append(0.0);
    if (values->first() == ShapeValues::noValue)
        (*values)[0] = 0.0;
    std::optional<EditRequest> request =
        requestWith(polygon ? EditRequest::Polygon : EditRequest::Vertex, values->first());
    if (!request)
        return std::nullopt;
    request->withApply = true;
    request->thresholdFocus = false;
    request->shape = polygon ? currentPolygon : currentPolyline;
    request->vertex = polygon ? -1 : local;
    // The action keeps a copy of the request with the shape's indices, not the pointer found
    // above, which would dangle if the shapes changed before the action runs. The copy is made
    // before the action is set, so it does not contain the action itself.
    const EditRequest bound = *request;
    // The cells take the value; the shape keeps its own.
    request->apply = [this, bound](double value) {
        QList<double>* shown = shapeValues(bound);
        if (!shown)
            return;
        // The new value is put into the shape just for the call that fills the cells, then the old
        // one returns. With 0 stored and 0.1 applied, the cells get 0.1 and the shape is back at
        // 0.
        const double own = shown->first();
        (*shown)[0] = value;
        if (bound.role == EditRequest::Polygon)
            ApplyPolygonData(ShapeValueApplication::Replace);
        else
            ApplyPolylineData(true);
        // Looked up again, since the pointer from before the call may no longer be valid.
        if ((shown = shapeValues(bound)))
            (*shown)[0] = own;
    };
    return request;
}

QList<double>* ZModflowWetting::shapeValues(const EditRequest& request)
{
    // Each index is checked against the present lists, because a shape may have gone since the
    // request was made. The pointer returned leads into those lists and holds only until they
    // change.
    const int index = request.shape;
    if (request.role == EditRequest::Polygon) {
        if (index < 0 || index >= polygons.size() || polygons[index].values.isEmpty())
            return nullptr;
        return &polygons[index].values;
    }
    if (request.role != EditRequest::Vertex || index < 0 || index >= polylines.size()
        || request.vertex < 0 || request.vertex >= polylines[index].vertices.size()
        || polylines[index].vertices[request.vertex].values.isEmpty())
        return nullptr;
    return &polylines[index].vertices[request.vertex].values;
}

void ZModflowWetting::applyShapeEdit(const EditRequest& request)
{
    QList<double>* values = shapeValues(request);
    // A shape that no longer exists stops the edit before the settings are stored. Only the
    // shape's own value changes here; the cells are filled by the request's apply action.
    if (values && storeSettings(request)) {
        (*values)[0] = request.values.at(3);
        showModelData(modelNotices(), grid().GetCurrentCellIndex3D());
    }
    // Sent even when nothing was stored.
    if (request.role == EditRequest::Polygon)
        emit PolygonChanged();
    else
        emit PolylineChanged();
}
