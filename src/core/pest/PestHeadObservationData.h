#pragma once

#include "core/pest/PestBoreObservationData.h"

// Heads at observation bores: observations "H<n>" of the group "headobs".
class PestHeadObservationData : public PestBoreObservationData
{
public:
    using PestBoreObservationData::PestBoreObservationData;

    // The output times of the output-control package for heads.
    QList<double> CandidateTimes() const override;
    bool AtObservationTimes() const override;

protected:
    QString letter() const override { return QStringLiteral("H"); }
    QString groupName() const override { return QStringLiteral("headobs"); }
    bool hasObservations() const override;
    bool hasValidData(const ObservationPoint& point) const override;
    const QList<TimeValue>& series(const ObservationPoint& point) const override;
};
