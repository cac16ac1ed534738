#pragma once

#include "core/tree/ZItemLink.h"
#include "gui/canvas/HighlightOwner.h"
#include "gui/widgets/SettingsFileHolder.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <QTreeWidgetItem>

class MapView;
class ModelResultFiles;
class ModelSelection;
class ProjectSession;
class QAction;
class QMenu;
class QWidget;
class QTableWidget;
class QWidget;
class SectionView;
class VObject;
class XDiscretizationMenu;
class XMainWindow;
class XPropertyTableWidget;
class XvtkLogoRepresentation;
class XToolMenu;
class XvtkLogoWidget;
class ZObjectData;
class vtkProp;
struct EnginePaths;
struct Preferences;
struct ShellParts;

// Entry of the table of contents. It joins the tree entry with its check box, the data object,
// the visual object whose actors sit in the main renderer, the setting and property tables shown
// in the docks while the item is current, and an optional on-map legend drawn in the overlay
// renderer. An item is visible on the map only when it and every owner above it are checked.
// The virtual operations are the contract every kind of item overrides; their order is kept.
class XItem : public QObject,
              public QTreeWidgetItem,
              public ZItemLink,
              public HighlightOwner,
              public SettingsFileHolder
{
    Q_OBJECT

public:
    XItem(XItem* parent, const QString& text);
    XItem(QTreeWidget* tree, const QString& text);
    // The tree item behind a data object's link, when it is one.
    static XItem* of(ZItemLink* link) { return dynamic_cast<XItem*>(link); }
    ~XItem() override;

    XItem* nextSibling(XItem* item = nullptr) const;
    XItem* previousSibling(XItem* item = nullptr) const;
    bool isVisibleInTree() const;
    bool isDisabledInTree() const;
    void setOn(bool on) override;
    void setOnUpwards(bool on);

    virtual void ensureSettingTable() {}
    virtual void UpdateDisplay(bool) {}
    virtual bool hasActiveLegendWidget();
    virtual XItem* self() { return this; }
    void setExpanded(bool expand) override;
    bool isExpanded() const override;
    bool isOn() const override;
    virtual QString getClassName() const;
    virtual void editTransformation() {}
    void updateObject(bool) override;
    QString caption() const override { return text(0); }
    void setCaption(const QString& caption) override { setText(0, caption); }
    void setEnabled(bool enabled) override { setDisabled(!enabled); }
    virtual void setOpacity(double percent);
    // Draws the item in a row or column cross-section window.
    virtual void UpdateRowSectionView(int row, SectionView* view);
    virtual void UpdateColumnSectionView(int column, SectionView* view);
    virtual QTreeWidgetItem* firstChild() const;
    virtual void AppendCellValueRow() {}
    // The rows a map adds to the cell information table for a cell (its name and its value
    // there); folders of maps pass the call on to their shown maps.
    virtual void appendCellValueRows(int /*anyLayer*/, QTableWidget* /*table*/, int /*cellIndex*/, bool /*visible*/) {}
    virtual void showAll();
    virtual void hideAllChildren();
    virtual void removeAllChildren();
    virtual bool removeDataFromDatabase();
    virtual void removeFilesofAllChildren();
    virtual void resetChildrenFlag();
    virtual QStringList getChildNames(bool onlyOn) const;
    virtual QList<XItem*> getChildItems(bool onlyShown) const;
    virtual int getChildCount(bool onlyShown) const;
    virtual void refreshShownChildren();
    // Shows the results of the run that just ended, whose files run holds, as refreshShownChildren
    // shows the model: a shown folder hands the run to its items; an item of results reads the
    // run's files afresh even where its layer, period and step stay the same (the override), any
    // other draws itself again. A folder that is not shown hands its items the files only
    // (takeRunFiles), so that they read them afresh once shown.
    virtual void refreshAfterRun(const ModelResultFiles& run);
    // Takes the files of the run that just ended without drawing: a folder hands them to its
    // items, a map's readers forget what they read (the override).
    virtual void takeRunFiles(const ModelResultFiles& run);
    virtual void deleteAllChildren();
    virtual void refreshShownVisuals() {}
    virtual void restoreFolderState() {}
    virtual VObject* getVisual() const { return m_pVisual; }
    // The visual's highlight of the element taken off (as the map clears its highlight).
    void takeHighlightOff(const QString& id) override;
    virtual void showObject(bool render);
    virtual void hideObject(bool render);
    virtual void updateDateTime(QDate date, QTime time, bool force);
    virtual void pickObject(vtkProp* prop);
    virtual void updateSettingTable() {}
    virtual void UpdateLegend() {}
    ZObjectData* getData() const override { return m_pData; }
    virtual void showContextMenu() {}
    virtual void showPickMenu(const QString&) {}
    // The item's menu for a right click on the map where nothing was picked.
    virtual void showMapContextMenu() {}
    virtual void showSettings();
    virtual bool snapLegendEdge(int edge, XItem* moving, double* value, double tolerance);
    virtual void setVisible(bool on, bool render);
    virtual int getDepth() const;
    virtual bool updateLegendImage();
    // Lines the on-map legend shows under its title (a result map's run and shown time, say).
    virtual QStringList legendNotes() const { return {}; }
    // A flow run replaced the flow this item's results were computed from (pathlines tracked on
    // it, say): results that no longer match go. Most items keep what they show.
    virtual void dropResultsOfReplacedFlow() {}
    // Sets what makes the next updateObject rebuild the drawing rather than keep it (the map
    // view's full redraw asks for it).
    virtual void markForRedraw() {}

    // ---- The run a result layer comes from ----
    // What the item says of the run its results come from ("Run of <time>, stress periods 1 to
    // 2 of 2"); empty for an item that shows no run's results.
    virtual QString runOfResults() const { return QString(); }
    // Whether the model's input changed after that run, so that the results are not those of
    // the model as it is now.
    virtual bool modelChangedSinceRun() const { return false; }
    // Takes the answer again: a result layer of a changed model shows a warning sign beside
    // its name and says so in its tool tip (and, for a map, in its legend). True when the mark
    // came or went.
    bool refreshRunMark();
    // Why the item shows nothing although it is on: the results it showed were removed (the
    // concentrations of a transport run whose flow a newer flow run replaced). Such an item
    // carries the same mark, with these words as its tool tip; empty while it has its results.
    virtual QString resultsGoneNote() const { return QString(); }
    // Why the results shown are not all the run should have written (a concentration file that a
    // stopped run left short). Such an item carries the same mark, these words in its tool tip
    // after its run; empty while its results are whole.
    virtual QString incompleteResultsNote() const { return QString(); }
    bool runMarked() const { return m_runMarked; }
    // The words of the mark, as every place that shows it says them.
    static QString modelChangedNote();
    // The tree entry's sign and tool tip of the mark; the rest as the entry holds it.
    QVariant data(int column, int role) const override;

    // Kept for the data objects and project code that set the two members directly.
    void setDataObject(ZObjectData* data) { m_pData = data; }
    XItem* owner() const { return m_pOwner; }
    // An item takes the parts it works with from its owner or its tree (which the shell hands
    // them) as it is made; made under no owner or tree that has them, it ends the program (an item
    // that would silently mark no change and find no engine), unless a test allows it
    // (BareItemsForTests).
    // While one lives, items may be made without the shell's parts: the tests of a bare item.
    // Such an item has no map view, marks no change, takes each preference's default and finds
    // no engine program.
    class BareItemsForTests
    {
    public:
        BareItemsForTests() { ++s_bareItemsAllowed; }
        ~BareItemsForTests() { --s_bareItemsAllowed; }
        BareItemsForTests(const BareItemsForTests&) = delete;
        BareItemsForTests& operator=(const BareItemsForTests&) = delete;
    };
    // The map the item draws on: its owner's, or its tree's.
    MapView* mapView() const { return m_mapView; }
    // The map a visual of the item draws on: the item's; none without an item (a visual made
    // without one is handed its map view).
    static MapView* viewOf(const XItem* item);
    // The window the item's dialogs and message boxes open over (the main window); null without
    // one, where a dialog stands on its own.
    QWidget* dialogWindow() const;
    // The settings file of the person's choices and window states (the shell's); empty for a
    // bare item.
    QString settingsFilePath() const override { return m_settingsFile; }
    // The open project's session, which keeps the change mark; null for a bare item.
    ProjectSession* session() const { return m_session; }
    // The session's coordinate system is geographic; false without a session.
    bool isGeographicProject() const;
    // The person's preferences (the defaults for a bare item).
    const Preferences& preferences() const;
    // The engine and tool programs the runs are handed (none set for a bare item).
    const EnginePaths& enginePaths() const;
    // Whether the network answered the shell's online check; false for a bare item.
    bool isOnline() const { return m_online && *m_online; }
    // The active model and its period, layer and species; null for a bare item.
    ModelSelection* modelSelection() const { return m_selection; }
    // The main window's Tools and Discretization menus; null before the window has built them
    // and for a bare item.
    XToolMenu* toolMenu() const;
    XDiscretizationMenu* discretizationMenu() const;
    // Whether the Tools menu's `action` (XToolMenu::pinAction, ...) is checked; false without it.
    bool isToolChecked(QAction* XToolMenu::*action) const;
    // The session's change mark: raised (for good: a redraw keeping the mark does not put it
    // back down), read and put back; nothing without a session.
    void markProjectChanged() const;
    void markProjectChangedForGood() const;
    bool isProjectChanged() const;
    void setProjectChanged(bool changed) const;
    XPropertyTableWidget* settingTable() const { return m_pSettingTable; }
    XPropertyTableWidget* propertyTable() const { return m_pPropertyTable; }
    XvtkLogoWidget* legendWidget() const { return m_pLegendWidget; }
    bool isFolder() const { return m_bIsFolder; }
    static XItem* fromTreeItem(QTreeWidgetItem* entry);
    // The pixels of the pictures the objects of this item's tree keep in the project, this
    // item's own left out: what a picture added to it joins (BoundedPicture::refusalBeyondTheSum).
    qint64 picturePixelsOfTheOthers() const;

    // Steps shared by the items: the docks' default empty tables; showing this item's tables
    // in the docks, each only when the dock shows something else; dropping the highlight.
    // "Remove Item", then "Move Up" and "Move Down" where the entry can move.
    void addRemoveAndMoveActions(QMenu& menu);
    static void showDefaultTables();
    // Takes the item's tables out of the docks and deletes them; subclasses call it from their
    // destructors.
    void deleteTables();
    void showOwnTables();
    // The main window's docks the items' setting and property tables show in; null without them.
    static QWidget* settingDock();
    static QWidget* propertyDock();
    // The main window the items work in (its notes, edit modes and menus); null without one.
    static XMainWindow* mainWindow();
    // The shell gives the items its window and docks at its set-up, and null ones as it goes.
    static void setMainWindow(XMainWindow* window);
    static void setDocks(QWidget* settingDock, QWidget* propertyDock);
    void dropHighlight(bool render);
    // Resets the overlay renderer's clipping range and renders the render window.
    void renderOverlay();
    // The fatal path of the tree-wide walks: message, "Save As", quit.
    void fatalFailure(const QString& where) const;
    // While one lives, drawing items again (updateObject) does not mark the project changed:
    // what the drawing follows marked it already, or nothing changed.
    class RedrawOnly
    {
    public:
        RedrawOnly() { ++s_redrawOnly; }
        ~RedrawOnly() { --s_redrawOnly; }
        RedrawOnly(const RedrawOnly&) = delete;
        RedrawOnly& operator=(const RedrawOnly&) = delete;
    };
    // What an item's drawing made again (updateObject) says of the project: changed, unless a
    // RedrawOnly lives.
    void markRedrawn() const;

    bool m_bDestroying = false;
    bool m_bIsFolder = false;
    QString m_defaultFolder;
    bool m_updateFlags[3] = {true, true, true};
    bool m_bCreated = false;
    QString m_objectId;
    bool m_bOn = false;

public slots:
    virtual void FeaturePicked(const QString& id, int index = -1);
    virtual void AddXItem() {}
    virtual bool moveDown();
    virtual bool moveUp();
    virtual void showAllObjects();
    virtual void removeAllObjects();
    virtual void hideAllObjects();
    virtual void LogoWidgetOpacityChanged(int percent);
    virtual void UpdateOnMapLegend();
    virtual void DeleteOnMapLegend(bool render = true);
    virtual void CreateOnMapLegend();
    virtual void ToggleOnMapLegend();
    virtual void EnableOnMapLegendInteraction(bool on);
    virtual void terminateRun() {}
    virtual void Update() { updateObject(false); }

protected:
    // The mark of a changed model came or went: what else shows it follows (a map's legend).
    virtual void runMarkChanged() {}

    VObject* m_pVisual = nullptr;
    ZObjectData* m_pData = nullptr;
    XPropertyTableWidget* m_pPropertyTable = nullptr;
    XPropertyTableWidget* m_pSettingTable = nullptr;
    XvtkLogoRepresentation* m_pLegendRepresentation = nullptr;
    XvtkLogoWidget* m_pLegendWidget = nullptr;
    XItem* m_pOwner = nullptr;
    // The person's preferences the item may change (the model files' deletion, a run's choices);
    // null for a bare item.
    Preferences* preferencesToChange() const { return m_preferences; }

private:
    void takePartsOf(const XItem& owner);
    void takeShellParts(ShellParts& parts);
    void initialise();
    bool isShownUnderOwner() const;
    QList<XItem*> childItems() const;
    bool moveBy(int step);
    XItem* siblingAt(XItem* item, int offset) const;

private:
    // What the item works with, taken from its owner or its tree as it is made; null (empty)
    // for a bare item. The main window and its Discretization menu come and go with the window
    // (the menu after the tree's first items are made), so the item asks the shell's parts for
    // those two as it needs them.
    ProjectSession* m_session = nullptr;
    MapView* m_mapView = nullptr;
    ModelSelection* m_selection = nullptr;
    Preferences* m_preferences = nullptr;
    const EnginePaths* m_engines = nullptr;
    const bool* m_online = nullptr;
    QString m_settingsFile;
    const ShellParts* m_windowParts = nullptr;

    bool m_runMarked = false;
    static inline int s_redrawOnly = 0;
    static inline int s_bareItemsAllowed = 0;
    static inline XMainWindow* s_mainWindow = nullptr;
    static inline QWidget* s_settingDock = nullptr;
    static inline QWidget* s_propertyDock = nullptr;
};
