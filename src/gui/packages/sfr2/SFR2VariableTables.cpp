/*
 * Builds the three-column tables of the reach and vertex dialogs, fills their value cells from a
 * reach and reads them back. tableRows() ties it together: entry i describes table row i, so
 * filling, saving, checking and enabling all find a field by its row number. The calls have an
 * order: setVariableRows() creates the rows, showSFR2Fields() puts in the value cells, and only
 * then can setIsfroptCellStates() and saveSFR2Fields() work on them.
 */
#include "gui/packages/sfr2/SFR2VariableTables.h"

#include "core/project/ProjectSession.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "gui/widgets/StoredSplitterSizes.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XPushButton.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/model/ModelChangeMark.h"
#include "core/model/PackageModelServices.h"
#include "core/model/ZMt3dData.h"
#include "gui/packages/sfr2/SFR2FieldForms.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTableWidget>

namespace {

const int kVariableRowHeight = 27;

// Replaces all flags, so the cell can be neither edited nor selected but is not greyed. A cell
// without an item is left alone.
void setCellEnabledOnly(QTableWidget* table, int row, int column)
{
    if (QTableWidgetItem* item = table->item(row, column))
        item->setFlags(Qt::ItemIsEnabled);
}

}  // namespace

void markSFR2ProjectModified(ProjectSession* session)
{
    if (session)
        session->markChanged();
}

void saveSplitterSizes(const QString& settingsFile, const QString& settingsGroup, const QSplitter* splitter)
{
    StoredSplitterSizes(settingsFile, settingsGroup).store(splitter);
}

void restoreSplitterSizes(const QString& settingsFile, const QString& settingsGroup, QSplitter* splitter)
{
    // The stream tables take most of the height.
    StoredSplitterSizes(settingsFile, settingsGroup).restore(splitter, {8000, 3500});
}

void editSpeciesValues(QWidget* parent, const ZModflowPackage* package, QList<double>& values, const QString& title,
                       const QString& settingsFile)
{
    ConcentrationDialog dialog(parent, package, values, title, settingsFile);
    if (dialog.exec() == QDialog::Accepted)
        values = dialog.getConcentrations();
}

void formatVariableTable(QTableWidget* table)
{
    table->setLineWidth(1);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(kVariableRowHeight);
    // The value column (1) is left out, because its flags are set where its items are made.
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setRowHeight(row, kVariableRowHeight);
        setCellEnabledOnly(table, row, 0);
        setCellEnabledOnly(table, row, 2);
    }
}

void setVariableRows(QTableWidget* table, const QList<SFR2VariableRow>& rows)
{
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({QObject::tr("Variable"), QObject::tr("Value"), QObject::tr("Description")});
    table->verticalHeader()->setVisible(false);
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setRowCount(rows.size());
    // Column 1 stays empty here; showSFR2Fields() fills it with an item or a widget, depending on
    // the field.
    for (int row = 0; row < rows.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(rows.at(row).variable));
        auto* description = new QTableWidgetItem(rows.at(row).description);
        description->setToolTip(rows.at(row).description);
        description->setWhatsThis(rows.at(row).description);
        table->setItem(row, 2, description);
    }
    // Comes last, since it sets flags on items that must already be in the table.
    formatVariableTable(table);
}

namespace {

using ReachField = RecordField<ZModflowSFR2Cell>;

// One table row: the field it shows, the form that words it and the place whose tips it uses. The
// pointers are borrowed from the field and form tables and kept in static lists, so those tables
// must not be rebuilt or moved. A default row has a null field, which valueField() relies on.
struct TableRow {
    const ReachField* field = nullptr;
    const RecordFieldForm* form = nullptr;
    const RecordFormPlace* place = nullptr;
};

// The reach dialog's form of the field, whose texts the vertex table's value rows show too.
const RecordFieldForm* cellFormOf(const ReachField* field)
{
    const RecordFieldForms& forms = SFR2FieldForms::forms();
    // Fields are matched by address, not by name, which works because both sides come from the one
    // table of reachFields().
    for (const RecordFieldForm* form : forms.cellForms())
        if (&forms.fieldOf(ZModflowSFR2Package::reachFields(), *form) == field)
            return form;
    return nullptr;
}

// The reach table takes the cell forms in their own order. The vertex table starts with the
// kVertexValueCount values, worded by the reach dialog's forms, and goes on with the shape forms.
// This order is the row order on screen.
QList<TableRow> buildRows(SFR2Table kind)
{
    const RecordFieldTable<ZModflowSFR2Cell>& fields = ZModflowSFR2Package::reachFields();
    const RecordFieldForms& forms = SFR2FieldForms::forms();
    QList<TableRow> rows;
    if (kind == SFR2Table::Reach) {
        for (const RecordFieldForm* form : forms.cellForms())
            rows.append({&forms.fieldOf(fields, *form), form, &form->cellPlace()});
        return rows;
    }
    for (int slot = 0; slot < ZModflowSFR2Package::kVertexValueCount; ++slot) {
        // Every vertex value needs a cell form of its own field, as the pointer is used at once.
        const RecordFieldForm* form = cellFormOf(fields.shapeField(slot));
        rows.append({fields.shapeField(slot), form, &form->cellPlace()});
    }
    for (const RecordFieldForm* form : forms.shapeForms())
        rows.append({&forms.fieldOf(fields, *form), form, &form->shapePlace(false)});
    return rows;
}

// The rows of a table, in row order.
const QList<TableRow>& tableRows(SFR2Table kind)
{
    // Each list is built on the first call and then kept, so the returned reference stays valid
    // for later calls.
    static const QList<TableRow> reach = buildRows(SFR2Table::Reach);
    static const QList<TableRow> vertex = buildRows(SFR2Table::Vertex);
    return kind == SFR2Table::Reach ? reach : vertex;
}

// True for the fields typed as a number; flags, texts and per-species lists have other cells and
// are not checked as text.
bool isValueField(const ReachField& field)
{
    return field.realMember() || field.isWhole();
}

const ReachField* valueField(SFR2Table kind, int row)
{
    // value() gives a default row for a number outside the list, so callers may pass -1 or a row
    // past the end and get null.
    const TableRow shown = tableRows(kind).value(row);
    return shown.field && isValueField(*shown.field) ? shown.field : nullptr;
}

QString formText(const char* source)
{
    return source ? SFR2FieldForms::forms().text(source) : QString();
}

}  // namespace

QList<SFR2VariableRow> sfr2FieldRows(SFR2Table kind, const ModelUnitText& units)
{
    const RecordFieldForms& forms = SFR2FieldForms::forms();
    QList<SFR2VariableRow> rows;
    for (const TableRow& row : tableRows(kind))
        rows.append({forms.fieldLabel(*row.form, units), forms.placeTip(*row.form, *row.place),
                     formText(row.place->valueTip())});
    return rows;
}

bool sfr2IsValueRow(SFR2Table kind, int row)
{
    return valueField(kind, row) != nullptr;
}

// Each kind of field gets its own sort of cell. A text field whose place takes no dialog choices
// matches no branch, and its value cell is left as it was.
void showSFR2Fields(QTableWidget* table, SFR2Table kind, const ZModflowSFR2Cell& reach,
                    const QMap<QString, QString>& observationPoints)
{
    const QList<TableRow>& rows = tableRows(kind);
    for (int row = 0; row < rows.size(); ++row) {
        const ReachField& field = *rows.at(row).field;
        const QString valueTip = formText(rows.at(row).place->valueTip());
        if (isValueField(field)) {
            // get() gives a double for whole fields too; the cast drops the decimals, so 3.0 shows
            // as 3.
            const double value = field.get(reach);
            setShownValueCell(table, row, field.isWhole() ? QString::number(int(value)) : sfr2ValueText(value));
        } else if (field.isFlag()) {
            setCellCheckItem(table, row, 1, reach.*field.flagMember());
        } else if (field.isText() && rows.at(row).place->takesDialogChoices()) {
            setCellComboBox(table, row, 1, reach.*field.textMember(), observationPoints, valueTip);
        } else if (field.isSeries()) {
            setCellEditButton(table, row, valueTip);
        }
    }
}

// The branches mirror showSFR2Fields() and must stay in step with it. Per-species lists have no
// branch here, since their cell is only a button and holds no value to read.
void saveSFR2Fields(QTableWidget* table, SFR2Table kind, ZModflowSFR2Cell& reach)
{
    const QList<TableRow>& rows = tableRows(kind);
    for (int row = 0; row < rows.size(); ++row) {
        const ReachField& field = *rows.at(row).field;
        if (isValueField(field)) {
            // The present value is handed over as the fallback for a cell that was not changed, so
            // the reach must still hold what the table was filled from.
            const double stored = field.get(reach);
            field.set(reach, field.isWhole() ? double(shownInteger(table, row, int(stored))) : shownValue(table, row, stored));
        } else if (field.isFlag()) {
            reach.*field.flagMember() = getCellCheckItem(table, row, 1) != 0;
        } else if (field.isText() && rows.at(row).place->takesDialogChoices()) {
            reach.*field.textMember() = getCellComboBoxData(table, row, 1).toString();
        }
    }
}

QString sfr2FieldRefusal(SFR2Table kind, int row, const QString& text)
{
    const ReachField* field = valueField(kind, row);
    // Three cases give an empty message: no value row, a field without a rule, and a text the rule
    // accepts.
    if (!field || !field->entryRule().isGiven() || field->entryRule().accepts(text))
        return QString();
    const RecordEntryRule& rule = field->entryRule();
    return rule.refusal(ZModflowSFR2Package::reachFields().text(rule.message()));
}

QString sfr2StoredFieldText(SFR2Table kind, int row, const ZModflowSFR2Cell& reach)
{
    const ReachField* field = valueField(kind, row);
    if (!field)
        return QString();
    return field->isWhole() ? QString::number(int(field->get(reach))) : sfr2RestoredText(field->get(reach));
}

void setCellEditButton(QTableWidget* table, int row, const QString& toolTip)
{
    auto* button = new XPushButton(table, row, 1, QObject::tr("Edit..."));
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    setCellWidgetAndResizeRow(table, row, 1, button);
}

// The order carries meaning: None stands for type -1 and Headwater boundary, at position 1, for
// type 0. A name put in between would shift the types after it.
QStringList sfr2BoundaryTypeNames()
{
    return {QObject::tr("None"), QObject::tr("Headwater boundary"), QObject::tr("Precipitation boundary"),
            QObject::tr("Runoff boundary"), QObject::tr("Constant-concentration boundary")};
}

QString sfr2ValueText(double value)
{
    // 1234567.8 shows as 1234567.8 here and as 1.23457e+06 in sfr2RestoredText().
    return QString::number(value, 'G', 12);
}

QString sfr2RestoredText(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', 6);
}

void setShownValueCell(QTableWidget* table, int row, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The second copy of the text is what changedText() compares with. It is set before the item
    // joins the table, so the table does not report these steps as edits. Showing a cell anew
    // replaces the item and its remembered text.
    item->setData(Qt::UserRole, text);
    table->setItem(row, 1, item);
}

namespace {

// The cell's text when the person changed it; none when it still shows what it was given.
bool changedText(const QTableWidget* table, int row, QString& text)
{
    const QTableWidgetItem* item = table->item(row, 1);
    // A row without an item counts as unchanged. The comparison is by text, so 5 retyped as 5.0
    // counts as changed and is read again.
    if (!item || item->text() == item->data(Qt::UserRole).toString())
        return false;
    text = item->text();
    return true;
}

}  // namespace

// One third shows as 0.333333333333; left alone, the cell gives back the full stored value and not
// those 12 digits.
double shownValue(const QTableWidget* table, int row, double stored)
{
    QString text;
    return changedText(table, row, text) ? toDoubleOrZero(text) : stored;
}

int shownInteger(const QTableWidget* table, int row, int stored)
{
    QString text;
    // Spaces around the number do not matter, so " 7 " gives 7, but 2.5 is no integer and gives 0.
    return changedText(table, row, text) ? text.simplified().toInt() : stored;
}

void setIsfroptCellStates(QTableWidget* table, SFR2Table kind, int isfropt, QWidget* unsaturatedGroup)
{
    if (isfropt < 0 || isfropt > 3)
        return;
    const QList<TableRow>& rows = tableRows(kind);
    for (int row = 0; row < rows.size(); ++row) {
        QTableWidgetItem* item = table->item(row, 1);
        // Rows that hold a widget without an item, and fields that ISFROPT does not decide, keep
        // their state. Filling the table again makes new, enabled items, so this has to run after
        // each fill.
        if (!item || !rows.at(row).field->listedByOption())
            continue;
        const bool on = rows.at(row).field->listedFor(isfropt);
        // A switched-off cell keeps its text, so saveSFR2Fields() still reads it and the reach's
        // value is not lost.
        item->setFlags(on ? Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable : Qt::NoItemFlags);
    }
    if (unsaturatedGroup)
        unsaturatedGroup->setEnabled(isfropt >= 2);
}
