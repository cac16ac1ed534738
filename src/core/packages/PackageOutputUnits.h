#pragma once

#include <QList>
#include <QMap>

// The units of an imported model's own outputs (gages, the unsaturated zone's net fluxes) as
// the program writes them: a unit up to 100 stays, since the program's own units begin at 101;
// a larger one moves to the package's range (from `firstMoved` in their order of first use), so
// that outputs that shared a unit still share one. A unit of 0 or less stays as it is (no
// output).
class PackageOutputUnits
{
public:
    static constexpr int kLargestKept = 100;

    PackageOutputUnits(int firstMoved, const QList<int>& unitsInOrder);

    int written(int unit) const;

private:
    QMap<int, int> m_moved;
};
