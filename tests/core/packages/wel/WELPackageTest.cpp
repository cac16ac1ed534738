/*
 * Checks the well package from its stored cells to its files and back. Tests put wells in through
 * SaveCells, by setting m_Cells, or by writing database rows and import files by hand, and then
 * compare what the loaders, the written files, the log and the display cells give. Each test gets
 * a fresh fixture object, while steps within a test build on what earlier steps stored, so their
 * order matters. Layers, rows, columns and periods count from 0 in the code and from 1 in the
 * files and the log.
 */
#include "core/packages/wel/ZModflowWELPackage.h"

#include "core/storage/ZDatabase.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/XDataStream.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/list/ListPackageTestProject.h"
#include "core/model/ModelDataStore.h"
#include "support/PestParameters.h"
#include "support/RecordingInteraction.h"
#include "support/VersionOneCells.h"

#include <gtest/gtest.h>

#include <QFile>

#include <tuple>

namespace {

// Indices count from 0, so well(1, 2, 3, q) appears in a file as "2 3 4". The density is left at 0
// and parameter 0 means the well belongs to no parameter; tests that need a density or a name set
// it afterwards.
ZModflowWELCell well(int layer, int row, int column, double rate, int parameter = 0)
{
    ZModflowWELCell w(layer, row, column, rate, 0.0);
    w.parameterNumber = parameter;
    return w;
}

// A 10 x 10 grid of two layers and three stress periods with its well package.
class WELPackage : public ListPackageTestProject<ZModflowWELPackage>
{
protected:
    // The numbers in the tests rest on this grid: a cell's index is Column + 10 * (Row + 10 *
    // Layer), and one layer holds 100 cells.
    WELPackage() : ListPackageTestProject(2, 10, 10, 3, 10.0, 10.0) {}

    // Member initialisers run after the base class's constructor, so the base's pointer can be
    // copied here. It is a second name for the same package, not a second owner.
    ZModflowWELPackage* wel = package;
};

// The output file name is cleared first, to show that building the name file line also fills in
// the default name and leaves it in the package.
TEST_F(WELPackage, IdentityAndNameFileLine)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::WEL), wel);
    EXPECT_EQ(wel->key(), QStringLiteral("MDT_WEL"));
    EXPECT_EQ(wel->color0(), QColor(255, 0, 0));
    EXPECT_EQ(wel->color1(), QColor(125, 125, 125));
    EXPECT_EQ(wel->color2(), QColor(0, 0, 255));
    wel->m_qsOutputFileName.clear();
    EXPECT_EQ(wel->GetNameFileEntry(), QStringLiteral("WEL") + QString(14, ' ') + QStringLiteral("126 modflow.wel\r\n"));
    EXPECT_EQ(wel->m_qsOutputFileName, QStringLiteral("modflow.wel"));
    // A new well already holds 100 concentration slots. The storage tests compare against this
    // default list.
    EXPECT_EQ(ZModflowWELCell().conc.size(), 100);
}

TEST_F(WELPackage, InputFileLines)
{
    QVector<ZModflowWELCell> wells;
    // The columns wrap after ten, so wells 10 and 11 fall in the cells of wells 0 and 1. The
    // expected count of 12 shows that wells sharing a cell are counted one by one.
    for (int i = 0; i < 12; ++i)
        wells << well(0, 0, i % 10, -1.5 * (i + 1));
    ASSERT_TRUE(wel->SaveCells(0, wells, true));
    model.GetMt3dData()->WELDENS = 1;
    // The header is asked for directly, without writing a file, so only the effect of WELDENS on
    // the option text is looked at.
    EXPECT_EQ(wel->headerLine(wel->GetSinkSourceCount()),
              QStringLiteral("12 508 AUX WELDENS NOPRINT -- 2. MXACTW IWELCB [Option]\r\n"));

    // Data only in period 2 of 3; an unnamed well at layer 2, row 3, column 4 is named 123.
    model.GetMt3dData()->WELDENS = 0;
    // Without this, period 1 would still hold the twelve wells and its line could not read "0 0".
    wel->clearData();
    // The name that stands in for a missing one is the cell's index: 3 + 10 * (2 + 10 * 1) = 123.
    // The corner well at row 10, column 10 of layer 1 likewise becomes 9 + 10 * 9 = 99.
    ZModflowWELCell unnamed = well(1, 2, 3, 2.5E-7);
    ZModflowWELCell named = well(0, 0, 0, -100);
    named.name = QStringLiteral("P1");
    ASSERT_TRUE(wel->SaveCells(1, {unnamed, named, well(0, 9, 9, 0)}, true));
    EXPECT_EQ(write(), 1) << logText.toStdString();
    EXPECT_EQ(wel->status(), ZModflowPackage::FileBuilt);
    EXPECT_FALSE(wel->rebuildWanted());
    const QStringList lines = fileLines("modflow.wel");
    // A comment line and a header, one line for each of the three periods, and the three wells of
    // period 2.
    ASSERT_EQ(lines.size(), 2 + 3 + 3);
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("#Modflow Well Package Input File; Built by ")));
    EXPECT_EQ(lines.at(1), QStringLiteral("3 508 NOPRINT -- 2. MXACTW IWELCB [Option]"));
    // Period 1 has no earlier period to repeat, so it must say 0 wells; period 3 can say -1 and
    // keep period 2's wells.
    EXPECT_EQ(lines.at(2), QStringLiteral("0 0  -- 5. ITMP NP. Stress Period 1"));
    EXPECT_EQ(lines.at(3), QStringLiteral("3 0  -- 5. ITMP NP. Stress Period 2"));
    EXPECT_EQ(lines.at(4), QStringLiteral("2 3 4 2.5E-07 123  -- 6. Layer Row Column Q [WELDENS] [WELLID]"));
    // Only the first well line of a period carries the column legend. The others end in the single
    // blank that would come before it.
    EXPECT_EQ(lines.at(5), QStringLiteral("1 1 1 -100 P1 "));
    EXPECT_EQ(lines.at(6), QStringLiteral("1 10 10 0 99 "));
    EXPECT_EQ(lines.at(7), QStringLiteral("-1 0  -- 5. ITMP NP. Stress Period 3"));
    EXPECT_TRUE(logText.startsWith(QStringLiteral("Build input file modflow.wel for Modflow Well Package.\r\n")));

    // Without the build flag nothing is written.
    logText.clear();
    // The finished write above left the rebuild flag down, so this call returns -1 and does not
    // touch the log.
    EXPECT_EQ(wel->WriteInputFile(&log, folder()), -1);
    EXPECT_TRUE(logText.isEmpty());
}

// A parameter is listed as WEL_number@value, and the flag passed to the search limits the list to
// parameters that are active in the project. The template puts a marker in place of a rate just
// for those.
TEST_F(WELPackage, TemplateMarksOnlyDefinedParameters)
{
    ASSERT_TRUE(wel->SaveCells(0, {well(0, 0, 0, -100, 3), well(0, 1, 0, -300, 3), well(0, 2, 0, 50, 1),
                                   well(0, 3, 0, 7, 5), well(0, 4, 0, 8, 10000)},
                                true));
    // Sorted by number, not by the order of the wells. Parameter 3 has two wells, and its value is
    // their mean: (-100 - 300) / 2 = -200. The number 10000 is not taken as a parameter, so its
    // well is not listed.
    EXPECT_EQ(wel->SearchPestParameters(false),
              QStringList({"WEL_1@50", "WEL_3@-200", "WEL_5@7"}));
    // No parameter is active yet, so the limited search is empty, and the template writer then
    // returns -1 without creating a file.
    EXPECT_TRUE(wel->SearchPestParameters(true).isEmpty());
    EXPECT_EQ(wel->WritePestTemplateFile(&log, folder()), -1);
    EXPECT_FALSE(QFile::exists(project.folder.filePath("pest.wel")));

    setActivePestParameters(model, QStringList{"WEL_5"});
    EXPECT_EQ(wel->SearchPestParameters(true), QStringList({"WEL_5@7"}));
    EXPECT_EQ(wel->WritePestTemplateFile(&log, folder()), 1) << logText.toStdString();
    EXPECT_EQ(wel->templateStatus(), ZModflowPackage::FileBuilt);
    const QStringList lines = fileLines("pest.wel");
    // Three lines come first (the ptf line, the comment and the header), then three period lines
    // and five wells. Period 1's line is at 3, so its wells run from 4 to 8.
    ASSERT_EQ(lines.size(), 3 + 3 + 5);
    EXPECT_EQ(lines.at(0), QStringLiteral("ptf !"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("#Modflow Well Package Template File; Built by ")));
    // This well has parameter 3, which is not active, so its rate stays a plain number.
    EXPECT_EQ(lines.at(4), QStringLiteral("1 1 1 -100  -- 6. Layer Row Column Q [WELDENS]"));
    EXPECT_EQ(lines.at(7), QStringLiteral("1 4 1 ! WEL_5       ! "));
    // The well numbered 10000 also keeps its rate as a number.
    EXPECT_EQ(lines.at(8), QStringLiteral("1 5 1 8 "));
}

// The input file and the template each keep a status of their own. The first is set by hand to
// FileBuilt, so that a cancelled template which wrote to the wrong one would show.
TEST_F(WELPackage, AStoppedTemplateReportsItselfAndLeavesTheInputFileStatus)
{
    ASSERT_TRUE(wel->SaveCells(0, {well(0, 0, 0, -100, 5)}, true));
    setActivePestParameters(model, QStringList{"WEL_5"});
    wel->setStatus(ZModflowPackage::FileBuilt);
    // The stop is requested before the build starts, so the writer meets it during its own run and
    // returns 3, not the 1 of a finished template.
    model.runSettings().stopRequested = true;
    EXPECT_EQ(wel->WritePestTemplateFile(&log, folder()), 3);
    EXPECT_EQ(wel->templateStatus(), ZModflowPackage::BuildCancelled);
    EXPECT_EQ(wel->status(), ZModflowPackage::FileBuilt);
    EXPECT_TRUE(logText.contains(QStringLiteral("...Build Canceled by User.\r\n")));
}

TEST_F(WELPackage, CheckJudgesPumpingWellsByIbound)
{
    // One layer of values, indexed Column + 10 * Row. Only layer 1 is overwritten below, so the
    // well in layer 2 still stands on an active cell and must not be reported.
    QList<double> ibound(QVector<double>(100, 1.0).toList());
    ibound[0] = -1;  // layer 1, row 1, column 1
    ibound[1] = 0;   // column 2
    ibound[2] = 0;   // column 3: its well pumps nothing
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, ibound));
    // One well for each case: pumping in a constant head cell (error), pumping in a no-flow cell
    // (warning), a zero rate in a no-flow cell (no message), and pumping in an active cell (no
    // message).
    ASSERT_TRUE(wel->SaveCells(0, {well(0, 0, 0, -5), well(0, 0, 1, 3), well(0, 0, 2, 0), well(1, 0, 0, -5)}, true));
    // Period 2 is left without data, so the check has to say that it repeats the previous period.
    ASSERT_TRUE(wel->SaveCells(2, {well(0, 0, 3, -5)}, true));

    EXPECT_FALSE(wel->CheckModelData(&log));
    EXPECT_EQ(logText, QStringLiteral("Modflow Well Package\r\n"
                                      "- Stress Period 1\r\n"
                                      "  [Error] The following Well cells are constant head cells:\r\n"
                                      "  [1, 1, 1]\r\n"
                                      "  [Warning] The following Well cells are no-flow cells:\r\n"
                                      "  [1, 1, 2]\r\n"
                                      "- Stress Period 2\r\n"
                                      "  Data of the previous period will be used for simulation.\r\n"
                                      "- Stress Period 3\r\n"
                                      "  [Pass]\r\n"));
    // The log may be null; the verdict must be the same without one.
    EXPECT_FALSE(wel->CheckModelData(nullptr));
}

TEST_F(WELPackage, StorageCountsAndTransportSources)
{
    QVector<ZModflowWELCell> three{well(0, 0, 0, -1), well(0, 0, 1, 2), well(0, 0, 2, 0)};
    // 3 + 3 + 1 = 7 wells. The repeated cells are meant to count again.
    QVector<ZModflowWELCell> seven = three + three + QVector<ZModflowWELCell>{well(1, 1, 1, 4)};
    ASSERT_TRUE(wel->SaveCells(0, three, true));
    ASSERT_TRUE(wel->SaveCells(1, seven, true));
    ASSERT_TRUE(wel->SaveCells(2, seven.mid(0, 5), true));
    // The count is the largest of the periods, here 3, 7 and 5, not their sum.
    EXPECT_EQ(wel->GetSinkSourceCount(), 7);
    wel->SetPeriodStatus(1, 1, 0);  // stored but not used
    // With period 2 switched off the largest of the remaining counts, 3 and 5, is taken.
    EXPECT_EQ(wel->GetSinkSourceCount(), 5);

    // Only the second well gets a concentration. The first keeps the default list and must not
    // turn into a transport source, so one of the two is returned.
    QVector<ZModflowWELCell> sources = {well(0, 0, 0, -1), well(1, 2, 3, 2)};
    sources[1].conc[0] = 7.5;
    ASSERT_TRUE(wel->SaveCells(0, sources, true));
    const QList<ss> list = wel->GetSinkSourceCells(nullptr, 0);
    ASSERT_EQ(list.size(), 1);
    // 2 is the number MT3DMS gives to wells in its list of source types.
    EXPECT_EQ(list.at(0).ITYPE, 2);
    EXPECT_EQ(list.at(0).cellindex3D, 3 + (2 + 1 * 10) * 10);
    EXPECT_EQ(list.at(0).conc.at(0), 7.5);
    // The flag and Active each suppress the sources alone, so the flag is set back before the
    // package is made inactive.
    wel->setIncludeConcInTransportModel(false);
    EXPECT_TRUE(wel->GetSinkSourceCells(nullptr, 0).isEmpty());
    wel->setIncludeConcInTransportModel(true);
    wel->Active = false;
    EXPECT_TRUE(wel->GetSinkSourceCells(nullptr, 0).isEmpty());
}

TEST_F(WELPackage, OlderStoredFormsRead)
{
    // Version 1.0: one element per well; a conc list of 3 values reads as 100.
    const QByteArray document = testsupport::versionOneCells(
        {{"Well", {{"Layer", toBase64Value(1)},
                    {"Row", toBase64Value(2)},
                    {"Q", toBase64Value(-42.0)},
                    {"conc", toBase64Value(QList<double>{1, 2, 3})}}}});
    // In this older form the document sits in the period's header row itself, with no chunk rows
    // beside it.
    ASSERT_TRUE(wel->writeCellsRow(0, wel->cellsHeaderName(), document));
    bool found = false;
    const QVector<ZModflowWELCell> read = wel->LoadCells(0, found);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.at(0).Q, -42.0);
    // The document gives layer 1 and row 2 but no column, which reads as 0, so the index is (2 +
    // 10 * 1) * 10 = 120.
    EXPECT_EQ(read.at(0).cellindex3D, (2 + 10) * 10);
    ASSERT_EQ(read.at(0).conc.size(), 100);
    EXPECT_EQ(read.at(0).conc.at(2), 3.0);
    // The slots after the three stored values are filled with NoValue, the mark for "not given",
    // and not with 0, which would be a real concentration.
    EXPECT_EQ(read.at(0).conc.at(3), ModflowCell::NoValue);
    EXPECT_EQ(read.at(0).conc.last(), ModflowCell::NoValue);
}

// A chunk of two wells as the stream lays them out (a count, then the wells field by field), the
// first with the default concentrations stored in full (as every earlier version wrote them) or
// as the count 0 alone, the second with one slot given.
QByteArray twoWellChunk(bool defaultInFull, const QList<double>& custom)
{
    QByteArray chunk;
    XDataStream s(&chunk, QIODevice::WriteOnly);
    s << quint32(2);
    // The column is stored before the row: 0, 3, 2 is layer 0, column 3, row 2. The two indices
    // follow, 3 + 10 * 2 = 23 in the layer and the same in the grid, as this is the top layer.
    s << 2.0 << QString() << QString() << qint32(0) << qint32(3) << qint32(2) << qint32(23) << qint32(23) << -4.5
      << 0.0 << qint32(0);
    if (defaultInFull) {
        s << qint32(100);
        for (int i = 0; i < 100; ++i)
            s << ModflowCell::NoValue;
    } else {
        // A count of 0 stands for the whole default list, not for a well without slots.
        s << qint32(0);
    }
    // Layer 1, column 0, row 9, so the index is 90 in the layer and 190 in the grid. One slot
    // differs from the default, so the list is written in full in both forms.
    s << 2.0 << QString("P1") << QString() << qint32(1) << qint32(0) << qint32(9) << qint32(90) << qint32(190)
      << 2.5E-7 << 1025.0 << qint32(0);
    s << qint32(100);
    for (double c : custom)
        s << c;
    return chunk;
}

// Rows as earlier versions stored them (header, then one chunk with every default concentration
// written out) load, write the same file and are stored again with the default slots compact; the
// compact rows load to the same wells and the same file.
TEST_F(WELPackage, RowsStoredInFullLoadTheSameAndAreStoredAgainCompactly)
{
    // The list shares its data with the default until the next line changes a slot and so gives it
    // a copy of its own.
    QList<double> custom = ZModflowWELCell().conc;
    custom[1] = 0.125;
    const QByteArray chunk = twoWellChunk(true, custom);
    wel->setCellDataVersion(2.1);
    // The rows are written by hand, since SaveCells would store the compact form. The period must
    // then also be marked as used, or the file would not take its wells.
    ASSERT_TRUE(wel->writeCellsHeader(1, 2));
    ASSERT_TRUE(wel->writeCellsRow(1, wel->cellsChunkName(0), chunk));
    wel->SetPeriodStatus(1, 1, 1);

    bool found = false, intact = false;
    const QVector<ZModflowWELCell> read = wel->LoadCells(1, found, intact);
    ASSERT_TRUE(intact);
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.at(0).Q, -4.5);
    // Equal values would not be enough here: sharing means that many wells with default
    // concentrations hold one list between them.
    EXPECT_TRUE(read.at(0).conc.isSharedWith(ZModflowWELCell().conc)) << "the default list is shared, not decoded";
    EXPECT_EQ(read.at(1).name, QStringLiteral("P1"));
    EXPECT_EQ(read.at(1).density, 1025.0);
    EXPECT_EQ(read.at(1).conc, custom);

    EXPECT_EQ(write(), 1) << logText.toStdString();
    const QStringList lines = fileLines("modflow.wel");
    ASSERT_EQ(lines.size(), 2 + 3 + 2);
    EXPECT_EQ(lines.at(1), QStringLiteral("2 508 NOPRINT -- 2. MXACTW IWELCB [Option]"));
    EXPECT_EQ(lines.at(2), QStringLiteral("0 0  -- 5. ITMP NP. Stress Period 1"));
    EXPECT_EQ(lines.at(3), QStringLiteral("2 0  -- 5. ITMP NP. Stress Period 2"));
    EXPECT_EQ(lines.at(4), QStringLiteral("1 3 4 -4.5 23  -- 6. Layer Row Column Q [WELDENS] [WELLID]"));
    EXPECT_EQ(lines.at(5), QStringLiteral("2 10 1 2.5E-07 P1 "));
    EXPECT_EQ(lines.at(6), QStringLiteral("-1 0  -- 5. ITMP NP. Stress Period 3"));

    // The first line is left out of the comparison because it describes the program build and not
    // the wells.
    const QStringList fileOfFullRows = lines.mid(1);  // after the line naming the build

    ASSERT_TRUE(wel->SaveCells(1, read, true));
    QByteArray stored;
    ASSERT_TRUE(wel->readCellsRow(1, wel->cellsChunkName(0), stored));
    EXPECT_EQ(stored, twoWellChunk(false, custom));
    // The 100 doubles of the first well, 8 bytes each, are gone. Its count takes the same space
    // whether it says 100 or 0.
    EXPECT_EQ(stored.size(), chunk.size() - 100 * 8);
    const QVector<ZModflowWELCell> again = wel->LoadCells(1, found, intact);
    ASSERT_TRUE(intact);
    ASSERT_EQ(again.size(), 2);
    EXPECT_TRUE(again.at(0).conc.isSharedWith(ZModflowWELCell().conc));
    EXPECT_EQ(again.at(0).Q, -4.5);
    EXPECT_EQ(again.at(1).conc, custom);
    EXPECT_EQ(again.at(1).name, QStringLiteral("P1"));
    // The write above left the flag down, and a write without it would leave the old file in
    // place, which would match by itself.
    wel->setRebuildWanted(true);
    EXPECT_EQ(write(), 1) << logText.toStdString();
    EXPECT_EQ(fileLines("modflow.wel").mid(1), fileOfFullRows);

    // A chunk whose compressed bytes are damaged does not load (nor part of it).
    {
        // The connection lives only in this block, so it is closed before the cells are read
        // again.
        ZDatabase db(project.path);
        // Replaces the last byte by one that surely differs: 00 becomes 01 and other values become
        // 00. The length stays the same, so the damage can't be seen from the size.
        ASSERT_TRUE(db.execute(QStringLiteral("UPDATE ModelData SET Data = substr(Data, 1, length(Data) - 1) || CASE "
                                              "WHEN substr(Data, -1) = x'00' THEN x'01' ELSE x'00' END WHERE "
                                              "upper(Name) = ?"),
                               {wel->cellsChunkName(0).toUpper()}));
    }
    EXPECT_TRUE(wel->LoadCells(1, found, intact).isEmpty());
    // The intact flag tells a damaged period from one that is simply empty, since both give an
    // empty list.
    EXPECT_FALSE(intact);
}

TEST_F(WELPackage, ManyWellsAreWrittenLineForLineWithDensitiesAndNames)
{
    // Enough wells for the lines to be written in several blocks, some named, densities written.
    model.GetMt3dData()->WELDENS = 1;
    QVector<ZModflowWELCell> wells;
    QStringList expected;
    for (int i = 0; i < 3000; ++i) {
        // Layer, row and column repeat after 100 wells, so 3000 wells lie in 100 cells, 30 in
        // each. The order of wells within a cell must survive too, since the lines are compared
        // one by one.
        ZModflowWELCell w = well(i % 2, (i / 10) % 10, i % 10, -0.1 * (i + 1) / 7.0);
        w.density = 1000.0 + 0.5 * (i % 3);
        if (i % 5 == 0)
            w.name = QStringLiteral("W%1").arg(i);
        wells << w;
        // Wells without a name expect their cell index: for i = 1 that is column 1, row 0, layer
        // 1, so 1 + 10 * (0 + 10 * 1) = 101.
        expected << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(w.Layer + 1)
                        .arg(w.Row + 1)
                        .arg(w.Column + 1)
                        .arg(ZModflowUtility::formatReal(w.Q), ZModflowUtility::formatReal(w.density))
                        .arg(w.name.isEmpty() ? QString::number(w.Column + 10 * (w.Row + 10 * w.Layer)) : w.name)
                        .arg(i == 0 ? QStringLiteral(" -- 6. Layer Row Column Q [WELDENS] [WELLID]") : QString());
    }
    ASSERT_TRUE(wel->SaveCells(0, wells, true));
    ASSERT_TRUE(wel->SaveCells(2, wells.mid(0, 10), true));
    EXPECT_EQ(write(), 1) << logText.toStdString();
    const QStringList lines = fileLines("modflow.wel");
    ASSERT_EQ(lines.size(), 2 + 1 + 3000 + 1 + 1 + 10);
    EXPECT_EQ(lines.at(2), QStringLiteral("3000 0  -- 5. ITMP NP. Stress Period 1"));
    // A failed ASSERT inside the lambda leaves the lambda and not the test, so the checks after
    // the call still run. The line count checked before keeps the indices in range.
    auto expectLines = [&](int first, int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(lines.at(first + i).toStdString(), expected.at(i).toStdString()) << "well " << i;
    };
    expectLines(3, 3000);
    EXPECT_EQ(lines.at(3003), QStringLiteral("-1 0  -- 5. ITMP NP. Stress Period 2"));
    EXPECT_EQ(lines.at(3004), QStringLiteral("10 0  -- 5. ITMP NP. Stress Period 3"));
    // Period 3 holds the first ten wells again, so the same expected lines apply, including the
    // legend on the first one: it starts anew with each period.
    expectLines(3005, 10);
}

TEST_F(WELPackage, RefinedWellsKeepTheirTotalRate)
{
    // The grid is cut to five columns to agree with the five factors given to RefineColumns.
    project.dis->NCOL = 5;
    wel->m_Cells = {well(0, 0, 2, -300), well(0, 1, 3, 40)};
    // The factors add up to the new number of columns, 1 + 1 + 3 + 1 + 1 = 7. Column 2 becomes
    // columns 2, 3 and 4, each with -300 / 3 = -100, and the old column 3 moves to 5 with its rate
    // unchanged.
    EXPECT_EQ(wel->RefineColumns({1, 1, 3, 1, 1}), 7);
    ASSERT_EQ(wel->m_Cells.size(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(wel->m_Cells.at(i).Column, 2 + i);
        EXPECT_DOUBLE_EQ(wel->m_Cells.at(i).Q, -100);
    }
    EXPECT_EQ(wel->m_Cells.at(3).Column, 5);
    EXPECT_DOUBLE_EQ(wel->m_Cells.at(3).Q, 40);
}

TEST_F(WELPackage, ResetDropsZeroRatesAndFillsTheChosenLayers)
{
    // Layer index 1 is made current, so that a reset which used the layer 0 passed to
    // cellEditRequest would be noticed.
    model.grid().currentLayer = 1;
    wel->m_Cells = {well(0, 0, 0, -1), well(1, 5, 5, -2)};
    auto reset = [this](int scope) {
        ZModflowWELPackage::CellEditRequest request = wel->cellEditRequest(CellEditPlace::Reset, 0, 0, 0);
        EXPECT_TRUE(request.resetMode());
        EXPECT_EQ(request.layer, 1) << "a reset edits the model's current cell";
        request.scope = scope;
        // Two instances are offered for each cell. The one with rate 0 is dropped, so a filled
        // cell ends with one well of rate 6.
        request.instances = {well(0, 0, 0, 0), well(0, 0, 0, 6)};
        wel->applyCellEdit(request);
    };
    reset(0);
    // Scope 0 replaces the current layer only: 100 new wells there, and the one well of the other
    // layer stays.
    EXPECT_EQ(wel->m_Cells.size(), 1 + 100);
    EXPECT_EQ(wel->CellInstances(1, 5, 5).constFirst().Q, 6);
    reset(1);
    // Scope 1 covers both layers, 2 * 100 cells, and replaces the well that the first reset had
    // kept.
    EXPECT_EQ(wel->m_Cells.size(), 200);
    EXPECT_EQ(wel->CellInstances(0, 0, 0).constFirst().Q, 6);
}

// Fixes the byte layout of one well, so that stored projects remain readable. A field added, moved
// or given another width changes the bytes and fails here.
TEST_F(WELPackage, StoredFormIsFieldByFieldInStreamOrder)
{
    ZModflowWELCell w = well(1, 2, 3, -4.5, 7);
    w.name = "P";
    w.m_id = "id";
    w.density = 1025;
    // The indices are fields of the record, so they are set by hand to match the cell: 3 + 10 * 2
    // = 23, and 123 with layer 1.
    w.cellindex2D = 23;
    w.cellindex3D = 123;
    w.conc = {1.5, ModflowCell::NoValue, 0.25};
    QByteArray expected;
    {
        XDataStream s(&expected, QIODevice::WriteOnly);
        s << 2.0 << QString("P") << QString("id") << qint32(1) << qint32(3) << qint32(2) << qint32(23) << qint32(123)
          << -4.5 << 1025.0 << qint32(7) << qint32(3) << 1.5 << ModflowCell::NoValue << 0.25;
    }
    QByteArray written;
    {
        XDataStream s(&written, QIODevice::WriteOnly);
        s << w;
    }
    EXPECT_EQ(written, expected);
    XDataStream in(expected);
    ZModflowWELCell read;
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // The stream gives back the three values as they are; it does not fill the list up to 100.
    EXPECT_EQ(read.conc, w.conc);
    EXPECT_EQ(read.parameterNumber, 7);
    EXPECT_EQ(read.cellindex3D, 123);

    // Four bytes less cuts the last concentration, an 8-byte double, in half, so the reader runs
    // out of data inside the final field.
    XDataStream cut(expected.left(expected.size() - 4));
    cut >> read;
    EXPECT_NE(cut.status(), QDataStream::Ok) << "a record cut short does not decode";
}

// Each refresh shows exactly the current wells, whatever cells an earlier refresh left (written
// over, or shared with a copy that keeps them).
TEST_F(WELPackage, DisplayCellsAreTheCurrentWellsAfterEachRefresh)
{
    wel->m_Cells = {well(0, 1, 2, -1), well(1, 3, 4, -2), well(0, 5, 6, -3)};
    wel->RefreshDisplayCells(0);
    // This copy shares its data with the package's list. The refreshes that follow must leave it
    // as it is, which the end of the test checks.
    const QList<ModflowCell> earlier = wel->displayCells();
    wel->RefreshDisplayCells(0);
    QList<ModflowCell> stale = wel->displayCells();
    // Marks fields that a well does not fill in, so a refresh that reuses old cells without
    // resetting them would show the 9 or the name.
    stale[0].values[1] = 9;
    stale[0].name = QStringLiteral("left over");
    wel->setDisplayCells(stale);
    // One, four and no wells, after a list of three: the display list has to shrink, grow and
    // become empty.
    const QVector<ZModflowWELCell> lists[] = {{well(1, 7, 8, -4)},
                                           {well(0, 0, 0, 5), well(0, 1, 1, 6), well(1, 2, 2, 7), well(1, 3, 3, 8)},
                                           {}};
    for (const QVector<ZModflowWELCell>& wells : lists) {
        wel->m_Cells = wells;
        wel->RefreshDisplayCells(0);
        ASSERT_EQ(wel->displayCells().size(), wells.size());
        for (int i = 0; i < wells.size(); ++i) {
            const ModflowCell& shown = wel->displayCells().at(i);
            EXPECT_EQ(std::make_tuple(shown.Layer, shown.Row, shown.Column, shown.values[0]),
                      std::make_tuple(wells[i].Layer, wells[i].Row, wells[i].Column, wells[i].Q)) << i;
            EXPECT_EQ(std::make_tuple(shown.values[1], shown.name, shown.DataVersion), std::make_tuple(0.0, QString(), 1.0)) << i;
        }
    }
    ASSERT_EQ(earlier.size(), 3);
    // The early copy still holds the third well, row 5 with rate -3, and has not taken over the 9
    // written later.
    EXPECT_EQ(std::make_tuple(earlier[2].Layer, earlier[2].Row, earlier[2].values[0], earlier[0].values[1]),
              std::make_tuple(0, 5, -3.0, 0.0));
}

TEST_F(WELPackage, PeriodsWithoutOwnDataShowTheLatestEarlierOne)
{
    ZModflowWELCell first = well(1, 2, 3, -9);
    first.density = 4;
    ASSERT_TRUE(wel->SaveCells(0, {first}, true));
    ASSERT_TRUE(wel->SaveCells(2, {well(0, 0, 0, 5), well(0, 0, 0, 6)}, true));
    struct Case {
        int period;
        int wells;
        double firstRate;
    };
    // Period 1 has no wells of its own and shows those of period 0; period 2 has two wells in one
    // cell and shows both.
    for (const Case& c : {Case{0, 1, -9}, Case{1, 1, -9}, Case{2, 2, 5}}) {
        EXPECT_TRUE(wel->LoadData(c.period, 0, -1, false, false)) << c.period;
        ASSERT_EQ(wel->m_Cells.size(), c.wells) << c.period;
        EXPECT_EQ(wel->m_Cells.first().Q, c.firstRate) << c.period;
        EXPECT_EQ(wel->displayCells().size(), c.wells) << c.period;
        // The loaded period is the one asked for, not the earlier one that supplied the wells.
        EXPECT_EQ(wel->loadedPeriod(), c.period);
    }
    // Unlike LoadData, LoadPeriodData does not fall back on an earlier period, so it fails for a
    // period without its own data.
    EXPECT_FALSE(wel->LoadPeriodData(1));
    ASSERT_TRUE(wel->LoadPeriodData(0));
    // 3 + (2 + 1 * 10) * 10 = 123. GetCellValue takes this index and a value number: 0 is the
    // rate, 1 the density and 2 the parameter number.
    const int index = first.Column + (first.Row + first.Layer * 10) * 10;
    EXPECT_EQ(wel->GetCellValue(index, 0), -9);
    EXPECT_EQ(wel->GetCellValue(index, 1), 4);
    wel->m_Cells.first().parameterNumber = 12;
    EXPECT_EQ(wel->GetCellValue(index, 2), 12);
    EXPECT_EQ(wel->GetCellValue(index, 3), 0.0);
    // A cell without a well gives 0.
    EXPECT_EQ(wel->GetCellValue(index + 1, 0), 0.0);

    // Saving a period that showed an earlier one's wells stores them as its own.
    ASSERT_TRUE(wel->LoadData(1, 0, -1, true, false));
    ASSERT_TRUE(wel->SaveData(1, 0, -1));
    EXPECT_TRUE(wel->PeriodInUse(1));
    // Before the save, period 1 drew on period 0. Now it is its own source, so later changes to
    // period 0 no longer reach it.
    EXPECT_EQ(wel->GetEffectivePeriod(1), 1);
}

// The file name is fixed, so a second call within a test replaces the first file; import one text
// before writing the next. Opening without text mode keeps the line ends as given.
QString writeWellFile(const QTemporaryDir& folder, const char* text)
{
    const QString path = folder.filePath("import.wel");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text);
    return path;
}

// The three periods show the three meanings of the well count: 1 reads a well, 0 is a period in
// use with no wells, and -1 repeats the previous period and stores nothing.
TEST_F(WELPackage, ImportReadsAuxiliaryDensityAndName)
{
    model.runSettings().freeFormatInput = true;
    const QString path = writeWellFile(project.folder, "# wells\n"
                                                       "2 40 AUX WELDENS AUX WELLID\n"
                                                       "1 0\n"
                                                       "1 2 3 -500 1025 W1\n"
                                                       "0 0\n"
                                                       "-1 0\n");
    ASSERT_TRUE(wel->ImportModflowFile(log, path, 1, false)) << logText.toStdString();
    EXPECT_TRUE(logText.endsWith("....imported successfully.\r\n"));
    EXPECT_EQ(wel->m_MXACTW, 2);
    EXPECT_EQ(wel->m_IWELCB, 40);
    // Columns are counted among the auxiliary values, from 0: the density is the first one after
    // the rate and the name the second.
    EXPECT_EQ(wel->m_DensityColumn, 0);
    EXPECT_EQ(model.GetMt3dData()->WELDENS, 1);
    bool found = false;
    const QVector<ZModflowWELCell> first = wel->LoadCells(0, found);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first.at(0).Layer, 0);
    EXPECT_EQ(first.at(0).Row, 1);
    EXPECT_EQ(first.at(0).Column, 2);
    EXPECT_EQ(first.at(0).Q, -500);
    EXPECT_EQ(first.at(0).density, 1025);
    EXPECT_EQ(first.at(0).name, QStringLiteral("W1"));
    EXPECT_TRUE(wel->PeriodInUse(1));
    EXPECT_TRUE(wel->LoadCells(1, found).isEmpty());
    EXPECT_FALSE(wel->PeriodInUse(2));
}

// The parameter has two instances of two wells, the 4 wells of the first line. Each instance gets
// its own parameter number, a = 1 and b = 2, and names match whatever their case, as "Q1 B" shows.
TEST_F(WELPackage, ImportExpandsParameterInstancesWithTheirNumbers)
{
    model.runSettings().freeFormatInput = true;
    const QString path = writeWellFile(project.folder, "PARAMETER 1 4\n"
                                                       "4 0\n"
                                                       "q1 Q 2 2 INSTANCES 2\n"
                                                       "a\n"
                                                       "1 1 1 -100\n"
                                                       "1 1 2 -100\n"
                                                       "b\n"
                                                       "2 5 5 -100\n"
                                                       "2 5 6 -100\n"
                                                       "1 1\n"
                                                       "1 9 9 -7\n"
                                                       "Q1 B\n"
                                                       "-1 1\n"
                                                       "q1 a\n"
                                                       "-1 0\n");
    struct Case {
        QMap<QString, double> pval;
        double rate;
    };
    // A well's rate is its factor times the parameter's value: -100 * 2 = -200 with the value in
    // the file, and -100 * 3 = -300 when a PVAL entry overrides it.
    for (const Case& c : {Case{{}, -200.0}, Case{{{QStringLiteral("q1"), 3.0}}, -300.0}}) {
        // The entries stay in the model between imports, so they are cleared before each case.
        model.clearPvalValues();
        for (auto value = c.pval.cbegin(); value != c.pval.cend(); ++value)
            model.setPvalValue(value.key(), value.value());
        ASSERT_TRUE(wel->ImportModflowFile(log, path, 1, false)) << logText.toStdString();
        EXPECT_EQ(wel->m_NPWEL, 1);
        bool found = false;
        // Period 1: the plain well, then instance b's wells numbered 2.
        const QVector<ZModflowWELCell> first = wel->LoadCells(0, found);
        ASSERT_EQ(first.size(), 3);
        EXPECT_EQ(first.at(0).Q, -7);
        EXPECT_EQ(first.at(0).parameterNumber, 0);
        for (int i : {1, 2}) {
            EXPECT_EQ(first.at(i).Q, c.rate);
            EXPECT_EQ(first.at(i).parameterNumber, 2);
            EXPECT_EQ(first.at(i).Layer, 1);
        }
        // Period 2 reuses the plain well and takes instance a (number 1).
        const QVector<ZModflowWELCell> second = wel->LoadCells(1, found);
        ASSERT_EQ(second.size(), 3);
        EXPECT_EQ(second.at(0).Q, -7);
        EXPECT_EQ(second.at(1).parameterNumber, 1);
        EXPECT_EQ(second.at(2).Column, 1);
        // Period 3 names no parameter: the engine keeps the plain well only.
        ASSERT_TRUE(wel->PeriodInUse(2));
        const QVector<ZModflowWELCell> third = wel->LoadCells(2, found);
        ASSERT_EQ(third.size(), 1);
        EXPECT_EQ(third.at(0).Q, -7);
    }
}

TEST_F(WELPackage, ImportStopsAtTabFilesAndReadsFixedColumns)
{
    model.runSettings().freeFormatInput = true;
    ASSERT_TRUE(wel->SaveCells(0, {well(0, 0, 0, -1)}, true));
    const QString tabFiles = writeWellFile(project.folder, "OPTIONS\n"
                                                           "  SPECIFY 0.02\n"
                                                           "  TABFILES 2 99\n"
                                                           "END\n"
                                                           "2 40\n"
                                                           "0\n0\n0\n");
    EXPECT_FALSE(wel->ImportModflowFile(log, tabFiles, 1, false));
    EXPECT_TRUE(logText.contains("    The TABFILES option is not supported.\r\n"));
    // The options are taken in the order they are read, so SPECIFY has already been set when
    // TABFILES ends the import.
    EXPECT_DOUBLE_EQ(wel->m_PHIRAMP, 0.02);

    // Fixed format: the 39-character line is read as padded with blanks, as the engine reads it;
    // the density sits after the columns.
    model.runSettings().freeFormatInput = false;
    // Each field is ten characters wide, so the rate takes columns 31 to 40. In the second well it
    // ends at column 39, and the missing last character must not alter the number, -250.
    const QString fixed = writeWellFile(project.folder, "         3        40 AUX WELDENS\n"
                                                        "         2         0\n"
                                                        "         1         2         3    -250.5  1010\n"
                                                        "         1         2         4     -250\n"
                                                        "        -1\n"
                                                        "        -1\n");
    ASSERT_TRUE(wel->ImportModflowFile(log, fixed, 1, false)) << logText.toStdString();
    bool found = false;
    const QVector<ZModflowWELCell> wells = wel->LoadCells(0, found);
    // The two imported wells have replaced the well saved at the start; they are not added to it.
    ASSERT_EQ(wells.size(), 2);
    EXPECT_EQ(wells.at(1).Q, -250);
    EXPECT_EQ(wells.at(0).Q, -250.5);
    EXPECT_EQ(wells.at(0).density, 1010);
    EXPECT_EQ(wells.at(0).Column, 2);
}

}  // namespace
