// The reservoir package's input file, PEST template, data check and the import of reservoir
// files, on the 3 x 2 grid of two layers.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/packages/res/RESTestRecords.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "support/PestParameters.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTextStream>
#include <QVector>

#include <cmath>
#include <string>
#include <utility>

namespace {

using SampledStages = QList<QPair<double, double>>;

// Fills a reservoir package in memory, stores it with SaveData and compares what the package then
// writes, reports or reads back with exact text. The writers and the check work from the stored
// rows, so a change to cells, reservoirs or series has to be saved before it shows in a file. A
// successful write clears the build flag, so a second write in one test needs
// setRebuildWanted(true) first. Imports go the other way: they fill the cells, reservoirs and
// series in memory, and the series are then found under the keys of the imported reservoirs.
class RESFilesTest : public ::testing::Test, public SmallGridProject
{
protected:
    RESFilesTest() : SmallGridProject(2)
    {
        setPeriods(*dis, {1, 1});
        res = new ZModflowRESPackage(model->packageParts(), nullptr);  // owned by the model
        oc = dynamic_cast<ZModflowOCPackage*>(model->packageCreatedOnUse(PackageKind::OC));
    }
    // Resizes the period list before setting the lengths, since periods[i] is valid only once the
    // list has that many entries. Lengths 5 and 10 put the period boundaries at times 0, 5 and 15.
    void setPeriodLengths(const QList<double>& lengths)
    {
        setPeriods(*dis, QVector<int>(lengths.size(), 1).toList());
        for (int i = 0; i < lengths.size(); ++i)
            dis->periods[i].Length = lengths.at(i);
    }
    // Two reservoirs; cells of reservoir 1 at (row 0, column 0) and of reservoir 2 at (1, 2).
    void storeTwoReservoirs(int option)
    {
        // The arguments are layer, row and column counted from 0, then IRES and BRES. The two
        // cells lie in different layers.
        ZModflowRESCell first = reservoirTestCell(0, 0, 0, 1, 12.5);
        first.HCRES = 0.5;
        first.RBTHCK = 2;
        first.IRESL = 2;
        ZModflowRESCell second = reservoirTestCell(1, 1, 2, 2, 7);
        second.HCRES = 0.25;
        second.RBTHCK = 1;
        second.IRESL = 1;
        res->m_cells = {first, second};
        res->m_reservoirs = {namedTestReservoir("1", "Upper"), namedTestReservoir("2", "Lower")};
        // The stored option differs from the number in the file: 0, 1 and 2 are written as 1, 3
        // and 2.
        res->NRESOP = option;
        ASSERT_TRUE(res->SaveData(-1, -1, -1));
    }
    // Uses EXPECT because ASSERT cannot return from a function with a result. After a failed read
    // the list may be short, so a caller that uses at() has to check the size first.
    QStringList writtenLines(const QString& name)
    {
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(folder.filePath(name), lines)) << name.toStdString();
        return lines;
    }
    // Writes to a file name of its own, so an import does not overwrite the modflow.res1 a test
    // compares with. Messages are appended to the log, so a caller that expects one to be missing
    // needs a fresh string.
    bool import(const QString& text, QString& log)
    {
        const QString path = folder.filePath("input.res");
        testsupport::writeWholeFile(path, text.toLatin1());
        QTextStream out(&log);
        const bool read = res->ImportModflow2000File(out, path);
        out.flush();
        return read;
    }
    QString check()
    {
        QString report;
        QTextStream out(&report);
        lastCheck = res->CheckModelData(&out);
        out.flush();
        return report;
    }

    BasicPackageClasses classes;
    testsupport::RecordingInteraction recorder;
    ZModflowRESPackage* res = nullptr;
    ZModflowOCPackage* oc = nullptr;
    bool lastCheck = false;
};

TEST_F(RESFilesTest, ItemOneArraysAndNameFileLine)
{
    ASSERT_NE(oc, nullptr);
    // Printing on gives IRESPT 1 and a 0 at the end of the array control lines; printing off,
    // further down, gives 0 and -1.
    oc->PrintInputValues = true;
    storeTwoReservoirs(2);
    ASSERT_EQ(res->WriteInputFile(nullptr, folder.path() + "/"), 1);
    const QStringList lines = writtenLines("modflow.res1");
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines.at(0), "         2       508         2         1        15 --1. NRES IRESCB NRESOP IRESPT NPTS (5I10)");
    EXPECT_EQ(lines.at(1), "INTERNAL 1 (FREE) 0 -- 2. IRES(NCOL,NROW)");
    // The array is flat, one value per column and row: the second reservoir's cell lies in the
    // lower layer and still appears, at the end of the next line.
    EXPECT_EQ(lines.at(2), "1 0 0 ");
    EXPECT_EQ(lines.at(3), "0 0 2 ");
    EXPECT_EQ(lines.at(4), "INTERNAL 1 (FREE) 0 -- 3. IRESL(NCOL,NROW) only if NRESOP = 2");
    EXPECT_EQ(lines.at(5), "2 0 0 ");
    EXPECT_EQ(lines.at(7), "INTERNAL 1 (FREE) 0 -- 4. BRES(NCOL,NROW)");
    EXPECT_EQ(lines.at(8), "12.5 0 0 ");
    EXPECT_EQ(lines.at(9), "0 0 7 ");
    EXPECT_EQ(lines.at(10), "INTERNAL 1 (FREE) 0 -- 5. HCres(NCOL,NROW)");
    EXPECT_EQ(lines.at(13), "INTERNAL 1 (FREE) 0 -- 6. Rbthck(NCOL,NROW)");
    // Two periods of two reservoirs without stage series.
    ASSERT_EQ(lines.size(), 20);
    // Item 1 is followed by five arrays of three lines, a control line and two grid rows, so the
    // stage lines start at index 1 + 5 * 3 = 16. A reservoir without a series gets stage 0 at
    // start and end.
    for (int i = 16; i < 20; ++i)
        EXPECT_EQ(lines.at(i), "         0         0");
    EXPECT_EQ(res->NRES, 2);
    EXPECT_EQ(res->GetNameFileEntry(), "RES" + QString(14, ' ') + "120 modflow.res1\r\n");

    // The stored options 0 and 1 are MODFLOW's 1 and 3, without item 3.
    oc->PrintInputValues = false;
    for (const auto& [stored, inFile] : {std::pair{0, 1}, std::pair{1, 3}}) {
        res->NRESOP = stored;
        ASSERT_TRUE(res->SaveData(-1, -1, -1));
        // The previous write cleared the flag; without this call WriteInputFile returns -1 and the
        // assertion below fails.
        res->setRebuildWanted(true);
        ASSERT_EQ(res->WriteInputFile(nullptr, folder.path() + "/"), 1);
        const QStringList again = writtenLines("modflow.res1");
        EXPECT_EQ(again.value(0).mid(20, 10).trimmed().toInt(), inFile);
        EXPECT_EQ(again.value(0).mid(30, 10).trimmed().toInt(), 0) << "IRESPT follows the printing option";
        EXPECT_FALSE(again.join('\n').contains("IRESL(NCOL,NROW)"));
        EXPECT_EQ(again.value(1), "INTERNAL 1 (FREE) -1 -- 2. IRES(NCOL,NROW)");
    }

    // With no output name set, the name file entry and the writer have to fall back to the same
    // default, or the engine would be pointed at a file that was not written.
    res->m_qsOutputFileName.clear();
    EXPECT_EQ(res->GetNameFileEntry(), "RES" + QString(14, ' ') + "120 modflow.res\r\n");
    res->setRebuildWanted(true);
    ASSERT_EQ(res->WriteInputFile(nullptr, folder.path() + "/"), 1);
    EXPECT_TRUE(QFile::exists(folder.filePath("modflow.res")));
}

TEST_F(RESFilesTest, NoReservoirsAndAnUnselectedBuild)
{
    ASSERT_EQ(res->WriteInputFile(nullptr, folder.path() + "/"), 1);
    const QStringList lines = writtenLines("modflow.res1");
    ASSERT_EQ(lines.size(), 5) << "item 1 and four constant arrays, no stage line";
    EXPECT_TRUE(lines.at(0).startsWith("         0       508         1"));
    EXPECT_EQ(lines.at(1), "CONSTANT 0 -- 2. IRES(NCOL,NROW)");
    EXPECT_EQ(lines.at(2), "CONSTANT   0 -- 4. BRES(NCOL,NROW) ");
    // Removing the first file lets the last expectation prove that the refused call wrote nothing.
    QFile::remove(folder.filePath("modflow.res1"));
    EXPECT_EQ(res->WriteInputFile(nullptr, folder.path() + "/"), -1) << "the build flag was cleared";
    EXPECT_FALSE(QFile::exists(folder.filePath("modflow.res1")));
}

TEST_F(RESFilesTest, StagesAreSampledAtEachPeriodsStartAndEnd)
{
    struct Case {
        SampledStages series;
        double t;
        double stage;
    };
    // Two entries at time 5 make a step: the stage rises towards 12 before it, and at 5 itself the
    // later entry, 20, counts.
    const SampledStages jump = {{0, 10}, {5, 12}, {5, 20}, {15, 25}};
    // An empty series gives 0. Times before the first or after the last entry take that entry's
    // stage. In between the stage is linear: 50 lies halfway from 10 to 20 and gives 15, and in
    // the step series 2.5 gives 10 + 2 * 2.5 / 5 = 11.
    const Case cases[] = {
        {{}, 3, 0},
        {{{0, 7.5}}, 0, 7.5},
        {{{0, 7.5}}, 100, 7.5},
        {{{0, 10}, {100, 20}}, 50, 15},
        {{{0, 10}, {100, 20}}, 150, 20},
        {{{10, 3}, {20, 4}}, 0, 3},
        {jump, 5, 20},
        {jump, 2.5, 11},
        {{{5, 12}, {5, 20}}, 5, 20},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ZModflowRESPackage::stageAt(c.series, c.t), c.stage) << "t = " << c.t;

    // The periods run from 0 to 50 and from 50 to 150. The first series ends at 100, so its stage
    // at 150 stays 20.
    setPeriodLengths({50, 100});
    storeTwoReservoirs(0);
    res->TimeSeries.insert(res->m_reservoirs.at(0).m_id, {{0, 10}, {100, 20}});
    res->TimeSeries.insert(res->m_reservoirs.at(1).m_id, {{0, 7.5}});
    // The series were added after storeTwoReservoirs had saved, so the writer sees them only after
    // a second save.
    ASSERT_TRUE(res->SaveData(-1, -1, -1));
    ASSERT_EQ(res->WriteInputFile(nullptr, folder.path() + "/"), 1);
    const QStringList lines = writtenLines("modflow.res1");
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(lines.size() - 4),
              QStringList({"        10        15", "       7.5       7.5", "        15        20", "       7.5       7.5"}));
}

// What the file writes of a series, the import of that file gives back: a step at a period's
// boundary (two entries at one time) as well as a continuous series.
TEST_F(RESFilesTest, AStageSeriesSurvivesWriteAndReimport)
{
    const SampledStages cases[] = {
        {{0, 10}, {5, 12}, {15, 15}},
        {{0, 10}, {5, 12}, {5, 20}, {15, 25}},
        {{0, 10}, {5, 10}, {5, 20}, {15, 20}},
        {{0, 10}, {5, 12}, {5, 8}, {15, 8}},
    };
    setPeriodLengths({5, 10});
    for (const SampledStages& series : cases) {
        SCOPED_TRACE("case " + std::to_string(&series - cases));
        storeTwoReservoirs(0);
        // storeTwoReservoirs replaces the reservoirs but does not touch this map, so what the
        // previous case's import left in it is dropped here.
        res->TimeSeries.clear();
        res->TimeSeries.insert(res->m_reservoirs.at(0).m_id, series);
        // The import makes an entry at each period boundary, so a constant stage has to be given
        // at all three times to compare equal.
        res->TimeSeries.insert(res->m_reservoirs.at(1).m_id, {{0, 7.5}, {5, 7.5}, {15, 7.5}});
        ASSERT_TRUE(res->SaveData(-1, -1, -1));
        res->setRebuildWanted(true);
        ASSERT_EQ(res->WriteInputFile(nullptr, folder.path() + "/"), 1);
        const QByteArray written = testsupport::readWholeFile(folder.filePath("modflow.res1"));
        QString log;
        ASSERT_TRUE(import(QString::fromLatin1(written), log)) << log.toStdString();
        ASSERT_EQ(res->m_reservoirs.size(), 2);
        EXPECT_EQ(res->TimeSeries.value(res->m_reservoirs.at(0).m_id), series);
        EXPECT_EQ(res->TimeSeries.value(res->m_reservoirs.at(1).m_id), SampledStages({{0, 7.5}, {5, 7.5}, {15, 7.5}}));
    }
}

// The engine reads each stage in ten columns: a stage never runs into the next one.
TEST_F(RESFilesTest, EveryStageFitsItsTenColumnsBehindABlank)
{
    EXPECT_EQ(ZModflowRESPackage::stageField(100.5), "     100.5");
    for (double stage : {1234567.8, -0.000123456, 1.0e-30, -9.87654321e+120, 123456789012.0, 0.1 + 0.2}) {
        const QString field = ZModflowRESPackage::stageField(stage);
        ASSERT_EQ(field.size(), 10) << field.toStdString();
        EXPECT_EQ(field.at(0), ' ') << field.toStdString();
        bool ok = false;
        const double read = field.trimmed().toDouble(&ok);
        ASSERT_TRUE(ok) << field.toStdString();
        // The tolerance is relative and wide because a three-digit exponent leaves little room:
        // -9.9e+120 already fills the nine characters and is about 0.2 percent off.
        EXPECT_NEAR(read, stage, std::fabs(stage) * 1e-2) << field.toStdString();
    }
    EXPECT_EQ(ZModflowRESPackage::stageField(1234567.8), " 1234567.8");
    EXPECT_EQ(ZModflowRESPackage::stageField(37.851482), " 37.851482") << "every digit that fits is kept";
    // -1.2345678 has ten characters, one more than fits behind the blank, so it is rounded to six
    // decimals.
    EXPECT_EQ(ZModflowRESPackage::stageField(-1.2345678), " -1.234568");
}

TEST_F(RESFilesTest, PestTemplateMarksTheConductivityOfActiveParameters)
{
    storeTwoReservoirs(0);
    // Both cells share parameter 3 with conductivities 1 and 2; the value listed for the parameter
    // is their mean, 1.5.
    res->m_cells[0].parameterNumber = 3;
    res->m_cells[0].HCRES = 1;
    res->m_cells[1].parameterNumber = 3;
    res->m_cells[1].HCRES = 2;
    ASSERT_TRUE(res->SaveData(-1, -1, -1));
    EXPECT_EQ(res->SearchPestParameters(false), QStringList{"RES_3@1.5"});
    EXPECT_TRUE(res->SearchPestParameters(true).isEmpty());
    EXPECT_EQ(res->WritePestTemplateFile(nullptr, folder.path() + "/"), -1);
    EXPECT_FALSE(QFile::exists(folder.filePath("pest.res1")));

    setActivePestParameters(*model, {"RES_3"});
    ASSERT_EQ(res->WritePestTemplateFile(nullptr, folder.path() + "/"), 1);
    EXPECT_EQ(res->templateStatus(), 1);
    const QStringList lines = writtenLines("pest.res1");
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines.at(0), "ptf !");
    // The template's marker line comes first, so item 1 stands at index 1 here and not at 0 as in
    // the input file.
    EXPECT_TRUE(lines.at(1).startsWith("         2       508         1"));
    const int item5 = lines.indexOf("INTERNAL 1 (FREE) -1 -- 5. [HCres(NCOL,NROW)]");
    ASSERT_GT(item5, 0);
    EXPECT_EQ(lines.at(item5 + 1), "! RES_3       ! 0 0 ");
    EXPECT_EQ(lines.at(item5 + 2), "0 0 ! RES_3       ! ");
}

TEST_F(RESFilesTest, WritersAndCheckReadStorageAndLeaveUnstoredEditsInMemory)
{
    storeTwoReservoirs(0);
    // A conductivity of -1 would fail the check, and the cell would turn the first IRES row into 1
    // 1 0, so a writer or check that read memory would give itself away.
    ZModflowRESCell unstored = reservoirTestCell(0, 0, 1, 1, 3);
    unstored.HCRES = -1;
    res->m_cells.append(unstored);
    res->m_reservoirs.append(namedTestReservoir("3", "Unstored"));
    ASSERT_EQ(res->WriteInputFile(nullptr, folder.path() + "/"), 1);
    EXPECT_EQ(writtenLines("modflow.res1").value(2), "1 0 0 ") << "the stored cells only";
    EXPECT_EQ(res->NRES, 2);
    EXPECT_EQ(check(), "Modflow Reservoir Package\r\n  [Pass]\r\n");
    EXPECT_TRUE(lastCheck);
    EXPECT_TRUE(res->SearchPestParameters(false).isEmpty());
    EXPECT_EQ(res->GetSinkSourceCells(nullptr, 0).size(), 2);
    EXPECT_EQ(res->m_cells.size(), 3) << "the edit stays in memory";
    EXPECT_EQ(res->m_reservoirs.size(), 3);
}

TEST_F(RESFilesTest, CheckListsBadBedsAndReservoirNumbersTheFileCannotKeep)
{
    storeTwoReservoirs(0);
    // Thickness fails at 0 and below, conductivity only below 0, so this cell appears in both
    // lists and the other in neither.
    res->m_cells[0].HCRES = -1;
    res->m_cells[0].RBTHCK = 0;
    res->m_cells[1].HCRES = 0;
    ASSERT_TRUE(res->SaveData(-1, -1, -1));
    QString report = check();
    EXPECT_FALSE(lastCheck);
    EXPECT_TRUE(report.contains(
        "  [Error] The vertical hydraulic conductivity for reservior bed in the following cells is negative:\r\n"
        "  [1, 1, 1]\r\n  [Error] The reservior bed thickness of the following cells is less than or equal to zero:\r\n"
        "  [1, 1, 1]\r\n"))
        << report.toStdString();
    EXPECT_FALSE(report.contains("[2, 2, 3]")) << "a conductivity of 0 is no error";

    // Reservoirs numbered 3 and 5 are the file's 1 and 2; a cell of reservoir 5 names none.
    res->m_cells[0].HCRES = 1;
    res->m_cells[0].RBTHCK = 1;
    // The file numbers reservoirs by their place in the list, so with two of them IRES has to be 1
    // or 2. The first cell keeps 1 and is not listed, although no reservoir carries that number.
    res->m_cells[1].IRES = 5;
    res->m_reservoirs = {namedTestReservoir("3", "Three"), namedTestReservoir("5", "Five")};
    ASSERT_TRUE(res->SaveData(-1, -1, -1));
    report = check();
    EXPECT_FALSE(lastCheck);
    EXPECT_TRUE(report.contains("  Reservoir \"Three\" numbered 3 at place 1\r\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("  Reservoir \"Five\" numbered 5 at place 2\r\n"));
    EXPECT_TRUE(report.contains("names no reservoir (1 to 2):\r\n  [2, 2, 3]\r\n")) << report.toStdString();
}

TEST_F(RESFilesTest, ImportTurnsStageLinesIntoSeries)
{
    setPeriodLengths({5, 10});
    // Option 1 in the file is stored as 0. IRES is positive at three of the six positions, which
    // gives three cells in row order.
    const QString header = "         1       508         1         1        15\n"
                           "INTERNAL 1 (FREE) -1\n"
                           "0 3 0\n"
                           "1 -2 1\n";
    const QString arrays = "INTERNAL 1.0 (FREE) -1\n1 2 3\n4 5 6\nCONSTANT 0.5\nCONSTANT 2\n";
    QString log;
    // Comment and blank lines ahead of item 1 are skipped. The first period ends at 12 and the
    // second starts at 12, so time 5 gets a single entry.
    ASSERT_TRUE(import("# comment\n\n" + header + arrays + "        10        12\n        12        15\n", log))
        << log.toStdString();
    EXPECT_TRUE(log.contains("....imported successfully.\r\n"));
    ASSERT_EQ(res->m_reservoirs.size(), 1);
    EXPECT_EQ(res->m_reservoirs.at(0).ReservoirName, "Reservoir 1");
    EXPECT_EQ(res->TimeSeries.value(res->m_reservoirs.at(0).m_id), SampledStages({{0, 10}, {5, 12}, {15, 15}}));
    EXPECT_EQ(res->NRESOP, 0);
    ASSERT_EQ(res->m_cells.size(), 3) << "IRES 0 and -2 make no cell";
    EXPECT_EQ(res->m_cells.at(0).IRES, 3);
    EXPECT_EQ(res->m_cells.at(0).Column, 1);
    EXPECT_EQ(res->m_cells.at(0).Row, 0);
    EXPECT_EQ(res->m_cells.at(0).BRES, 2);
    EXPECT_EQ(res->m_cells.at(2).BRES, 6);
    EXPECT_EQ(res->m_cells.at(2).RBTHCK, 2);

    // Written again, the lines come back.
    ASSERT_EQ(res->WriteInputFile(nullptr, folder.path() + "/"), 1);
    const QStringList lines = writtenLines("modflow.res1");
    EXPECT_EQ(lines.mid(lines.size() - 2), QStringList({"        10        12", "        12        15"}));

    // Now the first period ends at 12 and the second starts at 20; the stages differ, so time 5
    // gets two entries, the end stage first.
    ASSERT_TRUE(import(header + arrays + "        10        12\n        20        25\n", log));
    EXPECT_EQ(res->TimeSeries.value(res->m_reservoirs.at(0).m_id), SampledStages({{0, 10}, {5, 12}, {5, 20}, {15, 25}}));
    // A jump at the end of a period keeps the period's own end stage.
    res->setRebuildWanted(true);
    ASSERT_EQ(res->WriteInputFile(nullptr, folder.path() + "/"), 1);
    const QStringList jumped = writtenLines("modflow.res1");
    // stageAt gives 20 at time 5, so the first period's end stage cannot come from that value; the
    // line has to end in 12.
    EXPECT_EQ(jumped.mid(jumped.size() - 2), QStringList({"        10        12", "        20        25"}));
}

TEST_F(RESFilesTest, ImportConnectsCellsByTheFilesOption)
{
    // The top layer is inactive at column 0, row 0.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, {0, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 1, -1, -1, {1, 1, 1, 1, 1, 1}));
    const QString ires = "INTERNAL 1 (FREE) -1\n1 1 0\n0 0 1\n";
    const QString rest = "CONSTANT 1\nCONSTANT 1\nCONSTANT 1\n        1         2\n        2         3\n";
    QString log;
    // Option 3 in the file, stored as 1, carries no layer array, so the layer is found from the
    // active cells. At column 0, row 0 the top layer is inactive and IRESL becomes 2.
    ASSERT_TRUE(import("         1         0         3         0        10\n" + ires + rest, log)) << log.toStdString();
    EXPECT_EQ(res->NRESOP, 1);
    EXPECT_EQ(res->NPTS, 10);
    EXPECT_EQ(res->IRESPT, 0);
    ASSERT_EQ(res->m_cells.size(), 3);
    EXPECT_EQ(res->m_cells.at(0).IRESL, 2) << "the highest active layer";
    EXPECT_EQ(res->m_cells.at(1).IRESL, 1);

    const QString layers = "INTERNAL 1 (FREE) -1\n0 2 0\n0 0 4\n";
    // Option 2 brings item 3, so the layer array has to stand between IRES and the other arrays.
    // Values outside 1 to 2 are moved to the nearer end.
    ASSERT_TRUE(import("         1         0         2         0        10\n" + ires + layers + rest, log));
    EXPECT_EQ(res->NRESOP, 2);
    EXPECT_EQ(res->m_cells.at(0).IRESL, 1) << "0 is raised to the top layer";
    EXPECT_EQ(res->m_cells.at(1).IRESL, 2);
    EXPECT_EQ(res->m_cells.at(2).IRESL, 2) << "4 is lowered to the bottom layer";
}

TEST_F(RESFilesTest, ImportRefusesWhatItCannotRead)
{
    const QString ires = "CONSTANT 1\nCONSTANT 1\nCONSTANT 1\nCONSTANT 1\n";
    struct Case {
        const char* name;
        QString text;
    };
    // Two of the texts stop short: the grid needs six IRES values, and the two periods need two
    // stage lines.
    const Case cases[] = {
        {"stage not a number", "         1         0         1         0        10\n" + ires + "      abc         2\n        1         2\n"},
        {"stage lines end early", "         1         0         1         0        10\n" + ires + "        1         2\n"},
        {"array ends early", "         1         0         1         0        10\nINTERNAL 1 (FREE) -1\n1 1\n"},
        {"NRES not a number", "       one         0         1         0        10\n" + ires},
        {"no item 1", "# only a comment\n"},
        // Reservoirs the file has no room for (a stage line each per period) are refused at once.
        {"NRES beyond the file", "2147483647         0         1         0        10\n" + ires + "        1         2\n"},
    };
    for (const Case& c : cases) {
        QString log;
        EXPECT_FALSE(import(c.text, log)) << c.name;
        EXPECT_FALSE(log.contains("imported successfully")) << c.name;
    }
}

}  // namespace
