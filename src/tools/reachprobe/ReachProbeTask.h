#pragma once

#include "tools/common/SeriesPoint.h"
#include "tools/common/Task.h"
#include "tools/reachprobe/Reach.h"

#include <QHash>
#include <QMultiMap>
#include <QVector>

class InputFile;
class OutputFile;

// Weighted mean of the simulated mid-reach flows of each streamflow observation at its
// observation times, from the engine's stream-gage output.
class ReachProbeTask : public Task
{
    Q_OBJECT

public:
    using Task::Task;

protected:
    void execute() override;

private:
    void readReaches(const QString& fileName);
    void readGages(const QString& fileName);
    void readGageHeader(const QString& line);
    void readColumnHeader(const QString& line);
    void readDataLine(InputFile& file, const QString& line);
    void readObservationTimes(const QString& fileName);
    double observedValue(const QString& name, double time) const;
    void writeOutput(OutputFile& output) const;

    QMultiMap<QString, Reach> m_reaches;
    QStringList m_names;
    QVector<GageKey> m_gages;
    QVector<int> m_columns;
    QHash<int, QVector<SeriesPoint>> m_series;
    QHash<QString, QVector<double>> m_times;
};
