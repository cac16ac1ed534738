/*
 * Runs the tree item of a species' concentration map: it creates or restores the map, finds its
 * result file again after a run and keeps the notes on what that file lacks. Both constructors go
 * through createData, which ties the data object to this item by a callback, and then build the
 * visual and the settings table. After a run the reader's index is renewed first, the shortfall
 * note is taken from it, and only then does the base class draw.
 */
#include "gui/contours/XMt3dConcItem.h"

#include "gui/forms/ModelUnitText.h"
#include "core/values/GuidKey.h"
#include "core/interaction/UserInteraction.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/XMt3dConcSettingTable.h"
#include "core/contours/ZMt3dConc.h"
#include "gui/model/ModelChildItemKinds.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelParts.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZMt3dData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZMt3dConcResult.h"
#include "core/transport/ConcentrationFileShortfall.h"

#include <QFileInfo>

#include <algorithm>

namespace {

ZModflowData* concentrationMapModel(XModflowItem* modelItem, ZModflowData* model)
{
    return model ? model : modelItem ? modelItem->model() : nullptr;
}

}  // namespace

XMt3dConcItem::XMt3dConcItem(XModflowItem* modelItem, XItem* folder, const QString& name, const QString& speciesId,
                             int phase, ZModflowData* model)
    : XModflowContourItem(modelItem, folder, name)
{
    ZModflowData* m = concentrationMapModel(modelItem, model);
    if (!folder || !m)
        return;
    m_transport = transportOf(m);
    // Active species are numbered from 1, so a lower number means the species is not active.
    // Returning here, before createData, leaves concentration() null, which the other methods
    // check for.
    if (ZMt3dConcResult::activeSpeciesNumber(*m_transport, speciesId) < 1)
        return;
    {
        WaitScope wait;
        createData(m);
        m_conc->m_id = createGuidKey();
        m_conc->m_qsDisplayName = name;
        m_conc->m_qsDescription = name;
        m_conc->SpeciesID = speciesId;
        m_conc->phase = phase;
        // The path depends on the species and phase, so it is asked for after both are set.
        m_conc->setResultFileName(m_conc->speciesFilePath());
        m_visual = new VModflowContour(this, m_conc);
        setVisual(m_visual);
        // The table and finishCreation wait for a visual that could be created; otherwise the item
        // is not marked as finished.
        if (m_visual->Create()) {
            setSettingTable(new XMt3dConcSettingTable(this, nullptr));
            finishCreation();
        }
    }
}

XMt3dConcItem::XMt3dConcItem(XModflowItem* modelItem, XItem* folder, const QString& id, const QString& name,
                             ZModflowData* model)
    : XModflowContourItem(modelItem, folder, name)
{
    ZModflowData* m = concentrationMapModel(modelItem, model);
    if (!folder || !m)
        return;
    WaitScope wait;
    m_transport = transportOf(m);
    createData(m);
    m_conc->m_id = id;
    m_conc->readXML();
    // The reader takes a file of the model folder only, never the stored path as it stands.
    m_conc->setResultFileName(m_conc->storedMapFilePath());
    UpdateResultFile();
    m_visual = new VModflowContour(this, m_conc);
    setVisual(m_visual);
    restoreStoredMap(new XMt3dConcSettingTable(this, nullptr));
}

// m_transport must be set before this call, since the data object takes it here.
void XMt3dConcItem::createData(ZModflowData* model)
{
    m_conc = new ZMt3dConc(adoptMapModel(model), model, m_transport, this);
    setDataObject(m_conc);
    // The callback holds this item's pointer, and the destructor has to clear it.
    m_conc->resultFileChanged = [this] {
        XModflowContourSettingTable::setResultFileRow(qobject_cast<XModflowContourSettingTable*>(settingTable()));
    };
}

XMt3dConcItem::~XMt3dConcItem()
{
    // Cut the callback first, so that deleting the map cannot call back into an item that is being
    // destroyed.
    if (m_conc)
        m_conc->resultFileChanged = nullptr;
    deleteContourObjects();
    m_conc = nullptr;
    m_visual = nullptr;
}

void XMt3dConcItem::UpdateResultFile()
{
    if (!m_conc || !model())
        return;
    const QString path = m_conc->storedMapFilePath();
    // A path is taken only if it is not empty, the file exists and it reads as a concentration
    // file for this model's grid. If one test fails, the map keeps its present file.
    if (path.isEmpty() || !QFileInfo::exists(path) || !ZMt3dConcResult::isConcentrationFile(path, gridOf(model())))
        return;
    m_conc->setResultFileName(path);
    XModflowContourSettingTable::setResultFileRow(qobject_cast<XModflowContourSettingTable*>(settingTable()));
}

void XMt3dConcItem::clearResultIndex()
{
    if (m_conc)
        m_conc->reader()->clearIndex();
}

void XMt3dConcItem::setConcentrationsGone(const QString& note)
{
    m_goneNote = note;
    // Files a run wrote, or none while one starts: what they lack is taken again.
    if (note.isEmpty())
        takeFileShortfall();
    // Needed even when takeFileShortfall has refreshed the mark already, because that call does
    // nothing when the shortfall is unchanged, while the gone note may have changed.
    refreshRunMark();
}

void XMt3dConcItem::updateObject(bool rescan)
{
    if (!m_conc)
        return;
    // The index is rebuilt before the shortfall is taken from it; in the other order the note
    // would describe the previous file.
    if (rescan)
        m_conc->reader()->buildTimeIndex();
    takeFileShortfall();
    XModflowContourItem::updateObject(rescan);
}

void XMt3dConcItem::takeRunFiles(const ModelResultFiles& run)
{
    XModflowContourItem::takeRunFiles(run);
    takeFileShortfall();
}

void XMt3dConcItem::takeFileShortfall()
{
    const ZModflowDiscretization* dis = m_conc && m_conc->grid() ? m_conc->grid()->discretization : nullptr;
    QString note;
    // Without a discretization, a transport model or a file that can be scanned, the note stays
    // empty, which also clears an earlier one.
    if (dis && m_transport && m_conc->reader()->ScanFile())
        note = ConcentrationFileShortfall::note(*m_transport, *dis, m_conc->reader()->index());
    if (note == m_shortfallNote)
        return;
    m_shortfallNote = note;
    refreshRunMark();
}

QStringList XMt3dConcItem::legendNotes() const
{
    QStringList notes = XModflowContourItem::legendNotes();
    const QString incomplete = incompleteResultsNote();
    // The note goes second, after the first of the base class's lines: with three lines it becomes
    // the second of four. With no lines at all it goes in at 0.
    if (!incomplete.isEmpty())
        notes.insert(std::min(1, int(notes.size())), incomplete);
    return notes;
}

void XMt3dConcItem::registerFactory()
{
    registerModelChildItemFactory(ModelChildItemKind::ConcentrationMap, [](const ModelChildItemRequest& request) -> XItem* {
        if (request.key.isEmpty())
            return new XMt3dConcItem(request.modelItem, request.parent, request.caption, request.speciesId,
                                     request.phase);
        // The typed null marks this as the stored-map constructor; the other one differs by taking
        // an int phase in this place.
        return new XMt3dConcItem(request.modelItem, request.parent, request.key, request.caption,
                                 static_cast<ZModflowData*>(nullptr));
    });
}

QString XMt3dConcItem::shownTimeNote() const
{
    const QDateTime shown = m_conc ? m_conc->shownDateTime() : QDateTime();
    const ZModflowDiscretization* dis = m_conc && m_conc->grid() ? m_conc->grid()->discretization : nullptr;
    // With no valid shown time there is no transport time to convert, so the base class's note is
    // used.
    if (!dis || !shown.isValid())
        return XModflowContourItem::shownTimeNote();
    const QString unit = ModelUnitText::of(modelObjectOf(model())).shown("T");
    return QStringLiteral("Shown: transport time %1 %2, %3")
        .arg(dis->GetSimulationTime(shown), 0, 'G', 6)
        .arg(unit, shown.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

bool XMt3dConcItem::modelChangedSinceRun() const
{
    // A map without data or transport model counts as unchanged.
    return m_conc && m_transport && m_transport->inputChangedAfter(resultWrittenAt());
}
