#pragma once

#include "core/runs/EnginePaths.h"
#include "gui/runs/ModflowRunDialog.h"
#include "core/runs/PestRunSettings.h"

class PestRunModel;

// The dialog shown before a PEST run: the MODFLOW pre-run dialog whose Run builds the PEST files
// first and then the flow model's files, closing only when both were built, and whose menu
// offers PESTCHEK on the PEST files once they exist. A build names the programs the model command
// calls that cannot be found, before any run is tried. The PEST files call the programs of the
// engine paths it is given and start the agents of the run settings.
class PestRunDialog : public ModflowRunDialog
{
    Q_OBJECT

public:
    // settingsFile: where the dialog keeps its place (see XDialog).
    PestRunDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model, Preferences& preferences,
                  const EnginePaths& engines, const PestRunSettings& run);

    PestRunModel* pestRunModel() const;

    QAction* pestchekAction = nullptr;

public slots:
    void RunPestChekSlot();
    void updatePestchekAction();

protected:
    ModflowRunModel* makeRunModel() override;
    bool buildInputFiles() override;

private:
    const EnginePaths m_engines;
    const PestRunSettings m_pestRun;
};
