// MT3D-USGS reads the transport files the program writes: a strip of ten cells in which nothing
// flows (no boundaries, a transient period) holds a unit concentration in its first cell. Without
// dispersion and diffusion the concentration stays where it is; with diffusion it spreads and the
// strip keeps its mass. MODFLOW-2005 writes the flow-transport link file first.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "engines/Mt3dOutputs.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/results/ZMt3dConcResult.h"
#include "core/transport/ConcentrationFileShortfall.h"
#include "core/transport/MassBudgetFile.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/ZMt3dConcentrationReport.h"
#include "core/runs/Mt3dRunSteps.h"
#include "OpenedFilesTrace.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numeric>

using namespace testsupport;

namespace {

constexpr int kColumns = 10;

// The concentration values of every record of a ".UCN" file.
QList<QVector<float>> concentrationValues(const QString& path)
{
    QList<QVector<float>> values;
    for (const testsupport::ConcentrationRecord& record : testsupport::concentrationRecords(path))
        values.append(record.values);
    return values;
}

class TransportEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
        GV_SKIP_WITHOUT_ENGINE("mf2005");
    }

    // Builds and runs the flow model and the transport model with the given diffusion
    // coefficient; the concentration records of the first species come back.
    QList<QVector<float>> runStrip(const QString& id, double diffusion)
    {
        const std::unique_ptr<ZModflowData> model = runStripModel(id, diffusion, {});
        return model ? concentrationValues(model->GetModelFolder(false) + "/MT3D001.UCN") : QList<QVector<float>>();
    }

    struct StripOptions
    {
        // A water-table layer between constant heads of 8 and 4 in its end cells, its
        // concentrations falling from 10 to 1 along the flow.
        bool sloping = false;
        // Above 0: transport steps of 0.01 at most this many, which stop the engine in the first
        // flow step.
        int maxTransportSteps = 0;
        // MT3D-USGS, or MT3DMS.
        bool mt3dms = false;
    };

    // The strip run, kept.
    std::unique_ptr<ZModflowData> runStripModel(const QString& id, double diffusion, const StripOptions& options)
    {
        const bool sloping = options.sloping;
        auto model = std::make_unique<ZModflowData>();
        model->m_id = id;
        model->setProjectFolder(folder.path());
        if (!model->InitializeNewModel(uniformGrid(kColumns, 1, 1, 1)))
            return {};
        model->grid().discretization->layers[0].LAYTYP = sloping ? 1 : 0;
        model->grid().discretization->periods[0].isSteady = false;
        model->grid().discretization->periods[0].nTimeSteps = 4;
        QList<double> ibound = filled(kColumns, 1.0);
        QList<double> heads = filled(kColumns, 5.0);
        if (sloping) {
            ibound.first() = ibound.last() = -1.0;
            for (int column = 0; column < kColumns; ++column)
                heads[column] = 8.0 - 4.0 * column / (kColumns - 1);
        }
        ModelDataStore::writeDoubleList(id, "ModelData", "MDT_IBOUND", 0, -1, -1, ibound);
        ModelDataStore::writeDoubleList(id, "ModelData", "MDT_StartingHead", 0, -1, -1, heads);
        model->CreateRequiredPackages();
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
        EXPECT_TRUE(model->BuildInputFiles());
        const QString run = model->GetModelFolder(false);
        const QVector<EngineRun> flow = runMf2005({{run, "modflow.nam"}});
        EXPECT_TRUE(flow.value(0).normalTermination())
            << flow.value(0).output.right(2000).toStdString() << readWholeFile(run + "/modflow.list").right(3000).toStdString();
        EXPECT_TRUE(QFile::exists(run + "/modflow.linkmt3d")) << "the flow run writes the link file";

        ZMt3dData& transport = *model->GetMt3dData();
        transport.TransportModel = options.mt3dms ? ZMt3dData::MT3DMS : ZMt3dData::MT3DUSGS;
        transport.NPRS = 1;
        transport.TIMPRS = {0.25, 0.5, 1.0};
        QList<double> initial = filled(kColumns, 0.0);
        initial[0] = 1.0;
        if (sloping)
            for (int column = 0; column < kColumns; ++column)
                initial[column] = 10.0 - column;
        model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, initial);
        model->writeStoredReals("MDT_ICBOUND", 0, -1, -1, filled(kColumns, 1.0));
        model->writeStoredReals("MDT_Porosity", 0, -1, -1, filled(kColumns, 0.3));
        model->writeStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, filled(kColumns, 0.0));
        model->writeStoredReals("MDT_MT3DDSP_DMCOEF", 0, -1, 0, filled(kColumns, diffusion));
        QString nameFile = ModflowFileModel::NameFileLine("LIST", 16, "mt3d.list") +
                           ModflowFileModel::NameFileLine("FTL", 10, "modflow.linkmt3d");
        if (options.maxTransportSteps > 0) {
            model->grid().discretization->periods[0].TransportStepSize = 0.01;
            model->grid().discretization->periods[0].MaxNumberOfTransportSteps = options.maxTransportSteps;
        }
        // The engine wants the mixing file in a transient model, though nothing enters the strip.
        transport.ssm->Active = true;
        transport.ssm->SetBasicSettingsXML();
        for (Mt3dPackage* package :
             QList<Mt3dPackage*>{transport.btn, transport.adv, transport.dsp, transport.gcg, transport.ssm}) {
            package->setRebuildWanted(true);
            EXPECT_EQ(package->WriteInputFile(nullptr, run + "/"), 1) << package->m_qsDescription.toStdString();
            nameFile += package->GetNameFileEntry();
        }
        EXPECT_TRUE(writeWholeFile(run + "/mt3d.nam", nameFile.toLatin1()));
        const QVector<EngineRun> results = runEngine(options.mt3dms ? "mt3dms" : "mt3dusgs", {{run, "mt3d.nam"}});
        const EngineRun result = results.value(0);
        if (options.maxTransportSteps > 0)
            EXPECT_TRUE(result.started && !result.output.contains("Program completed")) << result.output.right(2000).toStdString();
        else
            EXPECT_TRUE(result.started && result.exitCode == 0 && result.output.contains("Program completed"))
                << result.output.right(2000).toStdString();
        return model;
    }

    BasicPackageClasses classes;
};

// The summary's total mass at each of the strip's output times against the engine's budget file.
void checkSummaryAgainstTheBudget(const std::unique_ptr<ZModflowData>& model)
{
    ASSERT_NE(model, nullptr);
    const QString run = model->GetModelFolder(false);
    QString text;
    QTextStream out(&text);
    const ZMt3dConcentrationReport::Outcome outcome = ZMt3dConcentrationReport::write(*model, run + "/MT3D001.UCN", out);
    out.flush();
    EXPECT_EQ(outcome.times, 3);
    EXPECT_EQ(outcome.timesWithValues, 3) << text.toStdString();
    QMap<double, double> summaryMass;
    for (const QString& line : text.split("\r\n"))
        if (line.contains(",All,"))
            summaryMass.insert(line.section(',', 0, 0).toDouble(), line.section(',', 6, 6).toDouble());
    ASSERT_EQ(summaryMass.size(), 3) << text.toStdString();
    const QList<MassBudgetFile::Row> budget = MassBudgetFile::rows(run + "/MT3D001.MAS");
    for (auto at = summaryMass.cbegin(); at != summaryMass.cend(); ++at) {
        double engineMass = -1.0;
        for (const MassBudgetFile::Row& row : budget)
            if (std::fabs(row.time - at.key()) <= 1e-4 * std::max(1.0, at.key()))
                engineMass = row.massInAquifer;
        ASSERT_GT(engineMass, 0.0) << "no budget row at t = " << at.key();
        // The budget file prints five significant digits.
        EXPECT_NEAR(at.value(), engineMass, 1e-4 * engineMass) << "t = " << at.key();
    }
}

TEST_F(TransportEngineTest, WithoutDispersionTheConcentrationStaysPut)
{
    const QList<QVector<float>> records = runStrip("still", 0.0);
    ASSERT_FALSE(records.isEmpty());
    for (const QVector<float>& record : records) {
        ASSERT_EQ(record.size(), kColumns);
        for (int column = 0; column < kColumns; ++column)
            EXPECT_NEAR(record.at(column), column == 0 ? 1.0 : 0.0, 1e-6) << "column " << column;
    }
}

TEST_F(TransportEngineTest, DiffusionSpreadsTheMassAndKeepsIt)
{
    const QList<QVector<float>> records = runStrip("spread", 100.0);
    ASSERT_FALSE(records.isEmpty());
    EXPECT_LT(records.last().at(0), 1.0f) << "the first cell gave some of its mass away";
    for (const QVector<float>& record : records)
        EXPECT_NEAR(std::accumulate(record.cbegin(), record.cend(), 0.0), 1.0, 1e-5);
}

// Every file MT3D-USGS opens in the strip's folder, or tries to, as strace sees it through the
// program's request (its name file's, its default outputs "MT3D*", "fort.<unit>"), is among the
// run check's names (`OpenedFilesTrace.h`).
TEST_F(TransportEngineTest, OpensOnlyTheFilesTheRunCheckHolds)
{
    if (openedfiles::straceProgram().isEmpty())
        GTEST_SKIP() << "strace not found: the files an engine opens cannot be traced";
    const std::unique_ptr<ZModflowData> model = runStripModel("traced", 0.0, {});
    ASSERT_TRUE(model);
    const QTemporaryDir traces;
    QStringList opened, left;
    ASSERT_TRUE(openedfiles::runTraced(Mt3dRunSteps::transportRequest(*model->GetMt3dData(), model->GetModelFolder(true),
                                                                      model->projectFolderPath(), enginePath("mt3dusgs"), 0),
                                       traces.filePath("trace.txt"), opened, left));
    for (const char* name : {"mt3d.nam", "modflow.linkmt3d", "MT3D001.UCN"})
        EXPECT_TRUE(opened.contains(name)) << name << " among " << opened.join(", ").toStdString();
    EXPECT_TRUE(left.isEmpty()) << "opened, not in the run check's list: " << left.join(", ").toStdString();
}

// The concentration summary's mass at each output time is the engine's own "TOTAL MASS IN
// AQUIFER" of its mass budget file at that time, MT3D-USGS's and MT3DMS's: porosity over the
// saturated thickness of a water-table layer whose heads slope, not its specific yield or elastic
// storage.
TEST_F(TransportEngineTest, TheConcentrationSummaryHoldsTheMassOfTheEnginesBudget)
{
    for (const bool mt3dms : {false, true}) {
        SCOPED_TRACE(mt3dms ? "MT3DMS" : "MT3D-USGS");
        if (mt3dms && enginePath("mt3dms").isEmpty()) {
            std::cout << "MT3DMS not found: set GV_ENGINE_DIR; its summary is not checked\n";
            continue;
        }
        checkSummaryAgainstTheBudget(runStripModel(mt3dms ? "summaryMs" : "summary", 100.0, {true, 0, mt3dms}));
    }
}
// MT3D-USGS stopped by its limit of transport steps (MXSTRN) saves the concentrations of its last
// step and ends without "Program completed": the file it leaves is named incomplete.
TEST_F(TransportEngineTest, AStoppedRunLeavesAFileNamedIncomplete)
{
    const std::unique_ptr<ZModflowData> model = runStripModel("stopped", 0.0, {false, 3});
    ASSERT_NE(model, nullptr);
    const QString run = model->GetModelFolder(false);
    ZMt3dConcResult file(&model->grid(), model->GetMt3dData());
    file.setFileName(run + "/MT3D001.UCN");
    ASSERT_TRUE(file.buildTimeIndex());
    ASSERT_EQ(file.index().size(), 1) << "the one step saved before the stop";
    EXPECT_NEAR(file.index().first().time, 0.03, 1e-6);
    EXPECT_EQ(ConcentrationFileShortfall::note(*model->GetMt3dData(), *model->grid().discretization, file.index()),
              "Incomplete: the concentration file holds 0 of the 3 output times its transport run should have "
              "written, the last at t = 0.03 of 1: the run did not end normally.");
    EXPECT_TRUE(readWholeFile(run + "/mt3d.list").contains("NUMBER OF TRANSPORT STEPS EXCEEDS"));
}

// Beside the engine runs: the files written for them read back to what was written.
TEST(TransportEngineFilesTest, StripFilesReadBack)
{
    ModelTestProject project;
    BasicPackageClasses classes;
    auto model = std::make_unique<ZModflowData>();
    model->m_id = "strip";
    model->setProjectFolder(project.folder.path());
    ASSERT_TRUE(model->InitializeNewModel(uniformGrid(kColumns, 1, 1, 1)));
    ZMt3dData& transport = *model->GetMt3dData();
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    QList<double> initial = filled(kColumns, 0.0);
    initial[0] = 1.0;
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, initial));
    const QString run = model->GetModelFolder(true);
    transport.btn->setRebuildWanted(true);
    ASSERT_EQ(transport.btn->WriteInputFile(nullptr, run + "/"), 1);
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 0, -1, 0, filled(kColumns, 0.0)));
    transport.setInputFiles({{"btn", run + "/mt3d.btn", "1"}});
    ASSERT_TRUE(transport.btn->ImportFromMt3dFile(nullptr, QString()));
    QList<double> read;
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DSCONC", 0, -1, 0, read));
    EXPECT_EQ(read, initial);
}

}  // namespace
