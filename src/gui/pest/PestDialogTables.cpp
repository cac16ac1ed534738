// The seven tables of the PEST settings dialog: their rows and columns, editors and texts, how
// they are filled from the PEST set-up and how OK stores them back.
#include "gui/pest/PestDialog.h"

#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/SpinBoxDelegate.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XTableWidget.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestData.h"
#include "core/pest/PestLQSRData.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/pest/PestRegularizationData.h"
#include "core/pest/PestSVDData.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QIcon>

#include <limits>
#include <type_traits>

namespace {

// Moves values between the PEST set-up and the dialog's cells. The four variable tables are driven
// by lists of row descriptions, each naming a field, its editor and its limits; the same list
// serves filling and storing, so row order is the link between cell and field. The parameter,
// group and prior information tables are written column by column instead, with delegates as
// editors for choices and group numbers. FillTables fills first and connects the checks
// afterwards. Storing compares a number cell with the text or value it was given, and keeps the
// stored number when they agree.
constexpr double kLargestSettingValue = std::numeric_limits<double>::max();
constexpr int kTableRowHeight = 26;
// The value a real editor showed when it was filled: OK keeps the stored value while it shows it.
const char* const kShownValue = "shownValue";

// Decides both the editor a value gets and the way it is read back. Choice, Real and Integer use
// an editor widget in the cell, Check a check box item, and NumberText a plain editable text whose
// rules are enforced by the cellChanged slots rather than by an editor.
enum class CellKind { Choice, Real, Integer, Check, NumberText };

// One row of a variable table (control data, regularisation, SVD, LSQR) and the field it edits.
template <class Data>
struct VariableRow {
    QString name;
    CellKind kind;
    // The limits are read for Real and Integer rows, and the decimals for Real rows; the other
    // kinds carry them without effect.
    double minimum;
    double maximum;
    int decimals;
    QStringList choices;
    // Exactly one of the two member pointers is set, by variableRow; value and assign choose by
    // testing intField. A row with neither would read through a null member pointer.
    int Data::*intField;
    double Data::*doubleField;
    QString description;

    // An int is widened to double without loss, which lets both field types share one path through
    // filling and storing.
    double value(const Data& data) const { return intField ? data.*intField : data.*doubleField; }
    void assign(Data& data, double value) const
    {
        // The cast drops a fraction. Choice, Integer and Check cells deliver whole numbers, so
        // nothing is lost for them.
        if (intField)
            data.*intField = int(value);
        else
            data.*doubleField = value;
    }
};

// Field is deduced from the member pointer, so a row description cannot disagree with the type of
// the field it edits. Both pointers start as null and one is set below. The texts are read as
// UTF-8 because some descriptions hold typographic quotes.
template <class Data, class Field>
VariableRow<Data> variableRow(const char* name, CellKind kind, Field Data::*field, double minimum, double maximum,
                              int decimals, const QStringList& choices, const char* description)
{
    VariableRow<Data> row{QString::fromUtf8(name), kind, minimum, maximum, decimals, choices, nullptr, nullptr,
                          QString::fromUtf8(description)};
    // The branch has to be chosen at compile time: a pointer to an int member cannot be assigned
    // to a pointer to a double member, so an ordinary if would not compile. A field that is
    // neither int nor double is rejected by the compiler for the same reason.
    if constexpr (std::is_same_v<Field, int>)
        row.intField = field;
    else
        row.doubleField = field;
    return row;
}

// The field receives the position of the entry, so the order of choices is part of the stored
// meaning: for PRECIS, "single" is 0 and "double" is 1. New entries belong at the end of a list,
// or values stored earlier would show another choice.
template <class Data, class Field>
VariableRow<Data> choiceRow(const char* name, Field Data::*field, const QStringList& choices, const char* description)
{
    return variableRow(name, CellKind::Choice, field, 0, 0, 0, choices, description);
}

// The decimals limit what the spin box can show, not what the set-up can hold; a stored value with
// more digits survives as long as its cell is left alone.
template <class Data, class Field>
VariableRow<Data> realRow(const char* name, Field Data::*field, double minimum, double maximum, int decimals,
                          const char* description)
{
    return variableRow(name, CellKind::Real, field, minimum, maximum, decimals, {}, description);
}

// The limits travel as doubles and are cast back to int when the spin box is made. The largest one
// used, 2147483647, is held exactly by a double.
template <class Data, class Field>
VariableRow<Data> integerRow(const char* name, Field Data::*field, double minimum, double maximum,
                             const char* description)
{
    return variableRow(name, CellKind::Integer, field, minimum, maximum, 0, {}, description);
}

// The box is checked for any value other than 0, so the limits 0 and 1 only describe the field.
template <class Data, class Field>
VariableRow<Data> checkRow(const char* name, Field Data::*field, const char* description)
{
    return variableRow(name, CellKind::Check, field, 0, 1, 0, {}, description);
}

// Meant for values that a spin box with fixed decimals would show badly, such as 1E+30 or 5E-07.
// The limits given here are not applied to the cell; a rule such as "greater than zero" has to be
// written into the table's cellChanged slot, together with a row constant in the dialog's class.
template <class Data, class Field>
VariableRow<Data> numberRow(const char* name, Field Data::*field, const char* description)
{
    return variableRow(name, CellKind::NumberText, field, -kLargestSettingValue, kLargestSettingValue, 0, {}, description);
}

// The order of the entries is the order of the table's rows. PHIABANDON has to stay the entry with
// index 29, because ControlDataValueChanged finds it through RowPhiAbandon; an entry added or
// removed above it calls for a new value of that constant.
QVector<VariableRow<PestControlData>> controlDataRows()
{
    return {
        choiceRow("PRECIS", &PestControlData::PRECIS, {"single", "double"}, "format for writing parameter values to model input files"),
        choiceRow("DPOINT", &PestControlData::DPOINT, {"nopoint", "point"}, "include or omit decimal point in parameter values"),
        realRow("RLAMBDA1", &PestControlData::RLAMBDA1, 0, 2147483647, 3, "initial Marquardt lambda (zero or greater)"),
        realRow("RLAMFAC", &PestControlData::RLAMFAC, -2147483647, 2147483647, 3, "dictates Marquardt lambda adjustment process (not zero)"),
        realRow("PHIRATSUF", &PestControlData::PHIRATSUF, 0, 1, 3, "fractional objective function sufficient for end of current iteration (between zero and one)"),
        realRow("PHIREDLAM", &PestControlData::PHIREDLAM, 0, 1, 3, "termination criterion for Marquardt lambda search (between zero and one)"),
        integerRow("NUMLAM", &PestControlData::NUMLAM, 1, 2147483647, "maximum number of Marquardt lambdas to test (one or greater)"),
        integerRow("JACUPDATE", &PestControlData::JACUPDATE, 0, 999, "activation of Broyden’s Jacobian update procedure (between zero and 999)"),
        checkRow("LAMFORGIVE", &PestControlData::LAMFORGIVE, "treat model run failure during lambda search as high objective function"),
        checkRow("DERFORGIVE", &PestControlData::DERFORGIVE, "accommodates model failure during Jacobian runs by setting pertinent sensitivities to zero"),
        realRow("RELPARMAX", &PestControlData::RELPARMAX, 0, 2147483647, 3, "parameter relative change limit (greater than zero)"),
        realRow("FACPARMAX", &PestControlData::FACPARMAX, 0, 2147483647, 3, "parameter factor change limit (greater than zero)"),
        realRow("FACORIG", &PestControlData::FACORIG, 0, 1, 3, "minimum fraction of original parameter value in evaluating relative change (between zero and one)"),
        integerRow("IBOUNDSTICK", &PestControlData::IBOUNDSTICK, 0, 2147483647, "instructs PEST not to compute derivatives for parameter hits its bounds for the given number of times"),
        checkRow("UPVECBEND", &PestControlData::UPVECBEND, "instructs PEST to bend parameter upgrade vector if parameter hits bounds"),
        realRow("PHIREDSWH", &PestControlData::PHIREDSWH, 0, 1, 3, "sets objective function change for introduction of central derivatives (between zero and one)"),
        integerRow("NOPTSWITCH", &PestControlData::NOPTSWITCH, 1, 2147483647, "iteration before which PEST will not switch to central derivatives computation (one or greater)"),
        realRow("SPLITSWH", &PestControlData::SPLITSWH, 0, kLargestSettingValue, 3, "the factor by which the objective function rises to invoke split slope derivatives analysis until end of run"),
        checkRow("DOAUI", &PestControlData::DOAUI, "instructs PEST to implement automatic user intervention"),
        checkRow("DOSENREUSE", &PestControlData::DOSENREUSE, "instructs PEST to reuse parameter sensitivities"),
        checkRow("BOUNDSCALE", &PestControlData::BOUNDSCALE, "parameters are scaled by the inter-bounds interval if using singular value decomposition, LSQR or SVDA"),
        integerRow("NOPTMAX", &PestControlData::NOPTMAX, -2, 2147483647, "number of optimization iterations (-2 or greater)"),
        realRow("PHIREDSTP", &PestControlData::PHIREDSTP, 0.000001, kLargestSettingValue, 6, "relative objective function reduction triggering termination (greater than zero)"),
        integerRow("NPHISTP", &PestControlData::NPHISTP, 1, 2147483647, "number of successive iterations over which PHIREDSTP applies"),
        integerRow("NPHINORED", &PestControlData::NPHINORED, 1, 2147483647, "number of iterations since last drop in objective function to trigger termination"),
        realRow("RELPARSTP", &PestControlData::RELPARSTP, 0.000001, kLargestSettingValue, 6, "maximum relative parameter change triggering termination"),
        integerRow("NRELPAR", &PestControlData::NRELPAR, 1, 2147483647, "number of successive iterations over which RELPARSTP applies"),
        realRow("PHISTOPTHRESH", &PestControlData::PHISTOPTHRESH, 0, kLargestSettingValue, 6, "objective function threshold triggering termination"),
        checkRow("LASTRUN", &PestControlData::LASTRUN, "instructs PEST to undertake (or not) final model run with best parameters"),
        numberRow("PHIABANDON", &PestControlData::PHIABANDON, "objective function value at which to abandon optimization process (a positive number; set -1 to deactivate this function)"),
        checkRow("ICOV", &PestControlData::ICOV, "record covariance matrix in matrix file"),
        checkRow("ICOR", &PestControlData::ICOR, "record correlation coefficient matrix in matrix file"),
        checkRow("IEIG", &PestControlData::IEIG, "record eigenvectors in matrix file"),
        checkRow("IRES", &PestControlData::IRES, "record resolution data"),
        checkRow("JCOSAVE", &PestControlData::JCOSAVE, "save best Jacobian file as a JCO file"),
        checkRow("VERBOSEREC", &PestControlData::VERBOSEREC, "if set to “noverboserec”, parameter and observation data lists are omitted from the run record file"),
        checkRow("JCOSAVEITN", &PestControlData::JCOSAVEITN, "write current jacobian matrix to iteration-specific JCO file at the end of every optimization iteration"),
        checkRow("REISAVEITN", &PestControlData::REISAVEITN, "store best-fit residuals to iteration-specific residuals file at end of every optimization iteration"),
        checkRow("PARSAVEITN", &PestControlData::PARSAVEITN, "store iteration specific parameter value files"),
        checkRow("PARSAVERUN", &PestControlData::PARSAVERUN, "store run specific parameter value files"),
        checkRow("HEADOPT", &PestControlData::HeadObsOption, "Check to use head values at observation times for calibration. Uncheck to use head values at calculated times for calibration."),
        checkRow("DDOWNOPT", &PestControlData::DDownObsOption, "Check to use drawdown values at observation times for calibration. Uncheck to use drawdown values at calculated times for calibration."),
        checkRow("STREAMFLOWOPT", &PestControlData::StreamflowObsOption, "Check to use streamflow values at observation times for calibration. Uncheck to use streamflow values at calculated times for calibration."),
        checkRow("LAKESTAGEOPT", &PestControlData::LakeStageObsOption, "Check to use lake stage values at observation times for calibration. Uncheck to use lake stage values at calculated times for calibration."),
    };
}

// The parameter becomes the lowest value the PHIMACCEPT spin box takes. With PHIMLIM at 10 the box
// starts at 10, so a stored PHIMACCEPT of 5 would show as 10, yet remain 5 on storing while the
// box is not changed. WFINIT, WFMIN and WFMAX have to keep the indices 3, 4 and 5, which the
// checks use as RowWfInit, RowWfMin and RowWfMax.
QVector<VariableRow<PestRegularizationData>> regularizationRows(double phimlimAtOpening)
{
    return {
        realRow("PHIMLIM", &PestRegularizationData::PHIMLIM, 0, 2147483647, 6, "target measurement objective function (greater than zero)"),
        realRow("PHIMACCEPT", &PestRegularizationData::PHIMACCEPT, phimlimAtOpening, 2147483647, 6, "acceptable measurement objective function  (greater than PHIMLIM)"),
        realRow("FRACPHIM", &PestRegularizationData::FRACPHIM, 0, 0.999999, 6, "set target measurement objective function at this fraction of current measurement objective function (0 <= FRACPHIM < 1)"),
        numberRow("WFINIT", &PestRegularizationData::WFINIT, "initial regularization weight factor (greater than zero)"),
        numberRow("WFMIN", &PestRegularizationData::WFMIN, "minimum regularization weight factor (greater than zero)"),
        numberRow("WFMAX", &PestRegularizationData::WFMAX, "maximum regularization weight factor (greater than WFMIN)"),
        realRow("WFFAC", &PestRegularizationData::WFFAC, 1.000001, 2147483647, 6, "regularization weight factor adjustment factor (greater than one)"),
        realRow("WFTOL", &PestRegularizationData::WFTOL, 0, 2147483647, 6, "convergence criterion for regularization weight factor (greater than zero)"),
        checkRow("IREGADJ", &PestRegularizationData::IREGADJ, "check this box to instruct PEST to perform inter-regularization group weight factor adjustment, or to compute new relative weights for regularization observations and prior information equations"),
        checkRow("LINREG", &PestRegularizationData::LINREG, "check this box  to inform PEST that all regularization constraints are linear."),
        checkRow("REGCONTINUE", &PestRegularizationData::REGCONTINUE, "check this box to instruct PEST to continue minimizing regularization objective function even if measurement objective function less than PHIMLIM"),
        checkRow("MEMSAVE", &PestRegularizationData::MEMSAVE, "check this box to activate conservation of memory at cost of execution speed and quantity of model output"),
    };
}

// EIGTHRESH has to stay at index 1, the value of RowEigThresh, or the check of its range would
// look at another row.
QVector<VariableRow<PestSVDData>> svdRows()
{
    return {
        integerRow("MAXSING", &PestSVDData::MAXSING, 1, 2147483647, "number of singular values at which truncation occurs (greater than zero). In most cases, MAXSING should be equal to, or greater than, the maximum number of estimable parameters. "),
        numberRow("EIGTHRESH", &PestSVDData::EIGTHRESH, "eigenvalue ratio threshold for truncation (0<= EIGTHRESH < 1)"),
        checkRow("EIGWRITE", &PestSVDData::EIGWRITE, "check this option to save singular values and eigenvectors to the pest.svd file. If unchecked, only singular values are saved. "),
    };
}

// The two tolerances have to stay at indices 0 and 1, known to the checks as RowAtol and RowBtol.
// They are texts because useful tolerances can be far smaller than a spin box with a few decimals
// shows.
QVector<VariableRow<PestLQSRData>> lsqrRows()
{
    return {
        numberRow("LSQR_ATOL", &PestLQSRData::LSQR_ATOL, "LSQR algorithm atol variable (zero or greater)"),
        numberRow("LSQR_BTOL", &PestLQSRData::LSQR_BTOL, "LSQR algorithm btol variable (zero or greater)"),
        integerRow("LSQR_CONLIM", &PestLQSRData::LSQR_CONLIM, 0, 2147483647, "LSQR algorithm conlim variable (zero or greater)"),
        integerRow("LSQR_ITNLIM", &PestLQSRData::LSQR_ITNLIM, 1, 2147483647, "This is the upper limit on the number of iterations and should be set to four times the number of estimable parameters."),
        checkRow("LSQR_WRITE", &PestLQSRData::LSQR_WRITE, "check this box to instruct PEST to write output from the LSQR solver to the pest.lsq file"),
    };
}

void prepareVariableTable(QTableWidget* table, int rowCount)
{
    // clear removes items and headers but keeps the numbers of rows and columns, so the counts and
    // labels are set again after it.
    table->clear();
    table->setColumnCount(3);
    table->setRowCount(rowCount);
    table->setHorizontalHeaderLabels({QStringLiteral("Variable"), QStringLiteral("Value"), QStringLiteral("Description")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
}

// Writes one row for each description, in list order, without looking at what the table held
// before. The number passes as a double whatever the field's type, and each kind converts it to
// what its editor needs.
template <class Data>
void fillVariableTable(QTableWidget* table, const QVector<VariableRow<Data>>& rows, const Data& data)
{
    prepareVariableTable(table, rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const VariableRow<Data>& variable = rows[row];
        const double value = variable.value(data);
        setCellText(table, row, 0, variable.name);
        switch (variable.kind) {
        case CellKind::Choice:
            setCellComboBox(table, row, 1, int(value), variable.choices);
            break;
        case CellKind::Real:
            setCellDoubleSpinBox(table, row, 1, value, variable.minimum, variable.maximum, variable.decimals);
            // Read back from the box, not taken from value, because the box rounds to its decimals
            // and keeps to its limits. A PHIREDSTP of 0.0000014 shows as 0.000001 with 6 decimals;
            // remembering 0.000001 lets storeVariableTable see an untouched box and leave
            // 0.0000014 in place.
            if (auto* spin = qobject_cast<QDoubleSpinBox*>(table->cellWidget(row, 1)))
                spin->setProperty(kShownValue, spin->value());
            break;
        case CellKind::Integer:
            setCellSpinBox(table, row, 1, int(value), int(variable.minimum), int(variable.maximum));
            break;
        case CellKind::Check:
            setCellCheckItem(table, row, 1, value != 0.0);
            break;
        case CellKind::NumberText:
            // Written with the same function that storeVariableTable uses for its comparison; a
            // different format here would make untouched cells look edited and cost the digits
            // that are not shown.
            setCellEditableText(table, row, 1, PestDialog::numberText(value));
            break;
        }
        setCellText(table, row, 2, variable.description);
        table->setRowHeight(row, kTableRowHeight);
    }
}

// A number cell's value: the stored one while the cell shows it as it was written (by the fill,
// or by a check that put it back), else what the cell reads (0 when it is no number).
double numberOfCell(const QString& text, double stored, const QStringList& storedTexts)
{
    const QString simplified = text.simplified();
    // With 0.123456789 stored, the cell shows "0.123457": left alone it yields 0.123456789,
    // changed to "0.2" it yields 0.2. Typing the shown text again counts as no change. An empty
    // list of stored texts matches nothing, so the cell is then read as it is.
    return storedTexts.contains(simplified) ? stored : toDoubleOrZero(simplified);
}

// The counterpart of fillVariableTable and dependent on the same list: row n of the table is
// written to the field of entry n. The loop also stops at the table's own row count, so a table
// that was not filled stores nothing.
template <class Data>
void storeVariableTable(QTableWidget* table, const QVector<VariableRow<Data>>& rows, Data& data)
{
    for (int row = 0; row < rows.size() && row < table->rowCount(); ++row) {
        const VariableRow<Data>& variable = rows[row];
        switch (variable.kind) {
        case CellKind::Choice:
            variable.assign(data, getCellComboBoxIndex(table, row, 1));
            break;
        case CellKind::Real:
            if (auto* spin = qobject_cast<QDoubleSpinBox*>(table->cellWidget(row, 1)))
                if (spin->value() != spin->property(kShownValue).toDouble())
                    variable.assign(data, spin->value());
            break;
        case CellKind::Integer:
            variable.assign(data, getCellSpinBoxValue(table, row, 1));
            break;
        case CellKind::Check:
            variable.assign(data, getCellCheckItem(table, row, 1));
            break;
        case CellKind::NumberText: {
            // Fetched before assign overwrites the field, since it serves both as the text to
            // compare with and as the value to keep.
            const double stored = variable.value(data);
            variable.assign(data, numberOfCell(getCellText(table, row, 1), stored, {PestDialog::numberText(stored)}));
            break;
        }
        }
    }
}

// An item of the big tables, made without measuring its row (500 rows would take long).
void putItem(QTableWidget* table, int row, int column, const QString& text, bool editable)
{
    auto* item = new QTableWidgetItem(text);
    // A cell that is not editable cannot be selected either. This is used for the parameter names,
    // which have to stay fixed while the dialog is open because stored records are looked up by
    // them.
    item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::ItemIsEnabled);
    // The table takes ownership of the item and deletes the one it replaces.
    table->setItem(row, column, item);
}

// One column header: its caption, the hint shown under the mouse and the text for What's This
// help. An empty string leaves that part blank.
struct HeaderText {
    QString text;
    QString toolTip;
    QString whatsThis;
};

// The list sets both the number and the order of columns, so for the parameter and group tables it
// has to follow the column enums of the dialog's class, through which cells are addressed
// everywhere else.
void setHeaders(QTableWidget* table, const QList<HeaderText>& headers)
{
    table->setColumnCount(headers.size());
    for (int column = 0; column < headers.size(); ++column) {
        // New items are made at each fill because the callers clear the table first, which takes
        // the old header items with it.
        auto* item = new QTableWidgetItem(headers[column].text);
        item->setToolTip(headers[column].toolTip);
        item->setWhatsThis(headers[column].whatsThis);
        table->setHorizontalHeaderItem(column, item);
    }
}

void setPowerIconHeader(QTableWidget* table, int column)
{
    // There is a header item only after setHeaders has run, so this has to follow it; without one,
    // nothing happens.
    if (QTableWidgetItem* item = table->horizontalHeaderItem(column))
        item->setIcon(QIcon(QStringLiteral(":/images/gv/power32.png")));
}

// A choice delegate of fixed entries whose values are the indices as text.
ComboBoxDelegate* indexChoices(QObject* parent, const QStringList& texts)
{
    // The cell text is the number that is stored: choosing "fixed" in the PARTRANS column writes
    // "2", which getCellInt later reads as 2. The order of texts therefore fixes what a stored
    // number means, and untieOrphans compares with "3" for "tied".
    auto* delegate = new ComboBoxDelegate(parent);
    for (int index = 0; index < texts.size(); ++index)
        delegate->m_Items.append({texts[index], QString::number(index)});
    // Called once the entries are complete, as in setTiedChoices, so that the delegate takes up
    // the whole list.
    delegate->UpdateDataList();
    return delegate;
}

// Replaces a column's delegate (the one it replaces goes once its editor, if any, is gone).
void replaceDelegate(QTableWidget* table, int column, QAbstractItemDelegate* delegate)
{
    // Needed because the search fills the parameter table a second time. The table does not own
    // its column delegates, so a replaced one would otherwise stay with the dialog until that
    // closes. The first fill usually finds no delegate to replace.
    QAbstractItemDelegate* previous = table->itemDelegateForColumn(column);
    table->setItemDelegateForColumn(column, delegate);
    if (previous)
        previous->deleteLater();
}

const PestParameter* storedRecord(const QList<PestParameter>& stored, int row, const QString& name)
{
    // The record at the row's own position is tried first. While no row has been removed this
    // finds it with one comparison; searching by name from the top would take 125250 comparisons
    // for 500 rows (1 + 2 + ... + 500). It also gives two rows of the same name their own records
    // as long as positions agree.
    if (row < stored.size() && stored[row].PARNME == name)
        return &stored[row];
    // After a removal the positions no longer match, and the first record with the name is taken.
    // The search is case-sensitive.
    for (const PestParameter& parameter : stored)
        if (parameter.PARNME == name)
            return &parameter;
    return nullptr;
}

QString groupNumberText(double value)
{
    // Fifteen significant digits, against six in numberText, so that 1.23456789 is shown in full
    // in the group table instead of as 1.23457.
    return QStringLiteral("%1").arg(value, 0, 'G', 15);
}

}  // namespace

// Meant to run once, with a PEST set-up present, since the fills read m_pest without testing it. A
// second run would connect the checks twice and report each refusal twice; a later refill calls
// the single Fill method with the checks paused.
void PestDialog::FillTables()
{
    FillControlDataTable();
    FillParameterTable();
    FillParameterGroupTable();
    FillPriorInformationTable();
    FillRegularizationTable();
    FillSVDTable();
    FillLSQRTable();
    // Connected after the last fill, because putting items into a table emits cellChanged and
    // would mark the project as changed before the user had touched anything.
    connect(ControlDataTable, &QTableWidget::cellChanged, this, &PestDialog::ControlDataValueChanged);
    connect(ParameterTable, &QTableWidget::cellChanged, this, &PestDialog::ParameterValueChanged);
    connect(ParameterGroupTable, &QTableWidget::cellChanged, this, &PestDialog::ParameterGroupValueChanged);
    connect(SVDTable, &QTableWidget::cellChanged, this, &PestDialog::SVDValueChanged);
    connect(RegularizationTable, &QTableWidget::cellChanged, this, &PestDialog::RegularizationValueChanged);
    connect(LSQRTable, &QTableWidget::cellChanged, this, &PestDialog::LSQRValueChanged);
    connect(PriorInformationTable, &QTableWidget::cellChanged, this, &PestDialog::PriorInformationValueChanged);
}

void PestDialog::FillControlDataTable()
{
    // An index outside the entries falls back to the first one. The boxes need their entries
    // before this runs, or a stored index would be taken as out of range. Storing writes the index
    // shown, so a fallback becomes the stored value with OK.
    cbMode->setCurrentIndex(m_pest->OperationMode >= 0 && m_pest->OperationMode < cbMode->count() ? m_pest->OperationMode : 0);
    cbSolver->setCurrentIndex(m_pest->Solver >= 0 && m_pest->Solver < cbSolver->count() ? m_pest->Solver : 0);
    fillVariableTable(ControlDataTable, controlDataRows(), *m_pest->controlData);
}

void PestDialog::FillRegularizationTable()
{
    // PHIMLIM is passed as it is stored at this moment and sets the lower limit of the PHIMACCEPT
    // box.
    fillVariableTable(RegularizationTable, regularizationRows(m_pest->regularization->PHIMLIM), *m_pest->regularization);
}

void PestDialog::FillSVDTable()
{
    fillVariableTable(SVDTable, svdRows(), *m_pest->svd);
}

void PestDialog::FillLSQRTable()
{
    fillVariableTable(LSQRTable, lsqrRows(), *m_pest->lsqr);
}

// Runs at opening and again after a search, and builds the table from nothing both times: headers,
// delegates, choices of ties, then rows. On the second run the cellChanged slots are connected, so
// the caller has to hold m_checksPaused.
void PestDialog::FillParameterTable()
{
    QTableWidget* table = ParameterTable;
    const QList<PestParameter>& parameters = m_pest->parameters->parameters;
    table->clear();
    // Twelve headers in the order of ParameterColumn, from ColumnName to ColumnOffset; a column
    // added to one has to be added to the other at the same place.
    setHeaders(table, {{QStringLiteral("PARNME"), tr("parameter name"), tr("parameter name")},
                       {QString(), tr("Activate or deactivate a specific parameter"), tr("Activate or deactivate a specific parameter")},
                       {QStringLiteral("Description"), tr("Optional description of the parameters"), QString()},
                       {QStringLiteral("PARVAL1"), tr("initial parameter value"), tr("initial parameter value")},
                       {QStringLiteral("PARLBND"), tr("parameter lower bound"), tr("parameter lower bound")},
                       {QStringLiteral("PARUBND"), tr("parameter upper bound"), tr("parameter upper bound")},
                       {QStringLiteral("PARTRANS"), tr("parameter transformation"), tr("parameter transformation")},
                       {QStringLiteral("PARCHGLIM"), tr("type of parameter change limit"), tr("type of parameter change limit")},
                       {QStringLiteral("PARGP"), tr("parameter group number"), tr("parameter group number")},
                       {QStringLiteral("PARTIED"), tr("the name of the parameter to which the specific parameter is tied"),
                        tr("the name of the parameter to which the specific parameter is tied")},
                       {QStringLiteral("SCALE"), tr("multiplicaiton parameter for parameter"), tr("multiplicaiton parameter for parameter")},
                       {QStringLiteral("OFFSET"), tr("value to add to parameter"), tr("value to add to parameter")}});
    setPowerIconHeader(table, ColumnActive);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(false);
    table->setColumnWidth(ColumnName, 80);
    table->setColumnWidth(ColumnActive, 27);
    table->setColumnWidth(ColumnDescription, 120);

    replaceDelegate(table, ColumnTransform, indexChoices(this, {QStringLiteral("none"), QStringLiteral("log-transform"),
                                                                QStringLiteral("fixed"), QStringLiteral("tied")}));
    replaceDelegate(table, ColumnChangeLimit, indexChoices(this, {QStringLiteral("relative"), QStringLiteral("factor")}));
    // Group numbers run from 1 to the number of groups, so with 10 groups the editor offers 1 to
    // 10.
    replaceDelegate(table, ColumnGroup, new SpinBoxDelegate(1, m_pest->parameterGroups->groups.size(), 1, this));
    // The member has to point to the new delegate before setTiedChoices runs, as that fills
    // whichever delegate the member names.
    m_tiedDelegate = new ComboBoxDelegate(this);
    replaceDelegate(table, ColumnTiedTo, m_tiedDelegate);
    // The names come from the stored list because the table's cells are empty at this point, and
    // reading them from the table would leave nothing but "none" to choose.
    setTiedChoices(m_pest->parameters->GetParameterNames(true));

    table->setRowCount(parameters.size());
    for (int row = 0; row < parameters.size(); ++row) {
        const PestParameter& parameter = parameters[row];
        // The name is the one cell of the row written as not editable; storing, checking and the
        // ties depend on it.
        putItem(table, row, ColumnName, parameter.PARNME, false);
        setCellCheckItem(table, row, ColumnActive, parameter.isActive != 0);
        putItem(table, row, ColumnDescription, parameter.Description, true);
        putItem(table, row, ColumnValue, numberText(parameter.PARVAL1), true);
        putItem(table, row, ColumnLowerBound, numberText(parameter.PARLBND), true);
        putItem(table, row, ColumnUpperBound, numberText(parameter.PARUBND), true);
        putItem(table, row, ColumnTransform, QString::number(parameter.PARTRANS), true);
        putItem(table, row, ColumnChangeLimit, QString::number(parameter.PARCHGLIM), true);
        putItem(table, row, ColumnGroup, QString::number(parameter.PARGP), true);
        // The cell holds the name as it is spelled in the record, which is also the value of the
        // matching entry in the delegate; the upper case belongs to the shown entry alone.
        putItem(table, row, ColumnTiedTo, parameter.PARTIED, true);
        putItem(table, row, ColumnScale, numberText(parameter.SCALE), true);
        putItem(table, row, ColumnOffset, numberText(parameter.OFFSET), true);
    }
    // Set in one pass at the end, since putItem leaves the height of its row alone.
    setParameterRowHeights();
}

void PestDialog::setTiedChoices(const QStringList& activeNames)
{
    // The delegate is made in FillParameterTable, and before that there are no choices to set.
    if (!m_tiedDelegate)
        return;
    m_tiedDelegate->m_Items.clear();
    m_tiedDelegate->m_Items.append({QStringLiteral("none"), QStringLiteral("none")});
    // Each entry pairs the text shown with the value written to the cell. For a parameter named
    // "hk_1" the list shows "HK_1" and the cell receives "hk_1", which untieOrphans can then
    // compare directly with the names in the table.
    for (const QString& name : activeNames)
        m_tiedDelegate->m_Items.append({name.toUpper(), name});
    m_tiedDelegate->UpdateDataList();
}

// Row n shows group n of the stored list, and the checks and StoreParameterGroups rely on that
// same position. The order of the headers has to follow GroupColumn.
void PestDialog::FillParameterGroupTable()
{
    QTableWidget* table = ParameterGroupTable;
    const QList<PestParameterGroup>& groups = m_pest->parameterGroups->groups;
    table->clear();
    setHeaders(table,
               {{QStringLiteral("Description"), tr("optional description of parameter group"), tr("optional description of parameter group")},
                {QStringLiteral("INCTYP"), tr("method by which parameter increments are calculated"),
                 tr("method by which parameter increments are calculated")},
                {QStringLiteral("DERINC"), tr("absolute or relative parameter increment"), tr("absolute or relative parameter increment")},
                {QStringLiteral("DERINCLB"), tr("lower bound of relative parameter increment\nignored if INCTYP= \"absolute\""),
                 tr("lower bound of relative parameter increment. ignored if INCTYP= \"absolute\"")},
                {QStringLiteral("FORCEN"), tr("determine whether higher order derivatives calculation is undertaken"),
                 tr("determine whether higher order derivatives calculation is undertaken")},
                {QStringLiteral("DERINCMUL"), tr("derivative increment multiplier when undertaking\nhigher order derivatives calculation"),
                 tr("derivative increment multiplier when undertaking higher order derivatives calculation")},
                {QStringLiteral("DERMTHD"), tr("method of higher order derivatives calculation"), tr("method of higher order derivatives calculation")},
                {QStringLiteral("SPLITTHRESH"), tr("slope threshold for split slope analysis;\ngreater than zero (or zero to deactivate)"),
                 tr("slope threshold for split slope analysis; greater than zero (or zero to deactivate)")},
                {QStringLiteral("SPLITRELDIFF"), tr("relative slope difference threshold for action (greater than zero)"), QString()},
                {QStringLiteral("SPLITACTION"), tr("see sec. 3.5.7 of the PEST manual for details"),
                 tr("see sec. 3.5.7 of the PEST manual for details")}});
    replaceDelegate(table, GroupIncrementType, indexChoices(this, {QStringLiteral("relative"), QStringLiteral("absolute"),
                                                                   QStringLiteral("rel_to_max")}));
    // checkGroupChoices tests these positions as bare numbers, 3 and 4 being switch_5 and
    // always_5. A change of order here has to be made there as well.
    replaceDelegate(table, GroupForceCentral,
                    indexChoices(this, {QStringLiteral("switch"), QStringLiteral("always_2"), QStringLiteral("always_3"),
                                        QStringLiteral("switch_5"), QStringLiteral("always_5")}));
    // The pair check depends on this order too: 0 to 2 are the three-point methods, 3 and 4 are
    // minvar and maxprec.
    replaceDelegate(table, GroupDerivativeMethod,
                    indexChoices(this, {QStringLiteral("parabolic"), QStringLiteral("outside_pts"), QStringLiteral("best_fit"),
                                        QStringLiteral("minvar"), QStringLiteral("maxprec")}));
    replaceDelegate(table, GroupSplitAction,
                    indexChoices(this, {QStringLiteral("smaller"), QStringLiteral("zero"), QStringLiteral("previous")}));
    table->setRowCount(groups.size());
    for (int row = 0; row < groups.size(); ++row) {
        const PestParameterGroup& group = groups[row];
        putItem(table, row, GroupDescription, group.Description, true);
        putItem(table, row, GroupIncrementType, QString::number(group.INCTYP), true);
        // The number cells use the fifteen-digit text, whereas a refused entry is put back with
        // six digits; StoreParameterGroups recognises both.
        putItem(table, row, GroupIncrement, groupNumberText(group.DERINC), true);
        putItem(table, row, GroupIncrementLowerBound, groupNumberText(group.DERINCLB), true);
        putItem(table, row, GroupForceCentral, QString::number(group.FORCEN), true);
        putItem(table, row, GroupIncrementMultiplier, groupNumberText(group.DERINCMUL), true);
        putItem(table, row, GroupDerivativeMethod, QString::number(group.DERMTHD), true);
        putItem(table, row, GroupSplitThreshold, groupNumberText(group.SPLITTHRESH), true);
        putItem(table, row, GroupSplitDifference, groupNumberText(group.SPLITRELDIFF), true);
        putItem(table, row, GroupSplitAction, QString::number(group.SPLITACTION), true);
        table->setRowHeight(row, kTableRowHeight);
    }
}

// Row n belongs to equation n, a link that both the check and the storing use. The check looks at
// column 1 alone, so a click on the box in column 0 passes without being judged.
void PestDialog::FillPriorInformationTable()
{
    QTableWidget* table = PriorInformationTable;
    const QList<PriorInformation>& equations = m_pest->priorInformation->equations;
    table->clear();
    const QString activation = tr("activate or deactivate prior information");
    setHeaders(table, {{QString(), activation, activation}, {QStringLiteral("Prior Information"), QString(), QString()}});
    setPowerIconHeader(table, 0);
    table->verticalHeader()->hide();
    // The default width is meant for the narrow column of boxes; stretching the last section then
    // gives the equation the rest of the table's width.
    table->horizontalHeader()->setDefaultSectionSize(27);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setRowCount(equations.size());
    for (int row = 0; row < equations.size(); ++row) {
        setCellCheckItem(table, row, 0, equations[row].isActive != 0);
        putItem(table, row, 1, equations[row].Equation, true);
        table->setRowHeight(row, kTableRowHeight);
    }
}

void PestDialog::StoreControlData()
{
    // The entries of both boxes are stored by position, the same numbers FillControlDataTable
    // selects them with.
    m_pest->OperationMode = cbMode->currentIndex();
    m_pest->Solver = cbSolver->currentIndex();
    storeVariableTable(ControlDataTable, controlDataRows(), *m_pest->controlData);
}

// Builds a new list from the rows, top to bottom, and replaces the stored one with it. This is how
// rows removed by Delete or Clean Up leave the set-up, and the order of the table becomes the
// stored order. The search calls it as well as OK, so it has to leave a list that can be filled
// from again.
void PestDialog::StoreParameters()
{
    QTableWidget* table = ParameterTable;
    // A copy, so that the pointers returned by storedRecord stay valid whatever happens to the
    // set-up's own list. Qt's lists share their data until one is changed, so the copy costs
    // little.
    const QList<PestParameter> stored = m_pest->parameters->parameters;
    QList<PestParameter> parameters;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString name = getCellText(table, row, ColumnName).simplified();
        // Starting from the stored record keeps what the table does not show (DERCOM) and the
        // full precision of values the table shows rounded.
        const PestParameter* previous = storedRecord(stored, row, name);
        PestParameter parameter = previous ? *previous : PestParameter();
        // The stored value is passed in by the caller before the field is overwritten. A row with
        // no stored record gets an empty list of texts, so its cells are read as typed and never
        // replaced by the defaults of a new record.
        const auto number = [&](int column, double storedValue) {
            return numberOfCell(getCellText(table, row, column), storedValue,
                                previous ? QStringList{numberText(storedValue)} : QStringList());
        };
        parameter.PARNME = name;
        parameter.Description = getCellText(table, row, ColumnDescription).simplified();
        parameter.isActive = getCellCheckItem(table, row, ColumnActive);
        // With a PARVAL1 of 0.00123456789 stored, the cell reads "0.00123457" and the full value
        // is kept; the same holds for the other numbers passed through the lambda.
        parameter.PARVAL1 = number(ColumnValue, parameter.PARVAL1);
        parameter.PARLBND = number(ColumnLowerBound, parameter.PARLBND);
        parameter.PARUBND = number(ColumnUpperBound, parameter.PARUBND);
        parameter.PARTRANS = getCellInt(table, row, ColumnTransform);
        parameter.PARCHGLIM = getCellInt(table, row, ColumnChangeLimit);
        parameter.PARGP = getCellInt(table, row, ColumnGroup);
        parameter.SCALE = number(ColumnScale, parameter.SCALE);
        parameter.OFFSET = number(ColumnOffset, parameter.OFFSET);
        parameters.append(parameter);
    }
    // The new list has to be in place before the ties are entered, because enterTie addresses a
    // parameter by its row in that list.
    m_pest->parameters->parameters = parameters;
    // The ties are chosen among the parameters' own names, each of which the rule of PEST's names
    // passed where it was found.
    for (int row = 0; row < parameters.size(); ++row)
        m_pest->parameters->enterTie(row, getCellText(table, row, ColumnTiedTo).simplified());
}

void PestDialog::StoreParameterGroups()
{
    QTableWidget* table = ParameterGroupTable;
    QList<PestParameterGroup>& groups = m_pest->parameterGroups->groups;
    // Groups are changed in place and none is added or removed, so fields without a column keep
    // their values without any copying.
    for (int row = 0; row < groups.size() && row < table->rowCount(); ++row) {
        PestParameterGroup& group = groups[row];
        const auto number = [&](int column, double storedValue) {
            // Two texts count as unchanged: the fifteen digits of the fill and the six digits
            // refuseCell writes. With a DERINC of 0.123456789, a refused entry leaves "0.123457"
            // in the cell, and the stored value still comes through whole.
            return numberOfCell(getCellText(table, row, column), storedValue,
                                {groupNumberText(storedValue), numberText(storedValue)});
        };
        group.Description = getCellText(table, row, GroupDescription).simplified();
        group.INCTYP = getCellInt(table, row, GroupIncrementType);
        group.DERINC = number(GroupIncrement, group.DERINC);
        group.DERINCLB = number(GroupIncrementLowerBound, group.DERINCLB);
        group.FORCEN = getCellInt(table, row, GroupForceCentral);
        group.DERINCMUL = number(GroupIncrementMultiplier, group.DERINCMUL);
        group.DERMTHD = getCellInt(table, row, GroupDerivativeMethod);
        group.SPLITTHRESH = number(GroupSplitThreshold, group.SPLITTHRESH);
        group.SPLITRELDIFF = number(GroupSplitDifference, group.SPLITRELDIFF);
        group.SPLITACTION = getCellInt(table, row, GroupSplitAction);
    }
}

// Stops at the first equation that is refused and returns the reason; an empty string means that
// the equations were taken. Rows before the refused one are already stored by then, and the
// refused row's own box has been stored too, so a caller has to treat the result as a partly
// stored table.
QString PestDialog::StorePriorInformation()
{
    PestPriorInformationData& prior = *m_pest->priorInformation;
    for (int row = 0; row < prior.equations.size() && row < PriorInformationTable->rowCount(); ++row) {
        prior.equations[row].isActive = getCellCheckItem(PriorInformationTable, row, 0);
        // The equation goes through enterEquation rather than straight into the field, so that its
        // text is judged once more when it is stored; the check at typing lets unfinished
        // equations pass.
        if (const QString refused = prior.enterEquation(row, getCellText(PriorInformationTable, row, 1).simplified());
            !refused.isEmpty())
            return refused;
    }
    return QString();
}

void PestDialog::StoreRegularizationData()
{
    // PHIMLIM is needed here only to build the list. Storing does not read a row's limits, so it
    // makes no difference that the value may have changed since the table was filled.
    storeVariableTable(RegularizationTable, regularizationRows(m_pest->regularization->PHIMLIM), *m_pest->regularization);
}

void PestDialog::StoreSVDData()
{
    storeVariableTable(SVDTable, svdRows(), *m_pest->svd);
}

void PestDialog::StoreLSQRData()
{
    storeVariableTable(LSQRTable, lsqrRows(), *m_pest->lsqr);
}
