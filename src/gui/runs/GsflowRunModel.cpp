/*
 * Changes how one column of the MODFLOW run table reads, leaving the stored status numbers as they
 * are.
 */
#include "gui/runs/GsflowRunModel.h"

#include "core/model/ZModflowPackage.h"

GsflowRunModel::GsflowRunModel(ZModflowData* model) : ModflowRunModel(model) {}

QString GsflowRunModel::gsflowStatusText(int status)
{
    const QString text = statusText(status);
    // Matches the literal that statusText returns for FileOutOfDate and 8 alike, so the two texts
    // must change together.
    return text == QLatin1String("File Modified since Last Build") ? QStringLiteral("Unknown") : text;
}

QVariant GsflowRunModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && role == Qt::DisplayRole && index.column() == ColumnStatus)
        return gsflowStatusText(getValue(index).toInt());
    return ModflowRunModel::data(index, role);
}
