#include "gui/contours/XModflowIBSContourItem.h"

#include "core/interaction/UserInteraction.h"
#include "core/contours/ZModflowIBSContour.h"
#include "gui/model/ModelChildItemKinds.h"
#include "core/model/ModelResultHooks.h"
#include "gui/model/XModflowItem.h"
#include "core/results/ZModflowIBSResult.h"

XModflowIBSContourItem::XModflowIBSContourItem(XModflowItem* modelItem, XItem* folder, const QString& name,
                                               const QString& label, const QString& title, const QString& typeName,
                                               ZModflowData* model)
    : XModflowContourItem(modelItem, folder, name)
{
    valueLabelSuffix = QStringLiteral(" [L]");
    ZModflowData* m = model ? model : modelItem ? modelItem->model() : nullptr;
    if (!folder || !m)
        return;
    const ContourModelParts parts = adoptMapModel(m);
    auto* interbed = new ZModflowIBSContour(parts, this, label, title, typeName, parts.results->resultFiles());
    if (showNewResultMap(interbed, !interbed->reader()->index().isEmpty(),
                         QStringLiteral("Could not create contours. The result file of the IBS package\ndoes "
                                        "not exist or does not contain valid data.\n\n")))
        m_interbed = interbed;
}

XModflowIBSContourItem::XModflowIBSContourItem(XModflowItem* modelItem, XItem* folder, const QString& id,
                                               const QString& typeName, ZModflowData* model)
    : XModflowContourItem(modelItem, folder, QString())
{
    valueLabelSuffix = QStringLiteral(" [L]");
    ZModflowData* m = model ? model : modelItem ? modelItem->model() : nullptr;
    if (!folder || !m)
        return;
    WaitScope wait;
    const ContourModelParts parts = adoptMapModel(m);
    m_interbed =
        new ZModflowIBSContour(parts, this, QString(), QString(), QString(), parts.results->resultFiles());
    m_interbed->m_id = id;
    m_interbed->m_qsObjectType = typeName;
    m_interbed->LoadFromProject();
    restoreResultMap(m_interbed);
}

XModflowIBSContourItem::~XModflowIBSContourItem()
{
    deleteContourObjects();
    m_interbed = nullptr;
}

void XModflowIBSContourItem::registerFactory()
{
    registerModelChildItemFactory(ModelChildItemKind::IBSMap, [](const ModelChildItemRequest& request) -> XItem* {
        if (request.key.isEmpty())
            return new XModflowIBSContourItem(request.modelItem, request.parent, request.caption, request.resultLabel,
                                              request.title, request.typeKey);
        return new XModflowIBSContourItem(request.modelItem, request.parent, request.key, request.typeKey, nullptr);
    });
}
