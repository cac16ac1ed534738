#pragma once

#include "core/interaction/ProgressStep.h"
#include "core/interaction/ProgressTask.h"

#include <QString>

// The words of the model's progress: the caption of each operation's progress dialog, and the
// line of each step of a package's build, check or import.
class ProgressTaskTexts
{
public:
    static QString caption(ProgressTask task);
    // Empty for no step, and for a part the action is never done on.
    static QString step(const ProgressStep& step);
};
