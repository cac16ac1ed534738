// ZONEBUDGET on a model the program imported: the zones of the distribution's test problem
// stored as the model's zone array, written as the program's zone file and run with the
// program's answers on the budget file MODFLOW-2005 wrote, must give the distribution's budgets.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/ZoneBudgetRunSteps.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextStream>

using namespace testsupport;

namespace {

// The layers of a ZONEBUDGET zone file ("NLAY NROW NCOL", then per layer an INTERNAL line and
// its integers, or a CONSTANT line); empty when it cannot be read.
QList<QList<double>> zoneBudgetZones(const QString& path)
{
    const QStringList lines = QString::fromLatin1(readWholeFile(path)).split('\n');
    const QStringList size = lines.value(0).simplified().split(' ');
    const int layers = size.value(0).toInt(), cells = size.value(1).toInt() * size.value(2).toInt();
    QList<QList<double>> zones;
    for (int line = 1; line < lines.size() && zones.size() < layers; ++line) {
        const QStringList fields = lines[line].simplified().split(' ', Qt::SkipEmptyParts);
        if (fields.value(0).toUpper() == "INTERNAL") {
            zones.append(QList<double>());
            continue;
        }
        if (fields.value(0).toUpper() == "CONSTANT") {
            zones.append(QVector<double>(cells, fields.value(1).toDouble()).toList());
            continue;
        }
        for (const QString& field : fields)
            if (!zones.isEmpty() && zones.last().size() < cells)
                zones.last().append(field.toDouble());
    }
    if (zones.size() != layers || zones.last().size() != cells)
        return {};
    return zones;
}

// The numbers of a budget CSV file in order (the text fields, the title among them, left out).
QVector<double> csvNumbers(const QString& path)
{
    QVector<double> numbers;
    for (const QString& field : QString::fromLatin1(readWholeFile(path)).split(QRegularExpression("[,\\n]"))) {
        bool ok = false;
        const double value = field.trimmed().toDouble(&ok);
        if (ok)
            numbers.append(value);
    }
    return numbers;
}

class ZoneBudgetEngineTest : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(ZoneBudgetEngineTest, TheDistributionsZonesGiveItsBudgets)
{
    const QString source = fixturesDir() + "/zonbud/zbtest";
    if (!QFile::exists(source + "/zbtest.csv"))
        GTEST_SKIP() << "no ZONEBUDGET fixture";
    const QString copy = folder.filePath("zbtest");
    ASSERT_TRUE(copyFixtureFolder("zonbud/zbtest", copy));
    auto model = importFixtureModel(nameFileIn(copy), "zbtest", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    // The program reads the distribution's own zone file (NLAY NROW NCOL) as the batch run does.
    QList<QList<double>> zones;
    QString message;
    ASSERT_TRUE(ZoneBudgetRunSteps::readZoneArrayFile(model->grid(), model->engineFiles(), source + "/zbtest.zon", zones, message)) << message.toStdString();
    EXPECT_EQ(zones, zoneBudgetZones(source + "/zbtest.zon"));
    ASSERT_EQ(zones.size(), 3);
    for (int layer = 0; layer < zones.size(); ++layer)
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_NumericZone", layer, -1, -1,
                                                     zones[layer]));

    // The zone file the program writes holds the distribution's zones.
    const QString modelFolder = model->GetModelFolderPath(true);
    QString log;
    QTextStream logStream(&log);
    ASSERT_EQ(ZoneBudgetRunSteps::writeZoneFile(*model, modelFolder, &logStream), 1) << log.toStdString();
    const QList<QList<double>> written = zoneBudgetZones(modelFolder + "zonebudget.zones");
    EXPECT_EQ(written, zones) << "the zone file ZONEBUDGET reads";

    GV_SKIP_WITHOUT_ENGINE("zonbud");
    ASSERT_TRUE(QFile::copy(source + "/zbtest.bud", modelFolder + "modflow.flow"));
    EngineProcess process;
    QSignalSpy finished(&process, &EngineProcess::finished);
    ASSERT_TRUE(process.start(ZoneBudgetRunSteps::request(enginePath("zonbud"), modelFolder, false, 120)));
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(120000));
    ASSERT_EQ(process.outcome(), EngineProcess::Outcome::Normal);

    const QVector<double> expected = csvNumbers(source + "/zbtest.csv");
    const QVector<double> actual = csvNumbers(ZoneBudgetRunSteps::resultFiles(modelFolder).value(1));
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4 * std::max(1.0, std::fabs(expected[i]))) << "number " << i;
}

// Zone files of both orders of the grid's size: a 3-D array file (NCOL NROW NLAY after its
// marker) and ZONEBUDGET's own (NLAY NROW NCOL; CONSTANT, fixed and free INTERNAL layers).
TEST_F(ZoneBudgetEngineTest, ZoneFilesOfEitherOrderAreReadForTheModelsGrid)
{
    const QString copy = folder.filePath("zbgrid");
    ASSERT_TRUE(copyFixtureFolder("zonbud/zbtest", copy));
    auto model = importFixtureModel(nameFileIn(copy), "zbgrid", folder.path());
    ASSERT_TRUE(model) << messages.join('\n').toStdString();
    int ncol = 0, nrow = 0, nlay = 0;
    ASSERT_TRUE(model->grid().GetModelSize(ncol, nrow, nlay));
    const int cells = ncol * nrow;
    QString rowsOfTwos, freeRows;
    for (int r = 0; r < nrow; ++r) {
        for (int c = 0; c < ncol; ++c) {
            rowsOfTwos += QString::number(2 + (c % 2)).rightJustified(2);
            freeRows += QString::number(r + 1) + " ";
        }
        rowsOfTwos += "\n";
        freeRows += "\n";
    }
    QList<double> alternating, byRow;
    for (int i = 0; i < cells; ++i) {
        alternating << 2 + (i % ncol) % 2;
        byRow << 1 + i / ncol;
    }
    const QString size = QString("%1 %2 %3\n");
    struct Case
    {
        const char* what;
        QString text;
        bool read;
        QList<QList<double>> zones;
    };
    QList<QList<double>> zoneBudgetLayers = {QVector<double>(cells, 4).toList(), alternating, byRow};
    QList<QList<double>> arrayLayers;
    QString arrayText = "#3DMODFLOWARRAY -- zones\n" + size.arg(ncol).arg(nrow).arg(nlay);
    for (int k = 0; k < nlay; ++k) {
        arrayText += QString("CONSTANT %1\n").arg(k + 5);
        arrayLayers << QVector<double>(cells, k + 5).toList();
    }
    QString zoneBudgetText = size.arg(nlay).arg(nrow).arg(ncol) + "CONSTANT 4\n" + QString("INTERNAL (%1I2)\n").arg(ncol) +
                             rowsOfTwos + "INTERNAL 0 () 0\n" + freeRows;
    while (zoneBudgetLayers.size() > nlay)
        zoneBudgetLayers.removeLast();
    const Case cases[] = {
        {"ZONEBUDGET's order", zoneBudgetText, nlay <= 3, zoneBudgetLayers},
        {"3-D array with its marker", arrayText, true, arrayLayers},
        {"ZONEBUDGET's order, unknown layer record", size.arg(nlay).arg(nrow).arg(ncol) + "EXTERNAL (FREE) 0\n", false, {}},
        {"neither order fits the grid", size.arg(nlay + 1).arg(nrow + 1).arg(ncol) + "CONSTANT 1\n", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath("zones.txt");
        ASSERT_TRUE(writeWholeFile(path, c.text.toLatin1()));
        QList<QList<double>> zones;
        QString message;
        EXPECT_EQ(ZoneBudgetRunSteps::readZoneArrayFile(model->grid(), model->engineFiles(), path, zones, message), c.read) << message.toStdString();
        if (c.read)
            EXPECT_EQ(zones, c.zones);
        else
            EXPECT_FALSE(message.isEmpty());
    }
}

}  // namespace
