#include "gsflow/HruGridValues.h"

#include "app/XEnum.h"
#include "model/ZModflowData.h"
#include "model/ZModflowUtility.h"

#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int cellCount(const ZModflowData* model)
{
    const int ncol = model->GetNumberOfColumns(), nrow = model->GetNumberOfRows();
    return ncol > 0 && nrow > 0 ? ncol * nrow : 0;
}

}  // namespace

QList<double> HruGridValues::storedGrid(const ZModflowData* model, int type)
{
    QList<double> values;
    ZModflowUtility::readDoubleList(model->m_id, QStringLiteral("ModelData"), modelDataTypeName(type), -1, -1, -1,
                                    values);
    if (values.size() != cellCount(model))
        values.clear();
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
