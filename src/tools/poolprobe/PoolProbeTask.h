#pragma once

#include "tools/common/GageProbeTask.h"
#include "tools/common/SeriesPoint.h"
#include "tools/poolprobe/Lake.h"

#include <QMap>
#include <QMultiMap>

// Weighted mean of the simulated lake stages of each lake-stage observation point at its
// observation times, from the engine's lake-gage output.
class PoolProbeTask : public GageProbeTask
{
    Q_OBJECT

public:
    using GageProbeTask::GageProbeTask;

protected:
    QString usage() const override;
    QString defaultOutputName() const override;
    void readObservationPoints(const QString& fileName) override;
    QString gageHeaderWord() const override;
    void readGageHeader(const QString& line) override;
    void readColumnHeader(const QString& line) override;
    void readDataLine(InputFile& file, const QString& line) override;
    bool observedValue(const QString& name, double time, double& value) const override;

private:

    QMultiMap<QString, Lake> m_lakes;
    QMap<int, int> m_gageLakes;
    QMap<int, int> m_gageColumns;
    QMap<int, QVector<SeriesPoint>> m_series;
    int m_currentGage = 0;
    bool m_columnHeaderJustRead = false;
};
