#include "app/InterfaceGlobals.h"

#include "app/GAppData.h"
#include "runs/EnginePaths.h"
#include "runs/PestRunSettings.h"

GAppData* gAppData = nullptr;

QMenu* toolMenuPointer = nullptr;
QMenu* discretizationMenuPointer = nullptr;

namespace {

// Before start-up has built the application-data object no program is set: a run is refused,
// and a text file goes to the desktop's own opener (TextEditorLauncher).
EnginePaths noPrograms()
{
    EnginePaths none;
    for (QString* program : {&none.modflow2005, &none.modflowNwt, &none.mt3dUsgs, &none.mt3dms, &none.seawat,
                             &none.modpath, &none.pest, &none.pestchek, &none.beopest, &none.pestStop,
                             &none.zoneBudget, &none.gsflow, &none.textEditor})
        program->clear();
    return none;
}

}  // namespace

const EnginePaths& shellEnginePaths()
{
    static const EnginePaths none = noPrograms();
    return gAppData ? gAppData->engines : none;
}

PestRunSettings shellPestRunSettings()
{
    if (!gAppData)
        return PestRunSettings();
    PestRunSettings run;
    run.version = gAppData->pestVersion;
    run.agents = gAppData->numberOfAgents;
    run.port = gAppData->beopestPort;
    return run;
}
