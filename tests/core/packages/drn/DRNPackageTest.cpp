/*
 * Runs the drain package on a small three-layer, three-period project and compares what it writes,
 * reports and stores with exact expected text, bytes and values. The tests mostly follow one path:
 * drains are saved for a period or put into the loaded list, one package operation runs, and the
 * result is read back from the file, the log or the store. Layers, rows, columns and periods count
 * from 0 in the code but from 1 in written files and reports, so drain(0, 4, 6, ...) appears as "1
 * 5 7". The fixture's IBOUND and bottom arrays decide which drains are written, warned about or
 * moved to another layer.
 */
#include "core/packages/drn/ZModflowDRNPackage.h"

#include "core/project/ProjectSession.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/XDataStream.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/list/ListPackageTestProject.h"
#include "core/packages/drn/ZDRNParameter.h"
#include "support/PestParameters.h"
#include "support/RecordingInteraction.h"
#include "support/VersionOneCells.h"

#include <gtest/gtest.h>

#include <QFile>

#include <tuple>

namespace {

// Layer, row and column count from 0. The cell indexes are left unset here, so a test that
// compares them relies on the package to fill them in or sets them itself.
ZModflowDRNCell drain(int layer, int row, int column, double elevation, double cond, int parameter = 0)
{
    ZModflowDRNCell cell;
    cell.Layer = layer;
    cell.Row = row;
    cell.Column = column;
    cell.Elevation = elevation;
    cell.Cond = cond;
    cell.parameterNumber = parameter;
    return cell;
}

// A 10 x 10 grid of three layers with bottoms 10, 0 and -10 and three stress periods. IBOUND:
// row 1, column 1 inactive in layer 1; row 1, column 2 inactive in every layer; row 1, column 3
// inactive in layer 3; row 2, column 1 constant head in layer 1.
class DRNPackage : public ListPackageTestProject<ZModflowDRNPackage>
{
protected:
    // Arrays are stored per layer as 100 values in row order, so the index is row * 10 + column:
    // entry 1 is row 1, column 2 and entry 10 is row 2, column 1. Several tests depend on exactly
    // these special cells, so moving one changes their expected reports and layers.
    DRNPackage() : ListPackageTestProject(3, 10, 10, 3, 10.0, 10.0)
    {
        const QList<double> bottoms{10, 0, -10};
        for (int layer = 0; layer < 3; ++layer) {
            QList<double> ibound = constant(1.0);
            ibound[1] = 0;
            if (layer == 0) {
                ibound[0] = 0;
                ibound[10] = -1;
            }
            if (layer == 2)
                ibound[2] = 0;
            storeLayer("MDT_IBOUND", layer, ibound);
            storeLayer("MDT_CellBottom", layer, constant(bottoms.at(layer)));
        }
    }

    // The same object as the base fixture's package, under a shorter name; the base is constructed
    // first, so the pointer is already set here.
    ZModflowDRNPackage* drn = package;
};

TEST_F(DRNPackage, IdentityVariablesAndNameFileLine)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::DRN), drn);
    EXPECT_EQ(drn->m_Type, XEnum::MDT_DRN);
    EXPECT_EQ(drn->key(), QStringLiteral("MDT_DRN"));
    EXPECT_EQ(drn->m_qsDisplayName, QStringLiteral("Drain (DRN)"));
    EXPECT_EQ(drn->color2().rgba(), 0xffffff80u);
    EXPECT_EQ(drn->shapeValueCount(), 4);
    // With an empty output name the name-file entry has to fall back to the default modflow.drn.
    drn->m_qsOutputFileName.clear();
    EXPECT_EQ(drn->GetNameFileEntry(), QStringLiteral("DRN              106 modflow.drn\r\n"));
    const auto variables = drn->getVariables();
    ASSERT_EQ(variables.size(), 4);
    EXPECT_EQ(variables.at(1).second, QString("elevation"));
    EXPECT_STREQ(drn->variableField("elevation"), "Elevation");
    EXPECT_EQ(variables.at(2).second, QStringLiteral("drainbottomelevation"));
    EXPECT_EQ(drn->getGroups(0, 0).constFirst().second, QStringLiteral("Drains"));

    ZDRNParameter parameter;
    // The instance is stored as "SP1" and looked up below as "sp1", so the lookup must ignore
    // case.
    parameter.instances.append(ZDRNParameterInstance());
    parameter.instances.last().INSTNAM = QStringLiteral("SP1");
    parameter.instances.last().cells << drain(0, 1, 2, 3, 4);
    EXPECT_EQ(parameter.instance(QStringLiteral("sp1"))->cells.constFirst().Elevation, 3.0);
}

TEST_F(DRNPackage, InputFileLinesWithAndWithoutTheBottomColumn)
{
    // Period 1 without data, period 2 two active drains and one constant-head one, period 3 reused.
    ZModflowDRNCell bottomed = drain(0, 4, 6, 98.2, 40);
    bottomed.DrainBottomElevation = 97;
    // Three drains are saved, but the one at row 2, column 1 of layer 1 lies in a constant-head
    // cell. The file therefore holds two, and both MXACTD and ITMP must read 2.
    ASSERT_TRUE(drn->SaveCells(1, {bottomed, drain(2, 9, 9, -1E-5, 0.5), drain(0, 1, 0, 3, 3)}, true));
    EXPECT_EQ(write(), 1) << logText.toStdString();
    QStringList lines = fileLines("modflow.drn");
    // Seven lines: the heading, the options, one ITMP line for each of the three periods and the
    // two drains of period 2.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("#Modflow Drain Package Input File; Built by ")));
    EXPECT_EQ(lines.at(1), QStringLiteral("2 508 NOPRINT -- 2. MXACTD IDRNCB [Option]")) << "the lines written";
    // The first period has nothing before it to reuse, so missing data is written as 0; the later
    // period 3 gets -1 instead.
    EXPECT_EQ(lines.at(2), QStringLiteral("0  0 -- 5. ITMP NP. Stress Period 1"));
    EXPECT_EQ(lines.at(3), QStringLiteral("2  0 -- 5. ITMP NP. Stress Period 2"));
    // The trailing description stands on the first drain line of the period and is absent from the
    // next one.
    EXPECT_EQ(lines.at(4), QStringLiteral("1 5 7 98.2 40  -- 6. Layer Row Column Elevation Cond [DRNBELEV]"));
    EXPECT_EQ(lines.at(5), QStringLiteral("3 10 10 -1E-05 0.5 "));
    EXPECT_EQ(lines.at(6), QStringLiteral("-1  0 -- 5. ITMP NP. Stress Period 3"));

    // Switching the bottom on changes two places together: the option line announces the auxiliary
    // variable and every drain line gains a value. A drain whose bottom was not set writes 0, so
    // the columns still match the announcement.
    model.GetMt3dData()->DRNBELEV = 1;
    EXPECT_EQ(write(), 1);
    lines = fileLines("modflow.drn");
    EXPECT_EQ(lines.at(1), QStringLiteral("2 508 AUX DRNBELEV NOPRINT -- 2. MXACTD IDRNCB [Option]"));
    EXPECT_EQ(lines.at(4), QStringLiteral("1 5 7 98.2 40 97  -- 6. Layer Row Column Elevation Cond [DRNBELEV]"));
    EXPECT_EQ(lines.at(5), QStringLiteral("3 10 10 -1E-05 0.5 0 "));

    logText.clear();
    // The folder does not exist, so opening the file fails. The call must return 5 and log the
    // full path it tried.
    const QString missing = folder() + QStringLiteral("missing/");
    drn->setRebuildWanted(true);
    EXPECT_EQ(drn->WriteInputFile(&log, missing), 5);
    EXPECT_EQ(logText, QStringLiteral("Build input file modflow.drn for Modflow Drain Package.\r\n"
                                      "...Could not open the following file for writing.\r\n...%1modflow.drn\r\n")
                           .arg(missing));
}

TEST_F(DRNPackage, TemplateMarksConductancesOfActiveParameters)
{
    // Parameter 2 has drains with conductances 40 and 20, and its listed value is their mean, 30.
    // Parameter 8 has a single drain and keeps its 7.
    ASSERT_TRUE(drn->SaveCells(0, {drain(0, 4, 6, 98.2, 40, 2), drain(1, 4, 6, 1, 20, 2), drain(1, 5, 6, 1, 7, 8)}, true));
    EXPECT_EQ(drn->SearchPestParameters(false), QStringList({"DRN_2@30", "DRN_8@7"}));
    // Only DRN_2 is made active, so the drain of parameter 8 must keep its number in the template
    // although its parameter was found by the search.
    setActivePestParameters(model, QStringList{"DRN_2"});
    EXPECT_EQ(drn->WritePestTemplateFile(&log, folder()), 1) << logText.toStdString();
    const QStringList lines = fileLines("pest.drn");
    // Three heading lines, one period line, three drains, and one reuse line each for periods 2
    // and 3.
    ASSERT_EQ(lines.size(), 3 + 1 + 3 + 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("ptf !"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("#Modflow Drain Package Template File; Built by ")));
    EXPECT_EQ(lines.at(4), QStringLiteral("1 5 7 98.2 ! DRN_2       !  -- 6. Layer Row Column Elevation Cond [DRNBELEV]"));
    EXPECT_EQ(lines.at(5), QStringLiteral("2 5 7 1 ! DRN_2       ! "));
    EXPECT_EQ(lines.at(6), QStringLiteral("2 6 7 1 7 "));
}

TEST_F(DRNPackage, CheckTakesIboundAndBottomsFromTheStoredArrays)
{
    // Row 2, column 1 is constant head in layer 1; bottoms are 10, 0 and -10.
    ASSERT_TRUE(drn->SaveCells(0,
                               {drain(0, 1, 0, 20, 5), drain(0, 5, 5, 9, 5), drain(1, 5, 5, 0, 5), drain(0, 0, 1, 15, 0),
                                drain(2, 5, 5, -10, 0)},
                               true));
    // Two errors make the check fail. Elevation 9 in layer 1 is below the bottom 10 and is warned
    // about, while 0 in layer 2 and -10 in layer 3 equal their bottoms and are not. The drain at
    // [1, 1, 2] is listed twice, for its conductance of 0 and for its no-flow cell.
    EXPECT_FALSE(drn->CheckModelData(&log));
    EXPECT_TRUE(logText.startsWith(QStringLiteral("Modflow Drain Package\r\n"
                                                  "- Stress Period 1\r\n"
                                                  "  [Error] Drain conductance <= 0 in the following cells:\r\n"
                                                  "  [1, 1, 2]\r\n"
                                                  "  [3, 6, 6]\r\n"
                                                  "  [Error] The following drain cells are constant head cells:\r\n"
                                                  "  [1, 2, 1]\r\n"
                                                  "  [Warning] The following drain cells are no-flow cells:\r\n"
                                                  "  [1, 1, 2]\r\n"
                                                  "  [Warning] Drain elevation is lower than the cell bottom elevation "
                                                  "in the following cells:\r\n"
                                                  "  [1, 6, 6]\r\n"
                                                  "- Stress Period 2\r\n"
                                                  "  Data of the previous period will be used for simulation.\r\n")))
        << logText.toStdString();

    // Cells of a layer without stored arrays count as active above a bottom of 0.
    project.dis->NLAY = 4;
    // The fourth layer is added to the discretization alone, with no IBOUND or bottom stored for
    // it. Elevation 1 is above the assumed bottom of 0, so the period passes.
    project.dis->layers.append(Layer());
    ASSERT_TRUE(drn->SaveCells(0, {drain(3, 5, 5, 1, 1)}, true));
    logText.clear();
    EXPECT_TRUE(drn->CheckModelData(&log));
    EXPECT_TRUE(logText.contains(QStringLiteral("- Stress Period 1\r\n  [Pass]\r\n"))) << logText.toStdString();
}

TEST_F(DRNPackage, AutoLayerFollowsTheDrainElevation)
{
    // Bottoms 10, 0, -10; row 1: column 1 inactive in layer 1, column 2 in every layer, column 3 in layer 3.
    struct Case {
        int column, startLayer;
        double elevation;
        int layer;
    };
    // In the fully active column 4, elevation 20 gives layer 1 and 5 gives layer 2. 10 equals the
    // first bottom and still belongs to layer 1, and -20 is below every bottom and ends in the
    // lowest layer. Where the target is inactive the nearest active layer is taken: -20 in column
    // 3 stops at layer 2, and 20 in column 1 starts at layer 2. Column 2 has no active layer, so
    // its drain stays where it was.
    const QList<Case> cases{
        {3, 2, 20, 0},   {3, 0, 5, 1},    {3, 2, 10, 0}, {3, 0, -20, 2},
        {2, 0, -20, 1},  {0, 2, 20, 1},   {1, 2, 5, 2},
    };
    QVector<ZModflowDRNCell> cells;
    for (const Case& c : cases)
        cells << drain(c.startLayer, 0, c.column, c.elevation, 1);
    model.grid().currentStressPeriod = 0;
    // The loaded list is filled directly, without saving, so the checks below show that AutoLayer
    // also stores the period it changed.
    drn->m_Cells = cells;
    drn->AutoLayer(false);
    EXPECT_TRUE(drn->PeriodInUse(0));
    bool found = false;
    const QVector<ZModflowDRNCell> stored = drn->LoadCells(0, found);
    ASSERT_EQ(stored.size(), cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(drn->m_Cells.at(i).Layer, cases.at(i).layer) << i;
        EXPECT_EQ(stored.at(i).Layer, cases.at(i).layer) << i;
        // The index must follow the new layer: column index 3 moved to layer index 1 gives 103. A
        // stale index would point at the old cell.
        EXPECT_EQ(stored.at(i).cellindex3D, cases.at(i).column + cases.at(i).layer * 100) << i;
    }

    // Other periods move only with allPeriods.
    ASSERT_TRUE(drn->SaveCells(2, {drain(2, 0, 3, 20, 1)}, true));
    drn->AutoLayer(false);
    EXPECT_EQ(drn->LoadCells(2, found).at(0).Layer, 2);
    // Period 3 is not the current one, so its drain at elevation 20 stayed in layer index 2 above
    // and moves to 0 only now.
    drn->AutoLayer(true);
    EXPECT_EQ(drn->LoadCells(2, found).at(0).Layer, 0);
}

TEST_F(DRNPackage, StoredFormsAndNoTransportSources)
{
    ZModflowDRNCell cell = drain(1, 2, 3, 4.5, 6.5, 7);
    cell.name = "N";
    cell.Condfact = 0.5;
    cell.DrainBottomElevation = -2;
    cell.cellindex2D = 23;
    cell.cellindex3D = 123;
    QByteArray expected;
    {
        XDataStream s(&expected, QIODevice::WriteOnly);
        // The order is the stored format: version, name, id, layer, column before row, the two
        // cell indexes, the four values and last the parameter number. Reordering it would make
        // existing data unreadable.
        s << 2.0 << QString("N") << QString() << qint32(1) << qint32(3) << qint32(2) << qint32(23) << qint32(123)
          << 4.5 << 6.5 << 0.5 << -2.0 << qint32(7);
    }
    QByteArray written;
    {
        XDataStream s(&written, QIODevice::WriteOnly);
        s << cell;
    }
    EXPECT_EQ(written, expected);
    // Read back from memory, as loads read, and from a device, every field; cut short, neither.
    for (int cut : {0, 4}) {
        // Cutting four bytes removes exactly the trailing parameter number, so the fields before
        // it are intact and the failure must show in the stream's status.
        const QByteArray bytes = expected.left(expected.size() - cut);
        XDataStream memory(bytes.constData(), bytes.size()), device(bytes);
        for (XDataStream* in : {&memory, &device}) {
            ZModflowDRNCell read;
            *in >> read;
            if (cut > 0) {
                EXPECT_NE(in->status(), QDataStream::Ok);
                continue;
            }
            EXPECT_EQ(in->status(), QDataStream::Ok);
            EXPECT_EQ(read.name, cell.name);
            // A null id is written as null and must come back null, which the stream keeps apart
            // from an empty string.
            EXPECT_TRUE(read.m_id.isNull());
            EXPECT_EQ(std::make_tuple(read.Layer, read.Column, read.Row, read.cellindex2D, read.cellindex3D),
                      std::make_tuple(1, 3, 2, 23, 123));
            EXPECT_EQ(std::make_tuple(read.Elevation, read.Cond, read.Condfact, read.DrainBottomElevation),
                      std::make_tuple(4.5, 6.5, 0.5, -2.0));
            EXPECT_EQ(read.parameterNumber, 7);
        }
    }

    // Version 1.0 without "Condfact" reads the default factor 1.
    const QByteArray document = testsupport::versionOneCells(
        {{"Drain", {{"Row", toBase64Value(2)},
                    {"Elevation", toBase64Value(8.0)},
                    {"DrainBottomElevation", toBase64Value(7.0)}}}});
    // The old document is put into the store directly, past SaveCells, and the period then has to
    // be marked as holding data before LoadCells is asked for it.
    ASSERT_TRUE(drn->writeCellsRow(0, drn->cellsHeaderName(), document));
    drn->SetPeriodStatus(0, 1, 1);
    bool found = false;
    const QVector<ZModflowDRNCell> read = drn->LoadCells(0, found);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.at(0).Condfact, 1.0);
    EXPECT_EQ(read.at(0).DrainBottomElevation, 7.0);
    // The document gives only row 2, so layer and column are 0 and the index comes out as 2 * 10 =
    // 20.
    EXPECT_EQ(read.at(0).cellindex3D, 20);

    EXPECT_EQ(drn->GetSinkSourceCount(), 1);
    // Period 1 does hold a drain at this point, yet the package passes no source cells to
    // transport.
    EXPECT_TRUE(drn->GetSinkSourceCells(nullptr, 0).isEmpty());
}

TEST_F(DRNPackage, CellEditsMarkThePackageAndTheProjectChanged)
{
    // The session lives on this function's stack while the model belongs to the fixture and
    // outlives it, so the link is cleared again at the end of the test.
    ProjectSession session;
    model.sessionLink().setSession(&session);
    drn->m_Cells = {drain(0, 5, 5, 1, 1), drain(0, 5, 5, 2, 2), drain(1, 5, 5, 3, 3)};
    model.grid().currentLayer = 0;
    model.grid().currentRow = 5;
    model.grid().currentColumn = 5;
    drn->GetCurrentCellValue();
    ASSERT_EQ(drn->m_CurrentCellInstances.size(), 2);
    // The replacement carries the address (2, 0, 0), but storing it must place it in the current
    // cell: layer 0, row 5, column 5, index 55. One instance replaces the two that were there.
    drn->m_CurrentCellInstances = {drain(2, 0, 0, 9, 0)};
    EXPECT_TRUE(drn->SetCurrentCellValue());
    EXPECT_TRUE(session.isChanged());
    EXPECT_TRUE(drn->isModified());
    ASSERT_EQ(drn->CellInstances(0, 5, 5).size(), 1);
    EXPECT_EQ(drn->CellInstances(0, 5, 5).at(0).cellindex3D, 55);
    // Its conductance is 0, so of the two remaining drains only the one in layer 2 is displayed.
    EXPECT_EQ(drn->displayCells().size(), 1) << "the edited drain has no conductance";
    model.sessionLink().setSession(nullptr);
}

}  // namespace
