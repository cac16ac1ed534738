// The model item's cell commands: the current cell and its keyboard moves, the copy tools, the
// Properties dock's cell values, the model's time, zooming to a location and the text viewers.
#include "core/runs/EnginePaths.h"
#include "gui/canvas/MapView.h"
#include "gui/model/XModflowItem.h"

#include "core/app/XEnum.h"
#include "gui/widgets/TextFileWindow.h"
#include "core/interaction/UserInteraction.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XDiscretizationMenu.h"
#include "gui/app/XToolMenu.h"
#include "core/model/PackageCurrentCell.h"
#include "gui/model/GridSizeDialog.h"
#include "gui/model/VModflowGridMask.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowPropertyTable.h"
#include "gui/model/XModflowSettingTable.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"
#include "gui/model/PackageRecordEdits.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/EqualValueDisplay.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/project/BusyScope.h"
#include "gui/tree/XPropertyDockWindow.h"
#include "gui/tree/XSettingDockWindow.h"
#include "gui/canvas/VPushPin.h"

#include <QAction>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

// The edited package's own editor on the current cell, over `window`.
bool editCurrentCellOf(ZModflowPackage* package, QWidget* window)
{
    // True means only that the editor was called for a package, not that a value was changed.
    // Without a package the caller gets false and can do something else.
    if (!package)
        return false;
    PackageRecordEdits::editCurrentCell(*package, window);
    return true;
}

// A text file of the model in the preferences' text editor, else in the program's own viewer,
// as the import log is shown.
bool showTextFile(const QString& path, const QString& textEditor, QWidget* window)
{
    // The warning is shown only when neither way of opening worked, so callers that drop the
    // result still leave the user informed.
    if (TextFileWindow::showFile(path, textEditor, window))
        return true;
    UserInteraction::warning(QStringLiteral("Could not open the selected file for reading.\n") + path);
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Current cell

void XModflowItem::SetCurrentCell(int column, int row, bool restartTimer)
{
    // A cell outside the grid is refused before anything is stored, so the old current cell stays
    // and no copy tool runs. Callers may therefore pass an unchecked column or row, such as -1
    // after a move off the left edge.
    ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    if (!dis || !dis->isInGrid(column, row))
        return;
    // The current cell moves first and whatever tools are on; the copy tools below then work on
    // the cell just entered.
    m_model->grid().currentColumn = column;
    m_model->grid().currentRow = row;
    // Run only by the size and value copies. Keyboard moves pass true, so each copy starts the
    // timer anew; a picked cell passes false, which stops it.
    const auto followTimer = [this, restartTimer] {
        if (restartTimer)
            m_editRefreshTimer.start();
        else
            m_editRefreshTimer.stop();
    };
    // The grid's copy tools carry widths and split factors into the cell; a change marks the
    // grid edit as modified, so that finishing it asks and refines.
    ZModflowGridData* grid = m_model->gridData();
    const auto markGridChanged = [this, grid] {
        if (grid)
            grid->m_bChanged = true;
        m_model->sessionLink().markProjectChanged();
    };
    bool gridChanged = false;
    // The widths are compared exactly, and a cell that already has both is left alone. Passing
    // over it again neither recomputes the grid nor marks the project as changed.
    if (isToolChecked(&XToolMenu::gridSizeCopyAction) && column < dis->DELR.size() && row < dis->DELC.size()
        && (dis->DELR[column] != dis->currentColumnWidth || dis->DELC[row] != dis->currentRowWidth)) {
        dis->DELR[column] = dis->currentColumnWidth;
        dis->DELC[row] = dis->currentRowWidth;
        // These follow from the column and row widths, so they are recomputed only after both new
        // widths are in place.
        dis->UpdateEdgeCoordinates();
        dis->UpdateModelCorners();
        dis->UpdateGridPoints();
        markGridChanged();
        followTimer();
        gridChanged = true;
    }
    // Split factors are kept in the grid's edit data, not in the discretization, so this tool
    // needs that data to exist and its lists to reach the cell. Either factor being different is
    // enough to write both.
    if (isToolChecked(&XToolMenu::gridSplitCopyAction) && grid && column < grid->columnRefinements.size()
        && row < grid->rowRefinements.size()
        && (grid->columnRefinements[column] != dis->currentColumnRefinement
            || grid->rowRefinements[row] != dis->currentRowRefinement)) {
        grid->columnRefinements[column] = dis->currentColumnRefinement;
        grid->rowRefinements[row] = dis->currentRowRefinement;
        markGridChanged();
        // After a width change the refresh at the end of the method does the redrawing, so the
        // grid item is updated here only when the split factors alone changed.
        if (!gridChanged && m_gridItem)
            m_gridItem->updateObject(false);
    }
    ZModflowPackage* package = editedPackage();
    if (isToolChecked(&XToolMenu::cellCopyAction) && package) {
        // Cells are numbered row by row from zero: with 10 columns, column 3 of row 2 is 3 + 2 *
        // 10 = 23.
        const int index2D = column + row * dis->NCOL;
        PackageCurrentCell* cell = package->currentCell();
        // The buffer must hold exactly one layer, or the index could miss its cell. The value is
        // set in the package first and then read back, and its fraction is cut towards zero, so
        // 2.7 is stored as 2 and -2.7 as -2.
        const auto copyInto = [&](QList<double>& buffer) {
            if (buffer.size() == dis->NCOL * dis->NROW && cell && cell->SetCurrentCellValue())
                buffer[index2D] = std::trunc(cell->GetCurrentCellValue());
        };
        // These two package types also keep the edited layer in a grid buffer, which has to follow
        // the new value. Other packages only have their own value set.
        if (package->m_Type == XEnum::MDT_ICBOUND)
            copyInto(m_model->grid().currentLayerICBOUND);
        else if (package->m_Type == XEnum::MDT_IBOUND)
            copyInto(m_model->grid().currentLayerIBOUND);
        else if (cell)
            cell->SetCurrentCellValue();
        MarkEditedCell(column, row);
        followTimer();
    }
    if (gridChanged)
        refreshShownChildren();
}

// Records the cell with the model, then adds it to the grid's mask and tells listeners. The index
// has no layer part, so a mark stands for a column and row.
void XModflowItem::MarkEditedCell(int column, int row)
{
    if (!m_model || !m_model->grid().discretization)
        return;
    const int index = column + row * m_model->grid().discretization->NCOL;
    // When the model does not accept the mark, neither the mask nor the listeners are touched.
    if (!m_model->markCell(index))
        return;
    // The mask is built again only if it took the cell; the signal below is sent in either case.
    if (m_gridItem && m_gridItem->mask() && m_gridItem->mask()->AddCell(index))
        m_gridItem->mask()->Create();
    emit EditedCellMarked();
}

void XModflowItem::CellPicked(double x, double y)
{
    // Picking does nothing unless some data is being edited.
    if (!m_model || !m_model->packageSet().editingData || !m_model->grid().discretization)
        return;
    int column = -1, row = -1;
    if (!m_model->grid().discretization->GetColumnRow(x, y, column, row) || column < 0 || row < 0)
        return;
    // The picked cell must be current before the editor opens, since editCurrentCell is given no
    // column or row.
    SetCurrentCell(column, row, false);
    // A double click opens the cell's editor wherever Return does.
    if (editCurrentCell())
        return;
    // Reached when no editor opened, for instance with the cell-by-cell tool off. The cells equal
    // to the package's current values are shown instead.
    if (ZModflowPackage* package = editedPackage()) {
        WaitScope wait;
        EqualValueDisplay::showEqualValueCells(m_model, package->currentValues());
    }
}

bool XModflowItem::editCurrentCell()
{
    // Both the mouse and the keyboard come through here, so the cell-by-cell tool decides for both
    // whether an editor may open.
    if (!m_model || !isToolChecked(&XToolMenu::cellByCellAction) || !m_model->packageSet().editingData)
        return false;
    // The grid in edit opens its cell-size dialog.
    if (m_model->gridData() && m_model->packageSet().editingData == m_model->gridData()) {
        GridSizeDialog::editCurrentCell(*m_model->gridData(), *this);
        return true;
    }
    return editCurrentCellOf(m_model->packageSet().editedPackage(), dialogWindow());
}

// Returns true for a key it has dealt with and false for one it leaves to the caller. Moves only
// work out a target here; SetCurrentCell checks it and applies the copy tools.
bool XModflowItem::MapKeyPressed(QKeyEvent* event)
{
    if (!event || !m_model || !m_model->grid().discretization)
        return false;
    const int ncol = m_model->grid().discretization->NCOL;
    const int nrow = m_model->grid().discretization->NROW;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    int column = m_model->grid().currentColumn;
    int row = m_model->grid().currentRow;
    switch (event->key()) {
    // With Ctrl the move goes to the grid's edge: in a grid of 10 columns Ctrl+Right gives column
    // 9.
    case Qt::Key_Left: column = ctrl ? 0 : column - 1; break;
    case Qt::Key_Right: column = ctrl ? ncol - 1 : column + 1; break;
    case Qt::Key_Up: row = ctrl ? 0 : row - 1; break;
    case Qt::Key_Down: row = ctrl ? nrow - 1 : row + 1; break;
    // Home, End, PageUp and PageDown move diagonally. If either part leaves the grid the whole
    // move is refused: Home from column 0, row 3 gives -1, 2 and the cell stays.
    case Qt::Key_Home: --column; --row; break;
    case Qt::Key_End: --column; ++row; break;
    case Qt::Key_PageUp:
        // With Shift the key changes the layer and returns before the cell move below. It counts
        // as handled even without a menu.
        if (shift) {
            if (XDiscretizationMenu* menu = discretizationMenu())
                menu->LayerUp_slot();
            return true;
        }
        ++column; --row;
        break;
    case Qt::Key_PageDown:
        if (shift) {
            if (XDiscretizationMenu* menu = discretizationMenu())
                menu->LayerDown_slot();
            return true;
        }
        ++column; ++row;
        break;
    case Qt::Key_Insert:
        if (ShowEqualValueCells())
            return true;
        if (ZModflowPackage* package = editedPackage())
            EqualValueDisplay::showEqualValueCells(m_model, package->currentValues());
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The grid's cell-size dialog ends there; any other editor then ends the drawing as Escape.
        if (editCurrentCell() && m_model->packageSet().editingData == m_model->gridData())
            return true;
        // Also reached when no editor opened, so with the cell-by-cell tool off Return, Enter and
        // Space act as Escape.
        [[fallthrough]];
    case Qt::Key_Escape:
        // Drawing is stopped by a flag on the model, set only while something is being edited.
        if (m_model->packageSet().editingData)
            m_model->setStopDrawing(true);
        return true;
    default:
        return false;
    }
    SetCurrentCell(column, row, true);
    UpdateGridCursor();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Properties dock

void XModflowItem::ShowData(int cellIndex)
{
    auto* table = dynamic_cast<XModflowPropertyTable*>(m_pPropertyTable);
    if (m_bDestroying || !table || !m_model)
        return;
    // The table is put back into the dock only if another widget is showing there.
    auto* dock = qobject_cast<XPropertyDockWindow*>(propertyDock());
    if (dock && dock->currentWidget() != table)
        dock->setWidget(table);
    // A negative index stands for the current cell, taken with its layer.
    table->UpdateCellValues(0, cellIndex < 0 ? m_model->grid().GetCurrentCellIndex3D() : cellIndex);
}

// ---------------------------------------------------------------------------------------------
// Time and view

void XModflowItem::setDateTime(const QDate& date, const QTime& time)
{
    if (!m_model)
        return;
    // The time is stored before the stress period and time step are looked up from it, and both
    // steps come before the new setting table is made.
    m_model->m_currentDateTime = QDateTime(date, time);
    if (m_model->grid().discretization)
        m_model->grid().discretization->FindTimeStep(m_model->m_currentDateTime, m_model->grid().currentStressPeriod,
                                              m_model->grid().currentTimeStep);
    // The setting table shows the new time: a fresh one takes the old one's place.
    XPropertyTableWidget* replaced = m_pSettingTable;
    auto* settings = qobject_cast<XSettingDockWindow*>(settingDock());
    m_pSettingTable = new XModflowSettingTable(this, settings);
    // The dock is switched only if it was showing the old table, so another widget on view stays
    // there. The old table is deleted after the switch, while the dock no longer shows it.
    if (settings && replaced && settings->currentWidget() == replaced)
        settings->setWidget(m_pSettingTable);
    delete replaced;
    // The head result reads its layers for the new time, so it follows the change as well.
    if (m_model->results().HasHeadResult())
        m_model->results().GetHeadResult()->GetAllLayers(m_model->m_currentDateTime);
}

void XModflowItem::ZoomToLocation(double x, double y, bool drawPushPin)
{
    if (!mapView() || !mapView()->canvas())
        return;
    if (m_model)
        m_model->sessionLink().markProjectChanged();
    // The factors must be brought up to date before the width and height per scale are read from
    // them.
    mapView()->updateViewScaleFactors();
    const double w = mapView()->worldWidthPerScale();
    const double h = mapView()->worldHeightPerScale();
    // The larger of the two ratios sets the scale, with a tenth added. With w = 20 and h = 50 they
    // are 50 and 20, giving 50 * 1.1 = 55. A zero size counts as ratio 1 to avoid dividing by
    // zero.
    const double a = w == 0 ? 1 : 1000 / w;
    const double b = h == 0 ? 1 : 1000 / h;
    const double scale = std::max(int(a), int(b)) * 1.1;
    mapView()->canvas()->AnimateCamera(x, y, scale, 20, 1000);
    mapView()->canvas()->UpdateView();
    UpdateGridCursor();
    // The pin gets its new position before it is shown, so it does not appear at the old place.
    if (drawPushPin && mapView()->pushPin()) {
        mapView()->pushPin()->Point = ZPoint2D(x, y);
        mapView()->pushPin()->Show();
    }
}

// ---------------------------------------------------------------------------------------------
// Text files of the model folder

bool XModflowItem::ShowModelFile(const QString& fileName)
{
    if (!m_model)
        return false;
    const QString path = m_model->GetModelFolder(false) + QLatin1Char('/') + fileName;
    // A folder of that name is refused like a missing file, with a warning that gives the full
    // path.
    if (!QFileInfo(path).isFile()) {
        UserInteraction::warning(QStringLiteral("The file does not exist:\n%1").arg(path));
        return false;
    }
    return showTextFile(path, enginePaths().textEditor, dialogWindow());
}

void XModflowItem::ShowCheckLogFile() { ShowModelFile(QStringLiteral("modflow_inspection_log.txt")); }
void XModflowItem::ShowRunListingFile() { ShowModelFile(QStringLiteral("modflow.list")); }

void XModflowItem::ShowReachprobeFile()
{
    // The file name comes from the model's results, so the model is checked before it is read.
    if (m_model)
        ShowModelFile(m_model->results().reachprobeFileName);
}

void XModflowItem::ShowPoolprobeFile()
{
    if (m_model)
        ShowModelFile(m_model->results().poolprobeFileName);
}

// Unlike the version without arguments, this one takes a full path and needs no model. A file that
// cannot be opened is reported by showTextFile.
void XModflowItem::ShowCheckLogFile(const QString& logPath)
{
    showTextFile(logPath, enginePaths().textEditor, dialogWindow());
}
