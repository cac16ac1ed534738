#include "core/formats/ModflowReadError.h"
#include "core/packages/oc/OCFile.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace {

// Two stress periods of two steps each in one layer, in the numeric form: the steps that save
// budgets and the steps that save heads, as "period.step" lists.
struct NumericCase
{
    const char* what;
    bool freeFormat;
    const char* text;
    const char* budgetSteps;
    const char* headSteps;
};

QString stepList(const QList<OCFile::Step>& steps)
{
    QStringList names;
    for (const OCFile::Step& step : steps)
        names << QStringLiteral("%1.%2").arg(step.first).arg(step.second);
    return names.join(QLatin1Char(' '));
}

// The file of this text read for two stress periods of two steps each in one layer.
OCFile readTwoPeriods(const char* text, bool freeFormat)
{
    QString content = QString::fromLatin1(text);
    QTextStream in(&content);
    ModflowInputReader reader(in, QStringLiteral("model.oc"));
    return OCFile::read(reader, {2, 2}, 1, freeFormat);
}

class NumericOutputControl : public ::testing::TestWithParam<NumericCase>
{
};

// The engine reads each record list-directed in free format, a null or a slash leaving the flag
// the variable held from the step before (IBUDFL set to 1 at the end of each period), and with
// (4I10) in fixed format, where a comma ends a field before its ten columns.
TEST_P(NumericOutputControl, FlagsAreReadAsTheEngineReadsThem)
{
    const NumericCase& c = GetParam();
    const OCFile file = readTwoPeriods(c.text, c.freeFormat);
    EXPECT_EQ(stepList(file.stepsWith(&OCFile::StepOutputs::saveBudget)).toStdString(), c.budgetSteps);
    EXPECT_EQ(stepList(file.stepsWith(&OCFile::StepOutputs::saveHead)).toStdString(), c.headSteps);
}

const NumericCase kNumericCases[] = {
    {"FreeAsWritten", true, "0 0 30 0\n0 1 0 1\n0 0 1 0\n-1 0 0 0\n-1 1 0 1\n-1 0 0 0\n", "1.1 2.1", "1.1 2.1"},
    // ICBCFL of step 1.1 carried into step 1.2, IHDDFL of step 1.2 into step 2.1.
    {"FreeNullsKeepTheStepBefore", true, "0 0 30 0\n0 1 0 1\n0 0 1 0\n-1 1 0 2*\n-1 ,, 0 0\n-1 0 0 /\n", "1.1 1.2",
     "1.1 1.2 2.1"},
    // A record goes on over the next line until it has its four items.
    {"FreeRecordOverTwoLines", true, "0 0 30 0\n0 1\n0 1\n0 0 1 0\n-1 0 0 0\n-1 0 0 0\n-1 0 0 0\n", "1.1", "1.1"},
    {"FixedAsWritten", false,
     "         0         0        30         0\n         0         1         0         1\n         0         0         1\n"
     "        -1         0         0         0\n        -1         0         0         0\n        -1         0         0         1\n",
     "1.1 2.2", "1.1"},
    // Each comma ends a field and starts the next after it: "0,,1   0   1" is INCODE 0, IHDDFL 0,
    // IBUDFL 0 and ICBCFL 1; "-1,0,0,1" gives ICBCFL 0 (from "0,1").
    {"FixedCommaEndsAField", false,
     "         0         0        30         0\n         0,,1         0         1\n         0         0         1\n"
     "        -1         0         0         0\n        -1         0         0         0\n        -1,0,0,1\n",
     "1.1", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, NumericOutputControl, ::testing::ValuesIn(kNumericCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A null of the first step stands for a flag the engine has set no value to; INCODE, which the
// engine keeps in no variable between steps, takes no null at any step.
TEST(NumericOutputControlNulls, WithoutAValueBeforeAreRefusedAtTheirLine)
{
    const struct
    {
        const char* text;
        const char* refusal;
    } cases[] = {
        {"0 0 30 0\n0 ,, 0 1\n0 0 1\n",
         "model.oc, line 2: the null value \",,\" stands for IHDDFL, which the engine leaves as it was, and it has "
         "given it no value before"},
        {"0 0 30 0\n0 1 0 1\n0 0 1 0\n,, 0 0 0\n",
         "model.oc, line 4: the null value \",,\" stands for INCODE, which the engine leaves as it was, and it has "
         "given it no value before"},
        {"0 0 30 0\n1 1 0 1\n0 0 /\n",
         "model.oc, line 3: the slash \"/\" ends the record before the output flags of a layer, which the engine "
         "leaves as it was, and it has given it no value before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            readTwoPeriods(c.text, true);
            ADD_FAILURE() << "not refused";
        } catch (const ModflowReadError& error) {
            EXPECT_EQ(error.message().toStdString(), c.refusal);
        }
    }
}

// The engine reads one word after a PERIOD line's step: DDREFERENCE there (in any case) resets the
// drawdown reference at the end of the step the block is applied to, whether the block asks for
// output or not; the word anywhere else, or another word there, resets nothing. Two periods of
// two steps.
TEST(WordOutputControl, DrawdownReferencesAreReadAtTheStepsTheBlocksAreAppliedTo)
{
    const struct
    {
        const char* what;
        const char* text;
        const char* references;
    } cases[] = {
        {"the first block's line", "PERIOD 1 STEP 1 DDREFERENCE\n SAVE BUDGET\nPERIOD 2 STEP 2\n SAVE BUDGET\n", "1.1"},
        {"lower case, a comma between the words", "PERIOD 1,STEP 2,ddreference\n SAVE BUDGET\n", "1.2"},
        {"a block of no output", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 2 DDREFERENCE\nPERIOD 2 STEP 1\n SAVE HEAD\n", "1.2"},
        {"every block", "PERIOD 1 STEP 2 DDREFERENCE\nPERIOD 2 STEP 1 DDREFERENCE\nPERIOD 2 STEP 2 DDREFERENCE\n",
         "1.2 2.1 2.2"},
        // The engine applies a block of a passed step to the step at hand.
        {"a block out of order", "PERIOD 2 STEP 1\n SAVE BUDGET\nPERIOD 1 STEP 2 DDREFERENCE\n SAVE BUDGET\n", "2.2"},
        {"a step beyond the period's", "PERIOD 1 STEP 5 DDREFERENCE\n SAVE BUDGET\n", "2.1"},
        {"a step beyond the model's", "PERIOD 1 STEP 1\n SAVE BUDGET\nPERIOD 3 STEP 1 DDREFERENCE\n", ""},
        {"a word between", "PERIOD 1 STEP 1 NOW DDREFERENCE\n SAVE BUDGET\n", ""},
        {"on an output line", "PERIOD 1 STEP 1\n SAVE BUDGET DDREFERENCE\n", ""},
        {"none", "PERIOD 1 STEP 1\n SAVE BUDGET\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OCFile file = readTwoPeriods(c.text, false);
        EXPECT_EQ(stepList(file.drawdownReferences).toStdString(), c.references);
        EXPECT_TRUE(file.unkept.filter(QStringLiteral("DDREFERENCE")).isEmpty()) << file.unkept.join('\n').toStdString();
    }
}

}  // namespace
