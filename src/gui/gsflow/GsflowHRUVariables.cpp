/*
 * Lets the user tick, rename and describe output variables in a table that mirrors the
 * hruVariables map. The caller fills the map and calls FillTable before running the dialog; accept
 * rebuilds the map from the rows, and the caller reads it afterwards. Between those two points
 * typed edits exist in the table alone, whereas clear works on the map and then redraws the table
 * from it.
 */
#include "gui/gsflow/GsflowHRUVariables.h"

#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XTableWidget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>

#include <utility>

GsflowHRUVariables::GsflowHRUVariables(QWidget* parent, QString settingsFile)
    : XTableStateDialog(parent, 1, std::move(settingsFile))
{
    setObjectName(QStringLiteral("GsflowHRUVariables"));
    m_SettingsGroup = QStringLiteral("Dialogs/GsflowHRUVariables");
    // Creates the table and the buttons, so it has to come before the table is handed to
    // m_stateTable and before the buttons are connected.
    buildForm();
    m_stateTable = table;
    restoreState();
    connect(pbOK, &QPushButton::clicked, this, &GsflowHRUVariables::accept);
    connect(pbCancel, &QPushButton::clicked, this, &GsflowHRUVariables::reject);
    connect(pbClear, &QPushButton::clicked, this, &GsflowHRUVariables::clear);
}

void GsflowHRUVariables::buildForm()
{
    setWindowTitle(tr("Select Analytes"));
    setModal(true);
    setSizeGripEnabled(true);
    resize(733, 515);
    auto* grid = new QGridLayout(this);
    auto* group = new QGroupBox(tr("Output Variables"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* groupLayout = new QGridLayout(group);
    table = new XTableWidget(group);
    table->setObjectName(QStringLiteral("table"));
    table->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Variable"), tr("Value"), tr("Description")});
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->verticalHeader()->hide();
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    groupLayout->addWidget(table, 0, 0);
    grid->addWidget(group, 0, 0);
    auto* buttons = new QHBoxLayout;
    pbClear = new QPushButton(tr("Clear &Selection"), this);
    pbClear->setObjectName(QStringLiteral("pbClear"));
    buttons->addWidget(pbClear);
    buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    // Push buttons in a dialog are auto-default unless told otherwise. Turning this off keeps
    // Enter, pressed while working in the table, from triggering a button and closing the dialog.
    for (QPushButton* button : {pbClear, pbOK, pbCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    grid->addLayout(buttons, 1, 0);
}

// Can be called repeatedly: the row count is set to the size of the map and each cell is written
// anew. Rows come out in the map's key order, that is sorted by variable name.
void GsflowHRUVariables::FillTable()
{
    table->setLineWidth(1);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setRowCount(hruVariables.size());
    int row = 0;
    for (auto it = hruVariables.cbegin(); it != hruVariables.cend(); ++it, ++row) {
        // The name is editable like the description, and accept uses whatever text stands here as
        // the key.
        setCellEditableText(table, row, 0, it.key());
        setCellCheckItem(table, row, 1, it.value().selected);
        setCellEditableText(table, row, 2, it.value().description);
        table->item(row, 2)->setWhatsThis(it.value().description);
        table->setRowHeight(row, 26);
    }
}

void GsflowHRUVariables::clear()
{
    // Changes the dialog's own map at once, not just the check marks.
    // GSFLOWOCDialog::editVariables still ignores it on Cancel, as it copies the map back after
    // acceptance alone.
    for (HRUVariableSetting& setting : hruVariables)
        setting.selected = false;
    FillTable();
}

void GsflowHRUVariables::accept()
{
    // Emptied first so that a renamed row does not leave its former name behind: changing "a" to
    // "b" yields just "b".
    hruVariables.clear();
    for (int row = 0; row < table->rowCount(); ++row) {
        HRUVariableSetting setting;
        // The tick is read from the item's edit value and not from its check state, so the cell
        // must have an item, which FillTable provides.
        setting.selected = table->item(row, 1)->data(Qt::EditRole).toBool();
        setting.description = getCellText(table, row, 2);
        // Inserting under an existing key replaces its entry, so of two rows with the same name
        // the lower one remains.
        hruVariables.insert(getCellText(table, row, 0), setting);
    }
    XTableStateDialog::accept();
}
