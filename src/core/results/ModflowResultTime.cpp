#include "core/results/ModflowResultTime.h"

#include "core/model/ZModflowDiscretization.h"

#include <QDateTime>
#include <QFileInfo>

bool ModflowResultTime::coversLaterDate(const ZModflowDiscretization& dis, const QDateTime& date) const
{
    int datePeriod = 0, dateStep = 0;
    dis.FindTimeStep(date, datePeriod, dateStep);
    return datePeriod >= 0 && datePeriod + 1 == period;
}

QString ModflowResultTime::spanText(const QString& path, int firstPeriod, int lastPeriod, int modelPeriods)
{
    const QString written = QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString span = firstPeriod == lastPeriod ? QStringLiteral("stress period %1").arg(firstPeriod)
                                                   : QStringLiteral("stress periods %1 to %2").arg(firstPeriod).arg(lastPeriod);
    return QStringLiteral("Run of %1, %2 of %3").arg(written, span).arg(modelPeriods);
}
