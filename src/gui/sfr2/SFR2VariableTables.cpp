#include "sfr2/SFR2VariableTables.h"

#include "app/GAppData.h"
#include "app/ZAppContext.h"
#include "dialogs/ConcentrationDialog.h"
#include "common/TableCellHelpers.h"
#include "common/ValueFunctions.h"
#include "common/XPushButton.h"
#include "packages/RecordFieldTable.h"
#include "packages/ZModflowSFR2Package.h"
#include "sfr2/SFR2FieldForms.h"

#include <QHeaderView>
#include <QSettings>
#include <QSplitter>
#include <QTableWidget>

#include <limits>

namespace {

const int kVariableRowHeight = 27;
const double kLargestReachValue = std::numeric_limits<double>::max();

void setCellEnabledOnly(QTableWidget* table, int row, int column)
{
    if (QTableWidgetItem* item = table->item(row, column))
        item->setFlags(Qt::ItemIsEnabled);
}

}  // namespace

void markSFR2ProjectModified()
{
    if (appContext())
        appContext()->modified = true;
}

void saveSplitterSizes(const QString& settingsGroup, const QSplitter* splitter)
{
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup);
    const QList<int> sizes = splitter->sizes();
    settings.setValue(QStringLiteral("spv0"), sizes.value(0));
    settings.setValue(QStringLiteral("spv1"), sizes.value(1));
}

void restoreSplitterSizes(const QString& settingsGroup, QSplitter* splitter)
{
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(settingsGroup);
    splitter->setSizes({settings.value(QStringLiteral("spv0"), 8000).toInt(),
                        settings.value(QStringLiteral("spv1"), 3500).toInt()});
}

void editSpeciesValues(QWidget* parent, ZModflowData* model, QList<double>& values, const QString& title)
{
    ConcentrationDialog dialog(parent, model, values, title);
    if (dialog.exec() == QDialog::Accepted)
        values = dialog.getConcentrations();
}

void formatVariableTable(QTableWidget* table)
{
    table->setLineWidth(1);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(kVariableRowHeight);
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
    for (int row = 0; row < rows.size(); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(rows.at(row).variable));
        auto* description = new QTableWidgetItem(rows.at(row).description);
        description->setToolTip(rows.at(row).description);
        description->setWhatsThis(rows.at(row).description);
        table->setItem(row, 2, description);
    }
    formatVariableTable(table);
}

namespace {

using ReachField = RecordField<ZModflowSFR2Cell>;

// The fields of a table's first rows, in row order.
QList<const ReachField*> tableFields(SFR2Table kind)
{
    const RecordFieldTable<ZModflowSFR2Cell>& fields = ZModflowSFR2Package::reachFields();
    QList<const ReachField*> shown;
    if (kind == SFR2Table::Vertex) {
        for (int slot = 0; slot < ZModflowSFR2Package::kVertexValueCount; ++slot)
            shown << fields.shapeField(slot);
        return shown;
    }
    const RecordFieldForms& forms = SFR2FieldForms::forms();
    for (const RecordFieldForm* form : forms.cellForms())
        shown << &forms.fieldOf(fields, *form);
    return shown;
}

const ReachField* rowField(SFR2Table kind, int row)
{
    return tableFields(kind).value(row, nullptr);
}

// The field's place among the reach dialog's rows, whose texts both tables show.
const RecordFormPlace& fieldPlace(const ReachField& field)
{
    const RecordFieldForms& forms = SFR2FieldForms::forms();
    for (const RecordFieldForm* form : forms.cellForms())
        if (&forms.fieldOf(ZModflowSFR2Package::reachFields(), *form) == &field)
            return form->cellPlace();
    static const RecordFormPlace none;
    return none;
}

}  // namespace

QList<SFR2VariableRow> sfr2FieldRows(SFR2Table kind)
{
    const RecordFieldForms& forms = SFR2FieldForms::forms();
    QList<SFR2VariableRow> rows;
    for (const ReachField* field : tableFields(kind)) {
        const RecordFormPlace& place = fieldPlace(*field);
        rows.append({QString::fromLatin1(place.label()), forms.text(place.tip()), {}});
    }
    return rows;
}

int sfr2FieldRowCount(SFR2Table kind)
{
    return tableFields(kind).size();
}

void showSFR2Fields(QTableWidget* table, SFR2Table kind, const ZModflowSFR2Cell& reach)
{
    const QList<const ReachField*> fields = tableFields(kind);
    for (int row = 0; row < fields.size(); ++row) {
        const double value = fields.at(row)->get(reach);
        setShownValueCell(table, row, fields.at(row)->isWhole() ? QString::number(int(value)) : sfr2ValueText(value));
    }
}

void saveSFR2Fields(const QTableWidget* table, SFR2Table kind, ZModflowSFR2Cell& reach)
{
    const QList<const ReachField*> fields = tableFields(kind);
    for (int row = 0; row < fields.size(); ++row) {
        const ReachField& field = *fields.at(row);
        const double stored = field.get(reach);
        field.set(reach, field.isWhole() ? double(shownInteger(table, row, int(stored))) : shownValue(table, row, stored));
    }
}

QString sfr2FieldRefusal(SFR2Table kind, int row, const QString& text)
{
    const ReachField* field = rowField(kind, row);
    if (!field || !field->entryRule().isGiven() || field->entryRule().accepts(text))
        return QString();
    const RecordEntryRule& rule = field->entryRule();
    return rule.refusal(ZModflowSFR2Package::reachFields().text(rule.message()));
}

QString sfr2StoredFieldText(SFR2Table kind, int row, const ZModflowSFR2Cell& reach)
{
    const ReachField* field = rowField(kind, row);
    if (!field)
        return QString();
    return field->isWhole() ? QString::number(int(field->get(reach))) : sfr2RestoredText(field->get(reach));
}

QString sfr2WeightRefusal(const QString& text)
{
    return isValidDouble(text.simplified(), 0.0, kLargestReachValue) ? QString() : QObject::tr("WEIGHT must be >= 0.\n\n");
}

QList<SFR2VariableRow> sfr2ReachRows()
{
    return {
        {QStringLiteral("GAGE [-]"),
         QObject::tr("Check this box to designate the stream reach as a gaging reach, and instruct the Gage Package "
                     "to output the simulation results (streamflow, depth, etc) at the gaging reach."),
         {}},
        {QStringLiteral("OBSPT [-]"),
         QObject::tr("If GAGE is checked and an observation point with streamflow observations is selected, they "
                     "will be used by PEST in the parameter estimation process."),
         QObject::tr("If GAGE is checked and an observation point is selected, the calculated streamflows at the "
                     "gaging reach will be used by PEST to compare with the observed streamflow at the observation "
                     "point.")},
        {QStringLiteral("WEIGHT [-]"),
         QObject::tr("If multiple stream reaches are linked to the same observation point, the weighted average of "
                     "the calculated streamflow values at those reaches are used to compare with the observed flow. "),
         {}},
        {QStringLiteral("DISPCOEF [L^2/T]"),
         QObject::tr("Click the Edit button to specify stream dispersion coefficient associated with the current "
                     "reach. The stream dispersion coefficient can vary for each species. The specified values are "
                     "used by the Streamflow Transport (SFT) package of MT3D-USGS."),
         {}},
        {QStringLiteral("INITCONC [M/L^3]"),
         QObject::tr("Click the Edit button to specify initial stream constituent concentration associated with the "
                     "current reach. The specified values are used by the Streamflow Transport (SFT) package of "
                     "MT3D-USGS."),
         {}},
    };
}

void setCellEditButton(QTableWidget* table, int row, const QString& toolTip)
{
    auto* button = new XPushButton(table, row, 1, QObject::tr("Edit..."));
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    setCellWidgetAndResizeRow(table, row, 1, button);
}

QStringList sfr2BoundaryTypeNames()
{
    return {QObject::tr("None"), QObject::tr("Headwater boundary"), QObject::tr("Precipitation boundary"),
            QObject::tr("Runoff boundary"), QObject::tr("Constant-concentration boundary")};
}

QString sfr2ValueText(double value)
{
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
    item->setData(Qt::UserRole, text);
    table->setItem(row, 1, item);
}

namespace {

// The cell's text when the person changed it; none when it still shows what it was given.
bool changedText(const QTableWidget* table, int row, QString& text)
{
    const QTableWidgetItem* item = table->item(row, 1);
    if (!item || item->text() == item->data(Qt::UserRole).toString())
        return false;
    text = item->text();
    return true;
}

}  // namespace

double shownValue(const QTableWidget* table, int row, double stored)
{
    QString text;
    return changedText(table, row, text) ? toDoubleOrZero(text) : stored;
}

int shownInteger(const QTableWidget* table, int row, int stored)
{
    QString text;
    return changedText(table, row, text) ? text.simplified().toInt() : stored;
}

void setIsfroptCellStates(QTableWidget* table, SFR2Table kind, int isfropt, QWidget* unsaturatedGroup)
{
    if (isfropt < 0 || isfropt > 3)
        return;
    const QList<const ReachField*> fields = tableFields(kind);
    for (int row = 0; row < fields.size(); ++row) {
        QTableWidgetItem* item = table->item(row, 1);
        if (!item || !fields.at(row)->listedByOption())
            continue;
        const bool on = fields.at(row)->listedFor(isfropt);
        item->setFlags(on ? Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable : Qt::NoItemFlags);
    }
    if (unsaturatedGroup)
        unsaturatedGroup->setEnabled(isfropt >= 2);
}
