#pragma once
// The models the import targets read their inputs into: a fresh one for every input, and one of a
// grid of its own for the targets that read one file into a model that has a grid already (the
// transport files alone, the array records).
#include "FuzzProject.h"
#include "core/model/Layer.h"
#include "core/model/StressPeriod.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/storage/ZDatabase.h"

#include <memory>

namespace fuzzsupport {

// A model of no grid yet in a fresh project, made for every input.
inline std::unique_ptr<ZModflowData> freshModel(const QString& id)
{
    QFile::remove(projectPath());
    { ZDatabase create(projectPath()); }
    auto model = std::make_unique<ZModflowData>();
    model->m_id = id;
    model->setProjectFolder(projectFolder().path());
    return model;
}

// ncol x nrow x nlay cells of 10 units, one steady period of one time unit, in a fresh project.
inline std::unique_ptr<ZModflowData> modelOnAGrid(const QString& id, int ncol, int nrow, int nlay)
{
    auto model = freshModel(id);
    auto* dis = new ZModflowDiscretization(model->packageParts());
    dis->NCOL = ncol;
    dis->NROW = nrow;
    dis->NLAY = nlay;
    dis->NPER = 1;
    dis->DELR = QVector<double>(ncol, 10.0).toList();
    dis->DELC = QVector<double>(nrow, 10.0).toList();
    for (int i = 0; i < nlay; ++i)
        dis->layers.append(Layer());
    StressPeriod period;
    period.Length = 1.0;
    period.isSteady = true;
    dis->periods.append(period);
    return model;
}

}  // namespace fuzzsupport
