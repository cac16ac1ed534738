/*
 * Checks how an answer about a package turns into its active state, its editing state and the look
 * of its tree entry, and how the model marks cells of equal value and finds gaged lakes and
 * reaches. The fixture ties one river package to a recording tree entry. Its answer method picks
 * the reply, hands it to applyAnswer with a callback that counts menu updates, and returns the
 * reply, so that a test can compare package, entry and counters with what that reply should cause.
 */
#include "core/model/GagedPackage.h"
#include "core/model/LeastPackage.h"
#include "core/model/SmallGridProject.h"
#include "support/RecordingInteraction.h"
#include "core/app/XEnum.h"
#include "core/app/Preferences.h"
#include "core/tree/ZItemLink.h"
#include "core/streams/ZModflowSFR2Cell.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackageOutputs.h"
#include "core/model/EqualValueDisplay.h"
#include "core/model/PackageActivationQuestion.h"

#include <gtest/gtest.h>

namespace {

using Kind = PackageKind;
using Answer = UserInteraction::Answer;

// The package's entry in the tree: its check and enabled states and how often it was refreshed.
class PackageEntry : public ZItemLink
{
public:
    bool isOn() const override { return on; }
    void setOn(bool value) override { on = value; }
    bool isExpanded() const override { return false; }
    void setExpanded(bool) override {}
    // Counts the calls alone; the argument plays no part in the expectations.
    void updateObject(bool) override { ++refreshes; }
    QString caption() const override { return "RIV"; }
    void setCaption(const QString&) override {}
    ZObjectData* getData() const override { return nullptr; }
    void setEnabled(bool value) override { enabled = value; }
    bool on = false;
    bool enabled = false;
    int refreshes = 0;
};

class PackageActivation : public ::testing::Test
{
protected:
    PackageActivation()
    {
        // The package starts as FileBuilt, so that a later DataChanged can only come from a change
        // mark made during the test.
        river->setItem(&entry);
        river->setStatus(ZModflowPackage::FileBuilt);
        model.sessionLink().setPreferences(&preferences);
    }
    // The entry is declared after the project and is therefore destroyed before it. Clearing the
    // link here, while both still exist, keeps the package from holding a pointer to a dead entry.
    ~PackageActivation() override { river->setItem(nullptr); }

    // The answer given without asking, else the scripted one, handed to the package.
    Answer answer(Answer scripted)
    {
        // The scripted answer counts only when answerWithoutAsking returns an empty optional;
        // otherwise its own value wins.
        const Answer given = PackageActivationQuestion::answerWithoutAsking(*river).value_or(scripted);
        PackageActivationQuestion::applyAnswer(river, given, [this] { ++menuUpdates; });
        return given;
    }

    // The order of these members matters: model refers into project, and river is built from
    // model.
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    LeastPackage* river = new LeastPackage(model.packageParts(), Kind::RIV, "River (RIV)");
    PackageEntry entry;
    Preferences preferences;
    testsupport::RecordingInteraction interaction;
    int menuUpdates = 0;
};

}  // namespace

TEST_F(PackageActivation, TheAnswerDecidesWhatHappensToThePackage)
{
    struct Case {
        const char* name;
        bool askFirst;      // DisplayPackageOption
        bool activeBefore;
        Answer scripted;
        Answer expected;
        bool activeAfter;
        bool editing;
        bool markedChanged;  // status 6 through the change marks
    };
    // The last two rows script an answer that differs from the expected one, No against Yes and
    // Cancel against Save, so they pass only if the script is ignored when no question is wanted.
    const Case cases[] = {
        {"Deactivate", true, true, UserInteraction::Discard, UserInteraction::Discard, false, false, true},
        {"Edit", true, true, UserInteraction::Save, UserInteraction::Save, true, true, false},
        {"Cancel", true, true, UserInteraction::Cancel, UserInteraction::Cancel, true, false, false},
        {"Yes to activate", true, false, UserInteraction::Yes, UserInteraction::Yes, true, true, true},
        {"No to activate", true, false, UserInteraction::No, UserInteraction::No, false, false, false},
        {"not asked, inactive", false, false, UserInteraction::No, UserInteraction::Yes, true, true, true},
        {"not asked, active", false, true, UserInteraction::Cancel, UserInteraction::Save, true, true, false},
    };
    // One package and one entry serve all the rows, so the state a former row changed is set back
    // before the next answer.
    for (const Case& c : cases) {
        preferences.displayPackageOption = c.askFirst;
        river->Active = c.activeBefore;
        river->setStatus(ZModflowPackage::FileBuilt);
        entry.on = entry.enabled = c.activeBefore;
        entry.refreshes = 0;
        // Without this the Cancel row would still find the river being edited from the Edit row
        // before it.
        model.packageSet().editingData = nullptr;
        menuUpdates = 0;
        EXPECT_EQ(answer(c.scripted), c.expected) << c.name;
        EXPECT_EQ(river->Active, c.activeAfter) << c.name;
        EXPECT_EQ(model.packageSet().editingData == river, c.editing) << c.name;
        EXPECT_EQ(river->status() == ZModflowPackage::DataChanged, c.markedChanged) << c.name;
        EXPECT_TRUE(interaction.questions.isEmpty()) << c.name << ": the interface asks";
        // Starting to edit counts as a change even if the active state stays: Edit on an active
        // package expects one menu update and one refresh, Cancel on the same package expects
        // none.
        const bool changed = c.activeAfter != c.activeBefore || c.editing;
        EXPECT_EQ(menuUpdates, changed ? 1 : 0) << c.name;
        EXPECT_EQ(entry.refreshes, changed ? 1 : 0) << c.name;
        EXPECT_EQ(entry.on, c.activeAfter) << c.name;
        EXPECT_EQ(entry.enabled, c.activeAfter) << c.name;
    }
}

TEST_F(PackageActivation, ActiveAndInactivePackagesAreAskedDifferentQuestions)
{
    const PackageActivationQuestion::Question active = PackageActivationQuestion::wording(true);
    EXPECT_EQ(active.text, "You may deactivate the package or edit its data.");
    EXPECT_EQ(active.informativeText, "A package can be activated by selecting the same menu item.");
    EXPECT_EQ(active.answers, UserInteraction::Discard | UserInteraction::Cancel | UserInteraction::Save);
    EXPECT_EQ(active.defaultAnswer, UserInteraction::Save);
    // Cancel is offered without a caption of its own; only the other two buttons are renamed.
    EXPECT_EQ(active.captions, (QMap<int, QString>{{UserInteraction::Discard, "Deactivate"}, {UserInteraction::Save, "Edit"}}));
    const PackageActivationQuestion::Question inactive = PackageActivationQuestion::wording(false);
    EXPECT_EQ(inactive.text, "Do you want to activate the package and edit its data?");
    EXPECT_TRUE(inactive.informativeText.isEmpty());
    EXPECT_EQ(inactive.answers, UserInteraction::Yes | UserInteraction::No);
    EXPECT_EQ(inactive.defaultAnswer, UserInteraction::Yes);
    EXPECT_TRUE(inactive.captions.isEmpty());
}

TEST_F(PackageActivation, EqualValueCellsAreCountedWithTheirArea)
{
    // 3 x 2 cells of 10 m; the current cell (column 1, row 0) holds 2.
    model.grid().currentColumn = 1;
    model.grid().currentRow = 0;
    // With 3 columns, column 1 of row 0 is index 1, which holds 2. Indices 1, 2 and 4 match, the
    // last although it is off by 1e-12, so the comparison has a tolerance. Three cells of 10 m by
    // 10 m give 300.
    const QList<double> values{1, 2, 2, 3, 2.0 + 1e-12, 4};
    const CellValueMask::Summary summary = EqualValueDisplay::showEqualValueCells(&model, values);
    EXPECT_EQ(summary.count, 3);
    EXPECT_DOUBLE_EQ(summary.area, 300.0);
    EXPECT_EQ(model.cellMask().cells, (QList<int>{1, 2, 4}));
    EXPECT_EQ(model.cellMask().opacity, 70);

    // Here the caller passes the value, and the current cell no longer matters. The new mask
    // replaces the former one and has a lower opacity.
    EqualValueDisplay::showCellsWithValue(&model, values, 3);
    EXPECT_EQ(model.cellMask().cells, QList<int>{3});
    EXPECT_EQ(model.cellMask().opacity, 60);
    // Three values cannot belong to a grid of six cells, so nothing is counted.
    EXPECT_EQ(EqualValueDisplay::showEqualValueCells(&model, {1, 2, 2}).count, 0) << "values of another grid";
}

TEST_F(PackageActivation, ObservationPointsFindTheirGagedLakeAndReach)
{
    // Both lookups must cope with a model that has no such package yet: 0 and a null pointer mean
    // not found.
    EXPECT_EQ(model.FindGagedLake("L1"), 0) << "no lake package";
    EXPECT_EQ(model.FindGagedReach("S1"), nullptr) << "no stream package";

    auto* lak = new GagedPackage(model.packageParts(), Kind::LAK);
    // The lake number is the list position plus one, which leaves 0 free for not found. L3 stands
    // at positions 2 and 3, and the first gives 3. The empty entry must not match an empty name,
    // and case matters.
    lak->lakes = QStringList{"L1", "", "L3", "L3"};
    EXPECT_EQ(model.FindGagedLake("L1"), 1);
    EXPECT_EQ(model.FindGagedLake("L3"), 3);
    EXPECT_EQ(model.FindGagedLake(""), 0) << "a lake without gage";
    EXPECT_EQ(model.FindGagedLake("l1"), 0);

    auto* sfr = new GagedPackage(model.packageParts(), Kind::SFR2);
    sfr->reaches = {ZModflowSFR2Cell(), ZModflowSFR2Cell(), ZModflowSFR2Cell()};
    sfr->reaches[0].observationPointName = "S1";  // named, but no gage at this reach
    sfr->reaches[1].observationPointName = "S1";
    sfr->reaches[1].isObservationPoint = true;
    // A copy with the same name and gage flag: the search must return the first match, and the
    // address of the element in the list rather than of a copy.
    sfr->reaches[2] = sfr->reaches[1];
    EXPECT_EQ(model.FindGagedReach("S1"), &sfr->reaches[1]);
    EXPECT_EQ(model.FindGagedReach("S2"), nullptr);
}
