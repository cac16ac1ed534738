// tr2k_s3's land subsidence map at the end of the run, made as a person makes it (the tool bar's
// last step, Add on the result maps, the map's own levels, labels and resolution): its labels
// keep off the map's edges, where its lines end.
#include "gui/model/ChoiceAnswer.h"
#include "gui/model/ImportedModelProject.h"

#include "gui/contours/VModflowContour.h"
#include "gui/contours/XModflowContourItem.h"
#include "core/contours/ZModflowContour.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/model/XContourFolder.h"

#include <QComboBox>
#include <QFile>
#include <QPointF>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkPropCollection.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

vtkPolyData* drawnData(vtkPropCollection* props)
{
    if (!props || props->GetNumberOfItems() == 0)
        return nullptr;
    auto* actor = vtkActor::SafeDownCast(props->GetItemAsObject(0));
    return actor ? vtkPolyData::SafeDownCast(actor->GetMapper()->GetInput()) : nullptr;
}

class SubsidenceMapLabelsTest : public ImportedModelProject
{
};

TEST_F(SubsidenceMapLabelsTest, TheLabelsKeepOffTheEdgesWhereTheLinesEnd)
{
    ASSERT_NE(importFixture("mf2005/tr2k_s3"), nullptr) << importNotes.join('|').toStdString();
    ASSERT_TRUE(QFile::copy(dir.filePath("source/tr2k_s3.sbs"), modelFile("modflow.subsidence")));
    showAtProgramSize();
    const ZModflowDiscretization& dis = *model()->grid().discretization;
    window->discretizationMenu()->periodComboBox->setCurrentIndex(dis.NPER - 1);
    window->discretizationMenu()->timeStepComboBox->setCurrentIndex(dis.GetNumberOfTimeSteps(dis.NPER - 1) - 1);
    auto* folder = dynamic_cast<XContourFolder*>(modelItem->childFolder("ContourFolder"));
    {
        ChoiceAnswer choose("Subsidence (SUB)");
        folder->AddXItem();
    }
    ASSERT_EQ(folder->childCount(), 1) << interaction.messages.join('|').toStdString();
    auto* map = dynamic_cast<XModflowContourItem*>(folder->child(0));
    ASSERT_NE(map, nullptr);
    const ZModflowContour& contour = *map->contour();
    ASSERT_TRUE(contour.m_contourLabelVisible);
    const double spacing = contour.m_contourLabelDistance;

    // The ends of the drawn lines that lie on the map's edges (the outer nodes).
    vtkPolyData* lines = drawnData(map->contourVisual()->m_props4);
    vtkPolyData* labels = drawnData(map->contourVisual()->m_props5);
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(labels, nullptr);
    double bounds[6];
    lines->GetBounds(bounds);
    QVector<QPointF> atEdges;
    vtkCellArray* cells = lines->GetLines();
    cells->InitTraversal();
    vtkIdType count = 0;
    const vtkIdType* ids = nullptr;
    while (cells->GetNextCell(count, ids))
        for (vtkIdType end : {ids[0], ids[count - 1]}) {
            double p[3];
            lines->GetPoint(end, p);
            const double tolerance = 1e-3 * spacing;
            if (std::abs(p[0] - bounds[0]) < tolerance || std::abs(p[0] - bounds[1]) < tolerance
                || std::abs(p[1] - bounds[2]) < tolerance || std::abs(p[1] - bounds[3]) < tolerance)
                atEdges << QPointF(p[0], p[1]);
        }
    ASSERT_GE(atEdges.size(), 12) << "lines that cross the map";
    ASSERT_GT(labels->GetNumberOfPoints(), 0);
    // Along its line a label keeps half a spacing from the edge; measured straight, a little less
    // where a line bends.
    double nearest = std::numeric_limits<double>::max();
    for (vtkIdType k = 0; k < labels->GetNumberOfPoints(); ++k) {
        double p[3];
        labels->GetPoint(k, p);
        for (const QPointF& edge : atEdges)
            nearest = std::min(nearest, std::hypot(p[0] - edge.x(), p[1] - edge.y()));
    }
    EXPECT_GE(nearest, 0.45 * spacing);
}

}  // namespace
