/*
 * Checks the reader of the interbed file, in which records of several labels lie mixed. Each test
 * writes or places the file, builds its own reader on that path, and scans for one label before it
 * looks at the index. Values are then compared with the listing or with constants written by the
 * test, by record number as well as by date.
 */
#include "BudgetFileWriter.h"
#include "ListingText.h"
#include "ResultFixtureModel.h"

#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZModflowIBSResult.h"
#include "core/model/ModelResultFiles.h"

#include <numeric>

namespace {

class IBSResultTest : public ResultFixtureModel
{
};

// Labels are padded on the left to 16 characters, the width of the text field in a record header.
const char* const kSubsidence = "      SUBSIDENCE";
const char* const kCompaction = "      COMPACTION";

TEST_F(IBSResultTest, Swtex4SubsidenceOfLayer1AtStep60OfPeriod2IsThePrintedArray)
{
    ASSERT_TRUE(importFixture("swtex4"));
    ASSERT_TRUE(place("swtex4.sb", model->results().interbedFileName));
    const int ncol = dis().NCOL, nrow = dis().NROW;
    const QVector<listingtext::Printed> printed = listingtext::printedArray(
        listing("swtex4.lst"), "SUBSIDENCE IN LAYER   1 AT END OF TIME STEP  60 IN STRESS PERIOD    2", ncol, nrow);
    ASSERT_EQ(printed.size(), ncol * nrow);
    // Pins the parsing of the listing to a known number in row 9, column 10, independent of the
    // reader under test.
    EXPECT_DOUBLE_EQ(printed[8 * ncol + 9].value, 0.611);

    ZModflowIBSResult reader(&model->grid(), &model->runSettings(), &model->results(), model->results().resultFiles().path(ModelResultFiles::interbedName));
    ASSERT_TRUE(reader.ScanFile(kSubsidence));
    EXPECT_FALSE(reader.index().isEmpty());
    // Period, step and layer count from 1 here, as in the listing. The lookup by date further down
    // counts from 0, so step 60 of period 2 becomes (1, 59) and layer 1 becomes 0.
    const std::unique_ptr<float[]> values = reader.ReadRecord(kSubsidence, 2, 60, 1);
    ASSERT_NE(values, nullptr);
    for (int i = 0; i < ncol * nrow; ++i)
        ASSERT_NEAR(values[i], printed[i].value, printed[i].tolerance) << "cell " << i;

    // The same array at the end date of that step.
    const std::unique_ptr<float[]> atDate = reader.GetLayerValues(kSubsidence, dis().GetTimeStepEndDateTime(1, 59), 0);
    ASSERT_NE(atDate, nullptr);
    // Exact equality is right, since a date on an output time must give the record itself, without
    // interpolation.
    EXPECT_TRUE(std::equal(values.get(), values.get() + ncol * nrow, atDate.get()));
    EXPECT_TRUE(reader.messages().isEmpty()) << reader.messages().join('\n').toStdString();
}

// A file of three labels, written by the test: scanning takes one label (any case), the last of
// two records of the same key wins, and a layer without records gives zeros.
TEST_F(IBSResultTest, LabelsCaseTheLaterOfTwoRecordsAndLayersWithoutRecords)
{
    ASSERT_TRUE(importFixture("fhb"));  // 10 columns, 3 rows, 1 layer, days
    const int cells = 30;
    BudgetFileWriter writer;
    writer.layerRecord(1, 1, 40.0f, "SUBSIDENCE", 10, 3, 1, QVector<float>(cells, 1.0f));
    writer.layerRecord(1, 1, 40.0f, "COMPACTION", 10, 3, 1, QVector<float>(cells, 2.0f));
    writer.layerRecord(1, 1, 40.0f, "CRITICAL HEAD", 10, 3, 1, QVector<float>(cells, 3.0f));
    writer.layerRecord(2, 1, 80.0f, "COMPACTION", 10, 3, 1, QVector<float>(cells, 4.0f));
    writer.layerRecord(2, 1, 80.0f, "COMPACTION", 10, 3, 1, QVector<float>(cells, 6.0f));
    ASSERT_TRUE(placeBytes(writer.bytes(), model->results().interbedFileName));

    ZModflowIBSResult reader(&model->grid(), &model->runSettings(), &model->results(), model->results().resultFiles().path(ModelResultFiles::interbedName));
    ASSERT_TRUE(reader.ScanFile(kCompaction));
    // Both COMPACTION records of step 2 stay in the index, hence 3 and not 2; which of them counts
    // is settled only on reading.
    EXPECT_EQ(reader.index().size(), 3);
    ASSERT_TRUE(reader.ScanFile(QString(kCompaction).toLower()));
    EXPECT_EQ(reader.index().size(), 3);
    // The entries give times and layers but no place in the file: offset is 0 even for records
    // that lie behind others.
    for (const ModflowResultTime& entry : reader.index())
        EXPECT_EQ(entry.offset, 0);

    EXPECT_EQ(reader.ReadRecord(kCompaction, 1, 2, 1)[0], 6.0f);
    EXPECT_EQ(reader.ReadRecord(kCompaction, 3, 1, 1)[0], 0.0f) << "no such record: zeros";
    const QDateTime between = model->m_startDateTime.addDays(60);
    const std::unique_ptr<float[]> values = reader.GetLayerValues(kCompaction, between, 0);
    ASSERT_NE(values, nullptr);
    // Day 60 is halfway between 2 at day 40 and 6 at day 80, so 4. Had the earlier duplicate been
    // used, the mean would be 3.
    EXPECT_FLOAT_EQ(values[7], 4.0f);

    // Scanning for another label replaces the index, leaving the single SUBSIDENCE record.
    ASSERT_TRUE(reader.ScanFile(kSubsidence));
    EXPECT_EQ(reader.index().size(), 1);
    const std::unique_ptr<float[]> row = reader.GetRowSection(kSubsidence, between, 2);
    ASSERT_NE(row, nullptr);
    // Day 60 lies after the only SUBSIDENCE time, day 40, and takes that record's value unchanged.
    EXPECT_EQ(row[9], 1.0f);
    EXPECT_EQ(reader.GetRowSection(kSubsidence, between, 3), nullptr);
    EXPECT_EQ(reader.GetLayerValues(kSubsidence, model->m_startDateTime.addSecs(-1), 0), nullptr);

    // The value range leaves out cells whose head is no data.
    BudgetFileWriter heads;
    QVector<float> headValues(cells, 5.0f);
    // Cell 0 is dry at both times, so its head at day 60 is no data too.
    headValues[0] = static_cast<float>(model->runSettings().HDRY);
    heads.layerRecord(1, 1, 40.0f, "HEAD", 10, 3, 1, headValues);
    heads.layerRecord(2, 1, 80.0f, "HEAD", 10, 3, 1, headValues);
    ASSERT_TRUE(placeBytes(heads.bytes(), model->results().headFileName));
    model->results().GetHeadResult();
    BudgetFileWriter ramp;
    QVector<float> rampValues(cells);
    // Each cell holds its own number, so the range found shows which cells took part.
    std::iota(rampValues.begin(), rampValues.end(), 0.0f);
    ramp.layerRecord(1, 1, 40.0f, "SUBSIDENCE", 10, 3, 1, rampValues);
    ASSERT_TRUE(placeBytes(ramp.bytes(), model->results().interbedFileName));
    ASSERT_TRUE(reader.ScanFile(kSubsidence));
    reader.UpdateValueRange(kSubsidence, between);
    // Cell 0 holds the lowest value, 0, but its head is dry; the minimum therefore comes from cell
    // 1 and the maximum from cell 29.
    EXPECT_EQ(reader.minimum, 1.0);
    EXPECT_EQ(reader.maximum, 29.0);
}

}  // namespace
