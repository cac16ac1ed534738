#pragma once

#include <QColor>

// What the ruler dialog needs of the map view that draws the two measurements: the measuring
// line and the measuring path.
class RulerMeasureDisplay
{
public:
    virtual ~RulerMeasureDisplay() = default;

    // Removes every point of the path, then of the line, and redraws the view once.
    virtual void clearMeasurements() = 0;
    // Recolours both measurements and rebuilds their visuals.
    virtual void setMeasureColors(const QColor& lineColor, const QColor& pathColor) = 0;
};
