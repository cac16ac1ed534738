/*
 * Ties parameter numbers to PEST names, template markers and mean values. add() collects a count
 * and a sum per number, and entries() turns them into text.
 */
#include "core/packages/list/ListPackagePest.h"

#include "core/formats/ZModflowArrayRecords.h"

namespace ListPackagePest {

QString parameterName(int parameterNumber, const QString& prefix)
{
    if (parameterNumber < 1 || parameterNumber >= kParameterLimit)
        return QString();
    return prefix + QString::number(parameterNumber);
}

QString marker(int parameterNumber, QLatin1String prefix, const QStringList* pestNames)
{
    // A file without PEST names is the common case: it is written without building any name.
    if (!pestNames || pestNames->isEmpty())
        return QString();
    // An out-of-range number gives an empty name, which is tested before the list is searched.
    const QString name = parameterName(parameterNumber, prefix);
    if (!name.isEmpty() && pestNames->contains(name))
        return QStringLiteral("! %1       !").arg(name);
    return QString();
}

void add(Sums& sums, int parameterNumber, double value)
{
    if (parameterNumber < 1 || parameterNumber >= kParameterLimit)
        return;
    // The first use of a number creates its entry with count 0 and sum 0.
    auto& entry = sums[parameterNumber];
    ++entry.first;
    entry.second += value;
}

QStringList entries(const Sums& sums, const QString& prefix)
{
    QStringList list;
    for (auto it = sums.constBegin(); it != sums.constEnd(); ++it) {
        // Values 2 and 4 added under number 3 are held as count 2 and sum 6, giving a mean of 3.
        const double mean = it.value().first < 1 ? 0.0 : it.value().second / it.value().first;
        list << prefix + QString::number(it.key()) + QLatin1Char('@') + ZModflowUtility::formatReal(mean);
    }
    return list;
}

}  // namespace ListPackagePest
