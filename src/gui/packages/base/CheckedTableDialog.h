#pragma once

#include "gui/widgets/XTableStateDialog.h"

#include <QString>

class QHBoxLayout;
class QPushButton;
class XTableWidget;

// A small modal editor of one table whose value cells are checked by column: a cell the person
// leaves is checked at once (once OK has been pressed), OK checks every cell, and a failed check
// shows the column's message and makes that cell current again. Column 0 numbers the rows and is
// not edited. The header state is kept with the window's.
class CheckedTableDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    CheckedTableDialog(QWidget* parent, const QString& settingsFile);

    XTableWidget* table = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

    // Every value cell checked in row order, a message for each that fails; true when all pass.
    bool checkAllCells();

public slots:
    void currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    virtual void HorizontalHeaderClicked(int column) = 0;

protected:
    // The message of a value cell's (simplified) text that fails its column's check; empty when
    // it passes.
    virtual QString cellProblem(int column, const QString& text) const = 0;
    // The table's columns and headings, and the button row: a stretch, `leading` (may be null),
    // OK and Cancel.
    void buildForm(const QStringList& headings, QPushButton* leading);
    // One row: its number from 1, read-only, and the values, editable.
    void setRow(int row, const QStringList& values);
    QString cellText(int row, int column) const;
    // Whether the value cell passes; a failure is shown and the cell made current.
    bool checkCell(int row, int column);
    void connectCellCheck(bool on);
};
