#include "core/model/ModelTestProject.h"
#include "core/results/BudgetFileWriter.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "core/transport/ZMt3dConcentrationReport.h"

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
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(3, 2, 2, 1)));
        end = float(model->grid().discretization->GetElapsedTime(0, 0, 1.0));
        BudgetFileWriter heads;
        for (int layer = 1; layer <= 2; ++layer)
            heads.layerRecord(1, 1, end, "HEAD", 3, 2, layer, QVector<float>(6, 5.0f));
        ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(true) + model->results().headFileName, heads.bytes()));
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

TEST_F(ConcentrationReportTest, LayersAndTotalWeightedByTheirMobileWaterAsTheEngineCountsIt)
{
    writeConcentrations({2.0f, 4.0f}, end);
    const QStringList report = lines();
    ASSERT_EQ(report.size(), 4);
    EXPECT_EQ(report[0], "SimulationTime, Period, TimeStep, Date, Layer, Volume, Mass, Concentration");
    // Porosity 0.2 over the saturated thickness of the link file: layer 1 holds 5 m of its 10 m,
    // layer 2 (head above its top) its whole thickness; no elastic storage.
    const double v1 = 6 * 5 * 1e4 * 0.2;
    const double v2 = 6 * 10 * 1e4 * 0.2;
    const QStringList first = report[1].split(',');
    const QStringList second = report[2].split(',');
    const QStringList total = report[3].split(',');
    ASSERT_EQ(first.size(), 8);
    EXPECT_EQ(first.mid(1, 2), QStringList({"1", "1"}));
    EXPECT_EQ(first[3], model->grid().discretization->GetDateTime(end).toString("yyyy-MM-dd"));
    EXPECT_EQ(first[4], "1");
    // Twelve significant digits.
    EXPECT_NEAR(first[5].toDouble(), v1, v1 * 1e-11);
    EXPECT_NEAR(first[6].toDouble(), 2 * v1, v1 * 1e-11);
    EXPECT_NEAR(first[7].toDouble(), 2.0, 1e-11);
    EXPECT_EQ(second[4], "2");
    EXPECT_NEAR(second[5].toDouble(), v2, v2 * 1e-11);
    EXPECT_NEAR(second[7].toDouble(), 4.0, 1e-11);
    EXPECT_EQ(total[4], "All");
    EXPECT_NEAR(total[5].toDouble(), v1 + v2, (v1 + v2) * 1e-11);
    EXPECT_NEAR(total[7].toDouble(), (2 * v1 + 4 * v2) / (v1 + v2), 1e-11);
}

// Which cells and thicknesses the engine counts: ICBUND above 0, porosity, the layer's own
// thickness where either LAYCON or the flow layer is confined, no water where a head is dry.
TEST_F(ConcentrationReportTest, TheEngineCountsActiveCellsPorosityAndItsSaturatedThickness)
{
    writeConcentrations({1.0f, 1.0f}, end);
    const auto layerVolume = [this](int line) { return lines().value(line).split(',').value(5).toDouble(); };
    const double cell = 1e4;
    EXPECT_NEAR(layerVolume(1), 6 * 5 * cell * 0.2, 1e-3);
    ASSERT_TRUE(model->writeStoredReals("MDT_Porosity", 0, -1, -1, {0.1, 0.1, 0.1, 0.1, 0.1, 0.3}));
    EXPECT_NEAR(layerVolume(1), (5 * 0.1 + 0.3) * 5 * cell, 1e-3);
    ASSERT_TRUE(model->writeStoredReals("MDT_ICBOUND", 0, -1, -1, {1, -1, 0, 1, 1, 1}));
    EXPECT_NEAR(layerVolume(1), (3 * 0.1 + 0.3) * 5 * cell, 1e-3) << "constant and inactive cells hold no mobile mass";
    model->grid().discretization->layers[0].LAYTYP = 0;
    EXPECT_NEAR(layerVolume(1), (3 * 0.1 + 0.3) * 10 * cell, 1e-3) << "a confined flow layer is counted whole";
    model->grid().discretization->layers[0].LAYTYP = 1;
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DBTN_LAYCON", 0, -1, -1, {0, 1}));
    EXPECT_NEAR(layerVolume(1), (3 * 0.1 + 0.3) * 10 * cell, 1e-3) << "and so is a layer the transport file calls confined";
}

TEST_F(ConcentrationReportTest, MissingValuesAndArraysGiveNotAvailableLines)
{
    // Layer 2 has no concentrations: a 0-based line with the American date and no total.
    writeConcentrations({2.0f}, end);
    QStringList report = lines();
    ASSERT_EQ(report.size(), 3);
    EXPECT_EQ(report[1].split(',')[4], "1");
    const QString date = model->grid().discretization->GetDateTime(end).toString("MM/dd/yyyy");
    EXPECT_EQ(report[2], QString("%1,0,0,%2,NA,NA,NA,concentrations values not available")
                             .arg(QString::number(end, 'g', 6), date));

    // A layer without active cells holds no water; a short top is no array at all.
    writeConcentrations({2.0f, 4.0f}, end);
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, {0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_CellTop", 1, -1, -1, {1, 1}));
    report = lines();
    ASSERT_EQ(report.size(), 3);
    EXPECT_EQ(report[1].split(',').mid(4), QStringList({"1", "0", "0", "NA"}));
    EXPECT_TRUE(report[2].endsWith(",NA,NA,NA,layer arrays not available")) << report[2].toStdString();
}

// Every output time has its lines: a time within the steady period takes the heads at its end
// (the engine's flow of that step); without heads the lines say why, and the outcome that the
// report holds nothing.
TEST_F(ConcentrationReportTest, EveryOutputTimeHasItsLinesOrSaysWhyNot)
{
    BudgetFileWriter writer;
    const QList<float> times = {end / 4, end / 2, end};
    for (int record = 0; record < times.size(); ++record)
        for (int layer = 1; layer <= 2; ++layer)
            writer.concentrationRecord(record + 1, 1, 1, times[record], "CONCENTRATION", 3, 2, layer,
                                       QVector<float>(6, float(record + 1)));
    ASSERT_TRUE(testsupport::writeWholeFile(path, writer.bytes()));
    QString text;
    QTextStream out(&text);
    ZMt3dConcentrationReport::Outcome outcome = ZMt3dConcentrationReport::write(*model, path, out);
    out.flush();
    QStringList totals;
    for (const QString& line : text.split("\r\n"))
        if (line.contains(",All,"))
            totals << line.split(',').value(7);
    EXPECT_EQ(totals, (QStringList{"1", "2", "3"})) << text.toStdString();
    EXPECT_EQ(outcome.times, 3);
    EXPECT_EQ(outcome.timesWithValues, 3);
    EXPECT_EQ(outcome.message(), "The report covers all 3 output times of the concentration file.");

    const QString headFile = model->GetModelFolderPath(false) + model->results().headFileName;
    ASSERT_TRUE(testsupport::writeWholeFile(headFile, QByteArray()));
    QFile file(headFile);  // newer than the last scan, whatever the clock's grain
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    const QStringList report = lines();
    ASSERT_EQ(report.size(), 1 + 3 * 2) << "a line per time and layer";
    EXPECT_TRUE(report[1].endsWith(",NA,NA,NA,head values not available"));
    text.clear();
    outcome = ZMt3dConcentrationReport::write(*model, path, out);
    EXPECT_FALSE(outcome.succeeded());
    EXPECT_EQ(outcome.message(), "The concentration summary holds no values: head values not available.");

    ASSERT_TRUE(testsupport::writeWholeFile(path, QByteArray()));
    outcome = ZMt3dConcentrationReport::write(*model, path, out);
    EXPECT_EQ(outcome.times, 0);
    EXPECT_EQ(outcome.message(), "The concentration summary holds no values: the concentration file holds no record.");
}

// Through the menu's step: a report without values is an error and offers nothing; one with
// values says how many times it covers.
TEST_F(ConcentrationReportTest, AReportWithoutValuesIsAFailure)
{
    testsupport::RecordingInteraction interaction;
    const QString report = folder.filePath("summary.csv");
    writeConcentrations({2.0f, 4.0f}, end);
    FileOffer offer = ZMt3dConcentrationReport::concentrationReport(*model, path, report);
    EXPECT_TRUE(offer.offered());
    EXPECT_TRUE(offer.question.startsWith("The report covers all 1 output times")) << offer.question.toStdString();
    EXPECT_TRUE(interaction.messages.isEmpty());

    ASSERT_TRUE(testsupport::writeWholeFile(path, QByteArray()));
    offer = ZMt3dConcentrationReport::concentrationReport(*model, path, report);
    EXPECT_FALSE(offer.offered());
    EXPECT_EQ(interaction.messages,
              QStringList{"The concentration summary holds no values: the concentration file holds no record."});
    EXPECT_EQ(interaction.kinds, QList<UserInteraction::Kind>{UserInteraction::Kind::Error});
}

}  // namespace
