/*
 * Runs the observation charts inside the real main window, from a menu entry or model item down to
 * the drawn pixels. The fixture imports a model, places its binary results beside it and stores
 * observations for two points, so opening a chart reads real files and database rows. A chart
 * blocks its caller while open, so the checks run from a timer callback that must be started
 * before the chart is opened and must close it. The observation set is shared between test and
 * dialogs, which lets a test compare what a chart shows with what the set holds afterwards.
 */
#include "gui/model/ImportedModelProject.h"
#include "gui/charts/ChartFromMenu.h"

#include "gui/model/ModelSelection.h"
#include "gui/shell/Mainform.h"
#include "gui/charts/ChartDialog.h"
#include "gui/charts/XCustomPlot.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "core/observations/ZObservation.h"
#include "core/results/ZModflowDrawdownResult.h"
#include "core/results/ZModflowHeadResult.h"
#include "support/FixtureCopies.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// tr2k_s3 imported into the main window with its binary heads and drawdowns in the model folder
// and two observation points at cell centres of layer 1, each with stored observed heads and
// drawdowns.
class ChartEndToEndTest : public ImportedModelProject
{
protected:
    // The order matters. The import creates the model whose result file names the copies take, and
    // the observation set has to be at hand before addPoint fills it. The menu is updated last,
    // because its entries are enabled from the state of the model at that moment.
    void SetUp() override
    {
        ImportedModelProject::SetUp();
        ASSERT_NE(importFixture("mf2005/tr2k_s3"), nullptr);
        const QString source = testsupport::fixturesDir() + "/mf2005/tr2k_s3/tr2k_s3.";
        ASSERT_TRUE(QFile::copy(source + "hed", modelFile(model()->results().headFileName)));
        ASSERT_TRUE(QFile::copy(source + "ddn", modelFile(model()->results().drawdownFileName)));
        set = ZObservation::ofModel(model());
        ASSERT_NE(set, nullptr);
        // The opener is a static hook of the dialog class. A function that does nothing keeps a
        // test from starting an outside program for a saved file.
        ChartDialog::setFileOpener([](const QString&) {});
        // Pure red and pure blue are far apart in two colour channels, so the picture test can
        // tell the two points' graphs from each other.
        addPoint("West", 2, 4, Qt::red, 14.0);
        addPoint("East", 6, 1, Qt::blue, 19.5);
        selection().setActiveModel(modelItem);
        window->modelMenu()->modflowMenu()->updateMenu(modelItem);
    }
    void TearDown() override
    {
        // The hook is static and would outlive this test, so it is emptied before the project is
        // taken down.
        ChartDialog::setFileOpener({});
        ImportedModelProject::TearDown();
    }

    // Observed values rise from `level` by 1 in 1000 days.
    void addPoint(const QString& name, int column, int row, const QColor& color, double level)
    {
        // The point's id ties its parts together: the expected cell, the stored observations and
        // the entry in the set are all filed under it.
        ZModflowDiscretization& dis = *model()->grid().discretization;
        ObservationPoint p;
        p.name = p.label = name;
        // Point layers count from 0, while the layer numbers in the result records count from 1,
        // as recordValues shows.
        p.Layer = 0;
        p.color = color;
        p.mercator = dis.GetPointInCell(column, row, 0.5, 0.5);
        p.local = dis.GetCellFraction(p.mercator.x, p.mercator.y);
        // Without spatial interpolation the point takes the value of its own cell, so a chart
        // value can be compared directly with one number of the record.
        p.DoSpatialInterpolation = false;
        p.UpdateInterpolationWeights(&model()->grid());
        // Zero-based position in a layer stored row by row: with 10 columns, column 2 of row 4
        // would be 2 + 4 * 10 = 42.
        cells.insert(p.id, column + row * dis.NCOL);
        // For level 14.0 this gives 14.1 at time 100 and 15.0 at time 1000. The same series is
        // stored for heads and for drawdowns.
        const QList<TimeValue> observed = observedAt({100.0, 1000.0}, level);
        ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model(), ZObservation::typeKey(ZObservation::Head), observed,
                                                          p.id, QString()));
        ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model(), ZObservation::typeKey(ZObservation::Drawdown),
                                                          observed, p.id, QString()));
        // The set receives a copy, so the point has to be complete here; later changes to `p`
        // would not reach it.
        set->points.insert(p.id, p);
    }
    // Builds observed values only and leaves the calculated side at its default. Level 3.0 at time
    // 100 becomes 3.1.
    static QList<TimeValue> observedAt(const QList<double>& times, double level)
    {
        QList<TimeValue> series;
        for (double t : times) {
            TimeValue v;
            v.elapsedTime = t;
            v.observedValue = level + t / 1000.0;
            series << v;
        }
        return series;
    }

    // The record values of a cell of layer 1, by time.
    QMap<double, double> recordValues(ZModflowHeadResult* reader, int cell)
    {
        // Reads the file independently of the chart, which makes the result usable as the expected
        // value. The scan comes first because the loop walks the index. If a time occurs twice in
        // the layer, the later record replaces the earlier one.
        QMap<double, double> values;
        reader->ScanFile();
        for (int i = 0; i < reader->index().size(); ++i)
            if (reader->index()[i].layer == 1)
                values.insert(reader->index()[i].time, reader->ReadRecord(i)[cell]);
        return values;
    }

    // Taken from the model in SetUp and not deleted here. One test detaches it from the model for
    // a while and uses this pointer to attach it again.
    ZObservation* set = nullptr;
    // Zero-based cell position within a layer by point id, filled by addPoint.
    QMap<QString, int> cells;
};

// Pixels of a picture close to a colour.
int pixelsNear(const QImage& image, const QColor& color)
{
    // A pixel counts when each channel differs by less than 40, which lets in slightly blended
    // line edges. For pure red, (216, 39, 39) counts and (215, 0, 0) does not.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) < 40 && std::abs(c.green() - color.green()) < 40
                && std::abs(c.blue() - color.blue()) < 40)
                ++count;
        }
    return count;
}

// Compares the calculated graphs with the heads file value by value, then checks that both points
// really appear in the rendered picture.
TEST_F(ChartEndToEndTest, TheHeadLineChartShowsTheRecordValuesAndBothPointsGraphs)
{
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    EXPECT_TRUE(menu->lineChartMenu->actions().value(2)->isEnabled()) << "streamflow line chart";
    const QMap<double, double> west = recordValues(model()->results().GetHeadResult(), cells.first());
    // Guards the comparison below: a heads file with fewer than two times would make it nearly
    // empty.
    ASSERT_GE(west.size(), 2);
    // The call returns after the chart has closed. A failed ASSERT inside the lambda leaves just
    // the lambda, so the chart is still accepted and the test cannot hang.
    whileChartOpen(menu->lineChartMenu->actions().value(0), [&](ChartDialog& chart) {
        EXPECT_EQ(chart.windowTitle(), "Head Line Chart");
        for (const ObservationPoint& p : set->points) {
            // Graphs are filed under the point id plus a suffix. The suffix must be spelled
            // exactly as the dialog builds it, since an unknown key yields null.
            QCPGraph* calculated = chart.graphs.value(p.id + "_Calculated");
            ASSERT_NE(calculated, nullptr) << p.name.toStdString();
            const QMap<double, double> expected = recordValues(model()->results().GetHeadResult(), cells.value(p.id));
            ASSERT_EQ(calculated->dataCount(), expected.size());
            // Compared in single precision, within a few units in the last place. A graph time
            // that the file lacks looks up 0, so a wrong time shows up as a wrong value.
            for (auto it = calculated->data()->constBegin(); it != calculated->data()->constEnd(); ++it)
                EXPECT_FLOAT_EQ(float(it->value), float(expected.value(it->key))) << "at " << it->key;
            ASSERT_NE(chart.graphs.value(p.id + "_Obsevation"), nullptr);
            EXPECT_EQ(chart.graphs.value(p.id + "_Obsevation")->dataCount(), 2);
        }
        // The statistics take four rows, so a count above four proves that value rows are present
        // too.
        EXPECT_GT(chart.ovcTable->rowCount(), 4) << "value rows and statistics";
        // A fixed size keeps the pixel counts independent of the dialog's initial size, and the
        // full extent brings both graphs into view before the picture is taken.
        chart.resize(1000, 760);
        chart.ShowLegend();
        chart.FullExtent();
        const QImage picture = chart.chart->grab().toImage();
        // Setting this environment variable to a file path keeps the picture for looking at by
        // eye.
        if (!qEnvironmentVariableIsEmpty("GV_CHART_PICTURE"))
            picture.save(qEnvironmentVariable("GV_CHART_PICTURE"));
        EXPECT_GT(pixelsNear(picture, Qt::red), 20);
        EXPECT_GT(pixelsNear(picture, Qt::blue), 20);
    });
}

// Expects one symbol per complete pair. The pairs are counted from the series in the set, which
// opening the chart has filled.
TEST_F(ChartEndToEndTest, TheHeadScatterChartShowsThePairs)
{
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    whileChartOpen(menu->scatterChartMenu->actions().value(0), [&](ChartDialog& chart) {
        EXPECT_EQ(chart.windowTitle(), "Head Scatter Chart");
        for (ObservationPoint& p : set->points) {
            // A point can have several graphs under one key, and the list gives the newest first.
            // The last one is therefore the graph added first, the symbols.
            QList<QCPGraph*> graphs = chart.graphs.values(p.id);
            ASSERT_FALSE(graphs.isEmpty());
            QCPGraph* scatter = graphs.last();
            int pairs = 0;
            // Adds 1 for a value with both sides present and 0 otherwise.
            for (const TimeValue& v : p.headCalculated)
                pairs += v.observedValue != TimeValue::kMissing && v.calculatedValue != TimeValue::kMissing;
            // Without this, a chart with no symbols and no pairs would pass the equality below.
            EXPECT_GT(pairs, 0);
            EXPECT_EQ(scatter->dataCount(), pairs);
        }
    });
}

TEST_F(ChartEndToEndTest, TheModelItemsDrawdownChartsOpenWithoutAMenu)
{
    int opened = 0;
    QTimer poll;
    // Both Show calls block until this callback rejects their chart, so each chart is counted
    // once.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* chart = qobject_cast<ChartDialog*>(QApplication::activeModalWidget())) {
            ++opened;
            EXPECT_FALSE(chart->graphs.isEmpty()) << chart->windowTitle().toStdString();
            chart->reject();
        }
    });
    poll.start(20);
    modelItem->ShowDrawdownLineChart();
    modelItem->ShowDrawdownScatterChart();
    EXPECT_EQ(opened, 2);
    // An unknown quantity is refused with false instead of opening a dialog.
    EXPECT_FALSE(modelItem->ShowChart("Pressure", false));
}

// Without gages the stage and streamflow charts open with the observed values alone.
TEST_F(ChartEndToEndTest, TheModelItemsStageAndStreamflowChartsOpenWithTheirTitles)
{
    QStringList titles;
    QTimer poll;
    // Titles are gathered in the order of the calls, so one list comparison checks the number of
    // charts, their order and their texts.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* chart = qobject_cast<ChartDialog*>(QApplication::activeModalWidget())) {
            titles << chart->windowTitle();
            chart->reject();
        }
    });
    poll.start(20);
    modelItem->ShowStageLineChart();
    modelItem->ShowStreamflowLineChart();
    modelItem->ShowStageScatterChart();
    modelItem->ShowStreamflowScatterChart();
    EXPECT_EQ(titles, (QStringList{"Stage Line Chart", "Streamflow Line Chart", "Stage Scatter Chart",
                                   "Streamflow Scatter Chart"}));
}

// Each stage and streamflow entry of the chart menus opens the chart class of its quantity and form.
TEST_F(ChartEndToEndTest, EachStageAndStreamflowEntryOpensItsOwnChartClass)
{
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    struct Entry {
        QAction* action;
        const char* className;
        const char* title;
    };
    // The entries are found by position: 2 is streamflow and 3 is stage in both menus. Reordering
    // a menu breaks this table, and a position past the end gives a null action, which the loop
    // asserts against.
    const Entry entries[] = {
        {menu->lineChartMenu->actions().value(2), "StreamflowLineChartDialog", "Streamflow Line Chart"},
        {menu->lineChartMenu->actions().value(3), "StageLineChartDialog", "Stage Line Chart"},
        {menu->scatterChartMenu->actions().value(2), "StreamflowScatterChartDialog", "Streamflow Scatter Chart"},
        {menu->scatterChartMenu->actions().value(3), "StageScatterChartDialog", "Stage Scatter Chart"},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.className);
        ASSERT_NE(entry.action, nullptr);
        whileChartOpen(entry.action, [&](ChartDialog& chart) {
            // The name comes from the Qt meta-object, so a chart class without its own Q_OBJECT
            // would report its base class here.
            EXPECT_STREQ(chart.metaObject()->className(), entry.className);
            EXPECT_EQ(chart.windowTitle(), entry.title);
        });
    }
}

// The stage and streamflow entries open their charts; unchecking a point's "On" switches it off
// in the set and takes its rows out of the residual tables.
TEST_F(ChartEndToEndTest, TheStageAndStreamflowEntriesOpenChartsWhosePointTableSwitchesPointsOff)
{
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    // One point alone gets observations, so switching it off has to empty the residual table.
    const QString first = set->points.firstKey();
    for (int type : {ZObservation::Stage, ZObservation::Streamflow})
        ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model(), ZObservation::typeKey(type), observedAt({100.0}, 3.0),
                                                          first, QString()));
    TimeValue output;  // kept: the model has no gage files
    output.elapsedTime = 100.0;
    output.calculatedValue = 2.5;
    set->points[first].stageCalculated = set->points[first].streamflowCalculated = {output};
    struct Entry {
        QAction* action;
        const char* title;
        // A pointer to the plot flag lets one loop check and restore a different flag for each
        // chart.
        bool ObservationPoint::*plotted;
    };
    const Entry entries[] = {
        {menu->lineChartMenu->actions().value(3), "Stage Line Chart", &ObservationPoint::plotStage},
        {menu->scatterChartMenu->actions().value(2), "Streamflow Scatter Chart", &ObservationPoint::plotStreamflow},
    };
    for (const Entry& entry : entries) {
        ASSERT_NE(entry.action, nullptr);
        whileChartOpen(entry.action, [&](ChartDialog& chart) {
            EXPECT_EQ(chart.windowTitle(), entry.title);
            ASSERT_EQ(chart.pointTable->rowCount(), 2);
            // The table's row order need not follow the map's key order, so the row is found by
            // its id. With two rows, a mismatch in row 0 means row 1.
            const int row = chart.getPointTableText(0) == first ? 0 : 1;
            EXPECT_EQ(chart.ovcTable->rowCount(), 1 + 4) << "one observation and the statistics";
            // Changing the check state through the item notifies the dialog at once, as a click
            // would, so the results can be checked on the next line.
            chart.pointTable->item(row, 0)->setData(Qt::CheckStateRole, Qt::Unchecked);
            EXPECT_FALSE(set->points[first].*entry.plotted);
            EXPECT_EQ(chart.ovcTable->rowCount(), 0) << "the only observed point is off";
        });
        // The set outlives the dialog, so the flag would otherwise stay off.
        set->points[first].*entry.plotted = true;
    }
}

// Menu entries are re-evaluated only when updateMenu runs, so it is called after each change of
// the set.
TEST_F(ChartEndToEndTest, WithoutAnObservationSetTheChartsAreUnavailable)
{
    ModflowMenu* menu = window->modelMenu()->modflowMenu();
    model()->setObservationSet(nullptr);
    menu->updateMenu(modelItem);
    for (QMenu* charts : {menu->lineChartMenu, menu->scatterChartMenu})
        for (QAction* entry : charts->actions())
            EXPECT_FALSE(entry->isEnabled()) << entry->text().toStdString();
    EXPECT_FALSE(modelItem->ShowChart("Head", false));
    // Reattaching shows that the entries recover, and leaves the model with its set for TearDown.
    model()->setObservationSet(set);
    menu->updateMenu(modelItem);
    EXPECT_TRUE(menu->scatterChartMenu->actions().value(1)->isEnabled());
}

}  // namespace
