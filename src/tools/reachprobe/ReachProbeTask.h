#pragma once

#include "tools/common/GageProbeTask.h"
#include "tools/common/SeriesPoint.h"
#include "tools/reachprobe/Reach.h"

#include <QMultiMap>

// Weighted mean of the simulated mid-reach flows of each streamflow observation at its
// observation times, from the engine's stream-gage output.
class ReachProbeTask : public GageProbeTask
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

    QMultiMap<QString, Reach> m_reaches;
    QVector<GageKey> m_gages;
    QVector<int> m_columns;
    QHash<int, QVector<SeriesPoint>> m_series;
};
