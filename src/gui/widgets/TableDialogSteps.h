#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QFile;
class QPushButton;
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

    // The form of the dialogs of one table: the view ("Segoe UI" 9 points, alternating rows,
    // headers not highlighted on selection) over a row of push buttons after a stretch, in a
    // grid or a vertical layout; each button (text, object name) in the font, "&OK" the default.
    struct TableForm {
        XTableView* view = nullptr;
        QList<QPushButton*> buttons;
    };
    static TableForm buildTableForm(QWidget* dialog, bool gridLayout, const QList<QPair<QString, const char*>>& buttons);
    // "Load..." and "Save..." on the button's menu.
    static void addLoadSaveMenu(QPushButton* button, const std::function<void()>& load,
                                const std::function<void()>& save);
    // The Set Value prompt "Reset value" with its caption, starting at "0" selected; false when
    // cancelled, else the number typed in `value`. The prompt keeps its place in settingsFile.
    static bool askValue(QWidget* parent, const QString& caption, double& value, const QString& settingsFile);
    // The series file the person picks, "Series File (*.txt)" from the last folder kept in the
    // settings file; empty when none. The saved file's folder is kept as the last one.
    static QString chooseSeriesFileToOpen(QWidget* parent, const QString& settingsFile);
    static QString chooseSeriesFileToSave(QWidget* parent, const QString& settingsFile);
    // The chosen file opened for reading: false after "Cannot read the selected file!" when it
    // exists unreadable, silently when it does not open.
    static bool openChosenFile(QWidget* parent, QFile& file);
    // False after "The selected file is not writable!" when the file exists and is not writable.
    static bool chosenFileWritable(QWidget* parent, const QString& name);

    enum class FileWrite { NotOpened, Incomplete, Written };
    // The text written into the file (truncated first), flushed and closed.
    static FileWrite writeFile(const QString& name, const QByteArray& text);
    // The same, then `incomplete` in a message box over the parent when part of the text was not
    // written, `saved` as information when all was; nothing when the file did not open.
    static void writeFileAndReport(QWidget* parent, const QString& name, const QByteArray& text,
                                   const QString& incomplete, const QString& saved);
};
