/*
 * Saves chart data as text and as workbooks and reads the files back from a temporary folder. A
 * test fills points, opens a dialog that keeps those series, scripts the answer of the file
 * chooser and calls saveData_slot. The chosen filter text decides which content is written, so
 * chooseFile has to run before each save. The list of opened files shows whether a save got as far
 * as handing over its result. Date serials, sheet names and quoting are also checked directly.
 */
#include "gui/charts/ChartTestProject.h"

#include "gui/charts/ChartCsvFile.h"
#include "gui/charts/ChartWorkbookExport.h"
#include "gui/charts/HeadLineChartDialog.h"
#include "gui/widgets/XTableWidget.h"
#include "platform/Workbook.h"
#include "support/ModalWatcher.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using ChartExportTest = ChartTestProject;

// The final line break leaves an empty last piece, which is dropped so that the size equals the
// number of lines. A file that cannot be opened gives an empty list.
QStringList fileLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Returns null when the file cannot be loaded, so callers assert on it before use.
std::unique_ptr<Workbook> readBook(const QString& fileName)
{
    auto book = std::make_unique<Workbook>();
    return book->load(fileName) ? std::move(book) : nullptr;
}

// Returns null for an unknown name. The sheet comes out of the given book and has to be looked up
// again after another book is read.
WorkbookSheet* sheetNamed(Workbook& book, const QString& name)
{
    for (int i = 0; i < book.sheetCount(); ++i)
        if (book.getSheet(i)->name() == name)
            return book.getSheet(i);
    return nullptr;
}

TEST_F(ChartExportTest, TheSimulationTimeTextHasAHeaderAndOneLinePerTableRowQuotingCommas)
{
    point("Well, east", entries({{1, 10, 9.5}, {2, 12, 12.5}}), entries({{1, 10, 9.5}, {2, 12, 12.5}}));
    auto dialog = open<HeadLineChartDialog>();
    const QString file = dir.filePath("sim.csv");
    chooseFile(file, "Comma Delimited [Data@SimTime] (*.csv)");
    dialog->saveData_slot();
    const QStringList lines = fileLines(file);
    // The table rows include the statistics, so those are written as lines too.
    ASSERT_EQ(lines.size(), 1 + dialog->cvoTable->rowCount());
    EXPECT_EQ(lines[0], "ObservationPoint, SimulationTime, DateTime, ObservedValue, CalculatedValue, Residual");
    // Day 1 after the start on 2000-01-01 is 2 January, and the residual is observed minus
    // calculated, 10 - 9.5 = 0.5.
    EXPECT_EQ(lines[1], "\"Well, east\",1,2000-01-02T00:00:00,10,9.5,0.5");
    // A statistics line has its label in the first column and its value in the sixth. Two pairs
    // lie on one straight line, hence exactly 1.
    EXPECT_EQ(lines.last(), "Coefficient of Determination R2,,,,,1");
    EXPECT_EQ(opened, QStringList{file});

    const QString obs = dir.filePath("obs.csv");
    chooseFile(obs, "Comma Delimited [Data@ObsTime] (*.csv)");
    dialog->saveData_slot();
    // The second heading is what tells this file from the one at simulation times.
    EXPECT_EQ(fileLines(obs).value(0), "ObservationPoint, ObservationTime, DateTime, ObservedValue, CalculatedValue, Residual");
    // Inner quotes are doubled and the whole field is then quoted.
    EXPECT_EQ(ChartCsvFile::field("say \"hi\""), "\"say \"\"hi\"\"\"");
}

TEST(ChartWorkbookDateTest, DateSerialsOfTheSpreadsheetCalendar)
{
    EXPECT_DOUBLE_EQ(ChartWorkbookExport::dateSerial(QDateTime(QDate(2000, 1, 1), QTime(12, 0))), 36526.5);
    // The spreadsheet calendar counts a 29 February 1900 that did not exist as day 60, so 1 March
    // is 61.
    EXPECT_DOUBLE_EQ(ChartWorkbookExport::dateSerial(QDateTime(QDate(1900, 3, 1), QTime(0, 0))), 61);
    // Milliseconds are dropped: 1.999 seconds count as one second, not two.
    EXPECT_DOUBLE_EQ(ChartWorkbookExport::dateSerial(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1, 999))),
                     36526 + 1 / 86400.0);
}

TEST(ChartWorkbookSheetNameTest, NamesAreMadeValidAndUnique)
{
    // Each call adds to this list, so the expected names depend on the order of the calls.
    QStringList used;
    EXPECT_EQ(ChartWorkbookExport::uniqueSheetName("A", used), "A");
    // Names that differ only in case collide.
    EXPECT_EQ(ChartWorkbookExport::uniqueSheetName("a", used), "a (2)");
    EXPECT_EQ(ChartWorkbookExport::uniqueSheetName("x/y:z", used), "x_y_z");
    EXPECT_EQ(ChartWorkbookExport::uniqueSheetName("", used), "Sheet");
    EXPECT_EQ(ChartWorkbookExport::uniqueSheetName(QString(40, 'L'), used), QString(31, 'L'));
    // Sheet names hold at most 31 characters, so the base is cut to 27 to make room for the four
    // characters of the suffix.
    EXPECT_EQ(ChartWorkbookExport::uniqueSheetName(QString(40, 'L'), used), QString(27, 'L') + " (2)");
}

TEST_F(ChartExportTest, SimulationTimeWorkbookLeavesMissingValuesEmptyAndSurvivesTwinNames)
{
    point("Twin", {}, entries({{1, -99999, 9.5}, {2, 12, 12.5}}));
    point("Twin", {}, entries({{1, 3, 4}}));
    auto dialog = open<HeadLineChartDialog>();
    const QString file = dir.filePath("sim.xlsx");
    chooseFile(file, "Excel Workbook [Data@SimTime] (*.xlsx)");
    dialog->saveData_slot();
    auto book = readBook(file);
    ASSERT_NE(book, nullptr);
    // One sheet lists the points and each of the two points has its own.
    ASSERT_EQ(book->sheetCount(), 3);
    EXPECT_EQ(book->getSheet(0)->name(), "ObservationPoints");
    EXPECT_EQ(book->getSheet(0)->readStr(0, 5), "Elevation");
    EXPECT_EQ(book->getSheet(0)->lastRow(), 3);
    EXPECT_EQ(book->getSheet(2)->name(), "Twin (2)");
    WorkbookSheet* first = nullptr;
    // Either twin may come first, so the sheet is recognised by its length: a header and two
    // entries give 3, while the other twin gives 2.
    for (int i = 1; i < 3; ++i)
        if (book->getSheet(i)->lastRow() == 3)
            first = book->getSheet(i);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->readStr(0, 3), "ObservedValue");
    // The marker -99999 becomes an empty cell, not a number.
    EXPECT_EQ(first->cellType(1, 3), WorkbookSheet::CellEmpty);
    EXPECT_DOUBLE_EQ(first->readNum(1, 2), 9.5);
    // The serial of 2000-01-01 is 36526, and one day is added.
    EXPECT_DOUBLE_EQ(first->readNum(1, 1), 36527.0) << "day 1 of a model starting 2000-01-01";
    EXPECT_EQ(opened, QStringList{file});
}

TEST_F(ChartExportTest, CalculatedValuesKeepTheMissingMarkerAndPairBlocksSkipPointsWithoutPairs)
{
    ObservationPoint& a = point("A", entries({{1, 5, -99999}}), entries({{1, -99999, -99999}, {2, 5, 6}}));
    // The labels place A before B, which the column positions below rely on.
    a.label = "1";
    ObservationPoint& b = point("B", entries({{1, 7, 8}}), entries({{1, 7, 8}}));
    b.label = "2";
    a.headObserved = entries({{1, 5, -99999}});  // no pair at observation times
    auto dialog = open<HeadLineChartDialog>();

    const QString values = dir.filePath("values.xlsx");
    chooseFile(values, "Excel Workbook [Calculated Values] (*.xlsx)");
    dialog->saveData_slot();
    auto book = readBook(values);
    ASSERT_NE(book, nullptr);
    WorkbookSheet* sheet = sheetNamed(*book, "CalculatedValues");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->readStr(0, 2), "A");
    EXPECT_EQ(sheet->readStr(0, 3), "B");
    // Unlike the sheets at simulation times, this one writes the missing marker as a number.
    EXPECT_DOUBLE_EQ(sheet->readNum(1, 2), -99999);
    EXPECT_DOUBLE_EQ(sheet->readNum(1, 0), 1);

    const QString pairs = dir.filePath("pairs.xlsx");
    chooseFile(pairs, "Excel Workbook [Obs. vs. Cal.] (*.xlsx)");
    dialog->saveData_slot();
    book = readBook(pairs);
    ASSERT_NE(book, nullptr);
    WorkbookSheet* atObservations = sheetNamed(*book, "Data@ObsTime");
    ASSERT_NE(atObservations, nullptr);
    // A point without pairs takes up no columns, so B moves to the first block.
    EXPECT_EQ(atObservations->readStr(0, 0), "B") << "A has no pair at observation times";
    EXPECT_EQ(atObservations->readStr(1, 1), "Calculated");
    // Two heading rows come first, so row 2 is B's first pair, with the observed value 7 in the
    // third column.
    EXPECT_DOUBLE_EQ(atObservations->readNum(2, 2), 7);
    WorkbookSheet* atSimulation = sheetNamed(*book, "Data@SimTime");
    ASSERT_NE(atSimulation, nullptr);
    EXPECT_EQ(atSimulation->readStr(0, 0), "A");
    // A block is three columns wide. A does appear here, because its entry at time 2 has both
    // values, 5 and 6.
    EXPECT_EQ(atSimulation->readStr(0, 3), "B");
}

TEST_F(ChartExportTest, AWorkbookFilterWithAnotherSuffixWritesNothing)
{
    point("P", entries({{1, 1, 1}}), entries({{1, 1, 1}}));
    auto dialog = open<HeadLineChartDialog>();
    // The watcher has to exist before the save, because the message box blocks until it is
    // answered.
    testsupport::ModalWatcher watcher;
    const QString file = dir.filePath("data.txt");
    // The filter asks for a workbook while the file name ends in .txt. The mismatch is reported,
    // no file is created and nothing is opened.
    chooseFile(file, "Excel Workbook [Data@ObsTime] (*.xlsx)");
    dialog->saveData_slot();
    EXPECT_EQ(watcher.texts(), QStringList{"Failed to create an Excel Workbook."});
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
