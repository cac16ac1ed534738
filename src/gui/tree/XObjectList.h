#pragma once

#include <QList>
#include <QTreeWidget>

#include <functional>

class MapView;
struct ShellParts;
struct TreeFolderStates;
class QMenu;
class XFolder;
class XItem;
class ZObjectData;

// The object tree of the "Table of Contents" dock: seven top-level folders holding every
// object of the project. It loads stored objects into their folder, turns clicks, check-box
// changes, expansion and right clicks into the items' operations and removes the selected item.
class XObjectList : public QTreeWidget
{
    Q_OBJECT

public:
    // The items of the tree are handed the shell's parts (its session, preferences, map view,
    // model selection, ...); the folders record and restore their states in folderStates
    // (nowhere without them).
    XObjectList(ShellParts& parts, TreeFolderStates* folderStates, QWidget* parent = nullptr);
    ~XObjectList() override;

    ShellParts& shellParts() const { return m_parts; }
    MapView* mapView() const { return m_mapView; }
    TreeFolderStates* folderStates() const { return m_folderStates; }
    XItem* selectedItem() const;
    bool snapLegendEdge(int edge, XItem* moving, double* value, double tolerance);
    void restoreFolderStates();
    const QList<XFolder*>& folders() const { return m_folders; }
    XFolder* folderOfType(const QString& typeName) const;
    // The top-level folder with that caption ("Base Maps", "Views", ...); null when there is none.
    XFolder* topFolder(const QString& caption) const;
    // Draws the shown objects again for a new view of the map: shapefiles and models from the
    // bottom layer up, views and raster maps refreshed; nothing stored changes.
    void redrawShownObjects();
    // The data objects of every folder's children in tree order (null where a child has none),
    // as the project save writes them.
    QList<QList<ZObjectData*>> storedObjects() const;

    // Context menus go through here, so the program pops them up at the cursor and tests can
    // read them instead.
    static void execMenu(QMenu& menu);
    static std::function<void(QMenu&)>& menuHandler();
    // "Save As" of the File menu, run by the fatal path of the tree-wide walks.
    static std::function<void()>& saveAsHandler();
    // Makes the top-level folders of a new tree, in their order; installed at start-up, because
    // the folders of the maps and the models stand above the tree. Without one the tree starts
    // empty.
    static std::function<QList<XFolder*>(XObjectList*)>& folderMaker();

public slots:
    void addObject(QString key, QString objectType);
    void removeObject();
    void expandedItem(QTreeWidgetItem* item);
    void collapsedItem(QTreeWidgetItem* item);
    void ClickedItem(QTreeWidgetItem* item, int column);
    void currentItemChanged_Slot(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void itemChangedSlot(QTreeWidgetItem* item, int column);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ShellParts& m_parts;
    MapView* m_mapView;
    TreeFolderStates* m_folderStates;
    QList<XFolder*> m_folders;
};
