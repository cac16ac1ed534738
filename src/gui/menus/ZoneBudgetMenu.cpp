/*
 * Builds the zone-budget entries of the Models menu and supplies the zone rows of the cell table.
 * The slots ask the selection for its active model at the moment they are triggered, so the menu
 * keeps no model of its own and follows a change of selection. ModelMenu receives one function
 * that creates the menu and one that refreshes it; the refresh ends in updateActions, which
 * decides the check mark and whether runs can be started. The cell rows work apart from any menu
 * instance: a function object is placed in front of the handler registered before and passes on
 * what is not a zone package.
 */
#include "gui/menus/ZoneBudgetMenu.h"

#include "core/app/Preferences.h"
#include "core/app/XEnum.h"
#include "gui/canvas/MapView.h"
#include "gui/menus/DataMenu.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPropertyTable.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ModelDataStore.h"
#include "core/project/ProjectSession.h"
#include "core/packages/zonebudget/ZModflowZoneBudget.h"

#include <QAction>
#include <QDesktopServices>
#include <QIcon>
#include <QTableWidget>
#include <QUrl>

namespace {

// Null when no model is active, so callers test the result before using it.
XModflowItem* activeModelItem(const ModelSelection& selection)
{
    return selection.activeModel();
}

}  // namespace

// The selection, session and map view are kept as references and have to outlive the menu. The
// actions start out enabled; updateActions sets their real state.
ZoneBudgetMenu::ZoneBudgetMenu(QWidget* parent, ModelSelection& selection, ProjectSession& session, MapView& mapView)
    : XMenu(QStringLiteral("ZoneBudget"), parent), m_selection(selection), m_session(session), m_mapView(mapView)
{
    zonesAction = addAction(tr("Zones..."), this, &ZoneBudgetMenu::NumericZone_slot);
    zonesAction->setToolTip(tr("Define the zones for which the water budget is calculated."));
    addSeparator();
    runAction = addAction(tr("Run..."), this, &ZoneBudgetMenu::run_slot);
    runAction->setToolTip(tr("Start water budget calculation with ZoneBudget."));
    batchRunAction = addAction(tr("Batch Run..."), this, &ZoneBudgetMenu::batch_run_slot);
    batchRunAction->setToolTip(tr("Start water budget calculation with ZoneBudget for selected\n"
                                  "3D Modflow Array files that contains Zone Numbers."));
    addSeparator();
    viewMenu = addMenu(QStringLiteral("View"));
    // The three View actions are not touched by updateActions, so results can be opened during a
    // run as well; without an active model their slots do nothing.
    listingAction = viewMenu->addAction(tr("Listing File..."), this, &ZoneBudgetMenu::ZoneList_slot);
    csvAction = viewMenu->addAction(tr("CSV File..."), this, &ZoneBudgetMenu::CSV_slot);
    csv2Action = viewMenu->addAction(tr("CSV2 File..."), this, &ZoneBudgetMenu::CSV2_slot);
}

// Both functions capture nothing, so they can be registered before any menu, selection or session
// exists; what they need arrives as arguments.
void ZoneBudgetMenu::registerInModelMenu()
{
    ModelMenu::EngineMenu menu;
    menu.create = [](QWidget* parent, ModelSelection& selection, const ModelMenu::EngineMenuParts& parts) -> QMenu* {
        return new ZoneBudgetMenu(parent, selection, parts.session, parts.mapView);
    };
    menu.update = [](QMenu* menu, XModflowItem* item) {
        if (auto* zones = qobject_cast<ZoneBudgetMenu*>(menu))
            zones->updateActions(item);
    };
    ModelMenu::registerEngineMenu(ModelMenu::Engine::ZoneBudget, menu);
}

// A null item, or an item without a model, clears the check mark and disables both runs.
void ZoneBudgetMenu::updateActions(XModflowItem* item)
{
    ZModflowData* model = item ? item->model() : nullptr;
    const bool hasZones = model && ModelDataStore::modelDataExists(model, QStringLiteral("MDT_NumericZone"), 0, -1, -1);
    zonesAction->setIcon(hasZones ? QIcon(":/images/check2.png") : QIcon());
    // A run started while another runs (a batch waits between its runs) would share its files.
    const bool running = m_session.modelRunning || (item && (item->IsRunning() || item->isZoneBudgetBatchRunning()));
    runAction->setEnabled(model && !running);
    batchRunAction->setEnabled(model && !running);
}

void ZoneBudgetMenu::NumericZone_slot()
{
    XModflowItem* item = activeModelItem(m_selection);
    ZModflowData* model = item ? item->model() : nullptr;
    if (!model)
        return;
    auto* zones = new ZModflowZoneBudget(XEnum::MDT_NumericZone, packagePartsOf(model), nullptr, QStringLiteral("Zone Numbers"),
                                         QStringLiteral("Zone Numbers [-]"), 1, 0, 0, 999);
    // Read before the package is handed over, so the callback carries a plain bool and no pointer
    // to the package.
    const bool calculate = zones->calculateEnabled;
    const bool started = item->StartPackageEditing(zones, true, [calculate, tools = ToolMenu::of(m_mapView)] {
        if (DataMenu* data = tools ? tools->getDataMenu() : nullptr) {
            data->setActionsEnabled(true, true, true);
            data->calculateMenu()->setEnabled(calculate);
        }
        ModflowMenu::PackageMenuState packageMenu;
        packageMenu.enabled = false;
        // The handler can be unset, so it is tested before the call.
        if (ModflowMenu::packageMenuHandler())
            ModflowMenu::packageMenuHandler()(packageMenu);
    });
    // A refused start leaves the package with this slot, which frees it. After a successful start
    // it must not be deleted here.
    if (!started)
        delete zones;
}

// The slot itself tests only for an active model; the check for a running engine sits in
// updateActions, which disables the action.
void ZoneBudgetMenu::run_slot()
{
    if (XModflowItem* item = activeModelItem(m_selection))
        item->RunZoneBudget();
}

void ZoneBudgetMenu::batch_run_slot()
{
    if (XModflowItem* item = activeModelItem(m_selection))
        item->RunZoneBudgetWithZoneFile();
}

void ZoneBudgetMenu::ZoneList_slot()
{
    if (XModflowItem* item = activeModelItem(m_selection))
        item->ShowModelFile(QStringLiteral("zonebudget.zblst"));
}

// Offers the file to the desktop's application first and falls back to the model item's own
// display.
void ZoneBudgetMenu::openOutput(const QString& fileName)
{
    XModflowItem* item = activeModelItem(m_selection);
    ZModflowData* model = item ? item->model() : nullptr;
    if (!model)
        return;
    const QString path = modelFolderPathOf(model, false) + fileName;
    // openUrl returns true once the desktop has taken the request, so the fallback covers a
    // refused request and not an application that fails later.
    if (!QDesktopServices::openUrl(QUrl(QStringLiteral("file:///") + path, QUrl::TolerantMode)))
        item->ShowModelFile(fileName);
}

void ZoneBudgetMenu::CSV_slot()
{
    openOutput(QStringLiteral("zonebudget.csv"));
}

void ZoneBudgetMenu::CSV2_slot()
{
    openOutput(QStringLiteral("zonebudget.2.csv"));
}

namespace {

// The cell-table rows of zone cells in front of the rows registered before.
struct ZoneCellRows {
    // Empty when no handler was registered before; objects other than zone packages then add no
    // rows.
    XModflowPropertyTable::ObjectRows earlier;
    void operator()(ZObjectData* object, int anyLayer, int cellIndex, QTableWidget* table, int* row,
                    bool open) const
    {
        ZModflowPackage* package = ZObjectData::packageOf(object);
        if (package && package->getType() == XEnum::MDT_ZoneBudget)
            ZoneBudgetMenu::appendZoneCellRows(*package, anyLayer, cellIndex, table, row);
        else if (earlier)
            earlier(object, anyLayer, cellIndex, table, row, open);
    }
};

}  // namespace

void ZoneBudgetMenu::registerCellRows()
{
    // The test below sees the outermost handler only, not one further down the chain.
    const XModflowPropertyTable::ObjectRows current = XModflowPropertyTable::objectRows();
    // Registered already: wrapping it again would only lengthen the chain.
    if (current.target<ZoneCellRows>())
        return;
    XModflowPropertyTable::setObjectRows(ZoneCellRows{current});
}

// On every early return the table and *row stay as they were, so the caller can go on at the same
// row; on success *row moves on by the two rows written.
void ZoneBudgetMenu::appendZoneCellRows(const ZModflowPackage& zones, int anyLayer, int cellIndex, QTableWidget* table,
                                        int* row)
{
    const ModelGrid* grid = zones.grid().discretization ? &zones.grid() : nullptr;
    auto* rows = qobject_cast<XPropertyTableWidget*>(table);
    if (!grid || !rows || !row || cellIndex < 0)
        return;
    int column = 0, cellRow = 0, layer = 0, ncol = 0, nrow = 0, nlay = 0;
    grid->GetColumnRowLayer(column, cellRow, layer, cellIndex);
    grid->GetModelSize(ncol, nrow, nlay);
    int index = -1;
    const QList<double>* values = nullptr;
    // The edited layer is indexed by the grid's current cell; cellIndex then serves only for the
    // check against negative values.
    if (!anyLayer) {
        values = &zones.currentValues();
        index = grid->GetCellIndex2D(grid->currentColumn, grid->currentRow);
    } else if (zones.sectionColumn() == column) {
        values = &zones.columnSectionValues();
        // A column section holds one value per row, layer after layer: with 40 rows, row 3 of
        // layer 2 is at 3 + 2 * 40 = 83.
        index = cellRow + layer * nrow;
    } else if (zones.sectionRow() == cellRow) {
        values = &zones.rowSectionValues();
        // A row section runs along the columns instead: with 50 columns, column 7 of layer 2 is at
        // 7 + 2 * 50 = 107. A cell lying on both sections has already been read from the column
        // section.
        index = column + layer * ncol;
    }
    // Covers a cell outside both sections as well as an array that is empty or too short.
    if (!values || index < 0 || index >= values->size())
        return;
    // The header names the cell whose value is shown (in a section window not the map's cell).
    const int shownLayer = anyLayer ? layer : grid->currentLayer;
    const int shownRow = anyLayer ? cellRow : grid->currentRow;
    const int shownColumn = anyLayer ? column : grid->currentColumn;
    // The table is only ever grown here, so rows filled by others stay.
    if (rows->rowCount() < *row + 2)
        rows->setRowCount(*row + 2);
    // Indices count from 0 and the label from 1: layer 0, row 4, column 9 reads "Cell [1, 5, 10]".
    rows->SetLabelItem(*row, 0, QStringLiteral("Cell [%1, %2, %3]").arg(shownLayer + 1).arg(shownRow + 1).arg(shownColumn + 1),
                       true, nullptr, QStringLiteral("cell location is given in [layer, row, column]"));
    QTableWidgetItem* header = rows->item(*row, 0);
    header->setIcon(QIcon(QStringLiteral(":/images/indicatoropen.png")));
    header->setBackground(QColor(Qt::yellow));
    rows->setSpan(*row, 0, 1, 2);
    QPixmap member = QIcon(QStringLiteral(":/images/indicatornothing.png")).pixmap(16, 16);
    rows->SetLabelItem(*row + 1, 0, QStringLiteral("Zone Number"), true, &member);
    const int precision = zones.sessionLink()->displayPrecision();
    // Format G counts significant digits and drops trailing zeros, so zone 12 at a precision of 6
    // is shown as 12.
    rows->SetLabelItem(*row + 1, 1, QString::number(values->at(index), 'G', precision));
    *row += 2;
}
