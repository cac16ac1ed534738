// A run that stopped early leaves result files that end in the period it stopped in: the readers
// give the periods the files hold and nothing for the periods after, and say how far they go.
#include "ResultFixtureModel.h"

#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/runs/ModflowRunSteps.h"

namespace {

class UnfinishedRunResultTest : public ResultFixtureModel
{
protected:
    // The fixture file cut before its first record of period 2, as an engine stopping on its
    // input of period 2 leaves it, placed under the model's name for it.
    bool placeCutBeforePeriodTwo(const QString& fixtureFile, const QString& modelFileName,
                                 const QList<ModflowResultTime>& index)
    {
        for (const ModflowResultTime& entry : index)
            if (entry.period == 2)
                return placeBytes(fixtureBytes(fixtureFile).left(int(entry.offset)), modelFileName);
        ADD_FAILURE() << fixtureFile.toStdString() << " holds no record of period 2";
        return false;
    }
    // The full index of the fixture file placed under the name.
    QList<ModflowResultTime> headIndexOf(const QString& fixtureFile)
    {
        EXPECT_TRUE(place(fixtureFile, model->results().headFileName));
        ZModflowHeadResult scan(&model->grid(), &model->runSettings(), model->results().resultFiles().heads());
        EXPECT_TRUE(scan.ScanFile());
        return scan.index();
    }
};

// fhb: three periods, heads and the boundary's flows saved at every step. Cut after period 1, every date of
// periods 2 and 3 has no heads, no budget term and no outlying record, where the whole files give
// values at each.
TEST_F(UnfinishedRunResultTest, FilesCutAfterPeriodOneGiveNothingInThePeriodsAfter)
{
    ASSERT_TRUE(importFixture("fhb"));
    ASSERT_EQ(dis().NPER, 3);
    const QString term = QStringLiteral(" SPECIFIED FLOWS");  // the flow-and-head boundary's term
    const QList<ModflowResultTime> fullHeads = headIndexOf("fhb.hds");
    ASSERT_TRUE(place("fhb.cbc", model->results().budgetFileName));
    ZModflowFlowResult* budget = model->results().GetFlowResult();
    ASSERT_TRUE(budget->ScanBudgetFile(term));
    const QList<ModflowResultTime> fullBudget = budget->GetIndex(term);

    const struct {
        const char* when;
        QDateTime date;
        bool inPeriodOne;
    } dates[] = {
        {"end of period 1", dis().GetPeriodEndDateTime(0), true},
        {"first step of period 2", dis().GetTimeStepEndDateTime(1, 0), false},
        {"end of period 2", dis().GetPeriodEndDateTime(1), false},
        {"end of the simulation", dis().GetEndDateTime(), false},
    };
    ZModflowHeadResult* heads = model->results().GetHeadResult();
    ASSERT_TRUE(heads->ScanFile());
    for (const auto& d : dates) {
        SCOPED_TRACE(d.when);
        EXPECT_NE(heads->GetLayerValues(d.date, 0), nullptr) << "the whole file has heads at every date";
        EXPECT_NE(budget->GetTermAtDate(term, d.date), nullptr);
    }
    EXPECT_EQ(heads->recordSpanText().section(", ", 1), "stress periods 1 to 3 of 3");
    EXPECT_EQ(budget->recordSpanText().section(", ", 1), "stress periods 1 to 3 of 3");

    ASSERT_TRUE(placeCutBeforePeriodTwo("fhb.hds", model->results().headFileName, fullHeads));
    ASSERT_TRUE(placeCutBeforePeriodTwo("fhb.cbc", model->results().budgetFileName, fullBudget));
    heads->clearIndex();
    ASSERT_TRUE(heads->ScanFile());
    // A reader of its own: the cut file may carry the whole one's time.
    ZModflowFlowResult cutBudget(&model->grid(), budget->filePath());
    budget = &cutBudget;
    ASSERT_TRUE(budget->ScanBudgetFile(term));
    ASSERT_LT(budget->GetIndex(term).size(), fullBudget.size());
    int lastPeriod = 0, lastStep = 0, firstPeriod = 0;
    ASSERT_TRUE(heads->recordSpan(firstPeriod, lastPeriod, lastStep));
    EXPECT_EQ(firstPeriod, 1);
    EXPECT_EQ(lastPeriod, 1);
    const int stepsOfPeriodOne = dis().GetNumberOfTimeSteps(0);
    EXPECT_EQ(lastStep, stepsOfPeriodOne);
    const std::unique_ptr<float[]> lastOfPeriodOne = heads->GetRecord(0, 0, stepsOfPeriodOne - 1);
    ASSERT_NE(lastOfPeriodOne, nullptr);

    for (const auto& d : dates) {
        SCOPED_TRACE(d.when);
        const std::unique_ptr<float[]> layer = heads->GetLayerValues(d.date, 0);
        double recordTime = 0.0;
        EXPECT_FALSE(heads->outlyingRecordTime(d.date, 0, recordTime));
        if (d.inPeriodOne) {
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer[4], lastOfPeriodOne[4]);
            EXPECT_EQ(heads->GetCellValue(d.date, 0, 4), double(lastOfPeriodOne[4]));
            EXPECT_NE(budget->GetTermAtDate(term, d.date), nullptr);
            continue;
        }
        EXPECT_EQ(layer, nullptr) << "no heads of period 1 stand for a later period";
        EXPECT_EQ(heads->GetCellValue(d.date, 0, 4), ZModflowHeadResult::kNoValue);
        const std::unique_ptr<float[]> row = heads->GetRowSection(d.date, 1);
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row[3], lastOfPeriodOne[dis().NCOL + 3]) << "the section has no heads of period 1 either";
        EXPECT_EQ(budget->GetTermAtDate(term, d.date), nullptr) << "nor flows of period 1";
        EXPECT_EQ(budget->GetCellValue(term, d.date, 4), ZModflowFlowResult::kNoValue);
    }

    const QString span = heads->recordSpanText();
    EXPECT_TRUE(span.startsWith("Run of ")) << span.toStdString();
    EXPECT_EQ(span.section(", ", 1), "stress period 1 of 3");
    EXPECT_EQ(budget->recordSpanText().section(", ", 1), "stress period 1 of 3");
    const QString reach =
        QString("The results of this run end at stress period 1, time step %1 (of 3 periods). Stress periods 2 to 3 show no results.")
            .arg(stepsOfPeriodOne);
    EXPECT_EQ(ModflowRunSteps::unfinishedRunNote(model->results(), model->grid(), true), reach + "\nThey replaced the results of the previous run.");
    EXPECT_EQ(ModflowRunSteps::unfinishedRunNote(model->results(), model->grid(), false), reach) << "a first run replaced nothing";

    QFile::remove(heads->filePath());
    EXPECT_EQ(ModflowRunSteps::unfinishedRunNote(model->results(), model->grid(), true),
              "This run wrote no heads or drawdowns; the results of the previous run were removed.");
    EXPECT_EQ(ModflowRunSteps::unfinishedRunNote(model->results(), model->grid(), false), "") << "nothing written and nothing replaced";
}

}  // namespace
