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
};
