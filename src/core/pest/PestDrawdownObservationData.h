#pragma once

#include "core/pest/PestBoreObservationData.h"

// Drawdowns at observation bores: observations "D<n>" of the group "ddownobs".
class PestDrawdownObservationData : public PestBoreObservationData
{
public:
    using PestBoreObservationData::PestBoreObservationData;

    // The output times of the output-control package for drawdowns.
    QList<double> CandidateTimes() const override;
    bool AtObservationTimes() const override;

protected:
    QString letter() const override { return QStringLiteral("D"); }
    QString groupName() const override { return QStringLiteral("ddownobs"); }
    bool hasObservations() const override;
    bool hasValidData(const ObservationPoint& point) const override;
    const QList<TimeValue>& series(const ObservationPoint& point) const override;
};
