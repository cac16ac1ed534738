/*
 * Works the head and drawdown chart dialogs as a user would and checks the axes, the point table,
 * the graphs and what is stored on closing. Each test adds observation points to the fixture's
 * project, opens a dialog on them and calls its slots directly. Table rows, points and graphs are
 * tied together by the point's id, not by row number, so the links hold after sorting. Slots that
 * open a modal dialog block until it closes, so its answer has to be arranged before the call.
 */
#include "gui/app/InterfaceGlobals.h"
#include "gui/charts/ChartTestProject.h"

#include "gui/charts/DrawdownLineChartDialog.h"
#include "gui/charts/HeadLineChartDialog.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XMenu.h"
#include "gui/dialogs/PrintPreviewDialog.h"
#include "gui/widgets/XTableWidget.h"
#include "support/ModalWatcher.h"

#include <QAction>
#include <QColorDialog>
#include <QHeaderView>
#include <QImageReader>
#include <QInputDialog>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using ChartDialogTest = ChartTestProject;

// Answers the next input dialog: an item dialog with a text, an integer dialog with a number.
void answerInputDialog(const QVariant& answer)
{
    // Queued now and run by the event loop of the dialog that opens next, so this has to be called
    // before the action that opens it. If no input dialog is active by then, the answer is
    // dropped.
    QTimer::singleShot(0, [answer] {
        auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!input)
            return;
        if (answer.type() == QVariant::Int)
            input->setIntValue(answer.toInt());
        else
            input->setTextValue(answer.toString());
        input->accept();
    });
}

// Lists the menu's entries with "-" for a separator. It takes over the menu and deletes it, so
// pass a newly built one and don't use it afterwards.
QStringList actionTexts(XMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    delete menu;
    return texts;
}

TEST_F(ChartDialogTest, FullExtentAddsOnePercentOrATenthOfAFlatExtent)
{
    point("P", entries({{50, 1, 1}}), entries({{50, 1, 1}}));
    auto dialog = open<HeadLineChartDialog>();
    struct Case { double low, high, lower, upper; };
    // A flat extent at 50 widens by a tenth of its value, 5 on each side; without that the axis
    // would have no length. From 0 to 200 the margin is one percent of the length, 2 on each side.
    for (const Case& c : {Case{50, 50, 45, 55}, Case{0, 200, -2, 202}}) {
        dialog->xMin = c.low;
        dialog->xMax = c.high;
        dialog->FullExtent();
        EXPECT_DOUBLE_EQ(dialog->chart->xAxis->range().lower, c.lower);
        EXPECT_DOUBLE_EQ(dialog->chart->xAxis->range().upper, c.upper);
    }
}

TEST_F(ChartDialogTest, TheLogarithmicScaleIsOfferedOnlyAboveZero)
{
    point("P", entries({{1, 1, 1}}), entries({{1, 1, 1}}));
    auto dialog = open<HeadLineChartDialog>();
    // Zero itself has no logarithm, so a minimum of exactly 0 must not offer the scale.
    dialog->settings.ymin = 0.0;
    EXPECT_EQ(actionTexts(dialog->buildContextMenu()), (QStringList{"Full Extent", "Show Legend"}));
    dialog->settings.ymin = 0.5;
    EXPECT_EQ(actionTexts(dialog->buildContextMenu()), (QStringList{"Full Extent", "Show Legend", "-", "Use Logarithmic Scale"}));
    dialog->LogScale();
    dialog->ShowLegend();
    EXPECT_EQ(actionTexts(dialog->buildContextMenu()), (QStringList{"Full Extent", "Hide Legend", "-", "Use Linear Scale"}));
}

TEST_F(ChartDialogTest, NameSortsDescendingThenAscendingKeepingTheCurrentPoint)
{
    for (const char* name : {"B", "A", "C"})
        point(name, entries({{1, 1, 1}}), entries({{1, 1, 1}}));
    auto dialog = open<HeadLineChartDialog>();
    const auto names = [&] {
        QStringList shown;
        for (int row = 0; row < dialog->pointTable->rowCount(); ++row)
            shown << dialog->pointTable->item(row, 2)->text();
        return shown;
    };
    int rowOfB = names().indexOf("B");
    dialog->PointTableClicked(rowOfB, 2);
    // Kept as the id because the row number of B may change with each sort.
    const QString idOfB = dialog->getPointTableText(rowOfB);
    dialog->PointTableHeaderClicked(2);
    EXPECT_EQ(names(), (QStringList{"C", "B", "A"}));
    // Sorting must move the current row along with its point; staying on the same row number could
    // select another one.
    EXPECT_EQ(dialog->getPointTableText(dialog->pointTable->currentRow()), idOfB);
    dialog->PointTableHeaderClicked(2);
    EXPECT_EQ(names(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(dialog->getPointTableText(dialog->pointTable->currentRow()), idOfB);

    // A colour chosen after sorting reaches the point of its row.
    auto* picker = qobject_cast<XColorPicker*>(dialog->pointTable->cellWidget(2, 4));
    ASSERT_NE(picker, nullptr);
    picker->setCurrentColor(Qt::green);
    // Row 2 holds C by now. A picker still tied to its row from before the sorting would colour
    // another point.
    EXPECT_EQ(set()->points[dialog->getPointTableText(2)].color, QColor(Qt::green));
    // Rows outside the table, here -1 and 3 of three rows, give an empty id instead of failing.
    EXPECT_EQ(dialog->getPointTableText(-1), "");
    EXPECT_EQ(dialog->getPointTableText(3), "");
}

TEST_F(ChartDialogTest, StarWritesItsCodeIntoEveryRow)
{
    for (const char* name : {"A", "B"})
        point(name, entries({{1, 1, 1}}), entries({{1, 1, 1}}));
    auto dialog = open<HeadLineChartDialog>();
    // The answer is a name from the list, while the cells and points receive its number, 8.
    answerInputDialog(QStringLiteral("Star"));
    dialog->PointTableHeaderClicked(5);
    answerInputDialog(20);
    dialog->PointTableHeaderClicked(6);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(dialog->pointTable->item(row, 5)->text(), "8");
        EXPECT_EQ(dialog->pointTable->item(row, 6)->text(), "20");
    }
    // The points themselves are checked too, since the table could show new values that never
    // reached the project.
    for (const ObservationPoint& p : set()->points) {
        EXPECT_EQ(p.LineSymbolID, 8);
        EXPECT_EQ(p.LineSymbolSize, 20);
    }
}

// The colour header colours the points shown in this chart: a drawdown chart asks the drawdown
// plot flag, not the head one.
TEST_F(ChartDialogTest, TheColourHeaderColoursThePointsShownInThisChart)
{
    ObservationPoint& shown = point("Shown", entries({{1, 1, 1}}), entries({{1, 1, 1}}));
    // Each point has just one of the two flags cleared, so a dialog that asked for the wrong one
    // would colour exactly the wrong point.
    shown.plotHead = false;
    ObservationPoint& hidden = point("Hidden", entries({{1, 1, 1}}), entries({{1, 1, 1}}));
    hidden.plotDrawdown = false;
    hidden.color = Qt::black;
    auto dialog = open<DrawdownLineChartDialog>();
    QTimer::singleShot(0, [] {
        if (auto* colours = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            colours->setCurrentColor(Qt::magenta);
            colours->accept();
        }
    });
    dialog->PointTableHeaderClicked(4);
    EXPECT_EQ(set()->points[shown.id].color, QColor(Qt::magenta));
    // Black was set beforehand, so an unwanted change would show.
    EXPECT_EQ(set()->points[hidden.id].color, QColor(Qt::black));
    // The graph already drawn takes the new colour as well, without the dialog being opened again.
    EXPECT_EQ(dialog->graphs.value(shown.id + "_Calculated")->pen().color(), QColor(Qt::magenta));
}

// A row that stays current for 300 ms selects its point's graphs; a click on a graph selects its
// point's graphs and row. Deselecting leaves the highlighting working.
TEST_F(ChartDialogTest, RowsAndGraphsSelectEachOther)
{
    const QString a = point("A", entries({{1, 1, 1}}), entries({{1, 1, 1}})).id;
    const QString b = point("B", entries({{1, 2, 2}}), entries({{1, 2, 2}})).id;
    auto dialog = open<HeadLineChartDialog>();
    dialog->show();
    const auto selected = [&](const QString& id) {
        // A point counts as selected when both its graphs are. The keys must match the dialog's
        // spelling exactly, because an unknown key gives a null graph.
        return dialog->graphs.value(id + "_Obsevation")->selected() && dialog->graphs.value(id + "_Calculated")->selected();
    };
    // The row is looked up by id, so the test does not depend on the order in which the table
    // lists the points.
    const int rowOfB = dialog->getPointTableText(0) == b ? 0 : 1;
    dialog->pointTable->setCurrentCell(rowOfB, 2);
    // The timer id is not zero while a selection is waiting and returns to 0 once it has been
    // carried out.
    EXPECT_NE(dialog->highlightTimerId, 0);
    // The wait ends as soon as the graphs are selected; 5000 ms is just the limit for a slow
    // machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return selected(b); }, 5000));
    EXPECT_FALSE(dialog->graphs.value(a + "_Calculated")->selected());
    EXPECT_EQ(dialog->highlightTimerId, 0);

    dialog->plottableClicked_slot(dialog->graphs.value(a + "_Calculated"), nullptr);
    EXPECT_TRUE(selected(a));
    EXPECT_EQ(dialog->getPointTableText(dialog->pointTable->currentRow()), a);

    ChartDialog::setGraphSelected(dialog->graphs.value(a + "_Calculated"), false);
    EXPECT_TRUE(selected(b)) << "a click leaves other graphs as they were";
    // The click had made the row of A current, so this is a real change of row and starts the
    // timer again.
    dialog->pointTable->setCurrentCell(rowOfB, 3);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->graphs.value(a + "_Obsevation")->selected(); }, 5000));
    EXPECT_TRUE(selected(b));
}

TEST_F(ChartDialogTest, TheFirstOpeningEndsAtFullExtentAndStoresVersionFiveStates)
{
    point("P", entries({{0, 10, 10}}), entries({{0, 10, 10}, {200, 30, 30}}));
    set()->headLineChartSettings.xinitialized = set()->headLineChartSettings.yinitialized = true;
    set()->headLineChartSettings.xmin = 1000;
    set()->headLineChartSettings.xmax = 2000;
    // The stored range of 1000 to 2000 is marked as initialized, yet the first opening replaces it
    // with the data's 0 to 200 plus one percent.
    auto dialog = open<HeadLineChartDialog>();
    EXPECT_DOUBLE_EQ(dialog->chart->xAxis->range().lower, -2);
    EXPECT_DOUBLE_EQ(dialog->chart->xAxis->range().upper, 202);
    // Leaving the dialog writes the table's state to the settings file even on cancel, whereas the
    // chart settings of the set stay untouched.
    dialog->reject();
    QSettings store(GAppData::settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(store.value("Dialogs/HeadLineChart/TableStateVersion").toInt(), 5);
    EXPECT_FALSE(store.value("Dialogs/HeadLineChart/pointTableState").toByteArray().isEmpty());
    EXPECT_DOUBLE_EQ(set()->headLineChartSettings.xmin, 1000) << "cancel copies nothing back";

    auto again = open<HeadLineChartDialog>();
    EXPECT_DOUBLE_EQ(again->chart->xAxis->range().lower, 1000) << "a later opening keeps the stored axes";
}

TEST_F(ChartDialogTest, OkCopiesAxesScalesAndLegendIntoTheSetsSettings)
{
    point("P", entries({{0, 10, 10}}), entries({{0, 10, 10}, {200, 30, 30}}));
    auto dialog = open<HeadLineChartDialog>();
    dialog->LogScale();
    // Set after the scale, so that switching it can't alter the ranges that are expected back. The
    // y range starts at 1 because a logarithmic axis needs values above zero.
    dialog->chart->xAxis->setRange(3, 7);
    dialog->chart->yAxis->setRange(1, 100);
    dialog->ShowLegend();
    // Adding points or opening the dialog may have marked the project as changed; clearing the
    // flag here ties the later check to accept.
    gAppData->session().setChanged(false);
    dialog->accept();
    const ChartSettings& stored = set()->headLineChartSettings;
    EXPECT_DOUBLE_EQ(stored.xmin, 3);
    EXPECT_DOUBLE_EQ(stored.xmax, 7);
    EXPECT_DOUBLE_EQ(stored.ymin, 1);
    // 1 stands for the logarithmic scale chosen above.
    EXPECT_EQ(stored.verticalScaleType, 1);
    EXPECT_TRUE(stored.LegendIsOn);
    EXPECT_TRUE(gAppData->session().isChanged());
}

TEST_F(ChartDialogTest, OkOnAChartLeftAsItOpenedChangesNothing)
{
    point("P", entries({{0, 10, 10}}), entries({{0, 10, 10}, {200, 30, 30}}));
    {
        // The block destroys this dialog before the next one opens, so the second starts from what
        // the first has stored.
        auto first = open<HeadLineChartDialog>();
        gAppData->session().setChanged(false);
        first->accept();
        EXPECT_TRUE(gAppData->session().isChanged()) << "the first opening keeps the axes it fitted to the data";
    }
    {
        auto again = open<HeadLineChartDialog>();
        // Cleared again, because the first accept has just set it. It then stays false into the
        // last part, where the legend alone must set it.
        gAppData->session().setChanged(false);
        again->accept();
        EXPECT_FALSE(gAppData->session().isChanged()) << "nothing changed since";
    }
    auto dialog = open<HeadLineChartDialog>();
    dialog->ShowLegend();
    dialog->accept();
    EXPECT_TRUE(gAppData->session().isChanged()) << "the legend turned on is";
}

TEST(ChartRasterScaleTest, TheWholeNumberScaleIsAtLeastOne)
{
    // The values fit 2000 divided by the width in whole numbers: 2000 / 787 gives 2, and so does a
    // width of exactly 1000. From 1001 on the result is 1, and 2500 would give 0, which has to be
    // raised to 1 for a picture to have any size.
    EXPECT_EQ(ChartDialog::rasterScale(787), 2);
    EXPECT_EQ(ChartDialog::rasterScale(1000), 2);
    EXPECT_EQ(ChartDialog::rasterScale(1001), 1);
    EXPECT_EQ(ChartDialog::rasterScale(2500), 1) << "wider than 2000 pixels";
}

TEST_F(ChartDialogTest, SavingAPictureAtTheRasterScaleAndAPdf)
{
    point("P", entries({{0, 10, 10}}), entries({{0, 10, 10}, {200, 30, 30}}));
    auto dialog = open<HeadLineChartDialog>();
    dialog->show();
    // A fixed width makes the scale predictable: 787 is doubled to 1574.
    dialog->chart->setFixedSize(787, 300);
    QApplication::processEvents();
    // In place before the first save, since each save ends with a modal message that would
    // otherwise wait for a user. It also keeps the texts compared at the end.
    testsupport::ModalWatcher watcher(dialog.get());
    const QString png = dir.filePath("chart.png");
    chooseFile(png, "PNG Files (*.png)");
    dialog->saveChart_slot();
    EXPECT_EQ(QImageReader(png).size(), QSize(787 * 2, 300 * 2));
    const QString pdf = dir.filePath("chart.pdf");
    chooseFile(pdf, "PDF Files (*.pdf)");
    dialog->saveChart_slot();
    // A PDF has no pixel size to compare, so a file with content is enough.
    EXPECT_TRUE(QFile(pdf).size() > 0);
    EXPECT_EQ(watcher.texts(), (QStringList{"Image saved successfully.", "Image saved successfully."}));
}

TEST_F(ChartDialogTest, PrintingPreviewsThePictureAtTheRasterScale)
{
    point("P", entries({{0, 10, 10}}), entries({{0, 10, 10}, {200, 30, 30}}));
    auto dialog = open<HeadLineChartDialog>();
    dialog->show();
    // One pixel past the last width that is doubled, so the preview must have the chart's own
    // size.
    dialog->chart->setFixedSize(1001, 300);
    QApplication::processEvents();
    QSize previewed;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* preview = qobject_cast<PrintPreviewDialog*>(QApplication::activeModalWidget())) {
            previewed = preview->image().size();
            preview->reject();
        }
    });
    // Print_Clicked does not return while the preview is open, so a repeating timer looks for it
    // every 20 ms, notes the picture's size and closes it. It must be started before the call.
    poll.start(20);
    dialog->Print_Clicked();
    EXPECT_EQ(previewed, QSize(1001, 300)) << "scale 1 above 1000 pixels";
}

}  // namespace
