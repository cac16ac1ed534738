#include "packages/DensityDialog.h"

#include "common/MessageFunctions.h"
#include "common/TableDialogSteps.h"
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
    auto* menu = new QMenu(this);
    QAction* load = menu->addAction(tr("Load..."));
    QAction* save = menu->addAction(tr("Save..."));
    connect(load, &QAction::triggered, this, &DensityDialog::loadClicked);
    connect(save, &QAction::triggered, this, &DensityDialog::saveClicked);
    pbMoreActions->setMenu(menu);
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
    const QFont font(QStringLiteral("Segoe UI"), 9);
    auto* grid = new QGridLayout(this);
    tableView = new XTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setFont(font);
    tableView->setAlternatingRowColors(true);
    tableView->horizontalHeader()->setHighlightSections(false);
    grid->addWidget(tableView, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(font);
        buttons->addWidget(b);
        return b;
    };
    pbMoreActions = button(tr("&More Actions"), "pbMoreActions");
    pbSetValue = button(tr("&Set Value"), "pbSetValue");
    pbOK = button(tr("&OK"), "pbOK");
    pbOK->setDefault(true);
    pbCancel = button(tr("&Cancel"), "pbCancel");
    grid->addLayout(buttons, 1, 0);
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
    ValueInputDialog prompt(this, nullptr);
    prompt.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    prompt.setWindowModality(Qt::ApplicationModal);
    prompt.setWindowTitle(tr("Reset value"));
    prompt.label0->setText(tr("Density: "));
    prompt.le0->setText(QStringLiteral("0"));
    constexpr double kLargest = std::numeric_limits<double>::max();
    prompt.SetRange(-kLargest, kLargest, 1000);
    prompt.le0->selectAll();
    if (prompt.exec() != QDialog::Accepted)
        return;
    const double value = QLocale::c().toDouble(prompt.le0->text());
    for (const QModelIndex& selected : tableView->selectionModel()->selectedRows())
        m_model->setDensity(m_proxy->mapToSource(selected).row(), value);
}

bool DensityDialog::loadFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isReadable()) {
        showMessageBox(tr("Cannot read the selected file!"), this);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QStringList tokens = QString::fromLatin1(file.readAll()).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                          Qt::SkipEmptyParts);
    if (tokens.isEmpty() || tokens.first().toUpper() != QLatin1String("#SERIES")) {
        showMessageBox(tr("The selected file does not contain\nvalid series data!"), this);
        return false;
    }
    const int rows = DensityModel::rowCountFor(m_istrat, m_nsrf);
    const int count = std::min(tokens.value(2).toInt(), rows);
    m_densities.clear();
    for (int i = 0; i < rows; ++i)
        m_densities << (i < count ? QLocale::c().toDouble(tokens.value(3 + i)) : 0.0);
    UpdateTableModel();
    return true;
}

bool DensityDialog::saveFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isWritable()) {
        showMessageBox(tr("The selected file is not writable!"), this);
        return false;
    }
    m_model->CollectDensities();
    const QList<double> densities = m_model->getData();
    QByteArray text = "#SERIES\r\n1.0\r\n" + QByteArray::number(densities.size()) + "\r\n";
    for (const double value : densities)
        text += QString::number(value, 'G', 15).toLatin1() + "\r\n";
    return TableDialogSteps::writeFile(fileName, text) == TableDialogSteps::FileWrite::Written;
}

void DensityDialog::loadClicked()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("Open File"), QDir::currentPath(),
                                                      tr("Series File (*.txt)"));
    if (!name.isEmpty())
        loadFile(name);
}

void DensityDialog::saveClicked()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("Save File"), QDir::currentPath(),
                                                      tr("Series Files (*.txt)"));
    if (name.isEmpty())
        return;
    QDir::setCurrent(QFileInfo(name).absolutePath());
    saveFile(name);
}
