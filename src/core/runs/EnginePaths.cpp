/*
 * Chooses the program for a run from the preferences: the flow engine by the UPW test, the
 * transport engine by its number. The name and the program of the flow engine come from separate
 * functions, whose tests must agree for messages to name the engine that runs.
 */
#include "core/runs/EnginePaths.h"

#include "core/model/ModflowRunSettings.h"
#include "core/model/ZMt3dData.h"
#include "core/runs/ModflowRunSteps.h"

QString EnginePaths::flowEngineName(const ModflowRunSettings& runSettings)
{
    return runSettings.UsesUPW() ? QStringLiteral("MODFLOW-NWT") : QStringLiteral("MODFLOW-2005");
}

QString EnginePaths::flowEngine(const ModflowRunSettings& runSettings) const
{
    return runSettings.UsesUPW() ? modflowNwt : modflow2005;
}

QString EnginePaths::transportEngine(int engine) const
{
    switch (engine) {
    case ZMt3dData::MT3DUSGS:
        return mt3dUsgs;
    case ZMt3dData::SEAWAT:
        return seawat;
    default:
        return mt3dms;
    }
}

QString EnginePaths::textEditorProgram() const
{
    return ModflowRunSteps::resolvedExecutable(textEditor);
}

EnginePaths EnginePaths::none()
{
    EnginePaths none;
    // A program field added to the struct must join this list, or it keeps its default name here.
    for (QString* program : {&none.modflow2005, &none.modflowNwt, &none.mt3dUsgs, &none.mt3dms, &none.seawat,
                             &none.modpath, &none.pest, &none.pestchek, &none.beopest, &none.pestStop,
                             &none.zoneBudget, &none.gsflow, &none.textEditor})
        program->clear();
    return none;
}
