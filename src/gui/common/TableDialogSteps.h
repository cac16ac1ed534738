#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QSortFilterProxyModel;
class QWidget;
class XBaseTableModel;
class XTableView;

// Steps the dialogs share that edit a table of rows and exchange it with a file: the view's row
// editing, the model's column widths, the rows to delete after the person's answer and the
// composed file written whole.
class TableDialogSteps
{
public:
    // Whole rows selected, several at once; a cell edited on a double click, a click on a
    // selected cell, F2 or any key; alternating row colours and the last column stretched.
    static void setUpRowEditing(XTableView* view);
    // The model's column widths on the view.
    static void applyColumnWidths(XTableView* view, const XBaseTableModel& model);
    // The model rows (ascending) of the view's selected rows once `ask` answered yes to "Delete
    // the selected row?" or "Delete the selected <n> rows?"; none without a selection or after no.
    static QList<int> rowsToDelete(XTableView* view, const QSortFilterProxyModel& proxy,
                                   const std::function<bool(const QString&)>& ask);

    enum class FileWrite { NotOpened, Incomplete, Written };
    // The text written into the file (truncated first), flushed and closed.
    static FileWrite writeFile(const QString& name, const QByteArray& text);
    // The same, then `incomplete` in a message box over the parent when part of the text was not
    // written, `saved` as information when all was; nothing when the file did not open.
    static void writeFileAndReport(QWidget* parent, const QString& name, const QByteArray& text,
                                   const QString& incomplete, const QString& saved);
};
