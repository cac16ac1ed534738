// A step of a result map's opacity made with the keyboard, read back from the display as a
// person sees it, before any pan.
#include "gui/model/ImportedModelProject.h"
#include "gui/model/ChoiceAnswer.h"

#include "gui/contours/XModflowContourSettingTable.h"
#include "gui/contours/XModflowHeadItem.h"
#include "gui/model/XContourFolder.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/XSlider.h"
#include "gui/widgets/XSliderControl.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class MapRedrawTest : public ImportedModelProject
{
protected:
    void SetUp() override
    {
        ImportedModelProject::SetUp();
        ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
        const int columns = model()->grid().discretization->NCOL;
        ASSERT_TRUE(writeResults([columns](int, int cell) { return float(100 + 10 * (cell % columns)); }));
        showAtProgramSize();
        {
            ChoiceAnswer choose("Hydraulic Head");
            folder()->AddXItem();
        }
        ASSERT_EQ(folder()->childCount(), 1);
        map = dynamic_cast<XModflowHeadItem*>(folder()->child(0));
        ASSERT_NE(map, nullptr);
        table = dynamic_cast<XModflowContourSettingTable*>(map->settingTable());
        ASSERT_NE(table, nullptr);
        modelItem->ZoomTo();
    }

    XContourFolder* folder() const { return dynamic_cast<XContourFolder*>(modelItem->childFolder("ContourFolder")); }

    XModflowHeadItem* map = nullptr;
    XModflowContourSettingTable* table = nullptr;
};

// The colour fill ticked on, then its opacity lowered with the arrow keys and with Page Down in
// the focused slider: each step is drawn, none waits for the mouse or a pan.
TEST_F(MapRedrawTest, KeyboardOpacityStepsChangeTheDrawnPixels)
{
    auto* fill = dynamic_cast<QInt32Item*>(table->item(table->rowOf(XContourSettingTableBase::FillVisible), 1));
    ASSERT_NE(fill, nullptr);
    fill->setCheckState(Qt::Checked);
    auto* control =
        qobject_cast<XSliderControl*>(table->cellWidget(table->rowOf(XContourSettingTableBase::FillOpacity), 1));
    ASSERT_NE(control, nullptr);
    control->m_pSlider->setFocus();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_PageDown}) {
        SCOPED_TRACE(int(key));
        const QImage before = mapOnScreen();
        const float opacity = map->head()->m_fOpacity;
        for (int step = 0; step < 30; ++step)
            QTest::keyClick(control->m_pSlider, key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return map->head()->m_fOpacity < opacity; }));
        const QImage after = mapOnScreen();
        EXPECT_GT(pixelsUnlike(before, after), before.width() * before.height() / 20);
    }
}

}  // namespace
