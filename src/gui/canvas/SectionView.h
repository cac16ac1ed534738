#pragma once

#include "gui/canvas/VObject.h"

class vtkRenderer;

// What a package visual needs of a row or column cross-section window: its renderer, its map
// from pickable actors to visuals and its vertical exaggeration.
class SectionView
{
public:
    virtual ~SectionView() = default;
    virtual vtkRenderer* sectionRenderer() = 0;
    virtual PropMap& sectionPickMap() = 0;
    virtual double verticalExaggeration() const = 0;
};
