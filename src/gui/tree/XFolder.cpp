/*
 * Gives the tree's top-level folders their stored states, their menu and the handling of new
 * children. Expanding or showing a folder first records the state in the slot storedStates finds,
 * then lets XItem act on it. Restoring goes through the same setters, so the slot and the tree
 * stay in step.
 */
#include "gui/tree/XFolder.h"

#include "core/project/BusyScope.h"

#include "gui/app/TreeFolderStates.h"
#include "core/tree/ZObjectData.h"
#include "gui/canvas/VObject.h"
#include "gui/tree/XObjectList.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>

XFolder::XFolder(XObjectList* tree, const QString& text) : XItem(static_cast<QTreeWidget*>(tree), text)
{
    m_bIsFolder = true;
}

XFolder::~XFolder() = default;

QString XFolder::getClassName() const { return QStringLiteral("XFolder"); }

void XFolder::refreshShownVisuals()
{
    if (!isVisibleInTree())
        return;
    // Marks the session busy while the visuals refresh; the scope ends on an exception as well.
    BusyScope busy(session());
    try {
        for (int i = 0; i < childCount(); ++i) {
            XItem* child = fromTreeItem(QTreeWidgetItem::child(i));
            if (child && child->isOn() && child->getVisual())
                child->getVisual()->RefreshHook();
        }
    } catch (...) {
        QMessageBox::warning(dialogWindow(), QApplication::applicationName(),
                             "Something went terribly wrong. Please save your file.\n"
                             "The application will be closed after saving the file.");
        // The save handler may be unset. Exit only tells the event loop to end, so this method
        // still returns to its caller.
        if (XObjectList::saveAsHandler())
            XObjectList::saveAsHandler()();
        QCoreApplication::exit(0);
    }
}

void XFolder::showSettings()
{
    showDefaultTables();
    dropHighlight(true);
}

// Null for a slot of -1, for a folder outside an XObjectList or for a tree without states; callers
// then skip the recording.
TreeFolderStates* XFolder::storedStates() const
{
    auto* tree = qobject_cast<XObjectList*>(treeWidget());
    return tree && m_stateSlot >= 0 ? tree->folderStates() : nullptr;
}

void XFolder::setExpanded(bool open)
{
    if (TreeFolderStates* states = storedStates())
        states->open[size_t(m_stateSlot)] = open;
    XItem::setExpanded(open);
}

void XFolder::setVisible(bool on, bool render)
{
    if (TreeFolderStates* states = storedStates())
        states->on[size_t(m_stateSlot)] = on;
    XItem::setVisible(on, render);
}

void XFolder::restoreFolderState()
{
    const TreeFolderStates* states = storedStates();
    if (!states)
        return;
    // Read before setExpanded, so that nothing expanding sets off can alter the value to be
    // restored.
    const bool on = states->on[size_t(m_stateSlot)];
    setExpanded(states->open[size_t(m_stateSlot)]);
    setOn(on);
}

void XFolder::showFolderMenu(const QString& addText)
{
    QMenu menu(treeWidget());
    if (!addText.isEmpty())
        menu.addAction(QIcon(":/images/add.png"), addText, this, &XItem::AddXItem);
    if (childCount() > 0) {
        menu.addSeparator();
        menu.addAction(QIcon(":/images/show.png"), "Show All Items", this, &XItem::showAllObjects);
        menu.addAction(QIcon(":/images/hide.png"), "Hide All Items", this, &XItem::hideAllObjects);
        // Removal is offered only while the session is not busy; showing and hiding stay
        // available.
        if (!(session() && session()->busy)) {
            menu.addSeparator();
            menu.addAction(QIcon(":/images/remove.png"), "Remove All Items", this, &XItem::removeAllObjects);
        }
    }
    XObjectList::execMenu(menu);
}

// On false the child has been deleted, and the caller must not use its pointer again.
bool XFolder::adoptNewChild(XItem* child, bool makeCurrent)
{
    if (!child->m_bCreated || !child->getData()) {
        delete child;
        return false;
    }
    child->m_objectId = child->getData()->m_id;
    if (makeCurrent && treeWidget())
        treeWidget()->setCurrentItem(child);
    return true;
}
