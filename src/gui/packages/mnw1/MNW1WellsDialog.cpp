/*
 * Edits a list of wells in a table and hands back a new list, leaving the caller's own list alone.
 * The constructor copies the parent's wells into m_shown and fills a row from each; accept later
 * builds `wells` from the rows, starting from the m_shown well with the same key so that fields
 * without a column survive. The hidden key column is thus the link between a row and its well,
 * whatever the sorting or renaming. deletedWellKeys collects the keys of removed rows; the caller
 * should use it and `wells` only after the dialog was accepted.
 */
#include "gui/packages/mnw1/MNW1WellsDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/packages/mnw1/MNW1WellForms.h"
#include "gui/packages/mnw1/ModflowMNW1Dialog.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

constexpr int kWellRowHeight = 22;
constexpr int kLongestName = 32;

// Inside a dialog a QPushButton is autoDefault unless told otherwise, so each button states it.
// Only OK asks for it, so Enter goes to OK even while another button has the focus.
QPushButton* button(const char* name, const char* text, bool autoDefault)
{
    auto* pushButton = new QPushButton(QString::fromLatin1(text));
    pushButton->setObjectName(QLatin1String(name));
    pushButton->setAutoDefault(autoDefault);
    return pushButton;
}

using Well = ZModflowMNW1Well;

// A well's field at its column: a flag a check item (1 or 0, the opposite where the column shows
// it inverted), a text edited in place (read back simplified), a hidden column's text (the key)
// as it is.
QTableWidgetItem* wellItem(const RecordField<Well>& field, const RecordFormPlace& column, const Well& well)
{
    if (field.isFlag()) {
        // Comparing with != flips the flag for an inverted column: exclude true under Output gives
        // true != true, so 0; isOn true gives true != false, so 1.
        auto* item = new QInt32Item((well.*field.flagMember() != column.isInverted()) ? 1 : 0);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        return item;
    }
    auto* item = new QTableWidgetItem(well.*field.textMember());
    if (!column.isHidden())
        item->setFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled);
    return item;
}

// The reverse of wellItem, with the same != : Output at 0 reads as false != true, so exclude
// becomes true. A cell without an item counts as an unchecked flag, while a text field then keeps
// the value the well already has.
void readWellItem(const QTableWidgetItem* item, const RecordField<Well>& field, const RecordFormPlace& column,
                  Well& well)
{
    if (field.isFlag())
        well.*field.flagMember() = (item && item->data(Qt::EditRole).toInt() != 0) != column.isInverted();
    else if (item)
        well.*field.textMember() = column.isHidden() ? item->text() : item->text().simplified();
}

// The message a well name earns; empty for a name that passes.
QString nameProblem(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Well name may not be blank.\n\n");
    // The caller's simplified() has already trimmed the name and turned inner tabs and line breaks
    // into blanks, so this one test covers them: " PW1 " arrives as "PW1" and passes, "PW  1"
    // arrives as "PW 1" and is refused.
    if (name.contains(QLatin1Char(' ')))
        return QStringLiteral("Well name may not contain space.\n\n");
    // A name of 32 characters passes, one of 33 does not.
    if (name.size() > kLongestName)
        return QStringLiteral("Well name is limited to 32 characters.\n\n");
    if (const QString problem = ZModflowMNW1Package::siteLabelProblem(name); !problem.isEmpty())
        return QStringLiteral("The well name \"%1\" is not taken: %2.\n\n").arg(name, problem);
    return QString();
}

}  // namespace

MNW1WellsDialog::MNW1WellsDialog(ModflowMNW1Dialog* parent, const QString& settingsFile)
    : XDialog(parent, settingsFile)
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
    // The columns have to exist before FillTable can set items in them.
    SetupTable();
    m_shown = parent ? parent->wells : QList<ZModflowMNW1Well>();
    FillTable(m_shown);
    restoreState();
    restoreWaitCursor(waiting);
}

void MNW1WellsDialog::SetupTable()
{
    const RecordFieldForms& forms = MNW1WellForms::forms();
    const std::vector<const RecordFieldForm*> columns = forms.columnForms();
    // The extra column is the row number, which has no form: five well fields and the number make
    // six columns, at positions 0 to 5 of the Column enum.
    table->setColumnCount(1 + int(columns.size()));
    table->setHorizontalHeaderItem(Number, new QTableWidgetItem(QStringLiteral("Well #")));
    for (const RecordFieldForm* form : columns) {
        const RecordFormPlace& column = form->columnPlace();
        forms.fieldOf(Well::fields(), *form);
        auto* header = new QTableWidgetItem(forms.text(column.label()));
        if (column.tip())
            header->setToolTip(forms.text(column.tip()));
        table->setHorizontalHeaderItem(column.position(), header);
    }
    table->setLineWidth(1);
    table->verticalHeader()->hide();
    table->verticalHeader()->setFixedWidth(22);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSortingEnabled(true);
    table->setColumnWidth(Number, 60);
    for (const RecordFieldForm* form : columns) {
        const RecordFormPlace& column = form->columnPlace();
        table->setColumnHidden(column.position(), column.isHidden());
        table->setColumnWidth(column.position(), column.width());
    }
}

void MNW1WellsDialog::FillTable(const QList<ZModflowMNW1Well>& shown)
{
    table->setRowCount(0);
    table->setSortingEnabled(false);
    for (const ZModflowMNW1Well& well : shown)
        appendRow(well);
    table->setSortingEnabled(true);
    // Delete works on the current row, so one is chosen from the start.
    if (table->rowCount() > 0)
        table->setCurrentCell(table->rowCount() - 1, Number);
}

void MNW1WellsDialog::appendRow(const ZModflowMNW1Well& well)
{
    const bool sorting = table->isSortingEnabled();
    // While sorting is on, setting the item of the sorted column can move the row at once, and the
    // remaining setItem calls would write into another well's row. The earlier state comes back at
    // the end: off during FillTable, on for a well added by hand, whose row may then move to its
    // sorted place.
    table->setSortingEnabled(false);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, Number, new QTableWidgetItem(QString::number(row + 1)));
    const RecordFieldForms& forms = MNW1WellForms::forms();
    for (const RecordFieldForm* form : forms.columnForms())
        table->setItem(row, form->columnPosition(),
                       wellItem(forms.fieldOf(Well::fields(), *form), form->columnPlace(), well));
    table->setRowHeight(row, kWellRowHeight);
    table->setSortingEnabled(sorting);
}

ZModflowMNW1Well MNW1WellsDialog::shownWell(const QString& key) const
{
    for (const ZModflowMNW1Well& well : m_shown)
        if (well.GUID == key)
            return well;
    return ZModflowMNW1Well();
}

void MNW1WellsDialog::addClicked()
{
    ZModflowMNW1Well well;
    // An underscore, not a blank: the name has to pass this dialog's own check.
    well.WellName = QStringLiteral("well_%1").arg(table->rowCount() + 1);
    // The Output column shows this flag inverted, so an added well starts with its output
    // unchecked.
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
    // The key has to be read before removeRow, which deletes the row's items.
    deletedWellKeys.append(table->item(row, Key)->text());
    table->removeRow(row);
    renumber();
}

// Numbers follow the rows as they are shown now: deleting the second of four leaves 1, 2, 3.
// Sorting is off meanwhile, because with the number column sorted a changed text could move rows
// under the loop.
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
        // Tests the same simplified text that readWellItem stores later. The first bad name ends
        // the check, so one message appears at a time.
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
    // Reached only when the names have passed, so a refused OK leaves `wells` as it was.
    wells.clear();
    const RecordFieldForms& forms = MNW1WellForms::forms();
    for (int row = 0; row < table->rowCount(); ++row) {
        // A well keeps what the table does not show (its comments).
        Well well = shownWell(table->item(row, Key)->text());
        // For an added row the loop starts from a new well, and reading the key column gives it
        // the key its row was created with.
        for (const RecordFieldForm* form : forms.columnForms())
            readWellItem(table->item(row, form->columnPosition()), forms.fieldOf(Well::fields(), *form),
                         form->columnPlace(), well);
        wells.append(well);
    }
    saveState();
    QDialog::accept();
}
