#pragma once

// The twin of a calibration: a model whose heads at six bores come from a run with known
// conductivities and recharge, and its PEST set-up a factor of 3 off, for the runs of a real
// PEST-compatible engine (PEST++ "pestpp-glm") on the PEST files the program builds.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/pest/PestTestProject.h"
#include "core/model/ModelTime.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/observations/ObservationPoint.h"
#include "core/observations/ZObservation.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestData.h"
#include "core/pest/PestParameterData.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModflowRunSteps.h"
#include "support/EngineRun.h"

#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QSignalSpy>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTextStream>

#include <gtest/gtest.h>

#include <iterator>

namespace pesttwin {

constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr int kRunLimitMs = 300000;

// The values the calibration must find: the conductivity of the western and of the eastern
// half, and the recharge.
inline const QMap<QString, double> kKnown = {{"HK_1", 10.0}, {"HK_2", 40.0}, {"RCH_1", 0.001}};

struct Bore {
    const char* name;
    int column;
    int row;
};
inline const Bore kBores[] = {{"B1", 4, 3}, {"B2", 6, 11}, {"B3", 9, 7}, {"B4", 13, 2}, {"B5", 17, 12}, {"B6", 18, 7}};

// The first engine of a calibration that cannot be found (MODFLOW-2005, the PEST program, and
// mod2obs, which the model command takes from PEST's folder), as the line its test is skipped
// with; empty when all are there.
inline QString missingEngine(const char* pest = "pestpp-glm")
{
    for (const char* engine : {"mf2005", pest, "mod2obs"})
        if (testsupport::enginePath(engine).isEmpty())
            return testsupport::missingEngineMessage(engine);
    return QString();
}

inline EngineProcess::Outcome runToEnd(EngineProcess& process, const EngineProcess::Request& request, QStringList& lines)
{
    QObject::connect(&process, &EngineProcess::outputLine, [&lines](const QString& line, bool) { lines << line; });
    QSignalSpy finished(&process, &EngineProcess::finished);
    EXPECT_TRUE(process.start(request));
    if (finished.isEmpty())
        finished.wait(kRunLimitMs);
    process.disconnect();
    return process.outcome();
}

// An IPv4 address of this machine that is not its loopback; empty when it has none.
inline QString nonLoopbackAddress()
{
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    return QString();
}

// A port of the loopback address that no one listens on now.
inline int freeLoopbackPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 4004;
}

inline void store(ZModflowData& model, const QString& key, int layer, int period, const QList<double>& values)
{
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", key, layer, period, -1, values)) << key.toStdString();
}

// The model's times in days from midnight of 1 January 2000.
inline void startInDaysOn2000(ZModflowData& model)
{
    model.timeUnit = 3;
    model.m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    ModelTime::updatePeriodTimes(model.grid().discretization->periods, model.m_startDateTime, model.timeUnit);
}

// The last step of shaping a twin: a solver as fine as the derivatives PEST takes need (far finer
// than the estimates' 1 %), and every package's file written at the next build.
inline void finishShape(ZModflowData& model)
{
    auto* solver = static_cast<ZModflowPCGPackage*>(model.packageSet().typedPackage(PackageKind::PCG));
    ASSERT_TRUE(solver);
    solver->HCLOSE = 1e-6;
    solver->RCLOSE = 1e-3;
    solver->MXITER = 200;
    solver->SetBasicSettingsXML();
    for (ZModflowPackage* package : model.packageSet().packages)
        package->setRebuildWanted(true);
}

// Makes a new model of one layer of 20 x 15 cells (uniformGrid) the twin: confined, 10 m thick,
// one steady day from 1 January 2000, heads fixed at 20 along the western edge, recharge
// everywhere (parameter 1), a well taking 2000 m3/d in the east, the conductivity in two halves
// (parameters 1 and 2) at the known values.
inline void shapeModel(ZModflowData& model)
{
    ZModflowDiscretization& dis = *model.grid().discretization;
    ASSERT_EQ(dis.NCOL * dis.NROW, kColumns * kRows);
    dis.layers[0].LAYTYP = 0;
    startInDaysOn2000(model);
    const int cells = kColumns * kRows;
    QList<double> ibound = filled(cells, 1.0), conductivity, zones;
    for (int row = 0; row < kRows; ++row)
        ibound[row * kColumns] = -1;
    for (int cell = 0; cell < cells; ++cell) {
        const bool west = cell % kColumns < kColumns / 2;
        zones << (west ? 1 : 2);
        conductivity << kKnown.value(west ? "HK_1" : "HK_2");
    }
    store(model, "MDT_IBOUND", 0, -1, ibound);
    store(model, "MDT_StartingHead", 0, -1, filled(cells, 20.0));
    model.CreateRequiredPackages();
    store(model, "MDT_HK", 0, -1, conductivity);
    store(model, "MDT_HK_PN", 0, -1, zones);
    store(model, "MDT_VK", 0, -1, filled(cells, 1.0));
    if (!model.packageSet().typedPackage(PackageKind::RCH))
        new ZModflowRCHPackage(model.packageParts(), nullptr);  // owned by the model
    store(model, "MDT_RCH_RECH", -1, 0, filled(cells, kKnown.value("RCH_1")));
    store(model, "MDT_RCH_PN", -1, 0, filled(cells, 1.0));
    auto* wells = new ZModflowWELPackage(model.packageParts());  // owned by the model
    ASSERT_TRUE(wells->SaveCells(0, {ZModflowWELCell(0, 7, 15, -2000.0, 0.0)}, true));
    finishShape(model);
}

// The heads of the bores in a MODFLOW-2005 run of the model as it is (the known values).
inline QList<double> knownHeads(ZModflowData& model, const QString& mf2005)
{
    QList<double> values;
    EXPECT_TRUE(model.BuildInputFiles());
    EngineProcess process;
    QStringList lines;
    EXPECT_EQ(runToEnd(process, ModflowRunSteps::modflowRequest(model.GetModelFolder(true), model.projectFolderPath(), mf2005, 0), lines), EngineProcess::Outcome::Normal)
        << lines.join('\n').toStdString();
    ZModflowHeadResult* heads = model.results().GetHeadResult();
    if (!heads->ScanFile())
        return values;
    const auto record = heads->GetRecord(0, 0, 0);
    if (!record)
        return values;
    for (const Bore& bore : kBores)
        values << record[bore.row * kColumns + bore.column];
    return values;
}

// The parameters of a twin in estimation mode, log-transformed between a hundredth and a hundred
// times their known values, each starting from its value in `starts`; `iterations` is NOPTMAX.
inline void setParameters(PestData& pest, const QMap<QString, double>& known, const QMap<QString, double>& starts,
                          int iterations)
{
    pest.OperationMode = 0;
    pest.controlData->NOPTMAX = iterations;
    QList<PestParameter>& parameters = pest.parameters->parameters;
    parameters.clear();
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        PestParameter parameter;
        parameter.PARNME = it.key();
        parameter.PARTRANS = PestParameter::Log;
        parameter.PARVAL1 = starts.value(it.key());
        parameter.PARLBND = it.value() / 100;
        parameter.PARUBND = it.value() * 100;
        parameters << parameter;
    }
}

// A point of the model's observation set (made when the model has none) with its observed series
// of one kind (a ZObservation type), stored as the observation dialogs store it.
inline void addObservationPoint(ZModflowData& model, const ObservationPoint& point, int kind, const QList<TimeValue>& series)
{
    if (!model.observationSet())
        model.setObservationSet(new ZObservation(&model));  // owned by the model
    ZObservation::ofModel(&model)->points.insert(point.id, point);
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(&model, ZObservation::typeKey(kind), series, point.id, QString()));
}

// The bores as the model's observation points, each with its head at the end of the day; the
// three parameters a factor of 3 from the known values. PEST++ brings the twin's phi near 1E-9
// in seven iterations and then goes on with runs that gain nothing; PEST takes thirteen.
inline void addCalibration(ZModflowData& model, const QList<double>& heads, int iterations = 7)
{
    ASSERT_EQ(heads.size(), int(std::size(kBores)));
    for (int i = 0; i < heads.size(); ++i) {
        const Bore& bore = kBores[i];
        ObservationPoint point;
        point.id = QStringLiteral("p%1").arg(i);
        point.name = bore.name;
        point.mercator = model.grid().discretization->GetPointInCell(bore.column, bore.row, 0.5, 0.5);
        point.Layer = 0;
        addObservationPoint(model, point, ZObservation::Head, {sample(1.0, heads[i])});
    }
    setParameters(*model.GetPestData(), kKnown, {{"HK_1", 30.0}, {"HK_2", 40.0 / 3}, {"RCH_1", 0.003}}, iterations);
}

// The estimates of a PEST parameter file ("pest.par": a header, then name, value, scale, offset).
inline QMap<QString, double> estimates(const QString& path)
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

inline void expectKnownEstimates(const QMap<QString, double>& found, const QMap<QString, double>& known = kKnown)
{
    for (auto it = known.cbegin(); it != known.cend(); ++it) {
        ASSERT_TRUE(found.contains(it.key())) << it.key().toStdString();
        EXPECT_NEAR(found.value(it.key()) / it.value(), 1.0, 0.01) << it.key().toStdString() << " " << found.value(it.key());
    }
}

}  // namespace pesttwin
