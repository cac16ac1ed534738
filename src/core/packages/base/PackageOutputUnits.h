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
    // Where each package's range begins. The name file lists them all, so no two may meet: the
    // lake gages, the unsaturated zone's outputs, the files of the MNWI observation wells (which
    // all move there) and the stream's gages and reach flows (ISTCB2) each have 500 units, after
    // the stream's tab files (3001 on).
    static constexpr int kFirstLakeGageUnit = 4001;
    static constexpr int kFirstUnsaturatedZoneUnit = 4501;
    static constexpr int kFirstObservationWellUnit = 5001;
    static constexpr int kFirstStreamUnit = 5501;

    PackageOutputUnits(int firstMoved, const QList<int>& unitsInOrder);

    int written(int unit) const;
    // The first unit of the range no moved unit takes.
    int firstUnused() const { return m_next; }

private:
    QMap<int, int> m_moved;
    int m_next = 0;
};
