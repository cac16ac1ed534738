#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QList>
#include <QString>

// The least-squares line of calculated on observed values through the pairs of a scatter chart,
// with its coefficient of determination and the two ends drawn: at the smallest and the largest
// observed value. A fit that fails (all observed values equal) keeps slope 1 and intercept 0.
struct RegressionFit
{
    explicit RegressionFit(const QList<ZPoint2D>& pairs);

    double slope = 1.0;
    double intercept = 0.0;
    double determination = -1.0;  // r2; 0 or less is shown as "NA"
    ZPoint2D low, high;

    // ": m = 1.500, b = 0.333, r2 = 0.964", appended to a point's label.
    QString pointText() const;
    // "All: m = ..., b = ..., r2 = ...", the legend text of the line through every point's pairs.
    QString allPointsText() const;

private:
    QString numbers() const;
};
