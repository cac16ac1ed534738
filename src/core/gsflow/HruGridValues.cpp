#include "gsflow/HruGridValues.h"

#include "app/XEnum.h"
#include "model/ZFDModel.h"
#include "model/ModelDataStore.h"
#include "model/ModelGrid.h"
#include "model/ModelParts.h"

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

int cellCount(const ZModflowData* model)
{
    const ModelGrid* grid = gridOf(model);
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

QList<double> HruGridValues::storedGrid(const ZModflowData* model, int type)
{
    ScopedGrids& scoped = scopedGrids();
    const QPair<QString, int> key(modelObjectOf(model)->m_id, type);
    if (scoped.active) {
        const auto kept = scoped.grids.constFind(key);
        if (kept != scoped.grids.constEnd())
            return kept.value();
    }
    QList<double> values;
    ModelDataStore::readDoubleList(modelObjectOf(model)->m_id, QStringLiteral("ModelData"), modelDataTypeName(type), -1,
                                   -1, -1, values);
    if (values.size() != cellCount(model))
        values.clear();
    if (scoped.active)
        scoped.grids.insert(key, values);
    return values;
}

QList<double> HruGridValues::storedGridOrZeros(const ZModflowData* model, int type)
{
    const QList<double> values = storedGrid(model, type);
    return values.isEmpty() ? QVector<double>(cellCount(model), 0.0).toList() : values;
}

int HruGridValues::hruIdOf(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double limited = std::min(std::max(value, double(std::numeric_limits<int>::min())),
                                    double(std::numeric_limits<int>::max()));
    return static_cast<int>(limited);
}
