#pragma once

#include "core/interaction/UserInteraction.h"

#include <functional>

class ZModflowPackage;

// Asks the model's question before a package's editor opens from a menu
// (PackageActivationQuestion) and hands the answer to the package.
class PackageActivationPrompt
{
public:
    // The answer acted on: asked, or the one given without asking; Cancel without a package.
    static UserInteraction::Answer askToActivatePackage(ZModflowPackage* package,
                                                        const std::function<void()>& updateMenuChecks);
    // The same question for a transport package (the active or the inactive form), always
    // asked; the caller acts on the answer.
    static UserInteraction::Answer askToActivateTransportPackage(bool active);
};
