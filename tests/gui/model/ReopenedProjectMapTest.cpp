// A project opened again draws what was drawn when it was saved: the model grid, the result
// maps and the flow vectors, each ticked as it was.
#include "ChoiceAnswer.h"
#include "ImportedModelProject.h"
#include "gui/app/InterfaceGlobals.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/contours/VModflowContour.h"
#include "gui/contours/VModflowFlowVector.h"
#include "gui/contours/XModflowContourItem.h"
#include "gui/contours/XModflowFlowVectorItem.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/model/VModflowGrid.h"
#include "gui/model/XModflowGridItem.h"
#include "core/contours/ZModflowContour.h"
#include "core/model/ModelDataStore.h"

#include <QComboBox>

#include <vtkProp.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

namespace {

// The props of the visual's collections that the main renderer holds and shows.
int shownProps(const VObject* visual)
{
    if (!visual || !gAppData || !gAppData->mapView().mainRenderer())
        return 0;
    vtkPropCollection* inRenderer = gAppData->mapView().mainRenderer()->GetViewProps();
    int shown = 0;
    for (vtkPropCollection* props : {visual->m_props1, visual->m_props2, visual->m_props3, visual->m_props4,
                                     visual->m_props5, visual->m_props6}) {
        if (!props)
            continue;
        props->InitTraversal();
        while (vtkProp* prop = props->GetNextProp())
            shown += inRenderer->IsItemPresent(prop) && prop->GetVisibility();
    }
    return shown;
}

class ReopenedProjectMapTest : public ImportedModelProject
{
protected:
    template <typename Item>
    Item* addTo(const QString& folderKey, const QString& choice = QString())
    {
        XItem* folder = modelItem->childFolder(folderKey);
        ChoiceAnswer answer(choice);
        folder->AddXItem();
        return folder->childCount() ? dynamic_cast<Item*>(folder->child(folder->childCount() - 1)) : nullptr;
    }
    template <typename Item>
    Item* firstIn(const QString& folderKey)
    {
        XItem* folder = modelItem->childFolder(folderKey);
        return folder && folder->childCount() ? dynamic_cast<Item*>(folder->child(0)) : nullptr;
    }
};


TEST_F(ReopenedProjectMapTest, GridHeadMapAndVectorsAreDrawnAgainWithTheirTicks)
{
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
    ASSERT_TRUE(writeResults([](int layer, int cell) { return float(100 - 10 * layer + cell % 15); }));
    // bcf2ss's first layer is inactive in the input: the vectors are drawn on the second.
    window->discretizationMenu()->layerComboBox->setCurrentIndex(1);
    ASSERT_EQ(model()->grid().currentLayer, 1);
    auto* heads = addTo<XModflowContourItem>("ContourFolder", "Hydraulic Head");
    ASSERT_NE(heads, nullptr) << interaction.messages.join('|').toStdString();
    auto* vectors = addTo<XModflowFlowVectorItem>("FlowVectorFolder");
    ASSERT_NE(vectors, nullptr) << interaction.messages.join('|').toStdString();
    ASSERT_GT(shownProps(modelItem->gridItem()->grid()), 0);
    ASSERT_GT(shownProps(heads->contourVisual()), 0);
    ASSERT_GT(shownProps(vectors->visual()), 0);

    reopen();
    modelItem = models()->GetModelItems().value(0);
    ASSERT_NE(modelItem, nullptr);
    ASSERT_NE(modelItem->gridItem(), nullptr);
    EXPECT_GT(shownProps(modelItem->gridItem()->grid()), 0) << "the model grid is drawn";
    heads = firstIn<XModflowContourItem>("ContourFolder");
    ASSERT_NE(heads, nullptr);
    EXPECT_EQ(heads->checkState(0), Qt::Checked);
    EXPECT_GT(shownProps(heads->contourVisual()), 0) << "the head map is drawn";
    vectors = firstIn<XModflowFlowVectorItem>("FlowVectorFolder");
    ASSERT_NE(vectors, nullptr);
    EXPECT_EQ(vectors->checkState(0), Qt::Checked) << "the vectors come back ticked";
    EXPECT_GT(shownProps(vectors->visual()), 0) << "and drawn";

    // An item unticked before saving comes back unticked and undrawn.
    vectors->setOn(false);
    reopen();
    modelItem = models()->GetModelItems().value(0);
    vectors = firstIn<XModflowFlowVectorItem>("FlowVectorFolder");
    ASSERT_NE(vectors, nullptr);
    EXPECT_EQ(vectors->checkState(0), Qt::Unchecked);
    EXPECT_EQ(shownProps(vectors->visual()), 0);
    EXPECT_GT(shownProps(firstIn<XModflowContourItem>("ContourFolder")->contourVisual()), 0);
}

// A head map's settings as its setting table stores them (colour fill, its lines' colour, width
// and opacity, the resolution, inactive cells left out, the layer it follows) come back, and its
// stored document is the same, byte for byte, after each save and opening.
TEST_F(ReopenedProjectMapTest, AResultMapsSettingsComeBackAsStored)
{
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
    ASSERT_TRUE(writeResults([](int layer, int cell) { return float(100 - 10 * layer + cell % 15); }));
    window->discretizationMenu()->layerComboBox->setCurrentIndex(1);
    auto* heads = addTo<XModflowContourItem>("ContourFolder", "Hydraulic Head");
    ASSERT_NE(heads, nullptr) << interaction.messages.join('|').toStdString();
    ZModflowContour& map = *heads->contour();
    map.ContourColorFill = true;
    map.m_contourLineColor = QColor(20, 120, 200);
    map.m_contourLineWidth = 3;
    map.m_contourLineOpacity = 55;
    map.m_ResolutionLevel = ZModflowContour::Medium + 1;
    map.IgnoreInactiveCells = true;
    map.Sync = 1;
    ASSERT_TRUE(map.writeXML());
    const QString row = map.documentRowName();
    const auto storedDocument = [&] {
        QByteArray document;
        EXPECT_TRUE(ModelDataStore::readByteArrayGlobal(model()->m_id, "ModelData", row, document));
        return document;
    };
    QByteArray saved;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        reopen();
        modelItem = models()->GetModelItems().value(0);
        heads = firstIn<XModflowContourItem>("ContourFolder");
        ASSERT_NE(heads, nullptr);
        const ZModflowContour& opened = *heads->contour();
        EXPECT_TRUE(opened.ContourColorFill);
        EXPECT_EQ(opened.m_contourLineColor, QColor(20, 120, 200));
        EXPECT_EQ(opened.m_contourLineWidth, 3);
        EXPECT_EQ(opened.m_contourLineOpacity, 55);
        EXPECT_EQ(opened.m_ResolutionLevel, ZModflowContour::Medium + 1);
        EXPECT_TRUE(opened.IgnoreInactiveCells);
        EXPECT_EQ(opened.Sync, 1);
        const QByteArray document = storedDocument();
        if (round > 0) {
            EXPECT_EQ(document, saved) << "the save after an opening stores what the opening read";
        }
        saved = document;
    }
}

// bcf2ss's first layer is inactive in the input (the run wets it): the vectors' item says on the
// map why that layer has none, and stops saying it on a layer with vectors.
TEST_F(ReopenedProjectMapTest, ALayerWithoutVectorsSaysWhyOnTheMap)
{
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
    ASSERT_TRUE(writeResults([](int layer, int cell) { return float(100 - 10 * layer + cell % 15); }));
    ASSERT_EQ(model()->grid().currentLayer, 0);
    auto* vectors = addTo<XModflowFlowVectorItem>("FlowVectorFolder");
    ASSERT_NE(vectors, nullptr) << interaction.messages.join('|').toStdString();
    EXPECT_EQ(appData.mapView().canvas()->mapNotice(),
              "\"Flow Vectors\" shows no vector in layer 1: vectors are drawn only for cells that are active in the "
              "model's input (IBOUND not 0) and neither dry nor inactive in the run.");
    window->discretizationMenu()->layerComboBox->setCurrentIndex(1);
    EXPECT_GT(shownProps(vectors->visual()), 0);
    EXPECT_EQ(appData.mapView().canvas()->mapNotice(), QString());
}

}  // namespace
