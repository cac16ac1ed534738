/*
 * Sorts cell values into sign classes and lays one layer's classes out row by row in a flat array.
 * hideCellsOutOfView can then blank cells in that array before forEachRun merges what is left.
 */
#include "core/model/PackageCellRuns.h"

#include <algorithm>
#include <cmath>

namespace PackageCellRuns {

int sectionClass(double value)
{
    if (value < 0)
        return 0;
    if (value == 0)
        return 1;
    // NaN fails both comparisons above and so ends up here.
    return 2;
}

int planClass(double value)
{
    // Tested before the sign, because the marker is negative and would otherwise be drawn as class
    // 0.
    if (std::isnan(value) || value == kNoValue)
        return -1;
    return sectionClass(value);
}

std::vector<signed char> layerClasses(const QList<ModflowCell>& cells, int layer, int ncol, int nrow)
{
    std::vector<signed char> classes(size_t(std::max(0, ncol)) * size_t(std::max(0, nrow)), -1);
    for (const ModflowCell& cell : cells) {
        // Cells off the grid are skipped to keep the index inside the array: with ncol 10, row 2
        // and column 3 give 23.
        if (cell.Layer == layer && cell.Column >= 0 && cell.Column < ncol && cell.Row >= 0 && cell.Row < nrow)
            classes[size_t(cell.Row) * size_t(ncol) + size_t(cell.Column)] =
                static_cast<signed char>(planClass(cell.values[0]));
    }
    return classes;
}

void hideCellsOutOfView(std::vector<signed char>& classes, int ncol, int nrow,
                        const std::function<bool(int column, int row)>& inView)
{
    if (ncol <= 0 || nrow <= 0 || classes.size() < size_t(ncol) * size_t(nrow))
        return;
    for (int row = 0; row < nrow; ++row)
        for (int column = 0; column < ncol; ++column) {
            signed char& cellClass = classes[size_t(row) * size_t(ncol) + size_t(column)];
            // inView is asked only about cells that are still drawn.
            if (cellClass >= 0 && !inView(column, row))
                cellClass = -1;
        }
}

}  // namespace PackageCellRuns
