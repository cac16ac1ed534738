#pragma once

#include <QString>
#include <QtGlobal>

// How large a grid and a time discretization read from a file may be. The counts come from the
// file, so the values they imply are estimated first and refused, with a message naming the
// count, before anything is allocated for them when they would not fit in the machine's memory.
class DiscretizationLimits
{
public:
    // More time steps than this in one stress period are refused: every step is a record of its
    // own in memory and in the stored time discretization.
    static constexpr qint64 kMostTimeStepsPerPeriod = 100000;

    // memoryBytes: the machine's physical memory; 0 when unknown (only the per-period cap holds).
    explicit DiscretizationLimits(quint64 memoryBytes);

    // The physical memory of this machine; 0 when it cannot be told.
    static quint64 physicalMemory();

    // Each returns the message of a refusal, or an empty text when the counts fit. A grid is held
    // to GridCellLimit: its cells, and its bytes against this memory.
    QString gridRefusal(qint64 layers, qint64 rows, qint64 columns) const;
    QString periodRefusal(qint64 periods) const;
    // The steps of one period, given the steps of the periods before it.
    QString timeStepRefusal(qint64 steps, qint64 stepsBefore, qint64 periods) const;

private:
    bool exceedsBudget(double bytes) const;
    QString megabytes(double bytes) const;

    quint64 m_memory;
};
