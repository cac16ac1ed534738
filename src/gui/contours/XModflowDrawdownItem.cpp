/*
 * Builds the tree item of a drawdown map, either new or restored from the project. A new map scans
 * the result file and gives up with a warning when the index is empty; a stored map reads its
 * settings by key and leaves the file unscanned. Both paths create the data object first, then the
 * visual that draws it, then the setting table. The data object calls back into the item when its
 * result file changes, so the destructor cuts that link before deleting anything.
 */
#include "gui/contours/XModflowDrawdownItem.h"

#include "core/values/GuidKey.h"
#include "core/interaction/UserInteraction.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/XModflowContourSettingTable.h"
#include "core/contours/ZModflowDrawdown.h"
#include "gui/model/ModelChildItemKinds.h"
#include "core/model/ModelResultHooks.h"
#include "gui/model/XModflowItem.h"
#include "core/results/ZModflowDrawdownResult.h"


namespace {

// A model passed in wins over the model item's. The result is null when neither exists, and the
// constructors then return before creating any object.
ZModflowData* drawdownMapModel(XModflowItem* modelItem, ZModflowData* model)
{
    return model ? model : modelItem ? modelItem->model() : nullptr;
}

}  // namespace

XModflowDrawdownItem::XModflowDrawdownItem(XModflowItem* modelItem, XItem* folder, const QString& name,
                                           ZModflowData* model)
    : XModflowContourItem(modelItem, folder, name)
{
    ZModflowData* m = drawdownMapModel(modelItem, model);
    if (!folder || !m)
        return;
    const ContourModelParts parts = adoptMapModel(m);
    ZModflowDrawdownResult* reader = parts.results->GetDrawdownResult();
    reader->ScanFile();
    if (reader->index().isEmpty()) {
        UserInteraction::warning(QStringLiteral("Could not create drawdown contours.\nThe drawdown result file does "
                                                "not exist or does not contain valid data.\n\n"));
        return;
    }
    {
        WaitScope wait;
        createData(parts);
        m_drawdown->m_id = createGuidKey();
        m_drawdown->m_qsDisplayName = name;
        m_drawdown->m_qsDescription = name;
        m_drawdown->setResultFileName(reader->filePath());
        m_visual = new VModflowContour(this, m_drawdown);
        setVisual(m_visual);
        // The table and the finishing steps follow only a successful Create.
        if (m_visual->Create()) {
            setSettingTable(new XModflowContourSettingTable(this, nullptr));
            finishCreation();
        }
    }
}

XModflowDrawdownItem::XModflowDrawdownItem(XModflowItem* modelItem, XItem* folder, const QString& id,
                                           const QString& name, ZModflowData* model)
    : XModflowContourItem(modelItem, folder, name)
{
    ZModflowData* m = drawdownMapModel(modelItem, model);
    if (!folder || !m)
        return;
    WaitScope wait;
    // The reader is scanned when the map first reads it.
    const ContourModelParts parts = adoptMapModel(m);
    createData(parts);
    m_drawdown->setResultFileName(parts.results->resultFiles().drawdowns());
    // readXML takes no key, so the id must be in the object before the call.
    m_drawdown->m_id = id;
    m_drawdown->readXML();
    m_visual = new VModflowContour(this, m_drawdown);
    setVisual(m_visual);
    restoreStoredMap(new XModflowContourSettingTable(this, nullptr));
}

void XModflowDrawdownItem::createData(const ContourModelParts& parts)
{
    m_drawdown = new ZModflowDrawdown(parts, this);
    setDataObject(m_drawdown);
    // The table is looked up when the callback runs, because it is created only after the data
    // object.
    m_drawdown->resultFileChanged = [this] {
        XModflowContourSettingTable::setResultFileRow(qobject_cast<XModflowContourSettingTable*>(settingTable()));
    };
}

XModflowDrawdownItem::~XModflowDrawdownItem()
{
    // m_drawdown is still null when a constructor returned early.
    if (m_drawdown)
        m_drawdown->resultFileChanged = nullptr;
    deleteContourObjects();
    m_drawdown = nullptr;
    m_visual = nullptr;
}

void XModflowDrawdownItem::registerFactory()
{
    registerModelChildItemFactory(ModelChildItemKind::DrawdownMap, [](const ModelChildItemRequest& request) -> XItem* {
        if (request.key.isEmpty())
            return new XModflowDrawdownItem(request.modelItem, request.parent, request.caption);
        return new XModflowDrawdownItem(request.modelItem, request.parent, request.key, request.caption, nullptr);
    });
}
