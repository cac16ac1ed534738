#pragma once

#include <QList>
#include <QString>

// A value edit of cell arrays that the interface asks in its value editor: one value per array
// (each with its label, tip, range and kind, the value shown and, once accepted, the value
// typed), the editor's title, whether it offers the choice of the current layer or the entire
// model (the Reset) and the Apply button that puts a value into the cells before it closes (a
// polygon). The array that made the request takes it back with the typed values.
struct ArrayValueEdit
{
    enum class Target { CurrentCell, RowSection, ColumnSection, Reset, Polygon, Vertex };

    struct Field
    {
        QString label;
        QString toolTip;
        double minimum = 0.0;
        double maximum = 0.0;
        bool realValued = true;
        double shown = 0.0;
        double value = 0.0;
    };

    Target target = Target::CurrentCell;
    // The section cell edited; the current cell and the Reset take the model's.
    int layer = 0;
    int row = 0;
    int column = 0;
    // The polygon (polyline) edited and, for a vertex, its number in the polyline.
    int shape = -1;
    int vertex = -1;

    QString title;
    QList<Field> fields;
    bool withScope = false;
    bool withApply = false;
    // The choice of the Reset: 0 the current layer, 1 the entire model.
    int scope = 0;

    // Whether a typed value differs from the one shown.
    bool changesValues() const
    {
        for (const Field& field : fields)
            if (field.value != field.shown)
                return true;
        return false;
    }
};
