/*
 * Adds shapefile layers to the tree, either from a file the user picks, through AddOfflineXItem,
 * or from a storage key, through loadItem.
 */
#include "gui/maps/XShapeFolder.h"

#include "gui/maps/XShapeItem.h"
#include "core/shapes/ZShapeData.h"
#include "gui/tree/XObjectList.h"

#include <QSignalBlocker>

XShapeFolder::XShapeFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    typeName = QStringLiteral("Shapefile");
    m_stateSlot = 2;
}

void XShapeFolder::showContextMenu() { showFolderMenu(tr("Add...")); }

void XShapeFolder::AddOfflineXItem()
{
    auto* tree = qobject_cast<XObjectList*>(treeWidget());
    XShapeItem* item = nullptr;
    {
        const QSignalBlocker blocker(tree);
        item = new XShapeItem(this);
        // The constructor runs the whole file choice, so a cancelled or refused file shows only
        // here; the half-made item is deleted while the tree's signals are still blocked.
        if (!item->isCreated()) {
            delete item;
            return;
        }
    }
    item->m_objectId = item->shapeData()->m_id;
    setOnUpwards(true);
    setOn(true);
    setExpanded(true);
    if (tree)
        tree->setCurrentItem(item);
    refreshShownChildren();
}

void XShapeFolder::loadItem(const QString& key)
{
    adoptNewChild(new XShapeItem(this, key, QStringLiteral("Shapefile")), isExpanded());
}
