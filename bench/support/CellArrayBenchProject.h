#pragma once

#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "support/BenchModflowModel.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <QString>
#include <QTemporaryDir>

// A project with its backup table and a model "bench" of columns x rows x layers cells, for
// benchmarks of cell arrays; messages go nowhere.
struct CellArrayBenchProject
{
    CellArrayBenchProject(int columns, int rows, int layers)
    {
        path = folder.filePath("bench.gvproj");
        {
            ZDatabase create(path);
            create.createModelDataTable("ModelDataBackup");
        }
        ZObjectData::Environment env;
        env.projectPath = [p = path] { return p; };
        ZObjectData::setEnvironment(env);
        silenceBenchMessages();
        model.m_id = "bench";
        model.setProjectFolder(folder.path());
        auto* dis = new ZModflowDiscretization(model.packageParts());
        dis->NCOL = columns;
        dis->NROW = rows;
        dis->NLAY = layers;
    }
    ~CellArrayBenchProject() { ZObjectData::setEnvironment({}); }

    QTemporaryDir folder;
    QString path;
    ZModflowData model;
};
