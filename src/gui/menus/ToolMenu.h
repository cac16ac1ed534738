#pragma once

#include "gui/app/XToolMenu.h"

#include <functional>

class DataMenu;
class MapView;
class ModelSelection;
class ProjectSession;
struct Preferences;
class QAction;
class QActionGroup;
class QMainWindow;
class QToolBar;
class PackageMenu;
class RulerDialog;

// The main window's "&Tools" menu: map tools, section windows, pinning, rotation, location, the
// model-editor controls and the dock toggles. Its actions also sit on the "Navigation" and
// "Model Editor" toolbars, and their checked and enabled states are the program's record of
// the current tool: the interactor styles, the model item and the packages read them.
class ToolMenu : public XToolMenu
{
    Q_OBJECT

public:
    // Which tool was switched on last (2 is not used).
    enum ToolMode { PanMode = 0, ZoomMode = 1, ModpathMode = 3, ObservationMode = 4, MeasureMode = 5,
                    CellByCellMode = 6, PolylineMode = 7, PolygonMode = 8 };

    // The tools work on the map of the view and on the active model of the selection; the menu,
    // its toolbars and the ruler belong to the window; the dialogs of its Data and Package menus
    // open over dialogWindow (none: they stand on their own); the ruler is handed the session,
    // the preferences and the settings file.
    ToolMenu(const QString& title, QMainWindow* mainWindow, ModelSelection& selection, ProjectSession& session,
             MapView& view, Preferences& preferences, const QString& settingsFile, QWidget* dialogWindow);
    ~ToolMenu() override;

    // The Tools menu registered at the map view (MapView::toolMenu); null before the main window
    // builds it.
    static ToolMenu* of(const MapView& view);

    int toolMode() const { return m_toolMode; }
    RulerDialog* ruler() const { return m_ruler; }

    // The three states of the menu, following the main window's edit mode: nothing in edit, an
    // array or package in edit, the grid's widths and split factors in edit.
    void enterNavigationMode();
    void enterDataEditMode();
    void enterGridEditMode();
    // Cell-By-Cell, Polyline, Polygon, Copy Cell Data, Copy Layer Data and the two section tools.
    void setEditActionsEnabled(bool on);
    // The Tools and Data menus while one array of the model is edited: the Data entries and
    // "Calculate" on, the Package sub-menu off, and for a two-dimensional array "Copy Layer Data"
    // and the two section tools off.
    void setUpArrayEditing(bool twoDimensional);
    void disableModpathTool() override;
    void resetTools() override;
    // The Data and Package sub-menus (the commands that open an array or a package for editing
    // set their actions).
    DataMenu* getDataMenu() const { return m_dataMenu; }
    PackageMenu* getPackageMenu() const { return m_packageMenu; }
    // Opens the row (false) or column (true) cross-section window of the active model, modally
    // over `window`; the section tools stay disabled until one is set.
    using SectionWindowOpener = std::function<void(const ModelSelection& selection, bool column, QWidget* window)>;
    static void setSectionWindowOpener(const SectionWindowOpener& opener);
    // Makes the map style of a tool (Pan, Zoom, Measure, Modpath or Observation) the interactor
    // style of the menu's map; the main window gives the menu the switch of its map's styles
    // (MapToolStyles). Without one the tools only record their mode.
    using StyleSwitch = std::function<void(ToolMode mode)>;
    void setStyleSwitch(const StyleSwitch& styleSwitch) { m_styleSwitch = styleSwitch; }
    QToolBar* navigationToolBar() const { return m_navigationToolBar; }
    QToolBar* modelEditorToolBar() const { return m_modelEditorToolBar; }

public slots:
    virtual void Rotation_slot();
    virtual void ZoomToLocation_slot();
    virtual void RowSlice_slot();
    virtual void ColumnSlice_slot();
    // The copy tools: switched on they take the current cell's widths, split factors or value,
    // switched off they let go of them.
    virtual void GridSize_Copy_slot(bool on);
    virtual void GridSplit_Copy_slot(bool on);
    virtual void CBC_Copy_slot(bool on);
    // Removes the equal-value highlight and the marked cells of the active model.
    void ClearMask_Slot();
    virtual void FinishEdit_slot();
    virtual void Navigation_slot();
    virtual void Zoom_slot();
    // Installs the particle-placing style of the current particle-tracking item.
    virtual void Modpath_slot();
    // Installs the observation-point editing style.
    virtual void Observation_slot();
    virtual void CBC_slot();
    virtual void Polyline_slot();
    virtual void Polygon_slot();
    // Switching the Measure Tool on shows the ruler window and installs the measuring style;
    // switching it off closes the window.
    virtual void Measure_slot(bool on);

    // The user closed the ruler window: back to the Pan Tool.
    void rulerClosed();

signals:
    // Finish Edit ended the editing of the active model's data: the window leaves its edit mode.
    void editModeEndRequested();

private:
    // Switches the map to the tool's style and records the tool.
    void activateTool(ToolMode mode);
    void createActions(QMainWindow* mainWindow);
    void fillMenu(QMainWindow* mainWindow);
    void fillToolBars(QMainWindow* mainWindow);
    void setSectionToolsEnabled(bool on);

    ModelSelection& m_selection;
    MapView& m_view;
    const QString m_settingsFile;
    QWidget* const m_dialogWindow;
    StyleSwitch m_styleSwitch;
    QMainWindow* m_mainWindow;
    RulerDialog* m_ruler = nullptr;
    DataMenu* m_dataMenu = nullptr;
    QToolBar* m_navigationToolBar = nullptr;
    QToolBar* m_modelEditorToolBar = nullptr;
    QActionGroup* m_toolsGroup = nullptr;
    QActionGroup* m_inputGroup = nullptr;
    PackageMenu* m_packageMenu = nullptr;
    int m_toolMode = PanMode;
};
