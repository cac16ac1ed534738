#include "HeadFileContour.h"
#include "ListContour.h"
#include "core/results/BudgetFileWriter.h"
#include "core/results/ResultFixtureModel.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QFile>
#include <QTextStream>

namespace {

// The first layer of swtex4's heads written as a layer array reads back unchanged through the
// engine-array reader.
class SwtexExportTest : public ResultFixtureModel
{
};

TEST_F(SwtexExportTest, LayerArrayReadsBackThroughTheArrayReader)
{
    ASSERT_TRUE(importFixture("swtex4"));
    ASSERT_TRUE(place("swtex4.hed", model->results().headFileName));
    model->runSettings().HNOFLOW = 0;
    HeadFileContour heads(model.get());
    const QString file = folder.filePath("layer1.2DArray");
    ASSERT_TRUE(heads.ExportData(file, 1, QString(), {}));
    QList<double> display;
    heads.GetLayerValues(display);
    ASSERT_EQ(display.size(), 15 * 20);
    EXPECT_EQ(display[0], ZModflowContour::kNoCellValue);
    EXPECT_NEAR(display[14 * 15 + 4], 130.579, 5e-4);  // row 15, column 5 of the listing

    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream stream(&in);
    EXPECT_EQ(stream.readLine(), "#2DMODFLOWARRAY -- Exported from Gravale");
    EXPECT_EQ(stream.readLine(), "15,20 -- NCOL NROW");
    QList<double> read;
    ASSERT_TRUE(ZModflowUtility::readRealArray(model->engineFiles(), 0, stream, read, 15 * 20, true));
    // The heads are single precision: 15 digits bring every one of them back.
    ASSERT_EQ(read.size(), display.size());
    for (int i = 0; i < read.size(); ++i)
        EXPECT_EQ(float(read[i]), float(display[i])) << i;
}

// bcf2ss's grid (15 columns, 10 rows, 2 layers) with cells from 0 to 20 in both layers (unless a
// test sets other elevations), the first layer unconfined, the second convertible, and a head file of our own at the end of the
// first step.
class SectionGridTest : public ResultFixtureModel
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(importFixture("bcf2ss"));
        model->runSettings().HDRY = -888;
        model->runSettings().HNOFLOW = -999;
        setGeometry(20, 0, 20, 0);
        dis().layers[0].LAYTYP = 1;
        dis().layers[1].LAYTYP = 3;
        contour = std::make_unique<ListContour>(model.get());
        for (int row = 0; row < 10; ++row) {
            QList<double> values;
            for (int i = 0; i < 30; ++i)
                values.append(100 * row + i);
            contour->rowSections[row] = values;
        }
    }
    void TearDown() override
    {
        contour.reset();
        ResultFixtureModel::TearDown();
    }

    void setGeometry(double top0, double bottom0, double top1, double bottom1)
    {
        const double tops[] = {top0, top1}, bottoms[] = {bottom0, bottom1};
        for (int l = 0; l < 2; ++l) {
            ASSERT_TRUE(ModelDataStore::writeConstantList(model->m_id, "ModelData", "MDT_CELLTOP", l, -1, -1, 150, tops[l]));
            ASSERT_TRUE(
                ModelDataStore::writeConstantList(model->m_id, "ModelData", "MDT_CELLBOTTOM", l, -1, -1, 150, bottoms[l]));
        }
    }

    // Heads of the two layers everywhere, column 3 of the first layer dry.
    void writeHeads(float upper, float lower)
    {
        QVector<float> first(150, upper), second(150, lower);
        for (int r = 0; r < 10; ++r)
            first[r * 15 + 3] = float(model->runSettings().HDRY);
        const float time = float(dis().GetElapsedTime(0, 0, 1.0));
        BudgetFileWriter writer;
        writer.layerRecord(1, 1, time, "HEAD", 15, 10, 1, first);
        writer.layerRecord(1, 1, time, "HEAD", 15, 10, 2, second);
        ASSERT_TRUE(placeBytes(writer.bytes(), model->results().headFileName));
    }

    double nodeZ(int column, int row) const { return contour->rowSectionZ[row * contour->rowSectionNodeColumns + column]; }
    double nodeValue(int column, int row) const
    {
        return contour->rowSectionValues[row * contour->rowSectionNodeColumns + column];
    }

    std::unique_ptr<ListContour> contour;
};

TEST_F(SectionGridTest, NativeNodesSitInTheSaturatedPartOfTheCells)
{
    writeHeads(12, 25);
    contour->m_ResolutionLevel = ZModflowContour::Native;
    ASSERT_TRUE(contour->UpdateRowSection(4, 2.0));
    ASSERT_EQ(contour->rowSectionNodeColumns, 15);
    ASSERT_EQ(contour->rowSectionNodeRows, 2);
    ASSERT_EQ(contour->rowSectionX.size(), 30);
    // Unconfined: halfway between the bottom and the head, times 2.
    EXPECT_DOUBLE_EQ(nodeZ(0, 0), 12);
    EXPECT_DOUBLE_EQ(nodeValue(0, 0), 400);
    // Convertible: the head lies above the top, so the whole cell.
    EXPECT_DOUBLE_EQ(nodeZ(0, 1), 20);
    EXPECT_DOUBLE_EQ(nodeValue(0, 1), 415);
    // Dry cell: the cell's middle and no value.
    EXPECT_DOUBLE_EQ(nodeZ(3, 0), 20);
    EXPECT_DOUBLE_EQ(nodeValue(3, 0), ZModflowContour::kNoNodeValue);
    EXPECT_DOUBLE_EQ(contour->rowSectionX[1], (dis().columnEdges[1] + dis().columnEdges[2]) / 2);
}

TEST_F(SectionGridTest, ColumnSectionRunsAlongTheRows)
{
    writeHeads(12, 25);
    QList<double> values;
    for (int i = 0; i < 20; ++i)
        values.append(1000 + i);
    contour->columnSections[3] = values;
    contour->m_ResolutionLevel = ZModflowContour::Native;
    ASSERT_TRUE(contour->UpdateColumnSection(3, 2.0));
    ASSERT_EQ(contour->columnSectionNodeColumns, 10);
    ASSERT_EQ(contour->columnSectionNodeRows, 2);
    ASSERT_EQ(contour->columnSectionValues.size(), 20);
    for (int r = 0; r < 10; ++r) {
        // Column 3 of the first layer is dry all along; the second layer holds its values.
        EXPECT_EQ(contour->columnSectionValues[r], ZModflowContour::kNoNodeValue);
        EXPECT_DOUBLE_EQ(contour->columnSectionValues[10 + r], 1010 + r);
        EXPECT_DOUBLE_EQ(contour->columnSectionZ[10 + r], 20);
        EXPECT_DOUBLE_EQ(contour->columnSectionX[r], (dis().rowEdges[r] + dis().rowEdges[r + 1]) / 2);
    }
    EXPECT_TRUE(contour->rowSectionX.isEmpty());
}

TEST_F(SectionGridTest, WithoutHeadsNoNativeNodeHasAValue)
{
    contour->m_ResolutionLevel = ZModflowContour::Native;
    ASSERT_TRUE(contour->UpdateRowSection(4, 1.0));
    for (double value : contour->rowSectionValues)
        EXPECT_EQ(value, ZModflowContour::kNoNodeValue);
}

TEST_F(SectionGridTest, RefinedGridFollowsTheWaterTable)
{
    setGeometry(20, 10, 10, 0);
    writeHeads(12, 15);
    ASSERT_TRUE(contour->UpdateRowSection(4, 2.0));
    ASSERT_EQ(contour->rowSectionNodeColumns, 31);
    ASSERT_EQ(contour->rowSectionNodeRows, 5);
    ASSERT_EQ(contour->rowSectionValues.size(), 31 * 5);
    // Column 3 (node column 7): the first layer is dry, so the water table is the second
    // layer's head, 15; the top node is moved down onto it and takes the value of its cell row.
    EXPECT_DOUBLE_EQ(nodeZ(7, 0), 2 * 15.0);
    EXPECT_DOUBLE_EQ(nodeValue(7, 0), 403);
    // Column 4 (node column 9): the first layer's head.
    EXPECT_DOUBLE_EQ(nodeZ(9, 0), 2 * 12.0);
    // The centre of the second layer keeps its elevation and its cell's value.
    EXPECT_DOUBLE_EQ(nodeZ(9, 3), 2 * 5.0);
    EXPECT_DOUBLE_EQ(nodeValue(9, 3), 400 + 15 + 4);
    EXPECT_DOUBLE_EQ(contour->rowSectionX[30], dis().GetTotalColumnWidth(true));
}

TEST_F(SectionGridTest, LockedMapRebuildsForAnotherRow)
{
    writeHeads(12, 25);
    contour->m_ResolutionLevel = ZModflowContour::Native;
    contour->Sync = 0;
    ASSERT_TRUE(contour->UpdateRowSection(2, 1.0));
    EXPECT_DOUBLE_EQ(nodeValue(0, 0), 200);
    contour->rowSections[2][0] = 7;
    ASSERT_TRUE(contour->UpdateRowSection(2, 1.0));
    EXPECT_DOUBLE_EQ(nodeValue(0, 0), 200);  // the locked grid of that row stands
    ASSERT_TRUE(contour->UpdateRowSection(3, 1.0));
    EXPECT_DOUBLE_EQ(nodeValue(0, 0), 300);
}

TEST_F(SectionGridTest, SectionValuesOfTheWrongSizeFail)
{
    writeHeads(12, 25);
    contour->rowSections[4].removeLast();
    contour->m_ResolutionLevel = ZModflowContour::Native;
    EXPECT_FALSE(contour->UpdateRowSection(4, 1.0));
    contour->m_ResolutionLevel = ZModflowContour::Medium;
    EXPECT_FALSE(contour->UpdateRowSection(4, 1.0));
    EXPECT_TRUE(contour->rowSectionValues.isEmpty());
}

}  // namespace
