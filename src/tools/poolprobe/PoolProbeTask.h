#pragma once

#include "tools/common/SeriesPoint.h"
#include "tools/common/Task.h"
#include "tools/poolprobe/Lake.h"

#include <QHash>
#include <QMap>
#include <QMultiMap>
#include <QVector>

class InputFile;
class OutputFile;

// Weighted mean of the simulated lake stages of each lake-stage observation point at its
// observation times, from the engine's lake-gage output.
class PoolProbeTask : public Task
{
    Q_OBJECT

public:
    using Task::Task;

protected:
    void execute() override;

private:
    void readObservationPoints(const QString& fileName);
    void readGages(const QString& fileName);
    void readGageHeader(const QString& line);
    void readColumnHeader(const QString& line);
    void readDataLine(InputFile& file, const QString& line);
    void readObservationTimes(const QString& fileName);
    double observedValue(const QString& name, double time) const;
    void writeOutput(OutputFile& output) const;

    QMultiMap<QString, Lake> m_lakes;
    QStringList m_names;
    QMap<int, int> m_gageLakes;
    QMap<int, int> m_gageColumns;
    QMap<int, QVector<SeriesPoint>> m_series;
    QHash<QString, QVector<double>> m_times;
    int m_currentGage = 0;
};
