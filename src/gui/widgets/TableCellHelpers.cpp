/*
 * Fills table cells with items or editor widgets and reads their values back. Text and check cells
 * are stored as table items, while combo and spin boxes are cell widgets, so each getter must
 * match the kind of cell that was set. The widget setters finish through placeEditor, which adds
 * the tool tip and fits the row height. A getter that finds no item or no widget of its type
 * returns an empty or zero value.
 */
#include "gui/widgets/TableCellHelpers.h"

#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/SciXDoubleSpinbox.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XSpinBox.h"

#include <QTableWidget>

namespace {

const Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

QTableWidgetItem* makeTextItem(const QString& text, const QString& toolTip)
{
    auto* item = new QTableWidgetItem(text);
    // Enabled alone makes the cell read-only and also keeps it from being selected;
    // setCellEditableText replaces these flags afterwards.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(kCellAlignment);
    if (!toolTip.isEmpty())
        item->setToolTip(toolTip);
    return item;
}

void placeEditor(QTableWidget* table, int row, int column, QWidget* editor, const QString& toolTip)
{
    if (!toolTip.isEmpty())
        editor->setToolTip(toolTip);
    setCellWidgetAndResizeRow(table, row, column, editor);
}

template <class Widget>
Widget* cellWidget(QTableWidget* table, int row, int column)
{
    // The cast gives null both for an empty cell and for a widget of another class, so callers
    // need a single test.
    return qobject_cast<Widget*>(table->cellWidget(row, column));
}

}  // namespace

void setCellText(QTableWidget* table, int row, int column, QString text, QString toolTip)
{
    table->setItem(row, column, makeTextItem(text, toolTip));
    table->resizeRowToContents(row);
}

void setCellEditableText(QTableWidget* table, int row, int column, QString text, QString toolTip)
{
    QTableWidgetItem* item = makeTextItem(text, toolTip);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    table->setItem(row, column, item);
    table->resizeRowToContents(row);
}

void setCellCheckItem(QTableWidget* table, int row, int column, bool checked, QString toolTip)
{
    // The state is held as the number 1 or 0, which getCellCheckItem reads back through the edit
    // role.
    auto* item = new QInt32Item(checked ? 1 : 0);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    if (!toolTip.isEmpty())
        item->setToolTip(toolTip);
    table->setItem(row, column, item);
}

void setCellComboBox(QTableWidget* table, int row, int column, int currentIndex, QStringList items,
                     QString toolTip)
{
    auto* combo = new XComboBox(table, row, column);
    combo->addItems(items);
    // With three items, indexes -1 and 3 both become 0. An empty list also arrives here with 0,
    // which leaves the combo box without a selection.
    if (currentIndex < 0 || currentIndex >= items.size())
        currentIndex = 0;
    combo->setCurrentIndex(currentIndex);
    placeEditor(table, row, column, combo, toolTip);
}

void setCellComboBox(QTableWidget* table, int row, int column, QString currentKey,
                     QMap<QString, QString> items, QString toolTip)
{
    auto* combo = new XComboBox(table, row, column);
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        combo->addItem(it.value(), it.key());
    // findData searches the keys stored as item data, not the visible texts, and gives -1 for an
    // unknown key; the first entry is then selected.
    const int keyIndex = combo->findData(currentKey);
    combo->setCurrentIndex(keyIndex >= 0 ? keyIndex : 0);
    placeEditor(table, row, column, combo, toolTip);
}

void setCellSpinBox(QTableWidget* table, int row, int column, int value, int minimum, int maximum,
                    QString specialValueText, QString toolTip, int step)
{
    auto* spin = new XSpinBox(table, row, column);
    // The range must come before the value, because setValue limits its argument to the range in
    // force at that moment.
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setSingleStep(step > 0 ? step : maximum / 10);
    // When it is not empty, this text is displayed in place of the number while the box stands at
    // its minimum.
    spin->setSpecialValueText(specialValueText);
    placeEditor(table, row, column, spin, toolTip);
}

void setCellDoubleSpinBox(QTableWidget* table, int row, int column, double value, double minimum,
                          double maximum, int decimals, QString specialValueText, QString toolTip,
                          double step)
{
    auto* spin = new XDoubleSpinBox(table, row, column);
    // Decimals come first because range and value are rounded to the precision in force: set under
    // two decimals, 0.1234 would stay 0.12 even if four were allowed afterwards.
    spin->setDecimals(decimals);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setSingleStep(step > 0 ? step : maximum / 10.0);
    spin->setSpecialValueText(specialValueText);
    placeEditor(table, row, column, spin, toolTip);
}

void setCellSciDoubleSpinBox(QTableWidget* table, int row, int column, double value, double minimum,
                             double maximum, double step, int decimals, QString specialValueText,
                             QString toolTip)
{
    auto* spin = new SciXDoubleSpinbox(table, row, column, decimals);
    spin->setDecimals(decimals);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    // The step is used as given here, without the maximum / 10 fallback of the other two spin box
    // setters.
    spin->setSingleStep(step);
    spin->setSpecialValueText(specialValueText);
    placeEditor(table, row, column, spin, toolTip);
}

void setCellWidgetAndResizeRow(QTableWidget* table, int row, int column, QWidget* widget)
{
    // The table takes ownership of the widget and deletes one set earlier in the same cell, so
    // pointers to the old editor become invalid.
    table->setCellWidget(row, column, widget);
    table->resizeRowToContents(row);
}

QString getCellText(QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

double getCellDouble(QTableWidget* table, int row, int column)
{
    bool ok = false;
    // The conversion follows the C locale whatever the system's settings: "1.5" gives 1.5, while
    // "1,5" fails and gives 0.
    const double value = getCellText(table, row, column).toDouble(&ok);
    return ok ? value : 0.0;
}

int getCellInt(QTableWidget* table, int row, int column)
{
    bool ok = false;
    const int value = getCellText(table, row, column).toInt(&ok, 10);
    return ok ? value : 0;
}

int getCellCheckItem(QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->data(Qt::EditRole).toInt() : 0;
}

int getCellComboBoxIndex(QTableWidget* table, int row, int column)
{
    const auto* combo = cellWidget<XComboBox>(table, row, column);
    return combo ? combo->currentIndex() : 0;
}

QVariant getCellComboBoxData(QTableWidget* table, int row, int column)
{
    const auto* combo = cellWidget<XComboBox>(table, row, column);
    return combo ? combo->currentData(Qt::UserRole) : QVariant();
}

int getCellSpinBoxValue(QTableWidget* table, int row, int column)
{
    // Casting to the Qt base class accepts derived boxes as well, including the XSpinBox that
    // setCellSpinBox places.
    const auto* spin = cellWidget<QSpinBox>(table, row, column);
    return spin ? spin->value() : 0;
}

double getCellDoubleSpinBoxValue(QTableWidget* table, int row, int column)
{
    const auto* spin = cellWidget<QDoubleSpinBox>(table, row, column);
    return spin ? spin->value() : 0.0;
}
