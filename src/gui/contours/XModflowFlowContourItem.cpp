/*
 * Builds the tree item of a map drawn from the cell-by-cell budget, either new or restored from
 * the project. A new map first asks hasRecordsFor whether the budget can supply its term, and
 * stops with a warning if not. A stored map skips that check, reads its settings by key and then
 * scans the flow terms. In both cases the data object exists before the visual, and the visual
 * before the setting table.
 */
#include "gui/contours/XModflowFlowContourItem.h"

#include "core/values/GuidKey.h"
#include "core/interaction/UserInteraction.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/XModflowContourSettingTable.h"
#include "core/contours/ZModflowFlowContour.h"
#include "gui/model/ModelChildItemKinds.h"
#include "core/model/ModelResultHooks.h"
#include "gui/model/XModflowItem.h"
#include "core/results/ZModflowFlowResult.h"


namespace {

// A model passed in wins over the model item's; null when there is neither.
ZModflowData* flowMapModel(XModflowItem* modelItem, ZModflowData* model)
{
    return model ? model : modelItem ? modelItem->model() : nullptr;
}

}  // namespace

bool XModflowFlowContourItem::hasRecordsFor(ModelResultHooks* results, const QString& flowTerm)
{
    ZModflowFlowResult* reader = results ? results->GetFlowResult() : nullptr;
    if (!reader)
        return false;
    // A term with a flux kind of 0 or more is computed from several flows and has no records under
    // its own name, so the scan of the flow terms decides. Other terms need at least one record of
    // their own.
    if (ZModflowFlowContour::fluxKindOf(flowTerm) >= 0)
        return reader->ScanFlowTerms();
    return reader->CountTermRecords(flowTerm) > 0;
}

XModflowFlowContourItem::XModflowFlowContourItem(XModflowItem* modelItem, XItem* folder, const QString& name,
                                                 const QString& flowTerm, const QString& description,
                                                 const QString& typeKey, ZModflowData* model)
    : XModflowContourItem(modelItem, folder, name)
{
    ZModflowData* m = flowMapModel(modelItem, model);
    if (!folder || !m)
        return;
    const ContourModelParts parts = adoptMapModel(m);
    if (!hasRecordsFor(parts.results, flowTerm)) {
        UserInteraction::warning(QStringLiteral(
            "Could not create contours.\nThe flow result file does not exist or does not contain valid data.\n\n"));
        return;
    }
    {
        WaitScope wait;
        createData(parts, flowTerm, description, typeKey);
        m_contour->m_id = createGuidKey();
        m_visual = new VModflowContour(this, m_contour);
        setVisual(m_visual);
        // When Create fails the item keeps its data and visual but gets no setting table.
        if (m_visual->Create()) {
            setSettingTable(new XModflowContourSettingTable(this, nullptr));
            finishCreation();
        }
    }
}

XModflowFlowContourItem::XModflowFlowContourItem(XModflowItem* modelItem, XItem* folder, const QString& id,
                                                 const QString& typeKey, ZModflowData* model)
    : XModflowContourItem(modelItem, folder, QString())
{
    ZModflowData* m = flowMapModel(modelItem, model);
    if (!folder || !m)
        return;
    WaitScope wait;
    valueLabelSuffix = QStringLiteral(" [L^3/T]");
    const ContourModelParts parts = adoptMapModel(m);
    // Term and description start empty because this constructor is given neither; the stored
    // settings are read into the object below.
    createData(parts, QString(), QString(), typeKey);
    m_contour->m_id = id;
    m_contour->readXML();
    // Set after readXML so that the type key of the request wins over whatever was read.
    m_contour->m_qsObjectType = typeKey;
    // Scanned before the visual and the table are made; skipped when there is no flow reader.
    if (ZModflowFlowResult* flows = m_contour->flowsOfResultFiles())
        flows->ScanFlowTerms();
    m_visual = new VModflowContour(this, m_contour);
    setVisual(m_visual);
    restoreStoredMap(new XModflowContourSettingTable(this, nullptr));
}

void XModflowFlowContourItem::createData(const ContourModelParts& parts, const QString& flowTerm,
                                         const QString& description, const QString& typeKey)
{
    m_contour = new ZModflowFlowContour(parts, this, flowTerm, description, typeKey);
    setDataObject(m_contour);
    m_contour->resultFileChanged = [this] {
        XModflowContourSettingTable::setResultFileRow(qobject_cast<XModflowContourSettingTable*>(settingTable()));
    };
}

XModflowFlowContourItem::~XModflowFlowContourItem()
{
    // The callback captures this item, so it is cleared before the objects are deleted.
    if (m_contour)
        m_contour->resultFileChanged = nullptr;
    deleteContourObjects();
    m_contour = nullptr;
    m_visual = nullptr;
}

void XModflowFlowContourItem::registerFactory()
{
    registerModelChildItemFactory(ModelChildItemKind::FlowMap, [](const ModelChildItemRequest& request) -> XItem* {
        if (request.key.isEmpty())
            return new XModflowFlowContourItem(request.modelItem, request.parent, request.caption, request.resultLabel,
                                               request.title, request.typeKey);
        return new XModflowFlowContourItem(request.modelItem, request.parent, request.key, request.typeKey, nullptr);
    });
}
