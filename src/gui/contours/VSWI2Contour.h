#pragma once

#include "gui/contours/VModflowContour.h"

// The drawing of a seawater-interface (zeta) map. In a cross section it shows no bands, lines or
// labels, only a small ring in every cell that the interface crosses, at the interface's
// elevation; the contour's section grid is taken at the native resolution (one node per cell,
// its value the interface elevation there).
class VSWI2Contour : public VModflowContour
{
public:
    using VModflowContour::VModflowContour;

    QString className() override { return QStringLiteral("VSWI2Contour"); }
    bool UpdateSectionView(int row, SectionView& view) override;
    bool UpdateSectionView2(int column, SectionView& view) override;

private:
    bool drawMarkers(bool rowSection, int index, SectionView& view);
};
