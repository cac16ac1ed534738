#pragma once

#include "contours/VModflowContour.h"

// The drawing of a head map: a contour drawing whose cross sections also carry the water-table
// line (drawn by the section drawing once the section windows exist).
class VHeadContour : public VModflowContour
{
public:
    using VModflowContour::VModflowContour;

    QString className() override { return QStringLiteral("VHeadContour"); }
};
