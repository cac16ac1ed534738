/*
 * Drives the stage and streamflow chart dialogs, as line and as scatter charts, on a small chart
 * project and checks their tables, graphs, axes, notices, stored settings and workbook export.
 * Calculated values reach a chart in two ways: a test sets the series on an observation point and
 * opens the dialog through openGage, or it writes a gage output file into the model folder and
 * ties the point to a lake or reach. In the second way both file and link must be in place before
 * loadData, which leaves the values it read in the observation set, where the tests look for them.
 */
#include "gui/app/GAppData.h"
#include "core/model/ModelParts.h"
#include "gui/app/InterfaceGlobals.h"
#include "gui/charts/ChartTestProject.h"

#include "gui/charts/GageLineChartDialog.h"
#include "gui/charts/GageScatterChartDialog.h"
#include "gui/charts/ObservationCharts.h"
#include "gui/charts/XCustomPlot.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/GagedPackage.h"
#include "platform/Workbook.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QSplitter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Quantity = GageLineChartDialog::Quantity;
// Tests that loop over both quantities can expect the same numbers from each, because gagePoint
// gives a point identical stage and streamflow series.
const Quantity kQuantities[] = {GageLineChartDialog::Stage, GageLineChartDialog::Streamflow};

const char* quantityName(Quantity quantity) { return quantity == GageLineChartDialog::Stage ? "stage" : "streamflow"; }

// The chart project with the stage and streamflow chart settings cleared.
class GageChartTest : public ChartTestProject
{
protected:
    void SetUp() override
    {
        // The base class goes first, since the model that the last line asks for its folder comes
        // from it.
        ChartTestProject::SetUp();
        // An accepted chart writes to its group in this settings file, so without the removal a
        // test could start from the state that an earlier one left behind.
        for (const char* group : {"StageLineChart", "StreamflowLineChart", "StageScatterChart", "StreamflowScatterChart"})
            QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove(QStringLiteral("Dialogs/") + group);
        // placeGageOutput and the hand-written gage file go straight into this folder, so it has
        // to exist; mkpath also succeeds when it is already there.
        QDir().mkpath(model()->GetModelFolderPath(false));
    }

    // A point labelled `label` with the same stage and streamflow series.
    ObservationPoint& gagePoint(const QString& label, const QList<TimeValue>& observed,
                                const QList<TimeValue>& calculated)
    {
        // Name and label differ on purpose: the residual tables and the point list are expected to
        // show the label, the workbook's data sheets the name, and a mix-up of the two would show.
        ObservationPoint& p = addPoint(QStringLiteral("name of ") + label, 0, 150, 150);
        p.label = label;
        p.stageObserved = p.streamflowObserved = observed;
        p.stageCalculated = p.streamflowCalculated = calculated;
        return p;
    }

    // Builds the dialog around the series set on the points and loads it, so tables and graphs are
    // filled when the caller gets it. Tests that want the values of a gage file construct the
    // plain dialog themselves instead. The wrapper can be handed back as a pointer to its Dialog
    // base because a QObject's destructor is virtual.
    template <typename Dialog>
    std::unique_ptr<Dialog> openGage(Quantity quantity)
    {
        auto dialog = std::make_unique<KeptSeries<Dialog>>(window.get(), set(), quantity, GAppData::settingsFile());
        dialog->loadData();
        return dialog;
    }

    // The point as the observation point of reach 4 of segment 1 (test1tr's first gage).
    static void gageReach(GagedPackage& sfr, const QString& pointId)
    {
        // Both numbers count from 1 and must match the reach named in the gage file. The link is
        // the pair of flag and point id, and it has to be added before the dialog loads.
        ZModflowSFR2Cell reach;
        reach.iseg = 1;
        reach.ireach = 4;
        reach.isObservationPoint = true;
        reach.observationPointName = pointId;
        sfr.reaches.append(reach);
    }

    // The engine's gage file of a fixture as the model's gage output.
    void placeGageOutput(const QString& fixture, const QString& modelFile)
    {
        // A file that can't be read shows up here as empty bytes. ASSERT leaves just this helper,
        // so the calling test still runs on and may report follow-up failures.
        const QByteArray bytes = testsupport::readWholeFile(testsupport::fixturesDir() + "/" + fixture);
        ASSERT_FALSE(bytes.isEmpty()) << fixture.toStdString();
        ASSERT_TRUE(testsupport::writeWholeFile(model()->GetModelFolderPath(false) + modelFile, bytes));
    }
};

TEST_F(GageChartTest, ResidualRowsNameThePointByLabelAndSubtractTheCalculatedValue)
{
    // Each entry is time, observed value, calculated value, and -99999 stands for no value. The
    // calculated series has a second time without an observation, which the observed series lacks.
    gagePoint("Lake A", entries({{1, 10.5, 10.25}}), entries({{1, 10.5, 10.25}, {2, -99999, 11}}));
    for (Quantity quantity : kQuantities) {
        SCOPED_TRACE(quantityName(quantity));
        auto dialog = openGage<GageLineChartDialog>(quantity);
        // Two calculated times, followed by the four rows of statistics.
        ASSERT_EQ(dialog->cvoTable->rowCount(), 2 + 4);
        EXPECT_EQ(rowTexts(dialog->cvoTable, 0),
                  (QStringList{"Lake A", "1", "2000-01-02T00:00:00", "10.5", "10.25", "0.25"}));
        // Without an observation the observed and residual cells stay empty, but the row remains.
        // Time 2 is in days from the start of 2000-01-01, hence January 3.
        EXPECT_EQ(rowTexts(dialog->cvoTable, 1), (QStringList{"Lake A", "2", "2000-01-03T00:00:00", "", "11", ""}));
        const QList<QStringList> statistics = rowsFrom(dialog->cvoTable, 2);
        // One pair, 10.5 against 10.25, is all that counts, so nothing varies and each variance is
        // 0; the last statistic can't be formed from a single pair and reads N/A.
        EXPECT_EQ(statistics[1], (QStringList{"Variance", "", "", "0", "0", "0"}));
        EXPECT_EQ(statistics[2].value(0), "Mean squared Error MSE");
        EXPECT_EQ(statistics[3].value(5), "N/A");
        // This table has a row for each observation, here one, so the statistics start at row 1
        // and the mean squared error is at row 3. Its caption has a capital S here, unlike in the
        // other table.
        ASSERT_EQ(dialog->ovcTable->rowCount(), 1 + 4);
        EXPECT_EQ(rowTexts(dialog->ovcTable, 3).value(0), "Mean Squared Error MSE");
    }
}

TEST_F(GageChartTest, ResidualsTakeTheDisplayPrecisionWhileSimulationTimeValuesKeepSixDigits)
{
    // The preferences are shared by the whole test process, so the old precision is put back at
    // the end. The checks in between are EXPECT, which carry on after a failure, so that last line
    // is still reached.
    const int precision = gAppData->preferences().displayPrecision;
    gAppData->preferences().displayPrecision = 3;
    // The residual is 0.623456 - 0.5 = 0.123456, shown as 0.123 at precision 3, while the observed
    // value keeps its six digits and the time 1234567 is rounded to six, 1.23457e+06.
    gagePoint("P", entries({{1234567, 0.623456, 0.5}}), entries({{1234567, 0.623456, 0.5}}));
    auto dialog = openGage<GageLineChartDialog>(GageLineChartDialog::Stage);
    EXPECT_EQ(rowTexts(dialog->cvoTable, 0).value(1), "1.23457e+06");
    EXPECT_EQ(rowTexts(dialog->cvoTable, 0).mid(3), (QStringList{"0.623456", "0.5", "0.123"}));
    EXPECT_EQ(rowTexts(dialog->ovcTable, 0).value(5), "0.123");
    gAppData->preferences().displayPrecision = precision;
}

// The dry-cell and no-flow markers are neither drawn nor paired nor counted.
TEST_F(GageChartTest, DryAndNoFlowValuesAreGapsAndLeftOutOfTheStatistics)
{
    // The markers are taken from the model's run settings, so the test holds whatever values they
    // have.
    const double dry = model()->runSettings().HDRY, noFlow = model()->runSettings().HNOFLOW;
    // The markers sit in the observed series as well, because the observation table reads its
    // calculated values from there.
    ObservationPoint& p = gagePoint("P", entries({{1, 10, 9}, {2, 12, dry}, {3, 13, noFlow}}),
                                    entries({{1, 10, 9}, {2, 12, dry}, {3, 13, noFlow}}));
    for (Quantity quantity : kQuantities) {
        SCOPED_TRACE(quantityName(quantity));
        auto dialog = openGage<GageLineChartDialog>(quantity);
        for (QTableWidget* table : {static_cast<QTableWidget*>(dialog->cvoTable),
                                    static_cast<QTableWidget*>(dialog->ovcTable)}) {
            // Rows with a marker are kept, so three data rows precede the statistics and the
            // average is at row 3.
            ASSERT_EQ(table->rowCount(), 3 + 4);
            EXPECT_EQ(rowTexts(table, 1).value(5), "") << "no residual against a dry cell";
            // Averages of the pair 10 and 9 alone; if the observations 12 and 13 were counted too,
            // the observed average would be 35 / 3, about 11.67.
            EXPECT_EQ(rowTexts(table, 3), (QStringList{"Average", "", "", "10", "9", "1"})) << "one pair counted";
        }
        QCPGraph* calculated = dialog->graphs.value(p.id + "_Calculated");
        ASSERT_NE(calculated, nullptr);
        // The marked times stay in the graph as NaN, at which QCustomPlot interrupts the line, so
        // the count is still 3.
        ASSERT_EQ(calculated->dataCount(), 3);
        EXPECT_TRUE(std::isnan(calculated->data()->at(1)->value));
        EXPECT_TRUE(std::isnan(calculated->data()->at(2)->value));
        EXPECT_NE(dialog->graphs.value(p.id + "_Obsevation"), nullptr);
        EXPECT_LT(dialog->chart->yAxis->range().upper, 1e3) << "the markers do not widen the axis";
    }
}

TEST_F(GageChartTest, AnObservationBetweenOutputsTakesTheirInterpolationOneAfterTheLastIsNotCounted)
{
    // The observations come without calculated values and are matched before the chart opens. Time
    // 2 lies halfway between the outputs 10 at time 1 and 14 at time 3, which gives 12 and a
    // residual of 0. Time 5 is past the last output, so nothing is extrapolated and its cells stay
    // empty.
    gagePoint("P", entries({{2, 12, -99999}, {5, 15, -99999}}), entries({{1, -99999, 10}, {3, -99999, 14}}));
    set()->MatchCalculatedStages();
    auto dialog = openGage<GageLineChartDialog>(GageLineChartDialog::Stage);
    EXPECT_EQ(rowTexts(dialog->ovcTable, 0).mid(3), (QStringList{"12", "12", "0"}));
    EXPECT_EQ(rowTexts(dialog->ovcTable, 1).mid(3), (QStringList{"15", "", ""}));
    // Row 3 is the second statistic after two observation rows. The variances are 0 because one
    // pair is left; counting the 15 would make the observed one differ from 0.
    EXPECT_EQ(rowTexts(dialog->ovcTable, 3), (QStringList{"Variance", "", "", "0", "0", "0"}));
}

TEST_F(GageChartTest, StreamflowsComeFromTheGagedReachOfTheEnginesStreamGageFile)
{
    placeGageOutput("mf2005/test1tr/test1tr.sg1", model()->results().reachprobeFileName);
    // The point starts without any series, so whatever is found later was read from the gage file.
    ObservationPoint& p = gagePoint("Reach", {}, {});
    gageReach(*new GagedPackage(packagePartsOf(model()), PackageKind::SFR2), p.id);

    GageLineChartDialog dialog(window.get(), set(), GageLineChartDialog::Streamflow, GAppData::settingsFile());
    dialog.loadData();
    // Looked up in the set again after loading, since loadData stores what it read there and
    // doesn't keep it to the dialog.
    const QList<TimeValue>& calculated = set()->points[p.id].streamflowCalculated;
    ASSERT_FALSE(calculated.isEmpty());
    EXPECT_NEAR(calculated.first().elapsedTime, 1355672.1, 1e-1);
    EXPECT_NEAR(calculated.first().calculatedValue, 17.745411, 1e-6);
    QCPGraph* graph = dialog.graphs.value(p.id + "_Calculated");
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->dataCount(), calculated.size());
    EXPECT_NEAR(graph->data()->at(0)->value, 17.745411, 1e-6);
}

TEST_F(GageChartTest, StagesComeFromTheGagedLakeOfTheEnginesLakeGageFile)
{
    placeGageOutput("mf2005/l1a2k/l1a2k.got", model()->results().poolprobeFileName);
    ObservationPoint& p = gagePoint("Lake", {}, {});
    auto* lak = new GagedPackage(packagePartsOf(model()), PackageKind::LAK);
    // The first entry of this list belongs to lake 1, the lake number used in the gage file.
    lak->lakes << p.id;

    GageScatterChartDialog dialog(window.get(), set(), GageLineChartDialog::Stage, GAppData::settingsFile());
    dialog.loadData();
    // The flag keeps the test from passing when the series is empty or lacks this time, in which
    // case the check inside the loop would never run.
    bool found = false;
    for (const TimeValue& v : set()->points[p.id].stageCalculated)
        if (std::abs(v.elapsedTime - 16.013809) < 1e-5) {
            found = true;
            EXPECT_NEAR(v.calculatedValue, 110.2748411, 1e-7);
        }
    EXPECT_TRUE(found);
}

// A stage the lake cannot have (999999, beyond the stages its bounds allow): the chart says so
// and leaves it out; the lake's own stages are plotted.
TEST_F(GageChartTest, AStageTheLakeCannotHaveIsNamedAndLeftOut)
{
    // A minimal lake gage file: two quoted header lines, the first naming gage and lake, then rows
    // of time and stage. Of the four stages, 999999 alone is outside the range of 100 to 170 set
    // below.
    ASSERT_TRUE(testsupport::writeWholeFile(model()->GetModelFolderPath(false) + model()->results().poolprobeFileName,
                                            " \"GAGE No.  1:  Lake No. =   1 \"\n \"DATA: Time Stage(H) \"\n"
                                            " 0.0 110\n 1.0 999999\n 2.0 111\n 3.0 112\n"));
    ObservationPoint& p = gagePoint("Lake", {}, {});
    auto* lak = new GagedPackage(packagePartsOf(model()), PackageKind::LAK);
    lak->lakes << p.id;
    // The key is the lake number, 1 as in the file's header and in the notice.
    lak->stageRanges.insert(1, {100.0, 170.0});
    GageLineChartDialog dialog(window.get(), set(), GageLineChartDialog::Stage, GAppData::settingsFile());
    dialog.loadData();
    ASSERT_NE(dialog.noticeText, nullptr);
    EXPECT_TRUE(dialog.noticeText->visible());
    EXPECT_EQ(dialog.noticeText->text(), "Lake 1's gage gives a stage of 999999 at time 1, beyond the stages the lake "
                                         "can have (100 to 170); left out.");
    QCPGraph* calculated = dialog.graphs.value(p.id + "_Calculated");
    ASSERT_NE(calculated, nullptr);
    // A comparison with NaN is false, so the check accepts the bad stage either as a gap or as a
    // point that is missing altogether.
    for (int i = 0; i < calculated->dataCount(); ++i)
        EXPECT_FALSE(calculated->data()->at(i)->value > 1000.0) << "at " << calculated->data()->at(i)->key;
}

// Opened before any point is tied to a gage, the chart says so and keeps no range of its own:
// accepted so, it still shows the values the engine's gage file brings later.
TEST_F(GageChartTest, AChartOpenedWithoutALinkedPointSaysSoAndLaterPlotsTheGageValues)
{
    // Both gage files are there from the start, so the notices below come from the missing link
    // and not from missing output.
    placeGageOutput("mf2005/l1a2k/l1a2k.got", model()->results().poolprobeFileName);
    placeGageOutput("mf2005/test1tr/test1tr.sg1", model()->results().reachprobeFileName);
    ObservationPoint& p = gagePoint("Gaged", {}, {});
    // The packages exist but hold no lake or reach yet; the links follow after the first loop.
    auto* lak = new GagedPackage(packagePartsOf(model()), PackageKind::LAK);
    auto* sfr = new GagedPackage(packagePartsOf(model()), PackageKind::SFR2);
    const struct {
        Quantity quantity;
        const char* notice;
        double firstValue;
    } cases[] = {
        {GageLineChartDialog::Stage,
         "No observation point is linked to a lake.\nCheck GAGE of a lake in the Lake package and choose its "
         "observation point in OBSPT.\nOBSPT offers only the observation points that hold Stage observations.",
         110.0},
        {GageLineChartDialog::Streamflow,
         "No observation point is linked to a stream gage.\nCheck GAGE of a reach in the Streamflow-Routing package "
         "and choose its observation point in OBSPT.\nOBSPT offers only the observation points that hold Streamflow "
         "observations.",
         17.745411},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(quantityName(c.quantity));
        {
            auto unlinked = openGage<GageLineChartDialog>(c.quantity);
            ASSERT_NE(unlinked->noticeText, nullptr);
            EXPECT_TRUE(unlinked->noticeText->visible());
            EXPECT_EQ(unlinked->noticeText->text(), c.notice) << "the chart says what the OBSPT list offers";
            // Accepting stores the settings of a chart that had nothing to plot. The second loop
            // opens the same kind of chart on them and would fail if the empty axes' range had
            // been kept.
            unlinked->accept();
        }
        auto scatter = std::make_unique<GageScatterChartDialog>(window.get(), set(), c.quantity, GAppData::settingsFile());
        scatter->loadData();
        ASSERT_NE(scatter->noticeText, nullptr) << "the scatter chart says it too";
        scatter->reject();
    }
    // Linking has to wait until both quantities have been opened unlinked, which is why the cases
    // are run through in two loops.
    lak->lakes << p.id;
    gageReach(*sfr, p.id);
    for (const auto& c : cases) {
        SCOPED_TRACE(quantityName(c.quantity));
        GageLineChartDialog linked(window.get(), set(), c.quantity, GAppData::settingsFile());
        linked.loadData();
        EXPECT_TRUE(!linked.noticeText || !linked.noticeText->visible());
        QCPGraph* calculated = linked.graphs.value(p.id + "_Calculated");
        ASSERT_NE(calculated, nullptr);
        // At least two values are needed, because the check of the time axis below uses the second
        // one.
        ASSERT_GT(calculated->dataCount(), 1);
        const QCPGraphData first = *calculated->data()->at(0);
        EXPECT_NEAR(first.value, c.firstValue, 1e-5);
        EXPECT_TRUE(linked.chart->xAxis->range().contains(calculated->data()->at(1)->key))
            << linked.chart->xAxis->range().lower << " .. " << linked.chart->xAxis->range().upper;
        EXPECT_TRUE(linked.chart->yAxis->range().contains(first.value))
            << linked.chart->yAxis->range().lower << " .. " << linked.chart->yAxis->range().upper;
    }
}

TEST_F(GageChartTest, ScatterLegendsAndLinesFollowThePairs)
{
    // Both pairs have the observed value 5, so no slope of calculated against observed can be
    // fitted. The legend then falls back to m = 1 and b = 0, with r2 given as NA.
    ObservationPoint& same = gagePoint("Same", {}, entries({{1, 5, 4}, {2, 5, 6}}));
    ObservationPoint& single = gagePoint("Single", {}, entries({{1, 7, 8}}));
    for (Quantity quantity : kQuantities) {
        SCOPED_TRACE(quantityName(quantity));
        auto dialog = openGage<GageScatterChartDialog>(quantity);
        // Symbols and line are stored under the same key, the point's id. Their order isn't relied
        // on, so the names are gathered before the search.
        const QList<QCPGraph*> sameGraphs = dialog->graphs.values(same.id);
        ASSERT_EQ(sameGraphs.size(), 2) << "pairs and their line";
        QStringList names;
        for (QCPGraph* graph : sameGraphs)
            names << graph->name();
        EXPECT_TRUE(names.contains("Same: m = 1.000, b = 0.000, r2 = NA")) << names.join("|").toStdString();
        const QList<QCPGraph*> singleGraphs = dialog->graphs.values(single.id);
        ASSERT_EQ(singleGraphs.size(), 1) << "one pair: its symbol, no line";
        EXPECT_EQ(singleGraphs.first()->name(), "Single");

        // Ticking the box adds the line through the pairs of all points at once, under a key of
        // its own, without another loadData.
        dialog->cbRegressionLine->setChecked(true);
        ASSERT_NE(dialog->graphs.value(ScatterChartDialog::allPointsKey), nullptr);
        EXPECT_TRUE(dialog->graphs.value(ScatterChartDialog::allPointsKey)->name().startsWith("All: m = "));
        dialog->cbRegressionLine->setChecked(false);
    }
}

TEST_F(GageChartTest, EachChartKeepsItsOwnSettingsAndSplitterDefaults)
{
    struct Case {
        Quantity quantity;
        bool scatter;
        const char* group;
        const char* title;
        QList<int> splitter;
        // A pointer to member, so that one loop can check the field of the observation set that
        // belongs to each chart.
        ChartSettings ZObservation::*settings;
    };
    const Case cases[] = {
        {GageLineChartDialog::Stage, false, "Dialogs/StageLineChart", "Stage Line Chart", {150, 250},
         &ZObservation::stageLineChartSettings},
        {GageLineChartDialog::Streamflow, false, "Dialogs/StreamflowLineChart", "Streamflow Line Chart", {150, 250},
         &ZObservation::streamflowLineChartSettings},
        {GageLineChartDialog::Stage, true, "Dialogs/StageScatterChart", "Stage Scatter Chart", {8000, 3500},
         &ZObservation::stageScatterChartSettings},
        {GageLineChartDialog::Streamflow, true, "Dialogs/StreamflowScatterChart", "Streamflow Scatter Chart",
         {8000, 3500}, &ZObservation::streamflowScatterChartSettings},
    };
    gagePoint("P", entries({{1, 10, 9}, {2, 12, 13}}), entries({{1, 10, 9}, {2, 12, 13}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString kind = c.quantity == GageLineChartDialog::Stage ? "Stage" : "Streamflow";
        std::unique_ptr<ChartDialog> dialog = ObservationCharts::create(window.get(), set(), kind, c.scatter, GAppData::settingsFile());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), c.title);
        EXPECT_EQ(dialog->defaultSplitterSizes(), c.splitter);
        EXPECT_EQ(bool(dialog->windowFlags() & Qt::WindowMaximizeButtonHint), !c.scatter);
        dialog->loadData();
        // A range far wider than the data times 1 and 2, so it can't be mistaken for one the chart
        // chose itself.
        dialog->chart->xAxis->setRange(-3, 33);
        dialog->accept();
        EXPECT_EQ((set()->*c.settings).xmin, -3);
        EXPECT_EQ((set()->*c.settings).xmax, 33);
        // Accepting writes to two places: the axis range goes to the observation set, the table
        // state to the settings file.
        QSettings store(GAppData::settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(store.value(QString(c.group) + "/TableStateVersion").toInt(), 5);

        std::unique_ptr<ChartDialog> again = ObservationCharts::create(window.get(), set(), kind, c.scatter, GAppData::settingsFile());
        again->loadData();
        EXPECT_EQ(again->chart->xAxis->range().lower, -3) << "reopening uses the stored range";
        // Changed and then rejected: the stored maximum must stay 33 and not become 100 to 200's
        // upper end.
        again->chart->xAxis->setRange(100, 200);
        again->reject();
        EXPECT_EQ((set()->*c.settings).xmax, 33) << "Cancel keeps the settings";
    }
}

TEST_F(GageChartTest, WorkbooksListThePointsByLabelWithSeveralLayersAsZero)
{
    ObservationPoint& b = gagePoint("b", entries({{1, 5, 4}}), entries({{1, 5, 4}}));
    // Layers are counted from 0 in the point and from 1 in the workbook: the 0 of point a is
    // written as 1, the -1 of b, meaning several layers, as 0.
    b.Layer = -1;
    gagePoint("a", entries({{1, 7, 8}}), entries({{1, 7, 8}}));
    auto dialog = openGage<GageLineChartDialog>(GageLineChartDialog::Streamflow);
    const QString file = dir.filePath("flows.xlsx");
    // The answer to the file dialog has to be set up before saveData_slot asks for it; the filter
    // picks the layout with data at observation times.
    chooseFile(file, "Excel Workbook [Data@ObsTime] (*.xlsx)");
    dialog->saveData_slot();
    Workbook book;
    ASSERT_TRUE(book.load(file));
    // The list of points, then one sheet for each of the two points.
    ASSERT_EQ(book.sheetCount(), 3);
    WorkbookSheet* points = book.getSheet(0);
    EXPECT_EQ(points->readStr(0, 0), "PointName");
    // Point b was added first, so finding a in the first row shows that the list is sorted by
    // label.
    EXPECT_EQ(points->readStr(1, 1), "a");
    EXPECT_EQ(points->readStr(2, 1), "b");
    EXPECT_DOUBLE_EQ(points->readNum(1, 2), 1);
    EXPECT_DOUBLE_EQ(points->readNum(2, 2), 0) << "a point on several layers";
    EXPECT_EQ(book.getSheet(1)->name(), "name of a");
    EXPECT_EQ(book.getSheet(1)->readStr(0, 0), "ObservationTime");
    EXPECT_DOUBLE_EQ(book.getSheet(1)->readNum(1, 3), 7);
}

}  // namespace
