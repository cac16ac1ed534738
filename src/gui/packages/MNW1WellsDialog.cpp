#include "packages/MNW1WellsDialog.h"

#include "common/GuidKey.h"
#include "common/MessageFunctions.h"
#include "common/QInt32Item.h"
#include "packages/ModflowMNW1Dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int kWellRowHeight = 22;
constexpr int kLongestName = 32;

QPushButton* button(const char* name, const char* text, bool autoDefault)
{
    auto* pushButton = new QPushButton(QString::fromLatin1(text));
    pushButton->setObjectName(QLatin1String(name));
    pushButton->setAutoDefault(autoDefault);
    return pushButton;
}

QTableWidgetItem* wellCheckItem(bool on)
{
    auto* item = new QInt32Item(on ? 1 : 0);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    return item;
}

bool isChecked(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item && item->data(Qt::EditRole).toInt() != 0;
}

// The message a well name earns; empty for a name that passes.
QString nameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Well name may not be blank.\n\n");
    if (name.contains(QLatin1Char(' ')))
        return QStringLiteral("Well name may not contain space.\n\n");
    if (name.size() > kLongestName)
        return QStringLiteral("Well name is limited to 32 characters.\n\n");
    return QString();
}

}  // namespace

MNW1WellsDialog::MNW1WellsDialog(ModflowMNW1Dialog* parent, ZModflowData* model) : XDialog(parent), m_model(model)
{
    bool waiting = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/MNW1WellsDialog");
    m_bSilentClose = true;
    setWindowTitle(QStringLiteral("MNW1 Wells"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);
    resize(604, 477);
    const QFont font(QStringLiteral("Segoe UI"), 9);
    table = new QTableWidget;
    table->setObjectName(QStringLiteral("table"));
    table->setFont(font);
    pbAdd = button("pbAdd", "&Add", false);
    pbDelete = button("pbDelete", "&Delete", false);
    pbOK = button("pbOK", "&OK", true);
    pbCancel = button("pbCancel", "&Cancel", false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {pbAdd, pbDelete, pbOK, pbCancel}) {
        b->setFont(font);
        buttons->addWidget(b);
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(table, 0, 0);
    layout->addLayout(buttons, 1, 0);
    connect(pbAdd, &QPushButton::clicked, this, &MNW1WellsDialog::addClicked);
    connect(pbDelete, &QPushButton::clicked, this, &MNW1WellsDialog::deleteClicked);
    connect(pbOK, &QPushButton::clicked, this, &MNW1WellsDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &MNW1WellsDialog::reject);
    SetupTable();
    FillTable(parent ? parent->wells : QList<ZModflowMNW1Well>());
    restoreState();
    restoreWaitCursor(waiting);
}

void MNW1WellsDialog::SetupTable()
{
    table->setColumnCount(6);
    table->setHorizontalHeaderLabels({QStringLiteral("Well #"), QStringLiteral("On"), QStringLiteral("Multinode"),
                                      QStringLiteral("Output"), QStringLiteral("Well Name"), QStringLiteral("GUID")});
    table->setLineWidth(1);
    table->verticalHeader()->hide();
    table->verticalHeader()->setFixedWidth(22);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setColumnHidden(Key, true);
    table->setSortingEnabled(true);
    const int widths[] = {60, 60, 60, 60, 100, 20};
    for (int column = 0; column < 6; ++column)
        table->setColumnWidth(column, widths[column]);
    const QList<QPair<int, const char*>> tips = {
        {On, "Check/uncheck the box to turn on/off the well"},
        {Multinode, "Check the box if the well is a multi-node well"},
        {Output, "Check/uncheck the box to turn on/off\nthe time-series output of the well"},
        {WellName, "This the name of the well, limited 32 characters.\nBlank and spaces are not allowed"}};
    for (const auto& tip : tips)
        table->horizontalHeaderItem(tip.first)->setToolTip(QString::fromLatin1(tip.second));
}

void MNW1WellsDialog::FillTable(const QList<ZModflowMNW1Well>& shown)
{
    table->setRowCount(0);
    table->setSortingEnabled(false);
    for (const ZModflowMNW1Well& well : shown)
        appendRow(well);
    table->setSortingEnabled(true);
    if (table->rowCount() > 0)
        table->setCurrentCell(table->rowCount() - 1, Number);
}

void MNW1WellsDialog::appendRow(const ZModflowMNW1Well& well)
{
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, Number, new QTableWidgetItem(QString::number(row + 1)));
    table->setItem(row, On, wellCheckItem(well.isOn));
    table->setItem(row, Multinode, wellCheckItem(well.isMultiNode));
    table->setItem(row, Output, wellCheckItem(!well.exclude));
    auto* name = new QTableWidgetItem(well.WellName);
    name->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
    table->setItem(row, WellName, name);
    table->setItem(row, Key, new QTableWidgetItem(well.GUID));
    table->setRowHeight(row, kWellRowHeight);
    table->setSortingEnabled(sorting);
}

void MNW1WellsDialog::addClicked()
{
    ZModflowMNW1Well well;
    // An underscore, not a blank: the name has to pass this dialog's own check.
    well.WellName = QStringLiteral("well_%1").arg(table->rowCount() + 1);
    well.exclude = true;
    appendRow(well);
}

void MNW1WellsDialog::deleteClicked()
{
    const int row = table->currentRow();
    if (row < 0)
        return;
    if (table->rowCount() <= 1) {
        showMessageBox(QStringLiteral("At least one well is required.\n\n"), this);
        return;
    }
    deletedWellKeys.append(table->item(row, Key)->text());
    table->removeRow(row);
    renumber();
}

void MNW1WellsDialog::renumber()
{
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    for (int row = 0; row < table->rowCount(); ++row)
        table->item(row, Number)->setText(QString::number(row + 1));
    table->setSortingEnabled(sorting);
}

bool MNW1WellsDialog::CheckWellNames()
{
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString problem = nameProblem(table->item(row, WellName)->text().simplified());
        if (!problem.isEmpty()) {
            showMessageBox(problem, this);
            return false;
        }
    }
    return true;
}

void MNW1WellsDialog::accept()
{
    if (!CheckWellNames())
        return;
    wells.clear();
    for (int row = 0; row < table->rowCount(); ++row) {
        ZModflowMNW1Well well;
        well.isOn = isChecked(table, row, On);
        well.isMultiNode = isChecked(table, row, Multinode);
        well.WellName = table->item(row, WellName)->text().simplified();
        well.exclude = !isChecked(table, row, Output);
        well.GUID = table->item(row, Key)->text();
        wells.append(well);
    }
    saveState();
    QDialog::accept();
}
