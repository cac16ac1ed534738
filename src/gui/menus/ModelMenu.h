#pragma once

#include <QMenu>

#include <functional>

class DiscretizationMenu;
class MapView;
class ModelSelection;
class ModflowMenu;
class ProjectSession;
class Pht3dMenu;
class XModflowItem;
struct EnginePaths;

// The main window's "&Models" menu: the menus of the simulation engines as sub-menus, refreshed
// for the active model. The ZONEBUDGET, MT3D/SEAWAT, GSFLOW and PEST menus come from their
// subsystems through registerEngineMenu; until one is registered its entry stands there empty
// and disabled.
class ModelMenu : public QMenu
{
    Q_OBJECT

public:
    enum class Engine { ZoneBudget, Mt3dms, Gsflow, Pest };
    // What the menu hands the engine menus it makes, beside the model selection: each takes the
    // parts it uses. Their dialogs open over dialogWindow (none: they stand on their own); the
    // transport menu selects periods and species through the selectors (none: it does not).
    struct EngineMenuParts {
        ProjectSession& session;
        MapView& mapView;
        const EnginePaths& engines;
        QString settingsFile;
        QWidget* dialogWindow = nullptr;
        DiscretizationMenu* selectors = nullptr;
    };
    struct EngineMenu {
        std::function<QMenu*(QWidget* parent, ModelSelection& selection, const EngineMenuParts& parts)> create;
        std::function<void(QMenu* menu, XModflowItem* item)> update;
    };
    // Takes effect for Models menus built afterwards.
    static void registerEngineMenu(Engine engine, const EngineMenu& menu);

    // Adds itself to the main window's menu bar (parent when it is one).
    ModelMenu(const QString& title, QWidget* parent, ModelSelection& selection, const EngineMenuParts& parts);

    // Passes the item to the sub-menus; nothing for null or an item without a model.
    void updateMenu(XModflowItem* item);

    ModflowMenu* modflowMenu() const { return m_modflowMenu; }
    QMenu* engineMenu(Engine engine) const;
    Pht3dMenu* pht3dMenu() const { return m_pht3dMenu; }

private:
    QMenu* createEngineMenu(Engine engine, const QString& title);

    ModflowMenu* m_modflowMenu = nullptr;
    QMenu* m_zoneBudgetMenu = nullptr;
    QMenu* m_mt3dmsMenu = nullptr;
    Pht3dMenu* m_pht3dMenu = nullptr;
    QMenu* m_pestMenu = nullptr;
    QMenu* m_gsflowMenu = nullptr;
    ModelSelection& m_selection;
    const EngineMenuParts m_parts;
};
