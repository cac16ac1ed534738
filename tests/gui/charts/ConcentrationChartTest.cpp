/*
 * Checks the concentration charts from result files and stored observations through to tables,
 * graphs, settings, workbooks and the transport menu. The fixture writes uniform fields whose
 * value depends on time and species alone, so an expected number can be told without regard to the
 * point's position. Most checks open the real dialog, which loads its series from the files and
 * the database. Some then replace the series in the shared set and redraw, without loading again,
 * to reach cases the files do not contain. The chosen species lives in the line chart's settings,
 * which both charts read.
 */
#include "gui/app/GAppData.h"
#include "gui/app/InterfaceGlobals.h"
#include "gui/charts/ChartTestProject.h"

#include "gui/charts/ConcentrationLineChartDialog.h"
#include "gui/charts/ConcentrationScatterChartDialog.h"
#include "gui/charts/ObservationCharts.h"
#include "gui/widgets/XTableWidget.h"
#include "core/results/BudgetFileWriter.h"
#include "gui/menus/ModelMenu.h"
#include "gui/menus/Mt3dmsMenu.h"
#include "gui/model/ModelSelection.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "platform/Workbook.h"
#include "support/TestSupport.h"
#include "support/TransportSpecies.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The chart project with three species slots, A and B active and X between them inactive, and a
// concentration file per active species: every cell holds scale * t at t = 1, 2 and 3 days, A's
// scale 1 in "Mt3d001.ucn", B's scale 10 in "Mt3d002.ucn".
class ConcentrationChartTest : public ChartTestProject
{
protected:
    // The base class creates the project first. The species must exist before their ids are taken,
    // and the folder before the files are written.
    void SetUp() override
    {
        ChartTestProject::SetUp();
        // The base class clears the saved dialog state of other charts; these two are cleared here
        // so that an earlier run cannot influence the layout.
        for (const char* group : {"ConcentrationLineChart", "ConcentrationScatterChart"})
            QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove(QStringLiteral("Dialogs/") + group);
        ZMt3dData& transport = *model()->GetMt3dData();
        testsupport::setActiveSpecies(transport, {"A", "X", "B"});
        // The inactive slot in the middle separates slot number from file number: B sits in the
        // third slot but is the second active species, so its file is number 2.
        transport.speciesList[1]->isActive = false;
        speciesA = transport.speciesList[0]->id;
        speciesX = transport.speciesList[1]->id;
        speciesB = transport.speciesList[2]->id;
        QDir().mkpath(model()->GetModelFolderPath(false));
        writeConcentrations("Mt3d001.ucn", 1.0);
        writeConcentrations("Mt3d002.ucn", 10.0);
        // Tests change this preference in the shared application data, so the value found here is
        // put back in TearDown.
        precision = gAppData->preferences().displayPrecision;
    }
    void TearDown() override
    {
        gAppData->preferences().displayPrecision = precision;
        ChartTestProject::TearDown();
    }

    // Writes one record per layer for each time, times in the outer loop. A whole layer holds one
    // value, so any point inside the grid reads scale * t: with scale 10 and t = 2 that is 20.
    void writeConcentrations(const QString& file, double scale)
    {
        const int ncol = model()->GetNumberOfColumns();
        const int nrow = model()->GetNumberOfRows();
        BudgetFileWriter writer;
        for (int t = 1; t <= 3; ++t)
            for (int layer = 1; layer <= model()->grid().GetNumberOfLayers(); ++layer)
                writer.concentrationRecord(t, 1, 1, float(t), "CONCENTRATION", ncol, nrow, layer,
                                           QVector<float>(ncol * nrow, float(scale * t)));
        ASSERT_TRUE(testsupport::writeWholeFile(model()->GetModelFolderPath(false) + file, writer.bytes()));
    }

    // A point of layer 1 in the grid with stored observed concentrations of a species.
    ObservationPoint& concentrationPoint(const QString& name, const QString& speciesId, const QList<TimeValue>& observed)
    {
        ObservationPoint& p = addPoint(name, 0, 150, 150);
        // EXPECT is used because the function returns a reference, and ASSERT works only in
        // functions returning void.
        EXPECT_TRUE(ObservationPoint::writeTimeValuesToDB(model(), QStringLiteral("ConcentrationObservation"), observed,
                                                          p.id, speciesId));
        return p;
    }

    // Unlike open() of the base class, this creates the dialog type itself, so loadData really
    // reads the series.
    template <typename Dialog>
    std::unique_ptr<Dialog> openChart()
    {
        auto dialog = std::make_unique<Dialog>(window.get(), set(), GAppData::settingsFile());
        dialog->loadData();
        return dialog;
    }

    // Returns the graph's values in time order, gaps included as NaN. An unknown key gives an
    // empty list, the same result as a graph without data.
    static QVector<double> graphValues(ChartDialog& dialog, const QString& key)
    {
        QVector<double> values;
        if (QCPGraph* graph = dialog.graphs.value(key))
            for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
                values << it->value;
        return values;
    }

    // Ids taken from the species slots in SetUp; series and settings are filed under them.
    QString speciesA, speciesX, speciesB;
    int precision = 8;
};

TEST_F(ConcentrationChartTest, BothChartsStartOnTheStoredActiveSpeciesOrStoreTheFirst)
{
    set()->concentrationLineChartSettings.SpeciesID = speciesX;  // not active
    {
        // The stored species is inactive and so not offered. The dialog falls back to the first
        // active one and stores it while loading, without waiting for OK. The block closes this
        // chart before the next one opens.
        auto line = openChart<ConcentrationLineChartDialog>();
        ASSERT_EQ(line->cbSpecies->count(), 2);
        EXPECT_EQ(line->cbSpecies->itemText(0), "A");
        EXPECT_EQ(line->cbSpecies->itemText(1), "B");
        EXPECT_TRUE(line->cbSpecies->isVisibleTo(line.get()));
        EXPECT_EQ(line->species().current(), speciesA);
        EXPECT_EQ(set()->concentrationLineChartSettings.SpeciesID, speciesA) << "the first species is stored";
    }
    set()->concentrationLineChartSettings.SpeciesID = speciesB;
    auto scatter = openChart<ConcentrationScatterChartDialog>();
    // The scatter chart takes its starting species from the line chart's settings.
    EXPECT_EQ(scatter->species().current(), speciesB);
    EXPECT_EQ(set()->concentrationLineChartSettings.SpeciesID, speciesB);
}

// Runs the same round trip for both charts: change, accept, reopen, change again, cancel.
TEST_F(ConcentrationChartTest, TitlesGroupsSplittersAndStoredSettings)
{
    concentrationPoint("P", speciesA, entries({{1, 1.0, 0}, {3, 3.5, 0}}));
    for (bool scatter : {false, true}) {
        SCOPED_TRACE(scatter ? "scatter" : "line");
        std::unique_ptr<ChartDialog> dialog = ObservationCharts::create(window.get(), set(), "Concentration", scatter, GAppData::settingsFile());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), scatter ? "Concentration Scatter Chart" : "Concentration Line Chart");
        EXPECT_EQ(dialog->defaultSplitterSizes(), (QList<int>{150, 250}));
        dialog->loadData();
        // Species, time basis and axis range are all changed before OK, to show which of them are
        // stored and which are not.
        dialog->cbSpecies->setCurrentIndex(1);
        dialog->cbChartData->setCurrentIndex(1);
        dialog->chart->xAxis->setRange(-3, 33);
        dialog->accept();
        // A reference, not a copy, so the check after Cancel sees the settings as they are then.
        const ChartSettings& stored =
            scatter ? set()->concentrationScatterChartSettings : set()->concentrationLineChartSettings;
        EXPECT_EQ(stored.xmin, -3);
        EXPECT_EQ(stored.xmax, 33);
        EXPECT_EQ(stored.chartData, 0) << "the time basis is not stored";
        const QString group = scatter ? "Dialogs/ConcentrationScatterChart" : "Dialogs/ConcentrationLineChart";
        EXPECT_EQ(QSettings(GAppData::settingsFile(), QSettings::IniFormat).value(group + "/TableStateVersion").toInt(),
                  5);
        // The line chart stores its species; the scatter chart stores none.
        EXPECT_EQ(set()->concentrationLineChartSettings.SpeciesID, scatter ? speciesA : speciesB);
        set()->concentrationLineChartSettings.SpeciesID = speciesA;

        std::unique_ptr<ChartDialog> again = ObservationCharts::create(window.get(), set(), "Concentration", scatter, GAppData::settingsFile());
        again->loadData();
        EXPECT_EQ(again->chart->xAxis->range().lower, -3) << "reopening uses the stored range";
        // A range different from the stored one, so that a Cancel which stored it would be
        // noticed.
        again->chart->xAxis->setRange(100, 200);
        again->reject();
        EXPECT_EQ(stored.xmax, 33) << "Cancel keeps the settings";
    }
    // Checked after both rounds: the scatter chart's own settings never receive a species.
    EXPECT_TRUE(set()->concentrationScatterChartSettings.SpeciesID.isEmpty());
}

TEST_F(ConcentrationChartTest, SeriesComeFromTheChosenSpeciesFileWithTheRootMeanSquaredError)
{
    // Three significant digits give the short texts expected in the statistics below.
    gAppData->preferences().displayPrecision = 3;
    ObservationPoint& p = concentrationPoint("P", speciesA, entries({{1, 1.25, 0}, {3, 2.75, 0}}));
    auto dialog = openChart<ConcentrationLineChartDialog>();
    EXPECT_EQ(graphValues(*dialog, p.id + "_Calculated"), (QVector<double>{1, 2, 3}));
    EXPECT_EQ(graphValues(*dialog, p.id + "_Obsevation"), (QVector<double>{1.25, 2.75}));

    // One row for each of the three calculated times, then five statistics rows.
    ASSERT_EQ(dialog->cvoTable->rowCount(), 3 + 5);
    // The residual is 1.25 - 1 = 0.25. At time 2 the observed value is interpolated halfway
    // between 1.25 and 2.75, which gives 2 and a residual of 0.
    EXPECT_EQ(rowTexts(dialog->cvoTable, 0), (QStringList{"P", "1", "2000-01-02T00:00:00", "1.25", "1", "0.25"}));
    EXPECT_EQ(rowTexts(dialog->cvoTable, 2), (QStringList{"P", "3", "2000-01-04T00:00:00", "2.75", "3", "-0.25"}));
    const QList<QStringList> statistics = rowsFrom(dialog->cvoTable, 3);
    QStringList labels;
    for (const QStringList& row : statistics)
        labels << row.value(0);
    EXPECT_EQ(labels, (QStringList{"Average", "Variance", "Mean squared Error MSE", "Root Mean squared Error RMSE",
                                   "Coefficient of Determination R2"}));
    // The squares add up to 0.125; divided by 3 this is 0.04167, whose root is 0.204.
    EXPECT_EQ(statistics[3].value(5), "0.204") << "sqrt((0.25² + 0 + 0.25²) / 3)";
    // The pairs (1.25, 1), (2, 2) and (2.75, 3) lie on a straight line, although it is not the
    // line of equal values.
    EXPECT_EQ(statistics[4].value(5), "1");
    // This table follows the two observation times instead of the three calculated ones.
    ASSERT_EQ(dialog->ovcTable->rowCount(), 2 + 5);
    EXPECT_EQ(rowsFrom(dialog->ovcTable, 2).value(2).value(0), "Mean Squared Error MSE");

    // B is the second active species: its file is "Mt3d002.ucn"; it has no observations.
    dialog->cbSpecies->setCurrentIndex(1);
    // Changing the selection reloads the series at once, so the values of the other file appear
    // without reopening.
    EXPECT_EQ(graphValues(*dialog, p.id + "_Calculated"), (QVector<double>{10, 20, 30}));
    // A species without observations has no graph at all, not an empty one.
    EXPECT_FALSE(dialog->graphs.contains(p.id + "_Obsevation"));
    EXPECT_EQ(dialog->cvoTable->rowCount(), 3) << "no pair, no statistics";
    EXPECT_EQ(dialog->ovcTable->rowCount(), 0);
    EXPECT_EQ(set()->concentrationLineChartSettings.SpeciesID, speciesA) << "only OK stores the species";
}

// Without a concentration file the observations are still listed, with nothing to pair.
TEST_F(ConcentrationChartTest, WithoutAFileTheObservationsAreListedAlone)
{
    // The file has to go before the dialog opens, because loading happens in openChart.
    QFile::remove(model()->GetModelFolderPath(false) + "Mt3d001.ucn");
    concentrationPoint("P", speciesA, entries({{1, 1.25, 0}, {3, 2.75, 0}}));
    auto dialog = openChart<ConcentrationLineChartDialog>();
    EXPECT_EQ(dialog->cvoTable->rowCount(), 0);
    ASSERT_EQ(dialog->ovcTable->rowCount(), 2);
    // The last three columns are observed, calculated and residual; the latter two stay empty.
    EXPECT_EQ(rowTexts(dialog->ovcTable, 0).mid(3), (QStringList{"1.25", "", ""}));
}

TEST_F(ConcentrationChartTest, InactiveConcentrationsAreGapsAndOutOfTheStatistics)
{
    const double inactive = model()->GetMt3dData()->CINACT;
    ObservationPoint& p = concentrationPoint("P", speciesA, {});
    // The chart is opened first and the series replaced afterwards, since loading would overwrite
    // them.
    auto dialog = openChart<ConcentrationLineChartDialog>();
    set()->points[p.id].concentrationCalculated[speciesA] = entries({{1, 5, 4}, {2, 5, inactive}, {3, 5, -99999}});
    // Table, graphs and data range are refreshed one by one, because loading the data again would
    // bring back the values from the file.
    dialog->populateCVOTable();
    dialog->updateChart();
    dialog->computeDataRange();

    ASSERT_EQ(dialog->cvoTable->rowCount(), 3 + 5);
    // The inactive value is shown as a number, but the residual stays empty because the value
    // takes no part in a pair.
    EXPECT_EQ(rowTexts(dialog->cvoTable, 1).mid(3), (QStringList{"5", QString::number(inactive, 'g', 8), ""}))
        << "listed, not paired";
    // One pair, (5, 4), is left, and the variance of a single value is 0.
    EXPECT_EQ(rowsFrom(dialog->cvoTable, 3).value(1), (QStringList{"Variance", "", "", "0", "0", "0"}));
    // A single pair has no spread to correlate, so there is no coefficient.
    EXPECT_EQ(rowsFrom(dialog->cvoTable, 3).value(4).value(5), "N/A");
    const QVector<double> drawn = graphValues(*dialog, p.id + "_Calculated");
    // Both unusable values stay in the graph as NaN. The count remains 3, and the plot breaks the
    // line there instead of joining its neighbours.
    ASSERT_EQ(drawn.size(), 3);
    EXPECT_EQ(drawn[0], 4);
    EXPECT_TRUE(std::isnan(drawn[1]) && std::isnan(drawn[2])) << "gaps";
    EXPECT_EQ(dialog->yMin, 4) << "out of the data range";
}

TEST_F(ConcentrationChartTest, TheScatterChartFitsEachPointAndDrawsNoLineThroughAll)
{
    set()->concentrationScatterChartSettings.showRegressionLine = true;
    ObservationPoint& fitted = concentrationPoint("Fitted", speciesA, {});
    ObservationPoint& same = concentrationPoint("Same", speciesA, {});
    ObservationPoint& single = concentrationPoint("Single", speciesA, {});
    auto dialog = openChart<ConcentrationScatterChartDialog>();
    // The stored setting asks for the line, yet this chart does not take it over when it opens.
    EXPECT_FALSE(dialog->cbRegressionLine->isChecked()) << "the box starts unchecked";
    const double inactive = model()->GetMt3dData()->CINACT;
    set()->points[fitted.id].concentrationCalculated[speciesA] = entries({{1, 1, 2}, {2, 3, 4}, {3, 5, inactive}});
    set()->points[same.id].concentrationCalculated[speciesA] = entries({{1, 5, 4}, {2, 5, 6}});
    set()->points[single.id].concentrationCalculated[speciesA] = entries({{1, 7, 8}});
    // Redraws from the series just put into the set; no loading takes place in between.
    dialog->updateChart();

    const auto names = [&](const QString& id) {
        QStringList texts;
        for (QCPGraph* graph : dialog->graphs.values(id))
            texts << graph->name();
        // The order of graphs under one key depends on when they were added, so the names are
        // sorted before they are compared.
        texts.sort();
        return texts;
    };
    // The inactive third value is left out. Through (1, 2) and (3, 4) the slope is (4 - 2) / (3 -
    // 1) = 1 and the intercept 2 - 1 = 1.
    EXPECT_EQ(names(fitted.id), (QStringList{"Fitted", "Fitted: m = 1.000, b = 1.000, r2 = 1.000"}));
    // The symbols also have two data points, so the line style is what identifies the fitted line.
    // It runs from the smallest to the largest observed value, 1 to 3, with observed values on the
    // x axis.
    for (QCPGraph* graph : dialog->graphs.values(fitted.id))
        if (graph->data()->size() == 2 && graph->lineStyle() == QCPGraph::lsLine) {
            EXPECT_EQ(graph->data()->at(0)->key, 1);
            EXPECT_EQ(graph->data()->at(0)->value, 2);
            EXPECT_EQ(graph->data()->at(1)->key, 3);
            EXPECT_EQ(graph->data()->at(1)->value, 4);
        }
    // Both observed values are 5, so no slope can be computed. The label shows slope 1, intercept
    // 0 and NA for the coefficient.
    EXPECT_EQ(names(same.id), (QStringList{"Same", "Same: m = 1.000, b = 0.000, r2 = NA"}));
    EXPECT_EQ(names(single.id), QStringList{"Single"}) << "one pair: its symbol alone";

    // Even with the box checked, no graph through the points of the whole set is added.
    dialog->cbRegressionLine->setChecked(true);
    EXPECT_FALSE(dialog->graphs.contains(ScatterChartDialog::allPointsKey));
}

TEST_F(ConcentrationChartTest, WorkbooksHoldTheChosenSpeciesAndTakeTimesFromAPointWithValues)
{
    // The position lies outside the grid. The label sorts this point before the other one, so the
    // export meets a point without values first.
    addPoint("outside", 0, -500, -500).label = "a";  // no calculated values
    concentrationPoint("inside", speciesA, entries({{1, 1.25, 0}})).label = "b";
    auto dialog = openChart<ConcentrationLineChartDialog>();

    const QString values = dir.filePath("values.xlsx");
    chooseFile(values, "Excel Workbook [Calculated Values] (*.xlsx)");
    dialog->saveData_slot();
    Workbook book;
    ASSERT_TRUE(book.load(values));
    // The list of points and one sheet of values. The outside point still gets its column there.
    ASSERT_EQ(book.sheetCount(), 2);
    WorkbookSheet* sheet = book.getSheet(1);
    EXPECT_EQ(sheet->name(), "CalculatedValues");
    EXPECT_EQ(sheet->readStr(0, 2), "outside");
    EXPECT_EQ(sheet->readStr(0, 3), "inside");
    for (int row = 1; row <= 3; ++row) {
        // The first point has no times to offer, so the time column comes from the second.
        EXPECT_DOUBLE_EQ(sheet->readNum(row, 0), row) << "times of the first point with values";
        EXPECT_DOUBLE_EQ(sheet->readNum(row, 3), row);
    }

    const QString simTimes = dir.filePath("sim.xlsx");
    chooseFile(simTimes, "Excel Workbook [Data@SimTime] (*.xlsx)");
    dialog->saveData_slot();
    // The same workbook object is loaded again, so sheets fetched before this line must no longer
    // be used.
    ASSERT_TRUE(book.load(simTimes));
    ASSERT_EQ(book.sheetCount(), 2) << "only the point with calculated values";
    EXPECT_EQ(book.getSheet(1)->name(), "inside");
    // At time 1 the calculated value is 1 and the observed one 1.25, in the third and fourth
    // columns.
    EXPECT_DOUBLE_EQ(book.getSheet(1)->readNum(1, 2), 1);
    EXPECT_DOUBLE_EQ(book.getSheet(1)->readNum(1, 3), 1.25);
}

// The transport menu's entries open the charts on the model's points; unchecking a point in the
// point table switches it off in the set.
TEST_F(ConcentrationChartTest, TheTransportMenuOpensTheChartsWhilePointsExist)
{
    ObservationPoint& p = concentrationPoint("P", speciesA, entries({{1, 1.25, 0}}));
    auto* menu = qobject_cast<Mt3dmsMenu*>(window->modelMenu()->engineMenu(ModelMenu::Engine::Mt3dms));
    ASSERT_NE(menu, nullptr);
    // The active model is set and the menu updated before its actions are used, because their
    // enabled state is computed at that moment.
    selection().setActiveModel(modelItem());
    menu->updateMenu(modelItem());
    QStringList titles;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* chart = qobject_cast<ChartDialog*>(QApplication::activeModalWidget());
        if (!chart)
            return;
        titles << chart->windowTitle();
        // The size is 1 during the first chart, the line chart, so the point is switched off there
        // only.
        if (titles.size() == 1) {
            EXPECT_TRUE(chart->graphs.contains(p.id + "_Calculated"));
            // The dialog reacts to the item's change at once: the flag in the set, the graphs and
            // the table are checked directly afterwards.
            chart->pointTable->item(0, 0)->setData(Qt::CheckStateRole, Qt::Unchecked);
            EXPECT_FALSE(set()->points[p.id].plotConcentration);
            EXPECT_TRUE(chart->graphs.isEmpty());
            EXPECT_EQ(chart->cvoTable->rowCount(), 0);
        }
        // Closing the chart lets the blocked trigger() return, so the loop below can go on to the
        // next entry.
        chart->reject();
    });
    poll.start(20);
    for (QAction* entry : {menu->lineChartAction, menu->scatterChartAction}) {
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
    }
    EXPECT_EQ(titles, (QStringList{"Concentration Line Chart", "Concentration Scatter Chart"}));

    // Kept so that the set can be attached again at the end, before the project is taken down.
    ZObservation* points = ZObservation::ofModel(model());
    model()->setObservationSet(nullptr);
    menu->updateMenu(modelItem());
    EXPECT_FALSE(menu->lineChartAction->isEnabled());
    EXPECT_FALSE(menu->scatterChartAction->isEnabled());
    model()->setObservationSet(points);
}

}  // namespace
