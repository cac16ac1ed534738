/*
 * Puts the activation question to the user before an editor opens, unless the model side already
 * has an answer, and passes a package's answer on to be applied.
 */
#include "gui/menus/PackageActivationPrompt.h"

#include "core/model/PackageActivationQuestion.h"
#include "core/model/ZModflowPackage.h"

UserInteraction::Answer PackageActivationPrompt::askToActivatePackage(ZModflowPackage* package,
                                                                      const std::function<void()>& updateMenuChecks)
{
    if (!package)
        return UserInteraction::Cancel;
    // An answer that needs no question wins; otherwise the package's present Active state picks
    // the wording.
    const std::optional<UserInteraction::Answer> unasked = PackageActivationQuestion::answerWithoutAsking(*package);
    const UserInteraction::Answer answer = unasked ? *unasked : askToActivateTransportPackage(package->Active);
    // Applied whether the answer was asked for or not.
    PackageActivationQuestion::applyAnswer(package, answer, updateMenuChecks);
    return answer;
}

UserInteraction::Answer PackageActivationPrompt::askToActivateTransportPackage(bool active)
{
    const PackageActivationQuestion::Question question = PackageActivationQuestion::wording(active);
    return UserInteraction::current().questionWithCaptions(question.text, question.informativeText, question.answers,
                                                           question.defaultAnswer, question.captions);
}
