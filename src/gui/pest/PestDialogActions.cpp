// The actions on the PEST settings dialog's parameter table: Delete, Clean Up, the search of the
// packages for parameters and the update of PARVAL1 from PEST's "pest.par".
#include "gui/pest/PestDialog.h"

#include "gui/widgets/ComboBoxDelegate.h"
#include "gui/widgets/TableCellHelpers.h"
#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XTableWidget.h"
#include "core/pest/PestData.h"
#include "core/pest/PestParameterData.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QSet>

namespace {

// Edits the rows of ParameterTable and leaves the stored parameter list alone, except in the
// search, which stores the table, lets the set-up look for parameters and fills the table again.
// Rows are matched by the name in their cells, since removing a row shifts those below it. Delete
// also rebuilds the PARTIED choices and dissolves ties left without a target. The refill and the
// update of values hold m_checksPaused, because the cellChanged slots are already connected by
// then.
constexpr int kParameterRowHeight = 26;

}  // namespace

void PestDialog::ParameterTableKeyPressed(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Delete)
        DeleteParameterClicked();
}

QStringList PestDialog::activeParameterNamesInTable() const
{
    // Holds parameter names alone; untieOrphans and setTiedChoices each put "none" in front
    // themselves.
    QStringList names;
    for (int row = 0; row < ParameterTable->rowCount(); ++row)
        if (getCellCheckItem(ParameterTable, row, ColumnActive))
            names << getCellText(ParameterTable, row, ColumnName).simplified();
    return names;
}

void PestDialog::rebuildTiedChoices()
{
    setTiedChoices(activeParameterNamesInTable());
}

void PestDialog::untieOrphans(int skipRow)
{
    QStringList targets = activeParameterNamesInTable();
    targets.prepend(QStringLiteral("none"));
    for (int row = 0; row < ParameterTable->rowCount(); ++row) {
        // Text "3" is the index of "tied" in the PARTRANS choices. With K2 tied to K1 and K1
        // switched off, K2 gets "0" and "none"; a tied row that already reads "none" stays as it
        // is.
        if (row == skipRow || getCellText(ParameterTable, row, ColumnTransform).simplified() != QLatin1String("3"))
            continue;
        if (targets.contains(getCellText(ParameterTable, row, ColumnTiedTo).simplified()))
            continue;
        ParameterTable->item(row, ColumnTransform)->setText(QStringLiteral("0"));
        if (QTableWidgetItem* tied = ParameterTable->item(row, ColumnTiedTo))
            tied->setText(QStringLiteral("none"));
        else
            ParameterTable->setItem(row, ColumnTiedTo, new QTableWidgetItem(QStringLiteral("none")));
    }
}

void PestDialog::setParameterRowHeights()
{
    for (int row = 0; row < ParameterTable->rowCount(); ++row)
        ParameterTable->setRowHeight(row, kParameterRowHeight);
}

void PestDialog::DeleteParameterClicked()
{
    const int row = ParameterTable->currentRow();
    if (row < 0) {
        UserInteraction::warning(tr("No parameter is selected"));
        return;
    }
    if (UserInteraction::current().question(tr("Delete the selected parameter?\n"), UserInteraction::Yes | UserInteraction::No,
                                            UserInteraction::No) == UserInteraction::Yes)
        ParameterTable->removeRow(row);
    // The untying passes through the cell checks, which mark the project modified.
    rebuildTiedChoices();
    // No row has the number -1, so the tie of every remaining row is examined.
    untieOrphans(-1);
    setParameterRowHeights();
}

void PestDialog::CleanUpSlot()
{
    if (!m_pest)
        return;
    // The boxes as they stand decide which parameters are active, not the list stored at opening.
    const QStringList used = m_pest->GetUsedParameterNames(activeParameterNamesInTable());
    // Bottom to top, because removeRow moves the rows below up by one. Going down with rows 1 and
    // 2 both unused, removing row 1 would bring the other to row 1 while the loop went on to row
    // 2.
    for (int row = ParameterTable->rowCount() - 1; row >= 0; --row)
        if (!used.contains(getCellText(ParameterTable, row, ColumnName).simplified()))
            ParameterTable->removeRow(row);
}

void PestDialog::SearchParametersSlot()
{
    if (!m_pest)
        return;
    StoreParameters();
    // Counted after the table is stored, so that rows deleted in the dialog do not hide a find:
    // with 5 parameters stored, 3 left in the table and 1 found, the comparison is 4 against 3,
    // not against 5.
    const int listed = m_pest->parameters->parameters.size();
    m_pest->parameters->SearchParameters();
    const QScopedValueRollback<bool> pause(m_checksPaused, true);
    FillParameterTable();
    if (m_pest->parameters->parameters.size() > listed)
        return;
    UserInteraction::information(
        listed == 0 ? tr("No parameter was found: no value of the packages that take part is given by a PEST parameter.")
                    : tr("No new parameter was found: every parameter the packages that take part use is listed."));
}

void PestDialog::UpdateParametersSlot()
{
    if (!m_pest)
        return;
    const QString path = m_pest->modelFolderPath(true) + QStringLiteral("pest.par");
    if (!QFileInfo::exists(path)) {
        UserInteraction::warning(tr("Could not find that following file that stores estimated parameters:\n%1").arg(path));
        return;
    }
    const QMap<QString, double> estimates = PestParameterData::readEstimates(path);
    if (estimates.isEmpty()) {
        UserInteraction::error(tr("Could not open the following file for reading.\n%1").arg(path));
        return;
    }
    const QScopedValueRollback<bool> pause(m_checksPaused, true);
    // Only the first row of a name: the control file lists that one.
    QSet<QString> taken;
    for (int row = 0; row < ParameterTable->rowCount(); ++row) {
        // The lookup is made in upper case, so the spelling in the table does not matter.
        const QString name = getCellText(ParameterTable, row, ColumnName).simplified().toUpper();
        const auto found = estimates.constFind(name);
        if (found == estimates.cend() || taken.contains(name))
            continue;
        taken.insert(name);
        auto* item = new QTableWidgetItem(numberText(found.value()));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        ParameterTable->setItem(row, ColumnValue, item);
    }
    setParameterRowHeights();
}
