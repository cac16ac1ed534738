// The checks the PEST settings dialog runs on every changed cell: rules the cell editors cannot
// enforce (typed numbers, pairs of variables, fitting choices) and the ties of parameters that are
// switched off. A refused value is put back to the stored one at once.
#include "gui/pest/PestDialog.h"

#include "gui/widgets/TableCellHelpers.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/widgets/XTableWidget.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestData.h"
#include "core/project/ProjectSession.h"
#include "core/pest/PestLQSRData.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/pest/PestRegularizationData.h"
#include "core/pest/PestSVDData.h"

#include <QScopedValueRollback>
#include <QTableWidget>

#include <limits>

namespace {

// Runs behind the tables' cellChanged signals: a slot leaves at once while m_checksPaused is set,
// otherwise marks the project changed, reads the cell and judges its text. The set-up is only read
// here, as the source of the value a refusal puts back; writing to it is left to the Store
// methods. Writing into a cell emits cellChanged again, so the resets run with the checks paused.
// The parameter and group slots pause for their whole run because they may also change other
// cells, while the others pause only inside refuseCell.
constexpr double kLargestValue = std::numeric_limits<double>::max();

QString simplifiedCellText(QTableWidget* table, int row, int column)
{
    return getCellText(table, row, column).simplified();
}

// PHIABANDON's switch-off value, read as a whole number: "-1" and "-01", not "-1.0".
bool readsMinusOne(const QString& text)
{
    // toInt sets ok before the right side of && reads it, so the order of the two operands
    // matters.
    bool ok = false;
    return text.toInt(&ok, 10) == -1 && ok;
}

bool isAnyNumber(const QString& text)
{
    // The lower limit is the negated maximum because numeric_limits<double>::min() is the smallest
    // positive normal number, not the most negative one.
    return isValidDouble(text, -kLargestValue, kLargestValue);
}

// Sets a cell's text as an editable item, the item kept when there is one.
void putEditableText(QTableWidget* table, int row, int column, const QString& text)
{
    // A cell that was never given an item returns null here. The calls below can each emit
    // cellChanged, so a caller must hold m_checksPaused.
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        table->setItem(row, column, new QTableWidgetItem(text));
        item = table->item(row, column);
    } else {
        item->setText(text);
    }
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    item->setToolTip(QString());
}

}  // namespace

void PestDialog::markSettingsEdited()
{
    // The dialog may run without a session, and then there is no project to mark.
    if (m_session)
        m_session->markChanged();
}

void PestDialog::refuseCell(QTableWidget* table, int row, int column, const QString& message, const QString& storedText)
{
    // The cell still shows the refused text while the message is up. What comes back is the value
    // stored in the set-up, not the last accepted entry: with 1 stored, 5 typed and accepted, then
    // "abc", the cell returns to 1.
    UserInteraction::warning(message + QStringLiteral("\n\n"));
    // The rollback restores the former state rather than clearing the flag, so a caller that had
    // already paused the checks stays paused after this returns.
    const QScopedValueRollback<bool> pause(m_checksPaused, true);
    putEditableText(table, row, column, storedText);
}

void PestDialog::ControlDataValueChanged(int row, int column)
{
    // Column 1 holds the values; the name in column 0 and the description in column 2 need no
    // check.
    if (m_checksPaused || column != 1)
        return;
    markSettingsEdited();
    if (row != RowPhiAbandon)
        return;
    const QString text = simplifiedCellText(ControlDataTable, row, column);
    // "-1" passes through the second test and "1E+30" through the first; "0" and "-1.0" pass
    // neither and are refused.
    if (!isPositiveDouble(text, kLargestValue) && !readsMinusOne(text))
        refuseCell(ControlDataTable, row, column, tr("PHIABANDON must be -1 or greater than 0."),
                   numberText(m_pest->controlData->PHIABANDON));
}

void PestDialog::LSQRValueChanged(int row, int column)
{
    if (m_checksPaused || column != 1)
        return;
    markSettingsEdited();
    const QString text = simplifiedCellText(LSQRTable, row, column);
    // The row numbers refer to the order of lsqrRows, where LSQR_ATOL is row 0 and LSQR_BTOL row
    // 1.
    if (row == RowAtol && !isValidDouble(text, 0.0, kLargestValue))
        refuseCell(LSQRTable, row, column, tr("LSQR_ATOL must be zero or greater."), numberText(m_pest->lsqr->LSQR_ATOL));
    else if (row == RowBtol && !isValidDouble(text, 0.0, kLargestValue))
        refuseCell(LSQRTable, row, column, tr("LSQR_BTOL must be zero or greater."), numberText(m_pest->lsqr->LSQR_BTOL));
}

void PestDialog::SVDValueChanged(int row, int column)
{
    if (m_checksPaused || column != 1)
        return;
    markSettingsEdited();
    if (row != RowEigThresh)
        return;
    const QString text = simplifiedCellText(SVDTable, row, column);
    // The second test keeps out 1 itself, the end of the range given to the first: 0.999 is
    // accepted, 1 is refused.
    if (!isValidDouble(text, 0.0, 1.0) || toDoubleOrZero(text) >= 1.0)
        refuseCell(SVDTable, row, column, tr("EIGTHRESH must be zero or greater and less than one."),
                   numberText(m_pest->svd->EIGTHRESH));
}

void PestDialog::RegularizationValueChanged(int row, int column)
{
    if (m_checksPaused || column != 1)
        return;
    markSettingsEdited();
    const PestRegularizationData& stored = *m_pest->regularization;
    const QString text = simplifiedCellText(RegularizationTable, row, column);
    if (row == RowWfInit) {
        if (!isPositiveDouble(text, kLargestValue))
            refuseCell(RegularizationTable, row, column, tr("WFINIT must be greater than zero."), numberText(stored.WFINIT));
    } else if (row == RowWfMin) {
        // The partner's cell is read as it stands, not the stored value, so the order of typing
        // counts. To move the pair from 0.1 and 10 to 20 and 100, WFMAX has to be entered first,
        // since 20 does not fit below 10. A WFMAX that is no number counts as 0.
        const double wfmax = toDoubleOrZero(getCellText(RegularizationTable, RowWfMax, 1));
        if (!isPositiveDouble(text, wfmax))
            refuseCell(RegularizationTable, row, column, tr("WFMIN must be greater than zero and less than MFMAX."),
                       numberText(stored.WFMIN));
    } else if (row == RowWfMax) {
        const double wfmin = toDoubleOrZero(getCellText(RegularizationTable, RowWfMin, 1));
        if (!isValidDouble(text, wfmin, kLargestValue))
            refuseCell(RegularizationTable, row, column, tr("WFMAX must be greater than WFMIN."), numberText(stored.WFMAX));
    }
}

// An equation the project would not open with: one that is more than one line or whose label
// PEST would not read (an equation still being typed passes; the PEST build holds it whole).
void PestDialog::PriorInformationValueChanged(int row, int column)
{
    if (m_checksPaused || column != 1)
        return;
    markSettingsEdited();
    // A row beyond the stored equations has nothing to go back to, so a refusal empties its cell.
    const QList<PriorInformation>& stored = m_pest->priorInformation->equations;
    const QString refused = PestPriorInformationData::equationProblem(simplifiedCellText(PriorInformationTable, row, column));
    if (!refused.isEmpty())
        refuseCell(PriorInformationTable, row, column, refused, row < stored.size() ? stored.at(row).Equation : QString());
}

void PestDialog::ParameterGroupValueChanged(int row, int column)
{
    if (m_checksPaused)
        return;
    // Held for the whole slot, because checkGroupChoices writes into the partner cell and would
    // otherwise start this slot again for that column.
    const QScopedValueRollback<bool> pause(m_checksPaused, true);
    markSettingsEdited();
    const QList<PestParameterGroup>& groups = m_pest->parameterGroups->groups;
    if (row < 0 || row >= groups.size())
        return;
    const PestParameterGroup& group = groups[row];
    const QString text = simplifiedCellText(ParameterGroupTable, row, column);
    struct NumberRule {
        int column;
        bool positive;  // else zero or greater
        QString message;
        double stored;
    };
    // Built anew for each change so that the rules carry the stored values of this row's group.
    // Unlike parameters, groups are matched by row number alone.
    const NumberRule rules[] = {
        {GroupIncrement, true, tr("DERINC must be greater than zero."), group.DERINC},
        {GroupIncrementLowerBound, false, tr("DERINCLB must be zero or greater."), group.DERINCLB},
        {GroupIncrementMultiplier, true, tr("DERINCMUL must be greater than zero."), group.DERINCMUL},
        {GroupSplitThreshold, false, tr("SPLITTHRESH must be zero or greater."), group.SPLITTHRESH},
        {GroupSplitDifference, true, tr("SPLITRELDIFF must be greater than zero."), group.SPLITRELDIFF},
    };
    for (const NumberRule& rule : rules) {
        if (rule.column != column)
            continue;
        const bool accepted = rule.positive ? isPositiveDouble(text, kLargestValue) : isValidDouble(text, 0.0, kLargestValue);
        if (!accepted)
            refuseCell(ParameterGroupTable, row, column, rule.message, numberText(rule.stored));
        // A number column has one rule, so the search ends here; the columns of choices match no
        // rule and go on to the pair check below.
        return;
    }
    if (column == GroupForceCentral || column == GroupDerivativeMethod)
        checkGroupChoices(row, column);
}

// FORCEN and DERMTHD must fit: minvar and maxprec go with always_2, switch_5 and always_5; the
// three-point methods with switch, always_2 and always_3. The other cell of the pair follows.
void PestDialog::checkGroupChoices(int row, int column)
{
    // Both cells hold the index of their choice. FORCEN counts switch, always_2, always_3,
    // switch_5, always_5 from 0 to 4, and DERMTHD counts parabolic, outside_pts, best_fit, minvar,
    // maxprec from 0 to 4.
    const int forcen = getCellInt(ParameterGroupTable, row, GroupForceCentral);
    const int dermthd = getCellInt(ParameterGroupTable, row, GroupDerivativeMethod);
    // The user's own choice stands and the partner gives way, so this does not go through
    // refuseCell. The write relies on the pause held by ParameterGroupValueChanged.
    const auto setOther = [&](int otherColumn, int index, const QString& message) {
        UserInteraction::warning(message + QStringLiteral("\n\n"));
        putEditableText(ParameterGroupTable, row, otherColumn, QString::number(index));
    };
    if (column == GroupForceCentral) {
        // FORCEN 4 with DERMTHD 0 moves DERMTHD to 3. FORCEN 1 appears in neither test because
        // always_2 goes with both families of methods.
        if ((forcen == 3 || forcen == 4) && dermthd != 3 && dermthd != 4)
            setOther(GroupDerivativeMethod, 3, tr("For the selected FORCEN option, \nDERMTHD must be \"minvar\" or \"maxprec\"."));
        else if ((forcen == 0 || forcen == 2) && dermthd >= 3)
            setOther(GroupDerivativeMethod, 0,
                     tr("For the selected FORCEN option, \nDERMTHD must be \"parabolic\", \"best_fit\", or \"outside_pts\"."));
    } else {
        // DERMTHD 1 with FORCEN 3 moves FORCEN to 0, and DERMTHD 4 with FORCEN 2 moves it to 3.
        if (dermthd >= 0 && dermthd <= 2 && forcen >= 3)
            setOther(GroupForceCentral, 0,
                     tr("For the selected DERMTHD option, FORCEN must be \"switch\", \"always_2\", or \"always_3\"."));
        else if ((dermthd == 3 || dermthd == 4) && forcen != 1 && forcen != 3 && forcen != 4)
            setOther(GroupForceCentral, 3,
                     tr("For the selected DERMTHD option, FORCEN must be \"always_2\", \"always_5\", or \"switch_5\"."));
    }
}

void PestDialog::ParameterValueChanged(int row, int column)
{
    if (m_checksPaused)
        return;
    // untieOrphans changes cells of other rows; without the pause each of those writes would enter
    // this slot again.
    const QScopedValueRollback<bool> pause(m_checksPaused, true);
    markSettingsEdited();
    switch (column) {
    case ColumnActive:
        rebuildTiedChoices();
        untieOrphans(row);
        break;
    case ColumnValue:
    case ColumnLowerBound:
    case ColumnUpperBound:
    case ColumnScale:
    case ColumnOffset:
        checkParameterNumber(row, column);
        break;
    default:
        break;
    }
}

const PestParameter* PestDialog::storedParameterOfRow(int row) const
{
    const QList<PestParameter>& stored = m_pest->parameters->parameters;
    // The name comes first because Delete and Clean Up shorten the table but not the stored list.
    // With A, B and C stored and A deleted, row 0 shows B while position 0 still holds A. The
    // pointer returned points into the stored list and holds until that list changes.
    const QString name = getCellText(ParameterTable, row, ColumnName).simplified();
    for (const PestParameter& parameter : stored)
        if (parameter.PARNME == name)
            return &parameter;
    return row >= 0 && row < stored.size() ? &stored[row] : nullptr;
}

// The bounds are the row's own cells as they stand, so that a value can be checked against a
// bound changed in the same session.
void PestDialog::checkParameterNumber(int row, int column)
{
    // Declared outside the expression so that it outlives the reference; a row without a stored
    // record is put back to the defaults of a new PestParameter.
    const PestParameter fallback;
    const PestParameter* storedPointer = storedParameterOfRow(row);
    const PestParameter& stored = storedPointer ? *storedPointer : fallback;
    const QString text = simplifiedCellText(ParameterTable, row, column);
    const double value = toDoubleOrZero(text);
    const double lower = toDoubleOrZero(getCellText(ParameterTable, row, ColumnLowerBound));
    const double upper = toDoubleOrZero(getCellText(ParameterTable, row, ColumnUpperBound));
    switch (column) {
    case ColumnValue:
        if (!isValidDouble(text, lower, upper))
            refuseCell(ParameterTable, row, column, tr("PARVAL1 must be a number that lies between PARLBND and PARUBND."),
                       numberText(stored.PARVAL1));
        break;
    case ColumnLowerBound:
        // Equal bounds are refused too. Moving a range from 1 and 10 to 20 and 50 therefore starts
        // with the upper bound, as 20 is not below 10.
        if (!isAnyNumber(text) || value >= upper)
            refuseCell(ParameterTable, row, column, tr("PARLBND must be less than PARUBND"), numberText(stored.PARLBND));
        break;
    case ColumnUpperBound:
        if (!isAnyNumber(text) || value <= lower)
            refuseCell(ParameterTable, row, column, tr("PARUBND must be greater than PARLBND."), numberText(stored.PARUBND));
        break;
    case ColumnScale:
        // Text that is no number also reads as 0 in value, as does a typed 0, so the two
        // conditions overlap on purpose of one message.
        if (!isAnyNumber(text) || value == 0.0)
            refuseCell(ParameterTable, row, column, tr("SCALE must be a non-zero number."), numberText(stored.SCALE));
        break;
    case ColumnOffset:
        if (!isAnyNumber(text))
            refuseCell(ParameterTable, row, column, tr("OFFSET must be a number."), numberText(stored.OFFSET));
        break;
    default:
        break;
    }
}
