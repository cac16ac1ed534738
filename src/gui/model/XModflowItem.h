#pragma once

#include "tree/XItem.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QKeyEvent;
class XModflowFolder;
class XModflowGridItem;
class XModflowModelChildItem;
class ZModflowData;
class ZModflowDiscretization;
class ZModflowPackage;

// The table-of-contents item of one groundwater model under the "Models" folder. It owns the
// model object and builds the model's fixed sub-tree; it is the receiver of the commands that
// concern one model: becoming the active model, zooming to it, moving the current cell with
// the keys, switching the edited package between cell-by-cell, polygon and polyline input,
// and starting and ending the editing of a package or array.
class XModflowItem : public XItem, public ZModelTreeLink
{
    Q_OBJECT

public:
    // Fills the discretization of a new model (size and new-grid settings); it stands where the
    // new-model dialog stands, and false means the user cancelled.
    using NewModelSettings = std::function<bool(ZModflowDiscretization&)>;

    // A new model: its id is the first free one of the project and its grid is built from
    // settings. When settings refuse, the item holds no model and the caller deletes it.
    XModflowItem(XModflowFolder* folder, const QString& caption, const NewModelSettings& settings);
    // A model stored in the project under the object key; the caption shows until it is read.
    XModflowItem(XModflowFolder* folder, const QString& key, const QString& caption);
    ~XModflowItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowItem"); }
    void showSettings() override;
    void showObject(bool render) override;
    void hideObject(bool render) override;
    void setVisible(bool on, bool render) override;
    void showContextMenu() override;

    ZModflowData* model() const { return m_model; }
    XModflowFolder* folder() const { return m_folder; }

    // Keys of the seven child folders in the model's document, in written order, and the folder
    // of a key (null when the item has none).
    XItem* childFolder(const QString& key) const;
    // The seven child folders in the order of the keys.
    QList<XItem*> childFolders() const;
    // Every tree item below this one, in tree order (pre-order).
    QList<XItem*> subtreeItems() const;
    // The ids of the other models of the folder.
    QStringList siblingModelIds() const override;
    // Called by the model object's constructor: the item's data object becomes the model.
    void adoptModel(ZModflowData* model) override;
    void RestoreChildItem(const QString& typeKey, const QString& key) override { LoadChildItem(typeKey, key); }
    ZItemLink* itemLink() override { return this; }
    QList<ZItemLink*> subtreeLinks() const override;
    ZItemLink* childFolderLink(const QString& key) const override { return childFolder(key); }
    void DeleteFolderChildren(const QString& folderKey) override;
    // Creates the tree item of a stored child object of the model (type key and object key) in
    // its folder, through the factory registered for its kind; a kind without a factory, or a
    // type key that names no child item, creates nothing.
    void LoadChildItem(const QString& typeKey, const QString& key);

    // Asks that the end of the object's editing be announced with EditFinished and the id (the
    // maps of the edited data redraw then); kept until that editing ends.
    void AnnounceEditFinish(const ZObjectData* object, int id) { m_editFinishedIds.insert(object, id); }

    // The tree item of the model's package of a data type (null when there is none).
    XItem* GetPackageItem(int dataType) const { return m_packageItems.value(dataType); }
    void SetPackageItem(int dataType, XItem* item) { m_packageItems.insert(dataType, item); }

    // Shows the current cell's data once the grid cursor has rested for 120 ms: every call
    // restarts the wait.
    void RequestShowData();
    bool isShowDataPending() const { return m_showDataTimerId != 0; }

    // Puts a package (or a cell array) of the model into data editing: it becomes the model's
    // edited object, the main window enters the data-edit mode, the package starts its edit and
    // the status bar names it. A temporary object is deleted when its editing ends.
    bool StartPackageEditing(ZModflowPackage* package, bool temporary);
    // Ends the editing of the object (asking whether to save when askToSave); false when the
    // user cancelled, which leaves the object in edit.
    virtual bool EndPackageEditing(ZObjectData* object, bool askToSave);
    // Refreshes the current layer's boundary buffers and locks the model menus while an object
    // is in edit.
    virtual bool ReloadModelData();

    // Moves the current cell by the keys of the map view (arrows, Home, End, PageUp, PageDown,
    // Ctrl for the grid's edges); Escape stops a running highlight. True when the key was used.
    bool MapKeyPressed(QKeyEvent* event);
    void SetCurrentCell(int column, int row, bool restartTimer);
    // A map point picked by a double click: while an object is in edit, the cell under it
    // becomes current.
    void CellPicked(double x, double y);

    void EmitCellDataChanged(const QString& name) override { emit CellDataChangedSignal(name); }
    void EmitWriteInputFileStart(ZModflowPackage* package) override { emit WriteInputFileStart(package); }
    void EmitCheckModelDataStart(ZModflowPackage* package) override { emit CheckModelDataStart(package); }
    void EmitWriteInputFileEnd(ZModflowPackage* package) override { emit WriteInputFileEnd(package); }
    void EmitCheckModelDataEnd() override { emit CheckModelDataEnd(); }
    // Opens the log in the text editor of the preferences.
    void ShowCheckLogFile(const QString& logPath) override;

    // ---- Grid view (XModflowItemGrid.cpp) ----
    // The grid item of the model's "Input Data" folder (null until it exists or after it went).
    XModflowGridItem* gridItem() const { return m_gridItem; }
    void setGridItem(XModflowGridItem* item) { m_gridItem = item; }
    // Makes the "Grid" item of a new or imported model (again, when the one there was made before
    // the model had its basic package and so draws nothing).
    void CreateGridItem();
    void RefreshGridView() override;
    void UpdateGridCursor() override;
    // Moves the current cell to the cell under a map point and draws the grid cursor there.
    void DrawGridCursor(double x, double y);
    // The grid edit (the Discretization menu's "Grid"): the grid settings become the edited
    // object, the main window enters the grid-edit mode and the widths are backed up. False
    // without a grid.
    bool StartGridEditing();
    // The copy tools of the Tools menu carry widths, split factors or a captured cell value into
    // the new current cell.
    void applyCopyTools();
    // The Insert key: highlights the cells of the current layer whose value in the edited object
    // equals the current cell's, and notes their number and area.
    bool ShowEqualValueCells();
    // Georeference editing: the corner markers and the moved outline of the grid are shown.
    bool IsGeoreferenceEditing() const { return m_georeferenceEditing; }
    void SetGeoreferenceEditing(bool on);

public slots:
    void ZoomTo();
    // Centres the main view on a point of the view at the present scale and redraws the grid
    // cursor. The push-pin comes with the map furniture; drawPushPin is kept for it.
    void ZoomToLocation(double x, double y, bool drawPushPin);
    void setAsActiveModel();
    void setCBCMode();
    void setPolylineMode();
    void setPolygonMode();
    void updateTimer_slot();

protected:
    void timerEvent(QTimerEvent* event) override;

signals:
    void WriteInputFileStart(ZModflowPackage* package);
    void WriteInputFileEnd(ZModflowPackage* package);
    void CheckModelDataStart(ZModflowPackage* package);
    void CheckModelDataEnd();
    void CellDataChangedSignal(const QString& name);
    void EditFinished(int id);

private:
    void initialize();
    void createFolders(bool switchOn);
    ZModflowPackage* editedPackage() const;
    bool isActiveModel() const;
    // Shows one of the package's two shape visuals for input and empties the other.
    void showShapeInput(bool polygons, bool polylines);
    static void finishModeSwitch();

    XModflowFolder* m_folder = nullptr;
    ZModflowData* m_model = nullptr;
    XModflowModelChildItem* m_inputFolder = nullptr;
    XModflowModelChildItem* m_packageFolder = nullptr;
    XModflowModelChildItem* m_visualizationFolder = nullptr;
    XModflowModelChildItem* m_parameterContourFolder = nullptr;
    XModflowModelChildItem* m_contourFolder = nullptr;
    XModflowModelChildItem* m_flowVectorFolder = nullptr;
    XModflowModelChildItem* m_flowPathFolder = nullptr;
    QTimer m_editRefreshTimer;
    int m_showDataTimerId = 0;
    ZObjectData* m_temporaryEditObject = nullptr;
    QHash<int, QPointer<XItem>> m_packageItems;
    QHash<const ZObjectData*, int> m_editFinishedIds;
    XModflowGridItem* m_gridItem = nullptr;  // cleared by the grid item when it goes
    bool m_georeferenceEditing = false;
};
