#include "gui/contours/XModflowSUBContourItem.h"

#include "core/interaction/UserInteraction.h"
#include "core/contours/ZModflowSUBContour.h"
#include "gui/model/ModelChildItemKinds.h"
#include "core/model/ModelResultHooks.h"
#include "gui/model/XModflowItem.h"
#include "core/results/ZModflowSubSubsidenceResult.h"

namespace {

ZModflowData* modelOf(XModflowItem* modelItem, ZModflowData* model)
{
    return model ? model : modelItem ? modelItem->model() : nullptr;
}

}  // namespace

XModflowSUBContourItem::XModflowSUBContourItem(XModflowItem* modelItem, XItem* folder, const QString& caption,
                                               const QString& label, const QString& title, const QString& typeName,
                                               ZModflowData* model)
    : XModflowContourItem(modelItem, folder, caption)
{
    valueLabelSuffix = QStringLiteral(" [L]");
    ZModflowData* m = modelOf(modelItem, model);
    if (!folder || !m)
        return;
    const ContourModelParts parts = adoptMapModel(m);
    auto* subsidence =
        new ZModflowSUBContour(parts, this, label, title, typeName, parts.results->resultFiles());
    if (showNewResultMap(subsidence, !subsidence->reader()->index().isEmpty(),
                         QStringLiteral("Could not create contours. The result file of the SUB package\ndoes not "
                                        "exist or does not contain valid data.\n\n"))) {
        m_subsidence = subsidence;
        setText(0, caption);
    }
}

XModflowSUBContourItem::XModflowSUBContourItem(XModflowItem* modelItem, XItem* folder, const QString& id,
                                               const QString& typeName, ZModflowData* model)
    : XModflowContourItem(modelItem, folder, QString())
{
    valueLabelSuffix = QStringLiteral(" [L]");
    ZModflowData* m = modelOf(modelItem, model);
    if (!folder || !m)
        return;
    WaitScope wait;
    const ContourModelParts parts = adoptMapModel(m);
    m_subsidence =
        new ZModflowSUBContour(parts, this, QString(), QString(), typeName, parts.results->resultFiles());
    m_subsidence->m_id = id;
    m_subsidence->ReloadFromProject();
    restoreResultMap(m_subsidence);
}

XModflowSUBContourItem::~XModflowSUBContourItem()
{
    deleteContourObjects();
    m_subsidence = nullptr;
}

void XModflowSUBContourItem::registerFactory()
{
    registerModelChildItemFactory(ModelChildItemKind::SUBMap, [](const ModelChildItemRequest& request) -> XItem* {
        if (request.key.isEmpty())
            return new XModflowSUBContourItem(request.modelItem, request.parent, request.caption, request.resultLabel,
                                              request.title, request.typeKey);
        return new XModflowSUBContourItem(request.modelItem, request.parent, request.key, request.typeKey, nullptr);
    });
}
