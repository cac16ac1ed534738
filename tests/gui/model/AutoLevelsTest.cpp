// An "Auto" map follows the shown layer with its levels: after a change of layer its levels span
// the values of the layer shown, not those of the layer shown before.
#include "ChoiceAnswer.h"
#include "ImportedModelProject.h"
#include "contours/XModflowContourItem.h"
#include "contours/ZModflowContour.h"
#include "menus/DiscretizationMenu.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

class AutoLevelsTest : public ImportedModelProject
{
protected:
    XModflowContourItem* addHeadMap()
    {
        XItem* folder = modelItem->childFolder("ContourFolder");
        ChoiceAnswer answer("Hydraulic Head");
        folder->AddXItem();
        return folder->childCount() ? dynamic_cast<XModflowContourItem*>(folder->child(folder->childCount() - 1)) : nullptr;
    }
    static QPair<double, double> levelSpan(const ZModflowContour& map)
    {
        const QMultiMap<double, QColor>& levels = map.m_Classification.ValueColorMap;
        return levels.isEmpty() ? QPair<double, double>(0, 0) : qMakePair(levels.firstKey(), levels.lastKey());
    }
};

TEST_F(AutoLevelsTest, LevelsFollowTheShownLayer)
{
    ASSERT_NE(importFixture("mp7/ex01_mf2005"), nullptr) << importNotes.join('|').toStdString();
    // Layer 1 between 50 and 59, layer 2 between 30 and 59: the old levels still meet some of
    // layer 2's values, so only following the layer fits them.
    ASSERT_TRUE(writeResults([](int layer, int cell) {
        return layer == 0 ? float(50 + cell % 10) : float(30 + cell % 30);
    }));
    ASSERT_EQ(model()->currentLayer, 0);
    XModflowContourItem* heads = addHeadMap();
    ASSERT_NE(heads, nullptr) << interaction.messages.join('|').toStdString();
    ZModflowContour* map = heads->contour();
    ASSERT_EQ(map->Sync, 2) << "a new map follows the model";
    EXPECT_EQ(levelSpan(*map), qMakePair(50.0, 59.0));

    window->discretizationMenu()->layerComboBox->setCurrentIndex(1);
    ASSERT_EQ(map->layer, 1);
    EXPECT_EQ(levelSpan(*map), qMakePair(30.0, 59.0)) << "the levels of layer 2";

    window->discretizationMenu()->layerComboBox->setCurrentIndex(0);
    EXPECT_EQ(levelSpan(*map), qMakePair(50.0, 59.0)) << "and those of layer 1 again";

    // A map that keeps its own layer keeps its levels.
    map->Sync = 0;
    window->discretizationMenu()->layerComboBox->setCurrentIndex(1);
    EXPECT_EQ(levelSpan(*map), qMakePair(50.0, 59.0));
}

}  // namespace
