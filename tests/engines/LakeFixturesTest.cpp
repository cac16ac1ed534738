// The lake package against the MODFLOW-2005 models l1a2k and l1b2k_bath: each lake file imports
// to what it holds, is written by our writer and re-imports to the same, and the engine given
// our file of l1a2k gives the reference budgets and lake-gage stages.
#include "core/model/ModelTestProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/app/XEnum.h"
#include "core/model/ModelDataStore.h"
#include "core/observations/GageOutputFile.h"
#include "core/observations/ZObservation.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/pest/PestData.h"
#include "SubstitutionRuns.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <cmath>

using namespace testsupport;

namespace {

// What the package holds after an import, read back from storage.
struct ImportedLakes {
    // A failed read hands back these defaults. Zero is also the theta that l1a2k is expected to
    // import, so it is the empty lists that show nothing was loaded.
    double theta = 0.0;
    int nssitr = 0;
    double sscncr = 0.0;
    // One entry per lake in the order of m_Lakes, so the same index in each of these lists is the
    // same lake.
    QList<double> stages, ssmn, ssmx, precipitation, evaporation;
    QList<int> tableUnits;
    QList<bool> gages;
    QList<QList<double>> lakeArrays, leakanceArrays;  // period 1, by layer
    // Zero-based: a model whose first stress period alone has lake data gives {0}.
    QList<int> periodsInUse;
};

// Loads the package for the first period and copies its settings, per-lake values and arrays into
// plain lists, so that two imports can be compared after either model has changed.
ImportedLakes lakesOf(ZModflowData& model)
{
    ImportedLakes imported;
    auto* lak = model.packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    // Without the package, or when its data do not load, the result keeps its empty lists. The
    // tests compare at least one list with a non-empty literal, so such a result fails there.
    if (!lak || !lak->LoadData(0, 0, -1, true, false))
        return imported;
    imported.theta = lak->m_Theta;
    imported.nssitr = lak->m_Nssitr;
    imported.sscncr = lak->m_Sscncr;
    for (const ZModflowLAKLake& lake : lak->m_Lakes) {
        imported.stages << lake.m_InitialStage;
        imported.ssmn << lake.m_SSMN;
        imported.ssmx << lake.m_SSMX;
        imported.precipitation << lake.m_Precipitation;
        imported.evaporation << lake.m_Evaporation;
        imported.tableUnits << lake.m_TableUnit;
    }
    imported.gages = lak->lakeGageFlags();
    for (int layer = 0; layer < model.grid().GetNumberOfLayers(); ++layer) {
        imported.lakeArrays << lak->storedArray(XEnum::MDT_LAK_LKARR, layer, 0);
        imported.leakanceArrays << lak->storedArray(XEnum::MDT_LAK_BDLKNC, layer, 0);
    }
    // Walks over every period of the grid, not just the loaded one, because a period that lost or
    // gained lake data on the way through our file has to show up.
    for (int period = 0; period < model.grid().GetNumberOfStressPeriods(); ++period)
        if (lak->HasPeriodData(period))
            imported.periodsInUse << period;
    return imported;
}

// Numbers are compared exactly, so each must survive being written as text and read back. Two
// empty results would also be equal, so callers first check one side against known values. The
// gage flags are not compared here; the l1a2k test checks them by themselves on the first import.
void expectSameLakes(const ImportedLakes& a, const ImportedLakes& b)
{
    EXPECT_EQ(a.theta, b.theta);
    EXPECT_EQ(a.nssitr, b.nssitr);
    EXPECT_EQ(a.sscncr, b.sscncr);
    EXPECT_EQ(a.stages, b.stages);
    EXPECT_EQ(a.ssmn, b.ssmn);
    EXPECT_EQ(a.ssmx, b.ssmx);
    EXPECT_EQ(a.precipitation, b.precipitation);
    EXPECT_EQ(a.evaporation, b.evaporation);
    EXPECT_EQ(a.tableUnits, b.tableUnits);
    EXPECT_EQ(a.lakeArrays, b.lakeArrays);
    EXPECT_EQ(a.leakanceArrays, b.leakanceArrays);
    EXPECT_EQ(a.periodsInUse, b.periodsInUse);
}

// Counts the cells that belong to any lake: the array holds the lake's number in its cells and 0
// elsewhere. For l1a2k that is 25 + 9 = 34 over its layers.
int lakeCells(const QList<QList<double>>& arrays)
{
    int count = 0;
    for (const QList<double>& layer : arrays)
        for (double number : layer)
            count += number > 0 ? 1 : 0;
    return count;
}

// The "LAKE  SEEPAGE" rates in and out of the listing's last budget.
QPair<double, double> lastLakeSeepage(const QString& listing)
{
    // Each budget prints an IN line and later an OUT line with this label, so the last two matches
    // are the two sides of the last budget. The two blanks inside the label are part of the match.
    const QStringList lines = QString::fromLatin1(readWholeFile(listing)).split('\n').filter("LAKE  SEEPAGE =");
    // NaN makes near() false, because a comparison with NaN is false, so a listing without lake
    // seepage fails the caller's check instead of passing as zero.
    if (lines.size() < 2)
        return {std::nan(""), std::nan("")};
    // A budget line carries the cumulative volume first and the step's rate second. From "LAKE
    // SEEPAGE = 500.0  LAKE  SEEPAGE = 2.5" the section after the second '=' is 2.5.
    auto rate = [](const QString& line) { return line.section('=', 2, 2).simplified().toDouble(); };
    return {rate(lines.at(lines.size() - 2)), rate(lines.last())};
}

// The tolerance is relative to the expected value, so the order of the arguments matters:
// 24977.7344 allows a difference of about 2.5, and an expected 0 allows none.
bool near(double expected, double actual)
{
    return std::fabs(actual - expected) <= 1e-4 * std::fabs(expected);
}

// MODFLOW-2005 on two copies of l1a2k, their outputs removed first: the same budgets and the
// same lake-gage file.
void expectSameL1a2kRuns(const QString& original, const QString& ours)
{
    // The fixture copies may bring outputs along. Removing them first means that the listings and
    // gage files compared below come from these two runs.
    for (const QString& copy : {original, ours})
        SubstitutionRuns::removeOutputs(copy, "l1a2k.nam");
    // The engine must be present, so callers skip without it before they get here. A failed ASSERT
    // leaves only this function, which is why both callers have it as their last step.
    const QVector<EngineRun> runs = runEngine("mf2005", {{original, "l1a2k.nam"}, {ours, "l1a2k.nam"}});
    ASSERT_EQ(runs.size(), 2);
    for (const EngineRun& run : runs)
        ASSERT_TRUE(run.normalTermination()) << run.output.right(2000).toStdString();
    // Budgets are compared through compareBudgets, which returns a text of differences that is
    // empty on agreement; the gage files have to match byte for byte.
    const QString budgets = compareBudgets(listingBudgets(original + "/l1a2k.lst"), listingBudgets(ours + "/l1a2k.lst"));
    EXPECT_TRUE(budgets.isEmpty()) << budgets.toStdString();
    EXPECT_TRUE(readWholeFile(original + "/l1a2k.got") == readWholeFile(ours + "/l1a2k.got")) << "the lake gage files differ";
}

// GoogleTest builds a new object for each test, so no state passes from one to the next. The
// ModelTestProject base is constructed before the member below and destroyed after it.
class LakeFixturesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

// The model is imported from one copy and our lake file goes into the other. As both come from the
// same fixture, the two engine runs show the effect of our lake file against the original one.
TEST_F(LakeFixturesTest, L1a2kImportsWritesReimportsAndRunsTheSame)
{
    const QString original = folder.filePath("l1a2k/original");
    const QString ours = folder.filePath("l1a2k/ours");
    ASSERT_TRUE(copyFixtureFolder("mf2005/l1a2k", original));
    ASSERT_TRUE(copyFixtureFolder("mf2005/l1a2k", ours));
    auto model = importFixtureModel(nameFileIn(original), "m_l1a2k", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* lak = model->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_NE(lak, nullptr);
    const ImportedLakes imported = lakesOf(*model);

    // One lake at stage 110 with its rates, over 25 cells of layer 1 and 9 of layer 2; the gage
    // file's lake 1 is the package's.
    EXPECT_EQ(imported.stages, QList<double>{110.0});
    EXPECT_EQ(imported.precipitation, QList<double>{0.0116});
    EXPECT_EQ(imported.evaporation, QList<double>{0.0103});
    EXPECT_EQ(imported.theta, 0.0);
    EXPECT_EQ(lakeCells(imported.lakeArrays), 34);
    // Arrays run row by row: layer index 1 is layer 2, and 7 * 17 + 7 = 126 is row 8, column 8 of
    // the 17-column grid.
    EXPECT_EQ(imported.leakanceArrays.value(1).value(7 * 17 + 7), 0.1);
    EXPECT_EQ(imported.gages, QList<bool>{true});
    EXPECT_EQ(imported.periodsInUse, QList<int>{0});

    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *lak, "lak", ours));
    // Our writer ends lines with CR LF, hence the separator. value() gives an empty string past
    // the end, so a file that is too short fails the expectations instead of stopping the program.
    const QStringList written = QString::fromLatin1(readWholeFile(ours + "/l1a2k.lak")).split("\r\n");
    EXPECT_EQ(written.value(1), "1 508 --1b. NLAKES ILKCB");
    EXPECT_EQ(written.value(3), "110 -- 3. STAGES");
    // The second import gets a folder name of its own, so it does not touch the first model's
    // project.
    auto again = importFixtureModel(nameFileIn(ours), "again_l1a2k", folder.path());
    ASSERT_TRUE(again);
    expectSameLakes(imported, lakesOf(*again));

    QFile::remove(ours + "/l1a2k.got");  // the lake gage's output, written by the run
    SubstitutionRuns runs;
    ASSERT_TRUE(runs.add("l1a2k", original, ours));
    // The skip comes after the import, write and re-import checks, so those still count on a
    // machine without the engine.
    if (!runs.runAndCompare())
        GTEST_SKIP() << missingEngineMessage("mf2005").toStdString();
    const QPair<double, double> seepage = lastLakeSeepage(ours + "/l1a2k.lst");
    EXPECT_TRUE(near(24977.7344, seepage.first)) << seepage.first;
    EXPECT_TRUE(near(16868.0039, seepage.second)) << seepage.second;
    const QStringList stages = QString::fromLatin1(readWholeFile(ours + "/l1a2k.got")).split('\n');
    // The fourth line is read by index below, so a shorter file has to end the test here. Its
    // first two fields are the time and the stage.
    ASSERT_GE(stages.size(), 4);
    const QStringList fields = stages.at(3).simplified().split(' ');
    EXPECT_TRUE(near(16.013809, fields.value(0).toDouble())) << stages.at(3).toStdString();
    EXPECT_TRUE(near(110.2748411, fields.value(1).toDouble())) << stages.at(3).toStdString();
}

// The whole model written by us alone: the bathymetry table the name file gave for unit 22 is
// carried into our folder under a unit of ours, with its DATA line, and the engine reads it.
TEST_F(LakeFixturesTest, L1b2kBathKeepsItsSteadySettingsAndItsTable)
{
    const QString original = folder.filePath("l1b2k_bath/original");
    ASSERT_TRUE(copyFixtureFolder("mf2005/l1b2k_bath", original));
    auto model = importFixtureModel(nameFileIn(original), "m_bath", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    ImportedLakes imported = lakesOf(*model);
    EXPECT_EQ(imported.nssitr, 50);
    EXPECT_EQ(imported.sscncr, 0.001);
    EXPECT_EQ(imported.ssmn, QList<double>{100.0});
    EXPECT_EQ(imported.ssmx, QList<double>{170.0});
    EXPECT_EQ(imported.tableUnits, QList<int>{22});

    // Marks every package, so that BuildInputFiles writes the whole model and the folder can run
    // without any file of the original.
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles());
    const QString ours = model->GetModelFolder(false);
    const QMap<QString, QStringList> entries = nameFileEntries(ours + "/modflow.nam");
    ASSERT_TRUE(entries.value("DATA").contains("lak1b_bath.txt")) << readWholeFile(ours + "/modflow.nam").toStdString();
    EXPECT_EQ(readWholeFile(ours + "/lak1b_bath.txt"), readWholeFile(original + "/lak1b_bath.txt"));
    // The name is taken from the name file, so the check reads the very file the engine will open.
    const QString lakeFile = entries.value("LAK").value(0);
    const QStringList written = QString::fromLatin1(readWholeFile(ours + "/" + lakeFile)).split("\r\n");
    // This extra first record moves the others down by one: the stages are at index 4 here, while
    // l1a2k, which has no table, has them at index 3.
    EXPECT_EQ(written.value(1), "TABLEINPUT -- 1a.");
    EXPECT_EQ(written.value(4), "110 100 170 2001 -- 3. STAGES [SSMN SSMX] IUNITLAKTAB");
    EXPECT_TRUE(readWholeFile(ours + "/modflow.nam").contains(" 2001 lak1b_bath.txt"));
    auto again = importFixtureModel(ours + "/modflow.nam", "again_bath", folder.path());
    ASSERT_TRUE(again) << messages.join('\n').toStdString();
    // The re-import reads the unit our writer assigned, 2001 in place of 22. Setting it on the
    // expected side leaves the comparison to prove that everything else stayed the same.
    imported.tableUnits = {2001};
    expectSameLakes(imported, lakesOf(*again));

    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const EngineRun run = runEngine("mf2005", {{ours, "modflow.nam"}}).value(0);
    ASSERT_TRUE(run.normalTermination()) << run.output.right(2000).toStdString();
    const QString listing = ours + "/" + nameFileEntries(ours + "/modflow.nam").value("LIST").value(0);
    // The original is not run in this test: its listing is the reference that came with the
    // fixture copy, so it must not be removed.
    const QString budgets = compareBudgets(listingBudgets(original + "/l1b2k_bath.lst"), listingBudgets(listing));
    EXPECT_TRUE(budgets.isEmpty()) << budgets.toStdString();
    const QPair<double, double> seepage = lastLakeSeepage(listing);
    EXPECT_TRUE(near(24955.4316, seepage.first)) << seepage.first;
    EXPECT_TRUE(near(16886.5527, seepage.second)) << seepage.second;
}

// A stage that ends its line inside the field ("    130.0", nine characters): the lake starts
// at 130, in our file as in the engine's reading of the original.
TEST_F(LakeFixturesTest, AStageFieldEndingTheLineIsTheLakesStage)
{
    const QString original = folder.filePath("short/original");
    const QString ours = folder.filePath("short/ours");
    for (const QString& copy : {original, ours}) {
        ASSERT_TRUE(copyFixtureFolder("mf2005/l1a2k", copy));
        QList<QByteArray> lines = readWholeFile(copy + "/l1a2k.lak").split('\n');
        // Makes sure that the line about to be replaced is the stage; a changed fixture stops the
        // test here and not with a puzzling stage later.
        ASSERT_EQ(lines.value(2).trimmed(), "110.0");
        lines[2] = "    130.0";
        ASSERT_TRUE(writeWholeFile(copy + "/l1a2k.lak", lines.join('\n')));
    }
    auto model = importFixtureModel(nameFileIn(original), "m_short", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* lak = model->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_NE(lak, nullptr);
    EXPECT_EQ(lakesOf(*model).stages, QList<double>{130.0});
    // Replaces the edited lake file in our copy. From here on the engine reads the short field in
    // the original and our written 130 in ours.
    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *lak, "lak", ours));
    EXPECT_EQ(QString::fromLatin1(readWholeFile(ours + "/l1a2k.lak")).split("\r\n").value(3), "130 -- 3. STAGES");

    GV_SKIP_WITHOUT_ENGINE("mf2005");
    expectSameL1a2kRuns(original, ours);
}

// l1a2k with a second period that reuses the lake arrays (ITMP -1) but reads new rates
// (ITMP1 0): our file keeps that period's rates, and the engine gives the same budgets and
// lake stages as on the original.
TEST_F(LakeFixturesTest, APeriodReusingTheLakeArraysKeepsItsNewRates)
{
    const QString original = folder.filePath("rates/original");
    const QString ours = folder.filePath("rates/ours");
    // Strips trailing blanks and line ends, then adds exactly one line end before the new text:
    // "0.0\r\n\r\n" becomes "0.0", a line feed and the added lines.
    auto append = [](const QString& file, const QByteArray& lines) {
        QByteArray text = readWholeFile(file);
        while (text.endsWith('\n') || text.endsWith('\r') || text.endsWith(' '))
            text.chop(1);  // a blank last line would be read as the next record
        return writeWholeFile(file, text + '\n' + lines);
    };
    // Both copies get the same edits, so the later runs differ by the lake file alone.
    for (const QString& copy : {original, ours}) {
        ASSERT_TRUE(copyFixtureFolder("mf2005/l1a2k", copy));
        QByteArray dis = readWholeFile(copy + "/l1a2k.dis");
        ASSERT_TRUE(dis.contains("    5   17   17    1    4    0"));
        // The fourth number is the count of stress periods, raised from 1 to 2. The line added at
        // the end describes the new one: length 2000, 10 steps, multiplier 1, transient. replace()
        // changes nothing when the text is absent, hence the check before it.
        dis.replace("    5   17   17    1    4    0", "    5   17   17    2    4    0");
        ASSERT_TRUE(writeWholeFile(copy + "/l1a2k.dis", dis + " 2.000E+03        10 1.000E+00  TR\n"));
        // Recharge and evapotranspiration need a record for the new period too; a negative flag
        // tells the engine to reuse the previous period's data.
        ASSERT_TRUE(append(copy + "/l1a2k.rch", "        -1\n"));
        ASSERT_TRUE(append(copy + "/l1a2k.evt", "        -1        -1        -1\n"));
        // Without output control the engine prints each period's last budget and saves nothing.
        QByteArray names = readWholeFile(copy + "/l1a2k.nam");
        ASSERT_TRUE(names.contains("OC   17 l1a2k.oc\n"));
        ASSERT_TRUE(writeWholeFile(copy + "/l1a2k.nam", names.replace("OC   17 l1a2k.oc\n", "")));
        ASSERT_TRUE(append(copy + "/l1a2k.lak", "        -1         0         0\n    0.0500    0.0020       0.0       0.0\n"));
    }
    auto model = importFixtureModel(nameFileIn(original), "m_rates", folder.path());
    ASSERT_TRUE(model) << readWholeFile(folder.filePath("m_rates/modflow_import_log.txt")).right(1500).toStdString();
    auto* lak = model->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_NE(lak, nullptr);
    ASSERT_TRUE(SubstitutionRuns::writeInPlace(*model, *lak, "lak", ours));
    const QStringList written = QString::fromLatin1(readWholeFile(ours + "/l1a2k.lak")).split("\r\n");
    // Our file writes ITMP1 as 1 where the original has 0. Neither is negative, so the engine
    // reads new rates in both cases. indexOf gives -1 when the line is missing, which the next
    // check catches before the following line is looked up.
    const int period2 = written.indexOf("-1 1 0 -- //4. ITMP ITMP1 LWRT. Stress Period 2");
    ASSERT_GE(period2, 0) << written.join('\n').toStdString();
    EXPECT_EQ(written.value(period2 + 1), "0.05 0.002 0 0  -- 9a. PRCPLK EVAPLK RNF WTHDRW");

    GV_SKIP_WITHOUT_ENGINE("mf2005");
    expectSameL1a2kRuns(original, ours);
}

}  // namespace

namespace {

// l1a2k's lake split in two, the columns from `firstOfSecond` on becoming lake 2 with the
// first's settings, and both gaged by the program (no gage records of their own), as a new
// model's lakes are.
void splitIntoTwoGagedLakes(ZModflowData& model, ZModflowLAKPackage& lak, int firstOfSecond)
{
    const int ncol = model.GetNumberOfColumns();
    for (int layer = 0; layer < model.grid().GetNumberOfLayers(); ++layer) {
        QList<double> numbers = lak.storedArray(XEnum::MDT_LAK_LKARR, layer, 0);
        // The remainder by ncol is the zero-based column. With 17 columns and firstOfSecond 8,
        // cell 126 is in column 7 and stays with lake 1, and cell 127 is in column 8 and goes to
        // lake 2.
        for (int cell = 0; cell < numbers.size(); ++cell)
            if (numbers.at(cell) == 1.0 && cell % ncol >= firstOfSecond)
                numbers[cell] = 2.0;
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", ZModflowLAKPackage::arrayName(XEnum::MDT_LAK_LKARR),
                                                    layer, 0, -1, numbers));
    }
    lak.LoadLakesFromDatabaseXML(0);
    ASSERT_EQ(lak.m_Lakes.size(), 1);
    // The copy is made before the loop, so that both lakes get the gage flag and both lose the
    // gage records that came with the import.
    lak.m_Lakes.insert(1, lak.m_Lakes.value(0));
    for (ZModflowLAKLake& lake : lak.m_Lakes) {
        lake.m_Gage = true;
        lake.m_GageOutputs.clear();
    }
    ASSERT_TRUE(lak.SaveLakesToDatabaseXML(0));
    ASSERT_TRUE(lak.SavePackageSettings());
}

// Two lakes gaged by the program: each gage on a unit and file of its own, every row of each
// file its lake's, and the stages the observations (the stage chart) take those of the file.
TEST_F(LakeFixturesTest, TwoLakesOfTheProgramsOwnGagesWriteAFileEachThatTheStageChartReads)
{
    // Skips at the very start, unlike the other tests, because the checks that matter here read
    // files that only a run produces.
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    const QString copy = folder.filePath("l1a2k/copy");
    ASSERT_TRUE(copyFixtureFolder("mf2005/l1a2k", copy));
    auto model = importFixtureModel(nameFileIn(copy), "m_twolakes", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    auto* lak = model->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_NE(lak, nullptr);
    splitIntoTwoGagedLakes(*model, *lak, 8);
    for (ZModflowPackage* package : model->packageSet().packages)
        package->setRebuildWanted(true);
    ASSERT_TRUE(model->BuildInputFiles()) << messages.join('\n').toStdString();
    const QString written = model->GetModelFolder(false);
    const QStringList data = nameFileEntries(written + "/modflow.nam").value("DATA");
    EXPECT_TRUE(data.contains("modflow.poolprobeoutput") && data.contains("modflow.poolprobeoutput.4001"))
        << data.join(", ").toStdString();
    // Each gage line starts with the negated lake number, which marks a lake gage, and then its
    // output unit. Unit 4001 is also the suffix of the second file's name.
    const QStringList gageLines = QString::fromLatin1(readWholeFile(written + "/modflow.gage")).split("\r\n");
    EXPECT_TRUE(gageLines.value(1).startsWith("-1 524 ") && gageLines.value(2).startsWith("-2 4001 "))
        << gageLines.join('|').toStdString();

    const QVector<EngineRun> runs = runEngine("mf2005", {{written, "modflow.nam"}}, kEngineTimeoutMs, NameFileGiven::AtPrompt);
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs.first().normalTermination()) << runs.first().output.right(2000).toStdString();

    ZObservation observations(model.get());
    const QStringList files{"modflow.poolprobeoutput", "modflow.poolprobeoutput.4001"};
    for (int lake = 1; lake <= 2; ++lake) {
        SCOPED_TRACE(lake);
        QList<GageOutputFile::Gage> gages;
        ASSERT_TRUE(GageOutputFile::readLakeGages(written + "/" + files.at(lake - 1), gages));
        ASSERT_EQ(gages.size(), 1) << "one gage a file";
        EXPECT_EQ(gages.first().lake, lake);
        ASSERT_GT(gages.first().rows.size(), 2);
        ObservationPoint point;
        point.name = point.label = QStringLiteral("Lake%1").arg(lake);
        observations.points.insert(point.id, point);
        // This id is the link between a lake and its observation point; FindGagedLake follows it
        // back from the point to the lake number.
        lak->m_Lakes[lake - 1].m_ObsptID = point.id;
    }
    // The links are saved before the stages are computed, so that the stored lakes carry them as
    // well as the ones in memory.
    ASSERT_TRUE(lak->SaveLakesToDatabaseXML(0));
    observations.ComputeCalculatedStages();
    EXPECT_TRUE(observations.stageNotes.isEmpty()) << observations.stageNotes.join('\n').toStdString();
    for (const ObservationPoint& point : observations.points) {
        // The points come in the order of their container, which need not be that of the lakes, so
        // each point's file is chosen by the lake number found, counted from 1.
        const int lake = model->FindGagedLake(point.id);
        ASSERT_GE(lake, 1);
        QList<GageOutputFile::Gage> gages;
        ASSERT_TRUE(GageOutputFile::readLakeGages(written + "/" + files.at(lake - 1), gages));
        QList<QPair<double, double>> charted;
        for (const TimeValue& value : point.stageCalculated)
            charted.append({value.elapsedTime, value.calculatedValue});
        // Times and stages must equal the file's rows exactly, with none missing, added or out of
        // order.
        EXPECT_EQ(charted, gages.first().rows) << "lake " << lake;
        for (const auto& row : charted)
            EXPECT_LT(row.second, 1000.0) << "lake " << lake << " at " << row.first;
    }

    // PEST's model command hands poolprobe the two files joined: each point gets its lake's
    // stage of its file at the observation time.
    QVector<QList<GageOutputFile::Gage>> perFile(2);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(GageOutputFile::readLakeGages(written + "/" + files.at(i), perFile[i]));
    const QString joined = written + "/pest.lakegageoutput";
    ASSERT_TRUE(writeWholeFile(joined, readWholeFile(written + "/" + files.at(0)) + readWholeFile(written + "/" + files.at(1))));
    // Different rows are taken from the two files, so a stage from the wrong lake or the wrong row
    // does not go unnoticed.
    const QPair<double, double> one = perFile[0].first().rows.at(2), two = perFile[1].first().rows.at(3);
    ASSERT_TRUE(writeWholeFile(written + "/points", "one 1 1\r\ntwo 2 1\r\n"));
    // Seventeen significant digits bring a double back unchanged, so poolprobe is asked for
    // exactly the time of a row: 0.1 is written as 0.10000000000000001.
    ASSERT_TRUE(writeWholeFile(written + "/times", QStringLiteral("one %1\r\ntwo %2\r\n")
                                                       .arg(one.first, 0, 'g', 17)
                                                       .arg(two.first, 0, 'g', 17)
                                                       .toLatin1()));
    QProcess poolprobe;
    // The arguments are bare file names, so the program has to start in the folder that holds
    // them.
    poolprobe.setWorkingDirectory(written);
    poolprobe.start(PestData::toolFolder() + "/poolprobe", {"pest.lakegageoutput", "points", "times", "out"});
    ASSERT_TRUE(poolprobe.waitForFinished(30000));
    ASSERT_EQ(poolprobe.exitCode(), 0) << poolprobe.readAllStandardError().toStdString();
    const QStringList lines = QString::fromLatin1(readWholeFile(written + "/out")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The third field is the stage, and the lines are expected in the order of the points file.
    // EXPECT_DOUBLE_EQ allows for the last digits of the text conversion.
    EXPECT_DOUBLE_EQ(lines.at(0).simplified().section(' ', 2, 2).toDouble(), one.second);
    EXPECT_DOUBLE_EQ(lines.at(1).simplified().section(' ', 2, 2).toDouble(), two.second);
    // If the two stages were equal, the checks above would pass even with both points read from
    // the same lake.
    EXPECT_NE(one.second, two.second) << "two lakes, two stages";
}

}  // namespace
