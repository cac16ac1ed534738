/*
 * Assembles the models menu from engine sub-menus and forwards each refresh to them. Two sub-menus
 * are constructed directly; the others come from a process-wide registry of create and update
 * functions, keyed by engine. The constructor consults create once per engine, whereas updateMenu
 * looks up update on each refresh, so registration has to precede construction for an engine to
 * get its real menu.
 */
#include "gui/menus/ModelMenu.h"

#include "gui/widgets/XMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/Pht3dMenu.h"
#include "gui/model/XModflowItem.h"

#include <QHash>
#include <QMainWindow>
#include <QMenuBar>

namespace {

QHash<int, ModelMenu::EngineMenu>& engineMenus()
{
    // Built on first use, so registering does not depend on the initialisation order of other
    // statics.
    static QHash<int, ModelMenu::EngineMenu> menus;
    return menus;
}

}  // namespace

void ModelMenu::registerEngineMenu(Engine engine, const EngineMenu& menu)
{
    // An entry without a create function removes the engine's registration; registering twice
    // keeps the later one.
    if (menu.create)
        engineMenus().insert(int(engine), menu);
    else
        engineMenus().remove(int(engine));
}

ModelMenu::ModelMenu(const QString& title, QWidget* parent, ModelSelection& selection, const EngineMenuParts& parts)
    : QMenu(title, parent), m_selection(selection), m_parts(parts)
{
    if (auto* window = qobject_cast<QMainWindow*>(parent))
        window->menuBar()->addMenu(this);
    m_modflowMenu = new ModflowMenu(this, m_selection, m_parts.session, m_parts.mapView, m_parts.settingsFile);
    m_zoneBudgetMenu = createEngineMenu(Engine::ZoneBudget, QStringLiteral("ZoneBudget"));
    m_mt3dmsMenu = createEngineMenu(Engine::Mt3dms, QStringLiteral("MT3D/SEAWAT"));
    m_pht3dMenu = new Pht3dMenu(this);
    m_pestMenu = createEngineMenu(Engine::Pest, QStringLiteral("PEST"));
    addMenu(m_modflowMenu);
    addMenu(m_zoneBudgetMenu);
    addSeparator();
    addMenu(m_mt3dmsMenu);
    addSeparator();
    m_gsflowMenu = createEngineMenu(Engine::Gsflow, QStringLiteral("GSFLOW"));
    addMenu(m_gsflowMenu);
    addSeparator();
    addMenu(m_pestMenu);
}

QMenu* ModelMenu::createEngineMenu(Engine engine, const QString& title)
{
    const auto found = engineMenus().constFind(int(engine));
    // A create function that returns null is treated like an unregistered engine: the title
    // appears on a disabled, empty menu.
    if (found != engineMenus().constEnd())
        if (QMenu* menu = found.value().create(this, m_selection, m_parts))
            return menu;
    auto* placeholder = new XMenu(title, this);
    placeholder->setEnabled(false);
    return placeholder;
}

QMenu* ModelMenu::engineMenu(Engine engine) const
{
    switch (engine) {
    case Engine::ZoneBudget: return m_zoneBudgetMenu;
    case Engine::Mt3dms: return m_mt3dmsMenu;
    case Engine::Gsflow: return m_gsflowMenu;
    case Engine::Pest: return m_pestMenu;
    }
    return nullptr;
}

void ModelMenu::updateMenu(XModflowItem* item)
{
    if (!item || !item->model())
        return;
    const auto update = [item, this](Engine engine) {
        const auto found = engineMenus().constFind(int(engine));
        // The menu passed on may be the placeholder, for instance when create returned null, so an
        // update function can't take its own menu type for granted.
        if (found != engineMenus().constEnd() && found.value().update)
            found.value().update(engineMenu(engine), item);
    };
    m_modflowMenu->updateMenu(item);
    update(Engine::ZoneBudget);
    update(Engine::Mt3dms);
    m_pht3dMenu->updateActions(item);
    update(Engine::Pest);
    update(Engine::Gsflow);
}
