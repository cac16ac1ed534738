/*
 * Builds the menu that works on the package being edited in the active model: importing from
 * MODFLOW files, appending or removing wells, moving features between layers and clearing. The
 * commands look the model and package up again on each click, so a changed selection is followed
 * and nothing is edited when no package is open. An import runs from the file choice, whose filter
 * also tells the format, through runImport, which keeps a backup while it reads, to reloading the
 * layer data and redrawing. The file chooser is shared by all menus of this class.
 */
#include "gui/menus/PackageMenu.h"


#include "gui/app/LastFolder.h"
#include "gui/widgets/FileChoices.h"
#include "gui/widgets/ImportLogSection.h"
#include "gui/canvas/MapView.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/PeriodicEvents.h"
#include "gui/widgets/XProgressBar.h"
#include "gui/widgets/XQuestionDialog.h"
#include "gui/dialogs/GenericTwoValuesDialog.h"
#include "core/model/PackageLayerData.h"
#include "core/model/PackageLayersByElevation.h"
#include "core/model/PackageWellFileImport.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ProgressTickScope.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "core/files/FileFunctions.h"
#include "core/formats/ModflowInputReader.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTextStream>

#include <utility>

namespace {

// importPackage reads the format back out of the chosen text by looking for "Free Format" and
// "MODFLOW-2005", so these words must stay in step with the tests there.
const QString kImportFilters = QStringLiteral(
    "MODFLOW-2005 Free Format (*);;MODFLOW-2005 Fixed Format (*);;MODFLOW-96 Free Format (*);;"
    "MODFLOW-96 Fixed Format (*)");

// Holds the one replaceable chooser. As a static inside the function it is made on first use,
// which avoids depending on the initialization order of other statics. While it is empty the Qt
// dialog is used.
PackageMenu::FileChooser& fileChooser()
{
    static PackageMenu::FileChooser chooser;
    return chooser;
}

// Returns an empty string when the user cancels. selectedFilter works both ways: its value on
// entry is the filter preselected in the Qt dialog, and on return it holds the one chosen.
QString chooseFile(QWidget* window, const QString& settingsFile, const QString& caption, const QString& filters,
                   QString& selectedFilter)
{
    if (fileChooser())
        return fileChooser()(caption, filters, selectedFilter);
    return QFileDialog::getOpenFileName(window, caption, LastFolder(settingsFile).path(), filters, &selectedFilter);
}

XModflowItem* activeItem(const ModelSelection& selection)
{
    return selection.activeModel();
}

void renderActiveModelMap(const ModelSelection& selection)
{
    XModflowItem* item = activeItem(selection);
    if (MapView* view = item ? item->mapView() : nullptr)
        view->render();
}

// Null when there is no active model, when it has no data or when no package is being edited, so
// callers need a single test.
ZModflowPackage* editedPackage(const ModelSelection& selection)
{
    XModflowItem* item = activeItem(selection);
    ZModflowData* model = item ? item->model() : nullptr;
    return model ? model->packageSet().editedPackage() : nullptr;
}

QAction* addEntry(QMenu* menu, const QString& text, const QString& tip)
{
    QAction* action = menu->addAction(text);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    return action;
}

// Busy display in the status bar while a file is read.
class ImportProgress
{
public:
    // The bar may be null; the wait cursor is set either way.
    explicit ImportProgress(XProgressBar* bar) : m_bar(bar)
    {
        if (m_bar) {
            m_bar->SetProgress(0, 0);
            m_bar->SetMessage(QStringLiteral("Importing..."));
            m_bar->show();
        }
        m_waitSet = setWaitCursor();
    }
    // Ends the busy display however the scope is left. The stored result of setWaitCursor goes
    // back to restoreWaitCursor, which pairs the two calls.
    ~ImportProgress()
    {
        if (m_bar)
            m_bar->hide();
        restoreWaitCursor(m_waitSet);
    }

private:
    // Borrowed, not owned: the destructor hides the bar and does not delete it.
    XProgressBar* m_bar;
    bool m_waitSet = false;
};

}  // namespace

// Applies to every PackageMenu, existing ones included. Passing an empty chooser brings the Qt
// dialog back.
void PackageMenu::setFileChooser(const FileChooser& chooser)
{
    fileChooser() = chooser;
}

PackageMenu::PackageMenu(QWidget* parent, ModelSelection& selection, QWidget* window, QString settingsFile)
    : XMenu(tr("Package"), parent), m_selection(selection), m_window(window), m_settingsFile(std::move(settingsFile))
{
    // The entries appear in the menu in the order of these calls.
    clearAction = addEntry(this, tr("&Clear Package..."), tr("Clear all data of the current package"));
    addSeparator();
    importReplaceAction = addEntry(this, tr("Import && &Replace Package..."),
        tr("Clear all data of the current package and then\nimport package from a MODFLOW input file"));
    importAppendAction = addEntry(this, tr("Import && &Append Package..."),
        tr("Import the package data from a MODFLOW input file and \nappend to the existing data."));
    addSeparator();
    appendWellsAction = addEntry(this, tr("&Append Wells..."),
        tr("Import wells from a file containing the coordinates, screen intervals,\npumping/injection rates, and "
           "optionally concentration associated with\ninjection wells. Append the imported wells to the existing "
           "data."));
    removeWellsAction = addEntry(this, tr("&Remove Wells..."),
        tr("Remove wells from all stress periods based on\nuser-specified criteria."));
    autoLayerAction = addEntry(this, tr("&Auto Layer Number..."),
        tr("Move features, such as drains or stream reaches, \nto layers based on their elevation."));
    connect(importReplaceAction, &QAction::triggered, this, &PackageMenu::ImportPackageClicked);
    connect(importAppendAction, &QAction::triggered, this, &PackageMenu::AppendPackageClicked);
    connect(clearAction, &QAction::triggered, this, &PackageMenu::ClearClicked);
    connect(appendWellsAction, &QAction::triggered, this, &PackageMenu::AppendFromFileClicked);
    connect(removeWellsAction, &QAction::triggered, this, &PackageMenu::RemoveFeaturesClicked);
    connect(autoLayerAction, &QAction::triggered, this, &PackageMenu::AutoLayerClicked);
}

// The clear and replace entries have no flag of their own: they stay visible and follow only the
// enabled state of the whole menu.
void PackageMenu::setActionsVisible(bool enabled, bool appendWells, bool removeWells, bool importAppend,
                                    bool autoLayer)
{
    setEnabled(enabled);
    appendWellsAction->setVisible(appendWells);
    removeWellsAction->setVisible(removeWells);
    importAppendAction->setVisible(importAppend);
    autoLayerAction->setVisible(autoLayer);
}

void PackageMenu::ImportPackageClicked() { importPackage(false); }
void PackageMenu::AppendPackageClicked() { importPackage(true); }

void PackageMenu::importPackage(bool append)
{
    // The package edited is the active model's: the file is read into it with that model's name file.
    ZModflowData* model = m_selection.activeData();
    ZModflowPackage* package = editedPackage(m_selection);
    // The folder test stands last, so it runs only when there is a boundary package to import
    // into.
    if (!model || !package || !package->isBoundaryPackage() || !model->ModelFolderMayBeWritten())
        return;
    const QString folder = model->GetModelFolder(false);
    // The folder has to exist before the import log can be written into it.
    makePath(folder);
    const QString logPath = folder + QStringLiteral("/modflow_import_log.txt");

    QString selectedFilter = QStringLiteral("MODFLOW-2005 Free Format (*)");
    const QString fileName =
        chooseFile(m_window, m_settingsFile, QStringLiteral("Open File"), kImportFilters, selectedFilter);
    if (fileName.isEmpty())
        return;
    QString nameFile;
    // Only this package needs the model's name file. For the others nameFile stays empty, which
    // tells runImport to skip that step. Cancelling this second choice ends the import before the
    // package is touched.
    if (package->getClassName() == QLatin1String("ZModflowSFR2Package")) {
        showInformation(QStringLiteral("To import the SFR2 Package. You also need to provide the name file of the "
                                       "MODFLOW model."),
                        m_window);
        QString nameFilter;
        nameFile = chooseFile(m_window, m_settingsFile, QStringLiteral("Name File of the MODFLOW Model"),
                              QStringLiteral("Name Files (*.nam *.mfn);;All Files (*)"), nameFilter);
        if (nameFile.isEmpty())
            return;
    }
    // Set before the read starts. "MODFLOW-96 Free Format (*)", for instance, gives
    // freeFormatInput true and version 0, and "MODFLOW-2005 Fixed Format (*)" gives false and 1.
    model->runSettings().freeFormatInput = selectedFilter.contains(QLatin1String("Free Format"));
    const int version = selectedFilter.contains(QLatin1String("MODFLOW-2005")) ? 1 : 0;

    // Declared outside the block so that the message appears after the block has closed, with the
    // bar hidden and the normal cursor back.
    QString outcome;
    // Clears what an earlier import left, so that the outcome reports only failures of this one.
    model->setImportFailure(QString());
    {
        // Locals are destroyed in reverse order: the log section ends first, then the events, and
        // the busy display last.
        ImportProgress progress(m_progressBar);
        // The bar is drawn before the read and again between its stress periods.
        PeriodicEvents events;
        events.tick(ProgressTick::Input::Held);
        ImportLogSection section(logPath);
        const bool imported = runImport(*model, *package, section.log(), fileName, nameFile, version, append, &events);
        // A value that could not be read is named with its file and line; what was kept otherwise
        // than the file gives is named in the log, which the person is pointed to.
        outcome = section.outcome(imported, model->importFailure());
    }
    showInformation(outcome, m_window, QStringLiteral("Import Pacakage"));
    // Runs after success and failure alike, because runImport has either read new data or put the
    // backup back. The arguments keep the user at the current period, layer and species.
    if (PackageLayerData* data = package->layerData())
        data->LoadData(model->grid().currentStressPeriod, model->grid().currentLayer, model->grid().currentSpeciesIndex, true, true);
    package->setModified(true);
    renderActiveModelMap(m_selection);
    if (XModflowItem* item = activeItem(m_selection))
        item->ShowData(-1);
}

// Reads the file as a transaction: back up, read, then drop the backup or restore from it. The
// result tells whether both the name file, if given, and the package file were read.
bool PackageMenu::runImport(ZModflowData& model, ZModflowPackage& package, QTextStream* log, const QString& fileName,
                            const QString& nameFile, int version, bool append, ProgressTick* tick)
{
    // The string must outlive the stream that writes into it, so it is declared first. It takes
    // the messages when there is no log.
    QString discarded;
    QTextStream silent(&discarded);
    QTextStream& stream = log ? *log : silent;
    // A failed read must not cost the package the data it had.
    package.BackupBeforeImport();
    // Ties the progress ticks to the model until this function returns.
    const ProgressTickScope ticked(&model, tick);
    // Without a name file this step counts as done. If reading the name file fails, the && below
    // keeps the package file from being opened and the backup is restored.
    bool imported = nameFile.isEmpty() || model.ReadNameFile(nameFile, log);
    imported = imported && ModflowInputReader::readSayingLinesLeft(&stream, fileName, [&] {
                   return package.ImportModflowFile(stream, fileName, version, append);
               });
    // Pushes buffered text out before the caller's section puts its outcome together.
    stream.flush();
    // One of the two runs for either result, so no backup is left over for the next import.
    if (imported)
        package.DeleteImportBackup();
    else
        package.RestoreImportBackup();
    return imported;
}

void PackageMenu::AppendFromFileClicked()
{
    XModflowItem* item = activeItem(m_selection);
    if (!item)
        return;
    if (ZModflowPackage* package = editedPackage(m_selection)) {
        const QString fileName = FileChoices::openWellFile();
        PeriodicEvents events;
        const ProgressTickScope ticked(m_selection.activeData(), &events);
        PackageWellFileImport* wells = package->wellFileImport();
        // The tests run from left to right, so the importer is used only when a file was chosen
        // and the package offers a well import.
        const bool imported = !fileName.isEmpty() && wells && wells->ImportWellFile(fileName);
        showInformation(imported ? QStringLiteral("The selected file has been imported successfully")
                                 : QStringLiteral("Failed to import the selected file."),
                        m_window, QStringLiteral("Append Wells"));
    }
    item->ShowData(-1);
}

void PackageMenu::RemoveFeaturesClicked()
{
    ZModflowData* model = activeItem(m_selection) ? activeItem(m_selection)->model() : nullptr;
    auto* wells = model ? model->packageSet().packageAs<ZModflowWELPackage>(PackageKind::WEL) : nullptr;
    double first = 0.0, second = 0.0;
    // The package under edit must be the model's WEL package, or another package's edit could
    // remove wells. The dialog is the last test, so it opens only when its two rates can be used,
    // and cancelling it removes nothing.
    if (wells && wells == editedPackage(m_selection) && GenericTwoValuesDialog::askWellRateRange(m_window, first, second, m_settingsFile)) {
        PeriodicEvents events;
        const ProgressTickScope ticked(model, &events);
        wells->RemoveWellsWithRates(first, second);
    }
}

void PackageMenu::AutoLayerClicked()
{
    ZModflowPackage* package = editedPackage(m_selection);
    if (!package)
        return;
    XQuestionDialog question(m_window, m_settingsFile);
    question.message->setText(
        QStringLiteral("Proceed to move features of the current package to layers based on their elevation?"));
    question.checkBox->setText(QStringLiteral("Apply to All Periods"));
    // All periods is the default; unticking the box passes false to AutoLayer.
    question.checkBox->setChecked(true);
    if (question.exec() != QDialog::Accepted)
        return;
    // Null for a package that cannot place its features by elevation, in which case no feature
    // moves.
    if (PackageLayersByElevation* layers = package->layersByElevation())
        layers->AutoLayer(question.checkBox->isChecked());
    package->setModified(true);
}

void PackageMenu::ClearClicked()
{
    ZModflowPackage* package = editedPackage(m_selection);
    if (!package)
        return;
    // Only an explicit Yes goes on; No or closing the box leaves the data as it is.
    if (QMessageBox::question(m_window, QStringLiteral("Clear Package"),
                              QStringLiteral("Proceed to clear all data of the current package?"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    package->clearData();
    package->setModified(true);
    // Redrawn after the data is cleared, so the map no longer shows the removed features.
    renderActiveModelMap(m_selection);
}
