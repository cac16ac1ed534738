/*
 * Adds raster map items, either from a picture the person chooses or from a stored key, and drops
 * a new item whose picture was not loaded.
 */
#include "gui/maps/XRasterMapFolder.h"

#include "gui/maps/XRasterMapItem.h"
#include "core/maps/ZRasterMapData.h"
#include "gui/tree/XObjectList.h"

XRasterMapFolder::XRasterMapFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    typeName = QStringLiteral("RasterMap");
    m_stateSlot = 6;
}

void XRasterMapFolder::showContextMenu()
{
    showFolderMenu(tr("Add..."));
}

void XRasterMapFolder::AddXItem()
{
    auto* item = new XRasterMapItem(this, QStringLiteral("RasterMap"));
    // The constructor asks for the file itself, so a cancelled choice also ends here.
    if (!item->isLoaded()) {
        delete item;
        return;
    }
    // The folder is switched on before the click, so that the item's settings can be shown.
    setOnUpwards(true);
    setOn(true);
    setExpanded(true);
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget())) {
        tree->setCurrentItem(item);
        tree->ClickedItem(item, 0);
    }
    item->m_objectId = item->rasterData()->m_id;
}

void XRasterMapFolder::loadItem(const QString& key)
{
    adoptNewChild(new XRasterMapItem(this, key, QStringLiteral("RasterMap")), isExpanded());
}
