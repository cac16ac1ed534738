#include "gui/maps/TileHostConsentPrompt.h"

#include "core/interaction/UserInteraction.h"
#include "core/maps/TileHostConsent.h"

bool TileHostConsentPrompt::ask(const QString& host)
{
    const bool yes = UserInteraction::current().question(TileHostConsent::questionFor(host),
                                                         UserInteraction::Yes | UserInteraction::No,
                                                         UserInteraction::No)
        == UserInteraction::Yes;
    TileHostConsent::shared().answer(host, yes);
    return yes;
}
