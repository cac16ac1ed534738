#pragma once

#include <QMenu>

class QAction;

// The main window's Tools menu as the areas below the menus see it: the actions whose checked
// and enabled states are the program's record of the current tool, and the two steps the tree
// items and the application data ask of the menu. The menus' ToolMenu builds the actions and
// registers the menu at the map view it works on (MapView::toolMenu, isToolChecked).
class XToolMenu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;

    // Disables the Modpath Tool and returns to the Pan Tool when it was the active tool.
    virtual void disableModpathTool() = 0;
    // The project was closed: the ruler is cleared and the menu returns to navigation.
    virtual void resetTools() = 0;

    QAction* panAction = nullptr;
    QAction* finishEditAction = nullptr;
    QAction* zoomAction = nullptr;
    QAction* pinAction = nullptr;
    QAction* locationAction = nullptr;
    QAction* rotationAction = nullptr;
    QAction* clearMaskAction = nullptr;
    QAction* modpathAction = nullptr;
    QAction* observationAction = nullptr;
    QAction* cellByCellAction = nullptr;
    QAction* polygonAction = nullptr;
    QAction* polylineAction = nullptr;
    QAction* measureAction = nullptr;
    QAction* cellCopyAction = nullptr;
    QAction* layerCopyAction = nullptr;
    QAction* gridSizeCopyAction = nullptr;
    QAction* gridSplitCopyAction = nullptr;
    QAction* rowSliceAction = nullptr;
    QAction* columnSliceAction = nullptr;
};
