/*
 * Each test puts a drawdown file into an imported model, sets layer and date on a ZModflowDrawdown
 * and compares the lists it returns with the records of the file's reader. GetLayerValues fills
 * two lists: Result2D keeps the raw values, less the reference or inverted against it, while the
 * returned list also carries the blanks for dry, no-flow and inactive cells. The model's run
 * settings, stored IBOUND and stored starting heads decide how the two differ. Files, arrays and
 * settings must be in place before the values are asked for.
 */
#include "core/contours/ContourModelParts.h"
#include "core/results/BudgetFileWriter.h"
#include "core/results/ResultFixtureModel.h"

#include "core/app/XEnum.h"
#include "core/contours/ZModflowDrawdown.h"
#include "core/model/ModelDataStore.h"
#include "core/results/ZModflowDrawdownResult.h"
#include "core/results/ZModflowHeadResult.h"

namespace {

const QString kStartingHead = QStringLiteral("MDT_StartingHead");
const QString kIbound = QStringLiteral("MDT_IBOUND");

QList<double> uniformDrawdownList(int n, double value)
{
    return QVector<double>(n, value).toList();
}

// tr2k_s3: 3 layers of 10 x 10 cells; its drawdown file is written against starting heads of 0.
class DrawdownContourTest : public ResultFixtureModel
{
protected:
    void SetUp() override { ASSERT_TRUE(importFixture("tr2k_s3")); }

    // Stores an array for a layer counted from 0, with -1 where a stress period would go, so it
    // holds for no particular period.
    bool storeLayer(const QString& type, int layer, const QList<double>& values)
    {
        return ModelDataStore::writeDoubleList(model->m_id, "ModelData", type, layer, -1, -1, values);
    }
    // Period and step count from 0 here but from 1 in the reader's index, so callers holding an
    // index entry subtract 1 from both.
    QDateTime endOf(int period, int step) { return dis().GetTimeStepEndDateTime(period, step); }

    // A drawdown file of one record per layer at the end of the first step, 2.5 everywhere except
    // where given.
    bool writeDrawdowns(const QMap<int, float>& special)
    {
        // The keys of the map are cell indices within a layer, column + 10 * row, and the special
        // values go into all three layers.
        QVector<float> values(100, 2.5f);
        for (auto it = special.cbegin(); it != special.cend(); ++it)
            values[it.key()] = it.value();
        // The record carries the elapsed time of period 0, step 0, the same moment endOf(0, 0)
        // gives as a date, so that a map set to that date finds it.
        const float t = static_cast<float>(dis().GetElapsedTime(0, 0, 1.0));
        BudgetFileWriter writer;
        for (int layer = 1; layer <= 3; ++layer)
            writer.layerRecord(1, 1, t, "DRAWDOWN", 10, 10, layer, values);
        return placeBytes(writer.bytes(), model->results().drawdownFileName);
    }
};

// With starting heads of 0 the drawdown is the negative of the head, so the head file serves as an
// independent check of each drawdown record.
TEST_F(DrawdownContourTest, EveryDrawdownRecordIsShownAsTheFileHoldsIt)
{
    ASSERT_TRUE(place("tr2k_s3.hed", model->results().headFileName));
    ASSERT_TRUE(place("tr2k_s3.ddn", model->results().drawdownFileName));
    ZModflowDrawdownResult* reader = model->results().GetDrawdownResult();
    ASSERT_TRUE(reader->ScanFile());
    // Pinning the count keeps the loop over the index from passing on an empty or partly read
    // file.
    ASSERT_EQ(reader->index().size(), 93);
    ZModflowHeadResult* heads = model->results().GetHeadResult();
    ASSERT_TRUE(heads->ScanFile());

    ZModflowDrawdown drawdown(ContourModelParts::of(model.get()), nullptr);
    EXPECT_EQ(drawdown.m_qsObjectType, "MDT_DrawDownContour");
    EXPECT_EQ(drawdown.m_qsDisplayName, "Drawdown [L]");
    for (const ModflowResultTime& entry : reader->index()) {
        SCOPED_TRACE(QString("period %1 step %2 layer %3").arg(entry.period).arg(entry.step).arg(entry.layer).toStdString());
        drawdown.layer = entry.layer - 1;
        drawdown.m_currentDateTime = endOf(entry.period - 1, entry.step - 1);
        QList<double> shown;
        drawdown.GetLayerValues(shown);
        const std::unique_ptr<float[]> head = heads->GetRecord(entry.layer - 1, entry.period - 1, entry.step - 1);
        ASSERT_TRUE(head);
        ASSERT_EQ(shown.size(), 100);
        ASSERT_EQ(drawdown.Result2D.size(), 100);
        for (int i = 0; i < 100; ++i) {
            // The map holds doubles and the reader floats, so the comparison is made in float. A
            // head of -1.5 must appear as a drawdown of 1.5.
            ASSERT_FLOAT_EQ(static_cast<float>(drawdown.Result2D[i]), 0.0f - head[i]) << "cell " << i;
            // No reference and no mask is set, so the display must repeat the raw values exactly.
            ASSERT_EQ(shown[i], drawdown.Result2D[i]) << "cell " << i;
        }
    }
    EXPECT_EQ(drawdown.resultFilename, reader->filePath());
}

// Inverting the reference gives starting head minus drawdown, which is the head again: a head of
// -1.5 has drawdown 1.5, and 0 - 1.5 is -1.5.
TEST_F(DrawdownContourTest, InvertedStartingHeadReferenceGivesTheHeads)
{
    ASSERT_TRUE(place("tr2k_s3.hed", model->results().headFileName));
    ASSERT_TRUE(place("tr2k_s3.ddn", model->results().drawdownFileName));
    for (int layer = 0; layer < 3; ++layer)
        ASSERT_TRUE(storeLayer(kStartingHead, layer, uniformDrawdownList(100, 0.0)));
    ZModflowDrawdown drawdown(ContourModelParts::of(model.get()), nullptr);
    drawdown.m_Reference = XEnum::MDT_StartingHead;
    drawdown.InvertReference = true;
    // The last saved step of layer 3: the head file holds a record at the same time.
    ASSERT_TRUE(model->results().GetDrawdownResult()->ScanFile());
    ASSERT_TRUE(model->results().GetHeadResult()->ScanFile());
    const ModflowResultTime last = model->results().GetDrawdownResult()->index().last();
    drawdown.layer = last.layer - 1;
    drawdown.m_currentDateTime = endOf(last.period - 1, last.step - 1);
    QList<double> shown;
    drawdown.GetLayerValues(shown);
    const std::unique_ptr<float[]> head = model->results().GetHeadResult()->GetRecord(last.layer - 1, last.period - 1, last.step - 1);
    ASSERT_TRUE(head);
    ASSERT_EQ(shown.size(), 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_FLOAT_EQ(static_cast<float>(shown[i]), head[i]) << "cell " << i;
}

// Drawdown 2.5 against a starting head of 10, with a dry cell (7), a no-flow cell (8) and an
// inactive cell (9).
TEST_F(DrawdownContourTest, ReferenceDryAndInactiveCells)
{
    // These two numbers mark cells without a result. They must equal the special values written
    // into the file below, or cells 7 and 8 would count as ordinary drawdowns.
    model->runSettings().HNOFLOW = 999.0;
    model->runSettings().HDRY = -888.0;
    ASSERT_TRUE(writeDrawdowns({{7, -888.0f}, {8, 999.0f}}));
    QList<double> ibound = uniformDrawdownList(100, 1.0);
    ibound[9] = 0;
    ASSERT_TRUE(storeLayer(kIbound, 0, ibound));
    ASSERT_TRUE(storeLayer(kStartingHead, 0, uniformDrawdownList(100, 10.0)));

    ZModflowDrawdown drawdown(ContourModelParts::of(model.get()), nullptr);
    drawdown.m_currentDateTime = endOf(0, 0);
    drawdown.m_Reference = XEnum::MDT_StartingHead;
    drawdown.InvertReference = true;
    drawdown.IgnoreInactiveCells = true;
    QList<double> shown;
    drawdown.GetLayerValues(shown);
    ASSERT_EQ(shown.size(), 100);
    // Starting head 10 minus drawdown 2.5.
    EXPECT_DOUBLE_EQ(shown[0], 7.5);
    EXPECT_DOUBLE_EQ(drawdown.Result2D[7], -888.0) << "a dry cell keeps HDRY in the raw values";
    EXPECT_DOUBLE_EQ(drawdown.Result2D[8], 999.0);
    EXPECT_DOUBLE_EQ(drawdown.Result2D[9], 7.5) << "inactive cells are blank only in the display";
    for (int i : {7, 8, 9})
        EXPECT_EQ(shown[i], ZModflowContour::kNoCellValue) << "cell " << i;

    // The 97 cells left all hold 7.5, so minimum and maximum coincide. Had the markers been
    // counted, the range would run from -888 to 999.
    drawdown.UpdateValueRange(drawdown.m_currentDateTime);
    EXPECT_DOUBLE_EQ(drawdown.m_Classification.default_minValue, 7.5) << "dry and no-flow cells set no range";
    EXPECT_DOUBLE_EQ(drawdown.m_Classification.default_maxValue, 7.5);

    // A reference array of another size is ignored: the plain drawdowns are shown.
    ASSERT_TRUE(storeLayer(kStartingHead, 0, uniformDrawdownList(50, 10.0)));
    drawdown.GetLayerValues(shown);
    EXPECT_DOUBLE_EQ(shown[0], 2.5);
    // The dry cell stays blank without a usable reference, since its mark comes from the drawdown
    // file itself.
    EXPECT_EQ(shown[7], ZModflowContour::kNoCellValue);
}

// Sync 0 keeps the values already loaded although the date has moved, and Sync 1 reads again for
// the new date.
TEST_F(DrawdownContourTest, LockedMapKeepsItsValuesWhileTheirCountFits)
{
    ASSERT_TRUE(place("tr2k_s3.ddn", model->results().drawdownFileName));
    ZModflowDrawdown drawdown(ContourModelParts::of(model.get()), nullptr);
    drawdown.m_currentDateTime = endOf(30, 0);
    QList<double> shown;
    drawdown.GetLayerValues(shown);
    const QList<double> late = drawdown.Result2D;
    ASSERT_EQ(late.size(), 100);

    drawdown.Sync = 0;
    drawdown.m_currentDateTime = endOf(1, 0);
    drawdown.GetLayerValues(shown);
    EXPECT_EQ(drawdown.Result2D, late);

    drawdown.Sync = 1;
    drawdown.GetLayerValues(shown);
    const std::unique_ptr<float[]> early = model->results().GetDrawdownResult()->GetLayerValues(drawdown.m_currentDateTime, 0);
    ASSERT_TRUE(early);
    // The two dates must really differ in their values, or the equality checked under the lock
    // would prove nothing.
    EXPECT_NE(drawdown.Result2D, late);
    EXPECT_FLOAT_EQ(static_cast<float>(drawdown.Result2D[55]), early[55]);
}

// A section lists layer 0 first, ten cells to a layer, hence 30 values. Entry 23 is position 3 in
// layer 2: cell 43 of that layer for row 4, and cell 36 for column 6.
TEST_F(DrawdownContourTest, SectionsHoldTheLayersOfTheRowOrColumn)
{
    ASSERT_TRUE(place("tr2k_s3.ddn", model->results().drawdownFileName));
    ZModflowDrawdown drawdown(ContourModelParts::of(model.get()), nullptr);
    drawdown.m_currentDateTime = endOf(30, 0);
    ZModflowDrawdownResult* reader = model->results().GetDrawdownResult();
    ASSERT_TRUE(reader->ScanFile());
    QList<double> row, column;
    drawdown.GetRowSectionValues(row, 4);
    drawdown.GetColumnSectionValues(column, 6);
    ASSERT_EQ(row.size(), 30);
    ASSERT_EQ(column.size(), 30);
    for (int layer = 0; layer < 3; ++layer) {
        SCOPED_TRACE(layer);
        const std::unique_ptr<float[]> values = reader->GetLayerValues(drawdown.m_currentDateTime, layer);
        ASSERT_TRUE(values);
        for (int k = 0; k < 10; ++k) {
            EXPECT_FLOAT_EQ(static_cast<float>(row[layer * 10 + k]), values[4 * 10 + k]);
            EXPECT_FLOAT_EQ(static_cast<float>(column[layer * 10 + k]), values[k * 10 + 6]);
        }
    }

    // Outside the simulated period there are no values and nothing is drawn.
    drawdown.m_currentDateTime = endOf(30, 0).addYears(50);
    QList<double> shown;
    drawdown.GetLayerValues(shown);
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
