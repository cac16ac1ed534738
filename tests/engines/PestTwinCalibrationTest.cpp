// A twin calibration run by a real PEST-compatible engine (PEST++ "pestpp-glm") on the PEST files
// the program builds: a model run with known conductivities and recharge gives the heads of six
// bores, the PEST set-up starts a factor of 3 off, and the engine, running the program's model
// command, must find the known values again, alone and with two agents on the loopback address.
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "app/ZAppContext.h"
#include "model/ModelTime.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowUtility.h"
#include "observations/ObservationPoint.h"
#include "observations/ZObservation.h"
#include "packages/ZModflowPCGPackage.h"
#include "packages/ZModflowRCHPackage.h"
#include "packages/ZModflowWELPackage.h"
#include "pest/PestControlData.h"
#include "pest/PestData.h"
#include "pest/PestParameterData.h"
#include "results/ZModflowHeadResult.h"
#include "runs/EngineProcess.h"
#include "runs/ModflowRunSteps.h"
#include "runs/PestRunSteps.h"
#include "support/EngineRun.h"
#include "support/FolderProcesses.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTextStream>

#include <cmath>
#include <memory>

using namespace testsupport;

namespace {

using Kind = ZModflowData::PackageKind;

constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr int kRunLimitMs = 300000;

// The values the calibration must find: the conductivity of the western and of the eastern
// half, and the recharge.
const QMap<QString, double> kKnown = {{"HK_1", 10.0}, {"HK_2", 40.0}, {"RCH_1", 0.001}};

struct Bore {
    const char* name;
    int column;
    int row;
};
const Bore kBores[] = {{"B1", 4, 3}, {"B2", 6, 11}, {"B3", 9, 7}, {"B4", 13, 2}, {"B5", 17, 12}, {"B6", 18, 7}};

EngineProcess::Outcome runToEnd(EngineProcess& process, const EngineProcess::Request& request, QStringList& lines)
{
    QObject::connect(&process, &EngineProcess::outputLine, [&lines](const QString& line, bool) { lines << line; });
    QSignalSpy finished(&process, &EngineProcess::finished);
    EXPECT_TRUE(process.start(request));
    if (finished.isEmpty())
        finished.wait(kRunLimitMs);
    process.disconnect();
    return process.outcome();
}

// A port of the loopback address that no one listens on now.
int freeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 4004;
}

// The estimates of a PEST parameter file ("pest.par": a header, then name, value, scale, offset).
QMap<QString, double> estimates(const QString& path)
{
    QMap<QString, double> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return values;
    QTextStream in(&file);
    in.readLine();
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().simplified().split(' ', Qt::SkipEmptyParts);
        if (fields.size() >= 2)
            values.insert(fields[0].toUpper(), fields[1].toDouble());
    }
    return values;
}

class PestTwinCalibrationTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        makeModel();
        modelFolder = model->GetModelFolder(true);
    }
    // The engines a calibration runs: MODFLOW-2005, PEST++ and mod2obs, which the model command
    // takes from PEST's folder.
    bool enginesFound()
    {
        for (const char* engine : {"mf2005", "pestpp-glm", "mod2obs"})
            if (enginePath(engine).isEmpty()) {
                missing = missingEngineMessage(engine);
                return false;
            }
        app.modflow2005Path = enginePath("mf2005");
        app.pestPath = enginePath("pestpp-glm");
        app.beopestPath = app.pestPath;
        return true;
    }
    void TearDown() override { model.reset(); }

    // One confined layer of 20 x 15 cells of 100 m, 10 m thick, one steady day from 1 January
    // 2000: heads fixed at 20 along the western edge, recharge everywhere (parameter 1), a well
    // taking 2000 m3/d in the east, the conductivity in two halves (parameters 1 and 2) at the
    // known values.
    void makeModel()
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "twin";
        model->projectFolder = folder.path();
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(kColumns, kRows, 1, 1)));
        ZModflowDiscretization& dis = *model->discretization;
        dis.layers[0].LAYTYP = 0;
        model->timeUnit = 3;
        model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        ModelTime::updatePeriodTimes(dis.periods, model->m_startDateTime, model->timeUnit);
        const int cells = kColumns * kRows;
        QList<double> ibound = filled(cells, 1.0), conductivity, zones;
        for (int row = 0; row < kRows; ++row)
            ibound[row * kColumns] = -1;
        for (int cell = 0; cell < cells; ++cell) {
            const bool west = cell % kColumns < kColumns / 2;
            zones << (west ? 1 : 2);
            conductivity << kKnown.value(west ? "HK_1" : "HK_2");
        }
        store("MDT_IBOUND", 0, -1, ibound);
        store("MDT_StartingHead", 0, -1, filled(cells, 20.0));
        model->CreateRequiredPackages();
        store("MDT_HK", 0, -1, conductivity);
        store("MDT_HK_PN", 0, -1, zones);
        store("MDT_VK", 0, -1, filled(cells, 1.0));
        new ZModflowRCHPackage(model.get(), nullptr);  // owned by the model
        store("MDT_RCH_RECH", -1, 0, filled(cells, kKnown.value("RCH_1")));
        store("MDT_RCH_PN", -1, 0, filled(cells, 1.0));
        auto* wells = new ZModflowWELPackage(model.get());  // owned by the model
        ASSERT_TRUE(wells->SaveCells(0, {ZModflowWell(0, 7, 15, -2000.0, 0.0)}, true));
        // The derivatives PEST takes need heads far finer than the estimates' 1 %.
        auto* solver = static_cast<ZModflowPCGPackage*>(model->typedPackage(Kind::PCG));
        ASSERT_TRUE(solver);
        solver->HCLOSE = 1e-6;
        solver->RCLOSE = 1e-3;
        solver->MXITER = 200;
        solver->SetBasicSettingsXML();
        for (ZModflowPackage* package : model->packages)
            package->rebuildInputFile = true;
    }
    void store(const QString& key, int layer, int period, const QList<double>& values)
    {
        ASSERT_TRUE(ZModflowUtility::writeDoubleList(model->m_id, "ModelData", key, layer, period, -1, values)) << key.toStdString();
    }

    // The heads of the bores in a run of the model as it is (the known values).
    QList<double> knownHeads()
    {
        EXPECT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
        EngineProcess process;
        QStringList lines;
        EXPECT_EQ(runToEnd(process, ModflowRunSteps::modflowRequest(*model, app.modflow2005Path, 0), lines),
                  EngineProcess::Outcome::Normal)
            << lines.join('\n').toStdString();
        ZModflowHeadResult* heads = model->GetHeadResult();
        QList<double> values;
        if (!heads->ScanFile())
            return values;
        const auto record = heads->GetRecord(0, 0, 0);
        if (!record)
            return values;
        for (const Bore& bore : kBores)
            values << record[bore.row * kColumns + bore.column];
        return values;
    }

    // The bores as the program's observation points, each with its head at the end of the day;
    // the three parameters a factor of 3 from the known values.
    void setUpCalibration(const QList<double>& heads)
    {
        ASSERT_EQ(heads.size(), int(std::size(kBores)));
        model->observationSet = new ZObservation(model.get());  // owned by the model
        for (int i = 0; i < heads.size(); ++i) {
            const Bore& bore = kBores[i];
            ObservationPoint point;
            point.id = QStringLiteral("p%1").arg(i);
            point.name = bore.name;
            point.mercator = model->discretization->GetPointInCell(bore.column, bore.row, 0.5, 0.5);
            point.Layer = 0;
            model->observationSet->points.insert(point.id, point);
            TimeValue head;
            head.elapsedTime = 1.0;
            head.observedValue = heads[i];
            head.weight = 1.0;
            ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), ZObservation::typeKey(ZObservation::Head), {head},
                                                              point.id, QString()));
        }
        PestData& pest = *model->GetPestData();
        pest.OperationMode = 0;
        // Seven iterations bring the twin's phi near 1E-9; the test needs no more runs.
        pest.controlData->NOPTMAX = 7;
        QList<PestParameter>& parameters = pest.parameters->parameters;
        parameters.clear();
        for (auto it = kKnown.cbegin(); it != kKnown.cend(); ++it) {
            PestParameter parameter;
            parameter.PARNME = it.key();
            parameter.PARTRANS = PestParameter::Log;
            parameter.PARVAL1 = it.key() == "HK_2" ? it.value() / 3 : it.value() * 3;
            parameter.PARLBND = it.value() / 100;
            parameter.PARUBND = it.value() * 100;
            parameters << parameter;
        }
        ASSERT_TRUE(pest.BuildInputFiles()) << messages.join('\n').toStdString();
        ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    }

    void expectKnownEstimates(const QString& parameterFile)
    {
        const QMap<QString, double> found = estimates(parameterFile);
        for (auto it = kKnown.cbegin(); it != kKnown.cend(); ++it) {
            ASSERT_TRUE(found.contains(it.key())) << it.key().toStdString();
            EXPECT_NEAR(found.value(it.key()) / it.value(), 1.0, 0.01) << it.key().toStdString() << " " << found.value(it.key());
        }
    }

    BasicPackageClasses classes;
    ZAppContext app;
    std::unique_ptr<ZModflowData> model;
    QString modelFolder;
    QString missing;
};

#define GV_SKIP_WITHOUT_CALIBRATION_ENGINES() \
    if (!enginesFound())                       \
    GTEST_SKIP() << missing.toStdString()

TEST_F(PestTwinCalibrationTest, OneEngineFindsTheKnownValues)
{
    GV_SKIP_WITHOUT_CALIBRATION_ENGINES();
    const QList<double> heads = knownHeads();
    setUpCalibration(heads);
    EngineProcess pest;
    QStringList lines;
    const auto outcome = runToEnd(pest, PestRunSteps::pestRequest(app.pestPath, modelFolder), lines);
    ASSERT_EQ(outcome, EngineProcess::Outcome::Normal) << lines.mid(lines.size() - 40).join('\n').toStdString();
    expectKnownEstimates(modelFolder + "/pest.par");
}

// The master and two agents in the "PestAgent<n>" folders, as the program's BeoPEST run starts
// them; the agents end with the master and nothing is left running.
TEST_F(PestTwinCalibrationTest, AMasterWithTwoAgentsFindsTheSameValues)
{
    GV_SKIP_WITHOUT_CALIBRATION_ENGINES();
    app.numberOfAgents = 2;
    app.beopestPort = freeLoopbackPort();
    const QList<double> heads = knownHeads();
    setUpCalibration(heads);
    QList<QPair<qint64, QString>> agents;
    for (int agent = 1; agent <= app.numberOfAgents; ++agent) {
        ASSERT_TRUE(PestRunSteps::refreshAgentFolder(modelFolder, agent).isEmpty());
        const QString agentFolder = PestRunSteps::agentFolder(modelFolder, agent);
        qint64 pid = 0;
        ASSERT_TRUE(PestRunSteps::startAgent(agentFolder, &pid));
        agents.append({pid, agentFolder});
    }
    EngineProcess master;
    QStringList lines;
    const auto outcome =
        runToEnd(master, PestRunSteps::beopestMasterRequest(app.beopestPath, modelFolder, app.beopestPort), lines);
    const QList<qint64> left = processesLeftIn(modelFolder, 30000);
    PestRunSteps::stopAgents(agents);
    ASSERT_EQ(outcome, EngineProcess::Outcome::Normal) << lines.mid(lines.size() - 40).join('\n').toStdString();
    expectKnownEstimates(modelFolder + "/pest.par");
    EXPECT_TRUE(left.isEmpty()) << "the agents end with their master";
}

// Stopped as the program stops a BeoPEST run (the stop file PEST's stop program writes, the
// master ended, the agents asked to end): nothing is left running in the model's folders.
TEST_F(PestTwinCalibrationTest, AStoppedParallelRunLeavesNoProcess)
{
    GV_SKIP_WITHOUT_CALIBRATION_ENGINES();
    app.numberOfAgents = 2;
    app.beopestPort = freeLoopbackPort();
    setUpCalibration(knownHeads());
    EngineProcess master;
    ASSERT_TRUE(master.start(PestRunSteps::beopestMasterRequest(app.beopestPath, modelFolder, app.beopestPort)));
    QList<QPair<qint64, QString>> agents;
    for (int agent = 1; agent <= app.numberOfAgents; ++agent) {
        ASSERT_TRUE(PestRunSteps::refreshAgentFolder(modelFolder, agent).isEmpty());
        const QString agentFolder = PestRunSteps::agentFolder(modelFolder, agent);
        qint64 pid = 0;
        ASSERT_TRUE(PestRunSteps::startAgent(agentFolder, &pid));
        agents.append({pid, agentFolder});
    }
    // Under way: an agent has run the model.
    QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(agents[0].second + "/modflow.head") && !deadline.hasExpired())
        QTest::qWait(50);
    ASSERT_TRUE(QFileInfo::exists(agents[0].second + "/modflow.head"));
    ASSERT_TRUE(master.isRunning());
    ASSERT_TRUE(PestRunSteps::writeStopFile(modelFolder));
    master.terminate();
    PestRunSteps::stopAgents(agents);
    QSignalSpy finished(&master, &EngineProcess::finished);
    if (master.isRunning())
        finished.wait(10000);
    EXPECT_FALSE(master.isRunning());
    EXPECT_TRUE(processesLeftIn(modelFolder, 15000).isEmpty());
}

// PEST's own check of the twin's files: the model command and the engines are not needed.
TEST_F(PestTwinCalibrationTest, PestchekFindsNoErrorInTheTwinsFiles)
{
    GV_SKIP_WITHOUT_ENGINE("pestchek");
    setUpCalibration({21, 22, 23, 24, 25, 26});
    QProcess check;
    check.setWorkingDirectory(modelFolder);
    check.start(enginePath("pestchek"), {"pest.pst"});
    ASSERT_TRUE(check.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(check.readAll());
    EXPECT_TRUE(output.contains("No errors encountered", Qt::CaseInsensitive)) << output.toStdString();
    EXPECT_TRUE(output.contains("No warnings", Qt::CaseInsensitive)) << output.toStdString();
}

}  // namespace
