// What PEST++ 5.2 records of a parallel run's model runs (its run management record) and of the
// derivatives it lost (its run record), as the console tells them.
#include "core/runs/PestRunRecord.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The agent names have the form host$folder. The space in kBroken's folder checks that a name is
// read whole and not cut at its first blank.
const QString kGood = QStringLiteral("localhost$/tmp/m/PestAgent1");
const QString kBroken = QStringLiteral("192.0.2.2$/home/agent/another folder");

// The run number fills all three %1 places. Agent and parameter go in through one arg call, so a %
// sign in either is not taken for a place to fill.
QString failed(int run, const QString& agent, const QString& parameter)
{
    return QStringLiteral("01/02/27 16:37:22-> run_id:%1 failed on agent:%2 group_id:2 group_id:2 run_id:%1 par_name:%3  concurrent:1 "
                          "worker_message:group_id:2 run_id:%1 par_name:%3 ")
        .arg(run)
        .arg(agent, parameter);
}

QString received(int run, const QString& agent)
{
    return QStringLiteral("01/02/27 16:38:34-> run_id:%1 received from:%2  run_time:0.00498  avg_run_time:0.00498 group_id:3 normal  "
                          "worker_time:0.0033 concurrent:1")
        .arg(run)
        .arg(agent);
}

// Each failed run is relayed with what it was for; an agent that fails three runs in a row with
// none answered between is named once; the runs each agent answered are counted.
TEST(PestRunRecord, FailedRunsAreRelayedAndAnAgentWhoseRunsKeepFailingIsNamed)
{
    PestRunRecord record;
    EXPECT_EQ(record.take(failed(0, kBroken, "__base__")),
              QStringList{"PEST++: run 0 (the base run) failed on the agent " + kBroken + "."});
    // The record gives the parameter in upper case: rch_1 comes back as RCH_1.
    EXPECT_EQ(record.take(failed(1, kBroken, "rch_1")),
              QStringList{"PEST++: run 1 (a derivative run of RCH_1) failed on the agent " + kBroken + "."});
    // An answer relays nothing, but it ends kBroken's row of two failures (runs 0 and 1).
    EXPECT_TRUE(record.take(received(2, kBroken)).isEmpty());
    record.take(failed(3, kBroken, "hk_1"));
    // Rows are kept per agent: this failure of kGood neither ends nor lengthens kBroken's, which
    // stands at one after run 3, two after run 5 and three after run 6.
    record.take(failed(4, kGood, "hk_1"));
    EXPECT_EQ(record.take(failed(5, kBroken, "hk_1")).size(), 1) << "answered one between: two in a row";
    const QStringList third = record.take(failed(6, kBroken, "rch_1"));
    ASSERT_EQ(third.size(), 2);
    EXPECT_TRUE(third[1].startsWith("The agent " + kBroken + " failed its last 3 model runs and answered none between"))
        << third[1].toStdString();
    EXPECT_EQ(record.take(failed(7, kBroken, "rch_1")).size(), 1) << "named once";
    for (int run = 8; run < 11; ++run)
        record.take(received(run, kGood));
    // The agent with more answers comes first, though kBroken was seen first. Its six failed runs
    // are not counted, only run 2.
    EXPECT_EQ(record.answeredRunsText(), kGood + " (3 runs), " + kBroken + " (1 run)");
    EXPECT_TRUE(record.take("01/02/27 16:38:34->run 2 processed").isEmpty());
}

// The run record's lists of parameters whose perturbation runs failed, by iteration.
TEST(PestRunRecord, LostDerivativesAreReadByIteration)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString rec = folder.filePath("pest.rec");
    // Iteration 1 lists its parameters below column headings and a rule, up to a blank line.
    // Iteration 2 has no list. Iteration 3's title ends in a colon, and a lower-case name follows
    // it directly.
    ASSERT_TRUE(writeWholeFile(rec, "OPTIMISATION ITERATION NUMBER: 1\n\n  Starting phi for this iteration  Total : 6.82002\n\n"
                                    "    Parameters whose perturbation runs failed while computing jacobian\n"
                                    "      Parameter     Failed\n        Name        Value\n      ----------  ------------\n"
                                    "          HK_1          30.3\n         RCH_1   0.000336667\n\n"
                                    "   ...calculating lambda upgrade vector: 0.1\n"
                                    "OPTIMISATION ITERATION NUMBER: 2\n\n  Number of terms in the jacobian equal to zero: 0 / 3 (0%)\n\n"
                                    "OPTIMISATION ITERATION NUMBER: 3\n"
                                    "    Parameters whose perturbation runs failed while computing jacobian: \n"
                                    "         rch_1\n\n  computing upgrade vectors...\n"));
    const QMap<int, QStringList> lost = PestRunRecord::lostDerivatives(rec);
    // Iteration 2 lost nothing and so has no entry, not an empty one.
    EXPECT_EQ(lost, (QMap<int, QStringList>{{1, {"HK_1", "RCH_1"}}, {3, {"RCH_1"}}}));
    // The text turns the map round, from iterations to parameters: RCH_1, lost in 1 and 3, is
    // named once with both.
    EXPECT_EQ(PestRunRecord::lostDerivativesText(lost), "HK_1 (iteration 1), RCH_1 (iterations 1 and 3)");
    // A run record that does not exist reads as no losses.
    EXPECT_TRUE(PestRunRecord::lostDerivatives(folder.filePath("none.rec")).isEmpty());
    EXPECT_EQ(PestRunRecord::lostDerivativesText({}), QString());
}

}  // namespace
