/*
 * Puts a table cell back to its last accepted text when its new content is refused. leaveCell is
 * the entry for a change of current cell: it either remembers the text of the cell just entered or
 * refuses the one just left. The remembered text lives in the item itself, so rememberText has to
 * run before a refusal can bring anything back.
 */
#include "gui/widgets/TableCellRefusal.h"

#include "gui/widgets/MessageFunctions.h"

#include <QApplication>
#include <QTableWidget>

void TableCellRefusal::rememberText(QTableWidget* table, int row, int column)
{
    if (QTableWidgetItem* item = table->item(row, column))
        item->setData(Qt::UserRole, item->text().simplified());
}

void TableCellRefusal::refuse(QTableWidget* table, int row, int column, const QString& message, QWidget* parent,
                              const std::function<void(bool)>& guard,
                              std::optional<QItemSelectionModel::SelectionFlags> command)
{
    showMessageBox(message, parent);
    QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return;
    // The guard goes up before setText, since both the text change and the move of the current
    // cell emit table signals whose handlers may need to see it.
    guard(true);
    item->setText(item->data(Qt::UserRole).toString());
    if (command)
        table->setCurrentCell(row, column, *command);
    else
        table->setCurrentCell(row, column);
    table->editItem(item);
    guard(false);
    QApplication::processEvents();
}

void TableCellRefusal::refuse(QTableWidget* table, int row, int column, const QString& message, QWidget* parent,
                              bool& restoring)
{
    refuse(table, row, column, message, parent, [&restoring](bool on) { restoring = on; });
}

void TableCellRefusal::leaveCell(QTableWidget* table, int currentRow, int currentColumn, int previousRow,
                                 int previousColumn, const QString& problem, QWidget* parent, bool& restoring)
{
    if (restoring)
        return;
    // The text is saved on entry, before editing, so that it is available if leaving this cell is
    // refused later.
    if (problem.isEmpty())
        rememberText(table, currentRow, currentColumn);
    else
        refuse(table, previousRow, previousColumn, problem, parent, restoring);
}
