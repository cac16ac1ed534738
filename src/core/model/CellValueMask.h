#pragma once

#include <QColor>
#include <QList>

class ModelGrid;

// The cells of a model's layer marked because they hold one value, with the colour and opacity
// in which the grid view draws them over the map.
class CellValueMask
{
public:
    struct Summary {
        int count = 0;
        double area = 0.0;  // the cells' total plan area (DELR x DELC)
    };

    // Marks the cells (2-D indices into values) whose value equals value within the mask's
    // tolerance, in place of the earlier marks. Nothing is marked without a grid of values' size.
    Summary mark(const ModelGrid& grid, const QList<double>& values, double value, const QColor& color,
                 int opacity);
    void clear();
    // Equal up to a relative 1e-9 (absolute for values below 1 in size).
    static bool sameValue(double a, double b);

    QList<int> cells;
    QColor color;
    int opacity = 0;
};
