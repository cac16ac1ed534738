#include "gui/maps/BasemapDialog.h"
#include "gui/app/OwnBaseMapList.h"

#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/maps/BasemapModel.h"
#include "gui/maps/XBasemapProxyModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

BasemapDialog::BasemapDialog(QMap<QString, OSMData>& catalogue, QWidget* parent, QString settingsFile)
    : XTableStateDialog(parent, 1, std::move(settingsFile)), m_model(new BasemapModel(catalogue, this, settingsFilePath())),
      m_proxy(new XBasemapProxyModel(this)),
      m_table(new QTableView(this))
{
    m_SettingsGroup = "Dialogs/BasemapDialog";
    setWindowTitle("Base Map");
    resize(834, 503);
    setFont(QFont("Segoe UI", 9));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    m_table->setItemDelegateForColumn(3, new SpinBoxDelegate(0, 25, 1, this));
    m_table->setItemDelegateForColumn(4, new SpinBoxDelegate(1, 25, 1, this));
    m_table->setItemDelegateForColumn(5, new SpinBoxDelegate(1, 1000, 10, this));
    m_table->setItemDelegateForColumn(6, new SpinBoxDelegate(0, 100, 10, this));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(26);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setSourceModel(m_model);
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSectionsClickable(true);
    for (int column = 0; column < m_model->m_ColumnWidths.size(); ++column)
        m_table->setColumnWidth(column, m_model->m_ColumnWidths[column]);
    m_table->setColumnHidden(BasemapModel::GuidColumn, true);
    if (m_proxy->rowCount() > 0)
        m_table->selectRow(0);

    auto* buttons = new QHBoxLayout;
    pbSetAsDefault = new QPushButton("Save as &Default Maps", this);
    pbSetAsDefault->setToolTip("Save as default settings for new sessions.");
    pbLoadDefault = new QPushButton("&Load Default Maps", this);
    pbAdd = new QPushButton("&Add", this);
    pbDelete = new QPushButton("&Delete", this);
    pbOK = new QPushButton("&OK", this);
    pbCancel = new QPushButton("&Cancel", this);
    buttons->addWidget(pbSetAsDefault);
    buttons->addWidget(pbLoadDefault);
    buttons->addStretch();
    for (QPushButton* b : {pbAdd, pbDelete, pbOK, pbCancel})
        buttons->addWidget(b);
    for (QPushButton* b : {pbSetAsDefault, pbLoadDefault, pbAdd, pbDelete, pbOK, pbCancel})
        b->setAutoDefault(false);
    layout->addLayout(buttons);
    connect(pbSetAsDefault, &QPushButton::clicked, this, &BasemapDialog::SetAsDefaultClicked);
    connect(pbLoadDefault, &QPushButton::clicked, this, &BasemapDialog::LoadDefaultMapsClicked);
    connect(pbAdd, &QPushButton::clicked, this, &BasemapDialog::AddClicked);
    connect(pbDelete, &QPushButton::clicked, this, &BasemapDialog::DeleteClicked);
    connect(pbOK, &QPushButton::clicked, this, &BasemapDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &BasemapDialog::reject);
    m_stateTable = m_table;
    restoreState();
}

void BasemapDialog::OKClicked()
{
    m_model->ApplyToCatalogue();
    accept();
}

void BasemapDialog::SetAsDefaultClicked()
{
    m_model->SaveAsDefault();
}

void BasemapDialog::LoadDefaultMapsClicked()
{
    m_model->LoadFromFile(OwnBaseMapList::path());
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        m_table->setRowHeight(row, 26);
}

void BasemapDialog::AddClicked()
{
    m_model->AddMap();
}

void BasemapDialog::DeleteClicked()
{
    const QModelIndex current = m_table->currentIndex();
    if (current.isValid())
        m_model->RemoveRow(m_proxy->mapToSource(current).row());
}
