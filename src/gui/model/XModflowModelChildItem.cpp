/*
 * Tree node under a model item that holds child items and passes model questions to that model
 * item. A new child comes from a caller's factory and is kept only if it reports itself created;
 * the node is then switched on and expanded, the child selected and the map redrawn. Removal walks
 * the children recursively, and the context menu offers it only while the session is not busy.
 */
#include "gui/model/XModflowModelChildItem.h"
#include "core/tree/ZObjectData.h"

#include "gui/canvas/MapView.h"
#include "gui/model/XModflowItem.h"
#include "core/interaction/UserInteraction.h"
#include "gui/app/XToolMenu.h"
#include "gui/tree/XObjectList.h"

#include <QIcon>
#include <QMenu>

XModflowModelChildItem::XModflowModelChildItem(XModflowItem* modelItem, XItem* parent, const QString& caption)
    : XItem(parent, caption), m_modelItem(modelItem)
{
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

ZModflowData* XModflowModelChildItem::model() const
{
    // Null when the node has no model item, so callers must check the result.
    return m_modelItem ? m_modelItem->model() : nullptr;
}

void XModflowModelChildItem::showSettings()
{
    dropHighlight(true);
    if (isVisibleInTree() && m_modelItem) {
        m_modelItem->showOwnTables();
    } else {
        showDefaultTables();
    }
    if (XToolMenu* tools = toolMenu())
        tools->disableModpathTool();
}

// Sub-folders are emptied and kept; every other child goes with its stored record.
void XModflowModelChildItem::removeAllChildren()
{
    // An empty folder returns here, before the project is marked as changed.
    if (childCount() == 0)
        return;
    WaitScope wait;
    markProjectChanged();
    for (XItem* child = XItem::fromTreeItem(QTreeWidgetItem::child(0)); child;) {
        // Taken before the delete below, after which the child can no longer lead to its sibling.
        XItem* next = nextSibling(child);
        // With two items and one sub-folder, childCount() goes from 3 to 1: the sub-folder stays,
        // emptied by the same method.
        if (child->m_bIsFolder) {
            child->removeAllChildren();
        } else {
            child->hideObject(true);
            child->removeDataFromDatabase();
            delete child;
        }
        child = next;
    }
    UpdateOnMapLegend();
}

void XModflowModelChildItem::showContextMenu()
{
    QMenu menu(treeWidget());
    menu.addAction(QIcon(":/images/add.png"), "Add...", this, &XItem::AddXItem);
    if (childCount() > 0) {
        menu.addSeparator();
        menu.addAction(QIcon(":/images/show.png"), "Show All Items", this, &XItem::showAllObjects);
        menu.addAction(QIcon(":/images/hide.png"), "Hide All Items", this, &XItem::hideAllObjects);
        // Having no session counts as not busy.
        if (!session() || !session()->busy) {
            menu.addSeparator();
            menu.addAction(QIcon(":/images/remove.png"), "Remove All Items", this, &XItem::removeAllObjects);
        }
    }
    XObjectList::execMenu(menu);
}

bool XModflowModelChildItem::addNewItem(const ModelChildItemFactory& create, const ModelChildItemRequest& request)
{
    if (!create)
        return false;
    // Reading the results and drawing a map take seconds.
    WaitScope wait;
    XItem* item = create(request);
    if (!item)
        return false;
    // The factory hands over ownership, so a half-made item is deleted here and the tree's state
    // and the map stay untouched.
    if (!item->m_bCreated) {
        delete item;
        return false;
    }
    setOnUpwards(true);
    setOn(true);
    setExpanded(true);
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget())) {
        tree->setCurrentItem(item);
        tree->ClickedItem(item, 0);
    }
    // An item without data keeps the m_objectId it already has.
    if (item->getData())
        item->m_objectId = item->getData()->m_id;
    if (mapView())
        mapView()->render();
    return true;
}
