/*
 * Starts at the number of names and counts up past taken ones: "Map" beside "Map #2" and one other
 * child gives "Map #3".
 */
#include "core/tree/ItemNaming.h"

QString numberedChildName(const QString& base, const QStringList& childNames)
{
    int number = childNames.size();
    QString candidate = base + " #" + QString::number(number);
    while (childNames.contains(candidate))
        candidate = base + " #" + QString::number(++number);
    return candidate;
}
