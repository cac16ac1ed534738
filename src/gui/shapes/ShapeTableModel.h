#pragma once

#include "gui/widgets/XBaseTableModel.h"

#include <QList>
#include <QStringList>

// Columns of a shape table: check-box columns first, then priority, name and the hidden key.
struct ShapeTableColumns
{
    QStringList labels;
    QList<int> widths;
    QStringList cellToolTips;    // per column; empty for the base model's tip
    QStringList headerToolTips;  // per column; empty for "Click to sort"
    int checkColumns = 0;
    bool checkColumnsShowText = false;
};

// The table model of the polygon and polyline tables: one row per shape of a working copy.
class ShapeTableModel : public XBaseTableModel
{
    Q_OBJECT
public:
    ShapeTableModel(QObject* parent, const ShapeTableColumns& columns);

    int priorityColumn() const { return m_Columns.checkColumns; }
    int nameColumn() const { return m_Columns.checkColumns + 1; }
    int idColumn() const { return m_Columns.checkColumns + 2; }
    bool isCheckColumn(int column) const { return column >= 0 && column < m_Columns.checkColumns; }

    void SetColumnTypes() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    bool checkedAt(int row, int column) const;
    int intAt(int row, int column) const;
    QString textAt(int row, int column) const;

    // Sets a check column on every row, or only on the rows that differ, marking them modified;
    // dataChanged follows for each row set. Returns those rows.
    QList<int> setColumnForAll(int column, bool checked, bool onlyDiffering);

protected:
    // Writes each row's common fields into the shapes with its ID; `more` sets the others.
    template <typename Shape, typename More>
    void writeRowsInto(QList<Shape>& shapes, More more) const
    {
        for (int row = 0; row < rowCount(); ++row) {
            const QString id = textAt(row, idColumn()).simplified();
            for (Shape& shape : shapes) {
                if (shape.m_id != id)
                    continue;
                shape.isOn = checkedAt(row, 0);
                shape.showVertices = checkedAt(row, 1);
                shape.Name = textAt(row, nameColumn()).simplified();
                shape.priority = intAt(row, priorityColumn());
                more(row, shape);
            }
        }
    }

    // Starts the rows afresh inside a model reset; finishRows ends it.
    void startRows();
    void appendRow(const QList<bool>& checks, int priority, const QString& name, const QString& id);
    void finishRows();

private:
    ShapeTableColumns m_Columns;
};
