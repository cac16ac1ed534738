#pragma once

#include "support/RecordingInteraction.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/project/ProjectSession.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZObjectData.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// An empty project file in a temporary folder as the data objects' open project, its session
// (in the coordinate system of session.coordinateSystemId, 1 Cartesian unless a test changes
// it: the objects' environment reads it, and the models a test hands it to go by it), and the
// messages the model layer sends while it lives; all are put back when it goes. Test fixtures
// derive from it beside ::testing::Test.
class ModelTestProject
{
public:
    explicit ModelTestProject(const QString& fileName = QStringLiteral("project.gvproj"))
        : projectPath(folder.filePath(fileName))
    {
        { ZDatabase create(projectPath); }
        session.projectPath = projectPath;
        session.coordinateSystemId = 1;
        ZObjectData::Environment env;
        env.projectPath = [this] { return projectPath; };
        env.coordinateSystemId = [this] { return session.coordinateSystemId; };
        previousEnvironment = ZObjectData::environment();
        ZObjectData::setEnvironment(env);
    }

    ~ModelTestProject()
    {
        ZObjectData::setEnvironment(previousEnvironment);
    }

    ModelTestProject(const ModelTestProject&) = delete;
    ModelTestProject& operator=(const ModelTestProject&) = delete;

    QTemporaryDir folder;
    QString projectPath;
    testsupport::RecordingInteraction recorder;
    QStringList& messages = recorder.messages;
    ProjectSession session;

private:
    ZObjectData::Environment previousEnvironment;
};

// New-model settings of a uniform grid of 100 x 100 cells, 10 m thick layers below elevation 10
// and periods of one time unit, as the new-model dialog gives them.
inline std::function<bool(ZModflowDiscretization&)> uniformGrid(int ncol, int nrow, int nlay, int nper)
{
    return [=](ZModflowDiscretization& dis) {
        dis.NCOL = ncol;
        dis.NROW = nrow;
        dis.NLAY = nlay;
        dis.NPER = nper;
        dis.newTotalWidthOfColumns = 100.0 * ncol;
        dis.newTotalWidthOfRows = 100.0 * nrow;
        dis.newTotalThickness = 10.0 * nlay;
        dis.newTopElevation = 10;
        dis.newSimulationLength = nper;
        return true;
    };
}
