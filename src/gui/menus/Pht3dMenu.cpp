/*
 * Builds the reactive-transport menu tree in its constructor and switches its two run-dependent
 * parts in updateActions. Each entry is connected to a slot of the menu whose body is empty, so a
 * triggered entry changes nothing. Only "Run..." and "View" are kept in members, because they are
 * the only ones updateActions has to reach later.
 */
#include "gui/menus/Pht3dMenu.h"

#include "gui/menus/ModflowMenu.h"
#include "gui/model/XModflowItem.h"

#include <QAction>

Pht3dMenu::Pht3dMenu(QWidget* parent) : QMenu(QStringLiteral("PHT3D (Reactive Transport)"), parent)
{
    // The menu owns its entries and sub-menus, so the constructor needs no cleanup, and the local
    // sub-menu pointers may go out of scope at its end.
    addAction(QStringLiteral("Settings..."), this, &Pht3dMenu::SimulationSettings_slot);
    addSeparator();
    addAction(QStringLiteral("Initial Concentration"), this, &Pht3dMenu::InitialConcentration_slot);
    addSeparator();
    QMenu* packages = addMenu(QStringLiteral("Packages"));
    packages->addAction(QStringLiteral("Advection..."), this, &Pht3dMenu::Advection_slot);
    packages->addAction(QStringLiteral("Dispersion"), this, &Pht3dMenu::Dispersion_slot);
    packages->addAction(QStringLiteral("Sorption and Dual Domain"), this, &Pht3dMenu::SorptionDualDomain_slot);
    packages->addSeparator();
    packages->addAction(QStringLiteral("Mass-Loading Rate"), this, &Pht3dMenu::MassloadingRate_slot);
    packages->addSeparator();
    QMenu* sinks = packages->addMenu(QStringLiteral("Sink/Source Concentration"));
    sinks->addAction(QStringLiteral("Evapotranspiration"), this, &Pht3dMenu::SSC_EVT_slot);
    sinks->addSeparator();
    sinks->addAction(QStringLiteral("Speficied Head Cells"), this, &Pht3dMenu::SSC_FixedHead_slot);
    sinks->addAction(QStringLiteral("General-Head Boundary"), this, &Pht3dMenu::SSC_GHB_slot);
    sinks->addAction(QStringLiteral("Recharge"), this, &Pht3dMenu::SSC_RCH_slot);
    sinks->addAction(QStringLiteral("River"), this, &Pht3dMenu::SSC_RIV_slot);
    sinks->addAction(QStringLiteral("Stream"), this, &Pht3dMenu::SSC_STR_slot);
    sinks->addAction(QStringLiteral("Time Variant Specified Concentration"), this,
                     &Pht3dMenu::SSC_TimeVariantSpecifiedConc_slot);
    sinks->addAction(QStringLiteral("Well"), this, &Pht3dMenu::SSC_WEL_slot);
    addSeparator();
    addAction(QStringLiteral("GCG Solver..."), this, &Pht3dMenu::GCG_slot);
    addSeparator();
    addAction(QStringLiteral("Output Control..."), this, &Pht3dMenu::oc_slot);
    addSeparator();
    runAction = addAction(QStringLiteral("Run..."), this, &Pht3dMenu::run_slot);
    addSeparator();
    viewMenu = addMenu(QStringLiteral("View"));
    viewMenu->addAction(QStringLiteral("Run Listing File..."), this, &Pht3dMenu::RunListing_slot);
    viewMenu->addSeparator();
    QMenu* concentration = viewMenu->addMenu(QStringLiteral("Concentration"));
    concentration->addAction(QStringLiteral("Scatter Chart..."), this, &Pht3dMenu::ConcentrationScattered_slot);
    concentration->addAction(QStringLiteral("Line Chart..."), this, &Pht3dMenu::ConcentraionLineChart_slot);
}

void Pht3dMenu::updateActions(XModflowItem* item)
{
    // Without an item both entries keep the state of the last call; they are not disabled.
    if (!item)
        return;
    const ModflowMenu::Services& services = ModflowMenu::services();
    // The isRunning service may be unset; that counts as not running, so the entries are enabled.
    // With a service that answers true for the item, both go off.
    const bool running = services.isRunning && services.isRunning(item);
    runAction->setEnabled(!running);
    viewMenu->setEnabled(!running);
    // The menu and its entry in the parent menu are set to the same state, so "View" cannot be
    // opened while its contents are off.
    viewMenu->menuAction()->setEnabled(!running);
}
