#pragma once

#include "gui/packages/base/VModflowPackage.h"

class vtkCellArray;
class vtkPoints;

// The barriers of the HFB package where their faces are: on the map a segment along the face for
// each barrier of the current layer; in a row or column section a vertical line where a face
// crosses the section and a rectangle where a face lies in the section's plane, for every layer.
// One colour (the package's first), its opacity and its line width.
class VModflowModelHFB : public VModflowPackage
{
public:
    using VModflowPackage::VModflowPackage;

    QString className() override { return QStringLiteral("VModflowModelHFB"); }
    void BuildLookupTable() override;
    void BuildPlanActors() override;
    void buildSection(bool alongRow, int index, SectionView& view, vtkPropCollection* collection) override;

private:
    // An actor of lines (or filled quadrilaterals) in the package's colour.
    void addBarrierActor(vtkPoints* points, vtkCellArray* cells, bool filled, PropMap& pickMap,
                         vtkPropCollection* collection);
};
