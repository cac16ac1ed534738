/*
 * Collects the active parameter names from the model's PEST set-up and keeps the entries that
 * refer to them. A null model or a missing set-up gives no names, and the filter then keeps
 * nothing.
 */
#include "core/model/PestParameterNames.h"

#include "core/model/ZModflowData.h"
#include "core/model/ZModflowPestSetup.h"

QStringList PestParameterNames::getPestParameterNames(const ZModflowData* model)
{
    QStringList names;
    if (!model)
        return names;
    if (const ZModflowPestSetup* pest = model->existingPestSetup())
        names = pest->activeParameterNames();
    return names;
}

QStringList PestParameterNames::filterPestParameters(const ZModflowData* model, const QStringList& entries)
{
    return filterPestParameters(getPestParameterNames(model), entries);
}

QStringList PestParameterNames::filterPestParameters(const QStringList& names, const QStringList& entries)
{
    QStringList kept;
    for (const QString& entry : entries)
        if (names.contains(entry.section(QLatin1Char('@'), 0, 0)))
            kept.append(entry);
    return kept;
}
