#pragma once

#include "common/ModflowCell.h"

#include <QList>

#include <array>
#include <functional>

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

// The first values of the cells on one layer in an NCOL x NROW array (index row * NCOL +
// column), the no-value marker elsewhere; a later cell of one position replaces an earlier one.
QList<double> layerValues(const QList<ModflowCell>& cells, int layer, int ncol, int nrow);

// The runs of class 0, then 1, then 2 (a class whose flag is off is left out), row by row and
// column by column; a cell joins a run only when inView(column, row) holds.
QList<Run> planRuns(const QList<double>& values, int ncol, int nrow, const std::array<bool, 3>& visible,
                    const std::function<bool(int column, int row)>& inView);

}  // namespace PackageCellRuns
