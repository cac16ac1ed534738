#pragma once

#include "common/XMenu.h"

class QAction;
class XModflowItem;

// The Models menu's "ZoneBudget" sub-menu: the zone numbers of the active model, ZONEBUDGET runs
// (once, or once per zone-array file) and its listing and CSV outputs. "Zones..." carries a
// check mark once the model has zone numbers; the runs are disabled while an engine runs.
class ZoneBudgetMenu : public XMenu
{
    Q_OBJECT

public:
    explicit ZoneBudgetMenu(QWidget* parent);

    void updateActions(XModflowItem* item);
    // Makes the menu the Models menu's ZoneBudget entry (before the main window is built).
    static void registerInModelMenu();

    QAction* zonesAction = nullptr;
    QAction* runAction = nullptr;
    QAction* batchRunAction = nullptr;
    QMenu* viewMenu = nullptr;
    QAction* listingAction = nullptr;
    QAction* csvAction = nullptr;
    QAction* csv2Action = nullptr;

public slots:
    void NumericZone_slot();
    void CompositeZone_slot() {}
    void run_slot();
    void batch_run_slot();
    void ZoneList_slot();
    void CSV_slot();
    void CSV2_slot();

private:
    void openOutput(const QString& fileName);
};
