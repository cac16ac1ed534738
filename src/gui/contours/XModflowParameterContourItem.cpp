#include "gui/contours/XModflowParameterContourItem.h"

#include "core/values/GuidKey.h"
#include "core/interaction/UserInteraction.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/XModflowParameterContourSettingTable.h"
#include "gui/contours/XModflowTransientParameterContourItem.h"
#include "core/contours/ZModflowParameterContour.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/_itemData.h"

namespace {

ZModflowData* parameterMapModel(XModflowItem* modelItem, ZModflowData* model)
{
    return model ? model : modelItem ? modelItem->model() : nullptr;
}

}  // namespace

XModflowParameterContourItem::DataMaker XModflowParameterContourItem::plainMaker()
{
    return [](const ContourModelParts& parts, ModelPackageSet* packages, ZModflowData* model, XModflowContourItem* item,
              const QString& objectType, int dataType) {
        return new ZModflowParameterContour(parts, packages, model, item, objectType, dataType);
    };
}

XModflowParameterContourItem::XModflowParameterContourItem(XModflowItem* modelItem, XItem* folder,
                                                           const _itemData& entry, ZModflowData* model)
    : XModflowParameterContourItem(modelItem, folder, entry, model, plainMaker())
{
}

XModflowParameterContourItem::XModflowParameterContourItem(XModflowItem* modelItem, XItem* folder, const QString& id,
                                                           const QString& objectType, int dataType, ZModflowData* model)
    : XModflowParameterContourItem(modelItem, folder, id, objectType, dataType, model, plainMaker())
{
}

XModflowParameterContourItem::XModflowParameterContourItem(XModflowItem* modelItem, XItem* folder,
                                                           const _itemData& entry, ZModflowData* model,
                                                           const DataMaker& make)
    : XModflowContourItem(modelItem, folder, entry.m_qsLabel)
{
    ZModflowData* m = parameterMapModel(modelItem, model);
    if (!folder || !m)
        return;
    WaitScope wait;
    const ContourModelParts parts = adoptMapModel(m);
    m_parameter = make(parts, mapPackages(), m, this, entry.m_qsKey, entry.m_DataType);
    setDataObject(m_parameter);
    m_parameter->m_id = createGuidKey();
    m_parameter->m_qsDisplayName = entry.m_qsLabel;
    m_parameter->m_qsDescription = entry.m_qsLabel;
    m_parameter->is2D = entry.m_bAreal;
    m_parameter->isMultiSpecies = entry.m_bPerSpecies;
    m_parameter->isTimeDependent = entry.m_bPerPeriod;
    m_visual = new VModflowContour(this, m_parameter);
    setVisual(m_visual);
    if (m_visual->Create()) {
        setSettingTable(new XModflowParameterContourSettingTable(this, nullptr));
        finishCreation();
    }
}

XModflowParameterContourItem::XModflowParameterContourItem(XModflowItem* modelItem, XItem* folder, const QString& id,
                                                           const QString& objectType, int dataType, ZModflowData* model,
                                                           const DataMaker& make)
    : XModflowContourItem(modelItem, folder, QString())
{
    ZModflowData* m = parameterMapModel(modelItem, model);
    if (!folder || !m)
        return;
    WaitScope wait;
    const ContourModelParts parts = adoptMapModel(m);
    m_parameter = make(parts, mapPackages(), m, this, QString(), dataType);
    setDataObject(m_parameter);
    m_parameter->m_id = id;
    m_parameter->m_qsObjectType = objectType;
    m_parameter->readXML();
    m_visual = new VModflowContour(this, m_parameter);
    setVisual(m_visual);
    restoreStoredMap(new XModflowParameterContourSettingTable(this, nullptr));
}

XModflowParameterContourItem::~XModflowParameterContourItem()
{
    deleteContourObjects();
    m_parameter = nullptr;
    m_visual = nullptr;
}

void XModflowParameterContourItem::registerFactories()
{
    auto create = [](bool transient) {
        return [transient](const ModelChildItemRequest& request) -> XItem* {
            if (request.key.isEmpty()) {
                if (!request.parameterRecord)
                    return nullptr;
                if (transient)
                    return new XModflowTransientParameterContourItem(request.modelItem, request.parent,
                                                                     *request.parameterRecord);
                return new XModflowParameterContourItem(request.modelItem, request.parent, *request.parameterRecord);
            }
            if (transient)
                return new XModflowTransientParameterContourItem(request.modelItem, request.parent, request.key,
                                                                 request.typeKey, request.ownerType);
            return new XModflowParameterContourItem(request.modelItem, request.parent, request.key, request.typeKey,
                                                    request.ownerType);
        };
    };
    registerModelChildItemFactory(ModelChildItemKind::ParameterMap, create(false));
    registerModelChildItemFactory(ModelChildItemKind::TransientParameterMap, create(true));
}
