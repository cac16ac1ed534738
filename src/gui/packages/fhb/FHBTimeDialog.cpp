/*
 * Edits a copy of the package's BDTIM times in a sortable table. The table model sits behind a
 * sorting proxy and is replaced as a whole when a file is loaded. Adding, deleting and loading
 * change only the table; OK checks the times and then writes them to the package, while Cancel
 * drops them. Without a package no widgets are made.
 */
#include "gui/packages/fhb/FHBTimeDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableDialogSteps.h"
#include "core/files/TimeSeriesFile.h"
#include "gui/widgets/XBaseTableProxyModel.h"
#include "gui/widgets/XTableView.h"
#include "gui/packages/fhb/FHBTimeModel.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

FHBTimeDialog::FHBTimeDialog(QWidget* parent, ZModflowFHBPackage* package, const QString& settingsFile)
    : XDialog(parent, settingsFile), m_package(package)
{
    m_SettingsGroup = QStringLiteral("Dialogs/BDTimeDialog");
    if (!m_package)
        return;
    // A copy, so the package keeps its times until OK.
    m_times = m_package->BDTIM;
    setObjectName(QStringLiteral("BDTimeDialog"));
    setWindowTitle(tr("BDTIM"));
    resize(453, 351);
    const TableDialogSteps::TableForm form = TableDialogSteps::buildTableForm(
        this, false,
        {{tr("&More Actions"), "pbMoreActions"}, {tr("&Add"), "pbAdd"}, {tr("&Delete"), "pbDelete"},
         {tr("&OK"), "pbOK"}, {tr("&Cancel"), "pbCancel"}});
    tableView = form.view;
    // The positions follow the button list passed to buildTableForm(), so a button inserted there
    // shifts these indices.
    pbMoreActions = form.buttons.at(0);
    pbAdd = form.buttons.at(1);
    pbDelete = form.buttons.at(2);
    pbOK = form.buttons.at(3);
    pbCancel = form.buttons.at(4);
    setTabOrder(tableView, pbAdd);
    setTabOrder(pbAdd, pbDelete);
    setTabOrder(pbDelete, pbOK);
    setTabOrder(pbOK, pbCancel);
    TableDialogSteps::addLoadSaveMenu(pbMoreActions, [this] { loadClicked(); }, [this] { saveClicked(); });
    TableDialogSteps::setUpRowEditing(tableView);
    tableView->verticalHeader()->setFixedWidth(24);
    tableView->verticalHeader()->setDefaultSectionSize(20);
    tableView->setSortingEnabled(true);
    m_proxy = new XBaseTableProxyModel(this);
    m_proxy->setDynamicSortFilter(true);
    // The proxy has to exist before this call, which gives it its source model.
    UpdateTableModel();
    connect(pbOK, &QPushButton::clicked, this, &FHBTimeDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &FHBTimeDialog::CancelClicked);
    connect(pbAdd, &QPushButton::clicked, this, &FHBTimeDialog::AddClicked);
    connect(pbDelete, &QPushButton::clicked, this, &FHBTimeDialog::DeleteClicked);
    connect(tableView, &XTableView::keyPressedSignal, this, &FHBTimeDialog::keyPressed);
    // The settings group and the widgets are in place by now, so the stored state can be applied
    // to them.
    restoreState();
}

FHBTimeDialog::~FHBTimeDialog()
{
    // The view lets go of its model before that model is deleted. Without a package there is no
    // view to detach.
    if (tableView)
        tableView->setModel(nullptr);
    delete m_model;
}

void FHBTimeDialog::UpdateTableModel()
{
    // The old model is taken off the view before it is deleted, so the view is not left showing
    // rows that are gone. The same steps serve the first call and each later load.
    tableView->setModel(nullptr);
    delete m_model;
    m_model = new FHBTimeModel(m_times);
    if (m_model->m_bReady) {
        m_proxy->setSourceModel(m_model);
        m_proxy->m_SortTypes = m_model->m_SortTypes;
        tableView->setModel(m_proxy);
        TableDialogSteps::applyColumnWidths(tableView, *m_model);
    }
    tableView->selectRow(0);
}

void FHBTimeDialog::OKClicked()
{
    if (m_package) {
        // Edits still held by the model are brought into its data first, because both the check
        // and the package read getData().
        m_model->UpdateData();
        // The times the engine would stop on stay in the table.
        const QString problem = ZModflowFHBPackage::timesProblem(m_model->getData());
        // A problem leaves the dialog open with the entries unchanged, and the package has not
        // been touched yet.
        if (!problem.isEmpty()) {
            showMessageBox(problem, this);
            return;
        }
        m_package->BDTIM = m_model->getData();
        m_package->setModifiedFlags();
    }
    saveState();
    done(QDialog::Accepted);
    // Sent after done(), so a receiver already finds the dialog's result set.
    emit closed(this);
}

void FHBTimeDialog::CancelClicked()
{
    saveState();
    done(QDialog::Rejected);
    emit closed(this);
}

void FHBTimeDialog::AddClicked()
{
    if (m_model)
        m_model->AppendRow();
}

void FHBTimeDialog::DeleteClicked()
{
    if (!m_model)
        return;
    const QList<int> rows = TableDialogSteps::rowsToDelete(tableView, *m_proxy, [this](const QString& question) {
        return QMessageBox::question(this, QCoreApplication::applicationName(), question,
                                     QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::No;
    });
    // Rows go from the last to the first, because a removal moves up all rows after it. With rows
    // 1 and 3 chosen, removing 1 first would put the former row 4 at index 3 and delete the wrong
    // one.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        m_model->RemoveRow(*row);
}

void FHBTimeDialog::keyPressed(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        DeleteClicked();
}

bool FHBTimeDialog::loadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!m_model || !TableDialogSteps::openChosenFile(this, file))
        return false;
    // The file is read completely before anything changes, so unreadable data leaves the table as
    // it was.
    const TimeSeriesFile::ValuesResult read = TimeSeriesFile::readValues(file, TimeSeriesFile::Marker::Contained);
    if (read.status != TimeSeriesFile::Ok) {
        showMessageBox(tr("The selected file does not contain valid series data!"), this);
        return false;
    }
    // Into the table only: OK applies it to the package, Cancel leaves the package's times.
    m_times = read.values;
    UpdateTableModel();
    return true;
}

bool FHBTimeDialog::saveFile(const QString& fileName)
{
    if (!m_model || !TableDialogSteps::chosenFileWritable(this, fileName))
        return false;
    // The table's current entries are written, whether or not OK has applied them to the package.
    m_model->UpdateData();
    const QByteArray text = TimeSeriesFile::composeValues(m_model->getData());
    TableDialogSteps::writeFileAndReport(this, fileName, text, tr("The series file could not be written completely."),
                                         tr("Series file saved successfully."));
    return true;
}

void FHBTimeDialog::loadClicked()
{
    const QString name = TableDialogSteps::chooseSeriesFileToOpen(this, settingsFilePath());
    // An empty name means that no file was chosen.
    if (!name.isEmpty())
        loadFile(name);
}

void FHBTimeDialog::saveClicked()
{
    const QString name = TableDialogSteps::chooseSeriesFileToSave(this, settingsFilePath());
    if (!name.isEmpty())
        saveFile(name);
}
