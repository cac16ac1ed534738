/*
 * Adds, loads, activates and removes the project's models, which are the XModflowItem children of
 * this folder. New and imported models share one path: an item is built, a callback sets it up,
 * and adoptAddedModel either deletes it or makes it current and active. SetActiveModel is the one
 * place that switches models, and it first ends package editing in the old one. The models are
 * read from the tree at each use, so there is no second list to keep in step.
 */
#include "gui/model/XModflowFolder.h"
#include "core/app/Preferences.h"
#include "gui/canvas/MapView.h"
#include "gui/widgets/XDiscretizationMenu.h"

#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/ModelMapRotation.h"
#include "core/model/ZModflowData.h"
#include "gui/app/XMainWindow.h"
#include "core/project/BusyScope.h"
#include "gui/tree/WindowUpdateHold.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/PeriodicEvents.h"
#include "core/interaction/UserInteraction.h"
#include "gui/tree/XObjectList.h"
#include "gui/canvas/XCanvas3D.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// A Yes/No question over `window`; true only for Yes.
bool confirmed(QWidget* window, const QString& text, bool noIsDefault)
{
    QMessageBox question(QMessageBox::Question, QApplication::applicationName(), text, QMessageBox::NoButton,
                         window);
    QPushButton* yes = question.addButton("&Yes", QMessageBox::YesRole);
    QPushButton* no = question.addButton("&No", QMessageBox::NoRole);
    question.setDefaultButton(noIsDefault ? no : yes);
    question.exec();
    // Comparing with the Yes button makes every other way of closing the box count as No.
    return question.clickedButton() == yes;
}

}  // namespace

XModflowFolder::XModflowFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    typeName = QStringLiteral("Modflow Model");
    m_stateSlot = 0;
}

// Returns the models in tree order and skips children of other types. An item in the list may
// still have no model, so callers test model().
QList<XModflowItem*> XModflowFolder::GetModelItems() const
{
    QList<XModflowItem*> items;
    for (int i = 0; i < childCount(); ++i)
        if (auto* item = dynamic_cast<XModflowItem*>(XItem::fromTreeItem(child(i))))
            items << item;
    return items;
}

void XModflowFolder::UpdateRotation()
{
    const QList<XModflowItem*> items = GetModelItems();
    // Returns before the project is marked as changed, so an empty folder leaves it untouched.
    if (items.isEmpty())
        return;
    bool waitSet = setWaitCursor();
    markProjectChanged();
    for (XModflowItem* item : items) {
        if (ZModflowData* model = item->model())
            ModelMapRotation::applyGeoreference(*model);
        item->resetChildrenFlag();
    }
    restoreWaitCursor(waitSet);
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
    XMainWindow* window = mainWindow();
    if (!window)
        return;
    if (!on) {
        window->setMenusEnabled(false);
        return;
    }
    // Showing the folder is not enough to enable the menus: the active model must itself be on and
    // must not have a package open for editing.
    for (XModflowItem* item : GetModelItems()) {
        ZModflowData* model = item->model();
        if (item->isOn() && item->isActiveModel() && model && !model->packageSet().editingData)
            window->setMenusEnabled(true);
    }
}

void XModflowFolder::loadItem(const QString& key)
{
    auto* item = new XModflowItem(this, key, tr("Loading model..."));
    // When the child is not adopted the item must not be used any further here.
    if (!adoptNewChild(item, false))
        return;
    // Only the model whose id the session holds as active is activated, so loading the others
    // leaves the selection alone.
    if (session() && item->model()->m_id == session()->activeModelId)
        SetActiveModel(item);
}

XModflowItem* XModflowFolder::AddNewModel(const std::function<bool(ZModflowDiscretization&)>& settings)
{
    // The settings are captured by reference, so the callback must have run before this call
    // returns.
    return addSetUpNewModel([&settings](ZModflowData&, ZModflowDiscretization& dis) { return settings(dis); });
}

XModflowItem* XModflowFolder::addSetUpNewModel(
    const std::function<bool(ZModflowData&, ZModflowDiscretization&)>& setup)
{
    // Read before the item is built, so that adoptAddedModel can put the flag back if the set-up
    // yields no model.
    const bool projectModified = isProjectChanged();
    auto* item = new XModflowItem(this, QStringLiteral("New Model"), XModflowItem::ToBeMade());
    ZModflowData* model = item->model();
    item->createNewModel([&setup, model](ZModflowDiscretization& dis) { return setup(*model, dis); });
    return adoptAddedModel(item, projectModified);
}

XModflowItem* XModflowFolder::AddImportedModel(const std::function<bool(ZModflowData&)>& setup)
{
    // The import is one change of the map: its items, grid, camera and tables draw one frame.
    const XCanvas3D::RenderHold oneFrame(mapView() ? mapView()->canvas() : nullptr);
    const bool projectModified = isProjectChanged();
    auto* item = new XModflowItem(this, QStringLiteral("Modflow Model"), XModflowItem::ToBeMade());
    // The window stays painted between the import's steps; the person's input waits for its end.
    PeriodicEvents events;
    item->importNameFile(setup, &events);
    // Updates are held only from here, after the import, so the window can still repaint between
    // the import's steps.
    const WindowUpdateHold activation(dialogWindow());
    return adoptAddedModel(item, projectModified);
}

XModflowItem* XModflowFolder::adoptAddedModel(XModflowItem* item, bool projectModified)
{
    // An item left without a model is the sign that the set-up did not succeed.
    if (!item->model()) {
        // Set before the delete so that code running during destruction can see it.
        item->m_bDestroying = true;
        delete item;
        // A cancelled or refused set-up adds nothing: the item built for it changed nothing.
        setProjectChanged(projectModified);
        return nullptr;
    }
    // The folder, its parents and the item become visible before activation, because
    // SetActiveModel enables the menus only for an item visible in the tree.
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
    ModelSelection* selection = modelSelection();
    if (!item || !item->model() || !selection)
        return;
    XModflowItem* current = selection->activeModel();
    // If ending the package edit fails, the switch is given up and the old model stays active.
    // Choosing the model that is already active leaves its edit running.
    if (current && current != item && current->model() && current->model()->packageSet().editingData
        && !current->EndPackageEditing(current->model()->packageSet().editingData, true))
        return;
    WaitScope wait;
    // Done while the old model is still the selected one.
    if (current)
        dropHighlight(false);
    item->m_objectId = item->model()->m_id;
    selection->setActiveModel(item);
    // All models get the folder's own background first, so that only the active one is yellow
    // afterwards.
    for (XModflowItem* model : GetModelItems())
        model->setBackground(0, background(0));
    item->setBackground(0, QBrush(Qt::yellow));
    if (XMainWindow* window = mainWindow()) {
        window->endEditMode();
        window->setMenusEnabled(item->isVisibleInTree());
        selection->announceModelMenusChanged(item);
    }
    // The period, step, layer and species lists show the new model's position.
    if (XDiscretizationMenu* selectors = discretizationMenu()) {
        selectors->refillSelectors();
        // A model whose package is still being edited keeps its present mode.
        if (!item->model()->packageSet().editingData)
            selectors->enterNavigationMode();
    }
}

void XModflowFolder::showContextMenu()
{
    // No menu opens while the map view is in a nonzero interaction mode.
    if (mapView() && mapView()->interactionMode != 0)
        return;
    QMenu menu(treeWidget());
    addCreateActions(menu);
    // Removal is not offered for an empty folder or while the session is still opening.
    if (childCount() > 0 && !(session() && session()->opening)) {
        menu.addSeparator();
        menu.addAction(QIcon(":/images/remove.png"), "Remove All Models", this, &XModflowFolder::removeAllObjects);
    }
    XObjectList::execMenu(menu);
}

void XModflowFolder::removeFilesofAllChildren()
{
    if (childCount() == 0)
        return;
    WaitScope wait;
    markProjectChanged();
    // Each model is reached through its tree item, so this has to run while the children still
    // exist.
    for (XModflowItem* item : GetModelItems())
        if (item->model())
            item->model()->RegisterModelFolder();
}

// Removal needs a Yes, with No as the default. Whether the generated files go too is then settled
// by the preference or a second question.
void XModflowFolder::removeAllObjects()
{
    if (!confirmed(dialogWindow(), "Do you want to remove all models?", true))
        return;
    Preferences* preferences = preferencesToChange();
    const int option = Preferences::orDefaults(preferences).deleteModelFileOption;
    // Option 0 deletes the files and option 1 keeps them, both without asking; any other value
    // asks, with Yes as the default.
    const bool deleteFiles =
        option == 0 || (option != 1 && confirmed(dialogWindow(), "Do you want to delete the model generated files?", false));
    if (preferences) {
        // The decision is stored in the preferences before any item is removed.
        preferences->deleteModelFiles = deleteFiles;
        mapView()->setBaseMapRefresh(1);
    }
    try {
        // The files come first, because removing the children takes away the items that lead to
        // the models.
        if (deleteFiles)
            removeFilesofAllChildren();
        removeAllChildren();
        if (preferences) {
            if (XMainWindow* window = mainWindow()) {
                window->endEditMode();
                window->setMenusEnabled(false);
            }
            modelSelection()->clear();
        }
    } catch (...) {
    }
}
