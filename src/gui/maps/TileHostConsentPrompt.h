#pragma once

#include <QString>

// Asks the person the question a base-map layer opened about a server they did not choose
// (TileHostConsent::openQuestion) and hands the answer to the consent.
class TileHostConsentPrompt
{
public:
    // True when the person said Yes: tiles may now be fetched from `host`. No is the default.
    static bool ask(const QString& host);
};
