#include "pest/PestRunModel.h"

#include "model/ZModflowPackage.h"

PestRunModel::PestRunModel(ZModflowData* model) : ModflowRunModel(model) {}

QVariant PestRunModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && role == Qt::DisplayRole && index.column() == ColumnStatus
        && getValue(index).toInt() == ZModflowPackage::FileOutOfDate)
        return QStringLiteral("Unknown");
    return ModflowRunModel::data(index, role);
}
