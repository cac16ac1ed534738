#pragma once

#include "core/pest/PestObservationData.h"

// Stages of gaged lakes of the lake package: observations "S<n>" of the group "lakestageobs",
// made by poolprobe from the lake gages' output.
class PestLakeStageObservationData : public PestObservationData
{
public:
    using PestObservationData::PestObservationData;

    QList<double> CandidateTimes() const override;  // the ends of the time steps
    bool AtObservationTimes() const override;
    // Whether a lake with its gage set names the point.
    bool IsObservedLakePoint(const ObservationPoint& point) const;
    // The body of "pest.lakeobspt" (WriteTimeRecords writes "pest.lakestageobstimes").
    void WritePointRecords(QTextStream& out) const;

protected:
    QString letter() const override { return QStringLiteral("S"); }
    QString groupName() const override { return QStringLiteral("lakestageobs"); }
    int fieldsBeforeValue() const override { return 3; }
    bool hasObservations() const override;
    bool modelTakesPart() const override;
    bool pointTakesPart(const ObservationPoint& point) const override;
    const QList<TimeValue>& series(const ObservationPoint& point) const override;
};
