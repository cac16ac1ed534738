// MODPATH 7 on the files the particle tracking writes, over flow results that MODFLOW-2005
// computed from the program's own files: a strip with a known pore velocity and the twrip
// fixture. The engine-free checks beside them build the same MODPATH files.
#include "app/XEnum.h"
#include "core/model/ModelTestProject.h"
#include "core/packages/BasicPackagesProject.h"
#include "core/packages/FixtureImport.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowPackage.h"
#include "model/ZModflowUtility.h"
#include "modpath/ZModflowPathline.h"
#include "support/EngineRun.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>

using namespace testsupport;

namespace {

class ModpathEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void TearDown() override
    {
        instance.reset();
        model.reset();
    }

    // One confined layer, one row of 21 columns 10 wide, K 10, heads fixed at 10 in the first
    // column and 0 in the last, porosity 0.25: a gradient of 0.05 and a pore velocity of 2.
    bool makeStrip()
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "strip";
        model->projectFolder = folder.path();
        const bool made = model->InitializeNewModel([](ZModflowDiscretization& dis) {
            dis.NCOL = kColumns;
            dis.NROW = 1;
            dis.NLAY = 1;
            dis.NPER = 1;
            dis.newTotalWidthOfColumns = 10.0 * kColumns;
            dis.newTotalWidthOfRows = 10.0;
            dis.newTotalThickness = 10.0;
            dis.newTopElevation = 10.0;
            dis.newSimulationLength = 1.0;
            return true;
        });
        if (!made)
            return false;
        model->discretization->layers[0].LAYTYP = 0;
        model->defaultPorosity = 0.25;
        QList<double> ibound = filled(kColumns, 1.0), heads = filled(kColumns, 5.0);
        ibound[0] = ibound[kColumns - 1] = -1;
        heads[0] = 10.0;
        heads[kColumns - 1] = 0.0;
        const QString table = QStringLiteral("ModelData");
        ZModflowUtility::writeDoubleList(model->m_id, table, modelDataTypeName(XEnum::MDT_IBOUND), 0, -1, -1, ibound);
        ZModflowUtility::writeDoubleList(model->m_id, table, modelDataTypeName(XEnum::MDT_StartingHead), 0, -1, -1, heads);
        ZModflowUtility::writeDoubleList(model->m_id, table, modelDataTypeName(XEnum::MDT_HK), 0, -1, -1,
                                         filled(kColumns, 10.0));
        model->CreateRequiredPackages();
        for (ZModflowPackage* package : model->packages)
            package->rebuildInputFile = true;
        instance = std::make_unique<ZModflowPathline>(model.get(), nullptr);
        Particle start;
        start.cell = ZCell3D(1, 0, 0);
        start.local = ZPoint3D(0.5, 0.5, 0.5);
        instance->Particles.insert(start.m_id, start);
        instance->numberofTimePoints = 5;
        instance->timePointInterval = 10.0;
        return true;
    }

    // The flow run on our files; true when it ended normally and left its budget file.
    ::testing::AssertionResult runFlow()
    {
        if (!model->BuildInputFiles())
            return ::testing::AssertionFailure() << messages.join('\n').toStdString();
        const QVector<EngineRun> runs = runMf2005({{model->GetModelFolder(false), "modflow.nam"}});
        if (!runs.value(0).normalTermination())
            return ::testing::AssertionFailure() << runs.value(0).output.right(1500).toStdString();
        if (!QFile::exists(model->GetModelFolderPath(false) + model->budgetFileName))
            return ::testing::AssertionFailure() << "no budget file " << model->budgetFileName.toStdString();
        return ::testing::AssertionSuccess();
    }

    EngineRun runModpath()
    {
        return runEngine("mp7", {{model->GetModelFolder(false), "MODPATH-" + instance->m_id + ".sim"}}).value(0);
    }

    static bool modpathEndedNormally(const EngineRun& run)
    {
        return run.started && run.exitCode == 0 && run.output.contains("Normal termination.");
    }

    static constexpr int kColumns = 21;
    BasicPackageClasses classes;
    std::unique_ptr<ZModflowData> model;
    std::unique_ptr<ZModflowPathline> instance;
};


TEST_F(ModpathEngineTest, StripFilesNameTheParticleAndTheFlowOutputs)
{
    ASSERT_TRUE(makeStrip());
    ASSERT_TRUE(instance->BuildModpathFiles());
    const QString locations = QString::fromLatin1(readWholeFile(instance->instanceFilePath(".locations")));
    EXPECT_TRUE(locations.endsWith("1 1\r\n1 1 1 2 0.5 0.5 0.5 0 0\r\n")) << locations.toStdString();
    const QString names = QString::fromLatin1(readWholeFile(instance->instanceFilePath(".nam")));
    EXPECT_TRUE(names.contains(" 309 " + model->headFileName + "\r\n")) << names.toStdString();
    EXPECT_TRUE(names.contains(" 308 " + model->budgetFileName + "\r\n")) << names.toStdString();
    const QString basic = QString::fromLatin1(readWholeFile(instance->instanceFilePath(".bas")));
    EXPECT_TRUE(basic.contains("\r\n0 \r\n")) << "one confined layer: " << basic.toStdString();
    EXPECT_TRUE(basic.contains("0.25")) << basic.toStdString();
}

TEST_F(ModpathEngineTest, StripParticleMovesAtThePoreVelocity)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    ASSERT_TRUE(makeStrip());
    ASSERT_TRUE(runFlow());
    GV_SKIP_WITHOUT_ENGINE("mp7");
    ASSERT_TRUE(instance->BuildModpathFiles());
    const EngineRun run = runModpath();
    ASSERT_TRUE(modpathEndedNormally(run)) << run.output.right(1500).toStdString();

    instance->ReadResults();
    ASSERT_EQ(instance->Pathlines.size(), 1);
    EXPECT_EQ(instance->Pathlines.firstKey(), instance->Particles.firstKey());
    QList<Particle> marks = instance->TimeMarks.values();
    std::sort(marks.begin(), marks.end(), [](const Particle& a, const Particle& b) { return a.trackingTime < b.trackingTime; });
    marks.erase(std::remove_if(marks.begin(), marks.end(), [](const Particle& p) { return p.trackingTime <= 0.0; }),
                marks.end());
    ASSERT_EQ(marks.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(marks[i].trackingTime, 10.0 * (i + 1), 1e-4 * 10.0 * (i + 1));
        EXPECT_NEAR(marks[i].elapsedTime, 10.0 * (i + 1), 1e-4 * 10.0 * (i + 1));
        const double x = 35.0 + 20.0 * i;
        EXPECT_NEAR(marks[i].gridcoord.x, x, 1e-4 * x) << "time mark " << i;
    }
}

TEST_F(ModpathEngineTest, TwripParticlesOfEveryActiveCellOfLayerOneEnd)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QString copy = folder.filePath("twrip");
    if (!copyFixtureFolder("mf2005/twrip", copy))
        GTEST_SKIP() << "fixture mf2005/twrip not found";
    model = importFixtureModel(nameFileIn(copy), "twrip_ours", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    for (ZModflowPackage* package : model->packages)
        package->rebuildInputFile = true;
    ASSERT_TRUE(runFlow());
    GV_SKIP_WITHOUT_ENGINE("mp7");

    instance = std::make_unique<ZModflowPathline>(model.get(), nullptr);
    const int columns = model->GetNumberOfColumns(), rows = model->GetNumberOfRows();
    QList<double> ibound;
    ZModflowUtility::readDoubleList(model->m_id, "ModelData", modelDataTypeName(XEnum::MDT_IBOUND), 0, -1, -1, ibound);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (ibound.size() == columns * rows && ibound[column + row * columns] <= 0)
                continue;
            Particle start;
            start.cell = ZCell3D(column, row, 0);
            start.local = ZPoint3D(0.5, 0.5, 0.5);
            instance->Particles.insert(start.m_id, start);
        }
    }
    ASSERT_FALSE(instance->Particles.isEmpty());
    instance->numberofTimePoints = 0;
    ASSERT_TRUE(instance->BuildModpathFiles());
    const EngineRun run = runModpath();
    ASSERT_TRUE(modpathEndedNormally(run)) << run.output.right(1500).toStdString();
    instance->ReadResults();
    EXPECT_EQ(instance->EndPoints.size(), instance->Particles.size());
    for (const Particle& start : instance->Particles)
        EXPECT_TRUE(instance->EndPoints.contains(start.m_id)) << start.particleID;
}

}  // namespace
