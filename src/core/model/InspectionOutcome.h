#pragma once

#include "core/interaction/FileOffer.h"

// What an inspection of a model's input came to: whether every check that ran passed and none
// was stopped, and its log offered with the closing question (none when no log was written).
struct InspectionOutcome
{
    bool passed = false;
    FileOffer log;
};
