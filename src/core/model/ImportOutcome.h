#pragma once

#include "core/interaction/FileOffer.h"

// What an import of a file came to: whether it was read, and its log offered with the closing
// question (none when nothing was read or written). Tested as a bool: imported.
struct ImportOutcome
{
    bool imported = false;
    FileOffer log;

    explicit operator bool() const { return imported; }
};
