#pragma once

#include "core/model/ZModflowData.h"
#include "core/pest/PestData.h"
#include "core/pest/PestParameterData.h"

#include <QStringList>

// Makes the model's PEST set-up hold exactly these parameters, all active (names may repeat).
inline void setActivePestParameters(ZModflowData& model, const QStringList& names)
{
    QList<PestParameter>& parameters = model.GetPestData()->parameters->parameters;
    parameters.clear();
    for (const QString& name : names) {
        PestParameter parameter;
        parameter.PARNME = name;
        parameters.append(parameter);
    }
}
