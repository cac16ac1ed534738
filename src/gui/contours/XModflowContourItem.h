#pragma once

#include "core/contours/ContourModelParts.h"
#include "gui/tree/XItem.h"

#include <QDateTime>
#include <QList>
#include <QPixmap>
#include <QString>

class ModelPackageSet;
class QMenu;
class VModflowContour;
class XModflowItem;
class ZModflowContour;
class ZModflowData;

// The tree item of a contour map and the base of every kind of contour item. It owns the map's
// data object (a ZModflowContour), its visual (a VModflowContour) and its setting table, keeps
// the data in step with the model's layer, period, step, species and date by the map's Sync
// mode, lists the map's classes as check rows below itself and offers the map's commands.
//
// It tells the visual what must be rebuilt: the lines and labels (line refresh) and the colour
// bands (fill refresh); whoever changes what a map shows sets them, and a successful rebuild in
// updateObject clears them.
//
// A kind of map derives from it and, in its constructors, makes the data object (setDataObject),
// the visual (setVisual) and, where it has one, the setting table (setSettingTable), then calls
// finishCreation; everything else (following the model, legend rows, refresh, commands) is
// inherited.
class XModflowContourItem : public XItem
{
    Q_OBJECT

public:
    // A map of the model item's model in a folder of the model item; connects the model item's
    // data-changed and edit-finished signals.
    XModflowContourItem(XModflowItem* modelItem, XItem* parent, const QString& name);
    // A map at the top of a tree of its own (its data object still knows its model).
    XModflowContourItem(QTreeWidget* tree, const QString& text);
    ~XModflowContourItem() override;

    void UpdateDisplay(bool refreshTable) override;
    QString getClassName() const override { return QStringLiteral("XModflowContourItem"); }
    void updateObject(bool) override;
    // Takes the run's files (ZModflowContour::takeResultFiles) and reads them afresh: a map in
    // Manual mode takes the model's layer and species then, one in Auto mode rebuilds.
    void refreshAfterRun(const ModelResultFiles& run) override;
    void takeRunFiles(const ModelResultFiles& run) override;
    // The map's value at a cell for the cell information table.
    void appendCellValueRows(int mode, QTableWidget* table, int cellIndex3D, bool visible) override;
    void showAll() override;
    void hideAllChildren() override;
    void showObject(bool render) override;
    void hideObject(bool render) override;
    void UpdateLegend() override;
    // A result map's legend names the run its values come from and what it shows of it: the
    // stress period, time step and date; nothing for a map of no run.
    QStringList legendNotes() const override;
    // The run and periods of the map's values (empty for a map of no run), and whether the model
    // changed after that run wrote them.
    QString runOfResults() const override;
    bool modelChangedSinceRun() const override;
    void showContextMenu() override;
    // Writes the traced lines and the strokes of their labels into a new line shapefile.
    virtual bool ExportContoursToShapefile(const QString& fileName);

    // The commands behind "Copy Current Layer" and "Copy All Layers" (destination: a sandbox's
    // ModelDataType number).
    void CopyCurrentLayerTo(int destinationType);
    void CopyAllLayersTo(int destinationType);

    ZModflowContour* contour() const;
    VModflowContour* contourVisual() const;
    ZModflowData* model() const;
    XModflowItem* modelItem() const { return m_modelItem; }
    void markForRefresh() { lineRefresh = fillRefresh = true; }
    void markForRedraw() override { markForRefresh(); }

    // The texts of the class rows for a set of levels, as UpdateLegend writes them.
    static QStringList legendTexts(const QList<double>& levels, bool colorFill, int format, int precision);
    // The entries of the context menu as built now ("-" for a separator), enabled or not.
    struct MenuEntry {
        QString text;
        bool enabled = true;
        QString toolTip;
    };
    QList<MenuEntry> contextMenuEntries();

    bool lineRefresh = true;
    bool fillRefresh = true;
    QString valueLabelSuffix;

public slots:
    void ExportToShapefile();
    void ExportMatrix();
    void DataChangedSlot(const QString& name);
    void ModelDataEditFinishedSlot(int type);
    void Refresh();
    void ChildItemStateChanged(bool on);
    void SetMatrixAsStartingHead();
    void CopyCurrentLayer();
    void CopyAllLayers();

protected:
    // The line of the legend that says what the map shows of its run.
    virtual QString shownTimeNote() const;
    // When the run wrote the file the map reads; null without one.
    QDateTime resultWrittenAt() const;
    // The legend and the setting table's result file row say what the mark says.
    void runMarkChanged() override;
    // The model of the map about to be made, model() from now on while the item holds a map,
    // and the parts of it the map reads (none without a model).
    ContourModelParts adoptMapModel(ZModflowData* model);
    // The package set of the adopted model; null without one.
    ModelPackageSet* mapPackages() const;
    void setVisual(VObject* visual) { m_pVisual = visual; }
    void setSettingTable(XPropertyTableWidget* table) { m_pSettingTable = table; }
    void sharePropertyTable();
    // The common end of a new map: show it, build its legend rows, open the folder, tick the
    // item and its owners, take the map's name as text and drop the refresh flags the first
    // drawing satisfied.
    void finishCreation();
    // The common end of a map read from the project: its text, its drawing when it is shown,
    // its legend rows and on-map legend, its setting table.
    void restoreStoredMap(XPropertyTableWidget* table);
    // A new map of a package's result file: says why (missingMessage), deletes the map and
    // answers false when the file held no record; otherwise takes the map as its data object with
    // a new key and, when it can be drawn, draws it with the contour setting table and finishes it.
    bool showNewResultMap(ZModflowContour* map, bool hasRecords, const QString& missingMessage);
    // A map stored with the project, its settings read: drawn with the contour setting table.
    void restoreResultMap(ZModflowContour* map);
    // The drawing of a package's result map (the two above); a plain contour drawing here.
    virtual VModflowContour* makeResultVisual(ZModflowContour* map);
    // Removes the actors the refresh flags name from the main renderer.
    void removeRefreshedActors();
    // afterRun: the shown values are those of the run that just ended, whatever levels were
    // fitted to before.
    void fitLevelsToShownValues(bool afterRun);
    void showLevelNotice(bool on);
    void addRefreshedActors();
    // Deletes the data object, the visual and the tables; the subclasses' destructors call it.
    void deleteContourObjects();
    // The layer values of a layer of the map (the map's own layer is restored).
    QList<double> layerValuesOf(int layerIndex);
    void emitCellDataChanged(const QString& key);
    void showModelCellData();

private:
    void connectModelItem();
    void dropSatisfiedRefreshFlags();
    void fillContextMenu(QMenu& menu);
    QPixmap bandSwatch(const QColor& colour) const;
    QPixmap lineSwatch(const QColor& colour) const;
    int chooseDestination(bool withTransient);
    bool followsARun(bool afterRun) const;
    // Keeps the map in step with the model by its Sync mode (UpdateDisplay); afterRun: the run
    // that just ended wrote the values the map shows.
    void followModel(bool refreshTable, bool afterRun);
    // Draws again what the refresh flags name (updateObject).
    void redraw(bool afterRun);

    // Layer, period, step and species that an "Auto" map's levels were last fitted to.
    struct ShownStep {
        int layer = -1, period = -1, step = -1, species = -1;
        bool operator==(const ShownStep& o) const
        {
            return layer == o.layer && period == o.period && step == o.step && species == o.species;
        }
    };
    ShownStep shownStep() const;

    XModflowItem* m_modelItem = nullptr;
    ZModflowData* m_mapModel = nullptr;
    bool m_borrowsPropertyTable = false;  // m_pPropertyTable is the model item's
    ShownStep m_levelsFittedTo;
    // Making a class row lets pending events run (the tree item's constructor), and one of them
    // may ask for the legend again: that call only marks it, and the rows are made once more
    // after the rows of the call under way.
    void makeLegendRows();
    // The on-map legend drawn again when its notes changed.
    void showLegendNotes();
    bool m_makingLegend = false;
    bool m_legendAskedAgain = false;
    QStringList m_legendNotes;  // as the on-map legend shows them
};
