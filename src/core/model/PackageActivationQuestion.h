#pragma once

#include "core/interaction/UserInteraction.h"

#include <QMap>
#include <QString>

#include <functional>
#include <optional>

class ZModflowPackage;

// The question before a package's editor opens from a model's menu, and what the answer changes
// in the package. The interface asks it (PackageActivationPrompt) and hands the answer back.
class PackageActivationQuestion
{
public:
    // The words and buttons of the question, asked with an informative text below it in a box
    // without parent; the buttons named in captions carry those captions.
    struct Question
    {
        QString text;
        QString informativeText;
        int answers = 0;
        UserInteraction::Answer defaultAnswer = UserInteraction::Cancel;
        QMap<int, QString> captions;
    };
    // An active package may be deactivated ("Deactivate": Discard) or edited ("Edit": Save); an
    // inactive one is activated and edited on Yes. The transport packages are asked the same.
    static Question wording(bool active);
    // With the preference DisplayPackageOption of the package's model off nothing is asked: the
    // package is edited (Save when it is active, Yes when it is activated now). None when the
    // question is asked.
    static std::optional<UserInteraction::Answer> answerWithoutAsking(const ZModflowPackage& package);
    // What the answer changes: editing switches the package on and makes it the model's
    // editingData; activating and deactivating mark the packages that depend on it; any other
    // answer changes nothing. updateMenuChecks (may be empty) lets the menu show the package's
    // new state.
    static void applyAnswer(ZModflowPackage* package, UserInteraction::Answer answer,
                            const std::function<void()>& updateMenuChecks);
};
