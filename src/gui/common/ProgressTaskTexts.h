#pragma once

#include "interaction/ProgressTask.h"

#include <QString>

// The caption of each model operation's progress dialog.
class ProgressTaskTexts
{
public:
    static QString caption(ProgressTask task);
};
