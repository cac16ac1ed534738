#pragma once

#include "gui/app/XMainWindow.h"

#include <memory>

class XObjectListContents;
class FileMenu;
class GAppData;
class Shell;
class QDockWidget;
class QGridLayout;
class QMenuBar;
class XCanvas3D;
class ParameterMenu;
class MapToolStyles;
class ToolMenu;
class DiscretizationMenu;
class HelpMenu;
class ModelMenu;
class QMenu;
class XMenu;
class XModflowItem;
class XObjectDockWindow;
class XPropertyDockWindow;
class XSettingDockWindow;

// The program's main window: the central map view, the status-bar progress display and labels,
// the three docks of the object tree and the six menus. It keeps its geometry and dock layout in
// the settings file, starts the empty project, shows passing notes, switches the menus between
// navigation and the edit modes and runs the closing steps.
class Mainform : public XMainWindow
{
    Q_OBJECT

public:
    // The window works with what the shell owns (its session, preferences, map view, selection).
    explicit Mainform(Shell& shell, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Mainform() override;

    void showNote(const QString& text) override;
    void setMenusEnabled(bool on) override;
    void beginEditMode() override;
    void beginGridEditMode() override;
    void endEditMode() override;
    void updateModelMenus(XModflowItem* item) override;
    void saveProject() override;
    void hideNote() override;
    void updateWindowTitle();

    bool isReady() const { return m_ready; }
    XCanvas3D* canvas() const { return m_canvas; }
    FileMenu* fileMenu() const { return m_fileMenu; }
    XObjectDockWindow* tocDock() const { return m_tocDock; }
    XSettingDockWindow* settingsDock() const { return m_settingsDock; }
    XPropertyDockWindow* propertiesDock() const { return m_propertiesDock; }
    QList<QMenu*> modelMenus() const override;
    DiscretizationMenu* discretizationMenu() const override { return m_discretizationMenu; }
    ModelMenu* modelMenu() const { return m_modelMenu; }
    HelpMenu* helpMenu() const { return m_helpMenu; }
    // The settings group of the window's place and docks, "MainWindow" (under the version's group
    // in the builds before, taken over from there; the preferences stay in the version's group).
    static QString settingsGroup();

public slots:
    virtual void init();
    virtual void loadDefaultConfiguration();
    void writeSettings() override;
    virtual void readSettings();
    virtual void languageChange();

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void setupForm();
    void showResolutionNote();
    void applyBaseMapFolderState();
    void restartNoteTimer();
    // The floating docks of the restored layout, held back until the window is on the screen.
    void holdBackFloatingDocks();
    void showHeldBackDocks();

    Shell& m_shell;
    GAppData& m_data;
    QWidget* widget = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QMenuBar* menubar = nullptr;
    XObjectDockWindow* m_tocDock = nullptr;
    XPropertyDockWindow* m_propertiesDock = nullptr;
    ToolMenu* m_toolMenu = nullptr;
    DiscretizationMenu* m_discretizationMenu = nullptr;
    ParameterMenu* m_parameterMenu = nullptr;
    ModelMenu* m_modelMenu = nullptr;
    XCanvas3D* m_canvas = nullptr;
    FileMenu* m_fileMenu = nullptr;
    std::unique_ptr<XObjectListContents> m_projectContents;
    // The Tools menu's map styles on the canvas's interaction (the canvas owns the interaction).
    std::unique_ptr<MapToolStyles> m_toolStyles;
    HelpMenu* m_helpMenu = nullptr;
    XSettingDockWindow* m_settingsDock = nullptr;
    bool m_ready = false;
    int m_noteTimerId = 0;
    QList<QDockWidget*> m_heldBackDocks;
};
