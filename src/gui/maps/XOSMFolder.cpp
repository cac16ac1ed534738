/*
 * Manages the base map layers of the tree and keeps them in line with the catalogue in
 * mapView()->baseMaps. A catalogue entry's checkState drives most of it: 0 means no layer, 2 a
 * layer that is switched on, and other positive values a layer that is present but off. Layers
 * arrive from the project through loadItem or from the catalogue through addLayer, and
 * applyCatalogue reconciles both after the dialog is accepted. Tile loading is controlled for all
 * checked layers together. In projects where base maps are not allowed, the folder is disabled and
 * ignores expanding, showing and refreshing.
 */
#include "gui/maps/XOSMFolder.h"

#include "gui/app/TreeFolderStates.h"
#include "gui/canvas/MapView.h"
#include "core/interaction/UserInteraction.h"
#include "gui/maps/BasemapDialog.h"
#include "gui/maps/VOSM.h"
#include "gui/maps/XOSMItem.h"
#include "gui/maps/XOSMSettingTable.h"
#include "core/maps/ZOSM.h"
#include "core/project/BusyScope.h"
#include "gui/tree/XObjectList.h"

#include <QMenu>

namespace {

// Base maps lie under a geographic project's map (and under a map without a session).
bool baseMapsAllowed(const ProjectSession* session)
{
    return !session || session->coordinateSystemId == 0;
}

}  // namespace

XOSMFolder::XOSMFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    typeName = QStringLiteral("Base Map");
    m_stateSlot = 3;
    // The folder is the connection's context object, so Qt drops the connection when the folder is
    // destroyed.
    if (mapView())
        connect(mapView(), &MapView::baseMapRefreshChanged, this, [this](int stop) { SetStopLoading(stop != 0); });
}

QList<XOSMItem*> XOSMFolder::layers() const
{
    QList<XOSMItem*> items;
    for (int i = 0; i < childCount(); ++i)
        if (auto* item = dynamic_cast<XOSMItem*>(XItem::fromTreeItem(child(i))))
            items << item;
    return items;
}

void XOSMFolder::setExpanded(bool open)
{
    if (isDisabled())
        return;
    XFolder::setExpanded(open);
}

// Records the state in the folder's own slot and then calls XItem::setVisible directly, bypassing
// XFolder's version. Switching the folder off also sets the stop flag of its checked layers, and
// switching it on clears that flag.
void XOSMFolder::setVisible(bool on, bool render)
{
    if (isDisabled())
        return;
    if (TreeFolderStates* states = storedStates())
        states->on[size_t(m_stateSlot)] = on;
    if (childCount() > 0)
        SetStopLoading(!on);
    XItem::setVisible(on, render);
}

void XOSMFolder::restoreFolderState()
{
    if (!baseMapsAllowed(session())) {
        setDisabled(true);
        // The base version is called because this class's setExpanded does nothing once the folder
        // is disabled.
        XItem::setExpanded(false);
        hideObject(true);
        return;
    }
    // Enabling comes before the restore, since setExpanded and setVisible return at once on a
    // disabled folder.
    setDisabled(false);
    XFolder::restoreFolderState();
}

void XOSMFolder::removeAllChildren()
{
    XFolder::removeAllChildren();
    if (!mapView())
        return;
    // Clearing the check states keeps LoadDefaultLayers and applyCatalogue from adding the removed
    // layers again.
    for (OSMData& entry : mapView()->baseMaps)
        entry.checkState = 0;
}

void XOSMFolder::refreshShownChildren()
{
    if (!isDisabled())
        RefreshLayers();
}

void XOSMFolder::SetStopLoading(bool stop)
{
    for (XOSMItem* item : layers())
        if (item->isOn() && item->tiles())
            item->tiles()->stop = stop;
}

bool XOSMFolder::IsLoadingTiles() const
{
    for (XOSMItem* item : layers())
        if (item->isOn() && item->tiles() && item->tiles()->loading)
            return true;
    return false;
}

XOSMItem* XOSMFolder::findLayer(const QString& id) const
{
    for (XOSMItem* item : layers())
        if (item->layerId() == id)
            return item;
    return nullptr;
}

bool XOSMFolder::hasCheckedLayer() const
{
    for (XOSMItem* item : layers())
        if (item->isOn())
            return true;
    return false;
}

void XOSMFolder::RefreshLayers()
{
    if (isDisabled() || !isVisibleInTree() || m_bDestroying)
        return;
    BusyScope busy(session());
    try {
        // Two passes over one list: every checked layer is told to stop loading before the first
        // one starts its update.
        const QList<XOSMItem*> items = layers();
        for (XOSMItem* item : items)
            if (item->isOn() && item->tiles())
                item->tiles()->StopLoading();
        for (XOSMItem* item : items)
            if (item->isOn() && item->tiles())
                item->tiles()->UpdateTiles();
    } catch (...) {
    }
}

void XOSMFolder::ClearLayers()
{
    BusyScope busy(session());
    try {
        for (XOSMItem* item : layers())
            if (item->isOn() && item->tiles())
                item->tiles()->StopLoading();
        // Tiles are deleted from unchecked layers too, while the stop above concerns the checked
        // ones.
        for (XOSMItem* item : layers())
            if (item->tiles())
                item->tiles()->DeleteAllTiles();
    } catch (...) {
    }
}

void XOSMFolder::showContextMenu()
{
    if (IsLoadingTiles())
        return;
    QMenu menu(treeWidget());
    menu.addAction(QIcon(":/images/edit.png"), "Edit Data...", this, &XOSMFolder::ManageMaps);
    if (childCount() > 0) {
        menu.addSeparator();
        menu.addAction(QIcon(":/images/show.png"), "Show All Items", this, &XItem::showAllObjects);
        menu.addAction(QIcon(":/images/hide.png"), "Hide All Items", this, &XItem::hideAllObjects);
        if (!(session() && session()->busy)) {
            menu.addSeparator();
            menu.addAction(QIcon(":/images/remove.png"), "Remove All Items", this, &XItem::removeAllObjects);
        }
    }
    XObjectList::execMenu(menu);
}

void XOSMFolder::loadItem(const QString& key)
{
    if (!baseMapsAllowed(session()))
        return;
    adoptNewChild(new XOSMItem(this, key, QStringLiteral("Base Map")), isExpanded());
}

// Returns null for an id the catalogue does not know or when the item was not created. The object
// id is set before the item is switched on.
XOSMItem* XOSMFolder::addLayer(const QString& id, bool on)
{
    if (!mapView() || !mapView()->baseMaps.contains(id))
        return nullptr;
    auto* item = new XOSMItem(this, mapView()->baseMaps.value(id));
    if (!item->isCreated()) {
        delete item;
        return nullptr;
    }
    item->m_objectId = item->layerId();
    item->setOn(on);
    return item;
}

void XOSMFolder::LoadDefaultLayers()
{
    if (!mapView() || !baseMapsAllowed(session()))
        return;
    WaitScope wait;
    // The loop runs over its own copy, so changes to the map view's catalogue while layers are
    // being added cannot disturb it.
    const QMap<QString, OSMData> catalogue = mapView()->baseMaps;
    for (const OSMData& entry : catalogue) {
        if (entry.checkState <= 0)
            continue;
        // An entry with checkState 1 is added switched off, one with 2 switched on.
        addLayer(entry.id, entry.checkState == 2);
        setExpanded(true);
    }
}

void XOSMFolder::applyCatalogue()
{
    if (!mapView())
        return;
    const QMap<QString, OSMData>& catalogue = mapView()->baseMaps;
    const QStringList ids = catalogue.keys();
    // layers() returns a separate list, so deleting an item inside the loop does not upset the
    // iteration.
    for (XOSMItem* item : layers()) {
        if (!ids.contains(item->layerId())) {
            item->hideObject(true);
            delete item;
            continue;
        }
        const OSMData entry = catalogue.value(item->layerId());
        ZOSM* layer = item->layer();
        // The address is normalized before the comparison because the layer stores it in that
        // form; a raw comparison could report a change where there is none and discard the cached
        // tiles.
        const QString url = ZOSM::normalizedUrlPattern(entry.serverURL.simplified());
        const bool urlChanged = url != layer->serverURL;
        if (urlChanged)
            layer->clearCachedTiles();  // the rows of the old address, which nothing shows any more
        layer->serverURL = url;
        layer->m_qsDisplayName = entry.name;
        layer->minZoom = entry.minZoomLevel;
        layer->maxZoom = entry.maxZoomLevel;
        layer->m_fOpacity = entry.opacity;
        layer->m_Layer = entry.layer;
        layer->comments = entry.comments;
        item->setText(0, entry.name);
        if (auto* table = qobject_cast<XOSMSettingTable*>(item->settingTable()))
            table->showLayerValues();
        // Reloading waits until the address, zoom range and opacity have been taken over, so the
        // new tiles are requested with the new values.
        if (urlChanged)
            item->reloadTiles();
        if (entry.checkState == 0) {
            item->hideObject(true);
            delete item;
        } else {
            item->setOn(entry.checkState == 2);
        }
    }
    // Adds the entries that are wanted but have no layer yet. The findLayer test prevents a second
    // layer for the same id.
    for (const OSMData& entry : catalogue)
        if (entry.checkState > 0 && !findLayer(entry.id))
            addLayer(entry.id, entry.checkState == 2);
    // The folder is switched on and opened only if some layer is checked; otherwise its state
    // stays as it was.
    if (hasCheckedLayer()) {
        setOnUpwards(true);
        setExpanded(true);
    }
}

void XOSMFolder::ManageMaps()
{
    if (!mapView())
        return;
    BasemapDialog dialog(mapView()->baseMaps, dialogWindow(), settingsFilePath());
    // Cancelling the dialog leaves the layers in the tree alone.
    if (dialog.exec() == QDialog::Accepted)
        applyCatalogue();
}
