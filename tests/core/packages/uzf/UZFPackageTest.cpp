// The unsaturated-zone flow package on a 3 x 2 grid: arrays kept for the whole run and per
// period, the input file and template, PEST parameters, the import, shapes, data tools and
// refinement.
#include "core/app/XEnum.h"
#include "core/model/ModelParts.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/list/ShapeRecord.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/shapes/ZBaseline2D.h"
#include "support/PestParameters.h"
#include "support/RequestEdits.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {

using testsupport::editCell;
using testsupport::editShape;

// The tests seed arrays in the table the package itself reads and writes, so a value put in by
// `store` reaches the package and `stored` sees what the package saved.
const QString kUzfTable = QStringLiteral("ModelData");

// Values run along the rows of the 3 x 2 grid: a, b, c are row 1 and d, e, f row 2. The cell at
// zero-based row r and column c has index r * 3 + c, so e, at row 1 and column 1, is index 4.
QList<double> uzfSix(double a, double b, double c, double d, double e, double f)
{
    return {a, b, c, d, e, f};
}

QList<double> uzfAll(double value)
{
    return uzfSix(value, value, value, value, value, value);
}

// Joins a small project, which brings the model, grid and temporary folder, with one package under
// test. Tests change the package's public fields or seed its arrays in the store, then save,
// write, import or refine, and check the store and the written text.
class UZFPackageTest : public ::testing::Test, public SmallGridProject
{
protected:
    // Three layers let the tests tell one layer's data from another's, and two stress periods let
    // them tell arrays of the whole run from arrays of a period.
    UZFPackageTest() : SmallGridProject(3)
    {
        ::setPeriods(*dis, {1, 1});
        uzf = std::make_unique<ZModflowUZFPackage>(model->packageParts(), nullptr);
    }
    // Period -1 is the slot for arrays kept for the whole run; 0 and 1 are the two stress periods.
    // A failed ASSERT here leaves this helper but not the calling test, which goes on with the row
    // missing.
    void store(const QString& key, int period, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kUzfTable, key, -1, period, -1, values));
    }
    // The result of the read is dropped on purpose: where no row exists the list stays empty, and
    // tests use isEmpty() to prove that nothing was stored under a key and period.
    QList<double> stored(const QString& key, int period) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, kUzfTable, key, -1, period, -1, values);
        return values;
    }
    // Runs the editor on cell [2, 2] of the loaded period (index 4), whose VKS is 3.
    template <class Editor>
    void editCellWhoseVksIsThree(const Editor& editor)
    {
        // LoadData returns false because no settings were saved yet, but it still sizes the arrays
        // and fills them with zeros. It has to run first, or VKS[4] below would index an empty
        // list.
        ASSERT_FALSE(uzf->LoadData(0, -1, -1, true, false));
        uzf->VKS[4] = 3;
        // Row and column count from zero here: 1 * 3 + 1 = 4, the index that was just given the 3.
        model->grid().currentRow = 1;
        model->grid().currentColumn = 1;
        editCell(*uzf, CellEditPlace::CurrentCell, editor);
    }
    QStringList writtenLines(const QString& name) const
    {
        return QString::fromLatin1(testsupport::readWholeFile(folder.filePath(name))).split("\r\n");
    }
    // Asks for a rebuild and stores the settings now in the fields before writing, so changes a
    // test made on the object are in the project as well as in the file. The result is the
    // package's own: 1 for a file written, -1 for none.
    int writeInputFile()
    {
        uzf->setRebuildWanted(true);
        uzf->WriteSettings();
        return uzf->WriteInputFile(nullptr, folder.path() + "/");
    }
    // Each import goes through the same file name, which is why the refusal messages begin with
    // "input.uzf, line". The log is appended to, not replaced, so a test that imports twice clears
    // it in between.
    bool import(const QString& text, QString& log)
    {
        const QString path = folder.filePath("input.uzf");
        testsupport::writeWholeFile(path, text.toLatin1());
        QTextStream out(&log);
        const bool result = uzf->ImportModflow2000File(out, path);
        out.flush();
        return result;
    }

    // Built in the constructor body because it needs the finished model. As a member of the
    // derived class it is destroyed before the SmallGridProject base that holds that model. A test
    // may replace it to prove that values come from the store and not from memory.
    std::unique_ptr<ZModflowUZFPackage> uzf;
};

TEST_F(UZFPackageTest, StaticArraysAreKeptOnceAndPeriodArraysPerPeriod)
{
    // False reports the missing settings row and no failure to load: the arrays are ready for use
    // afterwards, as the next two checks show.
    EXPECT_FALSE(uzf->LoadData(0, -1, -1, true, false)) << "no settings row yet";
    EXPECT_EQ(uzf->IUZFBND, uzfAll(0));
    EXPECT_EQ(uzf->FINF, uzfAll(0));
    uzf->IUZFBND = uzfAll(1);
    uzf->VKS = uzfSix(1, 2, 3, 4, 5, 6);
    uzf->IRUNBND = uzfAll(4);
    uzf->FINF = uzfAll(1e-3);
    uzf->PN = uzfAll(2);
    uzf->SURFDEP = 2.5;
    uzf->IUZFOPT = true;
    // One save splits the fields over two slots: VKS and IRUNBND go to period -1, FINF to period
    // 0. The checks look in the wrong slot as well, so an array saved twice would be noticed.
    ASSERT_TRUE(uzf->SaveData(0, -1, -1));
    EXPECT_EQ(stored("MDT_UZF_VKS", -1), uzfSix(1, 2, 3, 4, 5, 6)) << "kept for the whole run";
    EXPECT_TRUE(stored("MDT_UZF_VKS", 0).isEmpty());
    EXPECT_EQ(stored("MDT_UZF_IRUNBND", -1), uzfAll(4));
    EXPECT_EQ(stored("MDT_UZF_FINF", 0), uzfAll(1e-3));
    EXPECT_TRUE(stored("MDT_UZF_FINF", -1).isEmpty());

    // A new object reads the settings and shows period 1's arrays in period 2.
    uzf = std::make_unique<ZModflowUZFPackage>(model->packageParts(), nullptr);
    ASSERT_TRUE(uzf->LoadData(1, -1, -1, true, false));
    EXPECT_EQ(uzf->SURFDEP, 2.5);
    EXPECT_TRUE(uzf->IUZFOPT);
    EXPECT_EQ(uzf->FINF, uzfAll(1e-3));
    // Period 2 changes VKS and its own FINF: VKS is the same in every period.
    uzf->VKS[0] = 9;
    // VKS was changed while period 2 was loaded, yet period 1 must show the 9 as well, since both
    // read the same row. FINF is stored under period 2 alone, so period 1 keeps its 1e-3.
    uzf->FINF = uzfAll(5e-3);
    ASSERT_TRUE(uzf->SaveData(1, -1, -1));
    ASSERT_TRUE(uzf->LoadData(0, -1, -1, true, false));
    EXPECT_EQ(uzf->VKS.at(0), 9.0);
    EXPECT_EQ(uzf->FINF, uzfAll(1e-3));

    // The current cell in value order, IRUNBND last.
    model->grid().currentRow = 1;
    // Row 1 and column 2 give index 1 * 3 + 2 = 5, the last cell, whose VKS is 6.
    model->grid().currentColumn = 2;
    uzf->GetCurrentCellValue();
    // Position 0 is IUZFBND, 1 is VKS, 6 is FINF, 10 is PN and 11 is IRUNBND. These positions are
    // also the variable numbers that GetCellValue and the shape functions take, so a change of
    // order reaches them all.
    EXPECT_EQ(uzf->currentCellValues, (QList<double>{1, 6, 0, 0, 0, 0, 1e-3, 0, 0, 0, 2, 4}));
    EXPECT_FALSE(uzf->SetCurrentCellValue()) << "nothing changes";
    // Variable 11 is the last; asking for 12 gives 0 instead of reading past the values.
    EXPECT_EQ(uzf->GetCellValue(5, 11), 4.0);
    EXPECT_EQ(uzf->GetCellValue(5, 12), 0.0);

    // Reading one period's arrays leaves those of the whole run.
    EXPECT_TRUE(uzf->LoadPeriodData(1));
    EXPECT_EQ(uzf->VKS.at(0), 9.0);
    EXPECT_EQ(uzf->FINF, uzfAll(5e-3));
    EXPECT_TRUE(uzf->LoadStaticArrays());
    // Two values cannot fill six cells, so the load has to report the row and not accept it in
    // part.
    store("MDT_UZF_THTR", -1, {1, 2});
    EXPECT_FALSE(uzf->LoadStaticArrays()) << "a row of another size";
}

// Item 1 and the records the settings call for.
struct FileCase {
    // Becomes the name of the generated test, so it has to be unique and made of letters, digits
    // or underscores, as GoogleTest demands.
    const char* what;
    // Runs on the fresh package before the file is written; an empty function leaves the defaults.
    std::function<void(ZModflowUZFPackage&)> settings;
    // Applies to the first stress period, the one that decides whether THTI is written.
    bool steadyStart;
    QStringList expectedStart;  // the lines after the first
};

class UZFFileTest : public UZFPackageTest, public ::testing::WithParamInterface<FileCase>
{
};

TEST_P(UZFFileTest, WritesItemOneAndTheRecordsItsSettingsCallFor)
{
    const FileCase& c = GetParam();
    // Set before writing, because the list of arrays depends on the type of the first period.
    dis->periods[0].isSteady = c.steadyStart;
    c.settings(*uzf);
    ASSERT_EQ(writeInputFile(), 1);
    const QStringList lines = writtenLines("modflow.uzf");
    EXPECT_TRUE(lines.value(0).startsWith("#Modflow Unsaturated-Zone Flow Package Input File; Built by Gravale "));
    EXPECT_TRUE(lines.value(0).contains(" on ")) << "the build's time";
    // Only as many lines as the case lists are compared, so a short list checks the start of the
    // file. A list ending in an empty string also fixes where the file ends, since that string
    // follows the last line break.
    EXPECT_EQ(lines.mid(1, c.expectedStart.size()), c.expectedStart);
}

// Item 1 has two lengths. With IUZFOPT at 0 or below it reads NUZTOP, IUZFOPT, IRUNFLG, IETFLG,
// IUZFCB1, IUZFCB2, NUZGAG, SURFDEP, as in "1 0 0 1 508 0 0 0.5". Above 0, NTRAIL2 and NSETS2 come
// before NUZGAG, as in "1 1 0 1 508 0 15 10 0 0.5". In the second period -1 stands for values
// reused from the first.
const FileCase kFileCases[] = {
    {"Defaults", [](ZModflowUZFPackage&) {}, true,
     {"1 0 0 1 508 0 0 0.5", "CONSTANT   0 -- [2. Data IUZFBND(NCOL,NROW)] ", "1 -- 9. NUZF1. Stress Period 1",
      "CONSTANT   0 -- 10. [FINF(NCOL,NROW)]. Stress Period 1 ", "1 -- 11. NUZF2. Stress Period 1",
      "CONSTANT   0 -- 12. [PET(NCOL,NROW)]. Stress Period 1 ", "1 -- 13. NUZF3. Stress Period 1",
      "CONSTANT   0 -- 14. [EXTDP(NCOL,NROW)]. Stress Period 1 ", "-1 -- 9. NUZF1. Stress Period 2",
      "-1 -- 11. NUZF2. Stress Period 2", "-1 -- 13. NUZF3. Stress Period 2", ""}},
    {"OnlyNoSurfLeak",
     [](ZModflowUZFPackage& p) {
         // NOSURFLEAK does not need unsaturated flow and is written; SPECIFYTHTR does and is left
         // out. With IETFLG off, the records of PET and EXTDP go too, and a period is left with
         // item 9 and, where it has data, item 10.
         p.NOSURFLEAK = true;
         p.SPECIFYTHTR = true;
         p.IETFLG = false;
     },
     true, {"NOSURFLEAK ", "1 0 0 0 508 0 0 0.5", "CONSTANT   0 -- [2. Data IUZFBND(NCOL,NROW)] ",
            "1 -- 9. NUZF1. Stress Period 1", "CONSTANT   0 -- 10. [FINF(NCOL,NROW)]. Stress Period 1 ",
            "-1 -- 9. NUZF1. Stress Period 2", ""}},
    {"SpecifyThtrWithoutUnsaturatedFlowIsNoOption",
     [](ZModflowUZFPackage& p) { p.SPECIFYTHTR = true; }, true, {"1 0 0 1 508 0 0 0.5"}},
    {"UnsaturatedFlowSteadyStartHasNoThti",
     [](ZModflowUZFPackage& p) {
         p.IUZFOPT = true;
         p.IRUNFLG = true;
         p.SPECIFYTHTR = true;
         // The field counts from 0 and the file from 1, so 2 is written as the leading 3.
         p.NUZTOP = 2;
         p.SURFDEP = 1.25;
     },
     true,
     {"SPECIFYTHTR ", "3 1 1 1 508 0 15 10 0 1.25", "CONSTANT   0 -- [2. Data IUZFBND(NCOL,NROW)] ",
      "CONSTANT   0 -- [3. Data IRUNBND(NCOL,NROW)] ", "CONSTANT   0 -- [4. Data VKS(NCOL,NROW)] ",
      "CONSTANT   0 -- [5. Data EPS(NCOL,NROW)] ", "CONSTANT   0 -- [6a. Data THTS(NCOL,NROW)] ",
      "CONSTANT   0 -- [6b. Data THTR(NCOL,NROW)] ", "1 -- 9. NUZF1. Stress Period 1"}},
    {"TransientStartHasThti", [](ZModflowUZFPackage& p) { p.IUZFOPT = true; }, false,
     {"1 1 0 1 508 0 15 10 0 0.5", "CONSTANT   0 -- [2. Data IUZFBND(NCOL,NROW)] ",
      "CONSTANT   0 -- [4. Data VKS(NCOL,NROW)] ", "CONSTANT   0 -- [5. Data EPS(NCOL,NROW)] ",
      "CONSTANT   0 -- [6a. Data THTS(NCOL,NROW)] ", "CONSTANT   0 -- [7. Data THTI(NCOL,NROW)] "}},
    // What only imported files give: IUZFOPT 2 reads no VKS, -1 reads VKS alone; the switch
    // decides between the two values the file's IUZFOPT stands for.
    {"ImportedIuzfoptTwoReadsNoVks",
     [](ZModflowUZFPackage& p) {
         // The switch is on and 2 is a value for "on", so the file's 2 is written and not the 1
         // that a model without an import gets.
         p.IUZFOPT = true;
         p.fileIUZFOPT = 2;
     },
     true,
     {"1 2 0 1 508 0 15 10 0 0.5", "CONSTANT   0 -- [2. Data IUZFBND(NCOL,NROW)] ",
      "CONSTANT   0 -- [5. Data EPS(NCOL,NROW)] ", "CONSTANT   0 -- [6a. Data THTS(NCOL,NROW)] ",
      "1 -- 9. NUZF1. Stress Period 1"}},
    {"ImportedIuzfoptTwoSwitchedOffIsZero", [](ZModflowUZFPackage& p) { p.fileIUZFOPT = 2; }, true,
     {"1 0 0 1 508 0 0 0.5", "CONSTANT   0 -- [2. Data IUZFBND(NCOL,NROW)] ", "1 -- 9. NUZF1. Stress Period 1"}},
    {"ImportedIuzfoptMinusOneReadsVksAlone", [](ZModflowUZFPackage& p) { p.fileIUZFOPT = -1; }, true,
     {"1 -1 0 1 508 0 0 0.5", "CONSTANT   0 -- [2. Data IUZFBND(NCOL,NROW)] ",
      "CONSTANT   0 -- [4. Data VKS(NCOL,NROW)] ", "1 -- 9. NUZF1. Stress Period 1"}},
    {"ImportedIuzfoptMinusOneSwitchedOnIsOne",
     [](ZModflowUZFPackage& p) {
         // Here the switch contradicts the -1 of the file, so the plain 1 is written, and EPS
         // follows VKS again.
         p.IUZFOPT = true;
         p.fileIUZFOPT = -1;
     },
     true,
     {"1 1 0 1 508 0 15 10 0 0.5", "CONSTANT   0 -- [2. Data IUZFBND(NCOL,NROW)] ",
      "CONSTANT   0 -- [4. Data VKS(NCOL,NROW)] ", "CONSTANT   0 -- [5. Data EPS(NCOL,NROW)] "}},
    // The options the older line cannot hold make an OPTIONS block, with SURFK after VKS; the
    // gages follow the arrays of the whole run, NUZGAG counting them, a unit above 100 moved.
    {"ImportedOptionsAndGages",
     [](ZModflowUZFPackage& p) {
         // These options go into the block one to a line in the writer's own order, which is not
         // the order of the assignments here. ETSQUARE carries its smoothing factor and NETFLUX
         // its two units on the same line.
         p.IUZFOPT = p.NOSURFLEAK = p.SPECIFYSURFK = p.REJECTSURFK = p.ETSQUARE = p.NETFLUX = p.SAVEFINF = true;
         p.SPECIFYTHTR = true;
         p.SMOOTHFACT = 0.25;
         p.UNITRECH = 40;
         p.UNITDIS = 141;
         // The second entry has no cell: it is the gage of the whole budget and is written as a
         // single negative unit. Units up to 100 stay, like 65 and 40. Those above are renumbered
         // with the gages first, so 150 becomes 4501 and UNITDIS 141 becomes 4502.
         p.gages = {{2, 3, 65, 3}, {0, 0, 150, 4}};
     },
     true,
     {"OPTIONS", "SPECIFYTHTR", "NOSURFLEAK", "SPECIFYSURFK", "REJECTSURFK", "SAVEFINF", "ETSQUARE 0.25",
      "NETFLUX 40 4502", "END", "1 1 0 1 508 0 15 10 2 0.5", "CONSTANT   0 -- [2. Data IUZFBND(NCOL,NROW)] ",
      "CONSTANT   0 -- [4. Data VKS(NCOL,NROW)] ", "CONSTANT   0 -- [4b. Data SURFK(NCOL,NROW)] ",
      "CONSTANT   0 -- [5. Data EPS(NCOL,NROW)] ", "CONSTANT   0 -- [6a. Data THTS(NCOL,NROW)] ",
      "CONSTANT   0 -- [6b. Data THTR(NCOL,NROW)] ", "2 3 65 3 -- 8. IUZROW IUZCOL IFTUNIT IUZOPT",
      "-4501 -- 8. -IFTUNIT: the unsaturated zone's budget", "1 -- 9. NUZF1. Stress Period 1"}},
};

INSTANTIATE_TEST_SUITE_P(Settings, UZFFileTest, ::testing::ValuesIn(kFileCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A transient first period: the engine reads THTI and sets the unsaturated flow of a cell whose
// THTI is not above 0 inactive. A cell without one starts at its residual water content (THTR
// where SPECIFYTHTR gives it, else THTS less the specific yield of the column's uppermost active
// cell); a THTI given, a cell outside the zone and a column whose first cell is of fixed head keep
// theirs. The editor asks for THTI wherever the engine reads it.
TEST_F(UZFPackageTest, ATransientStartWritesThtiAsGivenOrTheResidualWaterContent)
{
    dis->periods[0].isSteady = false;
    uzf->IUZFOPT = true;
    // The last cell lies outside the zone, so no starting value may be worked out for it.
    store("MDT_UZF_BND", -1, uzfSix(1, 1, 1, 1, 1, 0));
    store("MDT_UZF_THTS", -1, uzfAll(0.3));
    store("MDT_UZF_THTR", -1, uzfAll(0.05));
    store("MDT_UZF_THTI", -1, uzfSix(0.25, 0, 0, 0, 0, 0));
    // Writes a property of one model layer, with the layer in `index` and no period. The fixture's
    // `store` cannot do this, as it passes -1 for the layer.
    const auto layer = [&](const char* key, int index, const QList<double>& values) {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kUzfTable, key, index, -1, -1, values));
    };
    // Each column tests one rule. The third has no active cell in layer 1 and must use layer 2,
    // where Sy is 0.2. The fourth has a fixed head on top. The fifth is active with Sy 0.3, equal
    // to its THTS.
    layer("MDT_IBOUND", 0, uzfSix(1, 1, 0, -1, 1, 1));
    layer("MDT_IBOUND", 1, uzfAll(1));
    layer("MDT_Sy", 0, uzfSix(0.1, 0.12, 0.1, 0.1, 0.3, 0.1));
    layer("MDT_Sy", 1, uzfAll(0.2));
    const auto thtiValues = [&] {
        const QStringList lines = writtenLines("modflow.uzf");
        // indexOf with a regular expression wants the whole string to match, hence the ".*" at
        // both ends. The two lines after the heading are the two grid rows. If there is no such
        // heading the index is -1 and the list stays empty, which fails the comparison.
        const int at = lines.indexOf(QRegularExpression(".*7\\. Data THTI.*"));
        QList<double> values;
        for (int row = 1; at >= 0 && row <= 2; ++row)
            for (const QString& word : lines.value(at + row).split(' ', Qt::SkipEmptyParts))
                values << word.toDouble();
        return values;
    };
    ASSERT_EQ(writeInputFile(), 1);
    // Cell 1 keeps its 0.25. Cell 2 gets 0.3 - 0.12 = 0.18 and cell 3 gets 0.3 - 0.2 = 0.1 from
    // layer 2. Cell 4, under a fixed head, stays 0; cell 5 gets 0.3 - 0.3 = 0; cell 6 is outside
    // the zone.
    EXPECT_EQ(thtiValues(), uzfSix(0.25, 0.18, 0.1, 0, 0, 0))
        << "THTS less Sy of the uppermost active cell; none under a fixed head, none left where THTS is no more";
    uzf->SPECIFYTHTR = true;
    ASSERT_EQ(writeInputFile(), 1);
    // THTR is now given per cell, so neither Sy nor the active layer matters: cells 2 to 5 take
    // 0.05, the one under the fixed head included. The given 0.25 and the cell outside the zone do
    // not change.
    EXPECT_EQ(thtiValues(), uzfSix(0.25, 0.05, 0.05, 0.05, 0.05, 0));

    // The first argument is the switch for unsaturated flow, the second SPECIFYTHTI. A steady
    // first period can still need THTI, but only through SPECIFYTHTI, and without unsaturated flow
    // the answer here is no even with that option set.
    EXPECT_TRUE(uzf->readsInitialWaterContent(true, false)) << "a transient first period";
    EXPECT_FALSE(uzf->readsInitialWaterContent(false, true)) << "no unsaturated flow";
    dis->periods[0].isSteady = true;
    EXPECT_FALSE(uzf->readsInitialWaterContent(true, false));
    EXPECT_TRUE(uzf->readsInitialWaterContent(true, true)) << "SPECIFYTHTI";
}

// A column whose uppermost active cell has no stored specific yield starts at THTS less the
// model's default one.
TEST_F(UZFPackageTest, TheResidualWaterContentTakesTheModelsDefaultSpecificYield)
{
    dis->periods[0].isSteady = false;
    uzf->IUZFOPT = true;
    DefaultPropertyValues defaults = model->defaultValues();
    // No MDT_Sy is stored in this test, so the default is what remains: 0.3 - 0.12 = 0.18. The
    // result is the same in all six cells and is written as one CONSTANT record.
    defaults.Sy = 0.12;
    model->setDefaultValues(defaults);
    store("MDT_UZF_BND", -1, uzfAll(1));
    store("MDT_UZF_THTS", -1, uzfAll(0.3));
    ASSERT_EQ(writeInputFile(), 1);
    EXPECT_TRUE(writtenLines("modflow.uzf").contains("CONSTANT   0.18 -- [7. Data THTI(NCOL,NROW)] "));
}

TEST_F(UZFPackageTest, BudgetUnitsFollowTheOutputControl)
{
    BasicPackageClasses classes;
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    // The pair is IUZFCB1 and IUZFCB2. Saving ET and infiltration turns the unit negative, and the
    // compact budget moves it from the first slot to the second, leaving 0 in the first.
    EXPECT_EQ(uzf->budgetUnits(), qMakePair(508, 0));
    oc->SaveUnsatZoneETAndInfiltration = true;
    EXPECT_EQ(uzf->budgetUnits(), qMakePair(-508, 0));
    oc->CompactBudget = 1;
    EXPECT_EQ(uzf->budgetUnits(), qMakePair(0, -508));
    ASSERT_EQ(writeInputFile(), 1);
    // The fifth and sixth numbers of item 1 are the pair just checked, so the file and
    // budgetUnits() must agree.
    EXPECT_EQ(writtenLines("modflow.uzf").value(1), "1 0 0 1 0 -508 0 0.5");
    EXPECT_EQ(uzf->GetNameFileEntry(), "UZF" + QString(12, ' ') + "  125 modflow.uzf\r\n");

    // The file is removed first so that the next check proves something: without a rebuild request
    // the call returns -1 and does not create the file, even though it is missing.
    QFile::remove(folder.filePath("modflow.uzf"));
    uzf->setRebuildWanted(false);
    EXPECT_EQ(uzf->WriteInputFile(nullptr, folder.path() + "/"), -1);
    EXPECT_FALSE(QFile::exists(folder.filePath("modflow.uzf")));
}

// An imported file's IUZFCB1 and IUZFCB2 keep their slots (full arrays or the compact form) and
// signs on the model's budget file; an IUZFCB2 apart from IUZFCB1 keeps a file of its own.
TEST_F(UZFPackageTest, ImportedBudgetUnitsKeepTheirFormOnTheBudgetFile)
{
    struct Case {
        // The two units as an imported file gives them, followed by the pair that must be written
        // and by the extra files the name file then needs.
        int iuzfcb1, iuzfcb2;
        QPair<int, int> written;
        QList<NameFileOutput> files;
    };
    // A unit standing alone moves to the model's 508 and keeps its sign, so -60 becomes -508. Two
    // equal units both become 508. Where they differ, the second keeps a binary file named after
    // its unit without the sign, as 61 for -61. There too a unit above 100 is renumbered, 161 to
    // 4501.
    const Case cases[] = {
        {0, 61, {0, 508}, {}},
        {-60, 0, {-508, 0}, {}},
        {60, 60, {508, 508}, {}},
        {60, -61, {508, -61}, {{"DATA(BINARY)", 61, "modflow.uzfbudget.61"}}},
        {60, 161, {508, 4501}, {{"DATA(BINARY)", 4501, "modflow.uzfbudget.4501"}}},
    };
    BasicPackageClasses classes;
    auto* oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    ASSERT_NE(oc, nullptr);
    oc->CompactBudget = 1;  // the output control's choice gives way to the file's
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iuzfcb1 << " " << c.iuzfcb2);
        uzf->fileIUZFCB1 = c.iuzfcb1;
        uzf->fileIUZFCB2 = c.iuzfcb2;
        ASSERT_TRUE(uzf->WriteSettings());
        EXPECT_EQ(uzf->budgetUnits(), c.written);
        EXPECT_EQ(uzf->outputFiles(), c.files);
    }
}

TEST_F(UZFPackageTest, PestParametersScaleTheInfiltrationAndTheTemplateIsTheInputFile)
{
    uzf->IRUNFLG = true;
    uzf->IUZFOPT = true;
    store("MDT_UZF_BND", -1, uzfAll(1));
    store("MDT_UZF_IRUNBND", -1, uzfAll(3));
    store("MDT_UZF_FINF", 0, uzfSix(0.0001, 0.0003, 7, 5, 8, 9));
    // PN_FINF assigns cells to parameters. Cells 1 and 2 belong to parameter 3, whose start value
    // is the mean of 0.0001 and 0.0003, that is 0.0002. The 2.9 is cut to 2, so parameter 2 has
    // the single value 7. The 0 and the 10000 give no parameter.
    store("MDT_UZF_PN_FINF", 0, uzfSix(3, 3, 2.9, 0, 10000, 0));
    EXPECT_EQ(uzf->SearchPestParameters(false), (QStringList{"UZF_2@7", "UZF_3@0.0002"}));
    EXPECT_EQ(uzf->WritePestTemplateFile(nullptr, folder.path() + "/"), -1) << "no parameter is defined";
    EXPECT_FALSE(QFile::exists(folder.filePath("pest.uzf")));

    // With UZF_3 the one active parameter, cell 3 stays a plain 7 in the template although it
    // carries parameter number 2.
    setActivePestParameters(*model, QStringList{"UZF_3"});
    EXPECT_EQ(uzf->SearchPestParameters(true), QStringList{"UZF_3@0.0002"});
    ASSERT_EQ(writeInputFile(), 1);
    ASSERT_EQ(uzf->WritePestTemplateFile(nullptr, folder.path() + "/"), 1);
    const QStringList input = writtenLines("modflow.uzf");
    const QStringList pest = writtenLines("pest.uzf");
    EXPECT_EQ(pest.value(0), "ptf !");
    EXPECT_TRUE(pest.value(1).startsWith("#Modflow Unsaturated-Zone Flow Package Template File; Built by "));
    // The template has the "ptf !" line in front, so line i of the input file is line i + 1 here.
    // The loop starts at 1 because the heading lines differ by design.
    ASSERT_EQ(pest.size(), input.size() + 1);
    int markedLines = 0;
    for (int i = 1; i < input.size(); ++i) {
        if (pest.at(i + 1) != input.at(i)) {
            ++markedLines;
            // Cells 1 and 2 turn into marked fields and the third value stays as it is. The input
            // file keeps the numbers themselves, so the model can run without PEST.
            EXPECT_EQ(pest.at(i + 1), "! UZF_3       ! ! UZF_3       ! 7 ");
            EXPECT_EQ(input.at(i), "0.0001 0.0003 7 ");
        }
    }
    EXPECT_EQ(markedLines, 1) << "the template differs by the markers only";
    EXPECT_EQ(input.value(1), "1 1 1 1 508 0 15 10 0 0.5") << "IRUNFLG as the package says";
    EXPECT_TRUE(input.contains("CONSTANT   3 -- [3. Data IRUNBND(NCOL,NROW)] "));
}

TEST_F(UZFPackageTest, ImportReadsItemOneAsTheEngineDoes)
{
    QString log;
    // IUZFOPT 2 means no VKS, so the four constants after item 1 are IUZFBND, IRUNBND, EPS and
    // THTS, followed by two gages. In period 1 the -1 skips FINF, and PET, EXTDP and EXTWC are
    // read. Period 2 reads a FINF of 2e-8 and reuses the other three.
    ASSERT_TRUE(import("# comment\n2 2 1 1 0 0 15 10 2 0.5\nCONSTANT 1\nCONSTANT 4\nCONSTANT 3.5\nCONSTANT 0.3\n"
                       "1 1 65 1\n2 2 66 2\n-1 -- NUZF1\n1\nCONSTANT 5e-8\n1\nCONSTANT 15\n1\nCONSTANT 0.1\n"
                       "1\nCONSTANT 2e-8\n-1\n-1\n-1\n",
                       log))
        << log.toStdString();
    // The file's 2 is kept as 1, since the field counts from 0.
    EXPECT_EQ(uzf->NUZTOP, 1);
    EXPECT_TRUE(uzf->IUZFOPT);
    EXPECT_TRUE(uzf->IRUNFLG);
    EXPECT_TRUE(uzf->IETFLG);
    EXPECT_EQ(uzf->NTRAIL2, 15);
    EXPECT_EQ(uzf->NSETS2, 10);
    EXPECT_EQ(uzf->SURFDEP, 0.5);
    EXPECT_EQ(stored("MDT_UZF_BND", -1), uzfAll(1));
    EXPECT_EQ(stored("MDT_UZF_IRUNBND", -1), uzfAll(4));
    EXPECT_TRUE(stored("MDT_UZF_VKS", -1).isEmpty()) << "IUZFOPT 2 takes VKS from the flow package";
    EXPECT_EQ(stored("MDT_UZF_EPS", -1), uzfAll(3.5));
    EXPECT_EQ(stored("MDT_UZF_THTS", -1), uzfAll(0.3));
    EXPECT_TRUE(stored("MDT_UZF_THTI", -1).isEmpty()) << "a steady first period without SPECIFYTHTI";
    // A -1 in the first period has nothing earlier to reuse, so no row is made for FINF, neither
    // zeros nor defaults.
    EXPECT_TRUE(stored("MDT_UZF_FINF", 0).isEmpty());
    EXPECT_TRUE(log.contains("......Read 8. Data [IUZROW] [IUZCOL] IFTUNIT [IUZOPT] (2 gages)\r\n")) << log.toStdString();
    EXPECT_EQ(uzf->gages, (QList<ZModflowUZFPackage::Gage>{{1, 1, 65, 1}, {2, 2, 66, 2}}));
    EXPECT_EQ(uzf->fileIUZFOPT, 2) << "no VKS: the flow package's vertical conductivity";
    EXPECT_TRUE(log.contains("......Skip FINF\r\n......Read 12. Data PET for Period 1\r\n")) << log.toStdString();
    EXPECT_EQ(stored("MDT_UZF_EXTWC", 0), uzfAll(0.1));
    EXPECT_EQ(stored("MDT_UZF_FINF", 1), uzfAll(2e-8));
    // Reuse copies the values into a row of period 2, so that period can be read without going
    // back to period 1.
    EXPECT_EQ(stored("MDT_UZF_PET", 1), uzfAll(5e-8)) << "reused";
    EXPECT_TRUE(log.contains("......Use EXTWC from period 1 -- [OK]\r\n")) << log.toStdString();
    EXPECT_TRUE(uzf->HasPeriodData(1));
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n"));

    // An options line, and IUZFOPT 0 with NUZGAG and SURFDEP in the seventh and eighth places.
    log.clear();
    // IUZFOPT 0 shortens item 1, so 3.0 in the eighth place is SURFDEP and the text after it is
    // ignored. No array besides IUZFBND is read before the periods, and SPECIFYTHTI is kept
    // although no THTI follows.
    ASSERT_TRUE(import("NOSURFLEAK SPECIFYTHTI\n1 0 0 0 0 0 0 3.0 words\nCONSTANT 1\n1\nCONSTANT 1e-8\n1\nCONSTANT 2e-8\n",
                       log))
        << log.toStdString();
    EXPECT_TRUE(uzf->NOSURFLEAK);
    EXPECT_TRUE(uzf->SPECIFYTHTI);
    EXPECT_FALSE(uzf->SPECIFYTHTR);
    // The import before this one switched unsaturated flow and ET on in the same object. Both must
    // be off now, so an import may not leave settings of the earlier file standing.
    EXPECT_FALSE(uzf->IUZFOPT);
    EXPECT_FALSE(uzf->IETFLG);
    EXPECT_EQ(uzf->SURFDEP, 3.0);
    EXPECT_EQ(stored("MDT_UZF_FINF", 1), uzfAll(2e-8));
}

// What the import keeps of an imported file beyond the ten settings, as one package's state.
struct ImportedUzf {
    // A new option has to be added in three places: here, in `of` and in operator==. If the
    // comparison is forgotten, the import and write test no longer notices that the option gets
    // lost.
    bool SPECIFYTHTR, SPECIFYTHTI, NOSURFLEAK, SPECIFYSURFK, REJECTSURFK, SEEPSURFK, ETSQUARE, NETFLUX, SAVEFINF;
    double SMOOTHFACT;
    int UNITRECH, UNITDIS, fileIUZFOPT, fileIUZFCB1, fileIUZFCB2;
    QList<ZModflowUZFPackage::Gage> gages;

    static ImportedUzf of(const ZModflowUZFPackage& p)
    {
        // The values fill the members by position, so their order must follow the declarations
        // above. Two swapped switches would compile without complaint.
        return {p.SPECIFYTHTR, p.SPECIFYTHTI, p.NOSURFLEAK, p.SPECIFYSURFK, p.REJECTSURFK, p.SEEPSURFK, p.ETSQUARE,
                p.NETFLUX,     p.SAVEFINF,    p.SMOOTHFACT, p.UNITRECH,     p.UNITDIS,     p.fileIUZFOPT,
                p.fileIUZFCB1, p.fileIUZFCB2, p.gages};
    }
    // Written out member by member, so a member missing from this list is not compared.
    bool operator==(const ImportedUzf& o) const
    {
        return SPECIFYTHTR == o.SPECIFYTHTR && SPECIFYTHTI == o.SPECIFYTHTI && NOSURFLEAK == o.NOSURFLEAK &&
               SPECIFYSURFK == o.SPECIFYSURFK && REJECTSURFK == o.REJECTSURFK && SEEPSURFK == o.SEEPSURFK &&
               ETSQUARE == o.ETSQUARE && NETFLUX == o.NETFLUX && SAVEFINF == o.SAVEFINF && SMOOTHFACT == o.SMOOTHFACT &&
               UNITRECH == o.UNITRECH && UNITDIS == o.UNITDIS && fileIUZFOPT == o.fileIUZFOPT &&
               fileIUZFCB1 == o.fileIUZFCB1 && fileIUZFCB2 == o.fileIUZFCB2 && gages == o.gages;
    }
};

// An OPTIONS block (its words in any case, comment lines between), item 1 with the budget units
// and a gage of the model's budget: each value kept, SURFK stored, and the written file read
// again gives the same.
TEST_F(UZFPackageTest, AnOptionsBlockAndItsGagesAreKeptAndWrittenAgain)
{
    // After item 1 come IUZFBND, VKS, SURFK, EPS, THTS and THTI, the last one because SPECIFYTHTI
    // asks for it. The first gage is spread over two lines, the second is the lone -77. Period 1
    // then gives FINF, PET, EXTDP and EXTWC, and four times -1 closes period 2.
    const char* const file =
        "# options of MODFLOW-NWT\nOPTIONS\nspecifythti\nSPECIFYSURFK\n# between\nREJECTSURFK\nSEEPSURFK\n"
        "ETSQUARE 0.5\nNETFLUX 40 141\nSAVEFINF\nEND\n# item 1 follows\n1 1 0 1 0 -61 15 10 2 0.5\n"
        "CONSTANT 1\nCONSTANT 4e-6\nCONSTANT 2e-7  SURFK\nCONSTANT 3.5\nCONSTANT 0.3\nCONSTANT 0.2\n"
        "2 3\n 65 1  the record goes on over lines\n-77\n1\nCONSTANT 1e-8\n1\nCONSTANT 5e-8\n1\nCONSTANT 15\n1\n"
        "CONSTANT 0.1\n-1\n-1\n-1\n-1\n";
    QString log;
    ASSERT_TRUE(import(file, log)) << log.toStdString();
    // Taken before the file is written, so the later comparison is against what came from the
    // hand-made text.
    const ImportedUzf imported = ImportedUzf::of(*uzf);
    EXPECT_TRUE(uzf->SPECIFYTHTI && uzf->SPECIFYSURFK && uzf->REJECTSURFK && uzf->SEEPSURFK && uzf->SAVEFINF);
    EXPECT_FALSE(uzf->SPECIFYTHTR || uzf->NOSURFLEAK);
    EXPECT_TRUE(uzf->ETSQUARE);
    EXPECT_EQ(uzf->SMOOTHFACT, 0.5);
    EXPECT_TRUE(uzf->NETFLUX);
    EXPECT_EQ(uzf->UNITRECH, 40);
    EXPECT_EQ(uzf->UNITDIS, 141);
    EXPECT_EQ(uzf->fileIUZFCB2, -61);
    // A lone negative unit becomes a gage at row 0 and column 0 with a positive unit and option 4,
    // the form that the writer turns back into -77.
    EXPECT_EQ(uzf->gages, (QList<ZModflowUZFPackage::Gage>{{2, 3, 65, 1}, {0, 0, 77, 4}}));
    EXPECT_EQ(stored(ZModflowUZFPackage::surfaceConductivityKey(), -1), uzfAll(2e-7));
    EXPECT_EQ(stored("MDT_UZF_EPS", -1), uzfAll(3.5)) << "SURFK read before EPS";
    EXPECT_EQ(stored("MDT_UZF_THTI", -1), uzfAll(0.2));
    EXPECT_EQ(stored("MDT_UZF_FINF", 0), uzfAll(1e-8)) << "the gages read before the periods";
    // Gage files are text and the two NETFLUX files binary. Of the units only 141 is above 100 and
    // moves to 4501. The budget unit -61 adds no entry, because without an IUZFCB1 it goes to the
    // model's own budget file.
    EXPECT_EQ(uzf->outputFiles(), (QList<NameFileOutput>{{"DATA", 65, "modflow.uzfgage.65"},
                                                        {"DATA", 77, "modflow.uzfgage.77"},
                                                        {"DATA(BINARY)", 40, "modflow.uzfnetrech.40"},
                                                        {"DATA(BINARY)", 4501, "modflow.uzfnetdis.4501"}}));

    ASSERT_EQ(writeInputFile(), 1);
    const QStringList written = writtenLines("modflow.uzf");
    // The options come in the writer's order, with SAVEFINF ahead of ETSQUARE. In item 1 the
    // budget stays in the second slot and negative, so -61 is written as -508.
    EXPECT_EQ(written.mid(1, 11), (QStringList{"OPTIONS", "SPECIFYTHTI", "SPECIFYSURFK", "REJECTSURFK", "SEEPSURFK",
                                               "SAVEFINF", "ETSQUARE 0.5", "NETFLUX 40 4501", "END",
                                               "1 1 0 1 0 -508 15 10 2 0.5",
                                               "CONSTANT   1 -- [2. Data IUZFBND(NCOL,NROW)] "}));
    EXPECT_EQ(written.value(13), "CONSTANT   2E-07 -- [4b. Data SURFK(NCOL,NROW)] ") << "after VKS";
    EXPECT_TRUE(written.contains("2 3 65 1 -- 8. IUZROW IUZCOL IFTUNIT IUZOPT"));
    EXPECT_TRUE(written.contains("-77 -- 8. -IFTUNIT: the unsaturated zone's budget"));

    // The written file imported again: the same values, the moved unit kept where it went.
    ZModflowUZFPackage again(model->packageParts(), nullptr);
    QString againLog;
    QTextStream out(&againLog);
    ASSERT_TRUE(again.ImportModflow2000File(out, folder.filePath("modflow.uzf"))) << againLog.toStdString();
    // Two values may differ after the round trip: UNITDIS 141 was renumbered to 4501, and the
    // budget unit -61 became the model's -508. The rest has to come back equal.
    ImportedUzf expected = imported;
    expected.UNITDIS = 4501;
    expected.fileIUZFCB2 = -508;
    EXPECT_TRUE(ImportedUzf::of(again) == expected);
    EXPECT_EQ(stored(ZModflowUZFPackage::surfaceConductivityKey(), -1), uzfAll(2e-7));
}

// The older line: only its three keywords, a "#" ending it; a field after SURFDEP is no
// NOSURFLEAK, as neither engine reads one there. A settings row of an older project, without the
// values of imported files, reads them as a model made in the program has them.
TEST_F(UZFPackageTest, TheOlderOptionsLineAndOlderSettingsRows)
{
    QString log;
    // This file has neither ET nor a THTI, so after the four arrays each period needs just its
    // NUZF1 line, with a FINF in the first.
    ASSERT_TRUE(import("NOSURFLEAK # the older line\n1 1 0 0 0 0 15 10 0 0.5 0\nCONSTANT 1\nCONSTANT 1\nCONSTANT 3.5\n"
                       "CONSTANT 0.3\n1\nCONSTANT 1e-8\n-1\n",
                       log))
        << log.toStdString();
    EXPECT_TRUE(uzf->NOSURFLEAK);
    EXPECT_FALSE(uzf->SPECIFYSURFK || uzf->ETSQUARE || uzf->NETFLUX);

    QByteArray document;
    // The stored settings are taken as text, so that attributes can be cut out and the row put
    // back as one that never had them.
    ASSERT_TRUE(ModelDataStore::readByteArrayGlobal(model->m_id, kUzfTable, uzf->settingsRowName(), document));
    const QList<QByteArray> added = {"FileIUZFOPT", "FileIUZFCB1", "FileIUZFCB2", "SPECIFYSURFK", "REJECTSURFK",
                                     "SEEPSURFK", "ETSQUARE", "SMOOTHFACT", "NETFLUX", "UNITRECH", "UNITDIS",
                                     "SAVEFINF", "UZGAGES"};
    for (const QByteArray& name : added) {
        // The leading space keeps a name from matching the end of a longer one, and the pattern
        // stops at the closing quote, so the neighbouring attributes survive.
        const QRegularExpression attribute(" " + QString::fromLatin1(name) + "=\"[^\"]*\"");
        // Fails if an attribute was renamed. Otherwise the removal would match nothing, and the
        // test would go on with a row that still holds the value.
        ASSERT_TRUE(QString::fromLatin1(document).contains(attribute)) << name.toStdString();
        document = QString::fromLatin1(document).remove(attribute).toLatin1();
    }
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model->m_id, kUzfTable, uzf->settingsRowName(), document));
    ZModflowUZFPackage older(model->packageParts(), nullptr);
    // Deliberately odd start value: if reading reset the absent attribute to a default, the 9
    // would be gone.
    older.fileIUZFCB2 = 9;
    older.gages = {{1, 1, 1, 1}};
    ASSERT_TRUE(older.ReadSettings());
    EXPECT_TRUE(older.NOSURFLEAK && older.IUZFOPT) << "the older values read";
    EXPECT_EQ(older.fileIUZFCB2, 9) << "an absent value keeps the package's";
    // Back to the values of a model that was not imported, under which the budget goes to 508 and
    // no extra file is needed.
    older.fileIUZFCB2 = 0;
    older.gages.clear();
    EXPECT_EQ(older.budgetUnits(), qMakePair(508, 0));
    EXPECT_TRUE(older.outputFiles().isEmpty());
}

TEST_F(UZFPackageTest, ImportRefusesWhatTheEngineCannotRead)
{
    struct Refusal {
        const char* text;
        const char* message;
    };
    const Refusal refusals[] = {
        {"1 abc 0 1 0 0 0 0.5\n", "input.uzf, line 1: \"ABC\" is not a whole number (expected IUZFOPT)"},
        {"1 0 0 1 0 0 0 0.5\nCONSTANT 1\n1\nINTERNAL 1 (FREE) -1\n1 2 3\n", "input.uzf, line 5: the file ends"},
        {"1 0 0 1 0 0 0 0.5\nCONSTANT 1\n1\nCONSTANT 1\n", "input.uzf, line 4: the file ends before 11. NUZF2"},
        {"7 0 0 1 0 0 0 0.5\n", "NUZTOP is 7"},
        // The options as the engine stops on them.
        {"SPECIFYTHTI REJECTSURFK\n1 0 0 1 0 0 0 0.5\n", "input.uzf, line 1: Invalid UZF Option: REJECTSURFK"},
        {"OPTIONS\nSPECIFYTHTI\nETSQUARES 0.5\nEND\n", "input.uzf, line 3: Invalid UZF Option: ETSQUARES"},
        {"OPTIONS\n\nEND\n", "input.uzf, line 2: Invalid UZF Option: "},
        {"OPTIONS\nSPECIFYTHTI\n", "the file ends before END of the UZF options"},
        {"OPTIONS\nETSQUARE x\nEND\n", "the ETSQUARE smoothing factor"},
        {"OPTIONS\nNETFLUX 4.5 6\nEND\n", "NETFLUX's UNITRECH"},
        {"OPTIONS\nCAPILLARYUZET\nEND\n", "CAPILLARYUZET"},
        {"1 0 0 1 0 0 2 0.5\nCONSTANT 1\n1 1 65 1\n", "the file ends before gage 2 of 2"},
        {"1 0 0 1 0 0 1 0.5\nCONSTANT 1\n1 1.5 65 1\n", "gage 1 of 1"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        QString log;
        EXPECT_FALSE(import(r.text, log));
        EXPECT_TRUE(log.contains(r.message)) << log.toStdString();
        // A refused file may not also claim success, whatever was logged before the error.
        EXPECT_FALSE(log.contains("imported successfully"));
    }
}

// The engine's UZF takes the residual water content from LPF's specific yield of a column's
// uppermost active cell (IUZFOPT 1 or 2 in a transient model without SPECIFYTHTR), and VKS from
// the flow package's vertical conductivity of the layer NUZTOP names (IUZFOPT 0 or 2): it stops
// where that cell's layer is confined, and the import refuses such a file as it stops.
TEST_F(UZFPackageTest, ImportRefusesAConfinedLayerWhereTheEngineTakesItsSpecificYieldOrConductivity)
{
    struct Case {
        const char* what;
        const char* flow;  // name-file type of the flow package
        bool transient;
        // In these lists 0 is a confined layer, 3 a convertible one and -1 a THICKSTRT layer,
        // which is treated as confined under LPF.
        QList<int> layerTypes;     // as the flow package's import keeps them
        QList<double> layerIbound;  // of every cell, by layer
        const char* text;
        const char* refusal;  // null: taken
    };
    // NUZTOP 1, IUZFOPT 1, no ET and no gages; EPS, THTS, THTI, then two periods of FINF.
    const char* const flowing = "1 1 0 0 0 0 15 10 0 0.5\nCONSTANT 1\nCONSTANT 1e-6\nCONSTANT 3.5\nCONSTANT 0.3\n"
                                "CONSTANT 0.2\n1\nCONSTANT 1e-8\n-1\n";
    // The %1 is filled in below with the number of the layer at fault, as two different layers
    // occur in the cases that share this text.
    const char* const specificYield = "input.uzf, line 6: the cell at row 1, column 1 (IUZFBND 1): the column's uppermost "
                                      "active cell lies in layer %1, which the LPF file makes confined";
    // The cases come in pairs around one condition. A confined top layer is refused, but the same
    // layer is taken when its cells are inactive and layer 2 is convertible. A fixed head on top
    // takes the column out of the check. Steady periods, SPECIFYTHTR or an EPS of 0 remove the
    // need for a specific yield. UPW and BCF are taken with the layers that LPF is refused for.
    const Case cases[] = {
        {"confined top", "lpf", true, {0, 3, 3}, {1, 1, 1}, flowing, specificYield},
        {"THICKSTRT top", "lpf", true, {-1, 3, 3}, {1, 1, 1}, flowing, specificYield},
        {"inactive confined top", "lpf", true, {0, 3, 3}, {0, 1, 1}, flowing, nullptr},
        {"confined second under an inactive top", "lpf", true, {3, 0, 3}, {0, 1, 1}, flowing, specificYield},
        {"constant heads above a confined layer", "lpf", true, {3, 0, 3}, {-1, 1, 1}, flowing, nullptr},
        {"steady periods only (THTI not read)", "lpf", false, {0, 3, 3}, {1, 1, 1},
         "1 1 0 0 0 0 15 10 0 0.5\nCONSTANT 1\nCONSTANT 1e-6\nCONSTANT 3.5\nCONSTANT 0.3\n1\nCONSTANT 1e-8\n-1\n",
         nullptr},
        {"the engine's residual water content", "lpf", true, {0, 3, 3}, {1, 1, 1},
         "SPECIFYTHTR\n1 1 0 0 0 0 15 10 0 0.5\nCONSTANT 1\nCONSTANT 1e-6\nCONSTANT 3.5\nCONSTANT 0.3\n"
         "CONSTANT 0.1\nCONSTANT 0.2\n1\nCONSTANT 1e-8\n-1\n",
         nullptr},
        {"no unsaturated zone where EPS is 0", "lpf", true, {0, 3, 3}, {1, 1, 1},
         "1 1 0 0 0 0 15 10 0 0.5\nCONSTANT 1\nCONSTANT 1e-6\nCONSTANT 0\nCONSTANT 0.3\nCONSTANT 0.2\n1\n"
         "CONSTANT 1e-8\n-1\n",
         nullptr},
        {"UPW's thickness", "upw", true, {0, 3, 3}, {1, 1, 1}, flowing, nullptr},
        {"BCF's layers", "bcf6", true, {0, 3, 3}, {1, 1, 1}, flowing, nullptr},
        // IUZFOPT 2 under NUZTOP 1 (IUZFBND's own layer, 2 here) and 3 (the uppermost active one).
        {"VKS of UPW's confined layer", "upw", true, {3, 0, 3}, {1, 1, 1},
         "1 2 0 0 0 0 15 10 0 0.5\nCONSTANT 2\nCONSTANT 3.5\nCONSTANT 0.3\nCONSTANT 0.2\n1\nCONSTANT 1e-8\n-1\n",
         "input.uzf, line 5: the cell at row 1, column 1 (IUZFBND 2): the engine takes VKS from the vertical "
         "conductivity of layer 2, which the UPW file makes confined, and stops: \"PROGRAM TERMINATED-LAYTYP MUST BE "
         "GREATER THAN ZERO WHEN IUZFOPT IS 2\""},
        {"VKS of a convertible layer", "upw", true, {0, 3, 3}, {1, 1, 1},
         "1 2 0 0 0 0 15 10 0 0.5\nCONSTANT 2\nCONSTANT 3.5\nCONSTANT 0.3\nCONSTANT 0.2\n1\nCONSTANT 1e-8\n-1\n",
         nullptr},
        {"VKS of the uppermost active layer", "lpf", false, {3, 0, 3}, {0, 1, 1},
         "3 0 0 0 0 0 0 0.5\nCONSTANT 1\n1\nCONSTANT 1e-8\n-1\n",
         "input.uzf, line 2: the cell at row 1, column 1 (IUZFBND 1): the engine takes VKS from the vertical "
         "conductivity of layer 2, which the LPF file makes confined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The import learns the flow package from the model's list of input files, so the entry of
        // the case before has to go or two packages would be listed.
        model->ClearInputFiles();
        model->AddInputFile(QLatin1String(c.flow), QStringLiteral("input.flow"), QStringLiteral("11"));
        for (int k = 0; k < 3; ++k) {
            dis->layers[k].LAYTYP = c.layerTypes.at(k);
            ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kUzfTable, "MDT_IBOUND", k, -1, -1,
                                                        uzfAll(c.layerIbound.at(k))));
        }
        // Both periods get the same type, so a case is either transient or steady throughout.
        for (StressPeriod& period : dis->periods)
            period.isSteady = !c.transient;
        QString log;
        const bool imported = import(QLatin1String(c.text), log);
        if (!c.refusal) {
            EXPECT_TRUE(imported) << log.toStdString();
            continue;
        }
        EXPECT_FALSE(imported);
        // Works out the layer to expect: where layer 1 is inactive the uppermost active cell is in
        // layer 2, otherwise in layer 1. Texts without %1 already name their layer and are used as
        // they are.
        const QString refusal = QString::fromLatin1(c.refusal).contains("%1")
                                    ? QString::fromLatin1(c.refusal).arg(c.layerIbound.at(0) == 0 ? 2 : 1)
                                    : QString::fromLatin1(c.refusal);
        EXPECT_TRUE(log.contains(refusal)) << log.toStdString();
    }
}

TEST_F(UZFPackageTest, ShapesApplyTheirOperationAndPolylinePiecesAverage)
{
    ASSERT_FALSE(uzf->LoadData(0, -1, -1, true, false));
    // A shape record carries one value for each of the twelve variables, in the order of the cell
    // values; the constants below pick the positions.
    QList<double> polyline = filled(12, 0.0);
    polyline[ZModflowUZFPackage::BoundaryVariable] = 1;
    polyline[ZModflowUZFPackage::InfiltrationVariable] = 1.0;
    QList<double> second = polyline;
    second[ZModflowUZFPackage::BoundaryVariable] = 2;
    second[ZModflowUZFPackage::InfiltrationVariable] = 2.0;
    // Both pieces lie in cell index 4, and -1 applies all variables. FINF becomes (1 + 2) / 2 =
    // 1.5, while IUZFBND, given as 1 and 2, must end as the whole number 1.
    uzf->ApplyPolylineIntersections(true, {shapeRecord(4, "a", polyline), shapeRecord(4, "a", second)}, -1);
    EXPECT_EQ(uzf->FINF.at(4), 1.5);
    EXPECT_EQ(uzf->IUZFBND.at(4), 1.0);
    EXPECT_EQ(stored("MDT_UZF_FINF", 0).value(4), 1.5) << "the period is stored";

    // A polygon never edited changes nothing.
    const QList<double> unset = filled(12, ZModflowFlowPackage::kNoValue);
    uzf->ApplyPolygonIntersections(ShapeValueApplication::Replace, {shapeRecord(0, "p", unset)}, -1);
    uzf->ApplyPolygonIntersections(ShapeValueApplication::Replace, {shapeRecord(0, "p", unset)},
                                   ZModflowUZFPackage::VksVariable);
    EXPECT_EQ(uzf->IUZFBND.at(0), 0.0);
    EXPECT_EQ(uzf->VKS.at(0), 0.0);

    // Add, Multiply and Average combine with the cell.
    QList<double> polygon = filled(12, 2.0);
    polygon[ZModflowUZFPackage::BoundaryVariable] = 1;
    // The steps build on each other from here: 3 + 2 = 5, then 5 * 2 = 10, then (10 + 2) / 2 = 6.
    // Moving one of them changes the numbers after it.
    uzf->FINF[1] = 3;
    uzf->ApplyPolygonIntersections(ShapeValueApplication::Add, {shapeRecord(1, "p", polygon)},
                                   ZModflowUZFPackage::InfiltrationVariable);
    EXPECT_EQ(uzf->FINF.at(1), 5.0);
    uzf->ApplyPolygonIntersections(ShapeValueApplication::Multiply, {shapeRecord(1, "p", polygon)},
                                   ZModflowUZFPackage::InfiltrationVariable);
    EXPECT_EQ(uzf->FINF.at(1), 10.0);
    uzf->ApplyPolygonIntersections(ShapeValueApplication::Average, {shapeRecord(1, "p", polygon)},
                                   ZModflowUZFPackage::InfiltrationVariable);
    EXPECT_EQ(uzf->FINF.at(1), 6.0);
    EXPECT_EQ(uzf->IUZFBND.at(1), 0.0) << "only the one array";
    // A polyline applied without replacing adds its pieces' mean.
    uzf->ApplyPolylineIntersections(false, {shapeRecord(1, "a", polyline), shapeRecord(1, "a", second)},
                                    ZModflowUZFPackage::InfiltrationVariable);
    EXPECT_EQ(uzf->FINF.at(1), 7.5);
}

TEST_F(UZFPackageTest, DataToolsStoreWholeRunArraysOnceAndKeepVksPositive)
{
    ASSERT_FALSE(uzf->LoadData(0, -1, -1, true, false));
    store("SOURCE", 0, uzfAll(7));
    // The source is read from period 0 and the target is period 1, the last argument. FINF follows
    // that target, but VKS in the next call ignores it and goes to the row of the whole run.
    EXPECT_TRUE(uzf->ApplySourceData("SOURCE", -1, 0, -1, 0, 0, ZModflowUZFPackage::InfiltrationVariable, QString(), 1));
    EXPECT_EQ(stored("MDT_UZF_FINF", 1), uzfAll(7)) << "under the target period";
    EXPECT_TRUE(uzf->ApplySourceData("SOURCE", -1, 0, -1, 0, 0, ZModflowUZFPackage::VksVariable, QString(), 1));
    EXPECT_EQ(stored("MDT_UZF_VKS", -1), uzfAll(7)) << "kept for the whole run";
    EXPECT_TRUE(stored("MDT_UZF_VKS", 1).isEmpty());

    const auto ranges = uzf->GetValueRangeMap();
    EXPECT_EQ(ranges.value("MDT_UZF_VKS"), (QList<double>{0, 1e30, 0}));
    EXPECT_EQ(ranges.value("MDT_UZF_BND"), (QList<double>{-1e30, 3, 1}));
    EXPECT_EQ(ranges.value("MDT_UZF_PN_FINF"), (QList<double>{0, 99999, 1}));
    // IRUNBND is the twelfth variable of a cell, yet it has no value range and is not offered as a
    // data array.
    EXPECT_FALSE(ranges.contains("MDT_UZF_IRUNBND"));
    EXPECT_EQ(uzf->getVariables().size(), 12);
    EXPECT_STREQ(uzf->variableField(uzf->getVariables().at(11).second), "IRUNBND");
    EXPECT_FALSE(uzf->GetDataArrayNames().contains("MDT_UZF_IRUNBND"));

    EXPECT_EQ(uzf->getImportFormats().size(), 5) << "the uniform grid offers SURFER grids";
    // One wider column makes the grid uneven, and the SURFER format drops out of the list. The
    // edges are recomputed after the widths change, as in the refinement test.
    dis->DELR = {10, 20, 10};
    dis->UpdateEdgeCoordinates();
    EXPECT_EQ(uzf->getImportFormats().size(), 4);
}

TEST_F(UZFPackageTest, RefinementRepeatsCellsAndMovesIuzfbndToTheTopOfItsLayer)
{
    // The grid becomes 2 x 2 so that each cell can be followed by hand; the arrays stored below
    // therefore have four values and not six.
    dis->NCOL = 2;
    dis->DELR = {10, 10};
    dis->UpdateEdgeCoordinates();
    ::setPeriods(*dis, {1, 1});
    uzf->NUZTOP = 1;
    uzf->gages = {{1, 1, 65, 1}, {2, 2, 66, 2}, {0, 0, 67, 4}};
    ASSERT_TRUE(uzf->WriteSettings());
    store("MDT_UZF_BND", -1, {1, 2, 3, 0});
    store("MDT_UZF_VKS", -1, {1, 2, 3, 4});
    store(ZModflowUZFPackage::surfaceConductivityKey(), -1, {1, 2, 3, 4});
    // Fills the remaining arrays of the whole run at the new size of four cells.
    for (const char* key : {"MDT_UZF_EPS", "MDT_UZF_THTS", "MDT_UZF_THTR", "MDT_UZF_THTI", "MDT_UZF_IRUNBND"})
        store(key, -1, {0, 0, 0, 0});
    store("MDT_UZF_FINF", 0, {5, 6, 7, 8});
    store("MDT_UZF_PET", 0, {1, 1, 1, 1});
    // Period 1 is marked as having data and period 2 as having none, which is what lets the
    // refinement leave period 2 alone.
    uzf->SetPeriodStatus(0, 1, 1);
    uzf->SetPeriodStatus(1, 0, 0);
    ZPolygon2D polygon = rectangle(0, 0, 10, 10, 1, 1);
    uzf->polygons.append(polygon);

    // Factors for splitting: column 1 into two, row 2 into three, and the layers into 2, 3 and 1.
    // The refined grid has 3 columns and 4 rows, so the arrays grow from 4 to 12 values.
    const QList<int> columns{2, 1}, rows{1, 3}, layers{2, 3, 1};
    // The call with period -1 refines the arrays of the whole run, and the calls after it refine
    // one stress period each. Doing the whole-run arrays again in a period call would repeat their
    // cells twice.
    uzf->RefineGridPeriod(columns, rows, layers, -1, nullptr);
    uzf->RefineGridPeriod(columns, rows, layers, 0, nullptr);
    uzf->RefineGridPeriod(columns, rows, layers, 1, nullptr);
    // Row 1 (old row 0) once, rows 2 to 4 (old row 1) three times; columns 1-2 old column 0.
    EXPECT_EQ(stored("MDT_UZF_VKS", -1), (QList<double>{1, 1, 2, 3, 3, 4, 3, 3, 4, 3, 3, 4}));
    EXPECT_EQ(stored(ZModflowUZFPackage::surfaceConductivityKey(), -1), stored("MDT_UZF_VKS", -1))
        << "SURFK with the arrays of the whole run";
    // A gage's cell the middle of its refined cells (row 2 became rows 2 to 4); the model's
    // budget has none.
    ZModflowUZFPackage reread(model->packageParts(), nullptr);
    ASSERT_TRUE(reread.ReadSettings());
    // Old row 2 covers rows 2 to 4, so its middle is 3, and old column 2 is now column 3. Old
    // column 1 covers two columns, and of these the first is taken. The gage at 0, 0 has no cell
    // to move.
    EXPECT_EQ(reread.gages, (QList<ZModflowUZFPackage::Gage>{{1, 1, 65, 1}, {3, 3, 66, 2}, {0, 0, 67, 4}}));
    // IUZFBND holds layer numbers, which need moving as well as repeating. Layer 1 still starts at
    // 1, layer 2 starts at 2 + 1 = 3, and layer 3 at 2 + 3 + 1 = 6. The 0 stays.
    EXPECT_EQ(stored("MDT_UZF_BND", -1), (QList<double>{1, 1, 3, 6, 6, 0, 6, 6, 0, 6, 6, 0}));
    EXPECT_EQ(stored("MDT_UZF_FINF", 0), (QList<double>{5, 5, 6, 7, 7, 8, 7, 7, 8, 7, 7, 8}));
    EXPECT_EQ(stored("MDT_UZF_PET", 0), filled(12, 1.0)) << "each row the period has";
    EXPECT_TRUE(stored("MDT_UZF_EXTDP", 0).isEmpty()) << "a row it lacks stays lacking";
    EXPECT_TRUE(stored("MDT_UZF_FINF", 1).isEmpty()) << "a period without data is not touched";
    EXPECT_TRUE(stored("MDT_UZF_VKS", 0).isEmpty()) << "whole-run arrays are not stored under a period";
    QByteArray shapes;
    EXPECT_FALSE(ModelDataStore::readByteArray(model->m_id, kUzfTable, "MDT_UZF_polygonsXML", -1, 1, -1, shapes))
        << "the shapes in memory are not written by the refinement";
}

TEST_F(UZFPackageTest, LayerRefinementLeavesIuzfbndUnderTheTopLayerOption)
{
    // Holds a zero and a negative value besides the three layer numbers, to show what happens to
    // each of them when layers are split.
    store("MDT_UZF_BND", -1, uzfSix(1, 2, 3, 0, -1, 2));
    for (const char* key : {"MDT_UZF_VKS", "MDT_UZF_EPS", "MDT_UZF_THTS", "MDT_UZF_THTR", "MDT_UZF_THTI",
                            "MDT_UZF_IRUNBND"})
        store(key, -1, uzfAll(0));
    ASSERT_TRUE(uzf->WriteSettings());
    // Rows and columns have factor 1, so the array keeps its size and any change comes from the
    // layers alone.
    uzf->RefineGridPeriod({1, 1, 1}, {1, 1}, {2, 3, 1}, -1, nullptr);
    EXPECT_EQ(stored("MDT_UZF_BND", -1), uzfSix(1, 2, 3, 0, -1, 2)) << "NUZTOP 1";
    uzf->NUZTOP = 1;
    ASSERT_TRUE(uzf->WriteSettings());
    uzf->RefineGridPeriod({1, 1, 1}, {1, 1}, {2, 3, 1}, -1, nullptr);
    // Now the values name layers of their own and move: 2 becomes 3 and 3 becomes 6. The 0 stays,
    // and -1 stays because layer 1 still starts at 1.
    EXPECT_EQ(stored("MDT_UZF_BND", -1), uzfSix(1, 3, 6, 0, -1, 3));
}

// The editor's values read by name find each setting where the package puts it and takes it
// back; a name the package has no setting of is refused.
TEST_F(UZFPackageTest, EditorValuesAreNamedByTheSettingsTheyCarry)
{
    // The settings get values that differ from the defaults, so a name tied to the wrong position
    // is likely to show up as a wrong number.
    uzf->NUZTOP = 3;
    uzf->SURFDEP = 0.25;
    uzf->NTRAIL2 = 7;
    uzf->NSETS2 = 9;
    uzf->NOSURFLEAK = uzf->SPECIFYTHTR = uzf->IUZFOPT = true;
    uzf->SPECIFYTHTI = uzf->IETFLG = uzf->IRUNFLG = false;
    int calls = 0;
    const auto editor = [&](ZModflowUZFPackage& package, ZModflowArealPackage::EditRequest& request) {
        ++calls;
        // Wraps the plain list of the request so that values can be reached by name. It works on
        // its own list, which is why the result has to be put back into the request further down.
        ArealEditValues values = package.editValues(request.values);
        const std::pair<const char*, double> settings[] = {
            {"NUZTOP", 3},     {"SURFDEP", 0.25}, {"NTRAIL2", 7}, {"NSETS2", 9},  {"NOSURFLEAK", 1},
            {"SPECIFYTHTI", 0}, {"SPECIFYTHTR", 1}, {"IETFLG", 0}, {"IUZFOPT", 1}, {"IRUNFLG", 0}};
        for (const auto& [name, value] : settings)
            EXPECT_EQ(values.option(QLatin1String(name)), value) << name;
        EXPECT_EQ(values.array(ZModflowUZFPackage::VksVariable), 3.0);
        // A name that UZF does not know must throw and not give 0, which could be taken for a
        // setting that is off.
        EXPECT_THROW(values.option(QStringLiteral("NRCHOP")), std::logic_error);
        values.setOption(QStringLiteral("SURFDEP"), 0.75);
        values.setOption(QStringLiteral("IETFLG"), 1);
        values.setArray(ZModflowUZFPackage::InfiltrationVariable, 0.5);
        // Hands the changed values back. Together with the returned true this makes the package
        // take them over.
        request.values = values.list();
        return true;
    };
    editCellWhoseVksIsThree(editor);
    // Most checks sit inside the callback, so without this count the test could pass without
    // having run them.
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(uzf->SURFDEP, 0.75);
    EXPECT_TRUE(uzf->IETFLG);
    // Not touched by the editor, so it must come back as it went out.
    EXPECT_EQ(uzf->NSETS2, 9);
    EXPECT_EQ(uzf->FINF.at(4), 0.5);
}

// The editor sees the current cell's twelve values and the ten settings; a vertex never edited
// offers IUZFBND 1 and zeros.
TEST_F(UZFPackageTest, EditorGetsValuesAndSettingsAndGivesThemBack)
{
    QList<QList<double>> offered;
    QList<double> answer;
    // Keeps a copy of what was offered, then acts as the user: while `answer` is empty it cancels
    // by returning false, otherwise it accepts with that list.
    const auto editor = [&](ZModflowUZFPackage&, ZModflowArealPackage::EditRequest& request) {
        offered << request.values;
        if (answer.isEmpty())
            return false;
        request.values = answer;
        return true;
    };
    editCellWhoseVksIsThree(editor);
    ASSERT_EQ(offered.size(), 1);
    // Positions 0 to 11 are the cell's variables, with VKS 3 at 1. The ten settings follow from
    // 12: NUZTOP, SURFDEP 0.5, NTRAIL2 15, NSETS2 10, and then switches, among them IETFLG at 19,
    // IUZFOPT at 20 and IRUNFLG at 21.
    EXPECT_EQ(offered.at(0), (QList<double>{0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 15, 10, 0, 0, 0, 1, 0, 0}));

    // Accepted unchanged: the package stays unmodified; changed: the cell and the settings.
    answer = offered.at(0);
    // Clears the flag first, so that it shows the effect of the next edit and nothing earlier.
    uzf->setModified(false);
    editCell(*uzf, CellEditPlace::CurrentCell, editor);
    EXPECT_FALSE(uzf->isModified());
    answer[ZModflowUZFPackage::InfiltrationVariable] = 0.5;
    answer[12] = 3;      // NUZTOP
    answer[20] = 1;      // IUZFOPT
    answer[19] = 0;      // IETFLG
    editCell(*uzf, CellEditPlace::CurrentCell, editor);
    EXPECT_TRUE(uzf->isModified());
    EXPECT_EQ(uzf->FINF.at(4), 0.5);
    // A neighbour's value is checked too: the edit of the current cell must not spread over the
    // grid.
    EXPECT_EQ(uzf->FINF.at(0), 0.0);
    EXPECT_EQ(uzf->NUZTOP, 3);
    EXPECT_TRUE(uzf->IUZFOPT);
    EXPECT_FALSE(uzf->IETFLG);

    ZBaseline2D line(16);
    line.AppendVertex(0, 0);
    line.AppendVertex(10, 0);
    // Gives the vertex the marker for values never entered; the editor must be offered usable
    // numbers in their place.
    line.vertices[0].values = filled(12, ZModflowFlowPackage::kNoValue);
    uzf->polylines = {line};
    uzf->setPickedVertex(0);
    // An empty answer makes the callback cancel again, so the vertex is looked at but not changed.
    answer.clear();
    offered.clear();
    editShape(*uzf, false, editor);
    ASSERT_EQ(offered.size(), 1);
    // Only the first twelve values are compared, because the settings behind them were changed by
    // the edit above.
    EXPECT_EQ(offered.at(0).mid(0, 12), (QList<double>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
