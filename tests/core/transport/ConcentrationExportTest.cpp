/*
 * Runs the concentration export on a small model whose result files the fixture writes itself, so
 * the expected numbers can be worked out by hand. The export finds its input through the model:
 * concentrations in the species file, heads in the head file, and activity and porosity in the
 * stored arrays, so SetUp must write them all before a test calls it. Its output is then read back
 * as text lines, both the matrices and the headers of the rasters.
 */
#include "core/model/ModelTestProject.h"
#include "core/results/BudgetFileWriter.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"
#include "support/TestSupport.h"
#include "core/transport/ZMt3dConcentrationExport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// A new model of 3 x 2 cells and two 10 m layers below elevation 10 with eleven periods; in the
// last one the file of the twelfth species holds 2 in layer 1 and 4 in layer 2, porosity 0.25.
class ConcentrationExportTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(3, 2, 2, 11)));
        model->runSettings().HDRY = -999;
        // Both result files are stamped with this one value, in the single precision they are
        // written in. Period index 10 here is period number 11 in the records below.
        const float time = float(model->grid().discretization->GetElapsedTime(10, 0, 1.0));
        BudgetFileWriter concentrations;
        concentrations.concentrationRecord(5, 1, 11, time, "CONCENTRATION", 3, 2, 1, QVector<float>(6, 2.0f));
        concentrations.concentrationRecord(5, 1, 11, time, "CONCENTRATION", 3, 2, 2, QVector<float>(6, 4.0f));
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + "MT3D012.UCN", concentrations.bytes()));
        // Column 0: dry in both layers; column 1: layer 1 half saturated (head 5); column 2: a
        // head above layer 1's top counts the whole thickness.
        BudgetFileWriter heads;
        heads.layerRecord(1, 11, time, "HEAD", 3, 2, 1, {-999, 5, 15, -999, 5, 15});
        heads.layerRecord(1, 11, time, "HEAD", 3, 2, 2, {-999, 5, 15, -999, 5, 15});
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(false) + model->results().headFileName, heads.bytes()));
        // With the same porosity in every cell, porosity cancels from the weighted mean, so the
        // expected values depend on the saturated thicknesses alone.
        for (int layer = 0; layer < 2; ++layer) {
            ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_ICBOUND", layer, -1, -1,
                                                         QVector<double>(6, 1).toList()));
            ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_Porosity", layer, -1, -1,
                                                         QVector<double>(6, 0.25).toList()));
        }
        base = folder.filePath("export/conc");
        QDir().mkpath(folder.filePath("export"));
    }
    void TearDown() override { model.reset(); }

    QStringList matrixLines(const QString& file) const
    {
        QStringList lines = QString::fromLatin1(testsupport::readWholeFile(file)).split("\r\n");
        // A file that ends in a line break leaves an empty last part after the split; without
        // removing it each line count would be one too high.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    std::unique_ptr<ZModflowData> model;
    QString base;
};

TEST_F(ConcentrationExportTest, LayersAndTheWaterWeightedColumns)
{
    // Period, step and species are counted from 0 here but from 1 in the files: index 11 reads
    // MT3D012.UCN and is titled Species 12, index 10 is Period 11 and step 0 is TimeStep 1.
    ASSERT_TRUE(ZMt3dConcentrationExport::ExportVolumeWeightedConcentration(*model, 10, 0, 11, base));
    const QStringList layer1 = matrixLines(base + "-Layer-1.2dmatrix");
    // Two heading lines and one line for each of the two rows.
    ASSERT_EQ(layer1.size(), 4);
    EXPECT_EQ(layer1[0], "#2DMATRIX -- Concentration for Species 12, Period = 11, TimeStep = 1; Exported from Gravale");
    EXPECT_EQ(layer1[1], "3 2 -- NCOL NROW");
    EXPECT_EQ(layer1[2], "2 2 2 ");
    EXPECT_EQ(matrixLines(base + "-Layer-2.2dmatrix")[3], "4 4 4 ");
    const QStringList weighted = matrixLines(base + ".2dmatrix");
    ASSERT_EQ(weighted.size(), 4);
    EXPECT_EQ(weighted[0],
              "#2DMATRIX -- Volume Weighted Concentration for Species 12, Period = 11, TimeStep = 1; Exported from Gravale");
    // Column 0 is dry: 0. Column 1: 5 m of layer 1 and, the head above layer 2's top, all 10 m
    // of layer 2: (5·2 + 10·4) / 15. Column 2: 10 m of each layer.
    const QStringList row = weighted[2].split(' ', Qt::SkipEmptyParts);
    ASSERT_EQ(row.size(), 3);
    // With no water in either layer the total weight is 0; the cell must come out as 0, not as the
    // result of a division by it.
    EXPECT_EQ(row[0].toDouble(), 0.0);
    EXPECT_NEAR(row[1].toDouble(), (5 * 2.0 + 10 * 4.0) / 15, 1e-6);
    EXPECT_NEAR(row[2].toDouble(), 3.0, 1e-6);
    // The rasters cover the model, wherever it lies.
    double xmin = 1e300, ymin = 1e300;
    // The smallest x and y over the corners give the lower left of the enclosing rectangle, even
    // for a grid that is rotated.
    for (const ZPoint2D& corner : model->grid().discretization->GetModelCorners(false)) {
        xmin = std::min(xmin, corner.x);
        ymin = std::min(ymin, corner.y);
    }
    for (const QString& raster : {base + "-Layer-1.asc", base + "-Layer-2.asc", base + ".asc"}) {
        const QStringList header = matrixLines(raster).mid(0, 6);
        ASSERT_EQ(header.size(), 6) << raster.toStdString();
        EXPECT_EQ(header[0], "NCOLS 600");
        // The tolerance is absolute near the origin and relative for large coordinates: at 500000
        // it allows 0.5.
        EXPECT_NEAR(header[2].section(' ', 1).toDouble(), xmin, 1e-6 * std::max(1.0, std::abs(xmin)));
        EXPECT_NEAR(header[3].section(' ', 1).toDouble(), ymin, 1e-6 * std::max(1.0, std::abs(ymin)));
    }
}

TEST_F(ConcentrationExportTest, NothingWithoutTheSpeciesFile)
{
    // Species index 0 has no file, since SetUp writes that of index 11 alone. The export must then
    // return false and leave no first layer matrix behind.
    EXPECT_FALSE(ZMt3dConcentrationExport::ExportVolumeWeightedConcentration(*model, 10, 0, 0, base));
    EXPECT_FALSE(QFile::exists(base + "-Layer-1.2dmatrix"));
}

}  // namespace
