#include "core/model/ModelTestProject.h"
#include "core/results/BudgetFileWriter.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ModelDataStore.h"
#include "model/ZMt3dData.h"
#include "support/TestSupport.h"
#include "transport/ZMt3dConcentrationReport.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// A new model of 3 x 2 cells of 100 m, two 10 m layers below elevation 10 and one steady period;
// heads of 5 in both layers and the concentration file written by each test at the period's end.
class ConcentrationReportTest : public ::testing::Test, protected ModelTestProject
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->projectFolder = folder.path();
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(3, 2, 2, 1)));
        end = float(model->grid.discretization->GetElapsedTime(0, 0, 1.0));
        BudgetFileWriter heads;
        for (int layer = 1; layer <= 2; ++layer)
            heads.layerRecord(1, 1, end, "HEAD", 3, 2, layer, QVector<float>(6, 5.0f));
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + model->results.headFileName, heads.bytes()));
        path = model->GetModelFolderPath(false) + "MT3D001.UCN";
    }
    void TearDown() override { model.reset(); }

    void writeConcentrations(const QList<float>& layerValues, float time)
    {
        BudgetFileWriter writer;
        for (int layer = 1; layer <= layerValues.size(); ++layer)
            writer.concentrationRecord(4, 1, 1, time, "CONCENTRATION", 3, 2, layer, QVector<float>(6, layerValues[layer - 1]));
        ASSERT_TRUE(testsupport::writeWholeFile(path, writer.bytes()));
    }
    QStringList lines()
    {
        QString text;
        QTextStream out(&text);
        ZMt3dConcentrationReport::write(*model, path, out);
        out.flush();
        EXPECT_TRUE(text.endsWith("\r\n"));
        QStringList result = text.split("\r\n");
        result.removeLast();
        return result;
    }

    std::unique_ptr<ZModflowData> model;
    QString path;
    float end = 0.0f;
};

TEST_F(ConcentrationReportTest, LayersAndTotalWeightedByTheirWater)
{
    writeConcentrations({2.0f, 4.0f}, end);
    const QStringList report = lines();
    ASSERT_EQ(report.size(), 4);
    EXPECT_EQ(report[0], "SimulationTime, Period, TimeStep, Date, Layer, Volume, Mass, Concentration");
    // Layer 1 holds 5 m of its 10 m, layer 2 (head above its top) the whole cell (see the
    // storage report): Sy 0.2, Ss 1e-4.
    const double v1 = 6 * 5 * 1e4 * 0.2 + 6 * 5 * 1e4 * 1e-4 * 2.5;
    const double v2 = 6 * 10 * 1e4 * 0.2 + 6 * 10 * 1e4 * 1e-4 * 10;
    const QStringList first = report[1].split(',');
    const QStringList second = report[2].split(',');
    const QStringList total = report[3].split(',');
    ASSERT_EQ(first.size(), 8);
    EXPECT_EQ(first.mid(1, 2), QStringList({"1", "1"}));
    EXPECT_EQ(first[3], model->grid.discretization->GetDateTime(end).toString("yyyy-MM-dd"));
    EXPECT_EQ(first[4], "1");
    // Twelve significant digits.
    EXPECT_NEAR(first[5].toDouble(), v1, v1 * 1e-11);
    EXPECT_NEAR(first[6].toDouble(), 2 * v1, v1 * 1e-11);
    EXPECT_NEAR(first[7].toDouble(), 2.0, 1e-11);
    EXPECT_EQ(second[4], "2");
    EXPECT_NEAR(second[7].toDouble(), 4.0, 1e-11);
    EXPECT_EQ(total[4], "All");
    EXPECT_NEAR(total[5].toDouble(), v1 + v2, (v1 + v2) * 1e-11);
    EXPECT_NEAR(total[7].toDouble(), (2 * v1 + 4 * v2) / (v1 + v2), 1e-11);
}

TEST_F(ConcentrationReportTest, MissingValuesAndArraysGiveNotAvailableLines)
{
    // Layer 2 has no concentrations: a 0-based line with the American date and no total.
    writeConcentrations({2.0f}, end);
    QStringList report = lines();
    ASSERT_EQ(report.size(), 3);
    EXPECT_EQ(report[1].split(',')[4], "1");
    const QString date = model->grid.discretization->GetDateTime(end).toString("MM/dd/yyyy");
    EXPECT_EQ(report[2], QString("%1,0,0,%2,NA,NA,NA,concentrations values not available")
                             .arg(QString::number(end, 'g', 6), date));

    // A layer without active cells holds no water; a short IBOUND is no array at all.
    writeConcentrations({2.0f, 4.0f}, end);
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, {0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 1, -1, -1, {1, 1}));
    report = lines();
    ASSERT_EQ(report.size(), 3);
    EXPECT_EQ(report[1].split(',').mid(4), QStringList({"1", "0", "0", "NA"}));
    EXPECT_TRUE(report[2].endsWith(",NA,NA,NA,layer arrays not available")) << report[2].toStdString();
}

TEST_F(ConcentrationReportTest, TimesOutsideTheHeadsOrWithoutHeadsGiveNoLines)
{
    writeConcentrations({2.0f, 4.0f}, end / 2);
    EXPECT_EQ(lines().size(), 1) << "before the first head record";
    writeConcentrations({2.0f, 4.0f}, end);
    const QString headFile = model->GetModelFolderPath(false) + model->results.headFileName;
    ASSERT_TRUE(testsupport::writeWholeFile(headFile, QByteArray()));
    QFile file(headFile);  // newer than the last scan, whatever the clock's grain
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(lines().size(), 1) << "an empty head file";
}

}  // namespace
