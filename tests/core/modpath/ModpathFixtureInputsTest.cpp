/*
 * Rebuilds a MODPATH 7 example simulation in a ZModflowPathline instance, has it write its input
 * files and compares them with the example's. The fixture imports the flow grid, takeFlowInput
 * adds the remaining flow settings, and the test copies particles and options into the instance
 * before building. Both sets of files are read with the same mp7text readers, so the comparison is
 * between parsed values and not between texts. The files count options and cells from 1 and the
 * instance from 0, which explains the shifts in between.
 */
#include "Mp7InputText.h"
#include "core/model/ModelParts.h"

#include "core/model/LeastPackage.h"
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/modpath/ZModflowPathline.h"
#include "support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// ex01a of the MODPATH 7 examples: the flow model's grid, layer types and heads of no flow and
// dry cells from its own input, the particles and options of its own MODPATH simulation.
class ModpathFixtureInputsTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        fixture = testsupport::fixturesDir() + "/mp7/ex01_mf2005/";
        // Skipping in SetUp also skips the test body. TearDown still runs, which is harmless with
        // both pointers empty.
        if (!QFile::exists(fixture + "ex01a_mf2005.mpsim"))
            GTEST_SKIP() << "fixture mp7/ex01_mf2005 not found";
        model = std::make_unique<ZModflowData>();
        model->m_id = "model_1";
        model->setProjectFolder(folder.path());
        auto* dis = new ZModflowDiscretization(model->packageParts());
        model->setImportedFolder(fixture);
        // The import below is given only a log stream, so the folder and the DIS file must be
        // registered with the model first.
        model->AddInputFile("DIS", fixture + "ex01_mf2005.dis", "10");
        QString log;
        QTextStream logStream(&log);
        ASSERT_TRUE(dis->ImportFromModflowFile(&logStream)) << log.toStdString();
        dis->UpdateTimeSteps();
        instance = std::make_unique<ZModflowPathline>(model.get(), nullptr);
    }
    void TearDown() override
    {
        // The instance was built on a plain pointer to the model, so it goes first.
        instance.reset();
        model.reset();
    }

    // The flow model's own input: LAYTYP (LPF item 2), HDRY (LPF item 1), HNOFLO (BAS6) and
    // the packages its name file lists.
    void takeFlowInput()
    {
        // The nested value calls give an empty word, and so 0, when a line or word is missing,
        // where plain indexing would run out of range.
        const QList<QStringList> lpf = mp7text::valueLines(fixture + "ex01_mf2005.lpf");
        model->runSettings().HDRY = lpf.value(0).value(1).toDouble();
        for (int k = 0; k < model->grid().discretization->layers.size(); ++k)
            model->grid().discretization->layers[k].LAYTYP = lpf.value(1).value(k).toInt();
        // The value is found by the label behind it, not by its line number.
        for (const QStringList& line : mp7text::valueLines(fixture + "ex01_mf2005.ba6"))
            if (line.value(1).compare("HNOFLO", Qt::CaseInsensitive) == 0)
                model->runSettings().HNOFLOW = line.value(0).toDouble();
        // The packages matter because the basic data file names a face only for packages that the
        // model holds.
        for (const QStringList& line : mp7text::valueLines(fixture + "ex01_mf2005.nam")) {
            const QString type = line.value(0).toUpper();
            if (type == "RCH")
                new LeastPackage(model->packageParts(), PackageKind::RCH, "RCH");
            else if (type == "EVT")
                new LeastPackage(model->packageParts(), PackageKind::EVT, "EVT");
        }
    }

    QString fixture;
    std::unique_ptr<ZModflowData> model;
    std::unique_ptr<ZModflowPathline> instance;
};


TEST_F(ModpathFixtureInputsTest, OurFilesHoldTheExamplesSimulation)
{
    const int nlay = model->grid().GetNumberOfLayers();
    const mp7text::Simulation theirs = mp7text::readSimulation(fixture + "ex01a_mf2005.mpsim", nlay);
    ASSERT_TRUE(theirs.complete);
    const QList<mp7text::Location> theirLocations = mp7text::readLocations(fixture + theirs.locations);
    ASSERT_EQ(theirLocations.size(), 21);
    const mp7text::BasicData theirBasic = mp7text::readBasicData(fixture + "ex01_mf2005.mpbas", nlay);

    // The same particles and options in the instance.
    int n = 0;
    for (const mp7text::Location& l : theirLocations) {
        Particle p;
        // The file's first three numbers go in reversed and reduced by 1: 1, 5, 9 becomes
        // ZCell3D(8, 4, 0).
        p.cell = ZCell3D(int(l[2]) - 1, int(l[1]) - 1, int(l[0]) - 1);
        p.local = ZPoint3D(l[3], l[4], l[5]);
        // The particle keeps the full time: a release time of 10 and an offset of 2 give 12.
        p.releaseElapsedTime = theirs.releaseTime + l[6];
        // Padding to three digits makes the names sort in reading order, p002 before p010. The
        // locations are compared as ordered lists below.
        instance->Particles.insert(QStringLiteral("p%1").arg(++n, 3, 10, QChar('0')), p);
    }
    instance->trackingDirection = theirs.trackingDirection - 1;
    instance->weakSinkOption = theirs.weakSink - 1;
    instance->weakSourceOption = theirs.weakSource - 1;
    instance->AutoReferenceTime = false;
    instance->ReferenceTime = theirs.referenceTime;
    instance->stopOption = theirs.stopOption - 1;
    instance->numberofTimePoints = theirs.timePointCount;
    instance->timePointInterval = theirs.timePointInterval;
    instance->stopZone = theirs.stopZone;
    // Faces shift the other way from the options: face 6 in the file becomes 7 here, and a name
    // that is not in the file gives 1.
    instance->RCHFace = theirBasic.faces.value("RECHARGE") + 1;
    instance->ETFace = theirBasic.faces.value("ET") + 1;
    // One default stands for the porosity of the whole model, so the later comparison relies on
    // the example using a single value throughout.
    model->setDefaultPorosity(theirBasic.porosity.value(0));
    // Has to come before the files are built, as they take the no-flow and dry heads, layer types
    // and packages from the model.
    takeFlowInput();
    ASSERT_TRUE(instance->BuildModpathFiles());

    const mp7text::Simulation ours = mp7text::readSimulation(instance->instanceFilePath(".sim"), nlay);
    ASSERT_TRUE(ours.complete);
    EXPECT_EQ(ours.simulationType, theirs.simulationType);
    EXPECT_EQ(ours.trackingDirection, theirs.trackingDirection);
    EXPECT_EQ(ours.weakSink, theirs.weakSink);
    EXPECT_EQ(ours.weakSource, theirs.weakSource);
    EXPECT_EQ(ours.referenceOption, theirs.referenceOption);
    EXPECT_DOUBLE_EQ(ours.referenceTime, theirs.referenceTime);
    EXPECT_EQ(ours.stopOption, theirs.stopOption);
    EXPECT_EQ(ours.timePointCount, theirs.timePointCount);
    EXPECT_DOUBLE_EQ(ours.timePointInterval, theirs.timePointInterval);
    EXPECT_EQ(ours.stopZone, theirs.stopZone);
    EXPECT_EQ(ours.retardationOption, theirs.retardationOption);
    EXPECT_EQ(ours.locations, "MODPATH-" + instance->m_id + ".locations");

    // Our release times count from our release option's time 0.
    QList<mp7text::Location> expected = theirLocations;
    // Moves the example's offsets to the same origin: with a release time of 10, an offset of 2 is
    // expected as 12, the time given to the particle above.
    for (mp7text::Location& l : expected)
        l[6] += theirs.releaseTime;
    EXPECT_EQ(mp7text::readLocations(instance->instanceFilePath(".locations")), expected);

    const mp7text::BasicData ourBasic = mp7text::readBasicData(instance->instanceFilePath(".bas"), nlay);
    EXPECT_EQ(ourBasic.hnoflo, theirBasic.hnoflo);
    EXPECT_EQ(ourBasic.hdry, theirBasic.hdry);
    EXPECT_EQ(ourBasic.layerTypes, theirBasic.layerTypes);
    EXPECT_EQ(ourBasic.ibound, theirBasic.ibound);
    EXPECT_EQ(ourBasic.porosity, theirBasic.porosity);
    // The example's basic data names a face for ET although its flow model has no EVT package:
    // ours names faces only for the packages the model holds, each as the example does.
    ASSERT_FALSE(ourBasic.faces.isEmpty());
    // The fallback -99 makes a name that the example lacks fail. The check for an empty list
    // before the loop is needed because a loop over nothing would pass.
    for (auto it = ourBasic.faces.cbegin(); it != ourBasic.faces.cend(); ++it)
        EXPECT_EQ(theirBasic.faces.value(it.key(), -99), it.value()) << it.key().toStdString();

    // The name file binds our basic data file and the model's files.
    const QList<QStringList> names = mp7text::valueLines(instance->instanceFilePath(".nam"));
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names[0], (QStringList{"MPBAS", "100", "MODPATH-" + instance->m_id + ".bas"}));
    EXPECT_EQ(names[1].value(0), "DIS");
}

}  // namespace
