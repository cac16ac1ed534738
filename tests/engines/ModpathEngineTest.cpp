// MODPATH 7 on the files the particle tracking writes, over flow results that MODFLOW-2005
// computed from the program's own files: a strip with a known pore velocity and the twrip
// fixture. The engine-free checks beside them build the same MODPATH files.
#include "core/app/XEnum.h"
#include "core/modpath/Mp7InputText.h"
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "core/modpath/ZModflowPathline.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ModpathRunSteps.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "support/EngineRun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

using namespace testsupport;

namespace {

// The records of an end-point file (after "END HEADER"), each as its numbers.
QList<QList<double>> endPointRecords(const QString& path)
{
    QList<QList<double>> records;
    bool body = false;
    for (const QString& line : QString::fromLatin1(readWholeFile(path)).split('\n')) {
        if (!body) {
            body = line.trimmed() == "END HEADER";
            continue;
        }
        QList<double> values;
        for (const QString& field : line.simplified().split(' ', Qt::SkipEmptyParts))
            values << field.toDouble();
        if (!values.isEmpty())
            records << values;
    }
    return records;
}

// Every zone number of a zone array file written with a fixed integer format, in order.
QList<double> zoneNumbers(const QString& path)
{
    QList<double> zones;
    for (const QString& field : QString::fromLatin1(readWholeFile(path)).simplified().split(' ', Qt::SkipEmptyParts))
        zones << field.toDouble();
    return zones;
}

class ModpathEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void TearDown() override
    {
        instance.reset();
        model.reset();
    }

    // One confined layer, rows of 21 columns 10 wide, K 10, heads fixed at 10 in the first
    // column and 0 in the last, porosity 0.25: a gradient of 0.05 and a pore velocity of 2.
    // MODPATH 7 needs the flow across rows, which MODFLOW saves only for more than one row.
    bool makeStrip(int rows = 2)
    {
        instance.reset();  // it belongs to the model made before
        model = std::make_unique<ZModflowData>();
        model->m_id = "strip" + QString::number(rows);
        model->setProjectFolder(folder.path());
        const bool made = model->InitializeNewModel([rows](ZModflowDiscretization& dis) {
            dis.NCOL = kColumns;
            dis.NROW = rows;
            dis.NLAY = 1;
            dis.NPER = 1;
            dis.newTotalWidthOfColumns = 10.0 * kColumns;
            dis.newTotalWidthOfRows = 10.0 * rows;
            dis.newTotalThickness = 10.0;
            dis.newTopElevation = 10.0;
            dis.newSimulationLength = 1.0;
            return true;
        });
        if (!made)
            return false;
        model->grid().discretization->layers[0].LAYTYP = 0;
        model->setDefaultPorosity(0.25);
        QList<double> ibound, heads;
        for (int row = 0; row < rows; ++row) {
            QList<double> rowBound = filled(kColumns, 1.0), rowHeads = filled(kColumns, 5.0);
            rowBound[0] = rowBound[kColumns - 1] = -1;
            rowHeads[0] = 10.0;
            rowHeads[kColumns - 1] = 0.0;
            ibound += rowBound;
            heads += rowHeads;
        }
        const QString table = QStringLiteral("ModelData");
        ModelDataStore::writeDoubleList(model->m_id, table, modelDataTypeName(XEnum::MDT_IBOUND), 0, -1, -1, ibound);
        ModelDataStore::writeDoubleList(model->m_id, table, modelDataTypeName(XEnum::MDT_StartingHead), 0, -1, -1, heads);
        ModelDataStore::writeDoubleList(model->m_id, table, modelDataTypeName(XEnum::MDT_HK), 0, -1, -1,
                                         filled(kColumns * rows, 10.0));
        model->CreateRequiredPackages();
        for (ZModflowPackage* package : model->packageSet().packages)
            package->setRebuildWanted(true);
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
        if (!QFile::exists(model->GetModelFolderPath(false) + model->results().budgetFileName))
            return ::testing::AssertionFailure() << "no budget file " << model->results().budgetFileName.toStdString();
        return ::testing::AssertionSuccess();
    }

    EngineRun runModpath()
    {
        return runEngine("mp7", {{model->GetModelFolder(false), instance->simulationFileName()}}).value(0);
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
    EXPECT_TRUE(names.contains(" 309 " + model->results().headFileName + "\r\n")) << names.toStdString();
    EXPECT_TRUE(names.contains(" 308 " + model->results().budgetFileName + "\r\n")) << names.toStdString();
    const QString basic = QString::fromLatin1(readWholeFile(instance->instanceFilePath(".bas")));
    EXPECT_TRUE(basic.contains("\r\n0 \r\n")) << "one confined layer: " << basic.toStdString();
    EXPECT_TRUE(basic.contains("0.25")) << basic.toStdString();
}

// What MODPATH 7 needs of the budget file is asked of the flow model before a run: a model of
// one row cannot give the flow across rows, and a budget file without it is named.
TEST_F(ModpathEngineTest, BudgetFileMODPATH7CannotReadIsNamedBeforeARun)
{
    ASSERT_TRUE(makeStrip(1));
    EXPECT_TRUE(instance->budgetFileProblem().contains("more than one row")) << instance->budgetFileProblem().toStdString();
    ASSERT_TRUE(makeStrip(2));
    const QString budget = model->GetModelFolderPath(true) + model->results().budgetFileName;
    // A full record of the grid's size that is not the flow across rows.
    QByteArray record(36, '\0');
    const qint32 header[] = {1, 1};
    std::memcpy(record.data(), header, 8);
    record.replace(8, 16, QByteArray("         STORAGE"));
    const qint32 size[] = {kColumns, 2, 1};
    std::memcpy(record.data() + 24, size, 12);
    record += QByteArray(4 * kColumns * 2, '\0');
    ASSERT_TRUE(writeWholeFile(budget, record));
    EXPECT_TRUE(instance->budgetFileProblem().contains("FLOW FRONT FACE")) << instance->budgetFileProblem().toStdString();
    record.replace(8, 16, QByteArray(" FLOW FRONT FACE"));
    ASSERT_TRUE(writeWholeFile(budget, record));
    EXPECT_EQ(instance->budgetFileProblem(), QString());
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
        EXPECT_NEAR(marks[i].gridcoord.x, x, 1e-3 * x) << "time mark " << i;
    }
}

// MODPATH 7 reads its answer into 200 characters, ends it at a blank or a comma and adds ".mpsim"
// where no file has the name: a folder from someone else ships simulation files at each name an
// instance's ID would have been read as, their listing outside the project. The program's run of
// instances of such IDs reads its own simulation file and writes nothing outside.
TEST_F(ModpathEngineTest, ARunReadsTheProgramsSimulationFileWhateverTheInstancesId)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    ASSERT_TRUE(makeStrip());
    ASSERT_TRUE(runFlow());
    GV_SKIP_WITHOUT_ENGINE("mp7");
    QTemporaryDir outside;
    const QString victim = outside.filePath("profile");
    const QString modelFolder = model->GetModelFolderPath(false);
    for (const QString& id : {QString("x y"), QString("x,y"), QString(220, 'x')}) {
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(writeWholeFile(victim, "export PATH=/usr/bin\n"));
        instance->m_id = id;
        ASSERT_TRUE(instance->BuildModpathFiles());
        QStringList simulation = QString::fromLatin1(readWholeFile(instance->instanceFilePath(".sim"))).split("\r\n");
        simulation[2] = victim;
        // The name as the engine would read the answer "MODPATH-<id>.sim".
        const QString read = ("MODPATH-" + id + ".sim").left(200).section(QRegularExpression("[ ,]"), 0, 0);
        for (const QString& shipped : {read, read + ".mpsim"})
            ASSERT_TRUE(writeWholeFile(modelFolder + shipped, simulation.join("\r\n").toLatin1()));
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        ASSERT_TRUE(process.start(ModpathRunSteps::request(model->GetModelFolder(false), model->projectFolderPath(),
                                                           enginePath("mp7"), instance->simulationFileName(), 0)));
        ASSERT_TRUE(finished.count() == 1 || finished.wait(kEngineTimeoutMs));
        EXPECT_EQ(process.outcome(), EngineProcess::Outcome::Normal) << process.outcomeText().toStdString();
        EXPECT_EQ(readWholeFile(victim), "export PATH=/usr/bin\n");
        EXPECT_TRUE(readWholeFile(instance->instanceFilePath(".list")).contains("Normal termination"));
        for (const QString& shipped : {read, read + ".mpsim"})
            QFile::remove(modelFolder + shipped);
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
    // twrip's own output control saves no budget, and the import keeps that: the tracking says
    // so until the modeller saves the flow terms.
    instance = std::make_unique<ZModflowPathline>(model.get(), nullptr);
    EXPECT_TRUE(instance->budgetFileProblem().contains("does not save")) << instance->budgetFileProblem().toStdString();
    model->packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC)->SaveFlow = true;
    model->packageSet().packageAs<ZModflowOCPackage>(PackageKind::OC)->SetBasicSettingsXML();
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(runFlow());
    GV_SKIP_WITHOUT_ENGINE("mp7");

    const int columns = model->GetNumberOfColumns(), rows = model->GetNumberOfRows();
    QList<double> ibound;
    ModelDataStore::readDoubleList(model->m_id, "ModelData", modelDataTypeName(XEnum::MDT_IBOUND), 0, -1, -1, ibound);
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
    // twrip's confining beds are what MODPATH 7 cannot track through: the program says so before
    // a run, and the engine, run all the same, stops on them.
    const bool confiningBeds = std::any_of(model->grid().discretization->layers.begin(), model->grid().discretization->layers.end(),
                                           [](const Layer& layer) { return layer.LAYCBD != 0; });
    EXPECT_EQ(instance->budgetFileProblem().contains("quasi-3D confining beds"), confiningBeds)
        << instance->budgetFileProblem().toStdString();
    const EngineRun run = runModpath();
    if (confiningBeds) {
        EXPECT_FALSE(modpathEndedNormally(run));
        EXPECT_TRUE(run.output.contains("confining beds are not allowed")) << run.output.right(1500).toStdString();
        EXPECT_FALSE(run.timedOut) << "the engine's prompt gets the end of its input";
        return;
    }
    ASSERT_TRUE(modpathEndedNormally(run)) << run.output.right(1500).toStdString();
    instance->ReadResults();
    EXPECT_EQ(instance->EndPoints.size(), instance->Particles.size());
    for (const Particle& start : instance->Particles)
        EXPECT_TRUE(instance->EndPoints.contains(start.m_id)) << start.particleID;
}

// MODPATH 7's first example through the program: the flow model imported and written by the
// program, the 21 particles of ex01a placed as the example places them (with its zones and
// options), and every end point equal to the example's.
TEST_F(ModpathEngineTest, ExampleOneEndsWhereTheExampleEndsFromTheProgramsFiles)
{
    const QString fixture = fixturesDir() + "/mp7/ex01_mf2005/";
    if (!QFile::exists(fixture + "ex01a_mf2005.endpoint7"))
        GTEST_SKIP() << "fixture mp7/ex01_mf2005 not found";
    const QString copy = folder.filePath("ex01");
    ASSERT_TRUE(copyFixtureFolder("mp7/ex01_mf2005", copy));
    model = importFixtureModel(copy + "/ex01_mf2005.nam", "ex01_ours", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);

    const int nlay = model->grid().GetNumberOfLayers();
    const int cells = model->GetNumberOfColumns() * model->GetNumberOfRows();
    const mp7text::Simulation theirs = mp7text::readSimulation(fixture + "ex01a_mf2005.mpsim", nlay);
    const mp7text::BasicData basic = mp7text::readBasicData(fixture + "ex01_mf2005.mpbas", nlay);
    ASSERT_TRUE(theirs.complete);
    instance = std::make_unique<ZModflowPathline>(model.get(), nullptr);
    int n = 0;
    for (const mp7text::Location& l : mp7text::readLocations(fixture + theirs.locations)) {
        Particle p;
        p.cell = ZCell3D(int(l[2]) - 1, int(l[1]) - 1, int(l[0]) - 1);
        p.local = ZPoint3D(l[3], l[4], l[5]);
        p.releaseElapsedTime = theirs.releaseTime + l[6];
        instance->Particles.insert(QStringLiteral("p%1").arg(++n, 3, 10, QChar('0')), p);
    }
    ASSERT_EQ(instance->Particles.size(), 21);
    instance->trackingDirection = theirs.trackingDirection - 1;
    instance->weakSinkOption = theirs.weakSink - 1;
    instance->weakSourceOption = theirs.weakSource - 1;
    instance->AutoReferenceTime = false;
    instance->ReferenceTime = theirs.referenceTime;
    instance->stopOption = theirs.stopOption - 1;
    instance->numberofTimePoints = 0;
    instance->stopZone = theirs.stopZone;
    instance->RCHFace = basic.faces.value("RECHARGE") + 1;
    instance->ETFace = basic.faces.value("ET") + 1;
    model->setDefaultPorosity(basic.porosity.value(0));
    // The example's zones: 1 in layers 1 and 2, the zone file's array in layer 3.
    const QList<double> layerThree = zoneNumbers(fixture + "zones_layer_3.txt");
    ASSERT_EQ(layerThree.size(), cells);
    for (int k = 0; k < nlay; ++k)
        ASSERT_TRUE(model->writeStoredReals("MDT_StopZone", k, -1, -1, k == 2 ? layerThree : filled(cells, 1.0)));
    ASSERT_TRUE(instance->BuildModpathFiles());
    const QString simulation = QString::fromLatin1(readWholeFile(instance->instanceFilePath(".sim")));
    EXPECT_TRUE(simulation.contains("2 --Item 20: ZoneDataOption")) << simulation.toStdString();

    GV_SKIP_WITHOUT_ENGINE("mf2005");
    ASSERT_TRUE(runFlow());
    GV_SKIP_WITHOUT_ENGINE("mp7");
    EXPECT_EQ(instance->budgetFileProblem(), QString());
    const EngineRun run = runModpath();
    ASSERT_TRUE(modpathEndedNormally(run)) << run.output.right(1500).toStdString();
    const QList<QList<double>> expected = endPointRecords(fixture + "ex01a_mf2005.endpoint7");
    const QList<QList<double>> actual = endPointRecords(instance->instanceFilePath(".endpoint"));
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(actual[i].size(), expected[i].size()) << "end point " << i + 1;
        for (int k = 0; k < expected[i].size(); ++k)
            EXPECT_NEAR(actual[i][k], expected[i][k], 1e-6 + 1e-5 * std::fabs(expected[i][k]))
                << "end point " << i + 1 << ", field " << k + 1;
    }
}

}  // namespace
