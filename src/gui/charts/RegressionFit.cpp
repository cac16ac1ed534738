/*
 * Fits a line through (observed, calculated) pairs once, in the constructor, and formats the
 * stored numbers for labels and legend.
 */
#include "gui/charts/RegressionFit.h"

#include "core/geometry/PlaneGeometry.h"

#include <algorithm>

RegressionFit::RegressionFit(const QList<ZPoint2D>& pairs)
{
    // With no pairs the defaults stay, and the iterators found below would not be dereferenceable.
    if (pairs.isEmpty())
        return;
    linearRegression(pairs, intercept, slope);
    determination = correlationCoefficient(pairs);
    const auto [lowest, highest] = std::minmax_element(
        pairs.begin(), pairs.end(), [](const ZPoint2D& a, const ZPoint2D& b) { return a.x < b.x; });
    // Slope 1.5, intercept 0.5 and a smallest x of 2 give the end (2, 3.5).
    low = ZPoint2D(lowest->x, slope * lowest->x + intercept);
    high = ZPoint2D(highest->x, slope * highest->x + intercept);
}

QString RegressionFit::numbers() const
{
    const QString mb = QStringLiteral("m = %1, b = %2, r2 = ").arg(slope, 0, 'f', 3).arg(intercept, 0, 'f', 3);
    return mb + (determination > 0.0 ? QString::number(determination, 'f', 3) : QStringLiteral("NA"));
}

QString RegressionFit::pointText() const { return QStringLiteral(": ") + numbers(); }

QString RegressionFit::allPointsText() const { return QStringLiteral("All: ") + numbers(); }
