// The recharge package on a 3 x 2 grid: stored periods, the input file and template, PEST
// parameters, grid refinement, shapes, data tools and the import of recharge files.
#include "core/model/SmallGridProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ZModflowParameterFiles.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/PestParameters.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include <array>
#include <cmath>

namespace {

// The table the package keeps its arrays and settings in. The tests use the same name to plant
// rows before a call and to look at what the package stored, without going through its own load
// and save methods.
const QString kRchTable = QStringLiteral("ModelData");

// The fixture is itself the project, so model, dis, folder and session are used unqualified. Tests
// act on two states: the arrays in memory (RECH, IRCH, parameterNumber) and the rows in the store.
// The helpers store() and stored() touch only the second, so a planted row shows in memory only
// after a load.
class RCHPackageTest : public ::testing::Test, public SmallGridProject
{
protected:
    RCHPackageTest() : SmallGridProject(2) { setPeriods(3); }

    // Replaces the package as well as the period list, so whatever the former package held in
    // memory is gone. Call it before filling arrays or keeping a pointer to rch.
    void setPeriods(int count)
    {
        QList<int> steps;
        // One entry of 1 for each period. The call below needs the leading :: because this method
        // hides the free function of the same name.
        for (int i = 0; i < count; ++i)
            steps << 1;
        ::setPeriods(*dis, steps);
        rch = std::make_unique<ZModflowRCHPackage>(model->packageParts(), nullptr);
    }
    // Returns void because ASSERT_TRUE can only be used in such a function. A failed write ends
    // this helper alone; the calling test is marked as failed but runs on.
    void store(const QString& key, int period, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kRchTable, key, -1, period, -1, values));
    }
    // A period without a row gives an empty list, not zeros. The tests rely on this to tell a
    // reused period from one stored with zero flux.
    QList<double> stored(const QString& key, int period) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, kRchTable, key, -1, period, -1, values);
        return values;
    }
    QString written(const QString& name) const
    {
        return QString::fromLatin1(testsupport::readWholeFile(folder.filePath(name)));
    }
    QString writeFile(const QString& name, const QString& text)
    {
        const QString path = folder.filePath(name);
        testsupport::writeWholeFile(path, text.toLatin1());
        return path;
    }
    // Appends to the caller's log, so a test that imports twice has to clear it in between. The
    // file name is fixed as input.rch because the expected messages quote it. withParameters
    // selects the reader that accepts a PARAMETER line.
    bool import(const QString& text, bool freeFormat, bool withParameters, QString& log)
    {
        model->runSettings().freeFormatInput = freeFormat;
        const QString path = writeFile("input.rch", text);
        QTextStream out(&log);
        const bool result = withParameters ? rch->ImportModflow2000File(out, path) : rch->ImportModflow1996File(out, path);
        out.flush();
        return result;
    }

    testsupport::RecordingInteraction recorder;
    // Declared last, so it is destroyed first, while the recorder and the model of the base class
    // still exist.
    std::unique_ptr<ZModflowRCHPackage> rch;
};

// One value per cell, row by row: the index is row * 3 + column, both from 0. The fifth value,
// index 4, is thus row 1, column 1.
QList<double> six(double a, double b, double c, double d, double e, double f)
{
    return {a, b, c, d, e, f};
}

// LoadData returning false does not mean that nothing was loaded: the arrays are still filled with
// their defaults, zero flux and parameter number and layer 1.
TEST_F(RCHPackageTest, NewPackageLoadsDefaultsAndPeriodsWithoutDataUseTheLatestEarlierOne)
{
    EXPECT_FALSE(rch->LoadData(0, -1, -1, true, true)) << "no settings row yet";
    EXPECT_EQ(rch->RECH, six(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(rch->IRCH, six(1, 1, 1, 1, 1, 1));
    EXPECT_EQ(rch->parameterNumber, six(0, 0, 0, 0, 0, 0));

    rch->RECH = six(1, 2, 3, 4, 5, 6);
    rch->NRCHOP = 2;
    // A period of -1 is refused; the same call with period 0 succeeds.
    EXPECT_FALSE(rch->SaveData(-1, -1, -1));
    ASSERT_TRUE(rch->SaveData(0, -1, -1));
    // Unloading and resetting NRCHOP make sure that the values checked next come from the store
    // and not from memory.
    rch->UnloadData();
    rch->NRCHOP = 0;
    // Period index 2 has no rows, so the arrays come from index 0. LoadPeriodData, by contrast,
    // looks only at the period's own rows and reports false until SaveData has written them.
    ASSERT_TRUE(rch->LoadData(2, -1, -1, true, true));
    EXPECT_EQ(rch->RECH, six(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(rch->NRCHOP, 2);
    EXPECT_FALSE(rch->LoadPeriodData(2)) << "period 3 has no rows of its own";
    ASSERT_TRUE(rch->SaveData(2, -1, -1));
    EXPECT_TRUE(rch->LoadPeriodData(2));
    EXPECT_EQ(stored("MDT_RCH_RECH", 2), six(1, 2, 3, 4, 5, 6));

    // The visual draws the cells with a flux, on the current layer.
    store("MDT_RCH_RECH", 2, six(0, 2e-3, 0, 0, -1e-3, 0));
    model->grid().currentLayer = 1;
    // Loads again because the row was changed behind the package's back. Of the six fluxes,
    // indices 1 and 4 are not zero, a negative one counting too, so two cells are displayed; the
    // second is index 4, row 1 and column 1.
    ASSERT_TRUE(rch->LoadData(2, -1, -1, true, false));
    ASSERT_EQ(rch->displayCells().size(), 2);
    EXPECT_EQ(rch->displayCells()[1].Row, 1);
    EXPECT_EQ(rch->displayCells()[1].Column, 1);
    EXPECT_EQ(rch->displayCells()[1].Layer, 1);
    EXPECT_EQ(rch->displayCells()[1].values[0], -1e-3);
}

TEST_F(RCHPackageTest, VariableMapsAndInterpolatedArrays)
{
    rch->LoadData(0, -1, -1, true, false);
    const auto names = rch->GetDataArrayNames();
    EXPECT_EQ(names.value("MDT_RCH_RECH"), true);
    // The default of true makes a missing key fail the check, which a plain value() would hide by
    // returning false.
    EXPECT_EQ(names.value("MDT_RCH_IRCH", true), false);
    EXPECT_EQ(names.value("MDT_RCH_PN", true), false);
    // Only the variable named in the map is replaced; the flux keeps its zeros.
    rch->SetDataMap({{"MDT_RCH_PN", six(3, 3, 3, 3, 3, 3)}});
    EXPECT_EQ(rch->parameterNumber, six(3, 3, 3, 3, 3, 3));
    EXPECT_EQ(rch->RECH, six(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(rch->GetValueRangeMap().value("MDT_RCH_IRCH"), (QList<double>{1, 2, 0}));
    EXPECT_EQ(rch->GetCellValue(1 * 3 + 2, 1), 1.0);
    // The variables are numbered 0 to 2, so index 3 names none and gives 0 rather than an error.
    EXPECT_EQ(rch->GetCellValue(2, 3), 0.0);

    rch->RECH[5] = 1.0 / 3.0;
    rch->parameterNumber[5] = 12;
    const auto rows = rch->CellInfoRows(6 + 5);  // layer 2, row 2, column 3
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].kind, CellPropertyRow::Header);
    EXPECT_EQ((std::array<int, 3>{rows[0].cellLayer, rows[0].cellRow, rows[0].cellColumn}),
              (std::array<int, 3>{-1, 1, 2}))
        << "the header names row and column only";
    EXPECT_STREQ(rows[1].fieldKey, "RECH");
    EXPECT_STREQ(rows[2].fieldKey, "IRCH");
    // Numbers are shown with eight digits here, while the whole-number variables appear without
    // decimals.
    EXPECT_EQ(rows[1].value, "0.33333333");
    EXPECT_EQ(rows[2].value, "1");
    EXPECT_EQ(rows[3].value, "12");
    rch->UnloadData();
    EXPECT_TRUE(rch->CellInfoRows(0).isEmpty());
}

// Line 2 and the layer arrays follow NRCHOP; a period without its own data is a reuse line.
TEST_F(RCHPackageTest, InputFileFollowsTheOptionAndThePeriodsWithData)
{
    // NRCHOP is held from 0 but written from 1: a stored 1 becomes "2 508". Only that option has
    // the layer array written.
    struct Case {
        int nrchop;
        const char* line2;
        bool layerArray;
    };
    const Case cases[] = {{0, "1 508 -- 2. NRCHOP IRCHCB", false},
                          {1, "2 508 -- 2. NRCHOP IRCHCB", true},
                          {2, "3 508 -- 2. NRCHOP IRCHCB", false}};
    // Six equal fluxes collapse to one CONSTANT record, while the alternating layers below cannot
    // and need an INTERNAL record with one line per row.
    store("MDT_RCH_RECH", 0, six(0.0005, 0.0005, 0.0005, 0.0005, 0.0005, 0.0005));
    store("MDT_RCH_IRCH", 0, six(1, 2, 1, 2, 1, 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nrchop);
        rch->NRCHOP = c.nrchop;
        rch->WriteSettings();
        rch->NRCHOP = -5;  // the writer reads the stored option again
        // A successful write clears this flag, as checked at the end of the loop, so each pass
        // sets it again.
        rch->setRebuildWanted(true);
        QString log;
        QTextStream out(&log);
        ASSERT_EQ(rch->WriteInputFile(&out, folder.path() + "/"), 1) << log.toStdString();
        const QStringList lines = written("modflow.rch").split("\r\n");
        EXPECT_TRUE(lines.value(0).startsWith("#Modflow Recharge Package Input File; Built by "));
        EXPECT_EQ(lines.value(1), c.line2);
        EXPECT_EQ(lines.value(2), "1 1 -- INRECH INIRCH. Stress Period 1");
        EXPECT_EQ(lines.value(3), "CONSTANT   0.0005 -- [RECH(NCOL,NROW)] Stress Period 1 ");
        int next = 4;
        if (c.layerArray) {
            EXPECT_EQ(lines.value(4), "INTERNAL 1 (FREE) -1 -- [IRCH(NCOL,NROW)]. Stress Period 1");
            EXPECT_EQ(lines.value(5), "1 2 1 ");
            EXPECT_EQ(lines.value(6), "2 1 2 ");
            next = 7;
        }
        EXPECT_EQ(lines.value(next), "-1 -1 -- INRECH INIRCH. Stress Period 2");
        EXPECT_EQ(lines.value(next + 1), "-1 -1 -- INRECH INIRCH. Stress Period 3");
        // The count includes the empty string that split() gives after the final line break.
        // Without a layer array, next is 4: four lines, two reuse lines and the empty string make
        // 7.
        EXPECT_EQ(lines.size(), next + 3);
        EXPECT_FALSE(rch->rebuildWanted());
    }
    EXPECT_EQ(rch->GetNameFileEntry(), "RCH              119 modflow.rch\r\n");
}

// The value after the @ is the mean over the parameter's cells: (0.001 + 0.001 + 0.002 + 0.002) /
// 4 = 0.0015. The cells numbered 0 and 10000 yield no parameter.
TEST_F(RCHPackageTest, PestParametersAverageTheFluxOfTheirCells)
{
    setPeriods(1);
    store("MDT_RCH_RECH", 0, six(0.001, 0.001, 0.002, 0.002, 7, 9));
    store("MDT_RCH_PN", 0, six(3, 3, 3, 3, 0, 10000));
    EXPECT_EQ(rch->SearchPestParameters(false), QStringList{"RCH_3@0.0015"});
    EXPECT_TRUE(rch->SearchPestParameters(true).isEmpty()) << "no active PEST parameter";
    // With no active parameter the template is not written at all, and the result is -1 instead of
    // 1.
    EXPECT_EQ(rch->WritePestTemplateFile(nullptr, folder.path() + "/"), -1);
    EXPECT_FALSE(QFile::exists(folder.filePath("pest.rch")));

    setActivePestParameters(*model, QStringList{"RCH_3"});
    ASSERT_EQ(rch->WritePestTemplateFile(nullptr, folder.path() + "/"), 1);
    const QStringList lines = written("pest.rch").split("\r\n");
    EXPECT_EQ(lines.value(0), "ptf !");
    EXPECT_TRUE(lines.value(1).startsWith("#Modflow Recharge Package Template File; Built by "));
    EXPECT_EQ(lines.value(4), "INTERNAL 1 (FREE) -1 -- [RECH(NCOL,NROW)] Stress Period 1");
    EXPECT_EQ(lines.value(5), "! RCH_3       ! ! RCH_3       ! ! RCH_3       ! ");
    // Cells outside the active parameter keep their plain numbers beside the markers, so one row
    // can mix both.
    EXPECT_EQ(lines.value(6), "! RCH_3       ! 7 9 ");
}

TEST_F(RCHPackageTest, RefinementRepeatsColumnsAndMovesLayerIndicators)
{
    rch->LoadData(0, -1, -1, true, false);
    rch->RECH = six(1, 2, 3, 4, 5, 6);
    rch->IRCH = six(1, 2, 0, 3, 2, 1);
    rch->m_newRowCount = 2;
    EXPECT_EQ(rch->RefineColumns({1, 1, 1}), 3);
    EXPECT_EQ(rch->RECH, six(1, 2, 3, 4, 5, 6));
    // Splitting the first column repeats its value in both halves; the flux is not divided between
    // them. The result is the new column count, 2 + 1 + 1 = 4.
    EXPECT_EQ(rch->RefineColumns({2, 1, 1}), 4);
    EXPECT_EQ(rch->RECH, (QList<double>{1, 1, 2, 3, 4, 4, 5, 6}));
    EXPECT_EQ(rch->parameterNumber.size(), 8);
    EXPECT_EQ(rch->RefineLayers({2, 1}), 2);
    // Layer 1 is split in two and its indicator moves to the lower part, so 1 becomes 2 and 2
    // becomes 3. An indicator of 0 stays 0, and 3, beyond the two old layers, becomes 0.
    EXPECT_EQ(rch->IRCH, (QList<double>{2, 2, 3, 0, 0, 0, 3, 2}));

    // A stored period is resampled and stored again; the extent follows the new grid.
    store("MDT_RCH_RECH", 0, six(1, 2, 3, 4, 5, 6));
    store("MDT_RCH_IRCH", 0, six(1, 1, 1, 2, 2, 2));
    store("MDT_RCH_PN", 0, six(0, 0, 0, 0, 0, 0));
    rch->SetPeriodStatus(0, 1, 1);
    // The first row is split in two, so its three values appear twice. The second layer is split
    // as well: indicator 2 becomes 1 + 2 = 3, while 1 stays 1.
    rch->RefineGridPeriod({1, 1, 1}, {2, 1}, {1, 2}, 0, nullptr);
    EXPECT_EQ(stored("MDT_RCH_RECH", 0), (QList<double>{1, 2, 3, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stored("MDT_RCH_IRCH", 0), (QList<double>{1, 1, 1, 1, 1, 1, 3, 3, 3}));
    EXPECT_EQ(rch->endRow, 3);
    EXPECT_EQ(rch->endColumn, 3);
}

// A record's values are flux, layer and parameter number, in that order. A flux equal to the
// marker drops the whole record, so cell 2 keeps its layer 1 although the record says 2.
TEST_F(RCHPackageTest, PolygonsApplyTheLaterRecordAndSkipTheNoValueMarker)
{
    rch->LoadData(0, -1, -1, true, false);
    auto record = [](int index, const QString& id, QList<double> values) {
        cell c;
        c.index = index;
        c.id = id;
        c.values = values;
        return c;
    };
    const double none = ZModflowFlowPackage::kNoValue;
    const QList<cell> records = {record(0, "a", {1, 2, 5}), record(1, "a", {1, 2, 5}), record(1, "b", {7, 1, 6}),
                                 record(2, "c", {none, 2, 9})};
    // A value index of -1 applies all three variables. Cell 1 has two records, and the later one,
    // "b", wins with 7, 1 and 6.
    rch->ApplyPolygonIntersections(0, records, -1);
    EXPECT_EQ(rch->RECH, six(1, 7, 0, 0, 0, 0));
    EXPECT_EQ(rch->IRCH, six(2, 1, 1, 1, 1, 1));
    EXPECT_EQ(rch->parameterNumber, six(5, 6, 0, 0, 0, 0));
    rch->ApplyPolygonIntersections(0, {record(2, "c", {none, 2, 9})}, 2);
    EXPECT_EQ(rch->parameterNumber[2], 0.0) << "only the parameter number, flux still the marker";
    EXPECT_EQ(stored("MDT_RCH_RECH", 0), six(1, 7, 0, 0, 0, 0)) << "the current period is stored";
}

// Two pieces of one polyline in a cell give the mean; whole-number arrays truncate it.
TEST_F(RCHPackageTest, PolylineMeansOfLayerAndParameterNumberStayWholeNumbers)
{
    // An index of -1 applies all the variables, 1 only the layer.
    for (int valueIndex : {-1, 1}) {
        SCOPED_TRACE(valueIndex);
        rch->LoadData(0, -1, -1, true, false);
        QList<cell> records;
        for (double layer : {1.0, 2.0}) {
            cell c;
            c.index = 4;
            c.id = "line";
            // The two pieces carry fluxes 0.002 and 0.004, layers 1 and 2 and parameter numbers 2
            // and 4. The means are 0.003, 1.5 cut to 1, and 3.
            c.values = {0.002 * layer, layer, 2 * layer};
            records << c;
        }
        rch->ApplyPolylineIntersections(true, records, valueIndex);
        EXPECT_EQ(rch->IRCH[4], 1.0);
        if (valueIndex < 0) {
            EXPECT_DOUBLE_EQ(rch->RECH[4], 0.003);
            EXPECT_EQ(rch->parameterNumber[4], 3.0);
        }
        rch->UnloadData();
    }
}

TEST_F(RCHPackageTest, ArrayFilesAndDataTools)
{
    rch->LoadData(0, -1, -1, true, false);
    // Variable index 3 does not exist, so the export fails before a file is created.
    EXPECT_FALSE(rch->exportToFile(folder.filePath("out.txt"), 0, 3, {}));
    EXPECT_FALSE(QFile::exists(folder.filePath("out.txt")));
    EXPECT_TRUE(rch->exportToFile(folder.filePath("out.txt"), 0, 1, {}));

    auto offered = [](const ZObjectData::FilterFormatList& formats, int type) {
        for (const auto& format : formats)
            if (format.code == type)
                return true;
        return false;
    };
    EXPECT_TRUE(offered(rch->getImportFormats(), 3));
    EXPECT_TRUE(offered(rch->getExportFormats(), 3));
    const auto fields = rch->GetImportFields();
    EXPECT_EQ(fields.keys(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(fields.value(2), (QList<int>{0, 1, 3, 5, 4}));
    EXPECT_FALSE(offered(rch->getImportFormats(), 6)) << "Cartesian project";
    session.coordinateSystemId = 0;
    EXPECT_TRUE(offered(rch->getImportFormats(), 6));
    EXPECT_FALSE(offered(rch->getExportFormats(), 6));
    // Unequal column widths withdraw format 3 from both lists; it was offered while the grid was
    // as first built.
    dis->DELR = {10, 20, 10};
    EXPECT_FALSE(offered(rch->getImportFormats(), 3));
    EXPECT_FALSE(offered(rch->getExportFormats(), 3));

    rch->IRCH = six(1, 2, 1, 2, 1, 2);
    // Three values cannot fill six cells. The call then reports the failure to the user and leaves
    // IRCH as it was.
    store("MDT_Source", 0, {1, 2, 3});
    EXPECT_FALSE(rch->ApplySourceData("MDT_Source", -1, 0, -1, 1, 0, 1, "ALL", 0));
    EXPECT_EQ(recorder.messages.value(0), "Failed to read the source data from the database");
    EXPECT_EQ(rch->IRCH, six(1, 2, 1, 2, 1, 2));
    store("MDT_Source", 0, six(1, 1, 1, 1, 1, 1));
    EXPECT_TRUE(rch->ApplySourceData("MDT_Source", -1, 0, -1, 1, 0, 1, "ALL", 0));
    // The source of ones is added to the layer array, 1 becoming 2 and 2 becoming 3, and the
    // result is stored without a separate save.
    EXPECT_EQ(stored("MDT_RCH_IRCH", 0), six(2, 3, 2, 3, 2, 3));

    // The modify tool changes one variable of the loaded period; another index changes nothing.
    rch->ModifyData("MDT_RCH_PN", 2, 1, "ALL", 4, -1e30, 1e30, 0, 0, -1, false, false);
    EXPECT_EQ(rch->parameterNumber, six(4, 4, 4, 4, 4, 4));
    EXPECT_EQ(stored("MDT_RCH_PN", 0), six(4, 4, 4, 4, 4, 4));
    rch->ModifyData("MDT_RCH_PN", 3, 1, "ALL", 4, -1e30, 1e30, 0, 0, -1, false, false);
    EXPECT_EQ(rch->parameterNumber, six(4, 4, 4, 4, 4, 4));
    EXPECT_EQ(rch->IRCH, six(2, 3, 2, 3, 2, 3));
}

// ---- Import ----

TEST_F(RCHPackageTest, FreeFormatReuseLinesReadAsTheEngineReadsThem)
{
    QString log;
    // The option 3 is held as 2, and no layer array is read with it: a lone "1" is enough for
    // period 1, and the 7 in "2 7" asks for nothing. Any positive first number, such as 2, means
    // that a flux array follows.
    ASSERT_TRUE(import("# recharge\n3 50\n1\nCONSTANT 0.004\n-1\n2 7\nINTERNAL 1.0 (FREE) 0\n1 2 3\n4 5 6\n", true,
                       false, log))
        << log.toStdString();
    EXPECT_EQ(rch->NRCHOP, 2);
    EXPECT_EQ(rch->IRCHCB, 50);
    EXPECT_EQ(stored("MDT_RCH_RECH", 0), six(0.004, 0.004, 0.004, 0.004, 0.004, 0.004));
    EXPECT_TRUE(stored("MDT_RCH_RECH", 1).isEmpty()) << "period 2 reuses period 1";
    EXPECT_FALSE(rch->HasPeriodData(1));
    EXPECT_EQ(stored("MDT_RCH_RECH", 2), six(1, 2, 3, 4, 5, 6));
    EXPECT_TRUE(log.contains("....Skip Period 2\r\n"));
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n"));

    // With NRCHOP 2 the layer array is read while the flux is reused; "-1 -1" reuses both.
    log.clear();
    ASSERT_TRUE(import("2 0\n1 1\nCONSTANT 1e-3\nCONSTANT 2\n-1 0\nCONSTANT 1\n-1 -1\n", true, false, log))
        << log.toStdString();
    // Period 2 has a layer array of its own, so it gets a full set of rows and the reused flux is
    // copied into it. A period that reuses everything gets none.
    EXPECT_EQ(stored("MDT_RCH_RECH", 1), six(1e-3, 1e-3, 1e-3, 1e-3, 1e-3, 1e-3));
    EXPECT_EQ(stored("MDT_RCH_IRCH", 1), six(1, 1, 1, 1, 1, 1));
    EXPECT_TRUE(log.contains("......Get RECH from period 1 -- [OK]\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("....Skip Period 3\r\n"));
    EXPECT_EQ(rch->NRCHOP, 1);
}

TEST_F(RCHPackageTest, ArraysThatFailToReadFailTheImport)
{
    struct Case {
        const char* text;
        const char* logged;
    };
    // Lines in the messages are counted from 1 over the whole file. In the second case the flux is
    // read without trouble and it is the layer array that fails.
    const Case cases[] = {
        {"1 0\n1\nINTERNAL 1.0 (FREE) 0\n1 2 x\n", "input.rch, line 4: \"x\" is not a finite number"},
        {"2 0\n1 1\nCONSTANT 1\nOPEN/CLOSE missing.txt 1 (FREE) 0\n",
         "input.rch, line 4: the file \"missing.txt\" of the OPEN/CLOSE record is not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Removes what an earlier case may have stored, so the empty results below speak for this
        // import alone.
        rch->clearData();
        QString log;
        EXPECT_FALSE(import(c.text, true, false, log));
        EXPECT_TRUE(log.contains(c.logged)) << log.toStdString();
        EXPECT_FALSE(log.contains("imported successfully"));
        EXPECT_TRUE(stored("MDT_RCH_IRCH", 0).isEmpty());
        QByteArray settings;
        // A failed import must not leave a settings row behind either.
        EXPECT_FALSE(ModelDataStore::readByteArrayGlobal(model->m_id, kRchTable, "MDT_RCH_SettingsXML", settings));
    }
}

// Each instance of a time-varying parameter has its own clusters.
TEST_F(RCHPackageTest, TimeVaryingParameterInstancesKeepTheirOwnClusters)
{
    // The clusters refer to this array by name, so it is stored before the import. Zone 1 is the
    // first row, zone 2 the second.
    ASSERT_TRUE(ModelDataStore::writeIntegerList(model->m_id, kRchTable, ZModflowUtility::zoneArrayName("Z"), -1, -1,
                                                  -1, {1, 1, 1, 2, 2, 2}));
    QString log;
    // Under each instance, "NONE Z 1" means no multiplier array and the cells of zone 1. Period 1
    // uses "wet" and period 2 "dry", so the parameter value 0.5 lands in the first row, then in
    // the second, with 0 elsewhere. The closing -1 makes period 3 a reuse.
    ASSERT_TRUE(import("PARAMETER 1\n1 0\nR RCH 0.5 1 INSTANCES 2\nwet\nNONE Z 1\ndry\nNONE Z 2\n"
                       "1\nR wet\n1\nR dry\n-1\n",
                       true, true, log))
        << log.toStdString();
    EXPECT_EQ(stored("MDT_RCH_RECH", 0), six(0.5, 0.5, 0.5, 0, 0, 0));
    EXPECT_EQ(stored("MDT_RCH_RECH", 1), six(0, 0, 0, 0.5, 0.5, 0.5));
    EXPECT_FALSE(rch->HasPeriodData(2));
}

}  // namespace
