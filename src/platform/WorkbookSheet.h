#pragma once

#include <QMap>
#include <QString>

#include <vector>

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
    struct PlacedCell {
        int column = 0;
        Cell cell;
    };
    // The used cells of each row up to the last used row, by ascending column (a sheet is
    // usually filled row by row and column by column, and may hold a few cells far apart).
    using Row = std::vector<PlacedCell>;
    const std::vector<Row>& rows() const { return m_rows; }
    const QMap<int, double>& columnWidths() const { return m_widths; }

private:
    bool put(int row, int column, Cell cell);
    const Cell* find(int row, int column) const;

    Workbook* m_book;
    QString m_name;
    std::vector<Row> m_rows;
    int m_lastColumn = -1;
    QMap<int, double> m_widths;
};
