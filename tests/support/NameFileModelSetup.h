#pragma once

// The set-up dialog of an imported model accepted as the person would accept it: the name file
// chosen at the prompt, then OK. For XModflowFolder::AddImportedModel.
#include "gui/model/ModflowModelSetup.h"
#include "core/model/ZModflowData.h"
#include "core/project/ProjectSession.h"

#include <QDialog>

namespace testsupport {

inline bool acceptNameFileSetup(ZModflowData& model)
{
    // Geographic as the model's project is (a project without a session is geographic).
    const bool geographic = !model.sessionLink().session() || model.sessionLink().session()->coordinateSystemId == 0;
    ModflowModelSetup dialog(nullptr, geographic);
    dialog.initialize(&model);
    dialog.pbNameFileClicked();
    dialog.pbOKClicked();
    if (dialog.result() != QDialog::Accepted)
        return false;
    dialog.finalize(&model);
    return true;
}

}  // namespace testsupport
