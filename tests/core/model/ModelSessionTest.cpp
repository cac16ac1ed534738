#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "core/app/Preferences.h"
#include "core/model/PackageActivationQuestion.h"
#include "core/project/ProjectSession.h"

#include <gtest/gtest.h>

#include <optional>

class ModelSession : public ::testing::Test
{
protected:
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    LeastPackage* river = new LeastPackage(model.packageParts(), PackageKind::RIV, "RIV");  // owned by the model
};

// A package's change raises the mark of the session its model was given, not another's; a model
// given none marks nothing.
TEST_F(ModelSession, APackageMarksOnlyTheSessionItsModelWasGiven)
{
    ProjectSession first;
    ProjectSession second;
    river->SetPeriodStatus(0, 1, 1);
    EXPECT_FALSE(first.isChanged());
    EXPECT_FALSE(second.isChanged());

    model.sessionLink().setSession(&first);
    river->SetPeriodStatus(0, 1, 1);
    EXPECT_TRUE(first.isChanged());
    EXPECT_FALSE(second.isChanged());

    first.setChanged(false);
    model.sessionLink().setSession(&second);
    river->SetPeriodStatus(0, 1, 1);
    EXPECT_FALSE(first.isChanged());
    EXPECT_TRUE(second.isChanged());
    model.sessionLink().setSession(nullptr);
}

// The model's folder is queued for deletion in its session only.
TEST_F(ModelSession, TheModelFolderIsQueuedInTheGivenSession)
{
    model.GetModelFolder(true);
    model.RegisterModelFolder();  // without a session: queued nowhere, and no fault
    ProjectSession session;
    model.sessionLink().setSession(&session);
    model.RegisterModelFolder();
    EXPECT_EQ(session.pendingFolderDeletions, QStringList{model.GetModelFolderPath(false)});
    model.sessionLink().setSession(nullptr);
}

// Without preferences a model answers with the values a fresh installation has; given some, it
// answers with theirs.
TEST_F(ModelSession, WithoutPreferencesTheDefaultsHold)
{
    EXPECT_EQ(model.sessionLink().displayPrecision(), Preferences::defaults().displayPrecision);
    river->Active = false;
    EXPECT_EQ(PackageActivationQuestion::answerWithoutAsking(*river), std::nullopt) << "the question is asked";

    Preferences preferences;
    preferences.displayPrecision = 3;
    preferences.displayPackageOption = false;
    model.sessionLink().setPreferences(&preferences);
    EXPECT_EQ(model.sessionLink().displayPrecision(), 3);
    EXPECT_EQ(PackageActivationQuestion::answerWithoutAsking(*river), std::optional(UserInteraction::Yes)) << "activated unasked";
    model.sessionLink().setPreferences(nullptr);
}
