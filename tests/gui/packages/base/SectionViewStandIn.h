#pragma once

#include "gui/canvas/SectionView.h"

#include <vtkNew.h>
#include <vtkRenderer.h>

// A section view without a window: the package drawings put their actors into its renderer.
class SectionViewStandIn : public SectionView
{
public:
    explicit SectionViewStandIn(double exaggeration = 1.0) : exaggeration(exaggeration) {}
    vtkRenderer* sectionRenderer() override { return renderer; }
    PropMap& sectionPickMap() override { return pickMap; }
    double verticalExaggeration() const override { return exaggeration; }

    vtkNew<vtkRenderer> renderer;
    PropMap pickMap;
    double exaggeration;
};
