/*
 * Decides what happens when a package is chosen from the menu, without showing a window itself.
 * answerWithoutAsking may settle the answer from the preferences; when it gives none, wording
 * supplies the question to ask. Either way the answer goes to applyAnswer, which changes the
 * package's Active flag, its tree entry and the set's editingData.
 */
#include "core/model/PackageActivationQuestion.h"

#include "core/app/AppGlobals.h"
#include "core/app/XEnum.h"
#include "core/app/Preferences.h"
#include "core/tree/ZItemLink.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZModflowPackage.h"

#include <QCoreApplication>

namespace {

QString activationText(const char* text)
{
    return QCoreApplication::translate("PackageActivationQuestion", text);
}

// Switches the package (and the MNWI companion of MNW2) on or off, with its tree entry and the
// menu's check marks.
void switchPackage(ZModflowPackage* package, bool on, const std::function<void()>& updateMenuChecks)
{
    package->Active = on;
    // MNWI follows MNW2 in both directions. It is looked up in the same package set, and when it
    // is not there only MNW2 is switched.
    if (package->m_Type == XEnum::MDT_MNW2)
        if (ZModflowPackage* companion = package->packageSet().GetPackageByKey(modelDataTypeName(XEnum::MDT_MNWI)))
            companion->Active = on;
    // Called once the Active flags are set, so check marks derived from them show the new state.
    // Calling an empty std::function would throw, hence the test.
    if (updateMenuChecks)
        updateMenuChecks();
    if (package->item()) {
        package->item()->setOn(on);
        package->item()->setEnabled(on);
        package->item()->updateObject(true);
    }
}

void startPackageEdit(ZModflowPackage* package, const std::function<void()>& updateMenuChecks)
{
    // Also runs for a package that is already active, which brings its companion, tree entry and
    // check marks into line before the edit.
    switchPackage(package, true, updateMenuChecks);
    package->packageSet().editingData = package;
}

void markDependentPackages(ZModflowPackage* package)
{
    package->markModelDataChanged(package->m_Type);
}

// Asked unless the model's preferences say otherwise.
bool displayPackageOption(const ZModflowPackage& package)
{
    return Preferences::orDefaults(package.sessionLink() ? package.sessionLink()->preferences() : nullptr).displayPackageOption;
}

}  // namespace

PackageActivationQuestion::Question PackageActivationQuestion::wording(bool active)
{
    Question question;
    if (active) {
        question.text = activationText("You may deactivate the package or edit its data.");
        question.informativeText = activationText("A package can be activated by selecting the same menu item.");
        // Discard and Save only carry the captions set below; applyAnswer acts on these codes, so
        // the two have to stay matched.
        question.answers = UserInteraction::Discard | UserInteraction::Cancel | UserInteraction::Save;
        question.defaultAnswer = UserInteraction::Save;
        question.captions = {{UserInteraction::Discard, activationText("Deactivate")},
                             {UserInteraction::Save, activationText("Edit")}};
    } else {
        question.text = activationText("Do you want to activate the package and edit its data?");
        question.answers = UserInteraction::Yes | UserInteraction::No;
        question.defaultAnswer = UserInteraction::Yes;
    }
    return question;
}

std::optional<UserInteraction::Answer> PackageActivationQuestion::answerWithoutAsking(const ZModflowPackage& package)
{
    if (displayPackageOption(package))
        return std::nullopt;
    // The two answers differ in effect: Yes also marks the dependent packages, while Save opens an
    // active package without marking them.
    return package.Active ? UserInteraction::Save : UserInteraction::Yes;
}

void PackageActivationQuestion::applyAnswer(ZModflowPackage* package, UserInteraction::Answer answer,
                                            const std::function<void()>& updateMenuChecks)
{
    if (!package)
        return;
    switch (answer) {
    case UserInteraction::Yes:
        // Marking comes before the switch here and after it under Discard, so both times
        // markModelDataChanged finds the package inactive, provided Yes answers the question for
        // an inactive one. Swapping the steps would change the state it sees.
        markDependentPackages(package);
        startPackageEdit(package, updateMenuChecks);
        break;
    case UserInteraction::Save:
        startPackageEdit(package, updateMenuChecks);
        break;
    case UserInteraction::Discard:
        switchPackage(package, false, updateMenuChecks);
        markDependentPackages(package);
        break;
    // No and Cancel end here and leave the package as it was.
    default:
        break;
    }
}
