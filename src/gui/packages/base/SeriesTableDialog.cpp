/*
 * Edits a list of numbers in a sortable table, with commands to set the selected rows to one value
 * and to load or save the list as a series file. The values go from m_values into a table model
 * that the view sees through a sorting proxy, and OK reads them back. The constructor only builds
 * the widgets; finishSetUp must follow to create the model and connect the buttons. Loading a file
 * replaces m_values and rebuilds the model.
 */
#include "gui/packages/base/SeriesTableDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableDialogSteps.h"
#include "core/files/TimeSeriesFile.h"
#include "gui/widgets/XBaseTableModel.h"
#include "gui/widgets/XBaseTableProxyModel.h"
#include "gui/widgets/XTableView.h"

#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>

SeriesTableDialog::SeriesTableDialog(QWidget* parent, const QList<double>& values, const QString& className,
                                     const QString& title, const QString& settingsFile)
    : XDialog(parent, settingsFile), m_values(values)
{
    m_SettingsGroup = QStringLiteral("Dialogs/") + className;
    setObjectName(className);
    setWindowTitle(title);
    resize(424, 347);
    const TableDialogSteps::TableForm form = TableDialogSteps::buildTableForm(
        this, true,
        {{tr("&More Actions"), "pbMoreActions"}, {tr("&Set Value"), "pbSetValue"}, {tr("&OK"), "pbOK"},
         {tr("&Cancel"), "pbCancel"}});
    // The indices follow the order of the captions passed to buildTableForm, so the two lists must
    // change together.
    tableView = form.view;
    pbMoreActions = form.buttons.at(0);
    pbSetValue = form.buttons.at(1);
    pbOK = form.buttons.at(2);
    pbCancel = form.buttons.at(3);
    setTabOrder(tableView, pbMoreActions);
    setTabOrder(pbMoreActions, pbOK);
    setTabOrder(pbOK, pbCancel);
    setTabOrder(pbCancel, pbSetValue);
    TableDialogSteps::addLoadSaveMenu(pbMoreActions, [this] { loadClicked(); }, [this] { saveClicked(); });
    TableDialogSteps::setUpRowEditing(tableView);
    tableView->verticalHeader()->setFixedWidth(24);
    tableView->setSortingEnabled(true);
    tableView->horizontalHeader()->setSectionsClickable(true);
    m_proxy = new XBaseTableProxyModel(this);
    m_proxy->setDynamicSortFilter(true);
}

SeriesTableDialog::~SeriesTableDialog()
{
    // The view is detached before the table model is deleted, so it doesn't show rows that are
    // going away.
    tableView->setModel(nullptr);
    delete m_tableModel;
}

// Until this has run the table has no model and OK, Cancel and Set Value do nothing.
void SeriesTableDialog::finishSetUp(const QString& setValueTip)
{
    UpdateTableModel();
    pbSetValue->setToolTip(setValueTip);
    pbSetValue->setWhatsThis(setValueTip);
    connect(pbOK, &QPushButton::clicked, this, &SeriesTableDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &SeriesTableDialog::CancelClicked);
    connect(pbSetValue, &QPushButton::clicked, this, &SeriesTableDialog::ResetClicked);
    restoreState();
}

void SeriesTableDialog::UpdateTableModel()
{
    // Detached first for the same reason as in the destructor, since the old model is deleted on
    // every rebuild.
    tableView->setModel(nullptr);
    delete m_tableModel;
    m_tableModel = makeModel();
    // A model that isn't ready is never given to the proxy, and the view stays empty. The sort
    // types are copied on each rebuild because the proxy outlives the models.
    if (m_tableModel->m_bReady) {
        m_proxy->setSourceModel(m_tableModel);
        m_proxy->m_SortTypes = m_tableModel->m_SortTypes;
        tableView->setModel(m_proxy);
        TableDialogSteps::applyColumnWidths(tableView, *m_tableModel);
    }
    tableView->selectRow(0);
}

void SeriesTableDialog::OKClicked()
{
    // The rows are read back before closed is emitted, so a receiver finds the edited values in
    // m_values.
    m_values = rowValues();
    saveState();
    done(QDialog::Accepted);
    emit closed(this);
}

// Keeps the dialog's state as OK does, but doesn't read the rows back into m_values.
void SeriesTableDialog::CancelClicked()
{
    saveState();
    done(QDialog::Rejected);
    emit closed(this);
}

// The prompt starts at 0, and nothing changes if askValue returns false.
void SeriesTableDialog::ResetClicked()
{
    double value = 0.0;
    if (!TableDialogSteps::askValue(this, valuePrompt(), value, settingsFilePath()))
        return;
    // The selection holds proxy rows, while setRowValue takes rows of the table model; the two
    // orders differ once the table is sorted.
    for (const QModelIndex& selected : tableView->selectionModel()->selectedRows())
        setRowValue(m_proxy->mapToSource(selected).row(), value);
}

bool SeriesTableDialog::loadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!TableDialogSteps::openChosenFile(this, file))
        return false;
    const TimeSeriesFile::ValuesResult read = TimeSeriesFile::readValues(file, TimeSeriesFile::Marker::Equal);
    // A file that can't be read as a series is reported before m_values is touched, so the present
    // values stay.
    if (read.status != TimeSeriesFile::Ok) {
        showMessageBox(notASeriesFileMessage(), this);
        return false;
    }
    m_values.clear();
    // The table keeps its row count whatever the file holds: with 5 rows, a file of 3 values fills
    // the last two with 0, and one of 8 loses its last three. m_values is already empty here, so
    // rowCountForValues must not depend on its size.
    for (int i = 0; i < rowCountForValues(); ++i)
        m_values << read.values.value(i, 0.0);
    UpdateTableModel();
    return true;
}

bool SeriesTableDialog::saveFile(const QString& fileName)
{
    if (!TableDialogSteps::chosenFileWritable(this, fileName))
        return false;
    // Writes rowValues(), which OK also takes, rather than m_values.
    return TableDialogSteps::writeFile(fileName, TimeSeriesFile::composeValues(rowValues()))
           == TableDialogSteps::FileWrite::Written;
}

void SeriesTableDialog::loadClicked()
{
    const QString name = TableDialogSteps::chooseSeriesFileToOpen(this, settingsFilePath());
    // An empty name means no file was chosen. The result of loadFile can be ignored here because
    // it shows its own message for a file that isn't a series.
    if (!name.isEmpty())
        loadFile(name);
}

void SeriesTableDialog::saveClicked()
{
    const QString name = TableDialogSteps::chooseSeriesFileToSave(this, settingsFilePath());
    if (!name.isEmpty())
        saveFile(name);
}
