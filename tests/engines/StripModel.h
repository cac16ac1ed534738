#pragma once

#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"

#include <QString>

#include <memory>

// A one-layer confined strip of `columns` columns (and `rows` rows) of 100 m in the project
// folder: heads fixed at 10 in the first column and 0 in the last, 5 to start with elsewhere, so
// that without anything else the steady heads fall on a straight line. Its required packages
// are made; null when the grid cannot be made.
inline std::unique_ptr<ZModflowData> makeStripModel(const QString& id, const QString& projectFolder, int columns,
                                                    int rows = 1)
{
    auto model = std::make_unique<ZModflowData>();
    model->m_id = id;
    model->setProjectFolder(projectFolder);
    if (!model->InitializeNewModel(uniformGrid(columns, rows, 1, 1)))
        return nullptr;
    model->grid().discretization->layers[0].LAYTYP = 0;
    QList<double> ibound = filled(columns * rows, 1.0), heads = filled(columns * rows, 5.0);
    for (int row = 0; row < rows; ++row) {
        const int first = row * columns, last = first + columns - 1;
        ibound[first] = ibound[last] = -1;
        heads[first] = 10.0;
        heads[last] = 0.0;
    }
    ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, ibound);
    ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_StartingHead", 0, -1, -1, heads);
    model->CreateRequiredPackages();
    return model;
}
