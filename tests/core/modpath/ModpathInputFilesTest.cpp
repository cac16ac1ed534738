/*
 * Checks the text of the four input files that ZModflowPathline writes for MODPATH 7, using a
 * small model made anew for each test. A test sets options on the instance or the model, has a
 * file written through one of the helpers and compares the lines that come back with literal ones.
 * The settings must be in place before the helper is called, because it writes the file at once.
 * The last tests run the whole build, to see where it stops on a failure and how the instance's ID
 * shapes the file names.
 */
#include "PathlineTestModel.h"
#include "core/model/ModelParts.h"

#include "core/model/LeastPackage.h"
#include "core/model/ModelDataStore.h"
#include "core/runs/ModpathRunSteps.h"

#include <QDir>
#include <QRegularExpression>

namespace {

class ModpathInputFilesTest : public PathlineTestModel
{
protected:
    // The grid has 4 columns, 3 rows and 2 layers, so 12 cells a layer. The tests also count on
    // three stress periods and a simulation length of 3.
    void SetUp() override { makeModel(4, 3, 2, 3); }

    // Writes the file anew on each call, so a test can change an option and compare again. The
    // writer must succeed and leave its log empty; both are checked without ending the test.
    QStringList simulationLines()
    {
        QString log;
        QTextStream stream(&log);
        EXPECT_TRUE(instance->WriteSimulationFile(stream));
        EXPECT_TRUE(log.isEmpty());
        return fileLines(".sim");
    }

    QStringList basicDataLines()
    {
        QString log;
        QTextStream stream(&log);
        EXPECT_TRUE(instance->WriteBasicDataFile(stream));
        return fileLines(".bas");
    }

    QStringList locationLines()
    {
        QString log;
        QTextStream stream(&log);
        EXPECT_TRUE(instance->WriteStartingLocationsFile(stream));
        return fileLines(".locations");
    }
};


TEST_F(ModpathInputFilesTest, SimulationFileWithoutTimePoints)
{
    instance->numberofTimePoints = 0;
    const QStringList lines = simulationLines();
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith("#MODPATH 7 Simulation File; Built by "));
    EXPECT_EQ(lines[1], "MODPATH-" + instance->m_id + ".nam");
    EXPECT_EQ(lines[2], "MODPATH-" + instance->m_id + ".list");
    // With time points the first number is 4 instead of 2, as the next test shows. The second and
    // third are the tracking direction and the weak sink option, written as the stored value plus
    // one.
    EXPECT_EQ(lines[3], "2, 1, 1, 1, 0, 0");
    EXPECT_EQ(lines[5], "MODPATH-" + instance->m_id + ".pathline");
    EXPECT_EQ(lines[6], "0 --Item 9. BudgetCellCount");
    EXPECT_FALSE(lines.join("\n").contains(".timeseries"));
    EXPECT_FALSE(lines.join("\n").contains("Item 16"));
    EXPECT_FALSE(lines.join("\n").contains("Item 17"));
    // Writing the file also clears its rebuild flag and stamps the build time, in UTC.
    EXPECT_FALSE(instance->ShouldBuildSimulationFile);
    EXPECT_TRUE(instance->SimulationFileBuildDateTime.isValid());
    EXPECT_EQ(instance->SimulationFileBuildDateTime.timeSpec(), Qt::UTC);
}

TEST_F(ModpathInputFilesTest, SimulationFileOptionsInOrder)
{
    instance->numberofTimePoints = 5;
    instance->timePointInterval = 0.25;
    instance->trackingDirection = 1;
    instance->weakSinkOption = 1;
    instance->stopOption = 2;
    instance->stopTime = 1000;  // beyond the simulation's 3
    // Ten steps in the last period make the backward reference visible: "3 10 1" is period 3, step
    // 10, at the end of that step, which is the end of the simulation.
    model->grid().discretization->periods[2].nTimeSteps = 10;
    const QStringList expected{
        "MODPATH-" + instance->m_id + ".nam",
        "MODPATH-" + instance->m_id + ".list",
        "4, 2, 2, 1, 0, 0",
        "MODPATH-" + instance->m_id + ".endpoint",
        "MODPATH-" + instance->m_id + ".pathline",
        "MODPATH-" + instance->m_id + ".timeseries",
        "0 --Item 9. BudgetCellCount",
        "2 --Item 11 ReferenceTimeOption",
        "3 10 1",
        "3 --Item 14 StopTimeOption",
        "3 --Item 15 StopTime ",
        "1 --Item 16. TimePointOption",
        "5 0.25 --Item 17. TimePointCount, TimePointInterval",
        "1 --Item 20: ZoneDataOption",
        "1 --Item 23. RetardationFactorOption",
        "1 --Item 25. ParticleGroupCount",
        "Group",
        "1 --Item 27. ReleaseOption",
        "0 --Item 28. ReleaseTime",
        "EXTERNAL MODPATH-" + instance->m_id + ".locations"};
    // The first line names the builder and is left out of the comparison. In the rest, the stop
    // time of 1000 has been cut to the simulation's 3, and stop option 2 is written as 3.
    EXPECT_EQ(simulationLines().mid(1), expected);

    // Forward tracking starts from the beginning, "1  1  0". Stop option 1 needs no stop time, so
    // the Item 15 line is gone and Item 16 moves up from index 12 to 11.
    instance->trackingDirection = 0;
    instance->stopOption = 1;
    const QStringList forward = simulationLines();
    EXPECT_EQ(forward.value(9), "1  1  0");
    EXPECT_EQ(forward.value(10), "2 --Item 14 StopTimeOption");
    EXPECT_EQ(forward.value(11), "1 --Item 16. TimePointOption");
}

TEST_F(ModpathInputFilesTest, SimulationFileWithReferenceTimeStopZoneAndRetardation)
{
    // With the automatic choice off, the reference time is written as a value under option 1, in
    // place of the period and step under option 2.
    instance->AutoReferenceTime = false;
    instance->ReferenceTime = 1234.5;
    instance->stopZone = 2;
    instance->useRetardation = true;
    model->setDefaultRetardationFactor(1.5);
    const QString text = simulationLines().join("\n");
    EXPECT_TRUE(text.contains("1 --Item 11 ReferenceTimeOption\n1234.5\n")) << text.toStdString();
    // Joining the lines lets one search check that they follow each other directly. No zones are
    // stored here, so both layers get the constant 0, and the 2 of Item 23 announces the
    // retardation arrays.
    EXPECT_TRUE(text.contains("2 --Item 20: ZoneDataOption\n2 --Item 21: StopZone\nCONSTANT 0  -- 22. Zone of Layer 1\n"
                              "CONSTANT 0  -- 22. Zone of Layer 2\n2 --Item 23."))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Retardation of Layer 2")) << text.toStdString();
}

// Stored zones are written without a stop zone too: the end points name the zone they end in.
TEST_F(ModpathInputFilesTest, StoredZonesAreWrittenWithoutAStopZone)
{
    instance->stopZone = 0;
    // Layers are stored from zero: index 1 is "Layer 2" in the file. Its twelve equal values
    // shrink to one CONSTANT line, and the layer with nothing stored gets 0.
    ASSERT_TRUE(model->writeStoredReals("MDT_StopZone", 1, -1, -1, QVector<double>(12, 2.0).toList()));
    const QString text = simulationLines().join("\n");
    EXPECT_TRUE(text.contains("2 --Item 20: ZoneDataOption\n0 --Item 21: StopZone\nCONSTANT 0  -- 22. Zone of Layer 1\n"
                              "CONSTANT 2  -- 22. Zone of Layer 2\n1 --Item 23."))
        << text.toStdString();
}

TEST_F(ModpathInputFilesTest, NameFileColumns)
{
    QString log;
    QTextStream stream(&log);
    ASSERT_TRUE(instance->WriteNameFile(stream));
    const QStringList lines = fileLines(".nam");
    ASSERT_EQ(lines.size(), 4);
    // The file type is padded to 15 characters (5 + 10 here, 3 + 12 for DIS), followed by two
    // spaces and the unit number.
    EXPECT_EQ(lines[0], "MPBAS" + QString(10, ' ') + "  100 MODPATH-" + instance->m_id + ".bas");
    EXPECT_EQ(lines[1], "DIS" + QString(12, ' ') + "  102 modflow.dis");
    EXPECT_EQ(lines[2], "HEAD" + QString(11, ' ') + "  309 modflow.head");
    EXPECT_EQ(lines[3], "BUDGET" + QString(9, ' ') + "  308 modflow.flow");

    // File names go out in UTF-8.
    model->grid().discretization->m_qsOutputFileName = QStringLiteral("gel\u00e4nde.dis");
    ASSERT_TRUE(instance->WriteNameFile(stream));
    // The raw bytes are searched, so the two-byte form of the umlaut and the CR LF line end are
    // both checked. The escape \xa4 ends because "n" is no hex digit; a letter from a to f there
    // would be read into it.
    EXPECT_TRUE(testsupport::readWholeFile(instance->instanceFilePath(".nam")).contains("  102 gel\xc3\xa4nde.dis\r\n"));
}

TEST_F(ModpathInputFilesTest, BasicDataFaceLinesFollowThePackages)
{
    model->runSettings().HNOFLOW = -999;
    model->runSettings().HDRY = 1e30;
    QStringList lines = basicDataLines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("#MODPATH Basic Data File; Built by "));
    EXPECT_EQ(lines[1], "-999 1E+30 -- Item 1. HNOFLO NDRY ");
    EXPECT_EQ(lines[2], "0 -- Item 2. DefaultFaceCount ");
    // One value per layer, which follows the face count directly while no package adds its two
    // lines.
    EXPECT_EQ(lines[3], "1 1 ");

    // Nothing is handed to the instance: the writer finds the packages among the model's parts.
    // Each adds a label line and a face line, and the count goes up with it.
    new LeastPackage(model->packageParts(), PackageKind::RCH, "RCH");
    new LeastPackage(model->packageParts(), PackageKind::ETS, "ETS");
    lines = basicDataLines();
    EXPECT_EQ(lines.mid(2, 5), (QStringList{"2 -- Item 2. DefaultFaceCount ", "RECHARGE", "6", "ET SEGMENTS", "6"}));

    new LeastPackage(model->packageParts(), PackageKind::EVT, "EVT");
    instance->RCHFace = 0;
    instance->ETFace = 3;
    lines = basicDataLines();
    // The face is written as the setting less one: 0 gives -1 and 3 gives 2. ETFace serves both ET
    // and ET SEGMENTS, and ET comes first although its package was added last.
    EXPECT_EQ(lines.mid(2, 7),
              (QStringList{"3 -- Item 2. DefaultFaceCount ", "RECHARGE", "-1", "ET", "2", "ET SEGMENTS", "2"}));
}

TEST_F(ModpathInputFilesTest, BasicDataArraysFromTheModel)
{
    // Layer types 0 and 3 are written as "0 1 ": any type above zero has to come out as 1 here.
    model->grid().discretization->layers[0].LAYTYP = 0;
    model->grid().discretization->layers[1].LAYTYP = 3;
    model->setDefaultPorosity(0.25);
    QList<double> ibound, porosity;
    // Index 5 is row 1, column 1, counted from zero (5 = 1 * 4 + 1), so the zero has to appear
    // second in the second row, "1 0 1 1".
    for (int i = 0; i < 12; ++i)
        ibound << (i == 5 ? 0.0 : 1.0);
    for (int i = 0; i < 5; ++i)
        porosity << 0.3;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 1, -1, -1, ibound));
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_Porosity", 0, -1, -1, porosity));
    const QStringList lines = basicDataLines();
    // Three opening lines, the layer types, one constant line for layer 1, a heading with three
    // rows for layer 2, and one porosity line for each layer.
    ASSERT_EQ(lines.size(), 3 + 1 + 1 + 4 + 2) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[3], "0 1 ");
    EXPECT_EQ(lines[4], "CONSTANT 1  -- 6. IBOUND of Layer 1");
    EXPECT_TRUE(lines[5].startsWith("INTERNAL 1 (FREE) -1  -- 6. IBOUND of Layer 2"));
    EXPECT_EQ(lines[6].simplified(), "1 1 1 1");
    EXPECT_EQ(lines[7].simplified(), "1 0 1 1");
    // A row of the wrong size is written as the default.
    EXPECT_EQ(lines[9], "CONSTANT   0.25  -- 7. Porosity of Layer 1 ");
}

TEST_F(ModpathInputFilesTest, StartingLocationsInKeyOrderWithReleaseTimes)
{
    instance->ReferenceTime = 400;
    // The keys go in out of order, so the numbering checked below has to come from the order of
    // the keys and not from that of insertion.
    for (const char* key : {"b", "a", "c"}) {
        Particle p = particleAt(2, 1, 0, 0.25, 0.125, 1.0 / 3.0);
        p.m_id = key;
        p.releaseElapsedTime = 100;
        instance->Particles.insert(key, p);
    }
    instance->Particles["c"].cell = ZCell3D(3, 2, 1);

    instance->trackingDirection = 1;
    QStringList lines = locationLines();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith("#MODPATH Starting Locations File; Built by "));
    EXPECT_EQ(lines.mid(1, 3), (QStringList{"1", "1", "3 1"}));
    // Local coordinates go out in full: 1/3 reads back as the same double.
    EXPECT_EQ(lines[4], "1 1 2 3 0.25 0.125 0.3333333333333333 300 0");
    EXPECT_EQ(lines[6], "3 2 3 4 0.25 0.125 0.3333333333333333 300 0");
    EXPECT_EQ(lines[4].section(' ', 6, 6).toDouble(), 1.0 / 3.0);
    // Writing the file also changes the particles in the instance: they get their numbers, from 1
    // in key order, and the instance's tracking direction.
    EXPECT_EQ(instance->Particles["a"].particleID, 1);
    EXPECT_EQ(instance->Particles["b"].particleID, 2);
    EXPECT_EQ(instance->Particles["c"].particleID, 3);
    EXPECT_EQ(instance->Particles["c"].trackingDirection, 1);

    instance->trackingDirection = 0;
    lines = locationLines();
    // Forward, the difference is taken the other way round: 100 - 400 = -300.
    EXPECT_EQ(lines[5], "2 1 2 3 0.25 0.125 0.3333333333333333 -300 0");

    instance->Particles.clear();
    // Without particles the file is still written, with a count of 0 and no particle lines.
    EXPECT_EQ(locationLines().mid(1), (QStringList{"1", "1", "0 1"}));
}

TEST_F(ModpathInputFilesTest, BuildStopsAtAFileThatCannotBeWritten)
{
    ASSERT_TRUE(QDir().mkpath(instance->instanceFilePath(".bas")));  // a folder in the file's place
    // The files are built in the order .sim, .nam, .bas, .locations. The first two exist after the
    // failure and have their flags cleared; the third fails, the fourth is not tried, and both
    // keep their flags set.
    EXPECT_FALSE(instance->BuildModpathFiles());
    EXPECT_TRUE(QFile::exists(instance->instanceFilePath(".sim")));
    EXPECT_TRUE(QFile::exists(instance->instanceFilePath(".nam")));
    EXPECT_FALSE(QFile::exists(instance->instanceFilePath(".locations")));
    EXPECT_FALSE(instance->ShouldBuildSimulationFile);
    EXPECT_FALSE(instance->ShouldBuildNameFile);
    EXPECT_TRUE(instance->ShouldBuildBASFile);
    EXPECT_TRUE(instance->ShouldBuildStartLocationFile);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith("Could not open the following file for writing.\n"));

    const QStringList log = fileLines("_build_log.txt");
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], QString(108, '-'));
    EXPECT_TRUE(log[1].startsWith("DateTime: "));
}

TEST_F(ModpathInputFilesTest, BuildWritesAllFourFiles)
{
    EXPECT_TRUE(instance->BuildModpathFiles());
    for (const char* suffix : {".sim", ".nam", ".bas", ".locations"})
        EXPECT_TRUE(QFile::exists(instance->instanceFilePath(suffix))) << suffix;

    // An instance without a model has to refuse the build.
    ZModflowPathline withoutModel(nullptr, nullptr);
    EXPECT_FALSE(withoutModel.BuildModpathFiles());
}

// MODPATH 7 reads the simulation file's name into 200 characters, ends it at a blank or a comma
// and adds ".mpsim" where no file has the name: the stem of every file of an instance holds none
// of that, whatever ID a project stores, so the file the engine opens is the one the program
// built and the run check sees (an ID "x y" never has it read a shipped "MODPATH-x.mpsim").
TEST_F(ModpathInputFilesTest, TheFilesOfAnyStoredIdAreNamedAsMODPATHReadsThem)
{
    const QRegularExpression hashed("^MODPATH-id[0-9a-f]{12}$");
    // Lengths 32 and 33 pin the limit for an ID that is kept. The IDs that are not kept get a stem
    // of "MODPATH-id" and twelve hex digits.
    const struct {
        QString id;
        bool kept;  // the stem is "MODPATH-<id>"
    } cases[] = {
        {"ABCDE", true},
        {"well_field-2", true},
        {QString(32, 'w'), true},
        {"x y", false},
        {"x,y", false},
        {QString(220, 'x'), false},
        {QString(33, 'w'), false},
        {"a.b", false},
        {"../victim", false},
        {"x\ty", false},
        {QString::fromUtf8("gr\xc3\xbcn"), false},
        {"", false},
    };
    QStringList stems;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const QString stem = ZModflowPathline::fileStemOf(c.id);
        if (c.kept) {
            EXPECT_EQ(stem, "MODPATH-" + c.id);
        } else {
            EXPECT_TRUE(hashed.match(stem).hasMatch()) << stem.toStdString();
        }
        stems << stem;
    }
    // Two IDs with the same stem would overwrite each other's files, so the list must not shrink.
    stems.removeDuplicates();
    EXPECT_EQ(stems.size(), int(std::size(cases))) << "each ID its own files";

    // The stem has to agree wherever it appears: in the simulation file, the name file, the
    // engine's standard input and the list of files for the run.
    instance->m_id = "x y";
    ASSERT_TRUE(instance->BuildModpathFiles());
    const QString stem = instance->fileStem();
    ASSERT_TRUE(hashed.match(stem).hasMatch());
    const QStringList lines = simulationLines();
    EXPECT_EQ(lines.value(1), stem + ".nam");
    EXPECT_EQ(lines.value(2), stem + ".list");
    EXPECT_EQ(lines.last(), "EXTERNAL " + stem + ".locations");
    // Skipping the empty parts removes the column padding, which leaves the file name as the third
    // value.
    EXPECT_EQ(fileLines(".nam").value(0).split(' ', Qt::SkipEmptyParts).value(2), stem + ".bas");
    const EngineProcess::Request request =
        ModpathRunSteps::request(model->GetModelFolderPath(false), QString(), "mp7", instance->simulationFileName(), 0);
    EXPECT_EQ(request.standardInput, (stem + ".sim\r\n").toUtf8());
    EXPECT_EQ(request.files.value(0), stem + "*");
    // These two carry the flow model's names, which the pattern on the stem does not cover, so the
    // request has to list them separately.
    for (const QString& read : {model->results().headFileName, model->results().budgetFileName})
        EXPECT_TRUE(request.files.contains(read)) << read.toStdString() << " among " << request.files.join(' ').toStdString();
    // The folder path is joined without a separator, so it has to end with one.
    EXPECT_TRUE(QFile::exists(model->GetModelFolderPath(false) + stem + ".sim"));
}

}  // namespace
