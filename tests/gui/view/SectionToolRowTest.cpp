// The Row and Column Cross-Section Tools open on the cell the person clicked on the map last:
// over the grid, over a result map and with the mouse moved a pixel by the click.
#include "gui/model/ChoiceAnswer.h"
#include "gui/model/ImportedModelProject.h"

#include "gui/menus/ToolMenu.h"

#include "gui/model/XContourFolder.h"
#include "gui/view/CXSDialog.h"
#include "gui/view/RXSDialog.h"
#include "support/OnModal.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

class SectionToolRowTest : public ImportedModelProject
{
protected:
    void SetUp() override
    {
        ImportedModelProject::SetUp();
        ASSERT_NE(importFixture("mf2005/bcf2ss"), nullptr) << importNotes.join('|').toStdString();
        showAtProgramSize();
        modelItem->ZoomTo();
    }

    QPoint widgetPointOfCell(int column, int row) const
    {
        const ZPoint2D map = model()->grid().discretization->GetPointInCell(column, row, 0.5, 0.5);
        return widgetPointOf(map.x, map.y);
    }

    // The row and the column the two tools open on.
    QPair<int, int> sectionsOpened()
    {
        int row = -1, column = -1;
        testsupport::onModal<RXSDialog>([&](RXSDialog& window) {
            row = window.sectionIndex();
            window.reject();
        });
        toolMenu()->rowSliceAction->trigger();
        testsupport::onModal<CXSDialog>([&](CXSDialog& window) {
            column = window.sectionIndex();
            window.reject();
        });
        toolMenu()->columnSliceAction->trigger();
        return {row, column};
    }
};

TEST_F(SectionToolRowTest, TheToolsOpenOnTheClickedCell)
{
    ASSERT_TRUE(toolMenu()->rowSliceAction->isEnabled());
    const ZModflowDiscretization& dis = *model()->grid().discretization;
    ASSERT_GE(dis.NROW, 6);
    ASSERT_GE(dis.NCOL, 6);
    mouseOnMap(QTest::MouseClick, Qt::LeftButton, widgetPointOfCell(4, 2));
    EXPECT_EQ(sectionsOpened(), qMakePair(2, 4)) << "over the grid";

    const int columns = dis.NCOL;
    ASSERT_TRUE(writeResults([columns](int, int cell) { return float(100 + cell % columns); }));
    {
        ChoiceAnswer choose("Hydraulic Head");
        dynamic_cast<XContourFolder*>(modelItem->childFolder("ContourFolder"))->AddXItem();
    }
    mouseOnMap(QTest::MouseClick, Qt::LeftButton, widgetPointOfCell(1, 5));
    EXPECT_EQ(sectionsOpened(), qMakePair(5, 1)) << "over a head map";

    // A hand's click: the mouse moves a pixel between press and release.
    const QPoint at = widgetPointOfCell(3, 4);
    mouseOnMap(QTest::MousePress, Qt::LeftButton, at);
    mouseOnMap(QTest::MouseMove, Qt::LeftButton, at + QPoint(1, 1));
    mouseOnMap(QTest::MouseRelease, Qt::LeftButton, at + QPoint(1, 1));
    EXPECT_EQ(sectionsOpened(), qMakePair(4, 3)) << "a click that moved a pixel";

    // A quick click on one cell and then another: two clicks, not a double click.
    mouseOnMap(QTest::MouseClick, Qt::LeftButton, widgetPointOfCell(5, 1));
    mouseOnMap(QTest::MouseClick, Qt::LeftButton, widgetPointOfCell(2, 3));
    EXPECT_EQ(sectionsOpened(), qMakePair(3, 2)) << "the second of two quick clicks on other cells";

    // A drag pans and leaves the cell.
    const QPoint from = widgetPointOfCell(0, 0);
    mouseOnMap(QTest::MousePress, Qt::LeftButton, from);
    for (int step = 1; step <= 4; ++step)
        mouseOnMap(QTest::MouseMove, Qt::LeftButton, from + QPoint(10 * step, 10 * step));
    mouseOnMap(QTest::MouseRelease, Qt::LeftButton, from + QPoint(40, 40));
    EXPECT_EQ(sectionsOpened(), qMakePair(3, 2)) << "a drag is a pan";
}

}  // namespace
