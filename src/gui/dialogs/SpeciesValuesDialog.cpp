/*
 * Shows a table of numbers per species and returns the edited values without rounding the
 * untouched ones. The constructor hands over to setUp, which builds the form, fills the cells from
 * m_values and then restores the saved state. Each value cell stores the given number beside the
 * text shown for it, and cellValue uses that text to decide which of the two to return. accept
 * checks the cells, rebuilds m_values, calls valuesAccepted, raises the change mark and closes.
 */
#include "gui/dialogs/SpeciesValuesDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ModflowCell.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XTableWidget.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

#include <utility>

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
// Item data roles of a value cell: the text written into it and the exact number behind that text.
// They lie above Qt::UserRole, so they do not collide with the roles Qt uses for display and
// editing.
const int kShownTextRole = Qt::UserRole + 1;
const int kGivenValueRole = Qt::UserRole + 2;

}  // namespace

SpeciesValuesDialog::SpeciesValuesDialog(QWidget* parent, const QStringList& speciesNames,
                                         const ModelChangeMark& changed, const Identity& identity,
                                         const QString& title, const QList<ValueColumn>& columns,
                                         const QList<QList<double>>& values, int rows, QString settingsFile)
    : XTableStateDialog(parent, identity.tableStateVersion, std::move(settingsFile)), m_changed(changed), m_title(title),
      m_values(values)
{
    setUp(speciesNames, identity, columns, rows);
}

void SpeciesValuesDialog::setUp(const QStringList& speciesNames, const Identity& identity,
                                const QList<ValueColumn>& columns, int rows)
{
    const bool wait = setWaitCursor();
    setObjectName(identity.name);
    m_SettingsGroup = QStringLiteral("Dialogs/") + identity.name;
    m_bSilentClose = identity.silentClose;
    buildForm(columns);
    setWindowTitle(m_title);
    fillTable(speciesNames, rows);
    connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &SpeciesValuesDialog::HorizontalHeaderClicked);
    // The state table is set, and already filled, before restoreState runs.
    m_stateTable = table;
    restoreState();
    connect(pbOK, &QPushButton::clicked, this, &SpeciesValuesDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &SpeciesValuesDialog::reject);
    bool setByMe = wait;
    restoreWaitCursor(setByMe);
}

void SpeciesValuesDialog::buildForm(const QList<ValueColumn>& columns)
{
    resize(424, 347);
    table = new XTableWidget(this);
    table->setObjectName(QStringLiteral("table"));
    table->setColumnCount(kFirstValueColumn + columns.size());
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("Species #")));
    table->setHorizontalHeaderItem(1, new QTableWidgetItem(QStringLiteral("Species Name")));
    for (int i = 0; i < columns.size(); ++i) {
        auto* header = new QTableWidgetItem(columns.at(i).header);
        if (!columns.at(i).toolTip.isEmpty()) {
            header->setToolTip(columns.at(i).toolTip);
            header->setWhatsThis(columns.at(i).toolTip);
        }
        table->setHorizontalHeaderItem(kFirstValueColumn + i, header);
    }
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch();
    for (QPushButton* button : {pbOK, pbCancel}) {
        button->setFont(QFont(QStringLiteral("Segoe UI"), 9));
        m_buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(m_buttons);
    // The buttons are created without a parent and get the dialog as parent through addLayout.
    // setTabOrder needs both in the same window, so it has to come after that.
    setTabOrder(pbOK, pbCancel);
}

// Inserting at the index of OK puts the button after the stretch and directly left of OK. Several
// calls keep their order: the first button takes index 1 and moves OK to 2, then the second takes
// index 2.
void SpeciesValuesDialog::addButtonBeforeOK(QPushButton* button)
{
    button->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    m_buttons->insertWidget(m_buttons->indexOf(pbOK), button);
    setTabOrder(button, pbOK);
}

void SpeciesValuesDialog::fillTable(const QStringList& speciesNames, int rows)
{
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        // Without the selectable and editable flags, the number and the name can be neither
        // selected nor changed.
        number->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 0, number);
        auto* name = new QTableWidgetItem(speciesNames.value(row));
        name->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 1, name);
        // Table column 2 reads list 0, column 3 reads list 1. value() falls back to an empty list
        // and then to 0.0, so a missing or short list is no error.
        for (int column = kFirstValueColumn; column < table->columnCount(); ++column)
            setValueCell(row, column, m_values.value(column - kFirstValueColumn).value(row, 0.0));
        table->setRowHeight(row, 22);
    }
    if (rows > 0)
        table->setCurrentCell(0, 0);
}

// Fifteen digits do not hold every double: one third shows as 0.333333333333333, and reading that
// back would give a different number. The number itself is therefore stored beside its text. The
// no-value mark shows as 0 but stays intact in the stored number.
void SpeciesValuesDialog::setValueCell(int row, int column, double value)
{
    const QString text = value == ModflowCell::NoValue ? QStringLiteral("0") : QString::number(value, 'g', 15);
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    item->setData(kShownTextRole, text);
    item->setData(kGivenValueRole, value);
    table->setItem(row, column, item);
}

bool SpeciesValuesDialog::isValueColumn(int column) const
{
    return column >= kFirstValueColumn && column < table->columnCount();
}

bool SpeciesValuesDialog::askColumnValue(double& value)
{
    bool ok = false;
    value = QInputDialog::getDouble(this, m_title, QStringLiteral("Enter Value:"), 0.0, 0.0, kLargest, 12, &ok);
    return ok;
}

void SpeciesValuesDialog::setColumnValue(int column)
{
    if (table->rowCount() == 0 || !isValueColumn(column))
        return;
    double value = 0.0;
    if (!askColumnValue(value))
        return;
    for (int row = 0; row < table->rowCount(); ++row) {
        setValueCell(row, column, value);
        // With the stored text cleared, a numeric cell text no longer matches it, so cellValue
        // reads what the cell shows.
        table->item(row, column)->setData(kShownTextRole, QVariant());  // typed, not given
    }
}

void SpeciesValuesDialog::HorizontalHeaderClicked(int column)
{
    setColumnValue(column);
}

bool SpeciesValuesDialog::cellIsNumber(int row, int column) const
{
    const QTableWidgetItem* item = table->item(row, column);
    // A missing item counts as not numeric, and blanks around the number are ignored.
    return item && isValidDouble(item->text().trimmed(), -kLargest, kLargest);
}

void SpeciesValuesDialog::warnAbout(int row, int column)
{
    showMessageBox(QStringLiteral("%1 must be a numeric value.\n\n").arg(m_title), this);
    // Moving the current cell emits currentCellChanged, so callers switch the leave check off
    // before they call this.
    table->setCurrentCell(row, column);
}

// Switching on twice keeps a single connection because of UniqueConnection; with two, one move
// would run the check twice.
void SpeciesValuesDialog::checkCellsOnLeave(bool on)
{
    if (on)
        connect(table, &QTableWidget::currentCellChanged, this, &SpeciesValuesDialog::currentCellChanged,
                Qt::UniqueConnection);
    else
        disconnect(table, &QTableWidget::currentCellChanged, this, &SpeciesValuesDialog::currentCellChanged);
}

void SpeciesValuesDialog::currentCellChanged(int, int, int previousRow, int previousColumn)
{
    // The previous row is -1 when no cell was current before, and the number and name columns hold
    // nothing to check.
    if (previousRow < 0 || !isValueColumn(previousColumn))
        return;
    // The check is off while warnAbout moves the current cell back. Otherwise that move would
    // itself count as leaving a cell and call this method again.
    checkCellsOnLeave(false);
    if (!cellIsNumber(previousRow, previousColumn))
        warnAbout(previousRow, previousColumn);
    checkCellsOnLeave(true);
}

double SpeciesValuesDialog::cellValue(int row, int column) const
{
    const QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return 0.0;
    // The comparison is on text. A cell given one third that still shows 0.333333333333333 returns
    // the exact number; changed to 0.33, it returns 0.33.
    if (item->text() == item->data(kShownTextRole).toString())
        return item->data(kGivenValueRole).toDouble();
    return item->text().trimmed().toDouble();
}

void SpeciesValuesDialog::accept()
{
    // All cells are checked before m_values is touched, so a failed OK keeps the earlier values
    // and the dialog stays open. The leave check is off meanwhile because warnAbout moves the
    // current cell.
    checkCellsOnLeave(false);
    bool failed = false;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = kFirstValueColumn; column < table->columnCount(); ++column)
            if (!cellIsNumber(row, column)) {
                warnAbout(row, column);
                failed = true;
            }
    checkCellsOnLeave(true);
    if (failed)
        return;
    m_values.clear();
    // Columns form the outer list, as in the values handed to the constructor: list 0 is table
    // column 2, with one entry per row.
    for (int column = kFirstValueColumn; column < table->columnCount(); ++column) {
        QList<double> values;
        for (int row = 0; row < table->rowCount(); ++row)
            values.append(cellValue(row, column));
        m_values.append(values);
    }
    // An override of valuesAccepted already sees the new m_values, while the change mark is not
    // yet raised by this OK and the dialog is still open.
    valuesAccepted();
    m_changed.raise();
    XTableStateDialog::accept();
}
