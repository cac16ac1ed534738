/*
 * Checks the head scatter chart, which plots calculated against observed values and fits
 * regression lines to the pairs. A point's scatter graph and its line are filed under the same
 * key, the point's id, while the line over the displayed points together has the key allPointsKey.
 * Pairs come from the entries at simulation times until the data box is switched to observation
 * times. The tests change the check boxes, the box or the point table and then read the graphs
 * again, because such a change can replace the graph objects.
 */
#include "gui/charts/ChartTestProject.h"

#include "gui/charts/HeadScatterChartDialog.h"
#include "gui/charts/RegressionFit.h"
#include "gui/widgets/XTableWidget.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using ScatterChartTest = ChartTestProject;

// An unknown key gives an empty list, which is how the tests see that a graph is gone.
QList<QCPGraph*> graphsOf(ChartDialog& dialog, const QString& key) { return dialog.graphs.values(key); }

QVector<QPointF> dataOf(QCPGraph* graph)
{
    QVector<QPointF> points;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        points << QPointF(it->key, it->value);
    return points;
}

TEST_F(ScatterChartTest, APointsLegendCarriesItsFitAndItsLineSpansItsObservedValues)
{
    // Observed 1, 2, 3 and calculated 2, 3, 5 have means 2 and 3.333. The slope is 3 / 2 = 1.5,
    // the intercept 3.333 - 1.5 * 2 = 0.333 and r2 = 3 * 3 / (2 * 4.667) = 0.964.
    ObservationPoint& p = point("P1", {}, entries({{1, 1, 2}, {2, 2, 3}, {3, 3, 5}}));
    p.label = "Well A";
    auto dialog = open<HeadScatterChartDialog>();
    // multimap: the regression line was filed last, so it comes first
    const QList<QCPGraph*> graphs = graphsOf(*dialog, p.id);
    ASSERT_EQ(graphs.size(), 2);
    QCPGraph* line = graphs[0];
    QCPGraph* scatter = graphs[1];
    EXPECT_EQ(scatter->name(), "Well A: m = 1.500, b = 0.333, r2 = 0.964");
    EXPECT_EQ(scatter->lineStyle(), QCPGraph::lsNone);
    // The scatter graph's name already carries the fit, so the line gets no legend entry of its
    // own.
    EXPECT_TRUE(dialog->chart->legend->hasItemWithPlottable(scatter));
    EXPECT_FALSE(dialog->chart->legend->hasItemWithPlottable(line));
    const QVector<QPointF> ends = dataOf(line);
    ASSERT_EQ(ends.size(), 2);
    // The line ends at the smallest and largest observed value, not at the axes: 1.5 * 1 + 0.333 =
    // 1.833 and 1.5 * 3 + 0.333 = 4.833.
    EXPECT_DOUBLE_EQ(ends[0].x(), 1.0);
    EXPECT_NEAR(ends[0].y(), 1.8333333, 1e-6);
    EXPECT_DOUBLE_EQ(ends[1].x(), 3.0);
    EXPECT_NEAR(ends[1].y(), 4.8333333, 1e-6);
}

TEST_F(ScatterChartTest, FitTextsForOnePairAndForEqualObservedValues)
{
    const ObservationPoint& single = point("One", {}, entries({{1, 4, 5}}));
    // Both observed values are 2, so their spread is 0 and a least-squares slope would divide by
    // zero. The fit then reports slope 1 and intercept 0 with r2 as NA, and a line is still filed.
    const ObservationPoint& flat = point("Flat", {}, entries({{1, 2, 5}, {2, 2, 7}}));
    auto dialog = open<HeadScatterChartDialog>();
    ASSERT_EQ(graphsOf(*dialog, single.id).size(), 1) << "one pair: no line";
    EXPECT_EQ(graphsOf(*dialog, single.id)[0]->name(), single.label);
    ASSERT_EQ(graphsOf(*dialog, flat.id).size(), 2);
    EXPECT_EQ(graphsOf(*dialog, flat.id)[1]->name(), flat.label + ": m = 1.000, b = 0.000, r2 = NA");
    // The opposite case: equal calculated values have a proper fit, the level line at 5, but r2
    // would be 0 / 0.
    EXPECT_EQ(RegressionFit({{1, 5}, {2, 5}, {3, 5}}).pointText(), ": m = 0.000, b = 5.000, r2 = NA");
}

TEST_F(ScatterChartTest, TheAllPointsLineFollowsTheCheckBoxOnly)
{
    ObservationPoint& a = point("A", {}, entries({{1, 1, 2}, {2, 2, 3}}));
    // A's own regression is off and B has a single pair, so neither has a line of its own. Their
    // pairs (1, 2), (2, 3) and (3, 5) must still give the common fit.
    a.regressionHead = false;
    point("B", {}, entries({{1, 3, 5}}));
    auto dialog = open<HeadScatterChartDialog>();
    EXPECT_TRUE(graphsOf(*dialog, ScatterChartDialog::allPointsKey).isEmpty());
    dialog->cbRegressionLine->setChecked(true);
    ASSERT_EQ(graphsOf(*dialog, ScatterChartDialog::allPointsKey).size(), 1);
    QCPGraph* all = graphsOf(*dialog, ScatterChartDialog::allPointsKey)[0];
    EXPECT_EQ(all->name(), "All: m = 1.500, b = 0.333, r2 = 0.964") << "every displayed point's pairs";
    EXPECT_TRUE(dialog->chart->legend->hasItemWithPlottable(all));
    EXPECT_TRUE(dialog->settings.showRegressionLine);
    dialog->cbRegressionLine->setChecked(false);
    EXPECT_TRUE(graphsOf(*dialog, ScatterChartDialog::allPointsKey).isEmpty());
}

// The missing marker is compared with a relative tolerance of 1e-4, the model's dry-cell and
// no-flow markers likewise; neither pairs, fits nor widens the range.
TEST_F(ScatterChartTest, MarkersMakeNoPairs)
{
    // For the marker -99999 the tolerance comes to about 10: -99990 is 9 away and counts as the
    // marker, -99980 is 19 away and counts as a value. Entries 3 to 5 have their marker on the
    // calculated side, which leaves (-99980, 3) and (7, 8).
    ObservationPoint& p = point("P", {},
                                entries({{1, -99990, 2}, {2, -99980, 3}, {3, 4, -99999.5}, {4, 5, model()->runSettings().HDRY},
                                         {5, 6, model()->runSettings().HNOFLOW}, {6, 7, 8}}));
    auto dialog = open<HeadScatterChartDialog>();
    EXPECT_EQ(dialog->pairsOf(p), (QList<ZPoint2D>{{-99980, 3}, {7, 8}}));
    EXPECT_DOUBLE_EQ(dialog->xMin, -99980);
    EXPECT_DOUBLE_EQ(dialog->xMax, 7);
    EXPECT_DOUBLE_EQ(dialog->yMin, 3);
    EXPECT_DOUBLE_EQ(dialog->yMax, 8);
}

TEST_F(ScatterChartTest, ObservationTimeDataRebuildsTheGraphsButKeepsAxesAndTables)
{
    ObservationPoint& p = point("P", entries({{1, 10, 11}, {5, 20, 19}, {9, 30, 33}}), entries({{1, 10, 11}, {2, 12, 13}}));
    auto dialog = open<HeadScatterChartDialog>();
    // Taken before the switch, for comparison: the new data reach 30 and 33, where the first set
    // ended at 12 and 13, and the axes must stay all the same.
    const QCPRange x = dialog->chart->xAxis->range(), y = dialog->chart->yAxis->range();
    const QStringList cvo = rowTexts(dialog->cvoTable, 0);
    ASSERT_EQ(graphsOf(*dialog, p.id).size(), 2);
    EXPECT_EQ(graphsOf(*dialog, p.id)[1]->dataCount(), 2);
    dialog->cbChartData->setCurrentIndex(1);
    EXPECT_EQ(graphsOf(*dialog, p.id)[1]->dataCount(), 3);
    EXPECT_EQ(dialog->chart->xAxis->range(), x);
    EXPECT_EQ(dialog->chart->yAxis->range(), y);
    EXPECT_EQ(rowTexts(dialog->cvoTable, 0), cvo);
}

TEST_F(ScatterChartTest, BothAxesShowEqualUnitsPerPixelAfterAResize)
{
    // The data span 100 by 10 units, so axes fitted separately to them would have different
    // scales.
    point("P", {}, entries({{1, 0, 0}, {2, 100, 10}}));
    auto dialog = open<HeadScatterChartDialog>();
    dialog->show();
    for (const QSize size : {QSize(900, 700), QSize(600, 800)}) {
        dialog->resize(size);
        // The resize event has to be handled before the axis rectangle and ranges are read, or
        // they would still describe the former size.
        QApplication::processEvents();
        const QRect area = dialog->chart->axisRect()->rect();
        ASSERT_GT(area.width(), 0);
        EXPECT_NEAR(dialog->chart->xAxis->range().size() / area.width(),
                    dialog->chart->yAxis->range().size() / area.height(), 1e-9);
    }
}

TEST_F(ScatterChartTest, UncheckingAPointRemovesItsGraphsAndItsRows)
{
    // Two pairs at simulation times are needed here, since a single pair has no regression line to
    // remove.
    ObservationPoint& p = point("P", entries({{1, 1, 2}}), entries({{1, 1, 2}, {2, 2, 3}}));
    auto dialog = open<HeadScatterChartDialog>();
    ASSERT_EQ(dialog->pointTable->rowCount(), 1);
    EXPECT_FALSE(dialog->pointTable->isColumnHidden(1)) << "the regression column";
    dialog->pointTable->item(0, 0)->setData(Qt::CheckStateRole, Qt::Unchecked);
    EXPECT_FALSE(p.plotHead);
    EXPECT_TRUE(graphsOf(*dialog, p.id).isEmpty());
    // With no point displayed the table is quite empty: the four statistics rows go as well.
    EXPECT_EQ(dialog->cvoTable->rowCount(), 0);
    dialog->pointTable->item(0, 0)->setData(Qt::CheckStateRole, Qt::Checked);
    EXPECT_EQ(graphsOf(*dialog, p.id).size(), 2);
    // Column 1 switches the regression alone, so the line goes and the scatter graph stays.
    dialog->pointTable->item(0, 1)->setData(Qt::CheckStateRole, Qt::Unchecked);
    EXPECT_FALSE(p.regressionHead);
    EXPECT_EQ(graphsOf(*dialog, p.id).size(), 1);
}

}  // namespace
