/*
 * Checks the subsidence and compaction readers against the output files of one fixture model. Each
 * test starts from a fresh import, places the file it needs in the model folder and scans it
 * before asking for values. The expected values are either fixed numbers or bytes taken straight
 * from the fixture, so that the readers are not compared with themselves.
 */
#include "ResultFixtureModel.h"

#include "core/results/ModflowLayerRecordFile.h"
#include "core/results/ZModflowSubCompactionResult.h"
#include "core/results/ZModflowSubSubsidenceResult.h"
#include "core/model/ModelResultFiles.h"

#include <algorithm>

namespace {

class SUBResultTest : public ResultFixtureModel
{
protected:
    void SetUp() override { ASSERT_TRUE(importFixture("tr2k_s3")); }

    // The record texts of a fixture file, read without the program's readers.
    QList<QByteArray> recordTexts(const QString& file)
    {
        const QByteArray bytes = fixtureBytes(file);
        // A 44-byte header is followed by one 4-byte value per cell: with 100 cells a record takes
        // 444 bytes.
        const int recordBytes = 44 + 4 * dis().NCOL * dis().NROW;
        QList<QByteArray> texts;
        // The label fills bytes 16 to 31 of the header. An incomplete record at the end is left
        // out.
        for (int at = 0; at + recordBytes <= bytes.size(); at += recordBytes)
            texts << bytes.mid(at + 16, 16);
        return texts;
    }
};

TEST_F(SUBResultTest, Tr2kSubsidenceAtTheLastStepIsTheEnginesRecord)
{
    ASSERT_TRUE(place("tr2k_s3.sbs", model->results().subsidenceFileName));
    ZModflowSubSubsidenceResult reader(&model->grid(), &model->runSettings(), model->results().resultFiles().path(ModelResultFiles::subsidenceName));
    reader.setRecordLabel("      SUBSIDENCE");
    ASSERT_TRUE(reader.ScanFile());
    ASSERT_EQ(reader.index().size(), 31);
    for (const ModflowResultTime& entry : reader.index())
        EXPECT_EQ(entry.layer, 1);

    const std::unique_ptr<float[]> last = reader.GetRecord(0, 30, 5);
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last[0], 1.4152379, 1e-6);
    EXPECT_NEAR(*std::max_element(last.get(), last.get() + 100), 2.0223978, 1e-6);
    EXPECT_NEAR(reader.ReadCellValue(30, 0), 1.4152379, 1e-6);
    // Records count from 0, so 30 is the last of the 31.
    EXPECT_EQ(reader.ReadCellValue(31, 0), 0.0) << "past the last record";

    // Sections of the land surface: layer 1 holds the values, the layers below hold 0.
    const std::unique_ptr<float[]> row = reader.GetRowSection(dis().GetEndDateTime(), 0);
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row[0], 1.4152379, 1e-6);
    // The section holds the layers one after another, ten columns each, so k * 10 is the first
    // column of layer k + 1.
    for (int k = 1; k < dis().NLAY; ++k)
        EXPECT_EQ(row[k * 10], 0.0f) << "layer " << k + 1;
}

TEST_F(SUBResultTest, CompactionMapsIndexOnlyTheirLabelsRecords)
{
    ASSERT_TRUE(place("tr2k_s3.cmp", model->results().compactionFileName));
    const QList<QByteArray> texts = recordTexts("tr2k_s3.cmp");
    ASSERT_GT(texts.count("NDSYS COMPACTION"), 0) << "the file holds the interbed systems' records too";

    ZModflowSubCompactionResult reader(&model->grid(), &model->runSettings(), model->results().resultFiles().path(ModelResultFiles::compactionName));
    ASSERT_TRUE(reader.ScanFile());
    // The second scan below must replace this index; if it added to it, the count would be too
    // high.
    EXPECT_EQ(reader.index().size(), texts.size()) << "no label: every record";
    reader.setRecordLabel("LAYER COMPACTION");
    ASSERT_TRUE(reader.ScanFile());
    EXPECT_EQ(reader.index().size(), texts.count("LAYER COMPACTION"));
    EXPECT_TRUE(reader.messages().isEmpty()) << reader.messages().join('\n').toStdString();

    // The layer map of the last step is the last LAYER COMPACTION record of that layer.
    const int recordBytes = 44 + 4 * 100;
    const QByteArray bytes = fixtureBytes("tr2k_s3.cmp");
    int lastOfLayer2 = -1;
    // The texts are in file order, so r is also the record number and r * recordBytes its offset.
    // The layer number sits at byte 40 and counts from 1, while the reader's layer argument counts
    // from 0.
    for (int r = 0; r < texts.size(); ++r)
        if (texts[r] == "LAYER COMPACTION"
            && *reinterpret_cast<const qint32*>(bytes.constData() + r * recordBytes + 40) == 2)
            lastOfLayer2 = r;
    ASSERT_GE(lastOfLayer2, 0);
    const float expected = *reinterpret_cast<const float*>(bytes.constData() + lastOfLayer2 * recordBytes + 44 + 4 * 55);
    const std::unique_ptr<float[]> values = reader.GetLayerValues(dis().GetEndDateTime(), 1);
    ASSERT_NE(values, nullptr);
    // Exact equality holds because both sides come from the same four bytes, with no arithmetic
    // between.
    EXPECT_EQ(values[55], expected);
}

TEST_F(SUBResultTest, AMissingFileIndexesNothing)
{
    // SetUp imports the grid but places no result file, so the path leads nowhere.
    ZModflowSubSubsidenceResult reader(&model->grid(), &model->runSettings(), model->results().resultFiles().path(ModelResultFiles::subsidenceName));
    EXPECT_FALSE(reader.ScanFile());
    EXPECT_TRUE(reader.index().isEmpty());
    EXPECT_EQ(reader.ReadCellValue(0, 0), 0.0);
}

}  // namespace
