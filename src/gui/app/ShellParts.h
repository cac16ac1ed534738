#pragma once

#include <QString>

class GAppData;
class MapView;
class ModelSelection;
class ProjectSession;
class QWidget;
class XDiscretizationMenu;
class XObjectList;
class XToolMenu;
struct EnginePaths;
struct Preferences;

// What the shell makes once for the run and hands to the objects it builds (the main window, the
// object tree, the map view's users, the menus), and they to what they make: a tree item takes its
// owner's or its tree's, a dialog is given the parts it uses. Nothing reaches it from elsewhere.
struct ShellParts {
    // The application data's session, preferences, engine programs, online flag and map view,
    // and the model selection the shell owns beside it.
    ShellParts(GAppData& data, ModelSelection& modelSelection);
    ShellParts(const ShellParts&) = delete;
    ShellParts& operator=(const ShellParts&) = delete;

    ProjectSession& session;
    Preferences& preferences;
    const EnginePaths& engines;
    // Whether the network answered the shell's online check.
    const bool& online;
    MapView& mapView;
    ModelSelection& selection;
    // The main window's object tree and Discretization menu, set once the window has built them
    // and taken back as it goes (null before).
    XObjectList* objectTree = nullptr;
    XDiscretizationMenu* discretizationMenu = nullptr;
    // The settings file the interface keeps the person's choices and window states in.
    const QString settingsFile;
    // The main window, which the dialogs and message boxes of the objects the shell builds open
    // over: set at the window's set-up, null before and after it (a dialog then stands on its own).
    QWidget* window = nullptr;
};
