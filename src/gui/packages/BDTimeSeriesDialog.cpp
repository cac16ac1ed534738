#include "packages/BDTimeSeriesDialog.h"

#include "common/MessageFunctions.h"
#include "common/TableDialogSteps.h"
#include "common/TimeSeriesFile.h"
#include "common/XBaseTableProxyModel.h"
#include "common/XTableView.h"
#include "packages/BDTimeSeriesModel.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>

BDTimeSeriesDialog::BDTimeSeriesDialog(QWidget* parent, int boundaryType, const QList<double>& times,
                                       const QList<double>& values, const QString& valueLabel)
    : XDialog(parent), m_times(times), m_values(values), m_valueLabel(valueLabel)
{
    m_SettingsGroup = QStringLiteral("Dialogs/BDTimeSeriesDialog");
    setObjectName(QStringLiteral("BDTimeSeriesDialog"));
    setWindowTitle(tr("Time Series"));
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
    TableDialogSteps::addLoadSaveMenu(pbMoreActions, [this] { loadClicked(); }, [this] { saveClicked(); });
    TableDialogSteps::setUpRowEditing(tableView);
    tableView->verticalHeader()->setFixedWidth(24);
    tableView->setSortingEnabled(true);
    m_proxy = new XBaseTableProxyModel(this);
    m_proxy->setDynamicSortFilter(true);
    UpdateTableModel();
    const QString tip = boundaryType == 1   ? tr("Click to set a specified head value to the selected rows")
                        : boundaryType == 2 ? tr("Click to set a specified flow value to the selected rows")
                                            : tr("Click to set a specified value to the selected rows");
    pbSetValue->setToolTip(tip);
    pbSetValue->setWhatsThis(tip);
    connect(pbOK, &QPushButton::clicked, this, &BDTimeSeriesDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &BDTimeSeriesDialog::CancelClicked);
    connect(pbSetValue, &QPushButton::clicked, this, &BDTimeSeriesDialog::ResetClicked);
    restoreState();
}

BDTimeSeriesDialog::~BDTimeSeriesDialog()
{
    tableView->setModel(nullptr);
    delete m_model;
}

void BDTimeSeriesDialog::UpdateTableModel()
{
    tableView->setModel(nullptr);
    delete m_model;
    m_model = new BDTimeSeriesModel(m_times, m_values, m_valueLabel);
    if (m_model->m_bReady) {
        m_proxy->setSourceModel(m_model);
        m_proxy->m_SortTypes = m_model->m_SortTypes;
        tableView->setModel(m_proxy);
        TableDialogSteps::applyColumnWidths(tableView, *m_model);
    }
    tableView->selectRow(0);
}

void BDTimeSeriesDialog::OKClicked()
{
    m_model->UpdateData();
    m_values = m_model->getData();
    saveState();
    done(QDialog::Accepted);
    emit closed(this);
}

void BDTimeSeriesDialog::CancelClicked()
{
    saveState();
    done(QDialog::Rejected);
    emit closed(this);
}

void BDTimeSeriesDialog::ResetClicked()
{
    double value = 0.0;
    if (!TableDialogSteps::askValue(this, m_valueLabel, value))
        return;
    for (const QModelIndex& selected : tableView->selectionModel()->selectedRows())
        m_model->SetValue(m_proxy->mapToSource(selected).row(), value);
}

bool BDTimeSeriesDialog::loadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!TableDialogSteps::openChosenFile(this, file))
        return false;
    const TimeSeriesFile::ValuesResult read = TimeSeriesFile::readValues(file, TimeSeriesFile::Marker::Equal);
    if (read.status != TimeSeriesFile::Ok) {
        showMessageBox(tr("The selected file does not contain valid series data!"), this);
        return false;
    }
    m_values.clear();
    for (int i = 0; i < m_times.size(); ++i)
        m_values << read.values.value(i, 0.0);
    UpdateTableModel();
    return true;
}

bool BDTimeSeriesDialog::saveFile(const QString& fileName)
{
    if (!TableDialogSteps::chosenFileWritable(this, fileName))
        return false;
    m_model->UpdateData();
    return TableDialogSteps::writeFile(fileName, TimeSeriesFile::composeValues(m_model->getData()))
           == TableDialogSteps::FileWrite::Written;
}

void BDTimeSeriesDialog::loadClicked()
{
    const QString name = TableDialogSteps::chooseSeriesFileToOpen(this);
    if (!name.isEmpty())
        loadFile(name);
}

void BDTimeSeriesDialog::saveClicked()
{
    const QString name = TableDialogSteps::chooseSeriesFileToSave(this);
    if (!name.isEmpty())
        saveFile(name);
}
