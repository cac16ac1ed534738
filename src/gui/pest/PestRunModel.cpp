/*
 * Overrides two answers of the base table model, the status text and the file name check, and
 * leaves all other cases to ModflowRunModel.
 */
#include "gui/pest/PestRunModel.h"

#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowPackage.h"

PestRunModel::PestRunModel(ZModflowData* model) : ModflowRunModel(model) {}

QVariant PestRunModel::data(const QModelIndex& index, int role) const
{
    // Only the display text is replaced; other roles on the same cell still get the base answer.
    if (index.isValid() && role == Qt::DisplayRole && index.column() == ColumnStatus
        && getValue(index).toInt() == ZModflowPackage::FileOutOfDate)
        return QStringLiteral("Unknown");
    return ModflowRunModel::data(index, role);
}

bool PestRunModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    // Outer blanks are trimmed and inner tabs become blanks, so " a.dis " passes this test but "a
    // b.dis" does not; the base check receives the untrimmed value.
    const QString name = value.toString().simplified();
    if (index.column() == ColumnFilename && name.contains(QLatin1Char(' '))) {
        UserInteraction::information(
            QStringLiteral("\"%1\" is not a plain file name.\nThe input file name may not contain a blank, a folder, a quote "
                           "or any of \\ / : * ? < > |.")
                .arg(value.toString()));
        return false;
    }
    return ModflowRunModel::IsValidValue(index, value);
}
