#pragma once

#include <QItemSelectionModel>
#include <QString>

#include <functional>
#include <optional>

class QTableWidget;
class QWidget;

// The check of a table cell when it is left, as the dialogs with value tables do it: the text a
// cell was last accepted with is kept in its item (Qt::UserRole); a refused cell shows the
// message, gets that text back and is edited again.
class TableCellRefusal
{
public:
    // Keeps the cell's text (simplified) as the one it was last accepted with.
    static void rememberText(QTableWidget* table, int row, int column);
    // The message over parent, then (with an item in the cell) its last accepted text back, the
    // cell current again (by the selection command when one is given) and edited. guard(true)
    // before the cell is made current again and guard(false) once it is edited, so the dialog
    // can tell its own move from the person's.
    static void refuse(QTableWidget* table, int row, int column, const QString& message, QWidget* parent,
                       const std::function<void(bool)>& guard,
                       std::optional<QItemSelectionModel::SelectionFlags> command = std::nullopt);
    // The same with a flag that is true while the cell is made current again.
    static void refuse(QTableWidget* table, int row, int column, const QString& message, QWidget* parent,
                       bool& restoring);
    // The person moved from the previous cell to the current one: a problem of the previous cell
    // (empty: none) refuses it, otherwise the current cell's text is remembered. Nothing while a
    // refused cell is being made current again.
    static void leaveCell(QTableWidget* table, int currentRow, int currentColumn, int previousRow, int previousColumn,
                          const QString& problem, QWidget* parent, bool& restoring);
};
