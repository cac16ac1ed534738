#pragma once

// A model given the application data's session and preferences, as its model item hands them
// over in the program (the change mark, the coordinate system and the display settings are
// those of the shell).
#include "gui/app/GAppData.h"
#include "core/model/ZModflowData.h"

namespace testsupport {

inline ZModflowData& handedShell(ZModflowData& model, GAppData& app)
{
    model.sessionLink().setSession(&app.session());
    model.sessionLink().setPreferences(&app.preferences());
    return model;
}

}  // namespace testsupport
