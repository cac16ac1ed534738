// A person's first transport models, made from scratch as a new model is made, run to the
// engines' normal ends through the program's own run request: a variable-density box under SEAWAT
// and a plain transport model under MT3DMS. Their output times are the new model's (none at 0,
// which SEAWAT stops on where density is coupled), their constant-head cells put the mixing file
// in the name file (the engines stop without it), and only the engines' closing words make a
// normal end. Traced, both engines open no file of the folder that the run check does not hold.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "engines/Mt3dOutputs.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/Mt3dRunSteps.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "support/TransportSpecies.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/SeawatVDFPackage.h"
#include "OpenedFilesTrace.h"

#include <QTemporaryDir>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <iostream>

using namespace testsupport;

namespace {

constexpr int kBoxColumns = 10;
constexpr int kBoxLayers = 4;

class NewTransportModelEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // A vertical section of kBoxColumns by kBoxLayers cells: fresh water held at its head in the first
    // column, sea water (35, held) in the last, salt entering by density and dispersion.
    std::unique_ptr<ZModflowData> newBox(const QString& id, int engine)
    {
        auto model = std::make_unique<ZModflowData>();
        model->m_id = id;
        model->setProjectFolder(folder.path());
        if (!model->InitializeNewModel(uniformGrid(kBoxColumns, 1, kBoxLayers, 1)))
            return nullptr;
        model->grid().discretization->periods[0].Length = 10.0;
        for (Layer& layer : model->grid().discretization->layers)
            layer.LAYTYP = 0;
        QList<double> ibound = filled(kBoxColumns, 1.0), salt = filled(kBoxColumns, 0.0), icbund = filled(kBoxColumns, 1.0);
        ibound.first() = ibound.last() = -1.0;
        salt.last() = 35.0;
        icbund.last() = -1.0;
        for (int layer = 0; layer < kBoxLayers; ++layer) {
            ModelDataStore::writeDoubleList(id, "ModelData", "MDT_IBOUND", layer, -1, -1, ibound);
            ModelDataStore::writeDoubleList(id, "ModelData", "MDT_StartingHead", layer, -1, -1, filled(kBoxColumns, 10.0));
            model->writeStoredReals("MDT_MT3DSCONC", layer, -1, 0, salt);
            model->writeStoredReals("MDT_ICBOUND", layer, -1, -1, icbund);
            model->writeStoredReals("MDT_Porosity", layer, -1, -1, filled(kBoxColumns, 0.3));
            model->writeStoredReals("MDT_MT3DDSP_AL", layer, -1, -1, filled(kBoxColumns, 10.0));
        }
        model->CreateRequiredPackages();
        ZMt3dData& transport = *model->GetMt3dData();
        transport.TransportModel = engine;
        transport.setDefaultOutputTimes(model->grid().discretization->GetSimulationLength());
        testsupport::setActiveSpecies(transport, {"salt"});
        transport.speciesList[0]->densityOn = engine == ZMt3dData::SEAWAT;
        transport.speciesList[0]->drhodc = 0.7143;
        transport.MT3DRHOFLG = engine == ZMt3dData::SEAWAT ? 1 : 0;
        transport.vdf->Active = engine == ZMt3dData::SEAWAT;
        for (Mt3dPackage* package : QList<Mt3dPackage*>{transport.adv, transport.dsp, transport.gcg, transport.ssm}) {
            package->Active = true;
            package->SetBasicSettingsXML();
        }
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        for (ZModflowPackage* package : transport.packages)
            package->setRebuildWanted(true);
        return model;
    }

    // Runs the request to its end; the outcome and what the engine printed.
    EngineProcess::Outcome run(const EngineProcess::Request& request, QString& text)
    {
        EngineProcess process;
        QStringList lines;
        QObject::connect(&process, &EngineProcess::outputLine, [&](const QString& line, bool) { lines << line; });
        QSignalSpy finished(&process, &EngineProcess::finished);
        if (!process.start(request))
            return EngineProcess::Outcome::None;
        if (finished.count() == 0)
            finished.wait(120000);
        text = process.outcomeText() + "\n" + lines.join('\n');
        return process.outcome();
    }

    // The concentration file's times, each as the engine saved it (a record per layer).
    static QList<float> savedTimes(const QString& ucn)
    {
        QList<float> times;
        for (const ConcentrationRecord& record : concentrationRecords(ucn))
            if (times.isEmpty() || times.last() != record.time)
                times << record.time;
        return times;
    }

    static QList<float> expectedTimes(const ZMt3dData& transport)
    {
        QList<float> times;
        for (double time : transport.TIMPRS)
            times << float(time);
        return times;
    }

    BasicPackageClasses classes;
};

TEST_F(NewTransportModelEngineTest, AVariableDensityBoxRunsToSeawatsNormalEnd)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    auto model = newBox("box", ZMt3dData::SEAWAT);
    ASSERT_TRUE(model);
    ZMt3dData& transport = *model->GetMt3dData();
    EXPECT_GT(transport.TIMPRS.value(0), 0.0) << "no output time at 0";
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    ASSERT_TRUE(transport.buildInputFiles()) << messages.join('\n').toStdString();
    const QString folder = model->GetModelFolder(false);
    const QString nameFile = QString::fromLatin1(readWholeFile(folder + "/seawat.nam"));
    EXPECT_TRUE(nameFile.contains("SSM")) << "constant-head cells need the mixing file\n" << nameFile.toStdString();
    EXPECT_TRUE(nameFile.contains("VDF")) << nameFile.toStdString();

    QString text;
    const EngineProcess::Outcome outcome = run(
        Mt3dRunSteps::transportRequest(transport, model->GetModelFolder(true), model->projectFolderPath(),
                                       enginePath("swt_v4"), 0),
        text);
    EXPECT_EQ(outcome, EngineProcess::Outcome::Normal) << text.right(3000).toStdString();
    EXPECT_TRUE(text.contains("Normal termination of SEAWAT")) << text.right(3000).toStdString();
    EXPECT_EQ(savedTimes(folder + "/MT3D001.UCN"), expectedTimes(transport));
}

// SEAWAT writes a sorbing species' sorbed concentrations on unit 301: no file of the program's may
// be there (the solver's was, and SEAWAT stopped: "Cannot write to file opened for READ").
TEST_F(NewTransportModelEngineTest, ASorbingSpeciesRunsBesideTheProgramsUnits)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    auto model = newBox("sorbing", ZMt3dData::SEAWAT);
    ASSERT_TRUE(model);
    ZMt3dData& transport = *model->GetMt3dData();
    transport.rct->Active = true;
    transport.rct->Isothm = 1;
    transport.rct->SetBasicSettingsXML();
    for (int layer = 0; layer < kBoxLayers; ++layer) {
        model->writeStoredReals("MDT_BulkDensity", layer, -1, -1, filled(kBoxColumns, 1600.0));
        model->writeStoredReals("MDT_MT3DRCT_Kd", layer, -1, 0, filled(kBoxColumns, 1e-4));
    }
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    ASSERT_TRUE(transport.buildInputFiles()) << messages.join('\n').toStdString();
    const QString folder = model->GetModelFolder(false);
    QString text;
    const EngineProcess::Outcome outcome = run(
        Mt3dRunSteps::transportRequest(transport, model->GetModelFolder(true), model->projectFolderPath(),
                                       enginePath("swt_v4"), 0),
        text);
    EXPECT_EQ(outcome, EngineProcess::Outcome::Normal) << text.right(3000).toStdString();
    EXPECT_EQ(savedTimes(folder + "/MT3D001S.UCN"), expectedTimes(transport)) << "the sorbed concentrations";
    EXPECT_EQ(savedTimes(folder + "/MT3D001.UCN"), expectedTimes(transport));
}

// SEAWAT stopped by its own check (the mixing file left out of a model of constant-head cells)
// exits with 0: the run is a failure in the engine's words all the same.
TEST_F(NewTransportModelEngineTest, ASeawatStopIsAFailureInItsOwnWords)
{
    GV_SKIP_WITHOUT_ENGINE("swt_v4");
    auto model = newBox("stopped", ZMt3dData::SEAWAT);
    ASSERT_TRUE(model);
    ZMt3dData& transport = *model->GetMt3dData();
    ASSERT_TRUE(model->BuildInputFiles());
    ASSERT_TRUE(transport.buildInputFiles());
    const QString folder = model->GetModelFolder(false);
    QString nameFile = QString::fromLatin1(readWholeFile(folder + "/seawat.nam"));
    const QString ssmLine = transport.ssm->GetNameFileEntry();
    ASSERT_FALSE(ssmLine.isEmpty());
    nameFile.remove(ssmLine);
    ASSERT_TRUE(writeWholeFile(folder + "/seawat.nam", nameFile.toLatin1()));
    QString text;
    const EngineProcess::Outcome outcome = run(
        Mt3dRunSteps::transportRequest(transport, model->GetModelFolder(true), model->projectFolderPath(),
                                       enginePath("swt_v4"), 0),
        text);
    EXPECT_EQ(outcome, EngineProcess::Outcome::Failed) << text.right(3000).toStdString();
    EXPECT_TRUE(text.contains("THE SSM PACKAGE MUST BE USED")) << text.right(3000).toStdString();
}

TEST_F(NewTransportModelEngineTest, APlainTransportModelRunsToMt3dmsNormalEnd)
{
    GV_SKIP_WITHOUT_ENGINE("mt3dms");
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    auto model = newBox("plain", ZMt3dData::MT3DMS);
    ASSERT_TRUE(model);
    ZMt3dData& transport = *model->GetMt3dData();
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    QString text;
    ASSERT_EQ(run(ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(),
                                                  enginePath("mf2005"), 0),
                  text),
              EngineProcess::Outcome::Normal)
        << text.right(3000).toStdString();
    ASSERT_TRUE(transport.buildInputFiles()) << messages.join('\n').toStdString();
    const QString folder = model->GetModelFolder(false);
    EXPECT_TRUE(readWholeFile(folder + "/mt3d.nam").contains("SSM"));
    const EngineProcess::Outcome outcome = run(
        Mt3dRunSteps::transportRequest(transport, model->GetModelFolder(true), model->projectFolderPath(),
                                       enginePath("mt3dms"), 0),
        text);
    EXPECT_EQ(outcome, EngineProcess::Outcome::Normal) << text.right(3000).toStdString();
    EXPECT_TRUE(text.contains("Program completed")) << text.right(3000).toStdString();
    EXPECT_EQ(savedTimes(folder + "/MT3D001.UCN"), expectedTimes(transport));
}

// Every file SEAWAT and MT3DMS open in the box's folder, or try to, as strace sees it through the
// program's request (their name files' entries, their default outputs, "fort.<unit>"), is among
// the run check's names (`OpenedFilesTrace.h`).
TEST_F(NewTransportModelEngineTest, SeawatAndMt3dmsOpenOnlyTheFilesTheRunCheckHolds)
{
    if (openedfiles::straceProgram().isEmpty())
        GTEST_SKIP() << "strace not found: the files an engine opens cannot be traced";
    const QTemporaryDir traces;
    for (const int engine : {ZMt3dData::SEAWAT, ZMt3dData::MT3DMS}) {
        const char* program = engine == ZMt3dData::SEAWAT ? "swt_v4" : "mt3dms";
        SCOPED_TRACE(program);
        if (enginePath(program).isEmpty() || (engine == ZMt3dData::MT3DMS && enginePath("mf2005").isEmpty())) {
            std::cout << missingEngineMessage(enginePath(program).isEmpty() ? program : "mf2005").toStdString() << '\n';
            continue;
        }
        auto model = newBox(QStringLiteral("traced_") + program, engine);
        ASSERT_TRUE(model);
        ZMt3dData& transport = *model->GetMt3dData();
        ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
        QString text;
        if (engine == ZMt3dData::MT3DMS) {
            ASSERT_EQ(run(ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(),
                                                          enginePath("mf2005"), 0),
                          text),
                      EngineProcess::Outcome::Normal)
                << text.right(3000).toStdString();
        }
        ASSERT_TRUE(transport.buildInputFiles()) << messages.join('\n').toStdString();
        QStringList opened, left;
        ASSERT_TRUE(openedfiles::runTraced(Mt3dRunSteps::transportRequest(transport, model->GetModelFolder(true),
                                                                          model->projectFolderPath(), enginePath(program), 0),
                                           traces.filePath(QStringLiteral("%1.txt").arg(program)), opened, left));
        const char* nameFile = engine == ZMt3dData::SEAWAT ? "seawat.nam" : "mt3d.nam";
        for (const char* name : {nameFile, "MT3D001.UCN"})
            EXPECT_TRUE(opened.contains(name)) << name << " among " << opened.join(", ").toStdString();
        EXPECT_TRUE(left.isEmpty()) << "opened, not in the run check's list: " << left.join(", ").toStdString();
    }
}

}  // namespace
