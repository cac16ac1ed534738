// The model item's part in the grid view: its grid item, the grid cursor and the georeference
// editing of the grid on the map.
#include "gui/canvas/MapView.h"
#include "core/app/Preferences.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"

#include "gui/model/VModflowGrid.h"
#include "gui/model/VModflowGridCursor.h"
#include "gui/model/VModflowGridMask.h"
#include "gui/model/XModflowGridItem.h"
#include "gui/model/XModflowModelChildItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"
#include "gui/app/XMainWindow.h"
#include "gui/app/XToolMenu.h"
#include "core/model/ZModflowPackage.h"
#include "gui/model/WorkingFilesPrompt.h"

#include <QAction>

// Makes the grid item, or replaces one that has no settings; without an input folder or a model it
// does nothing. The methods below that read m_gridItem test it for null first, so they may be
// called before this one.
void XModflowItem::CreateGridItem()
{
    if (!m_inputFolder || !m_model)
        return;
    // An item made while the model had no basic package draws nothing: it is made again.
    if (m_gridItem && m_gridItem->settings())
        return;
    // Deleting a null pointer does nothing, so the first creation and a replacement take the same
    // path.
    delete m_gridItem;
    new XModflowGridItem(this, m_inputFolder, QStringLiteral("Grid"));
}

void XModflowItem::RefreshGridView()
{
    if (m_gridItem) {
        m_gridItem->updateObject(false);
        if (mapView())
            mapView()->render();
    }
    UpdateGridCursor();
}

void XModflowItem::UpdateGridCursor()
{
    if (m_gridItem && m_gridItem->cursor())
        m_gridItem->cursor()->UpdateCursor();
}

void XModflowItem::DrawGridCursor(double x, double y)
{
    if (!m_model || !m_model->grid().discretization)
        return;
    int column = -1, row = -1;
    // A point that gives no column and row leaves both the current cell and the drawn cursor as
    // they are.
    if (!m_model->grid().discretization->GetColumnRow(x, y, column, row) || column < 0 || row < 0)
        return;
    SetCurrentCell(column, row, true);
    if (m_gridItem && m_gridItem->cursor())
        m_gridItem->cursor()->DrawCursor(column, row);
}

void XModflowItem::SetGeoreferenceEditing(bool on)
{
    // Kept before the grid is looked for, so the state is remembered even while there is no grid
    // to show markers on.
    m_georeferenceEditing = on;
    VModflowGrid* grid = m_gridItem ? m_gridItem->grid() : nullptr;
    if (!grid)
        return;
    if (on)
        grid->ShowGeoreferenceMarkers();
    else
        grid->HideGeoreferenceMarkers();
}

bool XModflowItem::StartGridEditing()
{
    ZModflowGridData* grid = m_model ? m_model->gridData() : nullptr;
    if (!grid || !m_model->grid().discretization)
        return false;
    // Marks the edit as in progress: askToTakeEstimates tests this pointer and ends the edit
    // before it stores values.
    m_model->packageSet().editingData = grid;
    grid->writeXML();
    if (XMainWindow* window = mainWindow())
        window->beginGridEditMode();
    WorkingFilesPrompt::askBeforeEdit(*m_model);
    // Only a StartEdit that returns true reloads the model data; the names are announced and true
    // is returned either way.
    if (grid->StartEdit())
        ReloadModelData();
    if (ModelSelection* selection = modelSelection()) {
        selection->announceEditedDataName(QStringLiteral("Grid"));
        selection->announceEditedDataKind(QStringLiteral("[Time-independent]"));
    }
    return true;
}

bool XModflowItem::ShowEqualValueCells()
{
    auto* package = m_model ? m_model->packageSet().editedPackage() : nullptr;
    ZModflowDiscretization* dis = m_model ? m_model->grid().discretization : nullptr;
    VModflowGridMask* mask = m_gridItem ? m_gridItem->mask() : nullptr;
    if (!package || !dis || !mask)
        return false;
    // A package of records compares the mean of its highlight parameter over each cell's records.
    QList<double> values = package->LayerHighlightValues(m_model->grid().currentLayer);
    // The fallback appends row by row, so a cell's place in the list is row * NCOL + column: with
    // 10 columns, column 3 of row 2 is at 23. The lookup of the reference value counts on this
    // order.
    if (values.isEmpty()) {
        values.reserve(dis->NCOL * dis->NROW);
        for (int row = 0; row < dis->NROW; ++row)
            for (int column = 0; column < dis->NCOL; ++column)
                values.append(package->GetCellValue(dis->GetCellIndex3D(column, row, m_model->grid().currentLayer)));
    }
    // QList::value gives 0 for an index outside the list instead of failing.
    const double reference =
        values.value(dis->GetCellIndex2D(m_model->grid().currentColumn, m_model->grid().currentRow));
    const double opacity = preferences().maskOpacity;
    const VModflowGridMask::Highlight found =
        mask->HighlightEqualValues(values, reference, VModflowGridMask::requestColour(), opacity);
    // The area has up to 12 significant digits: 2500000 stays as it is, 1.5e13 reads 1.5E+13.
    if (XMainWindow* window = mainWindow())
        window->showNote(QStringLiteral("Number of cells = %1; Area of cells = %2")
                             .arg(found.count)
                             .arg(found.area, 0, 'G', 12));
    return true;
}
