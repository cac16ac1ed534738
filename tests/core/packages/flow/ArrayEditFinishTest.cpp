#include "support/InertPackage.h"
#include "support/RecordingInteraction.h"

#include "core/model/ZModflowData.h"
#include "core/packages/flow/ArrayEditFinish.h"

#include <gtest/gtest.h>

namespace {

// The one save/discard step of the aquifer arrays and their edit wrapper: which steps run, what
// is said, and when the editing goes on. The question before it is the interface's to ask.
TEST(ArrayEditFinishTest, SavesOrRestoresAndKeepsEditingOnFailure)
{
    struct Case {
        const char* what;
        bool changed, keep;
        bool saves, restores;  // what the steps report
        bool result;
        const char* steps;  // the steps run, in order
        const char* error;
    };
    const Case cases[] = {
        {"nothing changed", false, true, true, true, true, "", ""},
        {"saved", true, true, true, true, true, "save saved ", ""},
        {"discarded", true, false, true, true, true, "restore discarded ", ""},
        {"a failed save", true, true, false, true, false, "save ",
         "The changes to Heads of the model 'Valley' could not be saved."},
        {"a failed restore", true, false, true, false, false, "restore ",
         "The stored data of Heads of the model 'Valley' could not be restored."},
    };
    ZModflowData model;
    model.m_qsDisplayName = QStringLiteral("Valley");
    testsupport::InertPackage package(model.packageParts());
    package.m_qsDisplayName = QStringLiteral("Heads");
    EXPECT_EQ(arrayEditQuestion(package).toStdString(), "Save the changes to Heads of the model 'Valley'?");
    for (const Case& c : cases) {
        testsupport::RecordingInteraction interaction;
        QString run;
        ArrayEditSteps steps;
        steps.save = [&] { run += "save "; return c.saves; };
        steps.saved = [&] { run += "saved "; };
        steps.restore = [&] { run += "restore "; return c.restores; };
        steps.discarded = [&] { run += "discarded "; };
        EXPECT_EQ(finishArrayEdit(package, c.changed, c.keep, steps), c.result) << c.what;
        EXPECT_EQ(run.toStdString(), c.steps) << c.what;
        EXPECT_TRUE(interaction.questions.isEmpty()) << c.what;
        EXPECT_EQ(interaction.messages.join('|').toStdString(), c.error) << c.what;
    }
}

}  // namespace
