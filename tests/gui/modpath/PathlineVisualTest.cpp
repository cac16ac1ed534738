// The map drawing of an instance: which actors exist for which records and settings, and the
// glyphs' least size.
#include "PathlineItemProject.h"
#include "model/XFlowPathFolder.h"
#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "modpath/VModflowPathline.h"
#include "modpath/XModflowPathlineItem.h"
#include "modpath/ZModflowPathline.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkPointData.h>
#include <vtkDataArray.h>
#include <vtkProp.h>
#include <vtkPropCollection.h>
#include <vtkProperty.h>

#include <gtest/gtest.h>

namespace {

class PathlineVisualTest : public PathlineItemProject
{
protected:
    void SetUp() override
    {
        PathlineItemProject::SetUp();
        ASSERT_NO_FATAL_FAILURE(makeModel(4, 3, 2));
        item = addInstance();
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->visual(), nullptr);
        ZModflowPathline& data = *item->pathline();
        Particle start;
        start.cell = ZCell3D(1, 1, 0);
        start.local = ZPoint3D(0.5, 0.5, 0.5);
        start.color = QColor(Qt::red);
        data.Particles.insert(start.m_id, start);
        Particle next = start;
        next.cell = ZCell3D(2, 1, 1);  // the second vertex in the lower layer
        Pathline path;
        path.vertices = {start, next};
        data.Pathlines.insert(start.m_id, path);
        Particle end = next;
        end.status = 9;
        data.EndPoints.insert(start.m_id, end);
        data.updateGlobalCoordinates();
    }

    static int actors(vtkPropCollection* collection) { return collection ? collection->GetNumberOfItems() : 0; }

    XModflowPathlineItem* item = nullptr;
};

TEST_F(PathlineVisualTest, EachRecordSetHasItsActorAndSizeZeroDrawsNoStartingPoints)
{
    VModflowPathline& visual = *item->visual();
    ASSERT_TRUE(visual.Update(false));
    EXPECT_EQ(actors(visual.m_props1), 1) << "pathlines";
    EXPECT_EQ(actors(visual.m_props2), 0) << "no time marks";
    EXPECT_EQ(actors(visual.m_props3), 1) << "end points";
    EXPECT_EQ(actors(visual.m_props6), 1) << "starting points";

    item->pathline()->ParticleSize = 0;
    item->pathline()->EndPointSize = 0;
    ASSERT_TRUE(visual.Update(false));
    EXPECT_EQ(actors(visual.m_props6), 0);
    EXPECT_EQ(actors(visual.m_props3), 0);
    EXPECT_EQ(actors(visual.m_props1), 1);

}

TEST_F(PathlineVisualTest, GlyphsAreAtLeastTwoSceneUnitsWideAndLayerColoursStayInRange)
{
    VModflowPathline& visual = *item->visual();
    EXPECT_GE(2.0 * visual.glyphHalfWidth(1), 2.0);
    EXPECT_GE(visual.glyphHalfWidth(8), visual.glyphHalfWidth(2));

    // Colouring by layer, with a vertex whose layer lies outside the grid (an older record).
    item->pathline()->PathlineColorOption = 1;
    item->pathline()->Pathlines.first().vertices[1].cell.layer = -3;
    ASSERT_TRUE(visual.Update(false));
    auto* line = vtkActor::SafeDownCast(visual.m_props1->GetItemAsObject(0));
    ASSERT_NE(line, nullptr);
    auto* lines = vtkPolyData::SafeDownCast(line->GetMapper()->GetInput());
    ASSERT_NE(lines, nullptr);
    double range[2];
    lines->GetPointData()->GetScalars()->GetRange(range);
    EXPECT_GE(range[0], 0.0);
    EXPECT_LT(range[1], 2.0);
}

}  // namespace
