/*
 * Lays swatches out in a grid, tracks which colour was chosen last and reports a choice through
 * selected(). m_Items holds the order; regenerateGrid() derives from it both the layout and
 * m_WidgetAt, the cell map that keyboard movement and showEvent() read, so a change to m_Items
 * must be followed by a rebuild. A swatch picked by mouse or key ends in selectItem(), which emits
 * and hides, while a colour from the dialog goes through insertColor() first.
 */
#include "gui/widgets/ColorPickerPopup.h"

#include "gui/widgets/ColorPickerButton.h"
#include "gui/widgets/ColorPickerItem.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QKeyEvent>

#include <cmath>

ColorPickerPopup::ColorPickerPopup(int columns, bool withColorDialog, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_nColumns(columns)
{
    setFrameStyle(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    if (withColorDialog) {
        m_pMoreButton = new ColorPickerButton(this);
        connect(m_pMoreButton, &ColorPickerButton::clicked, this, &ColorPickerPopup::getColorFromDialog);
    }
    regenerateGrid();
}

ColorPickerPopup::~ColorPickerPopup() = default;

ColorPickerItem* ColorPickerPopup::find(const QColor& color) const
{
    for (ColorPickerItem* item : m_Items)
        if (item->color() == color)
            return item;
    return nullptr;
}

// An index out of range gives an invalid QColor rather than an error.
QColor ColorPickerPopup::color(int index) const
{
    return index >= 0 && index < m_Items.size() ? m_Items[index]->color() : QColor();
}

// Uses value() rather than operator[], so asking for a cell outside the grid gives null and adds
// no empty row to the map.
QWidget* ColorPickerPopup::widgetAt(int row, int column) const
{
    return m_WidgetAt.value(row).value(column, nullptr);
}

// A column count of -1 asks for a roughly square grid: 10 items give ceil(3.16) = 4 columns, and
// an empty list gives 1. The more button is not counted, so 9 items make 3 columns and the button
// starts a fourth row.
int ColorPickerPopup::columnCount() const
{
    if (m_nColumns != -1)
        return m_nColumns;
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(m_Items.size())))));
}

// Keeps colours unique: one already in the grid is not added again, its swatch just takes the
// selection and the focus, and text and index are ignored. A new swatch is a child of the popup,
// which thereby owns it.
void ColorPickerPopup::insertColor(const QColor& color, const QString& text, int index)
{
    ColorPickerItem* existing = find(color);
    ColorPickerItem* last = find(m_LastSelected);
    if (existing) {
        if (last && last != existing) {
            last->setSelected(false);
            last->update();
        }
        existing->setFocus();
        existing->setSelected(true);
        existing->update();
        return;
    }

    auto* item = new ColorPickerItem(color, text, this);
    if (last) {
        last->setSelected(false);
        last->update();
    } else {
        item->setSelected(true);
        item->update();
        m_LastSelected = color;
    }
    item->setFocus();
    connect(item, &ColorPickerItem::selected, this, &ColorPickerPopup::updateSelected);
    // An index that is negative or past the end appends; one equal to the size inserts at the end,
    // which is the same place.
    if (index < 0 || index > m_Items.size())
        m_Items.append(item);
    else
        m_Items.insert(index, item);
    regenerateGrid();
    update();
}

void ColorPickerPopup::regenerateGrid()
{
    m_WidgetAt.clear();
    const int columns = columnCount();
    // A widget can hold only one layout, so the old one must go before the new one is installed.
    // Deleting a layout leaves the widgets it arranged alive.
    delete m_pGrid;
    m_pGrid = new QGridLayout(this);
    m_pGrid->setContentsMargins(1, 1, 1, 1);
    m_pGrid->setSpacing(0);

    int row = 0;
    int column = 0;
    auto place = [&](QWidget* widget) {
        m_pGrid->addWidget(widget, row, column);
        // operator[] creates the row on its first widget, so a row key exists only where column 0
        // is filled. The key handling relies on this when it tests contains(row + 1).
        m_WidgetAt[row][column] = widget;
        if (++column == columns) {
            ++row;
            column = 0;
        }
    };
    for (ColorPickerItem* item : qAsConst(m_Items))
        place(item);
    if (m_pMoreButton)
        place(m_pMoreButton);
    updateGeometry();
    adjustSize();
}

// With null, all swatches are deselected and the popup hides without emitting selected().
void ColorPickerPopup::selectItem(ColorPickerItem* chosen)
{
    for (ColorPickerItem* item : qAsConst(m_Items)) {
        if (item != chosen) {
            item->setSelected(false);
            item->update();
        }
    }
    if (chosen) {
        chosen->setSelected(true);
        chosen->update();
        // Set before the signal, so that a slot reading lastSelected() already gets the new
        // colour; hiding comes last, so selected() precedes hid().
        m_LastSelected = chosen->color();
        emit selected(chosen->color());
    }
    hide();
}

// Works only as a slot: sender() tells which swatch was chosen, and is null on a direct call.
void ColorPickerPopup::updateSelected()
{
    selectItem(qobject_cast<ColorPickerItem*>(sender()));
}

void ColorPickerPopup::getColorFromDialog()
{
    const QColor chosen = QColorDialog::getColor(m_LastSelected, parentWidget(), QString(),
                                                 QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour; the grid and the last selection then stay as
    // they were.
    if (!chosen.isValid())
        return;
    insertColor(chosen, tr("Custom"), -1);
    // Only after insertColor(), which needs the old value to find the swatch it has to deselect.
    m_LastSelected = chosen;
    emit selected(chosen);
}

// Finds the focused widget's cell, moves row and column by the key pressed, then focuses the
// widget found there. When the focus is on no grid cell, the movement starts from row 0, column 0.
void ColorPickerPopup::keyPressEvent(QKeyEvent* event)
{
    int row = 0;
    int column = 0;
    bool found = false;
    const QWidget* focused = focusWidget();
    for (auto r = m_WidgetAt.cbegin(); r != m_WidgetAt.cend() && !found; ++r) {
        for (auto c = r.value().cbegin(); c != r.value().cend(); ++c) {
            if (c.value() && c.value() == focused) {
                row = r.key();
                column = c.key();
                found = true;
                break;
            }
        }
    }

    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // For a cell that holds no swatch the cast gives null, and the key is consumed without a
        // choice.
        if (auto* item = qobject_cast<ColorPickerItem*>(widgetAt(row, column)))
            selectItem(item);
        return;
    case Qt::Key_Escape:
        hide();
        return;
    case Qt::Key_Left:
        if (column > 0) {
            --column;
        } else if (row > 0) {
            --row;
            // Wraps to the last filled cell of the row above.
            column = m_WidgetAt.value(row).isEmpty() ? 0 : m_WidgetAt.value(row).lastKey();
        }
        break;
    case Qt::Key_Up:
        if (row > 0)
            --row;
        else
            column = 0;
        break;
    case Qt::Key_Right:
        // At the end of a row, full or short, wraps to the start of the next; in the last row the
        // focus stays put.
        if (widgetAt(row, column + 1)) {
            ++column;
        } else if (m_WidgetAt.contains(row + 1)) {
            ++row;
            column = 0;
        }
        break;
    case Qt::Key_Down:
        if (m_WidgetAt.contains(row + 1)) {
            ++row;
            if (!widgetAt(row, column)) {
                // The row below may be shorter, so this lands on its last widget. Example: 5
                // widgets in 3 columns, Down from row 0, column 2: cell (1, 2) is empty,
                // firstEmpty goes from 1 to 2, and column becomes 1. Counting can start at 1
                // because column 0 of an existing row is filled.
                int firstEmpty = 1;
                while (widgetAt(row, firstEmpty))
                    ++firstEmpty;
                column = firstEmpty - 1;
            }
        }
        break;
    default:
        event->ignore();
        return;
    }
    if (QWidget* target = widgetAt(row, column))
        target->setFocus();
}

void ColorPickerPopup::showEvent(QShowEvent* event)
{
    bool anySelected = false;
    const int columns = columnCount() + 1;  // the more button may sit past the last item column
    for (int column = 0; column < columns; ++column) {
        for (auto r = m_WidgetAt.cbegin(); r != m_WidgetAt.cend(); ++r) {
            auto* item = qobject_cast<ColorPickerItem*>(r.value().value(column, nullptr));
            if (item && item->isSelected()) {
                item->setFocus();
                anySelected = true;
            }
        }
    }
    // Some widget must have the focus for the keys to work from the start; an empty grid leaves it
    // to the popup itself.
    if (!anySelected) {
        if (QWidget* first = widgetAt(0, 0))
            first->setFocus();
        else
            setFocus();
    }
    QFrame::showEvent(event);
}

void ColorPickerPopup::hideEvent(QHideEvent* event)
{
    setFocus();
    emit hid();
    QFrame::hideEvent(event);
}

void ColorPickerPopup::mouseReleaseEvent(QMouseEvent* event)
{
    // A popup window also receives mouse events from outside its area, so a release there closes
    // it.
    if (!rect().contains(event->pos()))
        hide();
}
