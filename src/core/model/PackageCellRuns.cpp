#include "model/PackageCellRuns.h"

#include <QVector>

#include <cmath>

namespace PackageCellRuns {

int sectionClass(double value)
{
    if (value < 0)
        return 0;
    if (value == 0)
        return 1;
    return 2;
}

int planClass(double value)
{
    if (std::isnan(value) || value == kNoValue)
        return -1;
    return sectionClass(value);
}

QList<double> layerValues(const QList<ModflowCell>& cells, int layer, int ncol, int nrow)
{
    QList<double> values = QVector<double>(qMax(0, ncol * nrow), kNoValue).toList();
    for (const ModflowCell& cell : cells) {
        if (cell.Layer == layer && cell.Column >= 0 && cell.Column < ncol && cell.Row >= 0 && cell.Row < nrow)
            values[cell.Row * ncol + cell.Column] = cell.values[0];
    }
    return values;
}

QList<Run> planRuns(const QList<double>& values, int ncol, int nrow, const std::array<bool, 3>& visible,
                    const std::function<bool(int column, int row)>& inView)
{
    QList<Run> runs;
    if (values.size() < ncol * nrow)
        return runs;
    for (int cellClass = 0; cellClass < 3; ++cellClass) {
        if (!visible[cellClass])
            continue;
        for (int row = 0; row < nrow; ++row) {
            int first = -1;
            for (int column = 0; column <= ncol; ++column) {
                const bool drawn = column < ncol && planClass(values.at(row * ncol + column)) == cellClass
                                   && (!inView || inView(column, row));
                if (drawn && first < 0)
                    first = column;
                if (!drawn && first >= 0) {
                    runs.append({row, first, column - 1, cellClass});
                    first = -1;
                }
            }
        }
    }
    return runs;
}

}  // namespace PackageCellRuns
