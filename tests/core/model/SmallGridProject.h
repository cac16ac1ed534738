#pragma once

#include "core/model/ModelParts.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"
#include "core/model/Layer.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/project/ProjectSession.h"
#include "core/shapes/ZPolygon2D.h"

#include <QTemporaryDir>

#include <memory>

// A Cartesian model "m1" of 3 columns and 2 rows of 10 m cells in a temporary project file,
// lower-left corner at the origin: cell centres (5, 15), (15, 15), (25, 15) in row 0 and
// (5, 5), (15, 5), (25, 5) in row 1. The model has the project's session, whose coordinate
// system the objects' environment reads too.
class SmallGridProject
{
public:
    explicit SmallGridProject(int layers)
    {
        path = folder.filePath("project.gvproj");
        { ZDatabase create(path); }
        previous = ZObjectData::environment();
        ZObjectData::Environment env;
        env.projectPath = [this] { return path; };
        env.coordinateSystemId = [this] { return session.coordinateSystemId; };
        ZObjectData::setEnvironment(env);
        session.projectPath = path;
        session.coordinateSystemId = 1;
        model = std::make_unique<ZModflowData>();
        model->m_id = "m1";
        model->setProjectFolder(folder.path());
        model->sessionLink().setSession(&session);
        dis = new ZModflowDiscretization(model->packageParts());
        dis->NCOL = 3;
        dis->NROW = 2;
        dis->NLAY = layers;
        dis->NPER = 1;
        dis->DELR = {10, 10, 10};
        dis->DELC = {10, 10};
        for (int i = 0; i < layers; ++i)
            dis->layers.append(Layer());
        dis->UpdateEdgeCoordinates();
        dis->UpdateGridPoints();
    }
    ~SmallGridProject()
    {
        model.reset();
        ZObjectData::setEnvironment(previous);
    }

    QTemporaryDir folder;
    QString path;
    ZObjectData::Environment previous;
    ProjectSession session;
    std::unique_ptr<ZModflowData> model;
    ZModflowDiscretization* dis = nullptr;  // owned by the model
};

// The map rectangle from (x0, y0) to (x1, y1) as a polygon of one value.
inline ZPolygon2D rectangle(double x0, double y0, double x1, double y1, int priority, double value)
{
    ZPolygon2D polygon(QRectF(x0, y1, x1 - x0, y1 - y0), value, 1);
    polygon.priority = priority;
    return polygon;
}
