/*
 * Times two pieces of the table and colour display: sorting a numeric column through the proxy
 * model, and drawing a colour ramp image. The sort runs on a small source table that fills itself
 * on construction with seeded random numbers and gaps, and the proxy is asked for the opposite
 * order in each pass. The ramp's colours are fetched before the loop, so just the image is timed.
 */
#include "core/display/ColorRamps.h"
#include "gui/widgets/XBaseTableModel.h"
#include "gui/widgets/XBaseTableProxyModel.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

namespace {

// One numeric column, every tenth cell empty: the shape of an observation-value table.
class NumberTable : public XBaseTableModel
{
public:
    // The body fills the table from m_Rows, which is why that is set in the initialiser list. The
    // virtual call reaches this class's own version, as the object is still under construction.
    explicit NumberTable(int rows) : XBaseTableModel(nullptr), m_Rows(rows) { SetupModelData(); }

    bool SetupModelData() override
    {
        beginResetModel();
        m_HeaderLabels = QStringList{"Value"};
        m_ColumnTypes = {3};
        QRandomGenerator random(7);
        for (int row = 0; row < m_Rows; ++row) {
            // Each row adds two entries to the flat cell list, a 0 and then the value, so the
            // value of row r is at index 2 * r + 1. Rows 0, 10, 20 and so on hold an empty string
            // in place of a number.
            m_Cells << 0;
            m_Cells << (row % 10 == 0 ? QVariant(QString()) : QVariant(random.generateDouble() * 1000.0));
        }
        endResetModel();
        m_bReady = true;
        return true;
    }
    bool IsValidValue(const QModelIndex&, const QVariant&) override { return true; }

private:
    int m_Rows;
};

void sortNumericColumn(benchmark::State& state)
{
    // Declared before the proxy so that it outlives it: the proxy keeps a pointer to its source
    // model.
    NumberTable model(static_cast<int>(state.range(0)));
    XBaseTableProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.m_SortTypes = {1};
    Qt::SortOrder order = Qt::AscendingOrder;
    for (auto _ : state) {
        proxy.sort(0, order);
        // No pass repeats the order of the one before it, so a sort can't be answered by the
        // arrangement already there.
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        benchmark::DoNotOptimize(proxy.index(0, 0));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(sortNumericColumn)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void drawColorRamp(benchmark::State& state)
{
    const QList<QColor> stops = getColorRamp(46);
    for (auto _ : state)
        benchmark::DoNotOptimize(createColorRampImage(static_cast<int>(state.range(0)), 15, stops));
}
BENCHMARK(drawColorRamp)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
