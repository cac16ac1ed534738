#pragma once

#include "core/pest/PestObservationData.h"

class ZModflowSFR2Cell;

// Streamflows at gaged reaches of the streamflow-routing package: observations "F<n>" of the
// group "flowobs", made by reachprobe from the stream gages' output.
class PestStreamflowObservationData : public PestObservationData
{
public:
    using PestObservationData::PestObservationData;

    QList<double> CandidateTimes() const override;  // the ends of the time steps
    bool AtObservationTimes() const override;
    // Whether a reach with its gage set names the point.
    bool IsObservedReachPoint(const ObservationPoint& point) const;
    // The body of "pest.streamreach" (WriteTimeRecords writes "pest.streamflowobstimes").
    void WriteReachRecords(QTextStream& out) const;

protected:
    QString letter() const override { return QStringLiteral("F"); }
    QString groupName() const override { return QStringLiteral("flowobs"); }
    int fieldsBeforeValue() const override { return 3; }
    bool hasObservations() const override;
    bool modelTakesPart() const override;
    bool pointTakesPart(const ObservationPoint& point) const override;
    const QList<TimeValue>& series(const ObservationPoint& point) const override;
};
