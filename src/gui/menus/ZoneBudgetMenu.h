#pragma once

#include "gui/widgets/XMenu.h"

class ModelSelection;
class ProjectSession;
class MapView;
class QAction;
class QTableWidget;
class XModflowItem;
class ZModflowPackage;

// The Models menu's "ZoneBudget" sub-menu: the zone numbers of the active model, ZONEBUDGET runs
// (once, or once per zone-array file) and its listing and CSV outputs. "Zones..." carries a
// check mark once the model has zone numbers; the runs are disabled while an engine runs.
class ZoneBudgetMenu : public XMenu
{
    Q_OBJECT

public:
    ZoneBudgetMenu(QWidget* parent, ModelSelection& selection, ProjectSession& session, MapView& mapView);

    void updateActions(XModflowItem* item);
    // Makes the menu the Models menu's ZoneBudget entry (before the main window is built).
    static void registerInModelMenu();
    // The rows a zone cell adds to the cell table (the Properties dock and the section windows):
    // "Cell [layer, row, column]" and "Zone Number"; other objects go to the rows registered before.
    // The zone array is the package of the zone-budget data type (ZModflowZoneBudget).
    static void registerCellRows();
    // Those rows for one 3-D cell, from *row on; the section windows (anyLayer set) read the loaded
    // section, the Properties dock the edited layer. Nothing when the cell has no loaded value.
    static void appendZoneCellRows(const ZModflowPackage& zones, int anyLayer, int cellIndex, QTableWidget* table,
                                   int* row);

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
    ModelSelection& m_selection;
    ProjectSession& m_session;
    MapView& m_mapView;
};
