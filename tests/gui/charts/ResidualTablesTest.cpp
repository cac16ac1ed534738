/*
 * Checks the two residual tables of the line chart dialogs and the statistics behind them.
 * cvoTable lists the entries at simulation times and ovcTable those at observation times; a row
 * holds name, time, date, observed value, calculated value and residual. Four statistics rows
 * follow the data, which is why row counts read "data rows + 4" and rowsFrom starts at the number
 * of data rows. The last test feeds ResidualStatistics directly, without a dialog.
 */
#include "gui/charts/ChartTestProject.h"

#include "gui/charts/DrawdownLineChartDialog.h"
#include "gui/charts/HeadLineChartDialog.h"
#include "gui/charts/ResidualStatistics.h"
#include "gui/widgets/XTableWidget.h"

#include <gtest/gtest.h>

namespace {

using ResidualTablesTest = ChartTestProject;

TEST_F(ResidualTablesTest, TwoPairsGiveTheirMeansVariancesErrorAndDetermination)
{
    // The third entry has the marker -99999 in place of an observed value. It keeps its row with
    // blank cells but must not enter the averages.
    point("P1", entries({{1, 10, 9.5}, {2, 12, 12.5}}), entries({{1, 10, 9.5}, {2, 12, 12.5}, {3, -99999, 13}}));
    auto dialog = open<HeadLineChartDialog>();

    ASSERT_EQ(dialog->cvoTable->rowCount(), 3 + 4);
    EXPECT_EQ(rowTexts(dialog->cvoTable, 0), (QStringList{"P1", "1", "2000-01-02T00:00:00", "10", "9.5", "0.5"}));
    EXPECT_EQ(rowTexts(dialog->cvoTable, 2), (QStringList{"P1", "3", "2000-01-04T00:00:00", "", "13", ""}))
        << "a calculated value without observed counterpart is no pair";
    // Observed 10 and 12 have mean 11 and, divided by n - 1 = 1, variance 2; calculated 9.5 and
    // 12.5 give 4.5. Residuals 0.5 and -0.5 average 0 with variance 0.5, while the squared error
    // divides by n: (0.25 + 0.25) / 2. The covariance is 3, so R2 = 9 / (2 * 4.5) = 1 although
    // neither residual is zero.
    const QList<QStringList> statistics{
        {"Average", "", "", "11", "11", "0"},
        {"Variance", "", "", "2", "4.5", "0.5"},
        {"Mean squared Error MSE", "", "", "", "", "0.25"},
        {"Coefficient of Determination R2", "", "", "", "", "1"},
    };
    EXPECT_EQ(rowsFrom(dialog->cvoTable, 3), statistics);

    QList<QStringList> atObservationTimes = statistics;
    // The two tables spell this label differently, and the comparison is by exact text.
    atObservationTimes[2][0] = "Mean Squared Error MSE";
    ASSERT_EQ(dialog->ovcTable->rowCount(), 2 + 4);
    EXPECT_EQ(rowsFrom(dialog->ovcTable, 2), atObservationTimes);
    for (int row = 0; row < dialog->cvoTable->rowCount(); ++row)
        EXPECT_EQ(dialog->cvoTable->rowHeight(row), 25) << row;
}

TEST_F(ResidualTablesTest, OnePairHasNoVarianceAndNoDetermination)
{
    // With one pair n - 1 is 0 and a variance would divide by zero; the table shows 0 for it and
    // N/A for the determination.
    point("P1", entries({{1, 10, 9.5}}), entries({{1, 10, 9.5}}));
    auto dialog = open<HeadLineChartDialog>();
    const QList<QStringList> rows = rowsFrom(dialog->ovcTable, 1);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1], (QStringList{"Variance", "", "", "0", "0", "0"}));
    EXPECT_EQ(rows[3].value(5), "N/A");
}

TEST_F(ResidualTablesTest, NumbersTakeTheDisplayPrecisionExceptDrawdownValuesAtSimulationTimes)
{
    // The two lists swap observed and calculated, so a table filled from the wrong list is
    // noticed.
    point("P1", entries({{1234567, 123.4567891, 1.2345678}}), entries({{1234567, 1.2345678, 123.4567891}}));
    auto heads = open<HeadLineChartDialog>();
    EXPECT_EQ(rowTexts(heads->cvoTable, 0).mid(3), (QStringList{"1.2345678", "123.45679", "-122.22222"}));
    EXPECT_EQ(rowTexts(heads->cvoTable, 0).value(1), "1.23457e+06");
    EXPECT_EQ(rowTexts(heads->ovcTable, 0).value(1), "1234567");
    EXPECT_EQ(rowTexts(heads->ovcTable, 0).value(3), "123.45679");
    heads.reset();

    auto drawdowns = open<DrawdownLineChartDialog>();
    // Here the two values have six significant digits but the residual still has eight: 1.2345678
    // - 123.4567891 = -122.22222.
    EXPECT_EQ(rowTexts(drawdowns->cvoTable, 0).mid(3), (QStringList{"1.23457", "123.457", "-122.22222"}));
    EXPECT_EQ(rowTexts(drawdowns->ovcTable, 0).mid(3), (QStringList{"123.45679", "1.2345678", "122.22222"}));
}

TEST_F(ResidualTablesTest, InactiveUnplottedAndUncalculatedPointsAddNoRows)
{
    // The other three points are left out for one reason apiece. If just one of them slipped in,
    // the observed average would be (5 + 50) / 2 = 27.5 and not 5.
    point("On", entries({{1, 5, 4}}), entries({{1, 5, 4}}));
    point("Off", entries({{1, 50, 40}}), entries({{1, 50, 40}})).active = false;
    point("Hidden", entries({{1, 50, 40}}), entries({{1, 50, 40}})).plotHead = false;
    point("Uncalculated", entries({{1, 50, 40}}), {});
    auto dialog = open<HeadLineChartDialog>();
    for (QTableWidget* table : {static_cast<QTableWidget*>(dialog->cvoTable), static_cast<QTableWidget*>(dialog->ovcTable)}) {
        ASSERT_EQ(table->rowCount(), 1 + 4);
        EXPECT_EQ(rowTexts(table, 0).value(0), "On");
        EXPECT_EQ(rowTexts(table, 1).value(3), "5") << "only the displayed point's values enter the average";
    }
}

// The model's dry-cell and no-flow markers are no calculated values: they pair with nothing and
// stay out of the statistics.
TEST_F(ResidualTablesTest, DryAndNoFlowMarkersAreNoPairs)
{
    // The same entries go into both lists, so both tables meet the markers. Time 1 is the one pair
    // left, hence averages of 10, 9 and 1.
    point("P1", entries({{1, 10, 9}, {2, 11, model()->runSettings().HDRY}, {3, 12, model()->runSettings().HNOFLOW}}),
          entries({{1, 10, 9}, {2, 11, model()->runSettings().HDRY}, {3, 12, model()->runSettings().HNOFLOW}}));
    auto dialog = open<HeadLineChartDialog>();
    ASSERT_EQ(dialog->cvoTable->rowCount(), 3 + 4);
    EXPECT_EQ(rowTexts(dialog->cvoTable, 1).value(5), "");
    EXPECT_EQ(rowTexts(dialog->cvoTable, 3), (QStringList{"Average", "", "", "10", "9", "1"}));
    EXPECT_EQ(rowTexts(dialog->ovcTable, 1), (QStringList{"P1", "2", "2000-01-03T00:00:00", "11", "", ""}));
    EXPECT_EQ(rowTexts(dialog->ovcTable, 3), (QStringList{"Average", "", "", "10", "9", "1"}));
}

TEST(ResidualStatisticsTest, NegativeCorrelationStillGivesAPositiveDetermination)
{
    ResidualStatistics statistics;
    // The residuals -2, 0 and 2 give a squared error of 8 / 3, yet the correlation is -1 and its
    // square 1. The determination measures how linear the pairs are, not how close.
    statistics.add(1, 3);
    statistics.add(2, 2);
    statistics.add(3, 1);
    EXPECT_DOUBLE_EQ(statistics.determination(), 1.0);
    EXPECT_DOUBLE_EQ(statistics.meanSquaredError(), (4.0 + 0.0 + 4.0) / 3.0);
}

}  // namespace
