#pragma once

#include <QMap>
#include <QPair>
#include <QString>

class Workbook;
class WorkbookFormat;

// One sheet of a workbook: cells by 0-based row and column.
class WorkbookSheet
{
public:
    // Cell types, numbered as the program's callers expect them.
    enum CellType { CellEmpty = 0, CellNumber = 1, CellString = 2, CellBoolean = 3, CellBlank = 4, CellError = 5 };

    WorkbookSheet(Workbook* book, const QString& name) : m_book(book), m_name(name) {}

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // One more than the index of the last used row (0 for an empty sheet).
    int lastRow() const;
    int lastCol() const;

    CellType cellType(int row, int column) const;
    double readNum(int row, int column) const;
    QString readStr(int row, int column) const;
    bool readBool(int row, int column) const;
    // True for a number cell whose number format shows a date or time.
    bool isDate(int row, int column) const;
    const WorkbookFormat* cellFormat(int row, int column) const;

    bool writeNum(int row, int column, double value, WorkbookFormat* format = nullptr);
    bool writeStr(int row, int column, const QString& text, WorkbookFormat* format = nullptr);
    bool writeBool(int row, int column, bool value, WorkbookFormat* format = nullptr);
    bool writeBlank(int row, int column, WorkbookFormat* format);
    bool writeError(int row, int column);
    bool setCol(int firstColumn, int lastColumn, double width);
    double colWidth(int column) const { return m_widths.value(column, -1.0); }

    struct Cell {
        CellType type = CellEmpty;
        double number = 0.0;
        QString text;
        WorkbookFormat* format = nullptr;
    };
    const QMap<QPair<int, int>, Cell>& cells() const { return m_cells; }
    const QMap<int, double>& columnWidths() const { return m_widths; }

private:
    bool put(int row, int column, const Cell& cell);
    const Cell* find(int row, int column) const;

    Workbook* m_book;
    QString m_name;
    QMap<QPair<int, int>, Cell> m_cells;
    QMap<int, double> m_widths;
};
