#include "model/DiscretizationLimits.h"

#include "formats/GridCellLimit.h"

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

// The arrays the import stores for every layer: its top (or the bed above it), its bottom,
// IBOUND and ICBOUND, each one double per cell.
constexpr double kArraysPerLayer = 4;
constexpr double kBytesPerValue = sizeof(double);
// A stress period and a time step in memory with their elements in the stored document.
constexpr double kBytesPerPeriod = 2048;
constexpr double kBytesPerTimeStep = 512;
// The model's values may take a quarter of the memory: the import's working copies of an array
// (the list, its serialised and compressed forms), the grid built from them and the rest of the
// system need the remainder.
constexpr double kShareOfMemory = 0.25;

}  // namespace

DiscretizationLimits::DiscretizationLimits(quint64 memoryBytes) : m_memory(memoryBytes) {}

quint64 DiscretizationLimits::physicalMemory()
{
#if defined(Q_OS_UNIX)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return quint64(pages) * quint64(pageSize);
#endif
    return 0;
}

bool DiscretizationLimits::exceedsBudget(double bytes) const
{
    return m_memory > 0 && bytes > double(m_memory) * kShareOfMemory;
}

QString DiscretizationLimits::megabytes(double bytes) const
{
    return QString::number(bytes / (1024.0 * 1024.0), 'f', 0);
}

QString DiscretizationLimits::gridRefusal(qint64 layers, qint64 rows, qint64 columns) const
{
    const QString tooMany = GridCellLimit::refusal(layers, rows, columns);
    if (!tooMany.isEmpty())
        return tooMany;
    const double bytes = double(layers) * double(rows) * double(columns) * kArraysPerLayer * kBytesPerValue;
    if (!exceedsBudget(bytes))
        return QString();
    return QStringLiteral("The grid of NLAY %1, NROW %2 and NCOL %3 needs about %4 MB for its arrays, more than "
                          "this computer's memory of %5 MB can hold.")
        .arg(layers).arg(rows).arg(columns).arg(megabytes(bytes), megabytes(double(m_memory)));
}

QString DiscretizationLimits::periodRefusal(qint64 periods) const
{
    const double bytes = double(periods) * kBytesPerPeriod;
    if (!exceedsBudget(bytes))
        return QString();
    return QStringLiteral("NPER %1 stress periods need about %2 MB, more than this computer's memory of %3 MB can "
                          "hold.")
        .arg(periods).arg(megabytes(bytes), megabytes(double(m_memory)));
}

QString DiscretizationLimits::timeStepRefusal(qint64 steps, qint64 stepsBefore, qint64 periods) const
{
    if (steps > kMostTimeStepsPerPeriod)
        return QStringLiteral("NSTP %1 is more than the %2 time steps a stress period may hold.")
            .arg(steps).arg(kMostTimeStepsPerPeriod);
    const double bytes = double(periods) * kBytesPerPeriod + double(stepsBefore + qMax<qint64>(steps, 0)) * kBytesPerTimeStep;
    if (!exceedsBudget(bytes))
        return QString();
    return QStringLiteral("NSTP %1 brings the time steps to %2, which need about %3 MB, more than this computer's "
                          "memory of %4 MB can hold.")
        .arg(steps).arg(stepsBefore + steps).arg(megabytes(bytes), megabytes(double(m_memory)));
}
