// One edit of the matrix dialog's table on a 1000 x 1000 layer, the statistics line included,
// against a bare edit of a std::vector and the same statistics (sum, average, the even-count
// median, the sample variance) printed with snprintf. Both sides apply the same edits, and their
// lines must agree at the end.
#include "support/PairedTiming.h"

#include "gui/dialogs/MatrixDialog.h"
#include "gui/dialogs/MatrixModel.h"

#include <benchmark/benchmark.h>

#include <QList>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<double> matrixBenchValues(int count)
{
    // A fixed seed, so that every run edits the same layer.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0.0, 100.0);
    std::vector<double> values(static_cast<std::size_t>(count));
    for (double& v : values)
        v = value(random);
    return values;
}

// The vector is taken by value because nth_element reorders it, and the caller's cells must keep
// their places. It must not be empty. For an even count the other middle value is the largest of
// those before the middle: {4, 1, 3, 2} has upper = 3 and 2 as the largest below it, so the median
// is 2.5.
double bareMedian(std::vector<double> values)
{
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1)
        return upper;
    return (*std::max_element(values.begin(), values.begin() + middle) + upper) / 2.0;
}

// The average has to be known before the squares are summed, hence two passes. Dividing by count -
// 1 needs at least two values.
std::string bareStatisticsLine(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    const double count = double(values.size());
    const double average = sum / count;
    double squares = 0.0;
    for (double v : values)
        squares += (v - average) * (v - average);
    char line[256];
    // The wording and the eight significant digits must match what statisticsText gives for a
    // precision of 8, since the two lines are compared as text.
    std::snprintf(line, sizeof line, "Statistics: Sum = %.8g; Average = %.8g; Median = %.8g; Variance = %.8g", sum,
                  average, bareMedian(values), squares / (count - 1.0));
    return line;
}

void BM_MatrixEditWithStatistics(benchmark::State& state)
{
    const int side = 1000;
    const std::vector<double> start = matrixBenchValues(side * side);
    MatrixModel matrix(QList<double>(start.cbegin(), start.cend()), side, side, -1e30, 1e30, true);
    std::vector<double> bare = start;
    // Each side counts its own edits, so both go through the same sequence of cells and values
    // whichever of them runs first in a pair.
    int programEdits = 0, bareEdits = 0;
    QString line;
    std::string bareLine;
    paired_timing::run(
        state,
        [&] {
            const int edit = programEdits++;
            // Edit 150 goes to row 150, column 1050 % 1000 = 50, with the value 50; the bare side
            // writes the same cell at index 150 * 1000 + 50 = 150050.
            const QModelIndex cell = matrix.index(edit % side, (edit * 7) % side);
            matrix.setData(cell, QString::number(edit % 100), Qt::EditRole);
            line = MatrixDialog::statisticsText(matrix.getValues(), 8);
            benchmark::DoNotOptimize(line);
        },
        [&] {
            const int edit = bareEdits++;
            bare[std::size_t(edit % side) * side + std::size_t((edit * 7) % side)] = double(edit % 100);
            bareLine = bareStatisticsLine(bare);
            benchmark::DoNotOptimize(bareLine);
        });
    // The last lines are compared, and they include all edits made so far, so an edit that one
    // side missed or misplaced can show up here. Both sides must have made the same number of
    // edits for the lines to agree.
    if (line.toStdString() != bareLine)
        state.SkipWithError(("the two sides disagree: " + line.toStdString() + " / " + bareLine).c_str());
}
BENCHMARK(BM_MatrixEditWithStatistics)->Unit(benchmark::kMillisecond);

}  // namespace
