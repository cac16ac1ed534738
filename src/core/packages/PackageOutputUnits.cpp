/*
 * Numbers moved units by first use: from 500, the list 30, 150, 120, 150 gives 150→500 and
 * 120→501.
 */
#include "packages/PackageOutputUnits.h"

PackageOutputUnits::PackageOutputUnits(int firstMoved, const QList<int>& unitsInOrder)
{
    int next = firstMoved;
    for (int unit : unitsInOrder)
        if (unit > kLargestKept && !m_moved.contains(unit))
            m_moved.insert(unit, next++);
}

int PackageOutputUnits::written(int unit) const
{
    return m_moved.value(unit, unit);
}
