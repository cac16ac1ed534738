/*
 * Shows the project's objects as a tree of top folders and turns the tree's signals into calls on
 * the items behind the entries. The folders come from a maker function at construction, and their
 * order then decides lookups, snapping and the layout of the stored objects. A click or a new
 * current entry leads to the item's settings, and a changed check box to its visibility on the
 * map. The session's flags and each item's destroying mark hold these reactions back while the
 * project closes or an item is being deleted.
 */
#include "gui/tree/XObjectList.h"

#include "gui/app/ShellParts.h"
#include "core/tree/ZObjectData.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/VObject.h"
#include "gui/tree/XFolder.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

XObjectList::XObjectList(ShellParts& parts, TreeFolderStates* folderStates, QWidget* parent)
    : QTreeWidget(parent), m_parts(parts), m_mapView(&parts.mapView), m_folderStates(folderStates)
{
    // Without the drop flag on the invisible root, an entry cannot be dropped at the top level
    // beside the folders.
    invisibleRootItem()->setFlags(invisibleRootItem()->flags() & ~Qt::ItemIsDropEnabled);
    setLineWidth(1);
    setMinimumWidth(0);
    setColumnCount(1);
    setHeaderLabel("Table of Objects");
    header()->setSectionResizeMode(QHeaderView::Stretch);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setSortingEnabled(false);

    // The maker has to be set before the list is constructed, otherwise the list stays without
    // folders. It runs ahead of the connections below, so entries made here do not reach the
    // slots.
    if (folderMaker())
        m_folders = folderMaker()(this);

    connect(this, &QTreeWidget::itemClicked, this, &XObjectList::ClickedItem);
    connect(this, &QTreeWidget::itemCollapsed, this, &XObjectList::collapsedItem);
    connect(this, &QTreeWidget::itemExpanded, this, &XObjectList::expandedItem);
    connect(this, &QTreeWidget::currentItemChanged, this, &XObjectList::currentItemChanged_Slot);
    connect(this, &QTreeWidget::itemChanged, this, &XObjectList::itemChangedSlot);
    setMouseTracking(true);
}

XObjectList::~XObjectList()
{
    // The items' hide steps must not reach back into a tree that is half gone.
    blockSignals(true);
}

// Returns a reference to one function shared by all lists; callers set it by assigning to the
// result. The local static is built on first use, so it does not depend on initialisation order
// between source files.
std::function<QList<XFolder*>(XObjectList*)>& XObjectList::folderMaker()
{
    static std::function<QList<XFolder*>(XObjectList*)> maker;
    return maker;
}

std::function<void(QMenu&)>& XObjectList::menuHandler()
{
    static std::function<void(QMenu&)> handler;
    return handler;
}

std::function<void()>& XObjectList::saveAsHandler()
{
    static std::function<void()> handler;
    return handler;
}

void XObjectList::execMenu(QMenu& menu)
{
    if (menuHandler())
        menuHandler()(menu);
    else
        menu.exec(QCursor::pos());
}

XFolder* XObjectList::topFolder(const QString& caption) const
{
    for (XFolder* folder : m_folders)
        if (folder->text(0) == caption)
            return folder;
    return nullptr;
}

void XObjectList::redrawShownObjects()
{
    QList<XItem*> items;
    for (const char* name : {"Shapefiles", "Models"})
        if (XFolder* folder = topFolder(QLatin1String(name)))
            items += folder->getChildItems(true);
    // Drawn from the bottom layer up: the largest layer number first.
    std::stable_sort(items.begin(), items.end(), [](XItem* a, XItem* b) {
        const int layerA = a->getData() ? a->getData()->m_Layer : 0;
        const int layerB = b->getData() ? b->getData()->m_Layer : 0;
        return layerA > layerB;
    });
    // Lives to the end of the function, so the folder refreshes after the loop are covered as well
    // as the items' own redraws.
    XItem::RedrawOnly redraw;
    for (XItem* item : items) {
        // Asked again before each item, since the view may begin to close during the walk; the
        // remaining items and the last two folders are then left alone.
        if (m_mapView->isClosing())
            return;
        item->markForRedraw();
        item->updateObject(false);
    }
    for (const char* name : {"Views", "Raster Maps"})
        if (XFolder* folder = topFolder(QLatin1String(name)))
            folder->refreshShownChildren();
}

XFolder* XObjectList::folderOfType(const QString& typeName) const
{
    // Folders without a type name are passed over, so an empty type finds no folder instead of the
    // first unnamed one.
    for (XFolder* folder : m_folders)
        if (!folder->typeName.isEmpty() && folder->typeName == typeName)
            return folder;
    return nullptr;
}

QList<QList<ZObjectData*>> XObjectList::storedObjects() const
{
    QList<QList<ZObjectData*>> objects;
    for (XFolder* folder : m_folders) {
        QList<ZObjectData*> children;
        for (int i = 0; i < folder->childCount(); ++i) {
            XItem* child = XItem::fromTreeItem(folder->child(i));
            // A null keeps the place of a child without data, so index i in the inner list stays
            // the index of the child in its folder.
            children.append(child ? child->getData() : nullptr);
        }
        objects.append(children);
    }
    return objects;
}

void XObjectList::addObject(QString key, QString objectType)
{
    if (XFolder* folder = folderOfType(objectType)) {
        folder->loadItem(key);
        repaint();
    }
}

XItem* XObjectList::selectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : XItem::fromTreeItem(selected.first());
}

void XObjectList::removeObject()
{
    QMessageBox question(QMessageBox::Question, QApplication::applicationName(),
                         "Do you want to remove the selected item?", QMessageBox::NoButton,
                         window());
    QPushButton* yes = question.addButton("&Yes", QMessageBox::YesRole);
    QPushButton* no = question.addButton("&No", QMessageBox::NoRole);
    question.setDefaultButton(no);
    question.exec();
    if (question.clickedButton() != yes)
        return;
    try {
        XItem::showDefaultTables();
        XItem* item = selectedItem();
        if (!item)
            return;
        // The item is hidden and its highlight dropped while it still exists, because both steps
        // work through the item or the map's reference to it.
        item->hideObject(true);
        if (m_mapView && m_mapView->highlightOwner == static_cast<QObject*>(item))
            m_mapView->dropHighlight(true);
        XItem::showDefaultTables();
        // Model items, base-map layers and the text logo join in here with their own subsystems.
        item->removeDataFromDatabase();
        // Deleting the entry can make another one current and emit signals; the slots below ignore
        // an item that carries this mark.
        item->m_bDestroying = true;
        delete item;
        m_parts.session.markChanged();
    } catch (...) {
    }
}

void XObjectList::expandedItem(QTreeWidgetItem* item)
{
    if (auto* folder = dynamic_cast<XFolder*>(XItem::fromTreeItem(item)))
        folder->setExpanded(true);
}

void XObjectList::collapsedItem(QTreeWidgetItem* item)
{
    if (auto* folder = dynamic_cast<XFolder*>(XItem::fromTreeItem(item)))
        folder->setExpanded(false);
}

void XObjectList::ClickedItem(QTreeWidgetItem* entry, int)
{
    XItem* item = XItem::fromTreeItem(entry);
    if (item && item->isDisabledInTree())
        return;
    // Making the entry current already shows its settings through currentItemChanged, but that
    // signal stays silent when the entry was current before. The call below covers that second
    // click.
    setCurrentItem(entry);
    if (item && !m_parts.session.busy)
        item->showSettings();
}

void XObjectList::currentItemChanged_Slot(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    XItem* item = XItem::fromTreeItem(current);
    if (item && !item->isDisabledInTree() && !item->m_bDestroying && !m_parts.session.closing)
        item->showSettings();
}

void XObjectList::itemChangedSlot(QTreeWidgetItem* entry, int column)
{
    if (column != 0 || m_parts.session.closing)
        return;
    XItem* item = XItem::fromTreeItem(entry);
    if (!item || item->isDisabledInTree() || item->m_bDestroying)
        return;
    // The signal also comes for changes other than the check box, such as a new caption, and then
    // applies the present state again. A partially checked entry counts as on.
    item->setVisible(entry->checkState(0) != Qt::Unchecked, true);
    item->showSettings();
}

void XObjectList::contextMenuEvent(QContextMenuEvent* event)
{
    if (XItem* item = XItem::fromTreeItem(itemAt(event->pos()))) {
        item->showContextMenu();
        event->accept();
    }
}

bool XObjectList::snapLegendEdge(int edge, XItem* moving, double* value, double tolerance)
{
    if (!moving)
        return false;
    // The first folder that finds a matching edge ends the search, so with two candidates within
    // tolerance the earlier folder wins, even if the later one is nearer.
    for (XFolder* folder : m_folders)
        if (folder->snapLegendEdge(edge, moving, value, tolerance))
            return true;
    return false;
}

void XObjectList::restoreFolderStates()
{
    for (XFolder* folder : m_folders)
        folder->restoreFolderState();
}
