#pragma once

#include "gui/widgets/XMenu.h"

#include <functional>

class ModelSelection;
class MapView;
class QAction;
class ZModflowData;

// The "Data" sub-menu of the Tools menu: commands on the active model's edited object (a layer
// array or a package's cell data): matrix view, reset, sum or average over the layers, modify,
// import, copy and export. The dialogs behind the matrix, modify, import, copy and export
// commands belong to the data tools, which register them; an entry whose dialog is not
// registered stays disabled.
class DataMenu : public XMenu
{
    Q_OBJECT

public:
    enum class Tool { Matrix, Modify, Import, Copy, Export };
    // Runs the tool's dialog modally for the model (parent: the main window) and returns the
    // dialog's result code.
    using ToolDialog = std::function<int(QWidget* parent, ZModflowData* model)>;
    // Sets (or, with an empty function, removes) the dialog of a tool.
    static void registerToolDialog(Tool tool, const ToolDialog& dialog);
    static bool hasToolDialog(Tool tool);
    // Registers the data tools' own dialogs for the five tools (at start-up); the matrix keeps
    // its place and column width in the settings file.
    static void registerToolDialogs(const QString& settingsFile);

    DataMenu(QWidget* parent, ModelSelection& selection, MapView& mapView, QWidget* dialogWindow);

    // "Modify...", "Import...", "Export..." and "Reset..." with edit, "Matrix..." with matrix and
    // "Copy..." with copy; the "Calculate" sub-menu is left as it is.
    void setActionsEnabled(bool edit, bool matrix, bool copy);
    XMenu* calculateMenu() const { return m_calculateMenu; }

    QAction* matrixAction = nullptr;
    QAction* resetAction = nullptr;
    QAction* modifyAction = nullptr;
    QAction* importAction = nullptr;
    QAction* copyAction = nullptr;
    QAction* exportAction = nullptr;
    QAction* sumAction = nullptr;
    QAction* averageAction = nullptr;

public slots:
    virtual void ExportClicked();
    virtual void ResetClicked();
    virtual void ModifyClicked();
    virtual void ImportClicked();
    virtual void CopyClicked();
    virtual void ViewClicked();
    virtual void CalculateSum();
    virtual void CalculateAverage();

private:
    QAction* addDataAction(QWidget* owner, const QString& text, const QString& shortcut, const QString& icon,
                           void (DataMenu::*slot)());
    // Runs a registered dialog for the active model; -1 when nothing ran.
    int runTool(Tool tool);
    void switchCellCopyOff();
    void showCurrentCell();

    XMenu* m_calculateMenu = nullptr;
    ModelSelection& m_selection;
    MapView& m_mapView;
    QWidget* const m_dialogWindow;
};
