#include "core/gsflow/HruGridValues.h"

#include "core/app/XEnum.h"
#include "core/model/ZFDModel.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"

#include <QHash>
#include <QPair>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct ScopedGrids
{
    bool active = false;
    QHash<QPair<QString, int>, QList<double>> grids;  // by model id and data type
};

ScopedGrids& scopedGrids()
{
    static ScopedGrids grids;
    return grids;
}

int cellCount(const HruModel& hru)
{
    const ModelGrid* grid = hru.grid;
    const int ncol = grid->GetNumberOfColumns(), nrow = grid->GetNumberOfRows();
    return ncol > 0 && nrow > 0 ? ncol * nrow : 0;
}

}  // namespace

HruGridValues::ReadScope::ReadScope() : m_outermost(!scopedGrids().active)
{
    scopedGrids().active = true;
}

HruGridValues::ReadScope::~ReadScope()
{
    if (!m_outermost)
        return;
    scopedGrids().active = false;
    scopedGrids().grids.clear();
}

QList<double> HruGridValues::storedGrid(const HruModel& hru, int type)
{
    ScopedGrids& scoped = scopedGrids();
    const QPair<QString, int> key(hru.model->m_id, type);
    if (scoped.active) {
        const auto kept = scoped.grids.constFind(key);
        if (kept != scoped.grids.constEnd())
            return kept.value();
    }
    QList<double> values;
    ModelDataStore::readDoubleList(hru.model->m_id, QStringLiteral("ModelData"), modelDataTypeName(type), -1,
                                   -1, -1, values);
    if (values.size() != cellCount(hru))
        values.clear();
    if (scoped.active)
        scoped.grids.insert(key, values);
    return values;
}

QList<double> HruGridValues::storedGridOrZeros(const HruModel& hru, int type)
{
    const QList<double> values = storedGrid(hru, type);
    return values.isEmpty() ? QVector<double>(cellCount(hru), 0.0).toList() : values;
}

int HruGridValues::hruIdOf(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double limited = std::min(std::max(value, double(std::numeric_limits<int>::min())),
                                    double(std::numeric_limits<int>::max()));
    return static_cast<int>(limited);
}
