/*
 * Builds a layer, its drawing and its two tables, then drives them as the tree item is switched,
 * edited, moved or removed. Both constructors end in the same chain: a ZOSM holding the data, a
 * VOSM that draws it, and tables made only if the visual could be created. Several methods process
 * events part-way, so slots can run inside them; m_bDestroying and the session's closing flag are
 * tested so that such calls do nothing. The catalogue entry is found through m_layerId each time
 * it is needed.
 */
#include "gui/maps/XOSMItem.h"

#include "core/values/OSMData.h"
#include "gui/widgets/XStatusNotice.h"
#include "gui/maps/VOSM.h"
#include "gui/maps/XOSMFolder.h"
#include "gui/maps/XOSMPropertyTable.h"
#include "gui/maps/XOSMSettingTable.h"
#include "gui/maps/TileHostConsentPrompt.h"
#include "core/maps/ZOSM.h"
#include "gui/app/XToolMenu.h"
#include "gui/tree/XObjectList.h"

#include <QBrush>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>

namespace {

// Lets replies and redraws through, but not the person's input.
void settleReplies(int milliseconds)
{
    // The time is an upper limit, not a fixed wait: the call returns once no events are left.
    // Slots can run in here, so callers must not assume that state read before the call still
    // holds.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, milliseconds);
}

}  // namespace

bool XOSMItem::isClosing() const { return session() && session()->closing; }

XOSMItem::XOSMItem(XOSMFolder* folder, const OSMData& entry) : XItem(folder, entry.name)
{
    markProjectChanged();
    m_layer = new ZOSM(&entry, this);
    m_pData = m_layer;
    m_layer->m_qsDisplayName = entry.name;
    m_layer->m_bVisible = entry.checkState != 0;
    m_tiles = new VOSM(this, m_layer);
    m_pVisual = m_tiles;
    m_tiles->stop = false;
    m_layerId = m_layer->m_id;
    watchTileAvailability();
    // On failure the constructor ends early: isCreated() stays false and no tables are made,
    // though the layer and its visual exist and are deleted by the destructor.
    if (!m_tiles->Create())
        return;
    m_bCreated = true;
    m_tiles->AddToMainRenderer(true);
    createTables();
}

XOSMItem::XOSMItem(XOSMFolder* folder, const QString& key, const QString& text) : XItem(folder, text)
{
    m_layer = new ZOSM(nullptr, this);
    m_pData = m_layer;
    m_layer->m_qsStorageKey = key;
    m_tiles = new VOSM(this, m_layer);
    m_pVisual = m_tiles;
    m_layer->readXML();
    // Copied only after readXML(), because this layer was constructed without a catalogue entry.
    // Notices and the catalogue lookup use this copy.
    m_layerId = m_layer->m_id;
    watchTileAvailability();
    m_tiles->stop = false;
    if (!m_tiles->Create())
        return;
    m_bCreated = true;
    setText(0, m_layer->m_qsDisplayName);
    createTables();
}

XOSMItem::~XOSMItem()
{
    // Set before anything else, because the event processing below can deliver signals to this
    // object's slots, and they return early on this flag.
    m_bDestroying = true;
    if (XStatusNotice* notice = XStatusNotice::of(dialogWindow()))
        notice->clear(m_layerId);
    // Stops the loading before events are processed, while the visual and the layer still exist
    // for the replies that come in.
    if (m_tiles)
        m_tiles->stop = true;
    settleReplies(0);
    deleteTables();
    if (m_tiles) {
        // The visual and the layer point at each other and at this item. The links are cut before
        // each delete, so neither destructor can follow one to an object that is going or gone.
        m_tiles->destroying = true;
        m_tiles->m_pItem = nullptr;
        m_tiles->m_pData = nullptr;
    }
    delete m_tiles;
    m_pVisual = nullptr;
    if (m_layer) {
        m_layer->visual = nullptr;
        m_layer->m_pItem = nullptr;
    }
    delete m_layer;
    m_pData = nullptr;
}

void XOSMItem::watchTileAvailability()
{
    // A dismissed notice leaves the tree entry's mark: it goes when the layer loads or is
    // switched off.
    connect(m_layer, &ZOSM::tilesUnavailableChanged, this, &XOSMItem::showTileAvailability);
    // Asked once the drawing that wanted the tile is done, never in the middle of it.
    connect(m_layer, &ZOSM::hostQuestionOpened, this, &XOSMItem::askAboutHost, Qt::QueuedConnection);
}

void XOSMItem::askAboutHost(const QString& host)
{
    // The queued call can arrive late, even from the event processing in the destructor, so the
    // state is tested here and not when the signal is sent.
    if (m_bDestroying || isClosing())
        return;
    if (TileHostConsentPrompt::ask(host))
        updateObject(true);
}

void XOSMItem::showTileAvailability(bool unavailable)
{
    if (m_bDestroying || isClosing())
        return;
    const QString text = m_layer->unavailableTilesText();
    if (XStatusNotice* notice = XStatusNotice::of(dialogWindow())) {
        if (unavailable)
            notice->note(m_layerId, text);
        else
            notice->clear(m_layerId);
    }
    // A default QBrush removes the colour, so the entry is drawn in the tree's normal text colour
    // again.
    setForeground(0, unavailable ? QBrush(QColor(190, 0, 0)) : QBrush());
    setToolTip(0, unavailable ? text : QString());
}

void XOSMItem::createTables()
{
    m_pSettingTable = new XOSMSettingTable(this, settingDock());
    m_pPropertyTable = new XOSMPropertyTable(this, propertyDock());
}

OSMData* XOSMItem::catalogueEntry() const
{
    // The test for the key comes first so that operator[] does not add an entry for an unknown
    // layer. The result points into baseMaps, so fetch it again instead of keeping it.
    if (!mapView() || !mapView()->baseMaps.contains(m_layerId))
        return nullptr;
    return &mapView()->baseMaps[m_layerId];
}

void XOSMItem::updateObject(bool)
{
    // A layer that is not visible in the tree gets no tile update, whatever its own switch says.
    if (m_tiles && !m_bDestroying && !isClosing() && isVisibleInTree())
        m_tiles->UpdateTiles();
}

void XOSMItem::showObject(bool)
{
    // Drawing is not a change of data: only the person's switch (setVisible) marks the project.
    if (m_tiles && !m_layer->m_bVisible) {
        m_layer->m_bVisible = true;
        m_tiles->UpdateTiles();
        m_tiles->AddToMainRenderer(true);
    }
    // Gives replies up to three seconds to come in before the second update. That update tests the
    // closing and visibility state again, since events may have changed it.
    settleReplies(3000);
    updateObject(true);
}

void XOSMItem::hideObject(bool render)
{
    if (m_tiles && m_layer->m_bVisible) {
        m_tiles->StopLoading();
        m_tiles->Hide(render);
        m_layer->m_bVisible = false;
    }
    // Runs even if the layer was already hidden, so an old failure does not outlive switching it
    // off.
    m_layer->forgetUnavailableTiles();
}

void XOSMItem::setVisible(bool on, bool)
{
    if (m_bDestroying || isClosing() || !m_tiles || !m_layer || m_layer->restoring)
        return;
    markProjectChanged();
    m_bOn = on;
    // Stores 2 for on and 1 for off. 0 is kept for a layer taken out of the project, see
    // removeDataFromDatabase().
    if (OSMData* entry = catalogueEntry())
        entry->checkState = on ? 2 : 1;
    // A layer switched on under a switched-off folder takes the else branch: its entry says 2, but
    // its tiles are stopped and hidden. The stop flag is cleared before showObject(), which starts
    // the tile update.
    if (isVisibleInTree() && on) {
        m_tiles->stop = false;
        showObject(true);
    } else {
        m_tiles->stop = true;
        hideObject(true);
    }
    settleReplies(3000);
    if (!m_bDestroying && !isClosing())
        updateObject(true);
}

void XOSMItem::showSettings()
{
    dropHighlight(true);
    if (isVisibleInTree())
        showOwnTables();
    else
        showDefaultTables();
    if (XToolMenu* tools = toolMenu())
        tools->disableModpathTool();
}

void XOSMItem::showContextMenu()
{
    // The qualified call picks the tree parent, as QObject has a parent() too. While a layer is
    // loading no menu opens, because its actions remove or move items and empty caches.
    auto* folder = dynamic_cast<XOSMFolder*>(XItem::fromTreeItem(QTreeWidgetItem::parent()));
    if (folder && folder->IsLoadingTiles())
        return;
    QMenu menu(treeWidget());
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget()))
        menu.addAction(QIcon(":/images/remove.png"), "Remove Item", tree, &XObjectList::removeObject);
    menu.addAction(QIcon(":/images/remove.png"), "Clear Cached Map Tiles", this, &XOSMItem::clearCachedMapTiles);
    menu.addSeparator();
    if (previousSibling())
        menu.addAction(QIcon(":/images/northarrow.png"), "Move Up", this, &XItem::moveUp);
    if (nextSibling())
        menu.addAction(QIcon(":/images/southarrow.png"), "Move Down", this, &XItem::moveDown);
    XObjectList::execMenu(menu);
}

void XOSMItem::clearCachedMapTiles()
{
    // Only the layer's caches are touched; unlike reloadTiles(), this asks nothing of the visual.
    m_layer->clearCachedTiles();
    m_layer->clearMemoryCache();
}

void XOSMItem::reloadTiles()
{
    if (!m_tiles)
        return;
    // Drawn tiles, cached tiles and pending requests all go before Update(), so that nothing made
    // for the former display layer or zoom range is used again.
    m_tiles->RemoveTiles(true);
    m_layer->clearMemoryCache();
    m_layer->clearPendingTiles();
    m_tiles->Update(false);
}

bool XOSMItem::removeDataFromDatabase()
{
    if (OSMData* entry = catalogueEntry())
        entry->checkState = 0;
    return XItem::removeDataFromDatabase();
}
