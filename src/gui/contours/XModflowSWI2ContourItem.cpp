/*
 * Builds the tree item of a zeta-surface map, either new from a record label or restored by its
 * project key. Both constructors adopt the model, create the map with this item as its owner in
 * the tree, let the model's own reader scan the zeta file and leave showing the map to the base
 * class. Without a folder or a model the item stays empty. The factory chooses the constructor by
 * whether the request has a key.
 */
#include "gui/contours/XModflowSWI2ContourItem.h"

#include "core/interaction/UserInteraction.h"
#include "gui/contours/VSWI2Contour.h"
#include "core/contours/ZModflowSWI2Contour.h"
#include "gui/model/ModelChildItemKinds.h"
#include "core/model/ModelResultHooks.h"
#include "gui/model/XModflowItem.h"
#include "core/results/ZModflowSWI2Result.h"

namespace {

ZModflowData* zetaModelOf(XModflowItem* modelItem, ZModflowData* model)
{
    return model ? model : modelItem ? modelItem->model() : nullptr;
}

// The model's own zeta reader follows the file as the maps do.
void refreshModelZetas(ModelResultHooks& results)
{
    // A model without such a reader is left alone.
    if (ZModflowSWI2Result* zetas = results.GetSWI2Result())
        zetas->ScanBudgetFile(ZModflowSWI2Result::surfaceLabel(1));
}

}  // namespace

XModflowSWI2ContourItem::XModflowSWI2ContourItem(XModflowItem* modelItem, XItem* folder, const QString& caption,
                                                 const QString& label, const QString& title, ZModflowData* model)
    : XModflowContourItem(modelItem, folder, caption)
{
    valueLabelSuffix = QStringLiteral(" [L]");
    ZModflowData* m = zetaModelOf(modelItem, model);
    if (!folder || !m)
        return;
    const ContourModelParts parts = adoptMapModel(m);
    refreshModelZetas(*parts.results);
    auto* zeta = new ZModflowSWI2Contour(parts, this, label, title, parts.results->resultFiles());
    // m_zeta is set only when the base class reports success, so zeta() stays null when the file
    // has no record of this label.
    if (showNewResultMap(zeta, !zeta->reader()->GetIndex(label).isEmpty(),
                         QStringLiteral("Could not create contours. The result file of the SWI2 package\ndoes not "
                                        "exist or does not contain valid data.\n\n")))
        m_zeta = zeta;
}

XModflowSWI2ContourItem::XModflowSWI2ContourItem(XModflowItem* modelItem, XItem* folder, const QString& id,
                                                 ZModflowData* model)
    : XModflowContourItem(modelItem, folder, QString())
{
    valueLabelSuffix = QStringLiteral(" [L]");
    ZModflowData* m = zetaModelOf(modelItem, model);
    if (!folder || !m)
        return;
    WaitScope wait;
    const ContourModelParts parts = adoptMapModel(m);
    m_zeta = new ZModflowSWI2Contour(parts, this, QString(), QString(), parts.results->resultFiles());
    // The key goes in before the reload, and label and title are passed empty above, since the
    // project's stored map supplies its own data.
    m_zeta->m_id = id;
    m_zeta->ReloadFromProject();
    refreshModelZetas(*parts.results);
    restoreResultMap(m_zeta);
}

XModflowSWI2ContourItem::~XModflowSWI2ContourItem()
{
    deleteContourObjects();
    m_zeta = nullptr;
}

VModflowContour* XModflowSWI2ContourItem::makeResultVisual(ZModflowContour* map)
{
    return new VSWI2Contour(this, map);
}

void XModflowSWI2ContourItem::registerFactory()
{
    registerModelChildItemFactory(ModelChildItemKind::SWI2Map, [](const ModelChildItemRequest& request) -> XItem* {
        // A request without a key asks for a new map. The stored map gets a null model, so
        // zetaModelOf falls back to the model item's.
        if (request.key.isEmpty())
            return new XModflowSWI2ContourItem(request.modelItem, request.parent, request.caption, request.resultLabel,
                                               request.title);
        return new XModflowSWI2ContourItem(request.modelItem, request.parent, request.key, nullptr);
    });
}
