/*
 * Collects value pairs and works out each statistic from the stored lists when asked, so a later
 * add changes the next result.
 */
#include "gui/charts/ResidualStatistics.h"

#include "core/geometry/PlaneGeometry.h"

#include <numeric>

namespace {

double meanOf(const QList<double>& values)
{
    // The 0.0 start value makes the sum run in double; an integer 0 would truncate every partial
    // sum.
    return values.isEmpty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

}  // namespace

void ResidualStatistics::add(double observed, double calculated)
{
    m_observed << observed;
    m_calculated << calculated;
    // A calculated value that is too high gives a negative residual: 10 observed and 12 calculated
    // give -2.
    m_residuals << observed - calculated;
    m_pairs << ZPoint2D(observed, calculated);
}

double ResidualStatistics::observedMean() const { return meanOf(m_observed); }
double ResidualStatistics::calculatedMean() const { return meanOf(m_calculated); }
double ResidualStatistics::residualMean() const { return meanOf(m_residuals); }
double ResidualStatistics::observedVariance() const { return sampleVariance(m_observed); }
double ResidualStatistics::calculatedVariance() const { return sampleVariance(m_calculated); }
double ResidualStatistics::residualVariance() const { return sampleVariance(m_residuals); }

double ResidualStatistics::meanSquaredError() const
{
    double sum = 0.0;
    // Residuals -2 and 1 give (4 + 1) / 2 = 2.5.
    for (double r : m_residuals)
        sum += r * r;
    return m_residuals.isEmpty() ? 0.0 : sum / m_residuals.size();
}

double ResidualStatistics::determination() const { return correlationCoefficient(m_pairs); }
