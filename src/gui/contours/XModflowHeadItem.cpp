#include "gui/contours/XModflowHeadItem.h"

#include "core/values/GuidKey.h"
#include "core/interaction/UserInteraction.h"
#include "gui/contours/VHeadContour.h"
#include "gui/contours/XModflowContourSettingTable.h"
#include "core/contours/ZModflowHead.h"
#include "gui/model/ModelChildItemKinds.h"
#include "core/model/ModelResultHooks.h"
#include "gui/model/XModflowItem.h"
#include "core/results/ZModflowHeadResult.h"


namespace {

ZModflowData* headMapModel(XModflowItem* modelItem, ZModflowData* model)
{
    return model ? model : modelItem ? modelItem->model() : nullptr;
}

}  // namespace

XModflowHeadItem::XModflowHeadItem(XModflowItem* modelItem, XItem* folder, const QString& name, ZModflowData* model)
    : XModflowContourItem(modelItem, folder, name)
{
    ZModflowData* m = headMapModel(modelItem, model);
    if (!folder || !m)
        return;
    const ContourModelParts parts = adoptMapModel(m);
    ZModflowHeadResult* reader = parts.results->GetHeadResult();
    reader->ScanFile();
    if (reader->index().isEmpty()) {
        UserInteraction::warning(QStringLiteral(
            "Could not create head contours.\nThe head result file does not exist or does not contain valid data.\n\n"));
        return;
    }
    {
        WaitScope wait;
        createData(parts);
        m_head->m_id = createGuidKey();
        m_head->m_qsDisplayName = name;
        m_head->m_qsDescription = name;
        m_head->setResultFileName(reader->filePath());
        m_visual = new VHeadContour(this, m_head);
        setVisual(m_visual);
        if (m_visual->Create()) {
            setSettingTable(new XModflowContourSettingTable(this, nullptr));
            finishCreation();
        }
    }
}

XModflowHeadItem::XModflowHeadItem(XModflowItem* modelItem, XItem* folder, const QString& id, const QString& name,
                                   ZModflowData* model)
    : XModflowContourItem(modelItem, folder, name)
{
    ZModflowData* m = headMapModel(modelItem, model);
    if (!folder || !m)
        return;
    WaitScope wait;
    // The reader is scanned when the map first reads it.
    const ContourModelParts parts = adoptMapModel(m);
    createData(parts);
    m_head->setResultFileName(parts.results->resultFiles().heads());
    m_head->m_id = id;
    m_head->readXML();
    m_visual = new VHeadContour(this, m_head);
    setVisual(m_visual);
    restoreStoredMap(new XModflowContourSettingTable(this, nullptr));
}

void XModflowHeadItem::createData(const ContourModelParts& parts)
{
    m_head = new ZModflowHead(parts, this);
    setDataObject(m_head);
    m_head->resultFileChanged = [this] {
        XModflowContourSettingTable::setResultFileRow(qobject_cast<XModflowContourSettingTable*>(settingTable()));
    };
}

XModflowHeadItem::~XModflowHeadItem()
{
    if (m_head)
        m_head->resultFileChanged = nullptr;
    deleteContourObjects();
    m_head = nullptr;
    m_visual = nullptr;
}

void XModflowHeadItem::registerFactory()
{
    registerModelChildItemFactory(ModelChildItemKind::HeadMap, [](const ModelChildItemRequest& request) -> XItem* {
        if (request.key.isEmpty())
            return new XModflowHeadItem(request.modelItem, request.parent, request.caption);
        return new XModflowHeadItem(request.modelItem, request.parent, request.key, request.caption, nullptr);
    });
}
