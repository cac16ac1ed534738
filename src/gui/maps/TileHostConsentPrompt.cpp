#include "maps/TileHostConsentPrompt.h"

#include "interaction/UserInteraction.h"
#include "maps/TileHostConsent.h"

bool TileHostConsentPrompt::ask(const QString& host)
{
    const bool yes = UserInteraction::current().question(TileHostConsent::questionFor(host),
                                                         UserInteraction::Yes | UserInteraction::No,
                                                         UserInteraction::No)
        == UserInteraction::Yes;
    TileHostConsent::shared().answer(host, yes);
    return yes;
}
