#include "common/TableCellRefusal.h"

#include "common/MessageFunctions.h"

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
