// One edit of the matrix dialog's table on a 1000 x 1000 layer, the statistics line included,
// against a bare sum and median (std::nth_element) over the same values.
#include "support/PairedTiming.h"

#include "dialogs/MatrixDialog.h"
#include "dialogs/MatrixModel.h"

#include <benchmark/benchmark.h>

#include <QList>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

QList<double> matrixBenchValues(int count)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0.0, 100.0);
    QList<double> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values << value(random);
    return values;
}

void BM_MatrixEditWithStatistics(benchmark::State& state)
{
    const int side = 1000;
    MatrixModel matrix(matrixBenchValues(side * side), side, side, -1e30, 1e30, true);
    int edits = 0;
    QString line;
    double bareMedian = 0.0;
    paired_timing::run(
        state,
        [&] {
            const QModelIndex cell = matrix.index(edits % side, (edits * 7) % side);
            matrix.setData(cell, QString::number(edits++ % 100), Qt::EditRole);
            line = MatrixDialog::statisticsText(matrix.getValues(), 8);
            benchmark::DoNotOptimize(line);
        },
        [&] {
            const QList<double> values = matrix.getValues();
            std::vector<double> copy(values.cbegin(), values.cend());
            const double sum = std::accumulate(copy.cbegin(), copy.cend(), 0.0);
            std::nth_element(copy.begin(), copy.begin() + copy.size() / 2, copy.end());
            bareMedian = copy[copy.size() / 2];
            benchmark::DoNotOptimize(sum);
            benchmark::DoNotOptimize(bareMedian);
        });
}
BENCHMARK(BM_MatrixEditWithStatistics)->Unit(benchmark::kMillisecond);

}  // namespace
