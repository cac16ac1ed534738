#pragma once

#include <QString>

// One label/value row of a package's values at a cell in the model's property table, for list
// packages (a header, then each record's rows) and areal array packages (a header, then one row
// per array) alike.
struct CellPropertyRow
{
    enum Kind { Member, Header, Instance, None };
    QString label;
    QString value;
    QString toolTip;
    Kind kind = Member;
    bool greyed = false;  // a value that does not apply in the package's present settings
    // A record's own tool tip of its label (the areal packages' label shows toolTip instead).
    QString labelToolTip = {};
    // The record field the row shows (its key in the record's field table), by which the
    // interface names a row that carries no label of the model's; null for other rows.
    const char* fieldKey = nullptr;
    // A header, instance or "None" row the interface names (by the package's kind): the cell a
    // header heads (0-based layer, row and column; a layer of -1 for a heading of the row and
    // column only) and an instance's 1-based number.
    int cellLayer = -1;
    int cellRow = -1;
    int cellColumn = -1;
    int instanceNumber = 0;
    // The row's tip shows over its label too; without a tip, the label and the value are their
    // own tips (the stream reaches' rows).
    bool tipOverBoth = false;
    // A value the interface names (a switch, a code, a switched-off state): the index of its name
    // among the names the kind's words give the field's values, put into `value` at its %1 (the
    // index itself where the words give no such name); -1 for a value shown as `value` gives it.
    int valueName = -1;

    // The heading of a cell's rows: the format's %1, %2, %3 become the cell's layer, row and
    // column, counted from 1.
    static CellPropertyRow locationHeader(const QString& format, int layer, int row, int column)
    {
        return {format.arg(layer + 1).arg(row + 1).arg(column + 1), QString(),
                QStringLiteral("cell location is given in [layer, row, column]"), Header};
    }
    // The rows the interface names by the package's kind.
    static CellPropertyRow unnamedHeader(int layer, int row, int column)
    {
        CellPropertyRow header{QString(), QString(), QString(), Header};
        header.cellLayer = layer;
        header.cellRow = row;
        header.cellColumn = column;
        return header;
    }
    static CellPropertyRow unnamedInstance(int number)
    {
        CellPropertyRow instance{QString(), QString(), QString(), Instance};
        instance.instanceNumber = number;
        return instance;
    }
    static CellPropertyRow unnamedNone() { return {QString(), QString(), QString(), None}; }
    // A row of a value the interface names by the key `field` among the kind's words.
    static CellPropertyRow fieldRow(const char* field, const QString& value)
    {
        CellPropertyRow shown{QString(), value, QString()};
        shown.fieldKey = field;
        return shown;
    }
    // A row of a value the interface names both the field and the value of: `value`'s %1 becomes
    // the name of value `valueName` ("%1" alone for a value that is only its name).
    static CellPropertyRow namedValueRow(const char* field, int valueName, const QString& value = QStringLiteral("%1"))
    {
        CellPropertyRow shown = fieldRow(field, value);
        shown.valueName = valueName;
        return shown;
    }
};
