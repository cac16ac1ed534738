/*
 * Renumbers output units above 100: from 4001, the list 150, 20, 150, 200 moves 150 to 4001 and
 * 200 to 4002.
 */
#include "core/packages/base/PackageOutputUnits.h"

PackageOutputUnits::PackageOutputUnits(int firstMoved, const QList<int>& unitsInOrder)
    : m_next(firstMoved)
{
    for (int unit : unitsInOrder)
        if (unit > kLargestKept && !m_moved.contains(unit))
            m_moved.insert(unit, m_next++);
}

int PackageOutputUnits::written(int unit) const
{
    return m_moved.value(unit, unit);
}
