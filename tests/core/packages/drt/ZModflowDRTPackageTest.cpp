// The drain-return package: its identity, the input file and PEST template, the stored forms,
// the return-flow option kept with the settings, the transport sources, the data check and the
// import of MODFLOW drain-return files with their refusals; the data tools ("#DRTCELLS" files,
// variables, array imports and copies, ModifyData), drains built and changed by polygons and
// polylines, and refined grids with their recipients.
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"

#include "core/values/Base64ValueCodec.h"
#include "core/values/XDataStream.h"
#include "core/packages/list/ListPackageTestProject.h"
#include "core/packages/list/ShapeRecord.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/PestParameters.h"
#include "support/VersionOneCells.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/list/ListDataTools.h"
#include "support/OpenedShapefile.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <tuple>

namespace {

// The cell's constructor takes the column before the row, while this helper takes the row first
// like the rest of the tests. Swapping the two would go unnoticed for drains on the diagonal, such
// as (3, 3).
ZModflowDRTCell drain(int layer, int row, int column, double elevation, double cond, int parameter = 0)
{
    ZModflowDRTCell cell(layer, column, row, elevation, cond);
    cell.parameterNumber = parameter;
    return cell;
}

// Works on its own copy, so the drain passed in stays without return flow. The recipient counts
// from 0 here, as it does in the cell.
ZModflowDRTCell returning(ZModflowDRTCell cell, int layer, int row, int column, double proportion)
{
    cell.IsReturnFlowOn = true;
    cell.LayerReturn = layer;
    cell.RowReturn = row;
    cell.ColumnReturn = column;
    cell.ReturnFlowProportion = proportion;
    return cell;
}

// A 10 x 10 grid of three layers with bottoms 0 and -10 stored for layers 1 and 2 (layer 3 has no
// arrays) and three stress periods. IBOUND of layer 1: row 1, column 2 no flow; row 5, column 7
// constant head.
class DRTPackage : public ListPackageTestProject<ZModflowDRTPackage>
{
protected:
    // The index into each array is row * 10 + column, so entry 1 is row 1, column 2 and entry 46
    // is row 5, column 7. Layer 3 is left without arrays on purpose, because the check has its own
    // report for that. Free format is switched on here, and the tests of fixed columns switch it
    // off themselves.
    DRTPackage() : ListPackageTestProject(3, 10, 10, 3, 10.0, 10.0)
    {
        model.runSettings().freeFormatInput = true;
        QList<double> ibound = constant(1.0);
        ibound[1] = 0;
        ibound[46] = -1;
        storeLayer("MDT_IBOUND", 0, ibound);
        storeLayer("MDT_CellBottom", 0, constant(0.0));
        storeLayer("MDT_IBOUND", 1, constant(1.0));
        storeLayer("MDT_CellBottom", 1, constant(-10.0));
    }

    // Overwrites a file of the same name and returns its path. The file object is destroyed on
    // return, which flushes and closes it, so the importer that opens the path next sees the full
    // text. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QString fileWith(const QString& text, const QString& name = "import.drt")
    {
        const QString path = project.folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toLatin1());
        return path;
    }
    // Empties the log first, so a refusal found afterwards comes from this import and not from an
    // earlier one.
    bool import(const QString& text, bool keep = false)
    {
        logText.clear();
        return drt->ImportModflowFile(log, fileWith(text), 1, keep);
    }
    // Drops the found flag, so the result alone does not tell a period stored empty from one
    // without data. Tests that need the difference ask PeriodInUse.
    QVector<ZModflowDRTCell> stored(int period)
    {
        bool found = false;
        return drt->LoadCells(period, found);
    }
    // Returns the report and leaves the verdict in lastCheck, so one run serves both comparisons.
    // Read lastCheck after the call, since the next check overwrites it.
    QString check()
    {
        logText.clear();
        lastCheck = drt->CheckModelData(&log);
        return logText;
    }

    // The base fixture's package under a shorter name; both names point to the same object.
    ZModflowDRTPackage* drt = package;
    bool lastCheck = false;
};

TEST_F(DRTPackage, IdentityNameFileLineAndStoredOption)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::DRT), drt);
    EXPECT_EQ(drt->key(), QStringLiteral("MDT_DRT"));
    EXPECT_EQ(drt->m_qsDisplayName, QStringLiteral("Drain Return (DRT1)"));
    EXPECT_EQ(drt->m_qsDescription, QStringLiteral("Modflow Drain Return Package"));
    EXPECT_EQ(drt->color0().rgba(), 0xffffff5au);
    EXPECT_EQ(drt->templateFilename(), QStringLiteral("pest.drt"));
    EXPECT_TRUE(drt->m_ReturnFlow);
    drt->m_qsOutputFileName.clear();
    EXPECT_EQ(drt->GetNameFileEntry(), QStringLiteral("DRT              107 modflow.drt\r\n"));

    // The option is kept with the settings; settings stored before it existed read it as on.
    drt->m_ReturnFlow = false;
    // The option is stored as off and then switched on in memory, so reading off afterwards proves
    // that the value came from the store.
    ASSERT_TRUE(drt->SetBasicSettingsXML());
    drt->m_ReturnFlow = true;
    ASSERT_TRUE(drt->GetBasicSettingsXML());
    EXPECT_FALSE(drt->m_ReturnFlow);
    QByteArray settings;
    ASSERT_TRUE(ModelDataStore::readByteArrayGlobal(model.m_id, "ModelData", "MDT_DRT_BasicSettingsXML", settings));
    ASSERT_TRUE(settings.contains("ReturnFlow=\""));
    // Renaming the attribute imitates settings that lack it while the XML stays well formed. The
    // 12 is the length of the searched text with its equals sign and quote. The option is off in
    // memory at this point, so the final true can only come from reading the settings.
    settings.replace(settings.indexOf("ReturnFlow=\""), 12, "Unrelated=\"");
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model.m_id, "ModelData", "MDT_DRT_BasicSettingsXML", settings));
    ASSERT_TRUE(drt->GetBasicSettingsXML());
    EXPECT_TRUE(drt->m_ReturnFlow);
}

TEST_F(DRTPackage, InputFileLinesByOption)
{
    // Period 1: three drains in active cells and one in a no-flow cell; period 2 reuses it;
    // period 3 holds one drain in the no-flow cell only.
    ZModflowDRTCell plain = drain(0, 1, 2, 10.5, 100);
    // Set so that the bottom column shows a 9 for this drain, while the returning one, whose
    // bottom is not set, shows 0.
    plain.DrainBottomElevation = 9;
    const ZModflowDRTCell back = returning(drain(1, 4, 4, 2, 0.5), 0, 5, 6, 0.4);
    ASSERT_TRUE(drt->SaveCells(0, {plain, back, drain(0, 0, 1, 1, 1), drain(1, 9, 9, -1E-5, 3)}, true));
    ASSERT_TRUE(drt->SaveCells(2, {drain(0, 0, 1, 1, 1)}, true));
    struct Case {
        bool returnFlow, bottom, print;
        const char* options;
        const char* plainLine;
        const char* returningLine;
    };
    // RETURNFLOW adds four fields to each drain line: the recipient's layer, row and column and
    // the proportion. The recipient (0, 5, 6) is written as "1 6 7", and a drain without one gets
    // four zeros to keep the columns aligned. The bottom elevation comes last when its auxiliary
    // variable is on. NOPRINT appears when printing of input values is off.
    const Case cases[] = {
        {false, false, true, "", "1 2 3 10.5 100 ", "2 5 5 2 0.5 "},
        {true, false, false, " RETURNFLOW NOPRINT", "1 2 3 10.5 100 0 0 0 0 ", "2 5 5 2 0.5 1 6 7 0.4 "},
        {true, true, false, " AUX DRTBELEV RETURNFLOW NOPRINT", "1 2 3 10.5 100 0 0 0 0  9",
         "2 5 5 2 0.5 1 6 7 0.4  0"},
        {false, true, true, " AUX DRTBELEV", "1 2 3 10.5 100  9", "2 5 5 2 0.5  0"},
    };
    auto* oc = new ZModflowOCPackage(model.packageParts());  // owned by the model
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        drt->m_ReturnFlow = c.returnFlow;
        model.GetMt3dData()->DRTBELEV = c.bottom ? 1 : 0;
        oc->PrintInputValues = c.print;
        ASSERT_EQ(write(), 1) << logText.toStdString();
        const QStringList lines = fileLines("modflow.drt");
        // The heading, item 1, three period lines and the three drains of period 1 that lie in
        // active cells.
        ASSERT_EQ(lines.size(), 8);
        EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("#Modflow Drain Return Package Input File; Built by ")));
        // MXADRT counts written drains: four are stored in period 1, but the one in the no-flow
        // cell is left out, which gives 3.
        EXPECT_EQ(lines.at(1), QStringLiteral("3 508 0 0%1 -- 1. MXADRT IDRTCB NPDRT MXL [Option]").arg(c.options))
            << "the lines written";
        EXPECT_EQ(lines.at(2), QStringLiteral("3  0 -- 4. ITMP NP. Stress Period 1"));
        EXPECT_EQ(lines.at(3), QLatin1String(c.plainLine));
        EXPECT_EQ(lines.at(4), QLatin1String(c.returningLine));
        // Only the beginning is compared, because the end of the line depends on the options of
        // the case.
        EXPECT_TRUE(lines.at(5).startsWith(QStringLiteral("2 10 10 -1E-05 3 ")));
        EXPECT_EQ(lines.at(6), QStringLiteral("-1  0 -- 4. ITMP NP. Stress Period 2"));
        // Period 3 has data of its own, so it must write 0 and not -1; with -1 the engine would
        // reuse the three drains of period 1.
        EXPECT_EQ(lines.at(7), QStringLiteral("0  0 -- 4. ITMP NP. Stress Period 3")) << "only an inactive drain";
    }

    // A first period without data reads 0, not -1.
    ASSERT_TRUE(drt->SaveCells(0, {}, false));
    // Marks period 1 as having no data, so this tests a missing period and not one stored empty.
    drt->SetPeriodStatus(0, 0, 0);
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(fileLines("modflow.drt").at(2), QStringLiteral("0  0 -- 4. ITMP NP. Stress Period 1"));
}

TEST_F(DRTPackage, TheBuildStoresTheEditedPeriodFirst)
{
    ASSERT_TRUE(drt->SaveCells(0, {drain(0, 1, 2, 10.5, 100)}, true));
    // Loads period 1 as the edited one. The drain appended next exists only in the loaded list
    // until something stores it.
    ASSERT_TRUE(drt->LoadData(0, 0, -1, true, false));
    drt->m_Cells.append(drain(0, 3, 3, 1, 2));
    drt->setModified(true);
    // The build has to save the modified list before it reads the periods. Without that step the
    // file would still say 1 drain and the new one would be missing from the store.
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(fileLines("modflow.drt").at(2), QStringLiteral("2  0 -- 4. ITMP NP. Stress Period 1"));
    EXPECT_EQ(stored(0).size(), 2);
}

TEST_F(DRTPackage, TemplateMarksConductancesOfDefinedParameters)
{
    // Without return flow a drain line ends after the conductance, which keeps the expected
    // template lines short.
    drt->m_ReturnFlow = false;
    ASSERT_TRUE(drt->SaveCells(0, {drain(0, 1, 2, 10.5, 100, 12), drain(0, 3, 3, 1, 2, 3), drain(0, 4, 3, 1, 4, 3),
                                   drain(0, 5, 3, 1, 6, 10000)},
                               true));
    // DRT_3 stands for two drains with conductances 2 and 4, and its value is the mean, 3. The
    // list is in order of number, so 3 comes before 12 although the drain of 12 was saved first.
    // The drain numbered 10000 does not appear.
    EXPECT_EQ(drt->SearchPestParameters(false), QStringList({"DRT_3@3", "DRT_12@100"}));
    EXPECT_EQ(drt->WritePestTemplateFile(&log, folder()), -1) << "no parameter is defined";
    EXPECT_FALSE(QFile::exists(project.folder.filePath("pest.drt")));

    // DRT_10000 is activated as well, to show that its drain keeps the plain conductance even when
    // a parameter of that name is defined.
    setActivePestParameters(model, QStringList{"DRT_12", "DRT_10000"});
    ASSERT_EQ(drt->WritePestTemplateFile(&log, folder()), 1) << logText.toStdString();
    const QStringList lines = fileLines("pest.drt");
    // Three heading lines, one period line, four drains, and one reuse line each for periods 2 and
    // 3.
    ASSERT_EQ(lines.size(), 3 + 1 + 4 + 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("ptf !"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("#Modflow Drain Return Package Template File; Built by ")));
    EXPECT_EQ(lines.at(2), QStringLiteral("4 508 0 0 NOPRINT -- 2. MXADRT IDRTCB NPDRT MXL [Option]"));
    EXPECT_EQ(lines.at(4), QStringLiteral("1 2 3 10.5 ! DRT_12       ! "));
    EXPECT_EQ(lines.at(5), QStringLiteral("1 4 4 1 2 ")) << "DRT_3 is not defined";
    EXPECT_EQ(lines.at(7), QStringLiteral("1 6 4 1 6 ")) << "10000 is no parameter number";

    // A folder that cannot be written: the input file's three lines, the template's status 5.
    logText.clear();
    const QString missing = folder() + QStringLiteral("missing/");
    EXPECT_EQ(drt->WritePestTemplateFile(&log, missing), ZModflowPackage::FileNotWritable);
    EXPECT_EQ(drt->templateStatus(), ZModflowPackage::FileNotWritable);
    EXPECT_EQ(logText, QStringLiteral("Build template file pest.drt for Modflow Drain Return Package.\r\n"
                                      "Modflow Drain Return Package\r\n"
                                      "...Could not open the following file for writing.\r\n   %1pest.drt\r\n")
                           .arg(missing));

    // Esc stops the template with its own status; the input file's stays as it was.
    drt->setStatus(ZModflowPackage::FileBuilt);
    model.runSettings().stopRequested = true;
    EXPECT_EQ(drt->WritePestTemplateFile(&log, folder()), ZModflowPackage::BuildCancelled);
    EXPECT_EQ(drt->templateStatus(), ZModflowPackage::BuildCancelled);
    EXPECT_EQ(drt->status(), ZModflowPackage::FileBuilt);
    // The stop request belongs to the model's run settings and stays set until it is cleared.
    model.runSettings().stopRequested = false;
}

TEST_F(DRTPackage, StoredFormsAndTransportSources)
{
    ZModflowDRTCell cell = returning(drain(1, 2, 3, 4.5, 6.5, 7), 2, 1, 0, 0.25);
    cell.name = "N";
    cell.Condfact = 0.5;
    cell.DrainBottomElevation = -2;
    cell.cellindex2D = 23;
    cell.cellindex3D = 123;
    cell.conc = {1.5};
    QByteArray expected;
    {
        XDataStream s(&expected, QIODevice::WriteOnly);
        // The order is the stored format. Column comes before row for the drain, and the recipient
        // runs column, row, layer: 0, 1, 2 here for a recipient given as layer 2, row 1, column 0.
        // The concentrations come last, with their count in front. Changing the order would make
        // stored periods unreadable.
        s << 2.0 << QString("N") << QString() << qint32(1) << qint32(3) << qint32(2) << qint32(23) << qint32(123)
          << 4.5 << 6.5 << 0.5 << true << qint32(0) << qint32(1) << qint32(2) << 0.25 << -2.0 << qint32(7)
          << quint32(1) << 1.5;
    }
    QByteArray written;
    {
        XDataStream s(&written, QIODevice::WriteOnly);
        s << cell;
    }
    EXPECT_EQ(written, expected);
    // Starts from a default cell, so each value checked below must have come from the stream.
    ZModflowDRTCell read;
    {
        XDataStream s(&written, QIODevice::ReadOnly);
        s >> read;
        EXPECT_EQ(s.status(), QDataStream::Ok);
    }
    EXPECT_TRUE(read.IsReturnFlowOn);
    EXPECT_EQ(read.RowReturn, 1);
    EXPECT_EQ(read.ReturnFlowProportion, 0.25);
    EXPECT_EQ(read.conc, QList<double>{1.5});

    // Version 1.0 periods load (with the return-flow switch) and are saved again as version 2.1.
    const QByteArray document = testsupport::versionOneCells(
        {{"Drain", {{"Row", toBase64Value(2)}, {"Cond", toBase64Value(8.0)}, {"IsReturnFlowOn", toBase64Value(true)},
                    {"LayerReturn", toBase64Value(1)}}}});
    // Writes the old document straight into the store, past SaveCells; SetPeriodStatus then marks
    // the period as holding data, so that it is loaded.
    ASSERT_TRUE(drt->writeCellsRow(0, drt->cellsHeaderName(), document));
    drt->SetPeriodStatus(0, 1, 1);
    const QVector<ZModflowDRTCell> old = stored(0);
    ASSERT_EQ(old.size(), 1);
    EXPECT_TRUE(old.at(0).IsReturnFlowOn);
    EXPECT_EQ(old.at(0).LayerReturn, 1);
    // The document gives only the row, 2, so layer and column are 0 and the index is 2 * 10 = 20.
    EXPECT_EQ(old.at(0).cellindex3D, 20);
    // The old document holds no concentrations, yet the loaded cell has an entry for each possible
    // species, so later code can index them.
    EXPECT_EQ(old.at(0).conc.size(), ModflowCell::MaximumSpecies);
    ASSERT_TRUE(drt->SaveCells(0, old, true));
    EXPECT_EQ(drt->cellDataVersion(), 2.1);
    EXPECT_EQ(stored(0).at(0).Cond, 8.0);

    // The property rows of a cell's drains: the recipient, or that the drain returns nothing.
    drt->m_Cells = {cell, drain(1, 2, 3, 1, 1)};
    // The argument is the cell's 3-D index, layer * 100 + row * 10 + column with everything
    // counted from 0, here 123. The rows carry the address from 0 as well, which gives "1 2 3".
    const QList<ZModflowListPackageBase::PropertyRow> rows = drt->CellInfoRows(1 * 100 + 2 * 10 + 3);
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(QString("%1 %2 %3").arg(rows.at(0).cellLayer).arg(rows.at(0).cellRow).arg(rows.at(0).cellColumn), "1 2 3");
    QStringList recipients;
    QList<int> names;
    for (const auto& row : rows)
        if (qstrcmp(row.fieldKey, "returnFlow") == 0) {
            recipients << row.value;
            names << row.valueName;
        }
    // The recipient is shown counted from 1, so (2, 1, 0) reads [3, 2, 1]. A drain that returns
    // nothing gives the placeholder "%1" together with a name number of 0, while a plain value
    // carries -1.
    EXPECT_EQ(recipients, QStringList({"[3, 2, 1]", "%1"}));
    EXPECT_EQ(names, QList<int>({-1, 0})) << "the interface names a drain that returns nothing";

    // ITYPE 28 with the drains' concentrations, only while active and included.
    drt->setIncludeConcInTransportModel(true);
    drt->Active = true;
    // Asks for the second period, which has no data of its own. The source found has index 20, the
    // drain stored for period 1, so the earlier period is carried forward here too.
    const QList<ss> sources = drt->GetSinkSourceCells(nullptr, 1);
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources.at(0).ITYPE, 28);
    EXPECT_EQ(sources.at(0).cellindex3D, 20);
    // The two conditions are switched off one at a time, so each is shown to empty the list by
    // itself.
    drt->Active = false;
    EXPECT_TRUE(drt->GetSinkSourceCells(nullptr, 0).isEmpty());
    drt->Active = true;
    drt->setIncludeConcInTransportModel(false);
    EXPECT_TRUE(drt->GetSinkSourceCells(nullptr, 0).isEmpty());
}

TEST_F(DRTPackage, CheckRulesForDrainsAndRecipients)
{
    // Layer 1: row 1, column 2 no flow; row 5, column 7 constant head; bottoms 0 and -10; layer 3
    // has no arrays.
    const ZModflowDRTCell intoConstantHead = returning(drain(0, 2, 2, 5, 1), 0, 4, 6, 0.4);
    // One period's cells with the option and the exact part of the report expected for them.
    // passed is the return value of the check, which warnings alone leave true.
    struct Case {
        const char* what;
        QVector<ZModflowDRTCell> cells;
        bool returnFlow;
        bool passed;
        const char* report;
    };
    // A conductance of 0 in a no-flow cell is no error by itself, as the second case shows. Once
    // an active drain has the same fault, as in the first case, the error lists both cells. An
    // elevation equal to the bottom -10 passes and -10.01 is warned about. Recipients are tested
    // only with the return-flow option on, so the same constant-head recipient fails the first
    // case and passes the fifth.
    const Case cases[] = {
        {"conductances and a constant-head recipient",
         {intoConstantHead, drain(0, 0, 1, 5, 0), drain(0, 3, 3, 5, 0)}, true, false,
         "  [Error] Drain conductance <= 0 in the following cells:\r\n  [1, 1, 2]\r\n  [1, 4, 4]\r\n"
         "  [Error] The following return-flow recipient cells are constant head cells:\r\n  [1, 5, 7]\r\n"
         "  [Warning] The following drain cells are no-flow cells:\r\n  [1, 1, 2]\r\n"},
        {"no conductance in a no-flow cell only", {drain(0, 0, 1, 5, 0)}, true, true,
         "  [Warning] The following drain cells are no-flow cells:\r\n  [1, 1, 2]\r\n"},
        {"elevation at the bottom", {drain(1, 3, 3, -10, 1)}, true, true, "  [Pass]\r\n"},
        {"elevation below the bottom", {drain(1, 3, 3, -10.01, 1)}, true, true,
         "  [Warning] Drain elevation is lower than the cell bottom elevation in the following cells:\r\n  [2, 4, 4]\r\n"},
        {"recipients untested without the option", {intoConstantHead, returning(drain(0, 2, 3, 5, 1), 0, 0, 1, 1)},
         false, true, "  [Pass]\r\n"},
        {"a no-flow recipient", {returning(drain(0, 2, 3, 5, 1), 0, 0, 1, 1)}, true, false,
         "  [Error] The following return-flow recipient cells are no-flow cells:\r\n  [1, 1, 2]\r\n"},
        {"a recipient outside the grid and a layer without arrays",
         {returning(drain(0, 2, 3, 5, 1), 0, 10, 1, 1), drain(2, 1, 1, 5, 1)}, true, false,
         "  [Error] The IBOUND or cell bottom array of the layer of the following drain cells is missing:\r\n"
         "  [3, 2, 2]\r\n"
         "  [Error] The following return-flow recipient cells lie outside the model grid:\r\n  [1, 11, 2]\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drt->m_ReturnFlow = c.returnFlow;
        ASSERT_TRUE(drt->SaveCells(0, c.cells, true));
        const QString report = check();
        EXPECT_EQ(lastCheck, c.passed);
        // The heading of period 2 is part of the expected text, so an extra message for period 1
        // would also fail the comparison.
        EXPECT_TRUE(report.startsWith(QStringLiteral("Modflow Drain Return Package\r\n- Stress Period 1\r\n") +
                                      QLatin1String(c.report) + QStringLiteral("- Stress Period 2\r\n")))
            << report.toStdString();
    }
    // Even the first period, which has none before it, gets the line about reused data, and the
    // check passes.
    drt->SetPeriodStatus(0, 0, 0);
    EXPECT_TRUE(check().startsWith("Modflow Drain Return Package\r\n- Stress Period 1\r\n"
                                   "  Data of the previous period will be used for simulation.\r\n"));
    EXPECT_TRUE(lastCheck);
}

TEST_F(DRTPackage, ImportReadsOptionsAuxiliaryVariablesAndRecipients)
{
    // A leftover value that the import must reset, since the file below announces no parameters.
    drt->NPDRT = 7;
    // Two auxiliary variables are named, so the values after the recipient are IFACE first and
    // DRTBELEV second: "6 8.5" gives a bottom of 8.5. The third drain line stops before them. ITMP
    // is 3, then -1 and then 0.
    ASSERT_TRUE(import("# drains\n"
                       "5 0 0 0 RETURNFLOW AUX IFACE AUX DRTBELEV\n"
                       "3 0\n"
                       "1 2 3 10.5 0.8 2 5 7 0.4 6 8.5\n"
                       "1 2 4 10.5 0.8 0 0 0 0 6 7.5\n"
                       "1 3 4 10.5 0.8 0 0 0 0\n"
                       "-1\n"
                       "0\n"))
        << logText.toStdString();
    EXPECT_EQ(drt->NPDRT, 0) << "each import starts from none";
    EXPECT_TRUE(drt->m_ReturnFlow);
    // The position counts from 0 among the auxiliary names: IFACE is 0 and DRTBELEV is 1.
    EXPECT_EQ(drt->auxIndexDRTBELEV, 1);
    EXPECT_EQ(model.GetMt3dData()->DRTBELEV, 1);
    const QVector<ZModflowDRTCell> first = stored(0);
    ASSERT_EQ(first.size(), 3);
    EXPECT_TRUE(first.at(0).IsReturnFlowOn);
    EXPECT_EQ(first.at(0).LayerReturn, 1);
    EXPECT_EQ(first.at(0).RowReturn, 4);
    EXPECT_EQ(first.at(0).ColumnReturn, 6);
    EXPECT_EQ(first.at(0).ReturnFlowProportion, 0.4);
    EXPECT_EQ(first.at(0).DrainBottomElevation, 8.5);
    EXPECT_EQ(first.at(0).Cond, 0.8);
    EXPECT_FALSE(first.at(1).IsReturnFlowOn);
    // A recipient written as 0 becomes -1 once it is counted from 0, and the drain is marked as
    // not returning.
    EXPECT_EQ(first.at(1).LayerReturn, -1);
    EXPECT_EQ(first.at(1).DrainBottomElevation, 7.5);
    EXPECT_EQ(first.at(2).DrainBottomElevation, 0.0) << "a line without auxiliary values";
    EXPECT_FALSE(drt->PeriodInUse(1)) << "ITMP -1 reuses period 1";
    // ITMP 0 is data: the period is in use with an empty list. That keeps it apart from -1, which
    // leaves the period unused so that the earlier drains go on.
    EXPECT_TRUE(drt->PeriodInUse(2));
    EXPECT_TRUE(stored(2).isEmpty());

    // Without the option the line holds no recipient and the option is off.
    ASSERT_TRUE(import("1 0 0 0\n1\n1 2 3 10.5 0.8 2\n-1\n-1\n")) << logText.toStdString();
    EXPECT_FALSE(drt->m_ReturnFlow);
    EXPECT_EQ(drt->auxIndexDRTBELEV, -1);
    EXPECT_EQ(model.GetMt3dData()->DRTBELEV, 0);
    EXPECT_FALSE(stored(0).at(0).IsReturnFlowOn);
    // The extra 2 on the line is not taken as a recipient layer, which would give 1 here. The
    // field stays 0, unlike the -1 that a recipient written as 0 gets under RETURNFLOW.
    EXPECT_EQ(stored(0).at(0).LayerReturn, 0);

    // Fixed columns: the recipient's layer decides whether the drain returns water.
    model.runSettings().freeFormatInput = false;
    // Each field takes ten characters. The second drain ends after its conductance, so the layer
    // of its recipient reads as blank, which counts as 0 and means no return flow.
    ASSERT_TRUE(import("         2         0         0         0 RETURNFLOW\n"
                       "         2         0\n"
                       "         1         2         3      10.5       0.8         2         5         7       0.4\n"
                       "         1         2         4      10.5       0.8\n"
                       "        -1\n        -1\n"))
        << logText.toStdString();
    const QVector<ZModflowDRTCell> fixed = stored(0);
    ASSERT_EQ(fixed.size(), 2);
    EXPECT_TRUE(fixed.at(0).IsReturnFlowOn);
    EXPECT_EQ(fixed.at(0).ColumnReturn, 6);
    EXPECT_FALSE(fixed.at(1).IsReturnFlowOn) << "a short line reads as blank columns";
}

TEST_F(DRTPackage, ImportExpandsParametersAndTheirInstances)
{
    // Stored in lower case; the file defines "pb" and period 2 calls it "PB", so names must match
    // whatever their case.
    model.setPvalValue("pb", 2.0);
    // Item 1 announces two parameters with four list entries. PA has the value 15 and the
    // instances I1 and I2, and pb has 9 with J1 and J2. The periods then use one plain drain with
    // PA I2; the reused plain drain with PA I1 and PB J2; and no plain drain with an instance of
    // pb that does not exist.
    ASSERT_TRUE(import("5 0 2 4 RETURNFLOW\n"
                       "PA DRT 1.5D+01 1 INSTANCES 2\n"
                       "I1\n1 1 1 5 1 1 2 2 0.5\n"
                       "I2\n1 1 2 5 2 0 0 0 0\n"
                       "pb DRT 9 1 INSTANCES 2\n"
                       "J1\n1 2 1 5 1 0 0 0 0\n"
                       "J2\n1 2 2 5 3 0 0 0 0\n"
                       "1 1\n1 5 5 3 1 0 0 0 0\nPA I2\n"
                       "-1 2\nPA I1\nPB J2\n"
                       "0 1\npb nothere\n"))
        << logText.toStdString();
    EXPECT_EQ(drt->NPDRT, 2);
    const QVector<ZModflowDRTCell> first = stored(0);
    ASSERT_EQ(first.size(), 2);
    // The factor on the line is 2, so the conductance is 15 * 2 = 30 while Condfact keeps the 2.
    // The exponent is written with the Fortran letter D and must be read like E.
    EXPECT_EQ(first.at(1).Cond, 30.0) << "Parval 1.5D+01 times the factor 2";
    EXPECT_EQ(first.at(1).Condfact, 2.0);
    // Each instance gets a number of its own in file order: PA I1 is 1, PA I2 is 2, pb J1 is 3 and
    // pb J2 is 4.
    EXPECT_EQ(first.at(1).parameterNumber, 2);
    const QVector<ZModflowDRTCell> second = stored(1);
    // ITMP -1 carries over only the plain drain. The drain of PA I2 from period 1 is not repeated,
    // because a period names the parameters it uses.
    ASSERT_EQ(second.size(), 3) << "the plain drains of period 1, then the parameters' drains";
    EXPECT_EQ(second.at(0).Elevation, 3.0);
    EXPECT_TRUE(second.at(1).IsReturnFlowOn) << "a parameter's drain returns water too";
    EXPECT_EQ(second.at(1).parameterNumber, 1);
    // The factor 3 times the stored value 2 gives 6; with the file's own 9 it would be 27.
    EXPECT_EQ(second.at(2).Cond, 6.0) << "the PVAL value 2 wins over 9";
    EXPECT_EQ(second.at(2).parameterNumber, 4);
    const QVector<ZModflowDRTCell> third = stored(2);
    // ITMP 0 clears the plain drains, so only the drain of the parameter is left. Its number 3
    // shows that it comes from J1.
    ASSERT_EQ(third.size(), 1) << "an unknown instance takes the parameter's first";
    EXPECT_EQ(third.at(0).parameterNumber, 3);
}

// As the engine reads a fixed-format file: a parameter's list in 10-character columns (blanks
// inside a column ignored), and item 2's options up to the first word it does not know.
TEST_F(DRTPackage, FixedColumnParameterListsAndOptionsAsTheEngineReadsThem)
{
    // The fixture switches free format on; read that way, the "1 0" below would be two fields and
    // would shift those after it.
    model.runSettings().freeFormatInput = false;
    // The elevation's ten characters are "       1 0", which read as 10 once the blank is ignored.
    // The conductance factor 0.5 follows, then the recipient 2, 5, 7 and the proportion 0.25.
    const QString lists = "P1 DRT 2.0 1\n"
                          "         1         2         3       1 0       0.5         2         5         7      0.25\n"
                          "         0         1\nP1\n        -1         1\nP1\n        -1         1\nP1\n";
    ASSERT_TRUE(import("         2         0         1         1 RETURNFLOW\n" + lists)) << logText.toStdString();
    const QVector<ZModflowDRTCell> read = stored(0);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.at(0).Elevation, 10.0) << "\"1 0\" in the elevation's columns";
    EXPECT_EQ(read.at(0).Cond, 1.0) << "the factor 0.5 times Parval 2";
    EXPECT_TRUE(read.at(0).IsReturnFlowOn);
    EXPECT_EQ(read.at(0).RowReturn, 4);
    EXPECT_EQ(read.at(0).ReturnFlowProportion, 0.25);

    // The same lists as above, with one unknown word placed before RETURNFLOW. The option is then
    // not seen, and the recipient columns of the list must be ignored while the conductance stays
    // 1.
    ASSERT_TRUE(import("         2         0         1         1 9999 RETURNFLOW\n" + lists)) << logText.toStdString();
    EXPECT_FALSE(drt->m_ReturnFlow) << "the engine stops reading the options at 9999";
    ASSERT_EQ(stored(0).size(), 1);
    EXPECT_FALSE(stored(0).at(0).IsReturnFlowOn);
    EXPECT_EQ(stored(0).at(0).Cond, 1.0);
}

TEST_F(DRTPackage, ImportRefusesWhatTheEngineCannotRead)
{
    struct Case {
        const char* what;
        const char* text;
        int line;
        const char* refusal;
    };
    const Case cases[] = {
        {"a recipient outside the grid", "1 0 0 0 RETURNFLOW\n1\n1 2 3 10.5 0.8 1 11 7 0.4\n-1\n-1\n", 3,
         "the return-flow recipient [1, 11, 7] lies outside the model grid of 3 layers, 10 rows and 10 columns"},
        {"a proportion that is no number", "1 0 0 0 RETURNFLOW\n1\n1 2 3 10.5 0.8 1 2 7 abc\n-1\n-1\n", 3,
         "\"abc\" is not a finite number (expected a field of the record)"},
        {"a recipient row that is no whole number", "1 0 0 0 RETURNFLOW\n1\n1 2 3 10.5 0.8 1 2.5 7 0.1\n-1\n-1\n", 3,
         "the return-flow recipient's row 2.5 is no whole number"},
        {"a list cut short", "2 0 0 0 RETURNFLOW\n2\n1 2 3 10.5 0.8 1 2 7 0.4\n", 3,
         "the file ends before record 2 of the 2 of stress period 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(import(c.text));
        // The message must name the file, the line and the reason; other log text around it is
        // allowed.
        EXPECT_TRUE(logText.contains(QStringLiteral("import.drt, line %1: %2").arg(c.line).arg(QLatin1String(c.refusal))))
            << logText.toStdString();
    }
}

TEST_F(DRTPackage, OurFileImportsBackToTheSameDrains)
{
    drt->m_ReturnFlow = true;
    // Makes the build write the bottom column and its auxiliary name, without which the 9.25 would
    // be lost on the way through the file.
    model.GetMt3dData()->DRTBELEV = 1;
    ZModflowDRTCell plain = drain(0, 1, 2, 10.5, 100);
    plain.DrainBottomElevation = 9.25;
    const QVector<ZModflowDRTCell> cells{plain, returning(drain(1, 4, 4, 2, 0.5), 0, 5, 6, 0.4)};
    ASSERT_TRUE(drt->SaveCells(0, cells, true));
    // Period 3 gets only the returning drain, and period 2 is left without data, so both a new
    // list and a reused one pass through the file.
    ASSERT_TRUE(drt->SaveCells(2, {cells.at(1)}, true));
    ASSERT_EQ(write(), 1);
    const QString file = project.folder.filePath("modflow.drt");
    logText.clear();
    ASSERT_TRUE(drt->ImportModflowFile(log, file, 1, false)) << logText.toStdString();
    for (int period : {0, 2}) {
        const QVector<ZModflowDRTCell> again = stored(period);
        // Period 3 was saved with the second drain alone, which is what mid(1) leaves.
        const QVector<ZModflowDRTCell> original = period == 0 ? cells : cells.mid(1);
        ASSERT_EQ(again.size(), original.size());
        for (int i = 0; i < again.size(); ++i) {
            EXPECT_EQ(again.at(i).Layer, original.at(i).Layer);
            EXPECT_EQ(again.at(i).Row, original.at(i).Row);
            EXPECT_EQ(again.at(i).Column, original.at(i).Column);
            EXPECT_EQ(again.at(i).Elevation, original.at(i).Elevation);
            EXPECT_EQ(again.at(i).Cond, original.at(i).Cond);
            EXPECT_EQ(again.at(i).DrainBottomElevation, original.at(i).DrainBottomElevation);
            EXPECT_EQ(again.at(i).IsReturnFlowOn, original.at(i).IsReturnFlowOn);
            // The recipient means something only for a returning drain. For the others the file
            // holds zeros, which come back as -1 and need not equal what the cell held before.
            if (original.at(i).IsReturnFlowOn) {
                EXPECT_EQ(again.at(i).LayerReturn, original.at(i).LayerReturn);
                EXPECT_EQ(again.at(i).RowReturn, original.at(i).RowReturn);
                EXPECT_EQ(again.at(i).ColumnReturn, original.at(i).ColumnReturn);
                EXPECT_EQ(again.at(i).ReturnFlowProportion, original.at(i).ReturnFlowProportion);
            }
        }
    }
    // Period 2 was written as -1, and importing must keep it as a reuse rather than store a copy
    // of the drains.
    EXPECT_FALSE(drt->PeriodInUse(1));
}

// The drain-return package's data tools and shapes on the same project.
class DRTDataTools : public DRTPackage
{
protected:
    QString path(const QString& name) const { return project.folder.filePath(name); }
    // Puts the lines together again with a carriage return and line feed after each one, the last
    // included, so a whole file can be compared as one text.
    QByteArray readFile(const QString& name) { return fileLines(name).join("\r\n").toLatin1() + "\r\n"; }
    void writeFile(const QString& name, const QByteArray& text) { fileWith(QString::fromLatin1(text), name); }
    // Covers the whole 10 x 10 grid with no further filter; the tests vary only the format, the
    // variable and the operation. The recorded messages are cleared first, so messages()
    // afterwards shows those of this import alone.
    bool importFile(const QString& name, int format, int variable = 0, int operation = 0)
    {
        recorder.messages.clear();
        return package->dataExchange()->ImportData({path(name), format, variable, operation, 1, 1, 10, 10, 0, 0,
                                                    false, 0, "ALL", {}});
    }
    // A 10 x 10 matrix with the given values (2-D index) and 0 elsewhere.
    void writeMatrix(const QString& name, const QMap<int, double>& values)
    {
        // Writes the size first, then one line per row. Seventeen significant digits let every
        // double be read back unchanged, which matters for the special NoValue entry.
        QByteArray text = "10 10\n";
        for (int i = 0; i < 100; ++i)
            text += QByteArray::number(values.value(i, 0.0), 'g', 17) + ((i % 10 == 9) ? "\n" : " ");
        writeFile(name, text);
    }
    QString messages() const { return recorder.messages.join('|'); }
};

TEST_F(DRTDataTools, CellFilesAreWrittenByteForByteAndReadBackWithTheirReturnFlow)
{
    ZModflowDRTCell notReturning = drain(1, 0, 0, 3, 2);
    // On export the proportion of a drain that does not return is written as 0, not as this 0.7.
    notReturning.ReturnFlowProportion = 0.7;  // kept from an earlier edit, but return flow is off
    notReturning.parameterNumber = 4;
    drt->m_ReturnFlow = true;
    drt->m_Cells = {returning(drain(0, 1, 2, 10.5, 100), 0, 4, 6, 0.4), notReturning};
    ASSERT_TRUE(drt->exportToFile(path("all.DRTCells"), 100, 0, {}));
    // Addresses and recipients count from 1 in the file, and the field description stands on the
    // first drain only. The second drain has return flow off, and its recipient fields of 0 are
    // written as 1 1 1 with the proportion 0.
    EXPECT_EQ(readFile("all.DRTCells"),
              QByteArray("#DRTCELLS -- Exported from Gravale\r\n1.0 -- file version\r\n1 -- IsReturnFlowActivated\r\n"
                         "2 -- number of drain cell instances\r\n"
                         "1 2 3 10.5 100 1 5 7 0.4 0 0 -- Layer Row Column DrainElevation Conductance LayerReturn "
                         "RowReturn ColumnReturn ReturnFlowProportion DrainBottomElevation ParameterNumber\r\n"
                         "2 1 1 3 2 1 1 1 0 0 4 \r\n"));
    // Format 100 wrote the drains of both layers, while 101 is limited to the current one. Layer 3
    // has no drain, so the file must hold a valid heading with a count of 0.
    model.grid().currentLayer = 2;
    ASSERT_TRUE(drt->exportToFile(path("none.DRTCells"), 101, 0, {}));
    EXPECT_EQ(readFile("none.DRTCells"),
              QByteArray("#DRTCELLS -- Exported from Gravale\r\n1.0 -- file version\r\n1 -- IsReturnFlowActivated\r\n"
                         "0 -- number of drain cell instances\r\n"));

    drt->m_Cells.clear();
    // Switched off beforehand, so that finding it on after the import shows the file's option line
    // was applied.
    drt->m_ReturnFlow = false;
    ASSERT_TRUE(importFile("all.DRTCells", 100));
    ASSERT_EQ(drt->m_Cells.size(), 2);
    EXPECT_TRUE(drt->m_ReturnFlow) << "the option line sets RETURNFLOW";
    const ZModflowDRTCell& first = drt->m_Cells.at(0);
    EXPECT_EQ(std::make_tuple(first.Layer, first.Row, first.Column, first.Elevation, first.Cond),
              std::make_tuple(0, 1, 2, 10.5, 100.0));
    EXPECT_EQ(std::make_tuple(first.LayerReturn, first.RowReturn, first.ColumnReturn, first.ReturnFlowProportion),
              std::make_tuple(0, 4, 6, 0.4));
    // The file has no switch for a single drain. The one written with the proportion 0.4 comes
    // back returning, and the one written with 0 does not.
    EXPECT_TRUE(first.IsReturnFlowOn) << "a drain returning flow keeps returning it";
    EXPECT_FALSE(drt->m_Cells.at(1).IsReturnFlowOn);
    EXPECT_EQ(drt->m_Cells.at(1).parameterNumber, 4);
    // The file holds no index; layer 2, row 1, column 1 gives 1 * 100 = 100.
    EXPECT_EQ(drt->m_Cells.at(1).cellindex3D, 100);

    // Under an option line of 0 no drain returns flow; a return layer written 0 drops the drain.
    writeFile("off.DRTCells", "#DRTCELLS\r\n1.0\r\n0\r\n3\r\n1 2 3 5 1 1 1 1 0.5 0 0\r\n"
                              "1 3 3 5 1 0 1 1 0.5 0 0\r\n1 4 4 5 1 1 1 1 0.5 0\r\n");
    // Of the three announced drains the second has the recipient layer 0 and the third has ten
    // fields instead of eleven. Only the first is kept, and its proportion of 0.5 does not turn
    // return flow on under an option of 0.
    ASSERT_TRUE(importFile("off.DRTCells", 100));
    EXPECT_FALSE(drt->m_ReturnFlow);
    ASSERT_EQ(drt->m_Cells.size(), 1) << "outside-grid recipient and a short line are passed over";
    EXPECT_FALSE(drt->m_Cells.at(0).IsReturnFlowOn);
    EXPECT_EQ(messages(), "") << "both are passed over silently";

    writeFile("drains.DRNCells", "#DrainCells -- Exported from Gravale\r\n1.0\r\n1\r\n1 1 1 5 2 0 0\r\n");
    // The heading names drain cells of the other package, and the import must stop there before it
    // touches the loaded drains.
    EXPECT_FALSE(importFile("drains.DRNCells", 100));
    EXPECT_TRUE(messages().contains("The file does not contain drain data.")) << messages().toStdString();
    EXPECT_EQ(drt->m_Cells.size(), 1) << "a refused file changes nothing";
}

TEST_F(DRTDataTools, VariableListsAndArrayImports)
{
    const ZObjectData::KeyLabelList variables = drt->getVariables();
    ASSERT_EQ(variables.size(), 8);
    EXPECT_EQ(variables.at(2), qMakePair(QString(), QString("drainbottomelevation"))) << "the interface names it";
    EXPECT_EQ(variables.at(4).second, "Column Return");
    EXPECT_STREQ(drt->variableField("Column Return"), "ColumnReturn");
    EXPECT_EQ(variables.at(7).second, "returnflowproportion");
    const ZObjectData::KeyLabelList imports = drt->getImportVariables();
    // Three fewer than the list above, whose further entries include the recipient's column and
    // the return-flow proportion.
    ASSERT_EQ(imports.size(), 5) << "arrays reach the drain's own values only";
    EXPECT_EQ(imports.at(0).first, "Drains");
    EXPECT_EQ(imports.at(4).second, "pn");
    EXPECT_EQ(drt->GetImportFields().size(), 5);
    EXPECT_EQ(drt->getImportFormats().at(1).kind, ExchangeFormat::LayerCells);
    EXPECT_EQ(drt->getImportFormats().at(1).patterns, "*.DRTCells");

    drt->m_Cells = {drain(0, 0, 0, 1.0, 8.0)};
    // Entry 1 holds 5, entry 2 the marker for no value, and the rest are 0. Neither the marker nor
    // a 0 may create a drain.
    writeMatrix("create.2DMatrix", {{1, 5.0}, {2, ModflowCell::NoValue}});
    ASSERT_TRUE(importFile("create.2DMatrix", 0, 2, 9));
    ASSERT_EQ(drt->m_Cells.size(), 2) << "only the entry 5 creates a drain";
    EXPECT_EQ(drt->m_Cells.at(1).Column, 1);
    // A created drain needs a conductance before the user gives it one. The tiny value keeps it
    // above 0, the limit at which the data check reports an error.
    EXPECT_EQ(drt->m_Cells.at(1).Cond, 1e-20);
    EXPECT_EQ(drt->m_Cells.at(1).Elevation, 5.0);

    writeMatrix("zero.2DMatrix", {});
    ASSERT_TRUE(importFile("zero.2DMatrix", 0, 2, 4));
    EXPECT_EQ(drt->m_Cells.at(1).Elevation, 5.0) << "a division by 0 changes nothing";
    // A matrix holds doubles while the parameter number is whole, so 12.5 is cut to 12.
    writeMatrix("number.2DMatrix", {{0, 12.5}});
    ASSERT_TRUE(importFile("number.2DMatrix", 0, 4, 0));
    EXPECT_EQ(drt->m_Cells.at(0).parameterNumber, 12);
}

TEST_F(DRTDataTools, ModifyAndCopyKeepTheRecipientInTheGrid)
{
    using Values = ZModflowDRTCell::Values;
    struct Case {
        int field;
        int code;
        double x;
        double expected;  // the value as the data tools see it (recipients counted from 1)
    };
    // Every case starts from conductance 6, recipient layer 1 and column 10, and proportion 0.5.
    // Adding 1 to column 10 stays at 10, setting it to 0 gives 1, and adding 5 to layer 1 stops at
    // 3. The proportion is held between 0 and 1, so setting 2 gives 1 and taking 1 from 0.5 gives
    // 0. A conductance brought to 0 becomes 1e-20.
    const Case cases[] = {
        {Values::Conductance, 3, 0.0, 1e-20},
        {Values::ColumnReturn, 1, 1.0, 10.0},  // at the last column already
        {Values::ColumnReturn, 0, 0.0, 1.0},
        {Values::LayerReturn, 1, 5.0, 3.0},
        {Values::ReturnFlowProportion, 0, 2.0, 1.0},
        {Values::ReturnFlowProportion, 2, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        // A fresh drain for each case, so a result cannot carry over into the next.
        ZModflowDRTCell cell = returning(drain(0, 1, 1, 4.0, 6.0), 0, 0, 9, 0.5);
        drt->m_Cells = {cell};  // ModifyData stores the loaded period first
        ASSERT_TRUE(drt->SaveCells(0, drt->m_Cells, true));
        // The bounds span practically every value, so the drain is always inside them and only the
        // operation and its limits are tested.
        drt->ModifyData(QString(), c.field, c.code, "ALL", c.x, -1e300, 1e300, 0, 0, -1, false, false);
        ASSERT_EQ(drt->m_Cells.size(), 1);
        EXPECT_EQ(drt->m_Cells.at(0).value(c.field), c.expected) << "field " << c.field << ", code " << c.code;
    }

    // A copy of a stored array keeps the same bounds; a wrong-size source keeps the drains.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_Top", 0, -1, -1,
                                                 QVector<double>(100, 25.0).toList()));
    drt->m_Cells = {returning(drain(0, 1, 1, 4.0, 6.0), 0, 0, 0, 0.5)};
    // The stored array gives 25 for a recipient row counted from 1. The grid has ten rows, so it
    // is held at row 10, which the cell keeps as 9.
    ASSERT_TRUE(drt->ApplySourceData("MDT_Top", 0, -1, -1, 0, false, Values::RowReturn, "ALL", 0));
    EXPECT_EQ(drt->m_Cells.at(0).RowReturn, 9) << "row 25 is kept at the last row";
    ASSERT_TRUE(drt->ApplySourceData("MDT_Top", 0, -1, -1, 0, false, Values::ReturnFlowProportion, "ALL", 0));
    EXPECT_EQ(drt->m_Cells.at(0).ReturnFlowProportion, 1.0);

    // Fifty values for a layer of 100 cells. The copy has to refuse the source as a whole, so the
    // conductance is still 6 afterwards.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_Bottom", 0, -1, -1,
                                                 QVector<double>(50, 1.0).toList()));
    recorder.messages.clear();
    EXPECT_FALSE(drt->ApplySourceData("MDT_Bottom", 0, -1, -1, 0, false, Values::Conductance, "ALL", 0));
    EXPECT_EQ(messages(), "Failed to read the source data of layer 0 from the database");
    EXPECT_EQ(drt->m_Cells.at(0).Cond, 6.0);
}

TEST_F(DRTDataTools, CellValuesCountTheRecipientAsModifyDataDoesAndGiveTheReturnFlowSwitch)
{
    drt->m_Cells = {returning(drain(0, 1, 1, 4.0, 6.0), 1, 2, 4, 0.5), drain(0, 2, 2, 4.0, 6.0)};
    // GetCellValue is asked by 3-D index, so the drains built by hand get theirs here: 11 for row
    // 1, column 1 and 22 for row 2, column 2.
    for (ZModflowDRTCell& cell : drt->m_Cells)
        cell.cellindex3D = cell.Row * 10 + cell.Column;
    using Values = ZModflowDRTCell::Values;
    // Values come counted from 1, so the stored column 4 is given as 5.
    EXPECT_EQ(drt->GetCellValue(11, Values::ColumnReturn), 5.0);
    EXPECT_EQ(drt->GetCellValue(11, Values::LayerReturn), 2.0);
    EXPECT_EQ(drt->GetCellValue(11, ZModflowDRTPackage::kReturnFlowVariable), 1.0);
    EXPECT_EQ(drt->GetCellValue(22, ZModflowDRTPackage::kReturnFlowVariable), 0.0);
    EXPECT_EQ(drt->GetCellValue(33, ZModflowDRTPackage::kReturnFlowVariable), 0.0) << "no drain there";
    EXPECT_EQ(drt->GetCellValue(11, 9), 0.0);

    // The modify dialog offers the shown value as its bounds: the drain must fall inside them.
    ASSERT_TRUE(drt->SaveCells(0, drt->m_Cells, true));
    const double shown = drt->GetCellValue(11, Values::ColumnReturn);
    // Both bounds are the shown value, 5. The drain is changed only if the comparison counts from
    // 1 as well and includes its ends; the stored 4 would fall outside.
    drt->ModifyData(QString(), Values::ColumnReturn, 1, "ALL", 2.0, shown, shown, 0, 0, -1, false, false);
    EXPECT_EQ(drt->m_Cells.at(0).ColumnReturn, 6) << "column 5 plus 2 is column 7";
}

TEST_F(DRTDataTools, ShapefileHoldsTheCurrentLayersDrainsAndARefusedFieldLeavesNoFiles)
{
    model.packageSet().editingData = drt;
    ZModflowDRTCell exported = returning(drain(1, 2, 3, 10, 6, 4), 2, 5, 7, 0.25);
    exported.DrainBottomElevation = -2;
    // Two drains in different layers. With layer index 1 current, only the second belongs in the
    // file.
    drt->m_Cells = {drain(0, 0, 0, 1, 1), exported};
    model.grid().currentLayer = 1;
    drt->ExportToShapefile(path("drains.shp"));
    const OpenedShapefile shapefile(path("drains.shp"));
    OGRLayer* layer = shapefile.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(shapefileFieldNames(layer), QStringList({"ID", "Layer", "Row", "Column", "Elevation", "Condfact", "Cond", "DbElev", "pn",
                                  "LayerRtn", "RowRtn", "ColumnRtn", "RtnProp"}));
    ASSERT_EQ(layer->GetFeatureCount(), 1);
    OGRFeature* feature = layer->GetNextFeature();
    // The single exported feature has the ID 2, so the ID is not its position within the file.
    EXPECT_EQ(feature->GetFieldAsInteger("ID"), 2);
    EXPECT_EQ(feature->GetFieldAsDouble("DbElev"), -2);
    EXPECT_EQ(feature->GetFieldAsInteger("pn"), 4);
    // The recipient (2, 5, 7) is exported counted from 1.
    EXPECT_EQ(std::make_tuple(feature->GetFieldAsInteger("LayerRtn"), feature->GetFieldAsInteger("RowRtn"),
                              feature->GetFieldAsInteger("ColumnRtn")),
              std::make_tuple(3, 6, 8));
    EXPECT_EQ(feature->GetFieldAsDouble("RtnProp"), 0.25);
    // A feature obtained from GetNextFeature belongs to the caller and has to be released.
    OGRFeature::DestroyFeature(feature);

    // A shapefile record holds at most 65535 bytes: the field that would pass it is refused.
    QList<ListDataTools::ShapefileColumn> wide;
    // 300 fields of width 254 would make a record of 76200 bytes, well past the limit, so a field
    // is refused before the list ends.
    for (int i = 0; i < 300; ++i)
        wide.append({QByteArray("T") + QByteArray::number(i), false, 254});
    recorder.messages.clear();
    EXPECT_FALSE(ListDataTools::writeCellsShapefile(path("wide.shp"), *model.grid().discretization, wide,
                                                    {{1, 0, 0, 0, {}}}));
    // Exactly one message: the export gives up at the first refused field instead of reporting
    // each one after it.
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages.at(0).startsWith("Failed to create the field \"T")) << messages().toStdString();
    // The files already exist when a field is refused, so every part has to be removed again;
    // otherwise an incomplete shapefile would stay behind.
    for (const char* part : {"wide.shp", "wide.shx", "wide.dbf"})
        EXPECT_FALSE(QFileInfo::exists(path(part))) << part;
}

TEST_F(DRTDataTools, RefinedColumnsSplitTheDrainAndMoveItsRecipient)
{
    // The recipients are chosen by their place relative to the split column, index 1: one to the
    // right of it, one inside it and one beyond the grid's ten columns.
    drt->m_Cells = {returning(drain(0, 0, 1, 2, 6), 0, 0, 5, 0.5),
                    returning(drain(0, 0, 4, 2, 6), 0, 0, 1, 0.5),
                    returning(drain(0, 0, 8, 2, 6), 0, 0, 12, 0.5)};
    QList<int> counts = QVector<int>(10, 1).toList();
    // The second column becomes three, which makes 12 columns in all. Columns to the right of it
    // move by two.
    counts[1] = 3;
    ASSERT_EQ(drt->RefineColumns(counts), 12);
    // The drain in the split column becomes three, and the other two stay single.
    ASSERT_EQ(drt->m_Cells.size(), 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(drt->m_Cells.at(i).Column, 1 + i);
        // The three parts of 2 add up to the original 6, so the total conductance is unchanged.
        EXPECT_EQ(drt->m_Cells.at(i).Cond, 2) << "the conductance is split";
        EXPECT_EQ(drt->m_Cells.at(i).ColumnReturn, 7) << "old column 6 begins at new column 8";
    }
    EXPECT_EQ(drt->m_Cells.at(3).ColumnReturn, 1) << "at the first new column of its old one";
    // Index 12 was no column of the old grid, so there is nothing to move it to, and it stays
    // outside the new grid as well.
    EXPECT_EQ(drt->m_Cells.at(4).ColumnReturn, 12) << "a recipient outside the old grid stays";
    EXPECT_EQ(drt->m_Cells.at(4).RowReturn, 0);
}

// The project with tops 10 and layer 3's bottom at -20; polygon "p" and polyline "l".
class DRTShapes : public DRTDataTools
{
protected:
    // The ids are what ties the shapes to the intersection records: each record in the tests names
    // "p" or "l". The bottom of layer 3 is stored here because automatic layering needs a range
    // for that layer.
    DRTShapes()
    {
        storeConstant("MDT_CellTop", 0, 10);
        storeConstant("MDT_CellBottom", 2, -20);
        ZPolygon2D polygon;
        polygon.m_id = QStringLiteral("p");
        ZBaseline2D polyline(7);
        polyline.m_id = QStringLiteral("l");
        drt->polygons = {polygon};
        drt->polylines = {polyline};
    }
    // One value for all 100 cells of a layer. ASSERT is allowed here because the function returns
    // nothing; a failure leaves only this helper.
    void storeConstant(const char* name, int layer, double value)
    {
        ASSERT_TRUE(ModelDataStore::writeConstantList(model.m_id, "ModelData", name, layer, -1, -1, 100, value));
    }
    // Shape values in the package's order: conductance, elevation, recipient column, row and
    // layer (0-based), proportion, parameter number, bottom elevation, return-flow switch.
    static QList<double> values(double cond, double elevation, double column, double proportion = 0.5,
                                double returnFlow = 1)
    {
        // The recipient's row and layer, the parameter number and the bottom elevation are the
        // same for every shape; the tests vary the rest. The order has to match the package's,
        // since the values carry no names.
        return {cond, elevation, column, 2, 1, proportion, 7, -3, returnFlow, 0};
    }
};

TEST_F(DRTShapes, PolygonsBuildDrainsWithTheirRecipients)
{
    drt->m_Cells = {drain(0, 0, 3, 1, 9)};
    // Index -1 builds drains, while an index of 0 or more changes one value of those that exist.
    // The cell index 3 is the old drain's cell, so building must replace that drain and not add to
    // it.
    drt->ApplyPolygonIntersections(0, {shapeRecord(3, "p", values(0.5, 4, 3.9999), {2.5})}, -1);
    ASSERT_EQ(drt->m_Cells.size(), 1) << "the cell's old drain is replaced";
    const ZModflowDRTCell& built = drt->m_Cells.at(0);
    EXPECT_EQ(built.Cond, 50) << "0.5 per unit area over a cell of 100";
    // The recipient column 3.9999 becomes 3. The same value along a polyline becomes 4, so the two
    // paths must not be merged without keeping this difference.
    EXPECT_EQ(std::make_tuple(built.Elevation, built.ColumnReturn, built.RowReturn, built.LayerReturn),
              std::make_tuple(4.0, 3, 2, 1)) << "a polygon truncates its recipient";
    EXPECT_EQ(std::make_tuple(built.ReturnFlowProportion, built.parameterNumber, built.DrainBottomElevation),
              std::make_tuple(0.5, 7, -3.0));
    EXPECT_TRUE(built.IsReturnFlowOn);
    EXPECT_EQ(built.conc.value(0), 2.5);

    // The old drain is removed before the conductance is looked at, so a polygon with conductance
    // 0 empties the cell.
    drt->ApplyPolygonIntersections(0, {shapeRecord(3, "p", values(0, 4, 1))}, -1);
    EXPECT_TRUE(drt->m_Cells.isEmpty()) << "conductance 0 builds none and the old drain is gone";

    drt->polygons[0].AutoLayerNumber = true;
    // The elevation -15 lies between the bottoms -10 and -20, which is layer 3. The shape's
    // return-flow value is 0 here, so the new drain must not return water.
    drt->ApplyPolygonIntersections(0, {shapeRecord(3, "p", values(0.5, -15, 1, 0.5, 0))}, -1);
    ASSERT_EQ(drt->m_Cells.size(), 1);
    EXPECT_EQ(drt->m_Cells.at(0).Layer, 2) << "the elevation lies in layer 3 while layer 1 is current";
    EXPECT_FALSE(drt->m_Cells.at(0).IsReturnFlowOn);
    bool found = false;
    EXPECT_EQ(drt->LoadCells(0, found).size(), 1) << "the period is stored";
}

TEST_F(DRTShapes, PolylinesRoundTheirRecipientsAndApplyOneValue)
{
    // The return-flow switch of drains built by a polyline comes from this property.
    drt->polylines[0].properties = {1};
    // The conductance is given per unit length: 2 times the piece's length of 3, added at the end,
    // gives 6.
    QList<double> piece = values(2, 4, 3.9999);
    piece << 3.0;  // the piece's length
    drt->ApplyPolylineIntersections(true, {shapeRecord(5, "l", piece)}, -1);
    ASSERT_EQ(drt->m_Cells.size(), 1);
    EXPECT_EQ(drt->m_Cells.at(0).Cond, 6) << "Cartesian lengths are in model units";
    EXPECT_EQ(drt->m_Cells.at(0).ColumnReturn, 4) << "a polyline rounds its recipient";
    EXPECT_TRUE(drt->m_Cells.at(0).IsReturnFlowOn) << "from the polyline's first property";

    // A second drain in the same cell, index 5. Applying a single value must reach both drains and
    // leave their number at two.
    drt->m_Cells << drain(0, 0, 5, 1, 1);
    using Index = ZModflowDRTPackage::ShapeValue;
    struct Case {
        int index;
        // A pointer to the member lets one loop compare different fields. The concentrations are a
        // list and have no such member, so null selects them.
        double ZModflowDRTCell::*member;  // null: the concentrations
        double expected;
    };
    const Case cases[] = {
        {Index::Conductance, &ZModflowDRTCell::Cond, 6.0},
        {Index::Proportion, &ZModflowDRTCell::ReturnFlowProportion, 0.25},
        {Index::BottomElevation, &ZModflowDRTCell::DrainBottomElevation, -3.0},
        {Index::Concentrations, nullptr, 8.0},
    };
    for (const Case& c : cases) {
        // The proportion differs from the 0.5 used while building, so an unchanged drain would
        // fail the comparison. The length is needed again, because an applied conductance is also
        // multiplied by it.
        QList<double> applied = values(2, 4, 3.9999, 0.25);
        applied << 3.0;
        drt->ApplyPolylineIntersections(true, {shapeRecord(5, "l", applied, {8.0})}, c.index);
        ASSERT_EQ(drt->m_Cells.size(), 2);
        for (const ZModflowDRTCell& cell : drt->m_Cells)
            EXPECT_EQ(c.member ? cell.*c.member : cell.conc.value(0), c.expected) << "index " << c.index;
    }
    // Building rounded 3.9999 to 4 above, but applying it cuts it to 3, so the same piece gives
    // two recipients depending on the path.
    drt->ApplyPolylineIntersections(true, {shapeRecord(5, "l", piece)}, Index::ColumnReturn);
    EXPECT_EQ(drt->m_Cells.at(1).ColumnReturn, 3) << "an applied recipient is truncated";
    // Switched off by hand, so that applying the return-flow index would show if it changed the
    // drain.
    drt->m_Cells[1].IsReturnFlowOn = false;
    drt->ApplyPolylineIntersections(true, {shapeRecord(5, "l", piece)}, Index::ReturnFlow);
    EXPECT_FALSE(drt->m_Cells.at(1).IsReturnFlowOn) << "the switch is applied by building only";
}

}  // namespace
