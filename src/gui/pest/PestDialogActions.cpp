// The actions on the PEST settings dialog's parameter table: Delete, Clean Up, the search of the
// packages for parameters and the update of PARVAL1 from PEST's "pest.par".
#include "pest/PestDialog.h"

#include "common/ComboBoxDelegate.h"
#include "common/TableCellHelpers.h"
#include "interaction/UserInteraction.h"
#include "common/XTableWidget.h"
#include "model/ZModflowData.h"
#include "pest/PestData.h"
#include "pest/PestParameterData.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTextStream>

namespace {

constexpr int kParameterRowHeight = 26;

// A line of "pest.par": the name and the value of one parameter; false for the header line,
// blank lines and a value that is not a number.
bool readEstimatedValue(const QString& line, QString& name, double& value)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s\\t]"));
    const QStringList parts = line.simplified().split(separators, Qt::SkipEmptyParts);
    if (parts.size() <= 3)
        return false;
    bool ok = false;
    value = parts[1].toDouble(&ok);
    name = parts[0];
    return ok;
}

}  // namespace

void PestDialog::ParameterTableKeyPressed(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Delete)
        DeleteParameterClicked();
}

QStringList PestDialog::activeParameterNamesInTable() const
{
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
    untieOrphans(-1);
    setParameterRowHeights();
}

void PestDialog::CleanUpSlot()
{
    if (!m_model)
        return;
    // The boxes as they stand decide which parameters are active, not the list stored at opening.
    const QStringList used = m_model->GetPestData()->GetUsedParameterNames(activeParameterNamesInTable());
    for (int row = ParameterTable->rowCount() - 1; row >= 0; --row)
        if (!used.contains(getCellText(ParameterTable, row, ColumnName).simplified()))
            ParameterTable->removeRow(row);
}

void PestDialog::SearchParametersSlot()
{
    if (!m_pest)
        return;
    StoreParameters();
    m_pest->parameters->SearchParameters();
    const QScopedValueRollback<bool> pause(m_checksPaused, true);
    FillParameterTable();
}

void PestDialog::UpdateParametersSlot()
{
    if (!m_model)
        return;
    const QString path = m_model->GetModelFolder(true) + QStringLiteral("/pest.par");
    if (!QFileInfo::exists(path)) {
        UserInteraction::warning(tr("Could not find that following file that stores estimated parameters:\n%1").arg(path));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UserInteraction::error(tr("Could not open the following file for reading.\n%1").arg(path));
        return;
    }
    const QScopedValueRollback<bool> pause(m_checksPaused, true);
    QTextStream in(&file);
    while (!in.atEnd()) {
        QString name;
        double value = 0.0;
        if (!readEstimatedValue(in.readLine(), name, value))
            continue;
        for (int row = 0; row < ParameterTable->rowCount(); ++row) {
            if (getCellText(ParameterTable, row, ColumnName).simplified().toLower() != name.toLower())
                continue;
            auto* item = new QTableWidgetItem(numberText(value));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            ParameterTable->setItem(row, ColumnValue, item);
            break;
        }
    }
    setParameterRowHeights();
}
