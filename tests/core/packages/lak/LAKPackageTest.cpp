// The lake package on the 3 x 2 grid: its stored records, its input file, check and template,
// the import of lake files and grid refinement.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "support/RequestEdits.h"
#include "support/PestParameters.h"
#include "support/TestSupport.h"
#include "support/OpenedShapefile.h"

#include <gtest/gtest.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamWriter>

namespace {

// Exercises the lake package on a grid of 3 columns, 2 rows and 2 layers, from its stored records
// through building, checking, import, refinement, editing and data exchange. Lake definitions live
// in the package's memory and in XML records, while lake numbers, leakances and parameter numbers
// are arrays stored by layer and period. Most tests set both through storeLayer, which also makes
// that layer and period the loaded one, so a test that goes on to edit has to load the layer it
// wants again. The derived fixtures add importing from text, a scripted cell dialog and control of
// the coordinate system. Cells count along the rows, so row 1, column 2 of the first layer is
// index 5 and the same cell of the second layer is 6 + 5 = 11.
ZModflowLAKLake lakeAt(double stage)
{
    ZModflowLAKLake lake;
    lake.m_InitialStage = stage;
    return lake;
}

// Holds the package through a plain pointer because the model owns it. Helpers that store, build
// and check work on whatever package the pointer names at the time, so they keep working after
// reopened() has replaced it.
class LAKPackageTest : public ::testing::Test, public SmallGridProject
{
protected:
    // Both periods are made transient, so no stage limits are written unless a test turns a period
    // steady.
    LAKPackageTest() : SmallGridProject(2)
    {
        setPeriods(*dis, {1, 1});
        dis->periods[0].isSteady = false;
        dis->periods[1].isSteady = false;
        lak = new ZModflowLAKPackage(model->packageParts(), nullptr);  // owned by the model
    }
    // Arrays of one layer and period stored through the package, with the lakes in memory.
    void storeLayer(int period, int layer, const QList<double>& lakes, const QList<double>& leakances,
                    const QList<double>& parameters = filled(6, 0))
    {
        // Replaces the loaded arrays before saving, so the call changes memory as well as the
        // table, and the lakes in memory are saved with the period. Set m_Lakes first.
        lak->m_LKARR = lakes;
        lak->m_BDLKNC = leakances;
        lak->m_PN = parameters;
        ASSERT_TRUE(lak->SaveData(period, layer, -1));
    }
    // One lake (stage 110) over cell (row 1, column 2) of layer 1 in period 1.
    void storeOneLake()
    {
        lak->m_Lakes = {{0, lakeAt(110)}};
        storeLayer(0, 0, {0, 0, 0, 0, 0, 1}, filled(6, 0.1));
        // The second layer gets explicit zeros, so the period has arrays for both layers and a
        // section or a build finds each of them.
        storeLayer(0, 1, filled(6, 0), filled(6, 0));
    }
    QStringList built(const QString& name = QStringLiteral("modflow.lak"))
    {
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(folder.filePath(name), lines)) << name.toStdString();
        return lines;
    }
    int build(QString* logText = nullptr)
    {
        QString text;
        QTextStream log(&text);
        // A build without this mark may leave an existing file alone; setting it here lets a test
        // build again after changing data. The status is returned unchecked because some tests
        // expect a failure.
        lak->setRebuildWanted(true);
        const int status = lak->WriteInputFile(&log, folder.path() + "/");
        log.flush();
        if (logText)
            *logText = text;
        return status;
    }
    // Returns the report text, and the verdict through the pointer if one is given: a report can
    // contain warnings and still pass.
    QString check(bool* passed = nullptr)
    {
        QString text;
        QTextStream report(&text);
        const bool result = lak->CheckModelData(&report);
        if (passed)
            *passed = result;
        report.flush();
        return text;
    }
    // Simulates closing and opening the project. The basic settings are stored first, then the
    // package is replaced by a new one that knows what is in the store and nothing of the old
    // memory. Pointers to the old package are invalid afterwards.
    ZModflowLAKPackage* reopened()
    {
        lak->SetBasicSettingsXML();
        delete lak;
        lak = new ZModflowLAKPackage(model->packageParts(), nullptr);
        return lak;
    }

    BasicPackageClasses classes;
    ZModflowLAKPackage* lak = nullptr;
};

// ---- Storage ----

TEST_F(LAKPackageTest, ANewPackageHasTheDefaultsAndZeroArrays)
{
    EXPECT_EQ(lak->m_Theta, 1.0);
    EXPECT_EQ(lak->m_Nssitr, 100);
    EXPECT_EQ(lak->m_Sscncr, 0.00001);
    EXPECT_EQ(lak->m_Surfdep, 0.0);
    EXPECT_TRUE(lak->m_Lakes.isEmpty());
    // Nothing is stored for this period and layer, and the load still succeeds with zeros in
    // arrays of full size.
    ASSERT_TRUE(lak->LoadData(0, 0, -1, true, false));
    EXPECT_EQ(lak->m_LKARR, filled(6, 0));
    EXPECT_EQ(lak->m_PN, filled(6, 0));
    EXPECT_TRUE(lak->displayCells().isEmpty());
    EXPECT_EQ(lak->GetNameFileEntry(), "LAK" + QString(12, ' ') + "  114 modflow.lak\r\n");
}

TEST_F(LAKPackageTest, LakesAndSystemsOfDifferentSizesRoundTripAndTheOldRecordReads)
{
    lak->m_Theta = -0.25;
    lak->m_Nssitr = 7;
    ZModflowLAKLake first = lakeAt(101.5);
    first.m_LakeName = "North";
    first.m_Gage = true;
    first.m_ObsptID = "obs1";
    first.m_Weight = 2.5;
    first.m_Precipitation = 0.0116;
    first.setConcentration(ZModflowLAKLake::Crunoff, 3, 4.5);
    lak->m_Lakes = {{0, first}, {1, lakeAt(99)}, {2, lakeAt(98)}, {3, lakeAt(97)}};
    // Systems of two and four sublakes in one record: a single count for both could not describe
    // them, so this fails if the writer falls back to the earlier form. The second argument of
    // ZLAKSubLake is the sill elevation, 0 for the first lake of a system.
    lak->m_SublakeSystems = {{0, {ZLAKSubLake(1, 0), ZLAKSubLake(2, 10.5)}},
                             {1, {ZLAKSubLake(3, 0), ZLAKSubLake(1, 1), ZLAKSubLake(2, 2), ZLAKSubLake(4, 3)}}};
    storeLayer(0, 0, filled(6, 1), filled(6, 0.5));

    ZModflowLAKPackage* again = reopened();
    EXPECT_EQ(again->m_Theta, -0.25);
    EXPECT_EQ(again->m_Nssitr, 7);
    ASSERT_EQ(again->m_Lakes.size(), 4);
    EXPECT_EQ(again->m_Lakes[0].m_LakeName, "North");
    EXPECT_TRUE(again->m_Lakes[0].m_Gage);
    EXPECT_EQ(again->m_Lakes[0].m_Precipitation, 0.0) << "period values come with the period";
    // Until a period is loaded the lakes carry the basic settings such as name and gage. This load
    // adds the period's rates, concentrations and sublake systems.
    ASSERT_TRUE(again->LoadData(0, 0, -1, true, false));
    EXPECT_EQ(again->m_Lakes[0].m_Precipitation, 0.0116);
    EXPECT_EQ(again->m_Lakes[0].concentration(ZModflowLAKLake::Crunoff, 3), 4.5);
    ASSERT_EQ(again->m_SublakeSystems.size(), 2);
    EXPECT_EQ(again->m_SublakeSystems[0], QList<ZLAKSubLake>({ZLAKSubLake(1, 0), ZLAKSubLake(2, 10.5)}));
    EXPECT_EQ(again->m_SublakeSystems[1].size(), 4);
    EXPECT_EQ(again->m_SublakeSystems[1].at(3), ZLAKSubLake(4, 3));
    EXPECT_EQ(again->getNumberOfGages(), 1);
    EXPECT_EQ(again->lakeGageNames(), QStringList({"obs1", "", "", ""}));
    EXPECT_EQ(again->lakeGageWeights().value(0), 2.5);

    // A record of the earlier form: one "nSublakes" for every system.
    QByteArray old;
    QXmlStreamWriter writer(&old);
    writer.writeStartDocument();
    writer.writeStartElement("Settings");
    writer.writeStartElement("Lakes");
    writer.writeAttribute("nLakes", toBase64Value(0));
    writer.writeEndElement();
    writer.writeStartElement("SublakeSystems");
    writer.writeAttribute("nSublakeSystems", toBase64Value(2));
    writer.writeAttribute("nSublakes", toBase64Value(2));
    // Four sublakes in a row without separation. With two to a system the reader has to cut them
    // into 1, 2 with sills 1.5 and 3, and 3, 4 with sills 4.5 and 6.
    for (int id : {1, 2, 3, 4})
        ZLAKSubLake(id, id * 1.5).writeXML(writer);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    // Stored under layer -1 and period index 1, the place readPeriodRecord(1, ...) looks at; the
    // record belongs to the period, not to a layer.
    ASSERT_TRUE(ModelDataStore::writeByteArray("m1", "ModelData", "MDT_LAK_LakeSettingsXML", -1, 1, -1, old));
    ZModflowLAKPackage::Lakes lakes;
    ZModflowLAKPackage::SublakeSystems systems;
    ASSERT_TRUE(again->readPeriodRecord(1, lakes, systems));
    EXPECT_EQ(systems.value(0), QList<ZLAKSubLake>({ZLAKSubLake(1, 1.5), ZLAKSubLake(2, 3)}));
    EXPECT_EQ(systems.value(1), QList<ZLAKSubLake>({ZLAKSubLake(3, 4.5), ZLAKSubLake(4, 6)}));
}

TEST_F(LAKPackageTest, AnotherLayerOfTheLoadedPeriodIsReadAndFractionalLakeNumbersTruncate)
{
    lak->m_Lakes = {{0, lakeAt(1)}, {1, lakeAt(2)}};
    storeLayer(0, 0, {2.7, 0, 0, 0, 0, 0}, filled(6, 1));
    storeLayer(0, 1, {0, 0, 0, 0, 0, 1}, filled(6, 2));
    ASSERT_TRUE(lak->LoadData(0, 0, -1, true, false));
    // The period is the loaded one and no reload is forced, but the layer differs, and that alone
    // has to cause a read.
    ASSERT_TRUE(lak->LoadData(0, 1, -1, false, false));
    EXPECT_EQ(lak->m_BDLKNC, filled(6, 2)) << "layer 2's arrays, not layer 1's";
    // The display cells cover the layers of the period together, whichever is loaded: cell 0 of
    // the first layer and 6 + 5 = 11 in the second.
    ASSERT_EQ(lak->displayCells().size(), 2);
    EXPECT_EQ(lak->displayCells().at(0).cellindex3D, 0);
    EXPECT_EQ(lak->displayCells().at(1).cellindex3D, 11);
    // 2.7 is lake 2 of two: no invalid lake number.
    EXPECT_FALSE(check().contains("invalid lake number"));
}

// ---- Input file ----

TEST_F(LAKPackageTest, TheInputFileHoldsEveryItemAsTheEngineReadsIt)
{
    lak->m_Theta = 0.5;
    ZModflowLAKLake lake = lakeAt(110);
    lake.m_Precipitation = 0.0116;
    lake.m_Evaporation = 0.0103;
    lak->m_Lakes = {{0, lake}, {1, lakeAt(105)}, {2, lakeAt(100)}};
    // A system of a single lake has no sills beyond the centre lake's, so item 8b is written with
    // an empty value list.
    lak->m_SublakeSystems = {{0, {ZLAKSubLake(3, 0)}}};
    storeLayer(0, 0, {0, 1, 1, 0, 2, 3}, filled(6, 0.1));
    storeLayer(0, 1, filled(6, 0), filled(6, 0));
    ASSERT_EQ(build(), 1);
    const QStringList lines = built();
    ASSERT_GE(lines.size(), 12);
    EXPECT_TRUE(lines.at(0).startsWith("#Modflow Lake Package Input File; Built by "));
    EXPECT_EQ(lines.at(1), "3 508 --1b. NLAKES ILKCB");
    // THETA is entered as 0.5 and written as -0.5: the minus sign tells MODFLOW that NSSITR,
    // SSCNCR and SURFDEPTH follow on the line, which it otherwise does not use in a transient
    // first period.
    EXPECT_EQ(lines.at(2), "-0.5 100 1e-05 0 --2. THETA NSSITR SSCNCR SURFDEPTH");
    EXPECT_EQ(lines.mid(3, 3), QStringList({"110 -- 3. STAGES", "105 ", "100 "}));
    EXPECT_EQ(lines.at(6), "1 1 0 -- //4. ITMP ITMP1 LWRT. Stress Period 1");
    EXPECT_TRUE(lines.contains("1 3 -- 8a. IC ISUB(1) ISUB(2).....ISUB(IC)"));
    EXPECT_TRUE(lines.contains("-- 8b. SILLVT(2).....SILLVT(IC)"));
    EXPECT_TRUE(lines.contains("0.0116 0.0103 0 0  -- 9a. PRCPLK EVAPLK RNF WTHDRW"));
    // Nothing was stored for the second period, so both flags are -1 and the file ends there:
    // arrays and rates of the first period stay in force.
    EXPECT_EQ(lines.last(), "-1 -1 0 -- //4. ITMP ITMP1 LWRT. Stress Period 2");
    EXPECT_EQ(lak->status(), ZModflowPackage::FileBuilt);
}

TEST_F(LAKPackageTest, ASteadyFirstPeriodWritesStageLimitsAndALaterSteadyPeriodItsOwn)
{
    dis->periods[0].isSteady = true;
    dis->periods[1].isSteady = true;
    ZModflowLAKLake lake = lakeAt(110);
    lake.m_SSMN = 100;
    lake.m_SSMX = 170;
    lak->m_Lakes = {{0, lake}};
    storeLayer(0, 0, filled(6, 1), filled(6, 0.1));
    storeLayer(1, 0, filled(6, 1), filled(6, 0.1));
    ASSERT_EQ(build(), 1);
    const QStringList lines = built();
    // In a steady first period the limits stand with the initial stage in item 3. A later steady
    // period has no item 3 and carries them at the end of its rates in item 9a, which is why the
    // last line has six values.
    EXPECT_EQ(lines.at(3), "110 100 170 -- 3. STAGES [SSMN SSMX]");
    EXPECT_EQ(lines.last(), "0 0 0 0 100 170  -- 9a. PRCPLK EVAPLK RNF WTHDRW SSMN SSMX");
    EXPECT_TRUE(lines.contains("0 0 0 0  -- 9a. PRCPLK EVAPLK RNF WTHDRW")) << "period 1 without limits";
}

// Limits left at 0 0 in a steady period are no range a lake can keep: the engine would warn at
// every step that its stage lies above 0. They are written as the lake's own bounds.
TEST_F(LAKPackageTest, SteadyStageLimitsLeftAtZeroAreWrittenAsTheLakesBounds)
{
    dis->periods[0].isSteady = true;
    dis->periods[1].isSteady = true;
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_CellTop", 0, -1, -1, filled(6, 100)));
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_CellBottom", 0, -1, -1, filled(6, 90)));
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_CellBottom", 1, -1, -1, filled(6, 0)));
    ZModflowLAKLake given = lakeAt(95);
    // The second lake has limits of its own. It shows that the derived bounds replace a pair left
    // at 0 0 and do not touch values that were entered.
    given.m_SSMN = 91;
    given.m_SSMX = 99;
    lak->m_Lakes = {{0, lakeAt(95)}, {1, given}};
    storeLayer(0, 0, {1, 0, 0, 0, 0, 2}, filled(6, 0.1));
    storeLayer(0, 1, filled(6, 0), filled(6, 0));
    // Stores rates for the second period without arrays. The period is then written with item 9a,
    // and as it is steady, its limits appear there as well.
    lak->SaveLakesToDatabaseXML(1, true);
    ASSERT_EQ(build(), 1);
    const QStringList lines = built();
    // The lowest lake cell has its bottom at 90. The lake is 100 - 90 = 10 deep, less than the
    // least table depth of 40, so the table ends one of its 150 steps above that: 90 + 151 * 40 /
    // 150 = 130.2667.
    EXPECT_EQ(lines.at(3), "95 90 130.266666666667 -- 3. STAGES [SSMN SSMX]") << "the bottom and the table's top";
    EXPECT_EQ(lines.at(4), "95 91 99 ") << "limits given are kept";
    EXPECT_TRUE(lines.contains("0 0 0 0 90 130.266666666667  -- 9a. PRCPLK EVAPLK RNF WTHDRW SSMN SSMX"))
        << lines.join('|').toStdString();
}

// A lake with no active cell below it is named, with the period it is so from; the data check
// warns of it too.
TEST_F(LAKPackageTest, ALakeWithNoActiveCellBelowIsNamed)
{
    // Cells 0 and 5 are inactive in the first layer, where the lakes will lie. Below them cell 0
    // is active and cell 5 is not, which is the whole difference between the two lakes.
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_IBOUND", 0, -1, -1, {0, 1, 1, 1, 1, 0}));
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_IBOUND", 1, -1, -1, {1, 1, 1, 1, 1, 0}));
    ZModflowLAKLake north = lakeAt(95);
    north.m_LakeName = "North";
    lak->m_Lakes = {{0, north}, {1, lakeAt(95)}};
    lak->SavePackageSettings();
    // Lake 1 over an active cell, lake 2 over an inactive one.
    storeLayer(0, 0, {1, 0, 0, 0, 0, 2}, filled(6, 0.1));
    storeLayer(0, 1, filled(6, 0), filled(6, 0));
    // Only the first line of the warning is compared. A lake without a name is given by its number
    // alone.
    EXPECT_EQ(lak->nothingBelowWarning().section('\n', 0, 0), "Lake 2 (from stress period 1) has no active cell below it.");
    EXPECT_TRUE(check().contains("  [Warning] Lake 2 has no active cell below it"));

    // In period 2 lake 1 is drawn in the bottom layer.
    storeLayer(1, 0, {0, 0, 0, 0, 0, 2}, filled(6, 0.1));
    storeLayer(1, 1, {1, 0, 0, 0, 0, 0}, filled(6, 0.1));
    // Lake 1 is fine in the first period and has nothing beneath it in the second, so it is listed
    // with period 2. The list is in order of lake number, not of period, and the wording changes
    // to the plural.
    EXPECT_EQ(lak->nothingBelowWarning().section('\n', 0, 0),
              "Lake 1 \"North\" (from stress period 2); Lake 2 (from stress period 1) have no active cell below them.");

    storeLayer(0, 0, {1, 0, 0, 0, 0, 0}, filled(6, 0.1));
    storeLayer(1, 0, {1, 0, 0, 0, 0, 0}, filled(6, 0.1));
    storeLayer(1, 1, filled(6, 0), filled(6, 0));
    // Lake 2 is no longer drawn in either period and lake 1 again lies over an active cell in
    // both. A lake without cells does not count as one with nothing below it.
    EXPECT_EQ(lak->nothingBelowWarning(), "");
}

TEST_F(LAKPackageTest, AFirstPeriodWithoutDataFailsTheBuild)
{
    QString log;
    // The first period has nothing earlier to fall back on, so the build stops with status 2
    // instead of writing -1 flags.
    EXPECT_EQ(build(&log), 2);
    EXPECT_TRUE(log.contains("...lake data has not been specified for the first period.\r\n")) << log.toStdString();
    EXPECT_EQ(lak->status(), ZModflowPackage::BuildFailed);
    // QFile reports size 0 for an empty file and for one that does not exist, so either outcome
    // satisfies this.
    EXPECT_EQ(QFile(folder.filePath("modflow.lak")).size(), 0);
}

// ---- Check ----

TEST_F(LAKPackageTest, TheCheckReportsEachRuleWithItsCells)
{
    // Only cell 5 of the first layer is active. A lake number there breaks the rule that lake
    // cells are no-flow cells, while the lake cells at other places do not.
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_IBOUND", 0, -1, -1, {0, 0, 0, 0, 0, 1}));
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_IBOUND", 1, -1, -1, filled(6, 0)));
    lak->m_Lakes = {{0, lakeAt(1)}, {1, lakeAt(2)}};
    // Layer 1: lake 3 of two at [1, 2, 2] and an active lake cell at [1, 2, 3] with leakance -0.001.
    storeLayer(0, 0, {0, 0, 0, 0, 3, 1}, {0, 0, 0, 0, 0, -0.001});
    // Layer 2: a lake cell under a non-lake cell at [2, 1, 1]; leakance 0 is no warning.
    storeLayer(0, 1, {2, 0, 0, 0, 0, 0}, filled(6, 0));
    bool passed = true;
    const QString report = check(&passed);
    EXPECT_FALSE(passed);
    // The report gives cells as layer, row and column counted from 1, so cell 5 of the first layer
    // appears as [1, 2, 3].
    EXPECT_TRUE(report.contains("  [Error] The following Lake cells are not located in no-flow cells:\r\n  [1, 2, 3]\r\n"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("  [Error] The following Lake cells are overlain by non-lake cells:\r\n  [2, 1, 1]\r\n"));
    EXPECT_TRUE(report.contains(
        "  [Warning] The following cells have negative values of lakebed leakance:\r\n  [1, 2, 3]\r\n"));
    EXPECT_TRUE(report.contains("  [Warning] The following cells contain invalid lake number:\r\n  [1, 2, 2]\r\n"));
    EXPECT_TRUE(report.contains("- Stress Period 2\r\n  Data of the previous period will be used for simulation."));

    // Warnings alone pass.
    storeLayer(0, 0, {0, 0, 0, 0, 3, 0}, filled(6, 0));
    storeLayer(0, 1, filled(6, 0), filled(6, 0));
    EXPECT_FALSE(check(&passed).contains("[Error]"));
    EXPECT_TRUE(passed);
}

TEST_F(LAKPackageTest, ThetaZeroIsWarnedAsTheEngineDoesNotTakeItAsNegative)
{
    lak->m_Theta = 0.0;
    storeOneLake();
    EXPECT_TRUE(check().contains("THETA 0: MODFLOW uses its default NSSITR, SSCNCR and SURFDEPTH"));
    lak->m_Theta = 0.5;
    EXPECT_FALSE(check().contains("THETA 0"));
}

// ---- Template ----

TEST_F(LAKPackageTest, TheTemplateMarksTheLeakancesOfDefinedParameters)
{
    lak->m_Lakes = {{0, lakeAt(110)}};
    // Parameter 4 covers cells 0 to 2 with leakances 1, 2 and 3, and its start value is their
    // mean, 2. The leakance 5 in the last cell has parameter number 0 and stays out of it; the
    // cell numbered 10000 yields no entry.
    storeLayer(0, 0, {1, 1, 1, 0, 0, 0}, {1, 2, 3, 0, 0, 5}, {4, 4, 4, 0, 10000, 0});
    storeLayer(0, 1, filled(6, 0), filled(6, 0));
    EXPECT_EQ(lak->SearchPestParameters(false), QStringList{"LAK_4@2"});
    EXPECT_EQ(lak->WritePestTemplateFile(nullptr, folder.path() + "/"), -1) << "LAK_4 is not defined";
    EXPECT_FALSE(QFile::exists(folder.filePath("pest.lak")));

    // The search lists what the cells name, but the template marks only parameters the model
    // defines. After this call the same build goes from -1 to 1.
    setActivePestParameters(*model, {"LAK_4"});
    ASSERT_EQ(lak->WritePestTemplateFile(nullptr, folder.path() + "/"), 1);
    const QStringList lines = built("pest.lak");
    EXPECT_EQ(lines.value(0), "ptf !");
    EXPECT_TRUE(lines.value(1).startsWith("#Modflow Lake Package Template File; Built by "));
    const QString text = lines.join("\n");
    // One marker for each of the three cells of parameter 4. The other leakances stay plain
    // numbers.
    EXPECT_EQ(text.count("! LAK_4       ! "), 3);
    EXPECT_FALSE(text.contains("LAK_10000"));
    EXPECT_EQ(lak->templateStatus(), 1);
}

// ---- Import ----

class LAKImportTest : public LAKPackageTest
{
protected:
    // Sets the model's format switch before reading, because the same text is split into fields
    // differently in free and fixed format. The log is returned even when the import is refused,
    // as the refusal tests look there for the reason.
    bool importText(const QByteArray& text, bool freeFormat, QString* logText = nullptr)
    {
        model->runSettings().freeFormatInput = freeFormat;
        const QString path = folder.filePath("lake.lak");
        EXPECT_TRUE(testsupport::writeWholeFile(path, text));
        QString written;
        QTextStream log(&written);
        const bool imported = lak->ImportModflowFile(log, path, 1, false);
        log.flush();
        if (logText)
            *logText = written;
        return imported;
    }
    // Four array records for the two layers: the lake numbers of layer 1 and layer 2, then the
    // leakances of both. Each record is a single line, which keeps the line numbers in the refusal
    // tests easy to count.
    static QByteArray constantArrays(int lakeNumber)
    {
        return "CONSTANT " + QByteArray::number(lakeNumber) + "\nCONSTANT 0\nCONSTANT 0.5\nCONSTANT 0\n";
    }
};

TEST_F(LAKImportTest, MultipleLakeSystemsReadInFreeAndFixedFormat)
{
    // The same content in both formats. The system is given apart from the items because the
    // arrays have to stand between them in the file.
    struct Case {
        bool freeFormat;
        QByteArray items;  // items 1b to 3 and the period's item 4
        QByteArray systems;
    };
    const Case cases[] = {
        {true, "4 0\n0.5\n1\n2\n3\n4\n1 0 0\n", "1\n3 1 2 4\n10.5 11.5\n"},
        {false, "         4         0\n       0.5\n         1\n         2\n         3\n         4\n         1         0         0\n",
         "    1\n    3    1    2    4\n      10.5      11.5\n"},
    };
    for (const Case& c : cases) {
        const QByteArray rates = "0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n";
        // Forty blanks are four empty fields of ten columns. Fixed format reads them as zeros, so
        // this line means the same as "0 0 0 0" in the free format.
        const QByteArray fixedRates = QByteArray(40, ' ') + "\n";
        const QByteArray text = c.items + constantArrays(1) + c.systems +
                                (c.freeFormat ? rates + "-1 -1 0\n" : fixedRates + fixedRates + fixedRates + fixedRates +
                                                      "        -1        -1         0\n");
        QString log;
        ASSERT_TRUE(importText(text, c.freeFormat, &log)) << log.toStdString();
        ZModflowLAKPackage* again = reopened();
        ASSERT_TRUE(again->LoadData(0, 0, -1, true, false));
        EXPECT_EQ(again->m_Lakes.size(), 4);
        EXPECT_EQ(again->m_Lakes.value(3).m_InitialStage, 4);
        EXPECT_EQ(again->m_Theta, 0.5);
        EXPECT_EQ(again->m_Nssitr, 100) << "no steady period and THETA not negative: NSSITR kept";
        ASSERT_EQ(again->m_SublakeSystems.size(), 1) << c.freeFormat;
        // The file gives two sills for three lakes, since the first is the centre lake. That one
        // gets 0, and 10.5 and 11.5 go to lakes 2 and 4.
        EXPECT_EQ(again->m_SublakeSystems.value(0),
                  QList<ZLAKSubLake>({ZLAKSubLake(1, 0), ZLAKSubLake(2, 10.5), ZLAKSubLake(4, 11.5)}))
            << c.freeFormat;
        EXPECT_EQ(again->m_LKARR, filled(6, 1));
        EXPECT_EQ(again->periodDataStatus().value(1).ExistenceFlag, 0) << "ITMP -1";
        EXPECT_EQ(again->periodDataStatus().value(0).UseFlag, 1);
    }
}

// The engine reads a short fixed-format line as if padded with blanks: a count, a stage and
// rates whose last field ends the line are read, not taken as absent.
TEST_F(LAKImportTest, AShortFixedLineIsReadAsIfPaddedWithBlanks)
{
    // The rate line ends after two of its four fields. The stage 130.0 and the evaporation end
    // exactly with their line, where a reader that asks for more characters than there are could
    // drop them.
    const QByteArray text = "         1\n       0.5\n    130.0\n         1         0         0\n" + constantArrays(1) +
                            "    0\n    0.0116    0.0103\n        -1        -1         0\n";
    QString log;
    ASSERT_TRUE(importText(text, false, &log)) << log.toStdString();
    ZModflowLAKPackage* again = reopened();
    ASSERT_TRUE(again->LoadData(0, 0, -1, true, false));
    ASSERT_EQ(again->m_Lakes.size(), 1);
    EXPECT_EQ(again->m_Lakes.value(0).m_InitialStage, 130.0);
    EXPECT_EQ(again->m_Lakes.value(0).m_Precipitation, 0.0116);
    EXPECT_EQ(again->m_Lakes.value(0).m_Evaporation, 0.0103);
    EXPECT_EQ(again->m_Lakes.value(0).m_Runoff, 0.0);
}

// ITMP < 0 reuses the arrays, ITMP1 >= 0 still reads the period's rates: both are kept apart,
// and the period is written as it was read.
TEST_F(LAKImportTest, APeriodReusingTheArraysKeepsItsNewRates)
{
    const QByteArray text = "1 0\n0.5\n110\n1 0 0\n" + constantArrays(1) +
                            "0\n0.0116 0.0103 0 0\n-1 0 0\n0.02 0.01 0.5 0.25\n";
    QString log;
    ASSERT_TRUE(importText(text, true, &log)) << log.toStdString();
    ZModflowLAKPackage* again = reopened();
    EXPECT_FALSE(again->HasPeriodData(1)) << "ITMP -1: the arrays of period 1";
    EXPECT_TRUE(again->periodRatesNew(1));
    // The map already holds lake 0 for the period's rates to be filled into.
    ZModflowLAKPackage::Lakes lakes = {{0, ZModflowLAKLake()}};
    ZModflowLAKPackage::SublakeSystems systems;
    ASSERT_TRUE(again->readPeriodRecord(1, lakes, systems));
    EXPECT_EQ(lakes.value(0).m_Precipitation, 0.02);
    EXPECT_EQ(lakes.value(0).m_Withdraw, 0.25);
    ASSERT_TRUE(again->LoadData(1, 0, -1, true, false));
    // Loading the second period joins two sources: rates from its own record and arrays from the
    // first period, the last one that has any.
    EXPECT_EQ(again->m_Lakes.value(0).m_Precipitation, 0.02) << "the period shows its own rates";
    EXPECT_EQ(again->m_LKARR, filled(6, 1)) << "on the arrays of period 1";

    ASSERT_EQ(build(), 1);
    const QStringList lines = built();
    // ITMP -1 with ITMP1 1 is the pair that says "old arrays, new rates". A single flag for the
    // period could not be written back this way.
    const int period2 = lines.indexOf("-1 1 0 -- //4. ITMP ITMP1 LWRT. Stress Period 2");
    ASSERT_GE(period2, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.value(period2 + 1), "0.02 0.01 0.5 0.25  -- 9a. PRCPLK EVAPLK RNF WTHDRW");
    // After the header of the second period comes the rate line and then the end of the file: no
    // arrays and no system count are written.
    EXPECT_EQ(lines.size(), period2 + 2);
}

// A period that reads new arrays but no rates (ITMP1 < 0), and one of no lake cells (ITMP 0,
// after which the engine reads nothing of the period). The first period gives both (ITMP 0 there
// is refused: the engine would compute with rates it never read).
TEST_F(LAKImportTest, NewArraysWithoutRatesAndAPeriodWithoutLakeCells)
{
    // Shared by both halves of the test: item 4, the four arrays, no lake systems and the rates of
    // the one lake.
    const QByteArray firstPeriod = "1 0 0\n" + constantArrays(1) + "0\n0.01 0 0 0\n";
    {
        // In the second period ITMP is 1 and ITMP1 is -1, so the arrays and the count of lake
        // systems are read, and the text ends where rates would stand.
        const QByteArray text = "1 0\n0.5\n110\n" + firstPeriod + "1 -1 0\n" + constantArrays(1) + "0\n";
        QString log;
        ASSERT_TRUE(importText(text, true, &log)) << log.toStdString();
        ZModflowLAKPackage* again = reopened();
        EXPECT_TRUE(again->periodRatesNew(0));
        EXPECT_TRUE(again->HasPeriodData(1));
        EXPECT_FALSE(again->periodRatesNew(1));
        ASSERT_EQ(build(), 1);
        const QStringList lines = built();
        EXPECT_TRUE(lines.contains("1 -1 0 -- //4. ITMP ITMP1 LWRT. Stress Period 2")) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.join('\n').count("9a."), 1) << "the rates of period 1 only";
    }
    const QByteArray text = "1 0\n0.5\n110\n" + firstPeriod + "0 0 0\n";
    QString log;
    ASSERT_TRUE(importText(text, true, &log)) << log.toStdString();
    ZModflowLAKPackage* again = reopened();
    // ITMP 0 is stored as arrays of zeros. Without them the period would look like one that reuses
    // the earlier arrays, and the lake would still be there.
    EXPECT_EQ(again->storedArray(XEnum::MDT_LAK_LKARR, 0, 1), filled(6, 0)) << "ITMP 0: no lake cells";
    EXPECT_EQ(again->storedArray(XEnum::MDT_LAK_LKARR, 0, 0), filled(6, 1));
}

// Records stored before the two flags were kept apart say nothing of the rates: a period then
// read its rates with its arrays.
TEST_F(LAKPackageTest, ARecordWithoutTheRatesFlagFollowsThePeriodStatus)
{
    storeOneLake();
    // Takes a record as written today and cuts the flag out of it, so the rest stays a valid
    // document. The ASSERT below makes sure the pattern still matches; otherwise the test would
    // run on a current record and show nothing.
    const QString xml = QString::fromLatin1(lak->periodDocument(lak->m_Lakes, {}, true)).remove(QRegularExpression(" NewRates=\"[^\"]*\""));
    ASSERT_FALSE(xml.contains("NewRates"));
    // Both periods get the same record, so any difference in the answers has to come from the
    // period status: arrays were stored for the first period and not for the second.
    for (int period : {0, 1})
        ASSERT_TRUE(ModelDataStore::writeByteArray("m1", "ModelData", "MDT_LAK_LakeSettingsXML", -1, period, -1,
                                                   xml.toLatin1()));
    ZModflowLAKPackage* again = reopened();
    EXPECT_TRUE(again->periodRatesNew(0)) << "period 1 in use";
    EXPECT_FALSE(again->periodRatesNew(1)) << "period 2 reuses";
    ASSERT_EQ(build(), 1);
    EXPECT_EQ(built().last(), "-1 -1 0 -- //4. ITMP ITMP1 LWRT. Stress Period 2");
}

// TABLEINPUT: the table file of each lake's unit comes from the name file, is written beside
// the lake file under a unit of ours and named in the name file; a unit no file backs, on which
// the engine cannot read the table, is refused at the lake's line, as is a table shorter than
// the engine reads.
TEST_F(LAKImportTest, BathymetryTablesAreCarriedAndAUnitWithoutItsFileIsRefused)
{
    // Each row holds three numbers, and the first rises by 1 from row to row, so the rows of the
    // two lakes differ and the byte comparison after the build would notice a mix-up.
    auto tableRows = [](int rows) {
        QByteArray table;
        for (int row = 0; row < rows; ++row)
            table += QByteArray::number(100 + row) + " " + QByteArray::number(row * 10) + " 2.5E+06\n";
        return table;
    };
    // Both lakes name unit 22, and the engine reads on in one file from where the last read ended.
    // It therefore has to hold two tables, 2 * 151 = 302 rows.
    const QByteArray table = tableRows(ZModflowLAKPackage::kTableRows * 2);  // one lake after the other
    ASSERT_TRUE(QDir().mkpath(folder.filePath("in")));
    const QString tablePath = folder.filePath("in/bath.txt");
    ASSERT_TRUE(testsupport::writeWholeFile(tablePath, table));
    const QByteArray text = "TABLEINPUT\n2 0\n0.5\n110 22\n111 22\n1 0 0\n" + constantArrays(1) + "0\n0 0 0 0\n0 0 0 0\n-1 -1 0\n";

    QString log;
    // The table file is already on disk, but nothing in the model ties it to unit 22 yet. That
    // link, not the presence of the file, decides here.
    EXPECT_FALSE(importText(text, true, &log));
    EXPECT_TRUE(log.contains("lake.lak, line 4: IUNITLAKTAB of lake 1 is 22, a unit on which the name file gives no "
                             "file that is there; the engine cannot read the lake's bathymetry table (TABLEINPUT)"))
        << log.toStdString();

    model->AddInputFile("data", tablePath, "22");
    log.clear();
    ASSERT_TRUE(importText(text, true, &log)) << log.toStdString();
    EXPECT_FALSE(log.contains("Warning")) << log.toStdString();
    ASSERT_EQ(build(), 1);
    const QStringList lines = built();
    EXPECT_EQ(lines.value(1), "TABLEINPUT -- 1a.");
    // Unit 22 from the file is replaced by 2001. Both lakes shared a unit and still do, as they go
    // on reading one file in sequence.
    EXPECT_EQ(lines.value(4), "110 2001 -- 3. STAGES IUNITLAKTAB");
    EXPECT_EQ(lines.value(5), "111 2001 ");
    EXPECT_TRUE(lak->GetNameFileEntry().endsWith(ModflowFileModel::NameFileLine("DATA", 2001, "bath.txt")))
        << lak->GetNameFileEntry().toStdString();
    // The table comes from the folder "in" and is written next to the lake file, byte for byte.
    EXPECT_EQ(testsupport::readWholeFile(folder.filePath("bath.txt")), table);

    // Two lakes read 151 rows each from the one file: one that holds only 200 rows is refused.
    ASSERT_TRUE(testsupport::writeWholeFile(tablePath, tableRows(200)));
    EXPECT_FALSE(importText(text, true, &log));
    EXPECT_TRUE(log.contains("bath.txt, line 200: the file ends before row 201 of the bathymetry table")) << log.toStdString();
}

TEST_F(LAKImportTest, DamagedFilesAreRefusedWithTheirLine)
{
    // The refusal is a piece of the expected log, not the whole of it. Two cases may share a text
    // to check two messages that one import writes.
    struct Case {
        QByteArray text;
        const char* refusal;
    };
    const Case cases[] = {
        {"1 0\n0.5\nabc\n", "line 3: \"abc\" is not a finite number (expected STAGES of lake 1)"},
        {"1 0\n0.5\n110\n1 0 0\nINTERNAL 1 (FREE) -1\n1 1 1\n", "line 6"},
        {"2 0\n0.5\n110\n110\n1 0 0\n" + constantArrays(1) + "1\n2 1 3\n", "line 11: lake 3 of multiple-lake system 1 is not one of the 2 lakes"},
        // A free-format record short of its values: the engine would read on into the next line.
        {"1 0\n0.5\n110\n1 0\n", "line 4: the line holds 2 of the 3 values of ITMP ITMP1 LWRT of stress period 1"},
        {"1 0\n0.5\n110\n1 0 0\n" + constantArrays(1) + "0\n0.1 0.1 0\n",
         "line 10: the line holds 3 of the 4 values of PRCPLK EVAPLK RNF WTHDRW of lake 1 of stress period 1"},
        {"TABLEINPUT\n1 0\n0.5\n110\n", "line 4: the line holds 1 of the 2 values of STAGES of lake 1"},
        {"1 0\n0.5\n110\n1 0 0\n" + constantArrays(1) + "1\n2 1 1\n", "line 10: IC is 2, more lakes than the 1 of the file"},
        {"1 0\n0.5\n110\n1 0 x\n", "line 4: \"x\" is not a whole number (expected LWRT of stress period 1)"},
        {"1.0 0\n0.5\n110\n", "line 1: \"1.0\" is not a whole number (expected NLAKES)"},
        // Item 1 is one list-directed record: over two lines, a null ILKCB the engine set nothing
        // to, a null NLAKES leaving its 0 (said), the lake's stage then read as ITMP.
        {"1\n0\n0.5\nabc\n", "line 4: \"abc\" is not a finite number (expected STAGES of lake 1)"},
        {"1,,\n0.5\n110\n", "line 1: the null value \",,\" stands for ILKCB, which the engine leaves as it was"},
        {",0\n0.5\n110\n", "line 1: \",,\" leaves NLAKES as the engine held it; kept as 0, the value the engine sets "
                           "before the read"},
        {",0\n0.5\n110\n", "line 3: the line holds 1 of the 3 values of ITMP ITMP1 LWRT of stress period 1"},
    };
    for (const Case& c : cases) {
        // A new log for each case, so a message left by an earlier one cannot satisfy the
        // comparison.
        QString log;
        EXPECT_FALSE(importText(c.text, true, &log));
        EXPECT_TRUE(log.contains(c.refusal)) << log.toStdString();
    }
}

// ---- Refinement ----

TEST_F(LAKPackageTest, RefinementRepeatsColumnsAndRowsAndClearsLayersWithoutArrays)
{
    lak->m_Lakes = {{0, lakeAt(1)}};
    storeLayer(0, 0, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, filled(6, 7));
    // The grid has layers 0 and 1, so this row lies beyond it and has the wrong size too.
    // Refinement creates a layer at index 2, which would pick up these 9s if the row were not
    // cleared.
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_LAK_LKARR", 2, 0, -1, filled(30, 9)));
    // Columns {2, 1, 3} make 6, rows {1, 2} make 3 and layers {1, 2} make 3, so a refined array
    // has 6 * 3 = 18 values.
    lak->RefineGridPeriod({2, 1, 3}, {1, 2}, {1, 2}, 0, nullptr);
    auto stored = [](int layer) {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", "ModelData", "MDT_LAK_LKARR", layer, 0, -1, values);
        return values;
    };
    // The first row 1 2 3 becomes 1 1 2 3 3 3 and is written once; the second, 4 5 6, becomes 4 4
    // 5 6 6 6 and is written twice.
    EXPECT_EQ(stored(0), QList<double>({1, 1, 2, 3, 3, 3, 4, 4, 5, 6, 6, 6, 4, 4, 5, 6, 6, 6}));
    EXPECT_EQ(stored(1), filled(18, 0)) << "layer 2 had no arrays: its new layers are cleared";
    EXPECT_EQ(stored(2), filled(18, 0));
    EXPECT_EQ(lak->RefineLayers({3, 3}), 2);
}

// ---- Editing at cells and sections ----

class LAKEditTest : public LAKPackageTest
{
protected:
    LAKEditTest()
    {
        storeOneLake();
        model->grid().currentStressPeriod = 0;
        model->grid().currentLayer = 0;
        // storeOneLake leaves the zeros of the second layer in memory, so the first layer has to
        // be loaded again. EXPECT is used because the ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(lak->LoadData(0, 0, -1, true, false));
    }
    // One edit with the scripted dialog: the shown values recorded, the answer given (none:
    // cancelled).
    bool edit(CellEditPlace place, int layer = 0, int row = 0, int column = 0)
    {
        return testsupport::editCell(*lak, place,
                                     [this](ZModflowLAKPackage&, ZModflowLAKPackage::EditRequest& request) {
                                         // Recorded before the answer is looked at, so a cancelled
                                         // dialog also leaves an entry in shown.
                                         shown.append(request.values);
                                         if (answer.isEmpty())
                                             return false;
                                         request.values = answer;
                                         return true;
                                     },
                                     layer, row, column);
    }
    // Moves the grid's current cell without any check of range, which lets a test point outside
    // the grid.
    void pick(int layer, int row, int column)
    {
        model->grid().currentLayer = layer;
        model->grid().currentRow = row;
        model->grid().currentColumn = column;
    }
    // Reads the table itself and not the package, so a test can tell a change that was stored from
    // one that is still in memory.
    QList<double> stored(const char* name, int layer, int period = 0)
    {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", "ModelData", name, layer, period, -1, values);
        return values;
    }
    bool hasDisplayCell(int index3D) const
    {
        for (const ModflowCell& cell : lak->displayCells())
            if (cell.cellindex3D == index3D)
                return true;
        return false;
    }

    QList<QList<double>> shown;  // what the cell editor was opened with
    QList<double> answer;        // what it gives back; empty: cancelled
};

TEST_F(LAKEditTest, PaintingNeedsAPickAndTheSameValuesTwiceChangeOnce)
{
    pick(0, 0, 1);
    // The pick moved the current cell but filled no values. With the value list still empty the
    // call has to refuse rather than paint zeros or read past the list.
    EXPECT_FALSE(lak->SetCurrentCellValue()) << "nothing picked or set yet";
    EXPECT_EQ(lak->m_LKARR, QList<double>({0, 0, 0, 0, 0, 1}));
    // The order is lake number, leakance, parameter number, the same in every value list of this
    // package.
    lak->m_CurrentValues = {2, 0.5, 3};
    EXPECT_TRUE(lak->SetCurrentCellValue());
    EXPECT_FALSE(lak->SetCurrentCellValue()) << "the cell holds these values already";
    EXPECT_EQ(lak->m_LKARR.at(1), 2);
    EXPECT_EQ(lak->m_BDLKNC.at(1), 0.5);
    EXPECT_EQ(lak->m_PN.at(1), 3);
    // Painting a lake number into a cell that had none also has to add it to the cells shown on
    // the map.
    EXPECT_TRUE(hasDisplayCell(1));
    pick(0, 1, 2);
    lak->GetCurrentCellValue();
    EXPECT_EQ(lak->m_CurrentValues, QList<double>({1, 0.1, 0}));
}

TEST_F(LAKEditTest, TheCellDialogStartsFromTheCellAndResetFillsTheLayer)
{
    pick(0, 1, 2);
    answer = {4, 0.25, 7};
    edit(CellEditPlace::CurrentCell);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.at(0), QList<double>({1, 0.1, 0}));
    EXPECT_EQ(lak->m_LKARR.at(5), 4);
    EXPECT_EQ(lak->m_BDLKNC.at(5), 0.25);
    EXPECT_EQ(lak->m_PN.at(5), 7);

    answer = {3, 0.5, 1};
    // Reset fills a whole layer, so it has to work without a valid current cell: the dialog then
    // opens with zeros instead of values read outside the arrays.
    pick(0, 5, 9);  // beyond the arrays
    edit(CellEditPlace::Reset);
    EXPECT_EQ(shown.at(1), QList<double>({0, 0, 0}));
    EXPECT_EQ(lak->m_LKARR, filled(6, 3));
    EXPECT_EQ(lak->m_BDLKNC, filled(6, 0.5));
    EXPECT_EQ(lak->m_PN, filled(6, 1));
    // Each of the six cells now has a lake number, where one had it before.
    EXPECT_EQ(lak->displayCells().size(), 6);

    answer.clear();
    edit(CellEditPlace::Reset);
    EXPECT_EQ(lak->m_LKARR, filled(6, 3)) << "a cancelled dialog changes nothing";
}

TEST_F(LAKEditTest, CellValuesComeFromTheLayerTheIndexNames)
{
    // Written past the package, so the 0.7 is in the table and nowhere in memory. Getting it back
    // proves that index 6 + 5 leads to the stored second layer.
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_LAK_BDLKNC", 1, 0, -1, filled(6, 0.7)));
    EXPECT_EQ(lak->GetCellValue(5, 0), 1);
    EXPECT_EQ(lak->GetCellValue(5, 1), 0.1);
    EXPECT_EQ(lak->GetCellValue(6 + 5, 1), 0.7) << "layer 2's stored leakance, not the loaded layer's";
    EXPECT_EQ(lak->GetCellValue(6 + 5, 0), 0);
    // The variables are 0 lake number, 1 leakance and 2 parameter number; 3 does not exist and
    // gives 0.
    EXPECT_EQ(lak->GetCellValue(5, 3), 0);
}

TEST_F(LAKEditTest, EqualValueHighlightComparesTheSelectedVariable)
{
    // Variable 7 does not exist and falls back to the lake numbers, so the highlight still has an
    // array to compare.
    for (auto [variable, expected] : {std::make_pair(1, filled(6, 0.1)), std::make_pair(2, filled(6, 0)),
                                      std::make_pair(7, QList<double>({0, 0, 0, 0, 0, 1}))}) {
        lak->setFloodFillParameter(variable);
        EXPECT_EQ(lak->LayerHighlightValues(0), expected) << variable;
    }
    lak->setFloodFillParameter(1);
    ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", "MDT_LAK_BDLKNC", 1, 0, -1, filled(6, 0.7)));
    EXPECT_EQ(lak->LayerHighlightValues(1), filled(6, 0.7)) << "another layer from the store";
}

TEST_F(LAKEditTest, CopyingAnEmptyLayerSucceedsAndAFullOneCopiesAllThreeArrays)
{
    // A source layer without arrays is no error, and the target ends as six zeros, the same as it
    // had before.
    EXPECT_TRUE(lak->CopyLayerData(0, -1, 5, 1)) << "layer 6 has no arrays";
    EXPECT_EQ(stored("MDT_LAK_LKARR", 1), filled(6, 0));
    EXPECT_TRUE(lak->CopyLayerData(0, -1, 0, 1));
    EXPECT_EQ(stored("MDT_LAK_LKARR", 1), QList<double>({0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(stored("MDT_LAK_BDLKNC", 1), filled(6, 0.1));
    EXPECT_TRUE(lak->isModified());
}

TEST_F(LAKEditTest, SectionsReadAgainForAnotherPeriodAndPaintIntoTheStore)
{
    lak->LoadRowSection(0, -1, 1);
    // A row section has one value for each layer and column. Row 1 of the first layer gives 0 0 1
    // and the second layer 0 0 0.
    EXPECT_EQ(lak->m_RowLKARR, QList<double>({0, 0, 1, 0, 0, 0}));
    // Stored while the section of row 1 is in memory. The next load asks for the same row, so a
    // check on the row alone would keep the old values; the period has to count as well.
    storeLayer(1, 0, {0, 0, 0, 2, 2, 2}, filled(6, 0.3));
    lak->LoadRowSection(1, -1, 1);
    EXPECT_EQ(lak->m_RowLKARR, QList<double>({2, 2, 2, 0, 0, 0})) << "the same row of another period is read";

    // storeLayer made the second period the loaded one. The display cells and arrays checked below
    // belong to the first, so it is loaded again before the section.
    lak->LoadData(0, 0, -1, true, false);
    lak->LoadRowSection(0, -1, 1);
    lak->GetRowSectionCellValue(5);
    EXPECT_EQ(lak->m_RowSectionValues, QList<double>({1, 0.1, 0}));
    ASSERT_TRUE(hasDisplayCell(5));
    lak->m_RowSectionValues = {0, 0, 0};
    // One paste has to reach four places: the section, the table, the loaded arrays, as the target
    // is in the loaded layer, and the display cells.
    EXPECT_TRUE(lak->SetRowSectionCellValue(0, 1, 2));
    EXPECT_FALSE(hasDisplayCell(5)) << "lake number 0 removes the display cell";
    EXPECT_EQ(stored("MDT_LAK_LKARR", 0), filled(6, 0));
    EXPECT_EQ(lak->m_LKARR, filled(6, 0));
    lak->m_RowSectionValues = {3, 0.2, 0};
    EXPECT_TRUE(lak->SetRowSectionCellValue(1, 1, 0));
    // Layer 1, row 1, column 0 is 1 * 6 + 3 = 9. The target layer is not the loaded one, and the
    // display cell is added all the same.
    EXPECT_TRUE(hasDisplayCell(6 + 3));
    EXPECT_EQ(lak->displayCells().size(), 1);
    EXPECT_EQ(stored("MDT_LAK_LKARR", 1), QList<double>({0, 0, 0, 3, 0, 0}));
}

// The column forms read, copy, paste and outline the column's line of every layer.
TEST_F(LAKEditTest, AColumnSectionsCellIsCopiedPastedAndOutlinedAlongTheColumn)
{
    lak->LoadData(0, 0, -1, true, false);
    lak->LoadColumnSection(0, -1, 2);
    EXPECT_EQ(lak->m_ColumnLKARR, QList<double>({0, 1, 0, 0})) << "layer 0's rows 0 and 1, then layer 1's";
    lak->GetColumnSectionCellValue(5);
    EXPECT_EQ(lak->m_ColumnSectionValues, QList<double>({1, 0.1, 0}));
    EXPECT_EQ(lak->m_RowSectionValues, QList<double>()) << "the row's copy is another";

    // The target is layer 1, row 0, column 2: element 2 of that layer's array, and element 1 * 2 +
    // 0 = 2 of the column section.
    EXPECT_TRUE(lak->SetColumnSectionCellValue(1, 0, 2));
    EXPECT_EQ(stored("MDT_LAK_LKARR", 1), QList<double>({0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(lak->m_ColumnLKARR, QList<double>({0, 1, 1, 0}));

    lak->setFloodFillParameter(1);
    QList<double> outlined;
    lak->ShowColumnSection(2, [&](const QList<double>& values) { outlined = values; });
    EXPECT_EQ(outlined, lak->m_ColumnBDLKNC);
}

TEST_F(LAKEditTest, AnUnchangedSectionCellKeepsTheModifiedMarkAndAChangedOneStoresOtherLayers)
{
    lak->LoadRowSection(0, -1, 1);
    // The mark is cleared first, so the edit that follows would show if it set the mark for values
    // equal to those already in the cell.
    lak->setModified(false);
    answer = {1, 0.1, 0};
    edit(CellEditPlace::RowSection, 0, 1, 2);
    EXPECT_FALSE(lak->isModified()) << "accepted without a change";
    answer = {5, 0.4, 2};
    // The cell is in layer 1, row 1, column 1: element 4 of the stored array and 1 * 3 + 1 = 4 of
    // the section. Layer 0 is loaded and must keep its arrays.
    edit(CellEditPlace::RowSection, 1, 1, 1);
    EXPECT_TRUE(lak->isModified());
    EXPECT_EQ(stored("MDT_LAK_LKARR", 1), QList<double>({0, 0, 0, 0, 5, 0}));
    EXPECT_EQ(lak->m_RowLKARR.at(3 + 1), 5);
    EXPECT_EQ(lak->m_LKARR, QList<double>({0, 0, 0, 0, 0, 1})) << "the loaded layer is another";
}

TEST_F(LAKEditTest, CopyingARowCopiesEveryLayerAndTheLoadedArrays)
{
    lak->LoadRowSection(0, -1, 1);
    EXPECT_TRUE(lak->CopySectionData(false, 0, -1, 1, 0));
    // Row 1 holds 0 0 1 and now stands in row 0 too. The table and the loaded arrays are compared
    // separately because a copy could update one and not the other.
    EXPECT_EQ(stored("MDT_LAK_LKARR", 0), QList<double>({0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(lak->m_LKARR, QList<double>({0, 0, 1, 0, 0, 1}));
    EXPECT_TRUE(hasDisplayCell(2));
    lak->LoadColumnSection(0, -1, 2);
    // Works on the result of the row copy. Column 2 holds 1 in both rows, so column 0, cells 0 and
    // 3, becomes 1.
    EXPECT_TRUE(lak->CopySectionData(true, 0, -1, 2, 0));
    EXPECT_EQ(lak->m_LKARR, QList<double>({1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(stored("MDT_LAK_LKARR", 0), QList<double>({1, 0, 1, 1, 0, 1}));
}

// ---- Data exchange ----

class LAKExchangeTest : public LAKEditTest
{
protected:
    // The project's coordinate system for the rest of the test (0: geographic).
    void setCoordinateSystem(int id) { session.coordinateSystemId = id; }
    // Compares formats by their file patterns, which identify them independently of their order
    // numbers.
    static QStringList patterns(const ZObjectData::FilterFormatList& formats)
    {
        QStringList texts;
        for (const ExchangeFormat& format : formats)
            texts << format.patterns;
        return texts;
    }
};

TEST_F(LAKExchangeTest, FormatsFollowTheGridAndTheCoordinateSystem)
{
    EXPECT_EQ(patterns(lak->getExportFormats()),
              QStringList({"*.2DMatrix *.txt", "*.2DArray *.txt", "*.3DArray *.txt", "*.grd", "*.csv", "*.asc"}));
    EXPECT_FALSE(patterns(lak->getImportFormats()).contains("*.shp")) << "a Cartesian project";
    setCoordinateSystem(0);
    EXPECT_TRUE(patterns(lak->getImportFormats()).contains("*.shp"));
    // The SURFER grid format needs evenly spaced columns, so one wider column takes "*.grd" off
    // both lists. The edges have to be recomputed after DELR is assigned directly.
    dis->DELR = {10, 20, 10};
    dis->UpdateEdgeCoordinates();
    EXPECT_FALSE(patterns(lak->getExportFormats()).contains("*.grd"));
    EXPECT_FALSE(patterns(lak->getImportFormats()).contains("*.grd"));
}

TEST_F(LAKExchangeTest, AMatrixOfLeakancesComesBackIntoTheLeakancesOnly)
{
    const QString file = folder.filePath("leakance.2DMatrix");
    // Variable 3 is past the last one. The export has to refuse before it creates the file, so no
    // empty file is left.
    EXPECT_FALSE(lak->exportToFile(file, 0, 3, {}));
    EXPECT_FALSE(QFile::exists(file));
    lak->m_BDLKNC = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(lak->exportToFile(file, 0, 1, {}));
    // Overwritten in memory after the export, so the 1 to 6 found later can have come from the
    // file alone.
    lak->m_BDLKNC = filled(6, 0.1);
    ASSERT_TRUE(lak->dataExchange()->ImportData({file, 0, 1, 0, 1, 1, 2, 3, 0, 0, false, 0, "ALL", {}}));
    EXPECT_EQ(lak->m_BDLKNC, QList<double>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(lak->m_LKARR, QList<double>({0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(lak->m_PN, filled(6, 0));
    // The import stores what it read at once, with no SaveData in between, and the lake numbers
    // stored with it are unchanged.
    EXPECT_EQ(stored("MDT_LAK_BDLKNC", 0), QList<double>({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stored("MDT_LAK_LKARR", 0), QList<double>({0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(lak->displayCells().size(), 1);
}

TEST_F(LAKExchangeTest, ModifyingChangesTheChosenArrayOfItsOwnLayer)
{
    // Operation 3 multiplies: 0.1 * 10 = 1. The wide limits let each value through, and the layer
    // and period are both index 0, the loaded ones.
    lak->ModifyData("BDLKNC", 1, 3, "ALL", 10, -1e300, 1e300, 0, 0, -1, false, false);
    EXPECT_EQ(lak->m_BDLKNC, filled(6, 1.0));
    EXPECT_EQ(lak->m_LKARR, QList<double>({0, 0, 0, 0, 0, 1}));
    // Operation 0 replaces, here with 2, in layer index 1. That layer is not loaded, so the change
    // goes to the table and the display cells and leaves memory alone.
    lak->ModifyData("ILake", 0, 0, "ALL", 2, -1e300, 1e300, 1, 0, -1, false, false);
    EXPECT_EQ(stored("MDT_LAK_LKARR", 1), filled(6, 2)) << "layer 2 changes in the store";
    EXPECT_EQ(lak->m_LKARR, QList<double>({0, 0, 0, 0, 0, 1})) << "the loaded layer 1 stays";
    // One lake cell in the first layer and six in the second.
    EXPECT_EQ(lak->displayCells().size(), 7);
}

TEST_F(LAKExchangeTest, TheShapefileHoldsTheLakeCellsOfTheLoadedLayer)
{
    model->packageSet().editingData = lak;
    // Set in memory and not saved: the export takes the loaded arrays. Two cells have a lake
    // number, which is why the file holds two features for a layer of six cells.
    lak->m_LKARR = {0, 2, 0, 0, 0, 1};
    lak->m_PN = {0, 2.9, 0, 0, 0, 0};
    // The name has a second dot. The companion file must be named after "a.b" and not after "a",
    // which the .prj check further down relies on.
    const QString file = folder.filePath("a.b.shp");
    ASSERT_TRUE(lak->exportCellsToShapefile(file));
    EXPECT_FALSE(QFile::exists(folder.filePath("a.b.prj"))) << "a Cartesian project";
    const OpenedShapefile shapefile(file);
    OGRLayer* layer = shapefile.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(shapefileFieldNames(layer), QStringList({"ID", "Layer", "Row", "Column", "LakeNo", "Leakance", "pn"}));
    ASSERT_EQ(layer->GetFeatureCount(), 2);
    OGRFeature* feature = layer->GetNextFeature();
    // The ID counts the exported features from 0, while row and column count from 1: cell 1 is row
    // 1, column 2.
    EXPECT_EQ(feature->GetFieldAsInteger("ID"), 0);
    EXPECT_EQ(feature->GetFieldAsInteger("Row"), 1);
    EXPECT_EQ(feature->GetFieldAsInteger("Column"), 2);
    EXPECT_EQ(feature->GetFieldAsInteger("LakeNo"), 2);
    EXPECT_EQ(feature->GetFieldAsDouble("Leakance"), 0.1);
    // The field is an integer, so the parameter number 2.9 is cut to 2 and not rounded to 3.
    EXPECT_EQ(feature->GetFieldAsInteger("pn"), 2);
    // A feature returned by GetNextFeature belongs to the caller and has to be released through
    // GDAL.
    OGRFeature::DestroyFeature(feature);

    // With a geographic coordinate system there is a projection to describe, so this export writes
    // a .prj file where the first did not.
    setCoordinateSystem(0);
    ASSERT_TRUE(lak->exportCellsToShapefile(folder.filePath("c.d.shp")));
    EXPECT_TRUE(QFile::exists(folder.filePath("c.d.prj")));
    model->packageSet().editingData = nullptr;
}

}  // namespace
