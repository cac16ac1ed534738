/*
 * Runs the activation prompt through a table of package states, preferences and scripted answers.
 * Each row compares the returned answer, the question asked, the package's state afterwards and
 * the number of menu updates. The calls after the loop cover a null package and the transport
 * variant.
 */
#include "gui/menus/PackageActivationPrompt.h"
#include "core/model/ModelParts.h"

#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "support/RecordingInteraction.h"
#include "core/app/Preferences.h"
#include "core/model/ZModflowData.h"

#include <gtest/gtest.h>

namespace {

// The menu asks the package's question when the preference says so, and the answer (asked or
// given) edits, switches or leaves the package.
TEST(PackageActivationPrompt, AsksTheQuestionOfThePackagesStateAndActsOnTheAnswer)
{
    struct Case
    {
        const char* name;
        bool asks;  // DisplayPackageOption
        bool active;
        UserInteraction::Answer scripted;
        // What the call returns. It differs from the scripted answer in the last row, where
        // nothing is asked and Yes is returned although No was scripted.
        UserInteraction::Answer acted;
        const char* question;
        bool activeAfter;
    };
    const Case cases[] = {
        {"deactivated", true, true, UserInteraction::Discard, UserInteraction::Discard,
         "You may deactivate the package or edit its data.", false},
        {"activated", true, false, UserInteraction::Yes, UserInteraction::Yes,
         "Do you want to activate the package and edit its data?", true},
        {"left off", true, false, UserInteraction::No, UserInteraction::No,
         "Do you want to activate the package and edit its data?", false},
        {"edited unasked", false, false, UserInteraction::No, UserInteraction::Yes, "", true},
    };
    for (const Case& c : cases) {
        // A new project for each row, so no package or preference carries over.
        SmallGridProject project{1};
        auto* river = new LeastPackage(project.model->packageParts(), PackageKind::RIV, "River (RIV)");
        river->Active = c.active;
        Preferences preferences;
        preferences.displayPackageOption = c.asks;
        project.model->sessionLink().setPreferences(&preferences);
        testsupport::RecordingInteraction interaction;
        interaction.answers = {c.scripted};
        int menuUpdates = 0;
        EXPECT_EQ(PackageActivationPrompt::askToActivatePackage(river, [&menuUpdates] { ++menuUpdates; }), c.acted)
            << c.name;
        // An empty question in the table stands for no question at all, hence the empty list.
        EXPECT_EQ(interaction.questions, *c.question ? QStringList{c.question} : QStringList()) << c.name;
        EXPECT_EQ(river->Active, c.activeAfter) << c.name;
        // One update is expected when the state changed or the package ends up active.
        // "deactivated" goes from true to false and gives 1, "edited unasked" ends active and
        // gives 1, and "left off" stays inactive and gives 0.
        EXPECT_EQ(menuUpdates, c.active != c.activeAfter || c.activeAfter ? 1 : 0) << c.name;
    }
    // No answers are scripted here, so the transport call gets the recorder's default.
    testsupport::RecordingInteraction interaction;
    EXPECT_EQ(PackageActivationPrompt::askToActivatePackage(nullptr, {}), UserInteraction::Cancel);
    EXPECT_EQ(PackageActivationPrompt::askToActivateTransportPackage(true), UserInteraction::Save) << "the default";
    // A single entry also shows that the null package was cancelled without a question.
    EXPECT_EQ(interaction.questions, QStringList{"You may deactivate the package or edit its data."});
}

}  // namespace
