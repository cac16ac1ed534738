/*
 * Shows the grid's display settings as a two-column table of collapsible sections and writes edits
 * back to ZModflowGridData. The layout is fixed: rows 0 to 11 hold the general, bounding box and
 * grid line sections, and after them comes a block of six rows per cell class. Filling, folding
 * and editing all compute with these row numbers, so they must change together. An edit arrives in
 * ValueChanged, which stores the value, updates the drawing or a single actor, and renders the
 * view.
 */
#include "gui/model/XModflowGridSettingTable.h"

#include "gui/canvas/MapView.h"
#include "gui/tree/XItem.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSliderControl.h"
#include "gui/model/VModflowGrid.h"
#include "gui/model/XModflowGridItem.h"
#include "core/model/ZModflowGridData.h"

#include <QHeaderView>
#include <QPixmap>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

using G = ZModflowGridData;

QPixmap indicator(const QString& kind)
{
    return QPixmap(QStringLiteral(":/images/indicator%1.png").arg(kind));
}

// Class blocks start here; the fixed rows of the Row enumeration must end just before it.
const int kFirstClassRow = 12;

enum Row {
    General = 0, DisplayLayer = 1, ModelBox = 2, BoxVisible = 3, BoxOpacity = 4, BoxLineWidth = 5, BoxColor = 6,
    GridLines = 7, GridDrawing = 8, GridOpacity = 9, GridLineWidth = 10, GridColor = 11,
};
// Offset of a row within its class block; Section is the heading row.
enum ClassPlace { Section = 0, Visible = 1, Opacity = 2, LineWidth = 3, Color = 4, Drawing = 5 };

}  // namespace

const QList<int>& XModflowGridSettingTable::sectionRows()
{
    // Heading rows, in ascending order because showSectionRows takes the next entry as the end of
    // a section. They have to agree with Row and with the six-row step of the class blocks.
    static const QList<int> rows{0, 2, 7, 12, 18, 24, 30, 36, 42, 48};
    return rows;
}

XModflowGridSettingTable::XModflowGridSettingTable(XModflowGridItem* item, QWidget* parent)
    : XPropertyTableWidget(parent, item), m_gridItem(item), m_settings(item ? item->settings() : nullptr)
{
    setUpSettingRows(kRowCount);
    connect(this, &QTableWidget::cellClicked, this, &XModflowGridSettingTable::CellClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &XPropertyTableWidget::SectionResized);
    // Without settings the table stays empty, and the click handler returns early for the same
    // reason.
    if (!m_settings)
        return;
    fillGeneralRows();
    fillClassRows();
    for (int row = 0; row < kRowCount; ++row)
        setRowHeight(row, 26);
    // Connected only after the rows are filled; otherwise filling them would run ValueChanged and
    // mark the project as changed.
    connect(this, &QTableWidget::cellChanged, this, &XModflowGridSettingTable::ValueChanged);
    m_bInitialized = true;
    hide();
}

void XModflowGridSettingTable::setSection(int row, const QString& title, bool expanded)
{
    QPixmap icon = indicator(expanded ? QStringLiteral("open") : QStringLiteral("close"));
    SetLabelItem(row, 0, title, true, &icon);
    item(row, 0)->setBackground(QColor(240, 240, 240));
    // The heading keeps its open state as item data, which showSectionRows updates together with
    // the icon.
    item(row, 0)->setData(Qt::UserRole, expanded);
    // The heading covers both columns, as it has no value of its own.
    setSpan(row, 0, 1, 2);
}

void XModflowGridSettingTable::setPropertyLabel(int row, const QString& text, bool shown)
{
    QPixmap blank = indicator(QStringLiteral("nothing"));
    SetLabelItem(row, 0, text, true, &blank, text);
    // Rows of a section stored as collapsed start hidden, but their controls are created all the
    // same.
    setRowHidden(row, !shown);
}

void XModflowGridSettingTable::setSlider(int row, int minimum, int maximum, double value)
{
    // The slider starts at a whole number: a stored 42.7 is shown as 42. It is read back through
    // cellWidget at this same row and column.
    setCellWidget(row, 1, new XSliderControl(this, row, 1, minimum, maximum, int(value)));
}

void XModflowGridSettingTable::setCheck(int row, bool on)
{
    auto* check = new QInt32Item(on ? 1 : 0);
    // Without the editable flag the cell can be ticked but not typed over.
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    setItem(row, 1, check);
}

void XModflowGridSettingTable::setColor(int row, const QColor& color)
{
    setCellWidget(row, 1, new XColorPicker(this, row, 1, color));
}

void XModflowGridSettingTable::setCombo(int row, const QStringList& entries, int index)
{
    auto* combo = new XComboBox(this, row, 1);
    combo->addItems(entries);
    combo->setCurrentIndex(index);
    setCellWidget(row, 1, combo);
}

void XModflowGridSettingTable::fillGeneralRows()
{
    G& s = *m_settings;
    setSection(General, QStringLiteral("General"), s.General_Expanded);
    setPropertyLabel(DisplayLayer, QStringLiteral("Display Layer"), s.General_Expanded);
    const QString layerTip =
        QStringLiteral("The items with smaller values of Display Layer are drawn \non top of the items with larger values.");
    item(DisplayLayer, 0)->setToolTip(layerTip);
    setSlider(DisplayLayer, 1, 1000, s.m_Layer);
    cellWidget(DisplayLayer, 1)->setToolTip(layerTip);

    setSection(ModelBox, QStringLiteral("Model Bounding Box"), s.ModelBox_Expanded);
    setPropertyLabel(BoxVisible, QStringLiteral("Visible"), s.ModelBox_Expanded);
    item(BoxVisible, 0)->setToolTip(QStringLiteral(
        "Check this box to turn on the display of the model bounding\nbox encompassing all cells of the model."));
    setCheck(BoxVisible, s.isModelBoxVisible);
    setPropertyLabel(BoxOpacity, QStringLiteral("Opacity"), s.ModelBox_Expanded);
    setSlider(BoxOpacity, 0, 100, s.BoxOpacity);
    setPropertyLabel(BoxLineWidth, QStringLiteral("Line Width"), s.ModelBox_Expanded);
    setSlider(BoxLineWidth, 1, 10, s.BoxLineWidth);
    setPropertyLabel(BoxColor, QStringLiteral("Color"), s.ModelBox_Expanded);
    setColor(BoxColor, s.BoxColor);

    setSection(GridLines, QStringLiteral("Grid Lines"), s.Grid_Expanded);
    setPropertyLabel(GridDrawing, QStringLiteral("Drawing Options"), s.Grid_Expanded);
    // The entry's index is stored directly as GridDrawingOption, so the order of the texts must
    // match the values of that option.
    setCombo(GridDrawing,
             {QStringLiteral("Do Not Draw"), QStringLiteral("All Cells"), QStringLiteral("Variable-Head Cells Only"),
              QStringLiteral("No-flow Cells Only")},
             s.GridDrawingOption);
    setPropertyLabel(GridOpacity, QStringLiteral("Opacity"), s.Grid_Expanded);
    setSlider(GridOpacity, 0, 100, s.GridOpacity);
    setPropertyLabel(GridLineWidth, QStringLiteral("Line Width"), s.Grid_Expanded);
    setSlider(GridLineWidth, 1, 10, s.GridLineWidth);
    setPropertyLabel(GridColor, QStringLiteral("Color"), s.Grid_Expanded);
    setColor(GridColor, s.GridColor);
}

void XModflowGridSettingTable::fillClassRows()
{
    int k = 0;
    // Blocks follow cellClassOrder, and classRow uses the same list to find the class again. The
    // third class (k = 2) starts at row 12 + 6 * 2 = 24.
    for (G::GridCellClass cellClass : G::cellClassOrder()) {
        const G::CellClassStyle& style = m_settings->style(cellClass);
        const int row = kFirstClassRow + 6 * k;
        const bool open = style.expanded;
        setSection(row, G::cellClassTitle(cellClass), open);
        setPropertyLabel(row + Visible, QStringLiteral("Visible"), open);
        setCheck(row + Visible, style.visible);
        setPropertyLabel(row + Opacity, QStringLiteral("Opacity"), open);
        setSlider(row + Opacity, 0, 100, style.opacity);
        // The first four classes in the order get the perimeter label, the later ones the plain
        // one; both edit the same lineWidth.
        setPropertyLabel(row + LineWidth, k <= 3 ? QStringLiteral("Perimeter Line Width") : QStringLiteral("Line Width"),
                         open);
        setSlider(row + LineWidth, 1, 10, style.lineWidth);
        setPropertyLabel(row + Color, QStringLiteral("Color"), open);
        setColor(row + Color, style.color);
        setPropertyLabel(row + Drawing, QStringLiteral("Drawing Options"), open);
        // As with the grid lines, the index itself is the stored drawing option.
        setCombo(row + Drawing, {QStringLiteral("Perimeter"), QStringLiteral("Color Filled")}, style.drawingOption);
        ++k;
    }
}

// Splits a row into its cell class and its offset in the block. Row 26 gives (26 - 12) / 6 = 2,
// the third class, and 14 % 6 = 2, its Opacity row. For rows outside the class blocks it returns
// false and leaves both outputs untouched.
bool XModflowGridSettingTable::classRow(int row, int& cellClass, int& place)
{
    if (row < kFirstClassRow || row >= kRowCount)
        return false;
    cellClass = G::cellClassOrder()[(row - kFirstClassRow) / 6];
    place = (row - kFirstClassRow) % 6;
    return true;
}

// Returns a reference into the settings, so callers flip the stored flag itself. It expects a
// heading row and existing settings; a row that matches no other section falls through to the
// General flag.
bool& XModflowGridSettingTable::expandedFlag(int section)
{
    int cellClass = 0, place = 0;
    if (classRow(section, cellClass, place))
        return m_settings->style(G::GridCellClass(cellClass)).expanded;
    if (section == ModelBox)
        return m_settings->ModelBox_Expanded;
    if (section == GridLines)
        return m_settings->Grid_Expanded;
    return m_settings->General_Expanded;
}

void XModflowGridSettingTable::showSectionRows(int section, bool shown)
{
    const int index = sectionRows().indexOf(section);
    // A section ends before the next heading: section 2 covers rows 3 to 6. The last section, at
    // row 48, runs to the end of the table.
    const int end = index + 1 < sectionRows().size() ? sectionRows()[index + 1] : kRowCount;
    QPixmap icon = indicator(shown ? QStringLiteral("open") : QStringLiteral("close"));
    // Changing the heading's data makes the table emit cellChanged for column 0, which
    // ValueChanged ignores.
    item(section, 0)->setData(Qt::DecorationRole, icon);
    item(section, 0)->setData(Qt::UserRole, shown);
    for (int row = section + 1; row < end; ++row)
        setRowHidden(row, !shown);
}

void XModflowGridSettingTable::CellClicked(int row, int column)
{
    if (column != 0 || !m_settings || !sectionRows().contains(row))
        return;
    bool& expanded = expandedFlag(row);
    expanded = !expanded;
    showSectionRows(row, expanded);
}

void XModflowGridSettingTable::HorizontalHeaderClicked(int column)
{
    if (column != 0 || !m_settings)
        return;
    // One common flag is flipped and imposed on all sections, so sections that were partly open
    // and partly closed end up alike.
    const bool open = !m_settings->SettingsExpanded;
    m_settings->SettingsExpanded = open;
    for (int section : sectionRows()) {
        expandedFlag(section) = open;
        showSectionRows(section, open);
    }
}

double XModflowGridSettingTable::sliderValue(int row) const
{
    auto* slider = qobject_cast<XSliderControl*>(cellWidget(row, 1));
    return slider ? slider->value() : 0.0;
}

QColor XModflowGridSettingTable::pickerColor(int row) const
{
    auto* picker = qobject_cast<XColorPicker*>(cellWidget(row, 1));
    // Without a picker the result is an invalid QColor; the other readers fall back to 0 or
    // unchecked.
    return picker && picker->m_pColorPicker ? picker->m_pColorPicker->currentColor() : QColor();
}

int XModflowGridSettingTable::comboIndex(int row) const
{
    auto* combo = qobject_cast<XComboBox*>(cellWidget(row, 1));
    return combo ? combo->currentIndex() : 0;
}

bool XModflowGridSettingTable::checked(int row) const
{
    // Table items are not QObjects, so qobject_cast cannot be used here as it is for the cell
    // widgets.
    auto* check = dynamic_cast<QInt32Item*>(item(row, 1));
    return check && check->value() != 0;
}

// Changes the opacity on the existing actor, which spares a full update of the grid. The style is
// stored first, so the fallback through updateObject already finds the new value when the class
// has no actor.
void XModflowGridSettingTable::applyClassOpacity(int cellClass, double percent)
{
    m_settings->style(G::GridCellClass(cellClass)).opacity = percent;
    VModflowGrid* grid = m_gridItem->grid();
    auto* actor = grid ? vtkActor::SafeDownCast(grid->m_CellClassActors.value(cellClass, nullptr)) : nullptr;
    if (!actor) {
        m_gridItem->updateObject(false);
        return;
    }
    // Turns percent into VTK's range from 0 to 1 but never reaches 1: 50 gives 0.5, while 99 and
    // 100 both give 0.99.
    actor->GetProperty()->SetOpacity(percent > 99 ? 0.99 : percent / 100.0);
    if (MapView* view = XItem::viewOf(m_gridItem))
        view->renderNow();
}

// Works like applyClassOpacity: store the colour, then recolour the actor, or update the whole
// item when there is none.
void XModflowGridSettingTable::applyClassColor(int cellClass, const QColor& color)
{
    m_settings->style(G::GridCellClass(cellClass)).color = color;
    VModflowGrid* grid = m_gridItem->grid();
    auto* actor = grid ? vtkActor::SafeDownCast(grid->m_CellClassActors.value(cellClass, nullptr)) : nullptr;
    if (!actor) {
        m_gridItem->updateObject(false);
        return;
    }
    actor->GetProperty()->SetColor(color.redF(), color.greenF(), color.blueF());
    if (MapView* view = XItem::viewOf(m_gridItem))
        view->renderNow();
}

// Handles edits of the value column only; labels and headings are left out, so folding a section
// does not count as a change to the project.
void XModflowGridSettingTable::ValueChanged(int row, int column)
{
    if (column != 1 || !m_settings || !m_gridItem || sectionRows().contains(row))
        return;
    m_gridItem->markProjectChanged();
    G& s = *m_settings;
    int cellClass = 0, place = 0;
    bool update = true;
    if (classRow(row, cellClass, place)) {
        G::CellClassStyle& style = s.style(G::GridCellClass(cellClass));
        // Opacity and colour reach the actor directly, so a class row asks for a full update only
        // where its case says so.
        update = false;
        switch (place) {
        case Visible: style.visible = checked(row); update = true; break;
        case Opacity: applyClassOpacity(cellClass, sliderValue(row)); break;
        case LineWidth: style.lineWidth = int(sliderValue(row)); update = true; break;
        case Color: applyClassColor(cellClass, pickerColor(row)); break;
        case Drawing: style.drawingOption = comboIndex(row); update = true; break;
        default: break;
        }
    } else {
        switch (row) {
        case DisplayLayer:
            // Compared before the assignment on the next line; the other way round the layer would
            // never seem changed.
            update = int(sliderValue(row)) != s.m_Layer;
            s.m_Layer = int(sliderValue(row));
            break;
        case BoxVisible: s.isModelBoxVisible = checked(row); break;
        case BoxOpacity: s.BoxOpacity = sliderValue(row); break;
        case BoxLineWidth: s.BoxLineWidth = int(sliderValue(row)); break;
        case BoxColor: s.BoxColor = pickerColor(row); break;
        case GridDrawing: s.GridDrawingOption = comboIndex(row); break;
        case GridOpacity: s.GridOpacity = sliderValue(row); break;
        case GridLineWidth: s.GridLineWidth = int(sliderValue(row)); break;
        case GridColor: s.GridColor = pickerColor(row); break;
        default: update = false; break;
        }
    }
    // Runs after the new value is stored, because the update draws from the settings. It does not
    // render; that follows below.
    if (update)
        m_gridItem->updateObject(false);
    MapView* view = XItem::viewOf(m_gridItem);
    if (view && view->mainRenderer()) {
        // Redrawn parts may lie at other depths than before, so the clipping range is fitted again
        // before rendering; otherwise they could be cut off.
        view->mainRenderer()->ResetCameraClippingRange();
        view->render();
    }
}
