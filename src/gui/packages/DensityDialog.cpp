#include "packages/DensityDialog.h"

#include "common/MessageFunctions.h"
#include "common/TableDialogSteps.h"
#include "common/TimeSeriesFile.h"
#include "common/ValueInputDialog.h"
#include "common/XBaseTableProxyModel.h"
#include "common/XTableView.h"
#include "packages/DensityModel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QTextStream>

#include <limits>

DensityDialog::DensityDialog(QWidget* parent, const QList<double>& densities, int istrat, int nsrf)
    : XDialog(parent), m_densities(densities), m_istrat(istrat), m_nsrf(nsrf)
{
    m_SettingsGroup = QStringLiteral("Dialogs/DensityDialog");
    buildForm();
    TableDialogSteps::addLoadSaveMenu(pbMoreActions, [this] { loadClicked(); }, [this] { saveClicked(); });
    TableDialogSteps::setUpRowEditing(tableView);
    tableView->verticalHeader()->setFixedWidth(24);
    tableView->setSortingEnabled(true);
    tableView->horizontalHeader()->setSectionsClickable(true);
    m_proxy = new XBaseTableProxyModel(this);
    m_proxy->setDynamicSortFilter(true);
    UpdateTableModel();
    const QString tip = tr("Click to set a specified density value to the selected rows");
    pbSetValue->setToolTip(tip);
    pbSetValue->setWhatsThis(tip);
    connect(pbOK, &QPushButton::clicked, this, &DensityDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &DensityDialog::CancelClicked);
    connect(pbSetValue, &QPushButton::clicked, this, &DensityDialog::ResetClicked);
    restoreState();
}

DensityDialog::~DensityDialog()
{
    tableView->setModel(nullptr);
    delete m_model;
}

void DensityDialog::buildForm()
{
    setWindowTitle(tr("Dimensionless Density"));
    resize(424, 347);
    const TableDialogSteps::TableForm form = TableDialogSteps::buildTableForm(
        this, true,
        {{tr("&More Actions"), "pbMoreActions"}, {tr("&Set Value"), "pbSetValue"}, {tr("&OK"), "pbOK"},
         {tr("&Cancel"), "pbCancel"}});
    tableView = form.view;
    pbMoreActions = form.buttons.at(0);
    pbSetValue = form.buttons.at(1);
    pbOK = form.buttons.at(2);
    pbCancel = form.buttons.at(3);
    setTabOrder(tableView, pbMoreActions);
    setTabOrder(pbMoreActions, pbOK);
    setTabOrder(pbOK, pbCancel);
    setTabOrder(pbCancel, pbSetValue);
}

void DensityDialog::UpdateTableModel()
{
    tableView->setModel(nullptr);
    delete m_model;
    m_model = new DensityModel(m_densities, m_istrat, m_nsrf);
    if (m_model->m_bReady) {
        m_proxy->setSourceModel(m_model);
        m_proxy->m_SortTypes = m_model->m_SortTypes;
        tableView->setModel(m_proxy);
        TableDialogSteps::applyColumnWidths(tableView, *m_model);
    }
    tableView->selectRow(0);
}

void DensityDialog::OKClicked()
{
    m_model->CollectDensities();
    m_densities = m_model->getData();
    saveState();
    done(QDialog::Accepted);
    emit closed(this);
}

void DensityDialog::CancelClicked()
{
    saveState();
    done(QDialog::Rejected);
    emit closed(this);
}

void DensityDialog::ResetClicked()
{
    double value = 0.0;
    if (!TableDialogSteps::askValue(this, tr("Density"), value))
        return;
    for (const QModelIndex& selected : tableView->selectionModel()->selectedRows())
        m_model->setDensity(m_proxy->mapToSource(selected).row(), value);
}

bool DensityDialog::loadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!TableDialogSteps::openChosenFile(this, file))
        return false;
    const TimeSeriesFile::ValuesResult read = TimeSeriesFile::readValues(file, TimeSeriesFile::Marker::Equal);
    if (read.status != TimeSeriesFile::Ok) {
        showMessageBox(tr("The selected file does not contain\nvalid series data!"), this);
        return false;
    }
    const int rows = DensityModel::rowCountFor(m_istrat, m_nsrf);
    m_densities.clear();
    for (int i = 0; i < rows; ++i)
        m_densities << read.values.value(i, 0.0);
    UpdateTableModel();
    return true;
}

bool DensityDialog::saveFile(const QString& fileName)
{
    if (!TableDialogSteps::chosenFileWritable(this, fileName))
        return false;
    m_model->CollectDensities();
    return TableDialogSteps::writeFile(fileName, TimeSeriesFile::composeValues(m_model->getData()))
           == TableDialogSteps::FileWrite::Written;
}

void DensityDialog::loadClicked()
{
    const QString name = TableDialogSteps::chooseSeriesFileToOpen(this);
    if (!name.isEmpty())
        loadFile(name);
}

void DensityDialog::saveClicked()
{
    const QString name = TableDialogSteps::chooseSeriesFileToSave(this);
    if (!name.isEmpty())
        saveFile(name);
}
