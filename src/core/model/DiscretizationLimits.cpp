#include "core/model/DiscretizationLimits.h"

#include "core/formats/GridCellLimit.h"

namespace {

// A stress period and a time step in memory with their elements in the stored document.
constexpr double kBytesPerPeriod = 2048;
constexpr double kBytesPerTimeStep = 512;
// The time discretization may take a quarter of the memory: the grid's arrays (GridCellLimit),
// the import's working copies of an array and the rest of the system need the remainder.
constexpr double kShareOfMemory = 0.25;

}  // namespace

DiscretizationLimits::DiscretizationLimits(quint64 memoryBytes) : m_memory(memoryBytes) {}

quint64 DiscretizationLimits::physicalMemory()
{
    return GridCellLimit::physicalMemory();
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
    return GridCellLimit::refusal(layers, rows, columns, m_memory);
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
