/*
 * Gives other code the session, preferences and program paths that gAppData holds. The pointer is
 * tested anew on each call, so the functions also work before start-up has set it: changes are
 * then dropped, questions answer false, and the getters return null, defaults or cleared paths.
 */
#include "app/ShellObjects.h"

#include "app/Preferences.h"
#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "runs/EnginePaths.h"
#include "runs/PestRunSettings.h"

ProjectSession* shellSession() { return gAppData ? &gAppData->session() : nullptr; }

Preferences* shellPreferences() { return gAppData ? &gAppData->preferences() : nullptr; }

int shellDisplayPrecision()
{
    return Preferences::orDefaults(shellPreferences()).displayPrecision;
}

bool shellOnline() { return gAppData && gAppData->online; }

void markProjectChanged()
{
    if (ProjectSession* session = shellSession())
        session->markChanged();
}

void markProjectChangedForGood()
{
    if (ProjectSession* session = shellSession())
        session->markChangedForGood();
}

bool isProjectChanged()
{
    const ProjectSession* session = shellSession();
    return session && session->isChanged();
}

void setProjectChanged(bool changed)
{
    if (ProjectSession* session = shellSession())
        session->setChanged(changed);
}

namespace {

// Before start-up has built the application-data object no program is set: a run is refused,
// and a text file goes to the desktop's own opener (TextEditorLauncher).
EnginePaths noPrograms()
{
    // A default-built EnginePaths may already name programs, hence the clearing. A program added
    // to that type has to join this list too; timeoutSeconds keeps its default.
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
    // Static because a reference to it is returned. Callers should ask again after start-up, since
    // a reference taken earlier stays with this empty set.
    static const EnginePaths none = noPrograms();
    return gAppData ? gAppData->engines : none;
}

PestRunSettings shellPestRunSettings()
{
    if (!gAppData)
        return PestRunSettings();
    const Preferences& preferences = gAppData->preferences();
    // Filled as a copy, so later changes to the preferences do not reach settings already handed
    // out.
    PestRunSettings run;
    run.version = preferences.pestVersion;
    run.agents = preferences.numberOfAgents;
    run.port = preferences.beopestPort;
    return run;
}
