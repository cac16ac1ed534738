#include "support/InertPackage.h"
#include "support/RecordingInteraction.h"

#include "model/ZModflowData.h"
#include "packages/ArrayEditFinish.h"

#include <gtest/gtest.h>

namespace {

// The one save/discard step of the aquifer arrays and their edit wrapper: which steps run, what
// is asked and said, and when the editing goes on.
TEST(ArrayEditFinishTest, AsksThenSavesOrRestoresAndKeepsEditingOnCancelOrFailure)
{
    using Answer = UserInteraction::Answer;
    struct Case {
        const char* what;
        bool changed, ask;
        Answer answer;
        bool saves, restores;  // what the steps report
        bool result;
        const char* steps;  // the steps run, in order
        int questions;
        const char* error;
    };
    const Case cases[] = {
        {"nothing changed", false, true, UserInteraction::Yes, true, true, true, "", 0, ""},
        {"saved without asking", true, false, UserInteraction::No, true, true, true, "save saved ", 0, ""},
        {"saved", true, true, UserInteraction::Yes, true, true, true, "save saved ", 1, ""},
        {"discarded", true, true, UserInteraction::No, true, true, true, "restore discarded ", 1, ""},
        {"cancelled", true, true, UserInteraction::Cancel, true, true, false, "", 1, ""},
        {"a failed save", true, true, UserInteraction::Yes, false, true, false, "save ", 1,
         "The changes to Heads of the model 'Valley' could not be saved."},
        {"a failed restore", true, true, UserInteraction::No, true, false, false, "restore ", 1,
         "The stored data of Heads of the model 'Valley' could not be restored."},
    };
    ZModflowData model;
    model.m_qsDisplayName = QStringLiteral("Valley");
    testsupport::InertPackage package(&model);
    package.m_qsDisplayName = QStringLiteral("Heads");
    for (const Case& c : cases) {
        testsupport::RecordingInteraction interaction;
        interaction.answers = {c.answer};
        QString run;
        ArrayEditSteps steps;
        steps.save = [&] { run += "save "; return c.saves; };
        steps.saved = [&] { run += "saved "; };
        steps.restore = [&] { run += "restore "; return c.restores; };
        steps.discarded = [&] { run += "discarded "; };
        EXPECT_EQ(finishArrayEdit(package, c.changed, c.ask, steps), c.result) << c.what;
        EXPECT_EQ(run.toStdString(), c.steps) << c.what;
        ASSERT_EQ(interaction.questions.size(), c.questions) << c.what;
        if (c.questions) {
            EXPECT_EQ(interaction.questions[0].toStdString(), "Save the changes to Heads of the model 'Valley'?");
        }
        EXPECT_EQ(interaction.messages.join('|').toStdString(), c.error) << c.what;
    }
}

}  // namespace
