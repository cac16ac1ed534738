// An "Auto" map follows the shown layer and stress period with its levels: after a change of
// layer or period its levels span the values shown, not those shown before, even where the old
// levels still meet some of the new values.
#include "ChoiceAnswer.h"
#include "ImportedModelProject.h"
#include "gui/contours/XModflowContourItem.h"
#include "core/contours/ZModflowContour.h"
#include "gui/menus/DiscretizationMenu.h"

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
    DiscretizationMenu* menu() const { return window->discretizationMenu(); }
};

TEST_F(AutoLevelsTest, LevelsFollowTheShownLayerAndPeriod)
{
    // bcf2ss: two layers, two stress periods.
    ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
    // Period 1: layer 1 between 50 and 59, layer 2 between 30 and 59. Period 2: layer 1 between
    // 55 and 74. Each new span overlaps the one before, so only following the layer and the
    // period fits the levels.
    const QByteArray heads = headFileOfPeriods([](int period, int layer, int cell) {
        if (period == 1 && layer == 0)
            return float(55 + cell % 20);
        return layer == 0 ? float(50 + cell % 10) : float(30 + cell % 30);
    });
    ASSERT_TRUE(testsupport::writeWholeFile(modelFile(model()->results().headFileName), heads));
    ASSERT_TRUE(testsupport::writeWholeFile(modelFile(model()->results().budgetFileName), budgetFile(50.0f, 0.0f)));
    ASSERT_EQ(model()->grid().currentLayer, 0);
    ASSERT_EQ(model()->grid().currentStressPeriod, 0);
    XModflowContourItem* heads1 = addHeadMap();
    ASSERT_NE(heads1, nullptr) << interaction.messages.join('|').toStdString();
    ZModflowContour* map = heads1->contour();
    ASSERT_EQ(map->Sync, 2) << "a new map follows the model";
    EXPECT_EQ(levelSpan(*map), qMakePair(50.0, 59.0));

    menu()->layerComboBox->setCurrentIndex(1);
    ASSERT_EQ(map->layer, 1);
    EXPECT_EQ(levelSpan(*map), qMakePair(30.0, 59.0)) << "the levels of layer 2";

    menu()->layerComboBox->setCurrentIndex(0);
    EXPECT_EQ(levelSpan(*map), qMakePair(50.0, 59.0)) << "and those of layer 1 again";

    menu()->periodComboBox->setCurrentIndex(1);
    ASSERT_EQ(map->stressPeriod, 1);
    EXPECT_EQ(levelSpan(*map), qMakePair(55.0, 74.0)) << "the levels of period 2";

    // A map that keeps its own layer keeps its levels.
    map->Sync = 0;
    menu()->layerComboBox->setCurrentIndex(1);
    EXPECT_EQ(levelSpan(*map), qMakePair(55.0, 74.0));
}

}  // namespace
