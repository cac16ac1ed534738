#include "results/ModflowResultTime.h"

#include "model/ZModflowDiscretization.h"

bool ModflowResultTime::coversLaterDate(const ZModflowDiscretization& dis, const QDateTime& date) const
{
    int datePeriod = 0, dateStep = 0;
    dis.FindTimeStep(date, datePeriod, dateStep);
    return datePeriod >= 0 && datePeriod + 1 == period;
}
