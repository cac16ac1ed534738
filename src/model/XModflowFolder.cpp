/*
 * Manages the model items below one tree folder: loading, creating and activating them. loadItem
 * and AddNewModel both end in SetActiveModel, which records the active model in gAppData and then
 * updates the highlight and the window's menus. Code here must cope with items that have no model
 * and with a missing gAppData or main window.
 */
#include "model/XModflowFolder.h"

#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "app/Mainform.h"
#include "tree/TreeScopes.h"

#include <QTreeWidget>

XModflowFolder::XModflowFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    typeName = QStringLiteral("Modflow Model");
    m_stateSlot = 0;
}

QList<XModflowItem*> XModflowFolder::GetModelItems() const
{
    QList<XModflowItem*> items;
    for (int i = 0; i < childCount(); ++i)
        if (auto* item = dynamic_cast<XModflowItem*>(XItem::fromTreeItem(child(i))))
            items << item;
    return items;
}

QStringList XModflowFolder::GetModelIds() const
{
    QStringList ids;
    for (XModflowItem* item : GetModelItems())
        if (item->model())
            ids << item->model()->m_id;
    return ids;
}

void XModflowFolder::setVisible(bool on, bool render)
{
    XFolder::setVisible(on, render);
    Mainform* window = gAppData ? gAppData->mainWindow : nullptr;
    if (!window)
        return;
    if (!on) {
        window->setMenusEnabled(false);
        return;
    }
    // Showing the folder enables the menus only for the active model, and only if it is switched
    // on and no package of it is being edited.
    for (XModflowItem* item : GetModelItems()) {
        ZModflowData* model = item->model();
        if (item->isOn() && gAppData->activeModel == item && model && !model->editingData)
            window->setMenusEnabled(true);
    }
}

void XModflowFolder::loadItem(const QString& key)
{
    auto* item = new XModflowItem(this, key, tr("Loading model..."));
    if (!adoptNewChild(item, false))
        return;
    if (gAppData && item->model()->m_id == gAppData->activeModelId)
        SetActiveModel(item);
}

XModflowItem* XModflowFolder::AddNewModel(const std::function<bool(ZModflowDiscretization&)>& settings)
{
    auto* item = new XModflowItem(this, QStringLiteral("New Model"), settings);
    // No model means the settings were not accepted; the item is marked as being destroyed before
    // its deletion.
    if (!item->model()) {
        item->m_bDestroying = true;
        delete item;
        return nullptr;
    }
    setOnUpwards(true);
    setOn(true);
    setExpanded(true);
    if (treeWidget())
        treeWidget()->setCurrentItem(item);
    item->m_objectId = item->model()->m_id;
    SetActiveModel(item);
    return item;
}

void XModflowFolder::SetActiveModel(XItem* target)
{
    auto* item = dynamic_cast<XModflowItem*>(target);
    if (!item || !item->model() || !gAppData)
        return;
    XModflowItem* current = gAppData->activeModel;
    // A package still being edited in the old model must be closed first; if that is refused, the
    // old model stays active.
    if (current && current != item && current->model() && current->model()->editingData
        && !current->EndPackageEditing(current->model()->editingData, true))
        return;
    WaitCursorScope wait;
    if (current)
        dropHighlight(false);
    item->m_objectId = item->model()->m_id;
    gAppData->activeModelId = item->model()->m_id;
    gAppData->activeModel = item;
    // Resets every model item to the folder's own background, so that just one ends up yellow.
    for (XModflowItem* model : GetModelItems())
        model->setBackground(0, background(0));
    item->setBackground(0, QBrush(Qt::yellow));
    if (Mainform* window = gAppData->mainWindow) {
        window->endEditMode();
        window->setMenusEnabled(item->isVisibleInTree());
        window->updateModelMenus(item);
    }
}
