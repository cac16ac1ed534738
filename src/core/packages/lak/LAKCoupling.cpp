/*
 * Works out per column how far the lake cells reach down from the first layer, and derives two
 * answers from that. One is which lakes have no active cell under them, the other is the stage
 * range of one lake. Both go through deepestLakeLayer, so a column counts only when its top cell
 * is a lake cell.
 */
#include "core/packages/lak/LAKCoupling.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The engine's least depth of a stage table above the lake's bottom (GTSDPH) and its rows.
constexpr double kLeastTableDepth = 40.0;
constexpr int kTableSteps = 150;

}  // namespace

LAKCoupling::LAKCoupling(int cellsPerLayer, QList<QList<double>> lakeNumbers, QList<QList<double>> ibound)
    : m_cells(cellsPerLayer), m_lakeNumbers(std::move(lakeNumbers)), m_ibound(std::move(ibound))
{
}

int LAKCoupling::lakeAt(int layer, int cell) const
{
    // As the written array gives it: the stored value's whole part.
    const QList<double>& numbers = m_lakeNumbers.at(layer);
    const double value = numbers.size() == m_cells ? numbers.at(cell) : 0.0;
    // A stored 2.9 reads as lake 2 and a NaN as no lake. The clamp comes before the conversion
    // because a double outside the range of int has no defined result.
    return std::isfinite(value) ? int(std::trunc(std::clamp(value, -1e9, 1e9))) : 0;
}

bool LAKCoupling::active(int layer, int cell) const
{
    if (layer >= m_ibound.size() || m_ibound.at(layer).size() != m_cells)
        return true;
    return std::lround(m_ibound.at(layer).at(cell)) != 0;
}

int LAKCoupling::deepestLakeLayer(int cell) const
{
    int layer = -1;
    // The run ends at the first layer that is no lake cell: numbers 1, 1, 0, 2 from the top down
    // give layer 1.
    while (layer + 1 < m_lakeNumbers.size() && lakeAt(layer + 1, cell) > 0)
        ++layer;
    return layer;
}

QList<int> LAKCoupling::lakesWithNothingBelow() const
{
    QSet<int> withCells, joinedBelow;
    const int layers = m_lakeNumbers.size();
    for (int cell = 0; cell < m_cells; ++cell) {
        for (int layer = 0; layer < layers; ++layer)
            if (lakeAt(layer, cell) > 0)
                withCells.insert(lakeAt(layer, cell));
        const int deepest = deepestLakeLayer(cell);
        // One active cell under one column is enough to count its lake as joined.
        if (deepest >= 0 && deepest + 1 < layers && active(deepest + 1, cell))
            joinedBelow.insert(lakeAt(deepest, cell));
    }
    QList<int> lakes = (withCells - joinedBelow).values();
    std::sort(lakes.begin(), lakes.end());
    return lakes;
}

std::optional<LAKCoupling::StageBounds> LAKCoupling::stageBounds(int lakeNumber, const QList<double>& topOfGrid,
                                                                    const QList<QList<double>>& bottoms) const
{
    if (topOfGrid.size() != m_cells || bottoms.size() < m_lakeNumbers.size())
        return std::nullopt;
    std::optional<double> bottom, highestTop;
    for (int cell = 0; cell < m_cells; ++cell) {
        const int deepest = deepestLakeLayer(cell);
        if (deepest < 0 || lakeAt(deepest, cell) != lakeNumber)
            continue;
        if (bottoms.at(deepest).size() != m_cells)
            return std::nullopt;
        // The first matching cell seeds the minimum, so no start value is needed.
        bottom = std::min(bottom.value_or(bottoms.at(deepest).at(cell)), bottoms.at(deepest).at(cell));
        if (lakeAt(0, cell) == lakeNumber)
            highestTop = std::max(highestTop.value_or(topOfGrid.at(cell)), topOfGrid.at(cell));
    }
    if (!bottom)
        return std::nullopt;
    // With a bottom of 100 and no cell top above 140, the table top is 140 and the maximum 100 +
    // 151 * 40 / 150, about 140.27.
    const double tableTop = std::max(*bottom + kLeastTableDepth, highestTop.value_or(*bottom));
    // The engine's table ends one step above that top (151 rows of 150 steps).
    return StageBounds{*bottom, *bottom + (kTableSteps + 1) * (tableTop - *bottom) / kTableSteps};
}
