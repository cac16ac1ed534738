/*
 * Adds image overlays to the tree, either picked by the user or read back by key. Both ways build
 * an XImageItem and copy its data's id to the item.
 */
#include "gui/tree/XImageFolder.h"

#include "core/tree/ZObjectData.h"
#include "gui/tree/XImageItem.h"
#include "gui/tree/XObjectList.h"

XImageFolder::XImageFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    typeName = "Image";
    m_stateSlot = 5;
}

void XImageFolder::showContextMenu() { showFolderMenu("Add Image..."); }

void XImageFolder::AddXItem()
{
    auto* item = new XImageItem(this, QStringLiteral("Image"));
    // The item is not loaded when the choice was cancelled or the picture refused, so it is
    // dropped before the folder is switched on or expanded.
    if (!item->isLoaded()) {
        delete item;
        return;
    }
    setOnUpwards(true);
    setOn(true);
    setExpanded(true);
    item->m_objectId = item->getData()->m_id;
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget())) {
        tree->setCurrentItem(item);
        tree->ClickedItem(item, 0);
    }
}

void XImageFolder::loadItem(const QString& key)
{
    // An overlay whose document could not be read stays with what was read.
    auto* item = new XImageItem(this, key, QStringLiteral("Image"));
    item->m_objectId = item->getData()->m_id;
    // Selected only in an expanded folder.
    if (isExpanded() && treeWidget())
        treeWidget()->setCurrentItem(item);
}
