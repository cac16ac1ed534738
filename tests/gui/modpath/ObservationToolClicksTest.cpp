// The Observation Tool in the program's window, driven by the mouse as the window system hands
// it over: a click adds one point, a double click one point (not one per click), and the
// observation dialog a right click opens deletes the row the person answered Yes for.
#include "gui/model/MainWindowProject.h"
#include "gui/model/QuestionAnswers.h"
#include "core/model/ModelTestProject.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/observations/ObservationDialog.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "support/OnModal.h"
#include "gui/widgets/XTableView.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkRenderer.h>

#include <cmath>

#include <gtest/gtest.h>

namespace {

class ObservationToolClicksTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        MainWindowProject::SetUp();
        appData.preferences().saveProjectFileOption = 1;
        appData.session().coordinateSystemId = 1;
        modelItem = models()->AddNewModel(uniformGrid(4, 3, 1, 1));
        ASSERT_NE(modelItem, nullptr);
        ASSERT_EQ(selection().activeModel(), modelItem);
        ZModflowData* model = modelItem->model();
        if (!model->observationSet())
            model->setObservationSet(new ZObservation(model));
        set = ZObservation::ofModel(model);
        modelItem->ZoomTo();
        ToolMenu* tools = toolMenu();
        ASSERT_NE(tools, nullptr);
        ASSERT_TRUE(tools->observationAction->isEnabled()) << "a model is active";
        tools->observationAction->trigger();
        ASSERT_EQ(tools->toolMode(), ToolMenu::ObservationMode);
    }

    // Where the middle of a cell is in the map widget.
    QPoint widgetPointOfCell(int column, int row) const
    {
        const ZPoint2D map = modelItem->model()->grid().discretization->GetPointInCell(column, row, 0.5, 0.5);
        return widgetPointOf(map.x, map.y);
    }

    XModflowItem* modelItem = nullptr;
    ZObservation* set = nullptr;
};

TEST_F(ObservationToolClicksTest, AClickAndADoubleClickAddOnePointEach)
{
    mouseOnMap(QTest::MouseClick, Qt::LeftButton, widgetPointOfCell(0, 0));
    ASSERT_EQ(set->points.size(), 1);
    mouseOnMap(QTest::MouseDClick, Qt::LeftButton, widgetPointOfCell(2, 1));
    ASSERT_EQ(set->points.size(), 2) << "one double click, one point";
    QList<int> columns;
    for (const ObservationPoint& point : set->points)
        columns << point.col;
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, QList<int>({0, 2}));
    // Two clicks far enough apart in time stay two points.
    mouseOnMap(QTest::MouseClick, Qt::LeftButton, widgetPointOfCell(3, 2));
    mouseOnMap(QTest::MouseClick, Qt::LeftButton, widgetPointOfCell(3, 2));
    EXPECT_EQ(set->points.size(), 4);
}

// The dialog of a right click: Delete on the selected point, Yes to "Delete the selected row?",
// then OK: the point and its observed heads are gone; No keeps the row.
TEST_F(ObservationToolClicksTest, YesToTheDeleteQuestionDeletesThePointRow)
{
    mouseOnMap(QTest::MouseClick, Qt::LeftButton, widgetPointOfCell(0, 0));
    mouseOnMap(QTest::MouseClick, Qt::LeftButton, widgetPointOfCell(3, 2));
    ASSERT_EQ(set->points.size(), 2);
    const QString doomedId = set->points.firstKey();
    const ObservationPoint doomed = set->points.first();
    TimeValue observed;
    observed.elapsedTime = 1.0;
    observed.observedValue = 4.0;
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(modelItem->model(), ZObservation::typeKey(ZObservation::Head),
                                                      {observed}, doomedId, QString()));

    QStringList rowsShown;
    int rowsAfterNo = -1, rowsAfterYes = -1;
    testsupport::onModal<ObservationDialog>([&](ObservationDialog& dialog) {
        XTableView* table = dialog.ObservationPointTable;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            rowsShown << dialog.GetPointName(row);
        const int row = rowsShown.indexOf(doomed.name);
        table->setCurrentIndex(table->model()->index(row, 1));
        table->selectRow(row);
        {
            QuestionAnswers answers({"&No"});
            dialog.pbDelete->click();
            rowsAfterNo = table->model()->rowCount();
        }
        QuestionAnswers answers({"&Yes"});
        dialog.pbDelete->click();
        rowsAfterYes = table->model()->rowCount();
        dialog.pbOK->click();
    });
    mouseOnMap(QTest::MouseClick, Qt::RightButton, widgetPointOfCell(1, 1));
    ASSERT_EQ(rowsShown.size(), 2);
    EXPECT_EQ(rowsAfterNo, 2) << "No keeps the row";
    EXPECT_EQ(rowsAfterYes, 1) << "Yes deletes it";
    ASSERT_EQ(set->points.size(), 1);
    EXPECT_FALSE(set->points.contains(doomedId));
    EXPECT_FALSE(set->Name2ID.contains(doomed.name));
    QList<TimeValue> left;
    ObservationPoint::readTimeValuesFromDB(modelItem->model(), ZObservation::typeKey(ZObservation::Head), &left, doomedId,
                                           QString());
    EXPECT_TRUE(left.isEmpty()) << "the deleted point's observations go with it";
}

}  // namespace
