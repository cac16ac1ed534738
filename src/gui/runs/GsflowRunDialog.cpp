/*
 * Reuses the form and slots of the MODFLOW run dialog with its own table model and build step; a
 * flag held during Rebuild tells the shared build step which order to use.
 */
#include "gui/runs/GsflowRunDialog.h"

#include "core/gsflow/GsflowData.h"
#include "core/model/ZModflowData.h"
#include "gui/runs/GsflowRunModel.h"

GsflowRunDialog::GsflowRunDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model,
                             Preferences& preferences)
    : ModflowRunDialog(parent, settingsFile, model, preferences, DeferredSetup())
{
    m_SettingsGroup = QStringLiteral("Dialogs/GsflowRunDialog");
    setObjectName(QStringLiteral("GsflowRunDialog"));
    setWindowTitle(tr("Run Gsflow"));
    resize(686, 415);
    // Runs here because a base constructor would not reach this class's makeRunModel, and comes
    // after the settings group so that this dialog's own geometry is restored.
    completeSetup();
}

ModflowRunModel* GsflowRunDialog::makeRunModel()
{
    return new GsflowRunModel(m_model);
}

bool GsflowRunDialog::buildInputFiles()
{
    setButtonsEnabled(false);
    GsflowData* gsflow = m_model->GetGsflowData();
    bool built = false;
    if (m_rebuilding) {
        // The result is kept aside so that a failed MODFLOW build does not skip the GSFLOW one.
        const bool modflowBuilt = m_model->BuildInputFiles(&m_events);
        built = gsflow && gsflow->BuildInputFiles(&m_events) && modflowBuilt;
    } else {
        built = gsflow && gsflow->BuildInputFiles(&m_events) && m_model->BuildInputFiles(&m_events);
    }
    return finishBuild(built, QStringLiteral("gsflow_build_log.txt"), gsflow ? gsflow->setUpProblems().join('\n') : QString());
}

void GsflowRunDialog::RebuildInputFilesSlot()
{
    m_rebuilding = true;
    // The base slot calls buildInputFiles before it returns, so the flag covers just this build.
    ModflowRunDialog::RebuildInputFilesSlot();
    m_rebuilding = false;
}
