/*
 * Checks how ZModflowFlowResult reads cell-by-cell budget files. The first tests place budget
 * files of engine runs in a model and compare term sums with the rates in the run's listing. The
 * later ones write small files with BudgetFileWriter, so each expected number is known beforehand.
 * A test first puts a file under the model's budget file name, then takes the reader from
 * `model->results()` and asks it by term label and by period and step or by date. Labels are 16
 * characters wide, padding included. Periods, steps and listed cells count from 1, while array
 * cells, layers and the discretization's arguments count from 0.
 */
#include "BudgetFileWriter.h"
#include "ListingText.h"
#include "ResultFixtureModel.h"

#include "core/results/ZModflowFlowResult.h"

#include <numeric>

namespace {

// --- Engine budgets ------------------------------------------------------------------------------

class FlowFixtureTest : public ResultFixtureModel
{
};

struct BudgetFixture
{
    // Name for importFixture; it also labels failures through SCOPED_TRACE.
    const char* model;
    const char* budgetFile;
    const char* listingFile;
    // The label with its padding, exactly as both the budget file and the listing are searched for
    // it.
    const char* term;
    // Step and period count from 1, as in the file. Argument order differs between helpers:
    // budgetRate takes step then period, ReadTermRecord takes period then step.
    int step;
    int period;
    double listedRate;  // the listing's rate of the term at that step (in minus out)
};

TEST_F(FlowFixtureTest, TermSummedOverTheCellsIsTheListingsRate)
{
    const BudgetFixture fixtures[] = {
        {"fhb", "fhb.cbc", "fhb.lst", " SPECIFIED FLOWS", 10, 1, 5849.1738},
        {"mnw1", "mnw1.cbc", "mnw1.lst", "          DRAINS", 15, 1, -948872.8750},
        {"UZFtest2", "UZFtest2.uzfot", "UZFtest2.lst", "    UZF RECHARGE", 1, 1, 8.4750},
    };
    for (const BudgetFixture& f : fixtures) {
        SCOPED_TRACE(f.model);
        ASSERT_TRUE(importFixture(f.model));
        // The reader finds the budget only under the file name the model expects, so the fixture's
        // file is placed under that name.
        ASSERT_TRUE(place(f.budgetFile, model->results().budgetFileName));
        double listed = 0.0;
        ASSERT_TRUE(listingtext::budgetRate(listing(f.listingFile), f.step, f.period, f.term, listed));
        // Pins the number parsed from the listing to the table, so a parsing error shows up here
        // and not as a wrong sum further down.
        EXPECT_DOUBLE_EQ(listed, f.listedRate);

        ZModflowFlowResult* reader = model->results().GetFlowResult();
        EXPECT_GT(reader->CountTermRecords(f.term), 0);
        bool ok = false;
        const std::unique_ptr<float[]> values = reader->ReadTermRecord(f.term, f.period, f.step, ok);
        ASSERT_TRUE(ok);
        ASSERT_NE(values, nullptr);
        const int cells = dis().NCOL * dis().NROW * dis().NLAY;
        // The start value 0.0 makes accumulate add in double; a float start value would add
        // rounding errors over a large grid.
        const double sum = std::accumulate(values.get(), values.get() + cells, 0.0);
        // The relative part covers sums of many floats, the absolute part rates near zero. The
        // drains' 948872.875 allows about 9.49, the recharge of 8.475 about 0.00018.
        EXPECT_NEAR(sum, listed, 1e-5 * std::abs(listed) + 1e-4);
        // The same term at the end date of that step.
        const std::unique_ptr<float[]> atDate =
            reader->GetTermAtDate(f.term, dis().GetTimeStepEndDateTime(f.period - 1, f.step - 1));
        ASSERT_NE(atDate, nullptr);
        // Equality is exact: at the end date of a saved step the stored record has to come back
        // without any trace of interpolation.
        EXPECT_TRUE(std::equal(values.get(), values.get() + cells, atDate.get()));
        // Single cells read alone agree with the array.
        for (int cell = 0; cell < cells; cell += std::max(1, cells / 37))
            EXPECT_EQ(reader->ReadTermCellValue(f.term, f.period, f.step, cell), values[cell]) << "cell " << cell;
        EXPECT_TRUE(reader->messages().isEmpty()) << reader->messages().join('\n').toStdString();
    }
}

TEST_F(FlowFixtureTest, CheckFlowResultAnswersWhetherTheBudgetHoldsTheTerm)
{
    ASSERT_TRUE(importFixture("fhb"));
    // Drops whatever the import reported, so the counts below concern CheckFlowResult alone.
    messages.clear();
    EXPECT_FALSE(model->results().CheckFlowResult("   CONSTANT HEAD", false)) << "no file yet";
    ASSERT_TRUE(place("fhb.cbc", model->results().budgetFileName));
    EXPECT_TRUE(model->results().CheckFlowResult(" SPECIFIED FLOWS", true));
    // Covers two calls: the failed check with `false` stayed silent, and the successful one with
    // `true` had nothing to report.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(model->results().CheckFlowResult("   CONSTANT HEAD", true));
    // The second argument asks for a message on failure. The size is asserted first because
    // `first()` needs a non-empty list.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(
        "Could not create contours.\nThe flow result file does not exist or does not contain valid data.\n\n"));
}

// --- Synthetic budgets ---------------------------------------------------------------------------

// A new model of 4 columns, 3 rows and 2 layers, one step per period of one time unit, whose
// budget file the test writes.
class FlowSyntheticTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // 24 cells, numbered by column, then row, then layer: index = column + 4 * (row + 3 * layer).
    // The last cell is 3 + 4 * (2 + 3 * 1) = 23.
    static constexpr int kCols = 4, kRows = 3, kLays = 2, kCells = kCols * kRows * kLays;

    void SetUp() override { makeModel(kCols, kRows, kLays, 3); }

    // Replaces the current model, so a test that needs another grid calls it before writing the
    // file and asking for the reader.
    void makeModel(int ncol, int nrow, int nlay, int nper)
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "model_1";
        model->setProjectFolder(folder.path());
        // UTC keeps the expected dates independent of the machine's time zone and of daylight
        // saving.
        model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(ncol, nrow, nlay, nper)));
        // mkpath also succeeds on an existing folder, so the second call within one test passes
        // here too.
        QDir().mkpath(model->GetModelFolder(false));
    }

    void write(const BudgetFileWriter& writer)
    {
        // Folder path and file name are joined as they are, so the path has to end with its
        // separator.
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(false) + model->results().budgetFileName, writer.bytes()));
    }

    // Returns a copy of the whole array, or an empty vector when the reader gives null, so that a
    // comparison fails instead of reading through null. It copies kCells values and therefore
    // suits only the default grid; tests with another grid ask the reader directly.
    std::vector<float> read(const char* label, int period = 1, int step = 1)
    {
        bool ok = false;
        const std::unique_ptr<float[]> values = model->results().GetFlowResult()->ReadTermRecord(label, period, step, ok);
        return values ? std::vector<float>(values.get(), values.get() + kCells) : std::vector<float>();
    }

    // One value in each column of cells, in layer 1 or 2 by a pattern, zeros elsewhere.
    static QVector<float> sparseValues(QVector<qint32>* layers = nullptr)
    {
        QVector<float> values(kCells, 0.0f);
        for (int i = 0; i < kCols * kRows; ++i) {
            // Every third column of cells has its value in the lower layer: i = 0, 3, 6 and 9 go
            // to layer 2, the others to layer 1.
            const int layer = (i % 3 == 0) ? 1 : 0;
            // The layer, counted from 1, is added for columns left at zero too, so the list always
            // gets one entry per column of cells.
            if (layers)
                layers->append(layer + 1);
            // Leaves i = 4 and i = 9 at zero, to test cells a list omits. Otherwise i = 3 puts 1.5
            // * 4 = 6 at index 3 + 12 = 15.
            if (i % 5 != 4)
                values[i + layer * kCols * kRows] = 1.5f * (i + 1);
        }
        return values;
    }

    // Turns an array into the cell list of methods 2 and 5. Cell numbers count from 1 and zeros
    // are dropped, so index 12 with 1.5 becomes {13, 1.5} and index 4 is not listed at all.
    static QList<QPair<int, float>> listOf(const QVector<float>& values)
    {
        QList<QPair<int, float>> cells;
        for (int i = 0; i < values.size(); ++i)
            if (values[i] != 0.0f)
                cells.append({i + 1, values[i]});
        return cells;
    }

    std::unique_ptr<ZModflowData> model;
};

// A reader handed another file reads that file, whenever it was written: the listing of the file
// it read before is dropped with its path.
TEST_F(FlowSyntheticTest, ANewPathDropsTheListingOfTheOldFile)
{
    const QVector<float> values = sparseValues();
    BudgetFileWriter other;
    other.full(1, 1, "          DRAINS", kCols, kRows, kLays, values);
    const QString elsewhere = folder.filePath("elsewhere.cbc");
    // Written before the model's own file, so its time alone would not tell the reader that there
    // is something new to read.
    ASSERT_TRUE(testsupport::writeWholeFile(elsewhere, other.bytes()));
    BudgetFileWriter own;
    own.full(1, 1, "           WELLS", kCols, kRows, kLays, values);
    write(own);

    ZModflowFlowResult* reader = model->results().GetFlowResult();
    // This count makes the reader list the model's own file; without it there would be no old
    // listing to drop.
    ASSERT_EQ(reader->CountTermRecords("           WELLS"), 1);
    reader->setFilePath(elsewhere);
    EXPECT_EQ(reader->CountTermRecords("          DRAINS"), 1) << "the file written before the last scan is read";
    // The new listing replaces the old one; terms of the two files are not merged.
    EXPECT_EQ(reader->CountTermRecords("           WELLS"), 0);
}

// The model's budget reader walks its file again only when the file changed since it walked it or
// the run that just ended rewrote it; a file that is gone leaves no term behind.
TEST_F(FlowSyntheticTest, TheBudgetIsWalkedAgainOnlyWhenItChanged)
{
    const QVector<float> values = sparseValues();
    BudgetFileWriter wells, drains;
    wells.full(1, 1, "           WELLS", kCols, kRows, kLays, values);
    drains.full(1, 1, "          DRAINS", kCols, kRows, kLays, values);
    // Precondition of the test: with equal sizes, the file size cannot give the rewrite away.
    ASSERT_EQ(wells.bytes().size(), drains.bytes().size());
    write(wells);
    ZModflowFlowResult* reader = model->results().GetFlowResult();
    ASSERT_EQ(reader->CountTermRecords("           WELLS"), 1);

    // Rewritten to the same size and given back its time: nothing outside the file shows it.
    const QString path = model->results().resultFiles().budget();
    // Taken before the rewrite, to be put back afterwards.
    const QDateTime written = QFileInfo(path).lastModified();
    write(drains);
    {
        // ReadWrite opens the file without truncating it, and setFileTime needs an open file. The
        // block closes it before the reader looks at it again.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    // The file now holds only DRAINS, so finding WELLS proves that the remembered listing was
    // used.
    EXPECT_EQ(reader->CountTermRecords("           WELLS"), 1) << "not walked again";
    // The paths are the same as before; the call itself tells the reader that a run has ended and
    // its listing is out of date.
    model->results().scanRun(model->results().resultFiles());
    // The reader object survives the rescan, so the pointer taken earlier can still be used below.
    EXPECT_EQ(model->results().GetFlowResult(), reader);
    EXPECT_EQ(reader->CountTermRecords("          DRAINS"), 1) << "the run rewrote it";
    EXPECT_EQ(reader->CountTermRecords("           WELLS"), 0);

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(reader->CountTermRecords("          DRAINS"), 0);
    EXPECT_FALSE(model->results().CheckFlowResult("          DRAINS", false));
}

TEST_F(FlowSyntheticTest, EveryMethodGivesTheFullRecordsArray)
{
    QVector<qint32> layerOfCell;
    const QVector<float> values = sparseValues(&layerOfCell);
    QVector<float> layerValues;
    // One value per column of cells, taken from the layer noted for it. For i = 3 the layer is 2,
    // so the index is 3 + 1 * 12 = 15 and the value 6.
    for (int i = 0; i < kCols * kRows; ++i)
        layerValues.append(values[i + (layerOfCell[i] - 1) * kCols * kRows]);

    BudgetFileWriter writer;
    writer.full(1, 1, "        FULL    ", kCols, kRows, kLays, values);
    writer.method1(1, 1, "       METHOD1  ", kCols, kRows, kLays, values);
    writer.method2(1, 1, "       METHOD2  ", kCols, kRows, kLays, listOf(values));
    writer.method3(1, 1, "       METHOD3  ", kCols, kRows, kLays, layerOfCell, layerValues);
    // Auxiliary names are given here as well, yet the array read back must equal that of METHOD2,
    // which has none.
    writer.method5(1, 1, "       METHOD5  ", kCols, kRows, kLays, {"IFACE", "CONDFACT"}, listOf(values));
    write(writer);

    // Multiples of 1.5 up to 18 are exact in float, so the comparisons need no tolerance.
    const std::vector<float> expected(values.begin(), values.end());
    ZModflowFlowResult* reader = model->results().GetFlowResult();
    // Method 4 is absent because it holds layer 1 only and could not carry the values placed in
    // layer 2.
    for (const char* label : {"        FULL    ", "       METHOD1  ", "       METHOD2  ", "       METHOD3  ", "       METHOD5  "}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(read(label), expected);
        for (int cell = 0; cell < kCells; ++cell) {
            const double single = reader->ReadTermCellValue(label, 1, 1, cell);
            // A zero may read differently alone: a full array stores it, but a list leaves the
            // cell out and the single read then gives kNoValue. In the whole array both are 0.
            if (expected[cell] != 0.0f)
                EXPECT_EQ(single, expected[cell]) << "cell " << cell;
            else
                EXPECT_TRUE(single == 0.0 || single == ZModflowFlowResult::kNoValue) << "cell " << cell;
        }
    }
    EXPECT_EQ(reader->ReadTermCellValue("       METHOD2  ", 1, 1, 4), ZModflowFlowResult::kNoValue) << "not listed";
    EXPECT_TRUE(reader->messages().isEmpty()) << reader->messages().join('\n').toStdString();
}

TEST_F(FlowSyntheticTest, ALayerOfEveryMethodIsThatLayerOfTheFullArray)
{
    QVector<qint32> layerOfCell;
    const QVector<float> values = sparseValues(&layerOfCell);
    QVector<float> layerValues;
    for (int i = 0; i < kCols * kRows; ++i)
        layerValues.append(values[i + (layerOfCell[i] - 1) * kCols * kRows]);
    // Method 4 gets the top layer alone, so its array differs from the others in layer 2.
    const QVector<float> layer1 = values.mid(0, kCols * kRows);

    BudgetFileWriter writer;
    writer.full(1, 1, "        FULL    ", kCols, kRows, kLays, values);
    writer.method1(1, 1, "       METHOD1  ", kCols, kRows, kLays, values);
    writer.method2(1, 1, "       METHOD2  ", kCols, kRows, kLays, listOf(values));
    writer.method3(1, 1, "       METHOD3  ", kCols, kRows, kLays, layerOfCell, layerValues);
    writer.method4(1, 1, "       METHOD4  ", kCols, kRows, kLays, layer1);
    writer.method5(1, 1, "       METHOD5  ", kCols, kRows, kLays, {"IFACE", "CONDFACT"}, listOf(values));
    write(writer);

    ZModflowFlowResult* reader = model->results().GetFlowResult();
    const int layerCells = kCols * kRows;
    for (const char* label : {"        FULL    ", "       METHOD1  ", "       METHOD2  ", "       METHOD3  ",
                              "       METHOD4  ", "       METHOD5  "}) {
        SCOPED_TRACE(label);
        // The expected slices come from the reader's own full array. This ties the two ways of
        // reading together; the values themselves are checked in the other tests.
        const std::vector<float> whole = read(label);
        ASSERT_EQ(whole.size(), size_t(kCells));
        for (int layer = 0; layer < kLays; ++layer) {
            bool ok = false;
            const std::unique_ptr<float[]> slice = reader->ReadTermLayer(label, 1, 1, layer, ok);
            ASSERT_TRUE(ok) << "layer " << layer;
            // Layer 0 is cells 0 to 11 of the array, layer 1 cells 12 to 23.
            const std::vector<float> expected(whole.begin() + layer * layerCells,
                                              whole.begin() + (layer + 1) * layerCells);
            EXPECT_EQ(std::vector<float>(slice.get(), slice.get() + layerCells), expected) << "layer " << layer;
        }
        // Starts as true so that the check below proves the reader cleared it. Layers count from
        // 0, so kLays is the first one outside the grid.
        bool ok = true;
        EXPECT_EQ(reader->ReadTermLayer(label, 1, 1, kLays, ok), nullptr);
        EXPECT_FALSE(ok) << "a layer below the grid";
    }
    EXPECT_TRUE(reader->messages().isEmpty()) << reader->messages().join('\n').toStdString();
}

TEST_F(FlowSyntheticTest, ACellListedTwiceSumsAndMethod4IsZeroBelowLayer1)
{
    QVector<float> layer1(kCols * kRows);
    std::iota(layer1.begin(), layer1.end(), 1.0f);
    BudgetFileWriter writer;
    // Cell 7 is listed twice with another cell between, so the sum 2 + 3.5 = 5.5 cannot depend on
    // the entries being neighbours.
    writer.method2(1, 1, "           WELLS", kCols, kRows, kLays, {{7, 2.0f}, {20, -1.0f}, {7, 3.5f}});
    writer.method4(1, 1, "        RECHARGE", kCols, kRows, kLays, layer1);
    write(writer);

    std::vector<float> wells(kCells, 0.0f);
    wells[6] = 5.5f;
    wells[19] = -1.0f;
    EXPECT_EQ(read("           WELLS"), wells);
    // The single read has to go through the whole list; stopping at the first match would give 2.
    EXPECT_EQ(model->results().GetFlowResult()->ReadTermCellValue("           WELLS", 1, 1, 6), 5.5);

    std::vector<float> recharge(kCells, 0.0f);
    std::copy(layer1.begin(), layer1.end(), recharge.begin());
    EXPECT_EQ(read("        RECHARGE"), recharge);
    EXPECT_EQ(model->results().GetFlowResult()->ReadTermCellValue("        RECHARGE", 1, 1, kCols * kRows + 2), 0.0)
        << "a deeper cell of method 4 is 0, not missing";
}

// Each label has its own index, and a term written before the one scanned first within a time
// step is still found.
TEST_F(FlowSyntheticTest, EachLabelHasItsOwnIndexAndEarlierTermsOfAStepAreFound)
{
    QVector<float> storage(kCells, 1.0f), constant(kCells, 2.0f);
    BudgetFileWriter writer;
    // Over the periods STORAGE takes the values 1, 2, 3 and CONSTANT HEAD 2, 12, 22, so a value
    // tells which record it came from.
    for (int period = 1; period <= 3; ++period) {
        writer.full(1, period, "         STORAGE", kCols, kRows, kLays, storage);
        writer.full(1, period, "   CONSTANT HEAD", kCols, kRows, kLays, constant);
        storage.fill(storage[0] + 1.0f);
        constant.fill(constant[0] + 10.0f);
    }
    write(writer);

    ZModflowFlowResult* reader = model->results().GetFlowResult();
    // Scans first for the later term of each step; STORAGE, which stands before it in the file,
    // must still be found.
    ASSERT_TRUE(reader->ScanBudgetFile("   CONSTANT HEAD"));
    EXPECT_EQ(read("         STORAGE", 2), std::vector<float>(kCells, 2.0f));
    EXPECT_EQ(read("   CONSTANT HEAD", 2), std::vector<float>(kCells, 12.0f));
    ASSERT_TRUE(reader->ScanBudgetFile("         STORAGE"));
    const QList<ModflowResultTime> storageIndex = reader->GetIndex("         STORAGE");
    const QList<ModflowResultTime> constantIndex = reader->GetIndex("   CONSTANT HEAD");
    ASSERT_EQ(storageIndex.size(), 3);
    ASSERT_EQ(constantIndex.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // STORAGE is written first in each step, so its record starts earlier in the file.
        EXPECT_LT(storageIndex[i].offset, constantIndex[i].offset);
        EXPECT_EQ(storageIndex[i].period, i + 1);
        EXPECT_EQ(storageIndex[i].layer, 0);
        EXPECT_DOUBLE_EQ(storageIndex[i].time, model->grid().discretization->GetElapsedTime(i, 0, 1.0));
    }
    // Labels match ignoring case.
    EXPECT_EQ(reader->CountTermRecords("         storage"), 3);

    // At dates: period ends exactly, and halfway through period 2 between periods 1 and 2.
    const QDateTime end2 = model->grid().discretization->GetPeriodEndDateTime(1);
    const std::unique_ptr<float[]> atEnd = reader->GetTermAtDate("         STORAGE", end2);
    ASSERT_NE(atEnd, nullptr);
    EXPECT_EQ(atEnd[5], 2.0f);
    const QDateTime mid = model->grid().discretization->GetDateTime(1.5);
    const std::unique_ptr<float[]> between = reader->GetTermAtDate("   CONSTANT HEAD", mid);
    ASSERT_NE(between, nullptr);
    // Halfway between the ends of periods 1 and 2: 2 + 0.5 * (12 - 2) = 7.
    EXPECT_FLOAT_EQ(between[0], 7.0f);
    EXPECT_DOUBLE_EQ(reader->GetCellValue("   CONSTANT HEAD", mid, 3), 7.0);
    // A date before the model's start gives null, and so does a term the file lacks.
    EXPECT_EQ(reader->GetTermAtDate("         STORAGE", model->m_startDateTime.addSecs(-1)), nullptr);
    EXPECT_EQ(reader->GetTermAtDate("           WELLS", end2), nullptr);
    EXPECT_EQ(reader->CountTermRecords("           WELLS"), 0);
}

TEST_F(FlowSyntheticTest, SlicesAndValuesPerUnitAreaForArealContours)
{
    QVector<float> values(kCells);
    // Each cell holds its own index, so a wrong value names the cell that was read by mistake.
    std::iota(values.begin(), values.end(), 0.0f);
    BudgetFileWriter writer;
    writer.full(1, 1, "        RECHARGE", kCols, kRows, kLays, values);
    write(writer);
    ZModflowFlowResult* reader = model->results().GetFlowResult();
    const QDateTime end = model->grid().discretization->GetPeriodEndDateTime(0);

    const std::unique_ptr<float[]> layer = reader->GetLayerData("        RECHARGE", end, 1);
    const std::unique_ptr<float[]> column = reader->GetColumnData("        RECHARGE", end, 2);
    const std::unique_ptr<float[]> row = reader->GetRowData("        RECHARGE", end, 1);
    ASSERT_TRUE(layer && column && row);
    EXPECT_EQ(layer[0], 12.0f);
    // A column slice is ordered by layer, then row: entry 1 * 3 + 2 = 5 is cell 2 + 4 * (2 + 3) =
    // 22.
    EXPECT_EQ(column[1 * kRows + 2], values[2 + kCols * (2 + kRows * 1)]);
    // A row slice is ordered by layer, then column: entry 1 * 4 + 3 = 7 is cell 3 + 4 * (1 + 3) =
    // 19.
    EXPECT_EQ(row[1 * kCols + 3], values[3 + kCols * (1 + kRows * 1)]);

    // This object type makes the reader divide by the cell area. It is set on the reader and
    // stays, so the plain slices are read before it.
    reader->m_qsObjectType = "MDT_RCHContour";
    const double area = model->grid().discretization->GetCellArea(0, 0);
    ASSERT_GT(area, 0.0);
    const std::unique_ptr<float[]> perArea = reader->GetLayerData("        RECHARGE", end, 1);
    ASSERT_NE(perArea, nullptr);
    EXPECT_FLOAT_EQ(perArea[0], static_cast<float>(12.0 / area));
    EXPECT_EQ(reader->GetLayerData("        RECHARGE", end, kLays), nullptr);
}

// Faces without a value (-1e20) stay out of the mean flow through a cell.
TEST_F(FlowSyntheticTest, FlowValueLeavesFacesWithoutAValueOutOfTheMeans)
{
    makeModel(3, 1, 1, 1);
    BudgetFileWriter writer;
    // Only cell 1 is listed; the right faces of cells 2 and 3 are without a value.
    writer.method2(1, 1, "FLOW RIGHT FACE ", 3, 1, 1, {{1, 10.0f}});
    write(writer);
    ZModflowFlowResult* reader = model->results().GetFlowResult();
    const QDateTime end = model->grid().discretization->GetPeriodEndDateTime(0);
    EXPECT_DOUBLE_EQ(reader->GetFlowValue(0, end, 1), 10.0);
    // The left face gives 10 and the right one is left out of the mean; counted as zero it would
    // make 5.
    EXPECT_DOUBLE_EQ(reader->GetFlowValue(1, end, 1), 10.0) << "the right face of cell 2 has no value";
    EXPECT_DOUBLE_EQ(reader->GetFlowValue(2, end, 1), 0.0);

    reader->m_flowTerm = "FLOW RIGHT FACE ";
    // Type 3 gives the value of the term named in m_flowTerm, here the record's 10.
    EXPECT_DOUBLE_EQ(reader->GetFlowValue(0, end, 3), 10.0);

    // One entry per cell of the layer; 0 makes the first cell inactive, and its flow becomes 0
    // although the file has a value.
    model->grid().currentLayerIBOUND = {0, 1, 1};
    EXPECT_DOUBLE_EQ(reader->GetFlowValue(0, end, 1), 0.0) << "an inactive cell";
    EXPECT_DOUBLE_EQ(reader->GetFlowValue(0, end, 3), 0.0);
}

TEST_F(FlowSyntheticTest, FlowValueOfACornerCellUsesOneFaceOfEachDirection)
{
    makeModel(2, 2, 3, 1);
    const int cells = 12;
    // Chosen for whole-number lengths: sqrt(9 + 16) = 5 within the layer and sqrt(25 + 144) = 13
    // with the vertical part.
    QVector<float> right(cells, 3.0f), front(cells, 4.0f), lower(cells, 12.0f);
    BudgetFileWriter writer;
    writer.full(1, 1, "FLOW RIGHT FACE ", 2, 2, 3, right);
    writer.full(1, 1, "FLOW FRONT FACE ", 2, 2, 3, front);
    writer.full(1, 1, "FLOW LOWER FACE ", 2, 2, 3, lower);
    write(writer);
    ZModflowFlowResult* reader = model->results().GetFlowResult();
    const QDateTime end = model->grid().discretization->GetPeriodEndDateTime(0);
    // Cell 0 has no neighbour to the left, behind or above, so each component is its own face
    // alone. Halving them regardless would give 2.5.
    EXPECT_DOUBLE_EQ(reader->GetFlowValue(0, end, 1), 5.0);
    EXPECT_DOUBLE_EQ(reader->GetFlowValue(0, end, 0), 12.0);
    EXPECT_DOUBLE_EQ(reader->GetFlowValue(0, end, 2), 13.0);
    EXPECT_TRUE(reader->ScanFlowTerms());
    EXPECT_EQ(reader->GetIndex("FLOW RIGHT FACE ").size(), 1);
}

}  // namespace
