/*
 * Writes storage reports for models with known heads and compares their lines with volumes worked
 * out independently. A test first puts a head file where the model looks for it, then has the
 * model write the report to a string, which reportLines cuts into lines and fields into columns.
 * The small model has totals that can be checked by hand; the imported sample checks line
 * positions over many steps and recomputes one step from its head file. The report reads the
 * model's stored arrays and run settings, so tests change those before asking for it.
 */
#include "ModelTestProject.h"
#include "core/results/BudgetFileWriter.h"
#include "core/results/ResultFixtureModel.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/results/ZModflowHeadResult.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// The text ends with a line break, so the split leaves one empty string at the end. Removing it
// makes the list size equal the number of report lines, header included.
QStringList reportLines(ZModflowData& model)
{
    QString text;
    QTextStream out(&text);
    model.WriteStorageReport(out);
    out.flush();
    EXPECT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    return lines;
}

// Empty columns are kept, so a line without a volume still has eight fields and the positions
// hold.
QStringList fields(const QString& line)
{
    return line.split(", ");
}

// A new model of 3 x 2 cells of 100 m, two 10 m layers below elevation 10, one steady period of
// one step; the head file holds 5 in both layers.
class StorageReportTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(3, 2, 2, 1)));
    }
    void TearDown() override { model.reset(); }

    // Writes one record of six equal heads for each of the two layers. Period and step count from
    // 1 in the record but from 0 in GetElapsedTime, which supplies the time so that the record
    // agrees with the model's own time steps.
    void writeHeads(float value)
    {
        BudgetFileWriter writer;
        const float time = float(model->grid().discretization->GetElapsedTime(0, 0, 1.0));
        for (int layer = 1; layer <= 2; ++layer)
            writer.layerRecord(1, 1, time, "HEAD", 3, 2, layer, QVector<float>(6, value));
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + model->results().headFileName, writer.bytes()));
    }

    std::unique_ptr<ZModflowData> model;
};

TEST_F(StorageReportTest, OneStepOfTwoLayers)
{
    writeHeads(5);
    const QStringList lines = reportLines(*model);
    // The header, two layers of starting heads, and two layers of the single step.
    ASSERT_EQ(lines.size(), 1 + 2 + 2);
    EXPECT_EQ(lines[0], "SimulationTime, Period, TimeStep, Date, Layer, Vsy, Vs, Volume");
    for (int i = 1; i <= 4; ++i) {
        const QStringList f = fields(lines[i]);
        ASSERT_EQ(f.size(), 8) << lines[i].toStdString();
        EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}$").match(f[3]).hasMatch()) << f[3].toStdString();
        // The volume is a total over the layers and stands only on the line of the last one, here
        // the even lines.
        EXPECT_EQ(f[7].isEmpty(), i % 2 == 1) << lines[i].toStdString();
    }
    // The starting heads are labelled time 0, period 0, step 1, which sets them apart from the
    // real step's 1, 1, 1.
    EXPECT_EQ(fields(lines[1]).mid(0, 3), QStringList({"0", "0", "1"}));
    // Layer 1 (head 5 below its top of 10): 5 m saturated over 6 cells of 10000 m2, Sy 0.2 and
    // Ss 1e-4 about half the saturated thickness. Layer 2 (head 5 above its top of 0): the
    // whole 10 m, stored elastically about the cell's middle (-5).
    const double vsy1 = 6 * 5 * 1e4 * 0.2, vs1 = 6 * 5 * 1e4 * 1e-4 * 2.5;
    // The head of 5 is 10 m above the middle at -5, hence the last factor. The parts are 60000 and
    // 75 for layer 1, 120000 and 600 for layer 2, so the volume comes to 180675.
    const double vsy2 = 6 * 10 * 1e4 * 0.2, vs2 = 6 * 10 * 1e4 * 1e-4 * 10;
    const QStringList first = fields(lines[3]);
    const QStringList second = fields(lines[4]);
    EXPECT_EQ(first.mid(0, 3), QStringList({"1", "1", "1"}));
    EXPECT_DOUBLE_EQ(first[5].toDouble(), vsy1);
    EXPECT_DOUBLE_EQ(first[6].toDouble(), vs1);
    EXPECT_DOUBLE_EQ(second[5].toDouble(), vsy2);
    EXPECT_DOUBLE_EQ(second[6].toDouble(), vs2);
    EXPECT_DOUBLE_EQ(second[7].toDouble(), vsy1 + vs1 + vsy2 + vs2);
}

TEST_F(StorageReportTest, WithoutHeadsTheStepsAreNotAvailable)
{
    const QStringList lines = reportLines(*model);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_NE(fields(lines[2])[5], "NA");  // the starting heads are stored
    for (int i = 3; i <= 4; ++i) {
        const QStringList f = fields(lines[i]);
        // Unlike a normal step, the last column is filled for both layers, with the reason in
        // place of a volume.
        EXPECT_EQ(f.mid(5), QStringList({"NA", "NA", "head values not available"})) << lines[i].toStdString();
        EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}$").match(f[3]).hasMatch()) << f[3].toStdString();
    }
}

TEST_F(StorageReportTest, ShortBoundaryArrayGivesANotAvailableLine)
{
    writeHeads(5);
    // Layer index 1 is the second layer. It gets three values where the grid has six cells, so
    // only that layer's line loses its numbers and layer 1 is still reported.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 1, -1, -1, {1, 1, 1}));
    const QStringList lines = reportLines(*model);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_NE(fields(lines[3])[5], "NA");
    EXPECT_EQ(fields(lines[4]).mid(5), QStringList({"NA", "NA", "head values not available"}));
}

TEST_F(StorageReportTest, DryCellsAndInactiveCellsHoldNothing)
{
    writeHeads(5);
    // Equal to the head in the file, so the cells of both layers count as dry.
    model->runSettings().HDRY = 5;
    const QStringList lines = reportLines(*model);
    EXPECT_DOUBLE_EQ(fields(lines[4])[7].toDouble(), 0.0);
}

TEST_F(StorageReportTest, ReportGoesToTheChosenFile)
{
    writeHeads(5);
    EXPECT_FALSE(model->CreateStorageReport(QString()).offered());  // no file chosen
    EXPECT_FALSE(model->CreateStorageReport(folder.filePath("missing/report.csv")).offered());
    // One message after two calls: the empty path gives up silently, and only the folder that does
    // not exist is reported.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), "Could not open the selected file for writing.\n");
    const QString file = folder.filePath("report.csv");
    const FileOffer offer = model->CreateStorageReport(file);
    EXPECT_EQ(offer.question, "The report has been succesfully created.\nDo you want to open the file?");
    EXPECT_EQ(offer.path, file);
    EXPECT_TRUE(recorder.questions.isEmpty()) << "the interface asks";
    const QString text = QString::fromLatin1(testsupport::readWholeFile(file));
    QString expected;
    QTextStream out(&expected);
    model->WriteStorageReport(out);
    out.flush();
    // The file must hold exactly what WriteStorageReport gives, line ends included.
    EXPECT_EQ(text, expected);
}

// tr2k_s3: 3 layers of 10 x 10 cells, 31 periods of 181 steps in all. The DIS file is imported;
// IBOUND and the starting heads are read from the BAS6 file with the engine-array reader, the
// layer types from the BCF6 file; storage properties are the model's defaults.
class StorageReportFixtureTest : public ResultFixtureModel
{
};

TEST_F(StorageReportFixtureTest, EveryStepOfTheSubsidenceSample)
{
    ASSERT_TRUE(importFixture("tr2k_s3"));
    ASSERT_TRUE(place("tr2k_s3.hed", model->results().headFileName));
    QFile basic(fixture + "/tr2k_s3.ba6");
    ASSERT_TRUE(basic.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&basic);
    // Three lines stand before the first IBOUND array. From here the stream only moves forward, so
    // the reads must follow the file: IBOUND by layer, the no-flow head, then starting heads by
    // layer.
    for (int i = 0; i < 3; ++i)
        in.readLine();
    for (int layer = 0; layer < 3; ++layer) {
        QList<double> ibound;
        ASSERT_TRUE(ZModflowUtility::readRealArray(model->engineFiles(), 0, in, ibound, 100, true));
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", layer, -1, -1, ibound));
    }
    // Trimming comes first because a leading blank would make the first section empty.
    model->runSettings().HNOFLOW = in.readLine().trimmed().section(' ', 0, 0).toDouble();
    // Also shows that the IBOUND arrays were read to their exact end; otherwise this line would
    // hold something else.
    ASSERT_EQ(model->runSettings().HNOFLOW, 999.0);
    for (int layer = 0; layer < 3; ++layer) {
        QList<double> start;
        ASSERT_TRUE(ZModflowUtility::readRealArray(model->engineFiles(), 0, in, start, 100, true));
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_StartingHead", layer, -1, -1, start));
    }
    model->runSettings().HDRY = 0.0;
    // Only the top layer gets a type other than 0, which the recomputation below mirrors with its
    // test on layer 0.
    const int layerTypes[] = {1, 0, 0};
    for (int layer = 0; layer < 3; ++layer)
        dis().layers[layer].LAYTYP = layerTypes[layer];

    const QStringList lines = reportLines(*model);
    // 181 steps of 3 layers make 543 lines, after the header and three lines of starting heads.
    ASSERT_EQ(lines.size(), 1 + 3 + 543);
    for (const QString& line : lines)
        ASSERT_FALSE(line.contains("NA")) << line.toStdString();

    // Period 2, step 4 recomputed from the file's heads.
    const int period = 1, step = 3;
    // Reads the head file directly, so the expected total does not lean on the report's own
    // figures.
    ZModflowHeadResult reader(&model->grid(), &model->runSettings(), model->results().resultFiles().heads());
    ASSERT_TRUE(reader.ScanFile());
    double total = 0;
    for (int layer = 0; layer < 3; ++layer) {
        QList<double> ibound, tops, bottoms;
        ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_IBOUND", layer, -1, -1, ibound));
        ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_CellTop", layer, -1, -1, tops));
        ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", "MDT_CellBottom", layer, -1, -1, bottoms));
        const std::unique_ptr<float[]> heads = reader.GetRecord(layer, period, step);
        ASSERT_NE(heads, nullptr);
        for (int i = 0; i < 100; ++i) {
            const double h = heads[i], t = tops[i], b = bottoms[i];
            // Leaves out inactive cells, heads within 1 of the no-flow value 999, and heads equal
            // to HDRY, set to 0 above.
            if (ibound[i] == 0 || std::fabs(h - 999.0) < 1 || h == 0.0)
                continue;
            const double area = dis().GetCellArea(i);
            const double ss = model->defaultValues().Ss, sy = model->defaultValues().Sy;
            // A head above the top of a lower layer fills the whole thickness, with Ss acting on
            // the height above the cell's middle: top 0, bottom -10 and head 5 give 10 * area *
            // (Ss * 10 + Sy). Otherwise only the depth above the bottom counts, with Ss over half
            // of it: bottom 0 and head 5 give 5 * area * (Ss * 2.5 + Sy). A head below the bottom
            // adds nothing.
            if (h > t && layer != 0)
                total += (t - b) * area * (ss * (h - (t + b) / 2) + sy);
            else
                total += std::max(0.0, h - b) * area * (ss * std::max(0.0, h - b) / 2 + sy);
        }
    }
    // Passes the header and the starting heads, then three lines for each step of the earlier
    // periods.
    int firstLine = 1 + 3;
    for (int p = 0; p < period; ++p)
        firstLine += 3 * dis().GetNumberOfTimeSteps(p);
    // Three steps further on, plus 2 to reach the third layer, whose line carries the volume.
    const QStringList last = fields(lines[firstLine + 3 * step + 2]);
    EXPECT_EQ(last.mid(1, 3).first(), "2");
    EXPECT_EQ(last[2], "4");
    ASSERT_GT(total, 0);
    // The tolerance is relative, because sums taken in another order differ in the last digits of
    // so large a total.
    EXPECT_NEAR(last[7].toDouble(), total, 1e-9 * total);
}

}  // namespace
