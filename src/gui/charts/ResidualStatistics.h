#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>

// Statistics of observed values o, calculated values c and residuals r = o - c over the pairs
// of a residual table: means, sample variances, the mean squared error and the coefficient of
// determination of the (o, c) pairs.
class ResidualStatistics
{
public:
    void add(double observed, double calculated);
    int count() const { return m_pairs.size(); }

    double observedMean() const;
    double calculatedMean() const;
    double residualMean() const;
    double observedVariance() const;
    double calculatedVariance() const;
    double residualVariance() const;
    double meanSquaredError() const;
    // Square of Pearson's correlation of the pairs; -1 when undefined (one pair, or all
    // observed or all calculated values equal).
    double determination() const;

private:
    QList<double> m_observed, m_calculated, m_residuals;
    QList<ZPoint2D> m_pairs;
};
