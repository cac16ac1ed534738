#pragma once

#include "interaction/UserInteraction.h"

#include <functional>

class ZModflowPackage;

// The question asked before a package's editor opens from a model's menu, and what the answer
// changes in the package.
class PackageActivationQuestion
{
public:
    // An active package may be deactivated ("Deactivate": Discard) or edited ("Edit": Save); an
    // inactive one is activated and edited on Yes. With the preference DisplayPackageOption off
    // nothing is asked: the package is edited (Save when it was active, Yes when it is activated
    // now). Editing switches the package on and makes it the model's editingData; any other
    // answer changes nothing. updateMenuChecks (may be empty) lets the menu show the package's
    // new state. Returns the answer acted on.
    static UserInteraction::Answer askToActivatePackage(ZModflowPackage* package,
                                                        const std::function<void()>& updateMenuChecks);
    // The same question for a transport package (the active or the inactive form); changes nothing.
    static UserInteraction::Answer askToActivateTransportPackage(bool active);
};
