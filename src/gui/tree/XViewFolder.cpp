/*
 * Makes view items from the current map, a polygon or a stored key and adds them to the folder.
 * New views pass through adoptView, which also switches the folder on, expands it and selects the
 * view; loaded views skip these steps.
 */
#include "gui/tree/XViewFolder.h"

#include "gui/tree/XObjectList.h"
#include "gui/tree/XViewItem.h"

namespace {

XViewFolder* currentInstance = nullptr;

}  // namespace

XViewFolder::XViewFolder(XObjectList* tree, const QString& text) : XFolder(tree, text)
{
    typeName = "View";
    m_stateSlot = 7;
    currentInstance = this;
}

XViewFolder::~XViewFolder()
{
    // A folder made later may have taken the pointer over, and then it must stay.
    if (currentInstance == this)
        currentInstance = nullptr;
}

XViewFolder* XViewFolder::instance() { return currentInstance; }

void XViewFolder::showContextMenu() { showFolderMenu("Add Current View..."); }

void XViewFolder::adoptView(XItem* view)
{
    // After a refusal the view is not touched again.
    if (!adoptNewChild(view, false))
        return;
    setOnUpwards(true);
    setOn(true);
    setExpanded(true);
    if (auto* tree = qobject_cast<XObjectList*>(treeWidget())) {
        tree->setCurrentItem(view);
        // Selecting an item from code emits no click signal, so the click handler is called
        // directly.
        tree->ClickedItem(view, 0);
    }
}

void XViewFolder::AddXItem() { adoptView(new XViewItem(this, QStringLiteral("View"))); }

void XViewFolder::createViewFromPolygon(const ZComplexPolygon2D& outline)
{
    adoptView(new XViewItem(this, outline, QStringLiteral("View")));
}

void XViewFolder::loadItem(const QString& key)
{
    adoptNewChild(new XViewItem(this, key, QStringLiteral("View")), isExpanded());
}
