#pragma once

#include "gui/contours/VModflowContour.h"

// The drawing of a head map: a contour drawing whose cross sections also carry the water-table
// line, through the uppermost head of each cell column that is neither dry nor without flow.
class VHeadContour : public VModflowContour
{
public:
    using VModflowContour::VModflowContour;

    QString className() override { return QStringLiteral("VHeadContour"); }
    bool UpdateRowSectionOverlay(SectionView& view, int row) override;
    bool UpdateColumnSectionOverlay(SectionView& view, int column) override;

private:
    bool drawWaterTable(bool rowSection, int index, SectionView& view);
};
