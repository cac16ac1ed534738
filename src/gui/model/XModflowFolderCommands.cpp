// The Models folder's commands that create models: "Create Model..." and "Import Model..." of the
// File menu and of the folder's context menu.
#include "gui/model/XModflowFolder.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/model/ModflowModelSetup.h"
#include "gui/model/NewModelDialog.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/project/ProjectSession.h"
#include "gui/tree/XObjectList.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>

namespace {

bool projectIsUntitled(const ProjectSession* session)
{
    return !session || session->projectFileName.isEmpty() || session->projectFileName == "untitled";
}

}  // namespace

bool XModflowFolder::ensureProjectSaved(const QString& request)
{
    if (!projectIsUntitled(session()))
        return true;
    // The request offers the save itself: Save opens Save As, Cancel leaves the command.
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(), request,
                    QMessageBox::Save | QMessageBox::Cancel, dialogWindow());
    box.setDefaultButton(QMessageBox::Save);
    if (box.exec() != QMessageBox::Save)
        return false;
    if (XObjectList::saveAsHandler())
        XObjectList::saveAsHandler()();
    return !projectIsUntitled(session());
}

void XModflowFolder::CreateModel()
{
    if (!ensureProjectSaved("Please save the project before creating a model"))
        return;
    // The wait cursor stays on while the grid of the accepted model is built.
    bool waitSet = false;
    addSetUpNewModel([this, &waitSet](ZModflowData& model, ZModflowDiscretization&) {
        NewModelDialog dialog(dialogWindow(), isGeographicProject());
        dialog.setMapView(mapView());
        dialog.setSettingsFile(settingsFilePath());
        dialog.initialize(&model);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // From the moment the dialog closes: the wait cursor, and the window drawn again where
        // the dialog was.
        waitSet = setWaitCursor();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        dialog.finalize(&model);
        return true;
    });
    restoreWaitCursor(waitSet);
}

void XModflowFolder::ImportFromNameFile()
{
    if (!ensureProjectSaved("Please save the project before importing a model"))
        return;
    AddImportedModel([this](ZModflowData& model) {
        ModflowModelSetup dialog(dialogWindow(), isGeographicProject());
        dialog.setMapView(mapView());
        dialog.setSettingsFile(settingsFilePath());
        dialog.initialize(&model);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        dialog.finalize(&model);
        return true;
    });
}

void XModflowFolder::addCreateActions(QMenu& menu)
{
    QAction* create = menu.addAction(QIcon(":/images/add.png"), "Create Model...", this, &XModflowFolder::CreateModel);
    create->setToolTip("Create a new model.");
    QAction* import =
        menu.addAction(QIcon(":/images/import.png"), "Import Model...", this, &XModflowFolder::ImportFromNameFile);
    import->setToolTip("Import an existing model from its name file.");
    menu.setToolTipsVisible(true);
}
