/*
 * Saves river reaches into a small three-period grid and compares what the package makes of them:
 * the text input file, the parameter template, the log, the binary record and the reloaded cells.
 * Reaches are built with zero-based indices, while files and logs show them one-based. SaveCells
 * puts a period's reaches into the store, from which the writers, the check and LoadCells work. A
 * period without data in use takes over the data of the period before it, and many expected lines
 * rest on that. Return codes and status values are checked together, because a build reports its
 * outcome through both.
 */
#include "core/packages/riv/ZModflowRIVPackage.h"

#include "core/values/Base64ValueCodec.h"
#include "core/values/XDataStream.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/list/ListPackageTestProject.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/riv/ZRIVParameter.h"
#include "support/PestParameters.h"
#include "support/RecordingInteraction.h"
#include "support/VersionOneCells.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

ZModflowRIVCell reach(int layer, int row, int column, double stage, double cond, double rbot, int parameter = 0)
{
    // The constructor takes the column before the row, the reverse of this helper's own order.
    // Passing them straight through would mirror each reach across the grid's diagonal. The
    // closing 0.0 is the riverbed sediment thickness.
    ZModflowRIVCell cell(layer, column, row, stage, cond, rbot, 0.0);
    cell.parameterNumber = parameter;
    return cell;
}

// A 10 x 10 grid of two layers and three stress periods with its river package. Layer 1's
// IBOUND: row 1, column 1 constant head, row 1, column 2 inactive; layer 2 all active.
class RIVPackage : public ListPackageTestProject<ZModflowRIVPackage>
{
protected:
    RIVPackage() : ListPackageTestProject(2, 10, 10, 3, 10.0, 10.0)
    {
        // A layer's list is indexed by column + row * 10, so entries 0 and 1 are the first two
        // columns of the first row.
        QList<double> ibound = constant(1.0);
        ibound[0] = -1;
        ibound[1] = 0;
        storeLayer("MDT_IBOUND", 0, ibound);
        storeLayer("MDT_IBOUND", 1, constant(1.0));
    }

    ZModflowRIVPackage* riv = package;
};

TEST_F(RIVPackage, IdentityVariablesAndNameFileLine)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::RIV), riv);
    EXPECT_EQ(riv->m_Type, XEnum::MDT_RIV);
    EXPECT_EQ(riv->key(), QStringLiteral("MDT_RIV"));
    EXPECT_EQ(riv->m_qsDisplayName, QStringLiteral("River (RIV)"));
    EXPECT_EQ(riv->color0().rgba(), 0xff0000ffu);
    EXPECT_EQ(riv->m_fOpacity, 90);
    EXPECT_EQ(riv->shapeValueCount(), 7);
    // With the stored file name cleared, the name-file entry falls back to modflow.riv, the name
    // the later tests read.
    riv->m_qsOutputFileName.clear();
    EXPECT_EQ(riv->GetNameFileEntry(), QStringLiteral("RIV              121 modflow.riv\r\n"));

    const auto variables = riv->getVariables();
    // A fatal assertion, because at() below must not be called with an index beyond the list.
    ASSERT_EQ(variables.size(), 6);
    EXPECT_EQ(variables.at(0), qMakePair(QString(), QString("cond"))) << "named by the interface";
    EXPECT_EQ(variables.at(2).second, QStringLiteral("RBelevation"));
    EXPECT_EQ(variables.at(5).second, QStringLiteral("pn"));
    EXPECT_EQ(riv->getGroupsAndVariables(0, 0, 0).size(), 7);
    EXPECT_EQ(riv->getGroups(0, 0).constFirst().first, QStringLiteral("Rivers"));

    // Seven different numbers show which argument reaches which member: the second, 2, is the
    // column and the third, 3, the row. Condfact, DataVersion and the concentrations are not
    // arguments and take their defaults.
    const ZModflowRIVCell made(1, 2, 3, 4.0, 5.0, 6.0, 7.0);
    EXPECT_EQ(made.Column, 2);
    EXPECT_EQ(made.Row, 3);
    EXPECT_EQ(made.Condfact, 1.0);
    EXPECT_EQ(made.DataVersion, 2.0);
    ASSERT_EQ(made.conc.size(), 100);
    EXPECT_EQ(made.conc.last(), ModflowCell::NoValue);

    ZRIVParameter parameter;
    parameter.instances.append(ZRIVParameterInstance());
    parameter.instances.last().cells << made;
    parameter.PARNAM = QStringLiteral("RB_1");
    const QList<ZRIVParameter> parameters{parameter};
    // The name is looked up without regard to case: rb_1 finds the parameter stored as RB_1. A
    // null result means not found, so it is asserted before the pointer is used.
    const ZRIVParameter* copy = ZRIVParameter::find(parameters, QStringLiteral("rb_1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->instance(QString())->cells.constFirst().RiverbedSedimentThickness, 7.0);
}

TEST_F(RIVPackage, InputFileSelectsActiveCellsOfUsedPeriods)
{
    // Period 1: three active reaches (two in one cell), one constant-head, one inactive and one
    // outside the grid; period 2 reuses period 1; period 3 only reaches of cells with IBOUND <= 0.
    ASSERT_TRUE(riv->SaveCells(0,
                               {reach(0, 4, 6, 101.5, 250, 99.75), reach(0, 4, 6, 101.5, 1E-5, 99.75),
                                reach(0, 0, 0, 3, 3, 3), reach(0, 0, 1, 3, 3, 3), reach(0, 0, 10, 3, 3, 3),
                                reach(1, 9, 9, 1234567, 12.5, -0.5)},
                               true));
    // Period 2 is deliberately not saved between the two calls. It has no data of its own and so
    // reuses period 1, while period 3 has data of which nothing can be written.
    ASSERT_TRUE(riv->SaveCells(2, {reach(0, 0, 0, 3, 3, 3), reach(0, 0, 1, 3, 3, 3)}, true));
    EXPECT_EQ(write(), 1) << logText.toStdString();
    EXPECT_EQ(riv->status(), ZModflowPackage::FileBuilt);
    EXPECT_FALSE(riv->rebuildWanted());
    const QStringList lines = fileLines("modflow.riv");
    ASSERT_EQ(lines.size(), 8);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("#Modflow River Package Input File; Built by ")));
    // Six reaches were stored for period 1. Without the constant-head, the inactive and the
    // outside one, three are left, and the periods after it have no more than that.
    EXPECT_EQ(lines.at(1), QStringLiteral("3 508 NOPRINT -- 2. MXACTR IRIVCB [Option]"))
        << "MXACTR counts the lines written, not the reaches left out";
    EXPECT_EQ(lines.at(2), QStringLiteral("3  0  -- 5. ITMP NP. Stress Period 1 "));
    // The first reach line of a period carries the legend and the following ones end after their
    // values. The zero-based row 4 and column 6 appear as 5 and 7.
    EXPECT_EQ(lines.at(3), QStringLiteral("1 5 7 101.5 250 99.75 -- 6. Layer Row Column Stage Cond Rbot [RBDTHK] [RIVDEN]"));
    // Two reaches in one cell stay two lines and are not merged. The small conductance is written
    // with an exponent, whereas 1234567 in the next line keeps all its digits.
    EXPECT_EQ(lines.at(4), QStringLiteral("1 5 7 101.5 1E-05 99.75 "));
    EXPECT_EQ(lines.at(5), QStringLiteral("2 10 10 1234567 12.5 -0.5 "));
    EXPECT_EQ(lines.at(6), QStringLiteral("-1  0  -- 5. ITMP NP. Stress Period 2 "));
    // ITMP is 0 here and not -1. A negative value tells MODFLOW to keep the reaches of the
    // previous period, which would leave period 1's rivers running although period 3 has its own
    // data.
    EXPECT_EQ(lines.at(7), QStringLiteral("0  0  -- 5. ITMP NP. Stress Period 3 "));
    EXPECT_TRUE(logText.startsWith(QStringLiteral("Build input file modflow.riv for Modflow River Package.\r\n")));
    EXPECT_TRUE(logText.contains(
        QStringLiteral("...Stress Period 1: the cell [1, 1, 11] lies outside the model grid and is not written.\r\n")));

    // A first period without used data writes ITMP 0.
    riv->SetPeriodStatus(0, 1, 0);
    // The reaches of period 1 are still stored and merely not in use. As no earlier period exists
    // to be reused, the file must say 0 where a later period would say -1.
    EXPECT_EQ(write(), 1);
    EXPECT_EQ(fileLines("modflow.riv").at(2), QStringLiteral("0  0  -- 5. ITMP NP. Stress Period 1 "));
}

TEST_F(RIVPackage, SeawatColumnsFollowTheTransportFlags)
{
    ZModflowRIVCell cell = reach(0, 4, 6, 101.5, 250, 99.75);
    cell.RiverbedSedimentThickness = 0.5;
    cell.density = 1025;
    // The same reach twice gives one line with the legend and one without, so both line forms are
    // checked for the extra columns.
    ASSERT_TRUE(riv->SaveCells(0, {cell, cell}, true));
    struct Case {
        int rbdthk, rivden;
        const char* options;
        const char* values;
    };
    for (const Case& c : {Case{1, 0, " AUX RBDTHK", " 0.5"}, Case{0, 1, " AUX RIVDEN", " 1025"},
                          Case{1, 1, " AUX RBDTHK AUX RIVDEN", " 0.5 1025"}}) {
        // The flags are set on the transport data between writes, and the stored reaches are not
        // touched. That one set of reaches gives three different files shows that the columns are
        // chosen at writing time.
        model.GetMt3dData()->RBDTHK = c.rbdthk;
        model.GetMt3dData()->RIVDEN = c.rivden;
        ASSERT_EQ(write(), 1);
        const QStringList lines = fileLines("modflow.riv");
        // Seven lines: the title, the MXACTR line, period 1's ITMP line with its two reaches, and
        // one ITMP line for each of the two periods that reuse them.
        ASSERT_EQ(lines.size(), 7) << c.options;
        EXPECT_EQ(lines.at(1), QStringLiteral("2 508%1 NOPRINT -- 2. MXACTR IRIVCB [Option]").arg(c.options));
        EXPECT_EQ(lines.at(3),
                  QStringLiteral("1 5 7 101.5 250 99.75%1 -- 6. Layer Row Column Stage Cond Rbot [RBDTHK] [RIVDEN]")
                      .arg(c.values));
        // Thickness comes before density in both the option list and the values. The two orders
        // must agree, because MODFLOW reads the auxiliary values in the order in which the options
        // name them.
        EXPECT_EQ(lines.at(4), QStringLiteral("1 5 7 101.5 250 99.75%1 ").arg(c.values));
    }
}

TEST_F(RIVPackage, StopsAndUnwritableFilesReportTheirStatus)
{
    // The reach has parameter number 3 and RIV_3 is made active below. Without an active parameter
    // the template writer would return -1 before it could be stopped or fail to open its file.
    ASSERT_TRUE(riv->SaveCells(0, {reach(0, 4, 6, 1, 2, 0, 3)}, true));
    setActivePestParameters(model, QStringList{"RIV_3"});

    model.runSettings().stopRequested = true;
    // A stopped build returns 3 and keeps the rebuild mark set, so that a half-written file is not
    // taken for a finished one at the next run.
    EXPECT_EQ(write(), 3);
    EXPECT_EQ(riv->status(), ZModflowPackage::BuildCancelled);
    EXPECT_TRUE(riv->rebuildWanted());
    // Set to a finished state first, so that the cancelled state found afterwards can come from
    // nothing but the template call. The input file and the template have separate statuses.
    riv->setTemplateStatus(ZModflowPackage::FileBuilt);
    EXPECT_EQ(riv->WritePestTemplateFile(&log, folder()), 3);
    EXPECT_EQ(riv->templateStatus(), ZModflowPackage::BuildCancelled);
    EXPECT_EQ(riv->status(), ZModflowPackage::BuildCancelled);
    logText.clear();
    EXPECT_FALSE(riv->CheckModelData(&log));
    EXPECT_EQ(riv->status(), ZModflowPackage::CheckCancelled);
    EXPECT_TRUE(logText.endsWith(QStringLiteral("...Data Check Canceled by User.\r\n"))) << logText.toStdString();
    // The flag has to be cleared here, or the writes below would end with 3 and not reach the file
    // error they are meant to show.
    model.runSettings().stopRequested = false;

    logText.clear();
    // This folder is not created. QFile does not make missing directories when it opens a file for
    // writing, so the open fails on each platform alike.
    const QString missing = folder() + QStringLiteral("missing/");
    // Sets the mark directly, so that the result does not depend on what the cancelled runs above
    // left behind.
    riv->setRebuildWanted(true);
    EXPECT_EQ(riv->WriteInputFile(&log, missing), 5);
    EXPECT_EQ(riv->status(), ZModflowPackage::FileNotWritable);
    EXPECT_TRUE(logText.endsWith(QStringLiteral("Modflow River Package\r\n...Could not open the following file for "
                                                "writing.\r\n   %1modflow.riv\r\n")
                                     .arg(missing)))
        << logText.toStdString();
    logText.clear();
    EXPECT_EQ(riv->WritePestTemplateFile(&log, missing), 5);
    EXPECT_TRUE(logText.endsWith(QStringLiteral("Modflow River Package\r\n...Could not open the following file for "
                                                "writing.\r\n   %1pest.riv\r\n")
                                     .arg(missing)));
}

TEST_F(RIVPackage, TemplateAndSearchUseActiveParameterNumbers)
{
    // Numbers 0, negative, 10000 and 4 (not an active PEST parameter) keep their values.
    ASSERT_TRUE(riv->SaveCells(0,
                               {reach(0, 4, 6, 101.5, 250, 99.75, 3), reach(0, 5, 6, 1, 10, 0, 0),
                                reach(0, 6, 6, 1, 11, 0, -3), reach(0, 7, 6, 1, 12, 0, 10000),
                                reach(0, 8, 6, 1, 13, 0, 4)},
                               true));
    ASSERT_TRUE(riv->SaveCells(1, {reach(1, 1, 1, 1, 50, 0, 3), reach(1, 2, 1, 1, 7, 0, 4)}, true));
    ASSERT_TRUE(riv->SaveCells(2, {reach(1, 1, 1, 1, 1000, 0, 3)}, true));
    riv->SetPeriodStatus(2, 1, 0);  // stored, not used: not searched

    // The value after the @ is the mean conductance over the used periods: (250 + 50) / 2 = 150
    // for number 3 and (13 + 7) / 2 = 10 for number 4. Period 3's 1000 would have raised the first
    // to about 433. Numbers 0, -3 and 10000 give no parameter.
    EXPECT_EQ(riv->SearchPestParameters(false), QStringList({"RIV_3@150", "RIV_4@10"}));
    EXPECT_TRUE(riv->SearchPestParameters(true).isEmpty());
    // With no active parameter there is nothing to estimate: the result is -1, and neither a log
    // line nor a file is produced.
    EXPECT_EQ(riv->WritePestTemplateFile(&log, folder()), -1);
    EXPECT_TRUE(logText.isEmpty());
    EXPECT_FALSE(QFile::exists(project.folder.filePath("pest.riv")));

    // RIV_10000 is made active as well, to show that the number 10000 is passed over because of
    // its value and not for want of an active parameter.
    setActivePestParameters(model, QStringList{"RIV_3", "RIV_10000"});
    EXPECT_EQ(riv->SearchPestParameters(true), QStringList({"RIV_3@150"}));
    EXPECT_EQ(riv->WritePestTemplateFile(&log, folder()), 1) << logText.toStdString();
    EXPECT_EQ(riv->templateStatus(), ZModflowPackage::FileBuilt);
    EXPECT_TRUE(logText.startsWith(QStringLiteral("Build template file pest.riv for Modflow River Package.\r\n")));
    const QStringList lines = fileLines("pest.riv");
    // Thirteen lines: three at the head, an ITMP line for each of periods 1 and 2, their five and
    // two reaches, and the single line of period 3.
    ASSERT_EQ(lines.size(), 3 + 2 + 5 + 2 + 1);
    EXPECT_EQ(lines.at(0), QStringLiteral("ptf !"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("#Modflow River Package Template File; Built by ")));
    // The parameter field stands in the place of the conductance 250. PEST finds it by the
    // delimiter declared in the first line and fills the whole width between the marks, so the
    // padding after the name sets the room for digits.
    EXPECT_EQ(lines.at(4),
              QStringLiteral("1 5 7 101.5 ! RIV_3       ! 99.75 -- 6. Layer Row Column Stage Cond Rbot [RBDTHK] [RIVDEN]"));
    EXPECT_EQ(lines.at(5), QStringLiteral("1 6 7 1 10 0 "));
    EXPECT_EQ(lines.at(6), QStringLiteral("1 7 7 1 11 0 "));
    EXPECT_EQ(lines.at(7), QStringLiteral("1 8 7 1 12 0 "));
    EXPECT_EQ(lines.at(8), QStringLiteral("1 9 7 1 13 0 "));
    EXPECT_EQ(lines.at(10), QStringLiteral("2 2 2 1 ! RIV_3       ! 0 -- 6. Layer Row Column Stage Cond Rbot [RBDTHK] [RIVDEN]"));
    // Reaches are stored for period 3, but the period is not in use, so the template reuses period
    // 2 just as the input file would.
    EXPECT_EQ(lines.at(12), QStringLiteral("-1  0  -- 5. ITMP NP. Stress Period 3 "));
}

TEST_F(RIVPackage, CheckReportsEachFindingWithItsCells)
{
    ASSERT_TRUE(riv->SaveCells(0,
                               {reach(0, 4, 6, 10, 0, 5), reach(1, 9, 9, 10, -1, 5), reach(0, 0, 0, 10, 1, 5),
                                reach(0, 0, 1, 10, 1, 5), reach(0, 3, 3, 5, 1, 5), reach(0, 3, 4, 4, 1, 5)},
                               true));
    // In an active cell this reach would give two findings, conductance 0 and stage 1 below bottom
    // 5. Being in a no-flow cell it is reported for that alone.
    ASSERT_TRUE(riv->SaveCells(2, {reach(0, 0, 1, 1, 0, 5)}, true));
    EXPECT_FALSE(riv->CheckModelData(&log));
    // The whole log is compared, which fixes the order of the findings: errors before warnings
    // within a period. The reach whose stage equals its riverbed bottom, 5 and 5, is absent,
    // because only a lower stage is reported.
    EXPECT_EQ(logText, QStringLiteral("Modflow River Package\r\n"
                                      "- Stress Period 1\r\n"
                                      "  [Error] Riverbed conductance <= 0 in the following cells:\r\n"
                                      "  [1, 5, 7]\r\n"
                                      "  [2, 10, 10]\r\n"
                                      "  [Error] The following river cells are constant head cells:\r\n"
                                      "  [1, 1, 1]\r\n"
                                      "  [Warning] The following river cells are no-flow cells:\r\n"
                                      "  [1, 1, 2]\r\n"
                                      "  [Warning] River stage is lower than the elevation of the riverbed bottom in "
                                      "the following cells:\r\n"
                                      "  [1, 4, 5]\r\n"
                                      "- Stress Period 2\r\n"
                                      "  Data of the previous period will be used for simulation.\r\n"
                                      "- Stress Period 3\r\n"
                                      "  [Warning] The following river cells are no-flow cells:\r\n"
                                      "  [1, 1, 2]\r\n"));

    // Warnings alone pass; an inactive reach's conductance is listed only beside an active one's;
    // a reach outside the grid is an error; an empty used period passes.
    struct Case {
        QVector<ZModflowRIVCell> cells;
        bool passed;
        QString findings;
    };
    const QList<Case> cases{
        {{reach(0, 3, 4, 4, 1, 5)}, true,
         "  [Warning] River stage is lower than the elevation of the riverbed bottom in the following cells:\r\n"
         "  [1, 4, 5]\r\n"},
        {{reach(0, 3, 3, 5, 1, 5)}, true, "  [Pass]\r\n"},
        {{}, true, "  [Pass]\r\n"},
        {{reach(1, 2, 10, 5, 1, 5)}, false,
         "  [Error] The following river cells lie outside the model grid:\r\n  [2, 3, 11]\r\n"},
    };
    // Takes period 3 out of use, so that the outcome of each case depends on the reaches saved for
    // period 1.
    riv->SetPeriodStatus(2, 1, 0);
    for (const Case& c : cases) {
        ASSERT_TRUE(riv->SaveCells(0, c.cells, true));
        logText.clear();
        EXPECT_EQ(riv->CheckModelData(&log), c.passed) << c.findings.toStdString();
        // Just the beginning is compared, as the lines of the two later periods follow the
        // findings.
        EXPECT_TRUE(logText.startsWith(QStringLiteral("Modflow River Package\r\n- Stress Period 1\r\n") + c.findings))
            << logText.toStdString();
    }
    logText.clear();
    EXPECT_FALSE(riv->CheckModelData(nullptr));
}

TEST_F(RIVPackage, StreamFormIsFieldByFieldInStoredOrder)
{
    ZModflowRIVCell cell = reach(1, 2, 3, 4.5, 6.5, 3.25, 7);
    cell.name = "N";
    cell.m_id = "id";
    cell.Condfact = 0.5;
    cell.density = 1025;
    cell.RiverbedSedimentThickness = 2;
    cell.cellindex2D = 23;
    cell.cellindex3D = 123;
    cell.conc = {1.5, ModflowCell::NoValue, 0.25};
    QByteArray expected;
    {
        XDataStream s(&expected, QIODevice::WriteOnly);
        // The field order is a storage format and differs from the constructor's: layer, column,
        // row, the two cell indices, then stage, riverbed bottom and conductance. The
        // concentrations are preceded by their count as an unsigned 32-bit number. Reordering two
        // fields in the operators would make stored projects unreadable.
        s << 2.0 << QString("N") << QString("id") << qint32(1) << qint32(3) << qint32(2) << qint32(23) << qint32(123)
          << 4.5 << 3.25 << 6.5 << 0.5 << 1025.0 << 2.0 << qint32(7) << quint32(3) << 1.5 << ModflowCell::NoValue
          << 0.25;
    }
    QByteArray written;
    {
        XDataStream s(&written, QIODevice::WriteOnly);
        s << cell;
    }
    EXPECT_EQ(written, expected);
    // Four bytes less leaves the last concentration incomplete. The reader must show this in the
    // stream status, from which a caller can tell a damaged record from a short one.
    XDataStream cut(expected.left(expected.size() - 4));
    ZModflowRIVCell read;
    cut >> read;
    EXPECT_NE(cut.status(), QDataStream::Ok);

    // Stored and loaded: three concentrations stay three, the indices follow the grid.
    ASSERT_TRUE(riv->SaveCells(0, {cell}, true));
    bool found = false;
    const QVector<ZModflowRIVCell> loaded = riv->LoadCells(0, found);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.at(0).conc, cell.conc);
    EXPECT_EQ(loaded.at(0).Rbot, 3.25);
    EXPECT_EQ(loaded.at(0).RiverbedSedimentThickness, 2.0);
    // The expected indices are worked out from column 3, row 2 and layer 1 of the ten by ten grid:
    // 3 + 20 = 23 in the layer and 3 + 120 = 123 in the model.
    EXPECT_EQ(loaded.at(0).cellindex2D, 3 + 2 * 10);
    EXPECT_EQ(loaded.at(0).cellindex3D, 3 + (2 + 10) * 10);
}

TEST_F(RIVPackage, OlderStoredFormsLoadAndAreRewrittenCurrent)
{
    // Version 1.0: the cells inside the header, which has no "CellDataVersion".
    const QByteArray document = testsupport::versionOneCells(
        {{"River", {{"Layer", toBase64Value(1)},
                    {"Row", toBase64Value(2)},
                    {"Stage", toBase64Value(8.0)},
                    {"Cond", toBase64Value(9.0)},
                    {"conc", toBase64Value(QList<double>{1, 2, 3})}}}}, false);
    // The old document goes into the row that now holds just the header, so the loader has to tell
    // the forms apart by content and not by row name.
    ASSERT_TRUE(riv->writeCellsRow(0, riv->cellsHeaderName(), document));
    // Version 2.0: one "_cellsBIN" row.
    QByteArray single;
    {
        XDataStream s(&single, QIODevice::WriteOnly);
        s << QList<ZModflowRIVCell>{reach(0, 1, 1, 5, 6, 4)};
    }
    // Set before the header is written, so that period 2's header and its single cell row belong
    // to the same form.
    riv->setCellDataVersion(2.0);
    ASSERT_TRUE(riv->writeCellsHeader(1, 1));
    ASSERT_TRUE(riv->writeCellsRow(1, riv->cellsSingleRowName(), single));

    bool found = false;
    QVector<ZModflowRIVCell> xml = riv->LoadCells(0, found);
    ASSERT_EQ(xml.size(), 1);
    // Loading takes over the version of the period it reads, so this value changes from one
    // LoadCells call to the next.
    EXPECT_EQ(riv->cellDataVersion(), 1.0);
    EXPECT_EQ(xml.at(0).Stage, 8.0);
    // Members the old document does not name keep their defaults: Condfact is 1, and the column is
    // 0, which gives the cell index (2 + 10) * 10 = 120 below.
    EXPECT_EQ(xml.at(0).Condfact, 1.0);
    ASSERT_EQ(xml.at(0).conc.size(), 100);
    // The three stored concentrations fill the first three of the hundred places and the rest are
    // marked as no value.
    EXPECT_EQ(xml.at(0).conc.at(2), 3.0);
    EXPECT_EQ(xml.at(0).conc.at(3), ModflowCell::NoValue);
    EXPECT_EQ(xml.at(0).cellindex3D, (2 + 10) * 10);
    const QVector<ZModflowRIVCell> binary = riv->LoadCells(1, found);
    ASSERT_EQ(binary.size(), 1);
    EXPECT_EQ(binary.at(0).Rbot, 4.0);

    for (int period : {0, 1}) {
        // The period is loaded first and the result saved back, which is the whole conversion:
        // saving writes the current form whatever form was read.
        ASSERT_TRUE(riv->SaveCells(period, riv->LoadCells(period, found), true));
        const QString header = QString::fromUtf8(riv->readCellsHeaderDocument(period));
        EXPECT_TRUE(header.contains(QStringLiteral("CellDataVersion"))) << period;
        EXPECT_FALSE(header.contains(QStringLiteral("River"))) << period;
        EXPECT_EQ(riv->countCellChunks(period), 1);
    }
    // The old single row of period 2 must be gone after the save. If it stayed, the period would
    // hold two sets of cells.
    EXPECT_FALSE(ModelDataStore::modelDataExists(&model, riv->cellsSingleRowName(), -1, 1, -1));
    EXPECT_EQ(riv->LoadCells(0, found).at(0).Stage, 8.0);
    EXPECT_EQ(riv->LoadCells(1, found).at(0).Rbot, 4.0);
}

TEST_F(RIVPackage, PeriodsDisplayAndSavedStatus)
{
    ASSERT_TRUE(riv->SaveCells(0, {reach(0, 1, 1, 5, 6, 4), reach(0, 2, 2, 5, 0, 4), reach(0, 3, 3, 5, -1, 4)}, true));
    ASSERT_TRUE(riv->SaveCells(1, {reach(1, 1, 1, 9, 9, 9)}, true));
    riv->SetPeriodStatus(1, 1, 0);
    // Period 2 has a reach of its own but is not in use, so loading it brings period 1's three
    // reaches, recognisable by their stage of 5.
    ASSERT_TRUE(riv->LoadData(1, 0, -1, false, false));
    ASSERT_EQ(riv->m_Cells.size(), 3);
    EXPECT_EQ(riv->m_Cells.at(0).Stage, 5.0);
    // All three reaches stay in m_Cells. The two with conductance 0 and -1 are left out of the
    // drawing list, not out of the data.
    ASSERT_EQ(riv->displayCells().size(), 1) << "reaches without conductance are not drawn";
    EXPECT_EQ(riv->displayCells().at(0).values[0], 1.0);
    EXPECT_EQ(riv->GetCellValue(1 + 1 * 10, 1), 5.0);
    EXPECT_EQ(riv->GetCellValue(1 + 1 * 10, 6), 0.0);

    // Saving period 3 stores the mark that it is used with the settings of the same save.
    ASSERT_TRUE(riv->LoadData(2, 0, -1, false, false));
    ASSERT_TRUE(riv->SaveData(2, 0, -1));
    // The marks in memory are dropped, so that the settings read back next are the one source from
    // which period 3 can be known as used.
    riv->setPeriodDataStatus({});
    riv->GetBasicSettingsXML();
    EXPECT_TRUE(riv->PeriodInUse(2));
    // Periods 1 and 3 now hold three reaches each. The count is 3 and not 6, so the periods are
    // not added up.
    EXPECT_EQ(riv->GetSinkSourceCount(), 3);
}

TEST_F(RIVPackage, TransportSourcesCarryConcentrations)
{
    ZModflowRIVCell cell = reach(1, 2, 3, 1, 1, 0);
    cell.conc[0] = 7.5;
    ASSERT_TRUE(riv->SaveCells(0, {cell, reach(0, 0, 0, 1, 0, 0)}, true));
    // Asked for period 2, which has no reaches, so the sources are those of period 1. The reach
    // without conductance is among them, unlike in the drawing list.
    const QList<ss> sources = riv->GetSinkSourceCells(nullptr, 1);
    ASSERT_EQ(sources.size(), 2);
    // MT3DMS identifies a river source by type 4.
    EXPECT_EQ(sources.at(0).ITYPE, 4);
    EXPECT_EQ(sources.at(0).cellindex3D, 3 + (2 + 10) * 10);
    EXPECT_EQ(sources.at(0).cellindex2D, 3 + 2 * 10);
    EXPECT_EQ(sources.at(0).conc.at(0), 7.5);
    riv->Active = false;
    EXPECT_TRUE(riv->GetSinkSourceCells(nullptr, 0).isEmpty());
    // Switched on again so that the second empty list can be due to the concentration setting
    // alone.
    riv->Active = true;
    riv->setIncludeConcInTransportModel(false);
    EXPECT_TRUE(riv->GetSinkSourceCells(nullptr, 0).isEmpty());
}

TEST_F(RIVPackage, AutoLayerFollowsTheRiverbedBottom)
{
    storeLayer("MDT_CellBottom", 0, constant(0.0));
    storeLayer("MDT_CellBottom", 1, constant(-10.0));
    // Stage above layer 1's bottom, riverbed bottom below it; layer 1 is no-flow at row 1, column 2.
    riv->m_Cells = {reach(0, 5, 5, 5, 1, -5), reach(1, 5, 6, 5, 1, 3), reach(0, 0, 1, 5, 1, 3)};
    // The reaches were put into the package's list without being saved. AutoLayer stores them
    // under the current period, here the second, and marks it as used.
    model.grid().currentStressPeriod = 1;
    riv->AutoLayer(false);
    EXPECT_TRUE(riv->PeriodInUse(1));
    bool found = false;
    const QVector<ZModflowRIVCell> stored = riv->LoadCells(1, found);
    ASSERT_EQ(stored.size(), 3);
    // The riverbed bottom -5 lies below layer 1's bottom at 0 and above layer 2's at -10, so the
    // reach moves down. A choice by the stage of 5 would have left it where it was.
    EXPECT_EQ(stored.at(0).Layer, 1);
    EXPECT_EQ(stored.at(0).cellindex3D, 5 + (5 + 10) * 10);
    // A reach can move up too: its bottom at 3 is above layer 1's bottom, so it leaves layer 2.
    EXPECT_EQ(stored.at(1).Layer, 0);
    EXPECT_EQ(stored.at(2).Layer, 1) << "an inactive layer is never chosen";
}

}  // namespace
