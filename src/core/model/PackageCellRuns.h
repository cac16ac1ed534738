#pragma once

#include "core/values/ModflowCell.h"

#include <QList>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

// How a package's cells are laid out for drawing: each cell falls into a colour class by the sign
// of its first value (0 negative, 1 zero, 2 positive), and the cells of one class that follow
// each other in a grid row merge into one run.
namespace PackageCellRuns {

constexpr double kNoValue = -999999999.0;

struct Run {
    int row = 0;
    int firstColumn = 0;
    int lastColumn = 0;
    int cellClass = 0;
};

// The class of a value in the plan view: -1 for a value that is not a number or the no-value
// marker (not drawn).
int planClass(double value);
// The class in a section view, where a value that is not a number is drawn as class 2.
int sectionClass(double value);

// The plan classes of the cells on one layer in an NCOL x NROW array (index row * NCOL +
// column), -1 where no cell is drawn; a later cell of one position replaces an earlier one.
std::vector<signed char> layerClasses(const QList<ModflowCell>& cells, int layer, int ncol, int nrow);

// Takes the drawn cells for which inView(column, row) does not hold out of the classes (-1).
void hideCellsOutOfView(std::vector<signed char>& classes, int ncol, int nrow,
                        const std::function<bool(int column, int row)>& inView);

// Calls visit(run) for the runs of class 0, then 1, then 2 (a class whose flag is off is left
// out), row by row and column by column. The drawing walks the runs twice (to size its arrays,
// then to fill them), so they are found in place rather than kept.
template <class Visit>
void forEachRun(const std::vector<signed char>& classes, int ncol, int nrow, const std::array<bool, 3>& visible,
                Visit&& visit)
{
    if (ncol <= 0 || nrow <= 0 || classes.size() < size_t(ncol) * size_t(nrow))
        return;
    for (int cellClass = 0; cellClass < 3; ++cellClass) {
        if (!visible[cellClass])
            continue;
        for (int row = 0; row < nrow; ++row) {
            const signed char* line = classes.data() + size_t(row) * size_t(ncol);
            for (int column = 0; column < ncol;) {
                if (line[column] != cellClass) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (++column < ncol && line[column] == cellClass) {
                }
                visit(Run{row, first, column - 1, cellClass});
            }
        }
    }
}

// The number of points of a run's ring over the grid nodes: 2 (n + 1) for n cells.
inline long long ringPointCount(const Run& run)
{
    return 2LL * (run.lastColumn - run.firstColumn + 2);
}

}  // namespace PackageCellRuns
