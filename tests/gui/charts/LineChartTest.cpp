/*
 * Opens the head and drawdown line chart dialogs on small hand-made observation points and checks
 * their graphs, axes, read-out and point table. An entry reads {time, observed, calculated};
 * point() takes the entries at observation times first and those at simulation times second, and
 * these feed the observed and the calculated graph. Labels, start date and legend settings are set
 * before a dialog opens, because the tests check the graphs it builds on opening. A graph is then
 * found under its point's id plus a suffix.
 */
#include "gui/charts/ChartTestProject.h"

#include "gui/charts/DrawdownLineChartDialog.h"
#include "gui/charts/HeadLineChartDialog.h"
#include "gui/widgets/QtColorPicker.h"
#include "gui/widgets/XColorPicker.h"
#include "gui/widgets/XTableWidget.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace {

using LineChartTest = ChartTestProject;

// An unknown key gives a null pointer and adds no entry to the dialog's graphs.
QCPGraph* graphOf(ChartDialog& dialog, const QString& key) { return dialog.graphs.value(key); }

// QCustomPlot keeps a graph's data sorted by key, so the result ascends whatever the order of the
// entries.
QVector<double> keysOf(QCPGraph* graph)
{
    QVector<double> keys;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys << it->key;
    return keys;
}

TEST_F(LineChartTest, TheObservedGraphHoldsTheActiveEntriesAndTheCalculatedOneGapsAtMarkers)
{
    QList<TimeValue> observed = entries({{1, 10, 0}, {2, 11, 0}, {3, 500, 0}});
    observed[2].active = false;
    // Times 2 and 3 carry the run's own dry and no-flow values as calculated heads; 9 and 12 are
    // ordinary ones.
    ObservationPoint& p =
        point("P", observed, entries({{1, 0, 9}, {2, 0, model()->runSettings().HDRY}, {3, 0, model()->runSettings().HNOFLOW}, {4, 0, 12}}));
    p.label = "Well A";
    auto dialog = open<HeadLineChartDialog>();
    QCPGraph* obs = graphOf(*dialog, p.id + "_Obsevation");
    QCPGraph* calc = graphOf(*dialog, p.id + "_Calculated");
    ASSERT_NE(obs, nullptr);
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(keysOf(obs), (QVector<double>{1, 2}));
    EXPECT_EQ(obs->name(), "Well A (observed)");
    EXPECT_EQ(obs->pen().style(), Qt::DashLine);
    EXPECT_EQ(calc->name(), "Well A (calculated)");
    EXPECT_EQ(calc->objectName(), p.id + "_Calculated");
    ASSERT_EQ(calc->dataCount(), 4);
    // The markers stay in the data as NaN, hence four points and not two. QCustomPlot breaks a
    // line at NaN, whereas dropped points would let it join 9 and 12 directly.
    EXPECT_TRUE(std::isnan((calc->data()->constBegin() + 1)->value));
    EXPECT_TRUE(std::isnan((calc->data()->constBegin() + 2)->value));
    // What is left for the range is observed 10 and 11 and calculated 9 and 12, so it runs from 9
    // to 12. The largest time, 4, comes from the calculated entries.
    EXPECT_DOUBLE_EQ(dialog->yMin, 9);
    EXPECT_DOUBLE_EQ(dialog->yMax, 12) << "the inactive observed 500 and the markers stay out of the range";
    EXPECT_DOUBLE_EQ(dialog->xMax, 4);
}

TEST_F(LineChartTest, HeadDateTimesAreSecondsSince1970ButDrawdownsKeepSimulationTime)
{
    model()->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(12, 0));
    set()->headLineChartSettings.LegendType = 1;
    set()->drawdownLineChartSettings.LegendType = 1;
    ObservationPoint& p = point("P", entries({{1, 10, 0}}), entries({{1, 0, 9}}));
    // Noon of the start day plus one day is noon of the next, and that clock time is read as UTC.
    // The expected key is therefore 946814400 on a machine in any time zone.
    const double seconds = QDateTime(QDate(2000, 1, 2), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    {
        auto heads = open<HeadLineChartDialog>();
        EXPECT_EQ(keysOf(graphOf(*heads, p.id + "_Calculated")), QVector<double>{seconds});
        EXPECT_FALSE(heads->chart->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>().isNull());
        // The read-out turns the seconds back into simulation time 1.
        EXPECT_EQ(heads->pointLabel(seconds, 5).section('\n', 0, 0), "1, 5");
    }
    auto drawdowns = open<DrawdownLineChartDialog>();
    EXPECT_EQ(keysOf(graphOf(*drawdowns, p.id + "_Calculated")), QVector<double>{1});
    EXPECT_EQ(drawdowns->pointLabel(1, 5), "1, 5\n2000-01-02T12:00:00") << "the read-out of simulation time";
}

// Away from UTC, and across a change to summer time, the date axis labels each observation time
// with the date and time its residual row shows, and the read-out gives that date-time back.
TEST_F(LineChartTest, TheDateAxisShowsTheDatesOfTheResidualTable)
{
    // The start date puts time 1 before Denver's change to summer time and time 4 after it. A
    // fixed offset from UTC would label one of the two an hour off.
    ScopedTimeZone zone("America/Denver");
    model()->m_startDateTime = QDateTime(QDate(2000, 3, 30), QTime(0, 0));
    set()->headLineChartSettings.LegendType = 1;
    set()->headLineChartSettings.datetimeFormat = "yyyy-MM-dd'T'HH:mm:ss";
    point("P", entries({{1, 10, 9}, {4, 11, 10}}), entries({{1, 10, 9}, {4, 11, 10}}));
    auto dialog = open<HeadLineChartDialog>();
    // Both graphs hold the same two times, so it does not matter which one comes first.
    const QVector<double> keys = keysOf(dialog->graphs.first());
    ASSERT_EQ(keys.size(), 2);
    for (int row = 0; row < 2; ++row) {
        const QString tableDate = rowTexts(dialog->cvoTable, row).value(2);
        SCOPED_TRACE(tableDate.toStdString());
        ASSERT_FALSE(tableDate.isEmpty());
        dialog->chart->xAxis->setRange(keys[row] - 3 * 3600, keys[row] + 3 * 3600);
        // QCustomPlot works out ticks and labels during a replot; without one they would still
        // belong to the previous range.
        dialog->chart->replot();
        // indexOf compares exactly, so a tick even a fraction of a second beside the observation
        // time is not found.
        const int tick = dialog->chart->xAxis->tickVector().indexOf(keys[row]);
        ASSERT_GE(tick, 0) << "a tick stands on the observation time";
        EXPECT_EQ(dialog->chart->xAxis->tickVectorLabels().value(tick), tableDate);
        EXPECT_EQ(dialog->pointLabel(keys[row], 5).section('\n', 1), tableDate);
    }
}

TEST_F(LineChartTest, TurnOffAllButThisKeepsTheThirdPoint)
{
    QStringList ids;
    for (const char* name : {"A", "B", "C", "D"})
        ids << point(name, entries({{1, 1, 1}}), entries({{1, 1, 1}})).id;
    auto dialog = open<HeadLineChartDialog>();
    // TurnOffAllButThis works on the current row, and rows count from 0, so row 2 is the third
    // point. Its id is read before the call, for the comparison with the flags afterwards.
    dialog->pointTable->setCurrentCell(2, 2);
    const QString third = dialog->getPointTableText(2);
    dialog->TurnOffAllButThis();
    for (const ObservationPoint& p : set()->points)
        EXPECT_EQ(p.plotHead, p.id == third) << p.name.toStdString();
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(dialog->pointTable->item(row, 0)->data(Qt::EditRole).toInt(), row == 2 ? 1 : 0);
    EXPECT_TRUE(dialog->pointTable->selectionModel()->isRowSelected(2, QModelIndex()));
    EXPECT_EQ(dialog->graphs.size(), 2) << "only the third point's two graphs";
}

TEST_F(LineChartTest, AColourEditOfAHiddenPointIsIgnoredByTheDrawdownChartOnly)
{
    ObservationPoint& p = point("P", entries({{1, 1, 1}}), entries({{1, 1, 1}}));
    p.color = Qt::black;
    p.plotHead = p.plotDrawdown = false;
    // The drawdown pass has to come first: the head pass stores red in the same point, after which
    // black could no longer be expected.
    for (const bool drawdown : {true, false}) {
        std::unique_ptr<ChartDialog> dialog;
        if (drawdown)
            dialog = open<DrawdownLineChartDialog>();
        else
            dialog = open<HeadLineChartDialog>();
        auto* picker = qobject_cast<XColorPicker*>(dialog->pointTable->cellWidget(0, 4));
        ASSERT_NE(picker, nullptr);
        picker->m_pColorPicker->setCurrentColor(Qt::red);
        EXPECT_EQ(set()->points[p.id].color, drawdown ? QColor(Qt::black) : QColor(Qt::red));
    }
}

TEST_F(LineChartTest, ASymbolEditRestylesThePointsGraphs)
{
    ObservationPoint& p = point("P", entries({{1, 1, 1}}), entries({{1, 1, 1}}));
    auto dialog = open<DrawdownLineChartDialog>();
    // Setting the item's text acts like an edit in the table. It has to reach the stored point,
    // restyle both graphs and leave the calculated one selected.
    dialog->pointTable->item(0, 5)->setText("8");
    EXPECT_EQ(p.LineSymbolID, 8);
    for (const char* suffix : {"_Obsevation", "_Calculated"})
        EXPECT_EQ(graphOf(*dialog, p.id + suffix)->scatterStyle().shape(), QCPScatterStyle::ssStar);
    EXPECT_TRUE(graphOf(*dialog, p.id + "_Calculated")->selected());
}

}  // namespace
