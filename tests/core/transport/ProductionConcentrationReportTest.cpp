/*
 * Tests the report of pumped water and mass per well against result files made by hand. The
 * fixture stores wells in a model and writes a budget file and a concentration file with equal
 * steps, cell order and times; the report joins the three. Rows come from the flows in the budget
 * file, not from the rates given to the wells. The tests cover the rows themselves, the messages
 * when a result file is absent, and a well package that has no model.
 */
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/results/BudgetFileWriter.h"
#include "core/model/ModelTime.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "support/TestSupport.h"
#include "core/transport/ProductionConcentrationReport.h"

#include <gtest/gtest.h>

namespace {

// Row and column count from 0 and the layer is the first. The rate's size does not reach the
// report: the wells named A are given -1, yet the budget's flows make their group 40.
ZModflowWELCell namedWell(const QString& name, int row, int column, double rate)
{
    ZModflowWELCell well(0, row, column, rate, 0.0);
    well.name = name;
    return well;
}

// A new model of 3 x 2 cells, one layer and two periods of a day; the wells are stored for the
// first period only, the budget and concentration files hold both periods' ends.
class ProductionReportTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(3, 2, 1, 2)));
        model->timeUnit = ModelTime::Days;
        model->grid().discretization->UpdateTimeSteps();
        wells = new ZModflowWELPackage(model->packageParts());  // owned by the model
        // Two records of "A" in one cell count that cell once.
        ASSERT_TRUE(wells->SaveCells(0,
                                     {namedWell(" A ", 0, 0, -1), namedWell("A", 0, 0, -1), namedWell("A", 0, 1, -1),
                                      namedWell("", 1, 2, -1), namedWell("inj", 1, 0, 1)},
                                     true));
        BudgetFileWriter budget;
        BudgetFileWriter concentrations;
        // Periods count from 1 in the files, while SaveCells above takes 0 for the first.
        for (int period = 1; period <= 2; ++period) {
            budget.full(1, period, "           WELLS", 3, 2, 1, {-10, -30, 0, 5, 0, -5});
            concentrations.concentrationRecord(1, 1, period, float(period), "CONCENTRATION", 3, 2, 1,
                                               {1, 3, 0, 7, 0, -2});
        }
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + model->results().budgetFileName, budget.bytes()));
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(false) + "MT3D001.UCN", concentrations.bytes()));
    }
    void TearDown() override { model.reset(); }

    QStringList lines()
    {
        QString text;
        QTextStream out(&text);
        ProductionConcentrationReport::write(*wells, model->GetModelFolderPath(false) + "MT3D001.UCN", out);
        out.flush();
        // Each line ends in a line break, so splitting leaves an empty piece at the end, which is
        // removed.
        QStringList result = text.split("\r\n");
        result.removeLast();
        return result;
    }

    std::unique_ptr<ZModflowData> model;
    ZModflowWELPackage* wells = nullptr;
};

TEST_F(ProductionReportTest, GroupsOfExtractingWellsInEveryPeriodInForce)
{
    const QStringList report = lines();
    // A heading, then two groups in each of two periods. The injecting well has no row.
    ASSERT_EQ(report.size(), 5) << report.join("\n").toStdString();
    EXPECT_EQ(report[0], "SimulationTime, Period, TimeStep, Date, Well, PumpingRate, MassRate, Concentration");
    const QString day1 = model->grid().discretization->GetDateTime(1).toString("yyyy-MM-dd");
    EXPECT_EQ(report[1], QString("1, 1, 1, %1, 1_2, 5, 0, 0").arg(day1)) << "a negative concentration adds no mass";
    EXPECT_EQ(report[2], QString("1, 1, 1, %1, A, 40, 100, 2.5").arg(day1));
    // Period 2 has no list of its own: the first period's wells are in force.
    EXPECT_TRUE(report[3].startsWith("2, 2, 1, ")) << report[3].toStdString();
    EXPECT_TRUE(report[4].endsWith(", A, 40, 100, 2.5")) << report[4].toStdString();
}

TEST_F(ProductionReportTest, MissingFilesAreSaidAndWriteNothing)
{
    QString fileName = folder.filePath("report.csv");
    // Species count from 1 and select the file: 1 finds the MT3D001.UCN that was written in SetUp,
    // and 2 finds none.
    EXPECT_FALSE(ProductionConcentrationReport::WriteProductionConcentrationReport(*wells, 2, fileName).offered());
    EXPECT_TRUE(messages.last().startsWith("The concentration file of the selected species does not exist.\n"));
    EXPECT_EQ(ProductionConcentrationReport::WriteProductionConcentrationReport(*wells, 1, fileName).path, fileName);
    EXPECT_EQ(testsupport::readWholeFile(fileName).count("\r\n"), 5);
    // The concentration file is still there, so the message that follows must be about the budget
    // file.
    QFile::remove(model->GetModelFolderPath(false) + model->results().budgetFileName);
    EXPECT_FALSE(ProductionConcentrationReport::WriteProductionConcentrationReport(*wells, 1, fileName).offered());
    EXPECT_TRUE(messages.last().startsWith("The result file storing cell-by-cell flow terms does not exist.\n"));
}

// A well package made without a model has no model folder: no result files are looked for, and
// nobody is told of missing ones.
TEST_F(ProductionReportTest, WellsWithoutAModelHaveNoResultFilesAndSayNothing)
{
    ZModflowWELPackage detached(PackageParts{});
    // Compared again at the end, so a message of whatever wording would fail the test.
    const int said = messages.size();
    const QString fileName = folder.filePath("report.csv");
    EXPECT_FALSE(ProductionConcentrationReport::resultFilesExist(detached, 1));
    EXPECT_FALSE(ProductionConcentrationReport::WriteProductionConcentrationReport(detached, 1, fileName).offered());
    EXPECT_EQ(messages.size(), said);
    EXPECT_FALSE(QFile::exists(fileName));
    QString text;
    QTextStream out(&text);
    // Called directly, past the check for result files: even with a real concentration file at
    // hand, a package without a model yields the heading and no rows.
    ProductionConcentrationReport::write(detached, model->GetModelFolderPath(false) + "MT3D001.UCN", out);
    out.flush();
    EXPECT_EQ(text, "SimulationTime, Period, TimeStep, Date, Well, PumpingRate, MassRate, Concentration\r\n");
}

}  // namespace
