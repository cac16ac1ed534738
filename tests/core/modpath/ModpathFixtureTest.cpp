/*
 * Runs the ZModflowPathline readers on MODPATH 7 outputs from the fixtures folder and compares the
 * result with the same files split into plain text values here. For an end-point file, the model
 * takes its grid from the discretization file in the same folder, starting particles are rebuilt
 * from the initial-position values, and the outputs are copied under the names the instance looks
 * for. That order is needed: cell numbers can be converted once the grid exists, and the readers
 * match their records to particles that are already there. Where the fixtures are absent, the
 * tests skip instead of failing.
 */
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/modpath/ZModflowPathline.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Commas and white space both separate values, and a run of them leaves no empty entry, so " 1
// 2,3" gives "1", "2", "3". The value indices used in the tests count on this.
QStringList valuesOf(const QString& line)
{
    return line.split(QRegularExpression("[,\\s]"), Qt::SkipEmptyParts);
}

// The lines of a MODPATH 7 output file: its header (up to "END HEADER") and its records.
struct OutputText {
    QStringList header;
    QList<QStringList> records;
};

// A file that cannot be opened gives an empty header and no records, not a failure of its own.
OutputText readOutput(const QString& path)
{
    OutputText text;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return text;
    QTextStream in(&file);
    bool inHeader = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (inHeader) {
            text.header << line;
            // The flag changes after the line is stored, so the "END HEADER" line itself still
            // belongs to the header.
            inHeader = !line.trimmed().startsWith("END HEADER");
        } else if (!line.trimmed().isEmpty()) {
            text.records << valuesOf(line);
        }
    }
    return text;
}

// Every MODPATH 7 end-point file of the shared fixtures, in a folder that holds the flow model's
// discretization file.
QStringList fixtureEndPointFiles()
{
    QStringList files;
    QDirIterator it(testsupport::fixturesDir() + "/mp7", {"*.endpoint7"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // importGrid takes the first *.dis of the folder without asking whether there is one, so a
        // folder without any is left out here.
        if (!QDir(QFileInfo(path).path()).entryList({"*.dis"}).isEmpty())
            files << path;
    }
    // The directory iterator promises no order; sorting keeps the order of the traces the same
    // from run to run.
    files.sort();
    return files;
}

// A model in a temporary project whose grid is imported from the discretization file beside an
// end-point file, with one instance whose starting particles are the end-point file's initial
// positions (numbered as MODPATH numbered them).
class ModpathFixtureTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // The instance was built on a raw pointer to the model, so it goes first. This also runs after
    // a failed ASSERT has left the test body early.
    void TearDown() override
    {
        instance.reset();
        model.reset();
    }

    // Expects a *.dis file beside the end-point file. A failed import is reported with the
    // importer's log and returns false, and no instance is made then, so callers must stop.
    bool importGrid(const QString& endPointPath)
    {
        const QDir dir = QFileInfo(endPointPath).dir();
        model = std::make_unique<ZModflowData>();
        model->m_id = "model_1";
        model->setProjectFolder(folder.path());
        auto* dis = new ZModflowDiscretization(model->packageParts());
        model->setImportedFolder(dir.path());
        model->AddInputFile("DIS", dir.filePath(dir.entryList({"*.dis"}).first()), "10");
        QString log;
        QTextStream logStream(&log);
        if (!dis->ImportFromModflowFile(&logStream)) {
            ADD_FAILURE() << log.toStdString();
            return false;
        }
        dis->UpdateTimeSteps();
        instance = std::make_unique<ZModflowPathline>(model.get(), nullptr);
        return true;
    }

    // Places a fixture output under the instance's name for it.
    bool place(const QString& path, const QString& suffix) const
    {
        // QFile::copy refuses to overwrite, so an earlier output is removed first; Example1Counts
        // places two end-point files in turn under the same name.
        const QString target = instance->instanceFilePath(suffix);
        QFile::remove(target);
        return QFile::copy(path, target);
    }

    // Takes the particle number from value 2, the initial cell from value 6 and the local
    // coordinates from values 8 to 10, counted from zero. The file's cell numbers start at one,
    // hence the subtraction. Needs the grid of importGrid.
    void addStartingParticles(const OutputText& endPoints)
    {
        for (const QStringList& r : endPoints.records) {
            Particle p;
            p.particleID = r[2].toInt();
            int column = 0, row = 0, layer = 0;
            model->grid().GetColumnRowLayer(column, row, layer, r[6].toInt() - 1);
            p.cell = ZCell3D(column, row, layer);
            p.local = ZPoint3D(r[8].toDouble(), r[9].toDouble(), r[10].toDouble());
            p.tag = "start";
            // The number is padded to eight digits, so particle 12 becomes "p00000012" and the
            // text order of the keys is the number order. The tests below build the same key to
            // find a particle again.
            instance->Particles.insert(QStringLiteral("p%1").arg(p.particleID, 8, 10, QChar('0')), p);
        }
    }

    std::unique_ptr<ZModflowData> model;
    std::unique_ptr<ZModflowPathline> instance;
};


TEST_F(ModpathFixtureTest, EveryFixtureOutputReadsBack)
{
    const QStringList files = fixtureEndPointFiles();
    if (files.isEmpty())
        GTEST_SKIP() << "no MODPATH 7 fixture under " << testsupport::fixturesDir().toStdString();
    for (const QString& endPointPath : files) {
        SCOPED_TRACE(endPointPath.toStdString());
        ASSERT_TRUE(importGrid(endPointPath));
        const OutputText endPoints = readOutput(endPointPath);
        addStartingParticles(endPoints);
        // Cutting off "endpoint7" leaves the dot in place, so "ex01a_mf2005." plus "pathline7"
        // names the sibling file.
        const QString base = endPointPath.left(endPointPath.size() - QString("endpoint7").size());
        ASSERT_TRUE(place(endPointPath, ".endpoint"));
        const bool hasPathlines = QFile::exists(base + "pathline7");
        const bool hasTimeSeries = QFile::exists(base + "timeseries7");
        if (hasPathlines) {
            ASSERT_TRUE(place(base + "pathline7", ".pathline"));
        }
        if (hasTimeSeries) {
            ASSERT_TRUE(place(base + "timeseries7", ".timeseries"));
        }
        instance->ReadResults();

        // The header's particle count and status counts.
        const QStringList counts = valuesOf(endPoints.header.value(1));
        // The position in this line is the status: its first value counts the particles of status
        // 0, the next those of status 1.
        const QStringList statusCounts = valuesOf(endPoints.header.value(2));
        EXPECT_EQ(instance->EndPoints.size(), counts.value(1).toInt());
        QMap<int, int> statuses;
        for (const Particle& p : instance->EndPoints)
            ++statuses[p.status];
        for (int status = 0; status < statusCounts.size(); ++status)
            EXPECT_EQ(statuses.value(status), statusCounts[status].toInt()) << "status " << status;

        // Each end point sits where the file puts it, measured from the grid's lower-left corner.
        const double gridHeight = model->grid().discretization->GetTotalRowWidth(true);
        // gridcoord.y is zero at the grid's upper edge and falls downwards, while the file
        // measures up from the lower edge. With a grid 300 high, -225 becomes 75.
        for (const QStringList& r : endPoints.records) {
            const Particle& start = instance->Particles[QStringLiteral("p%1").arg(r[2].toInt(), 8, 10, QChar('0'))];
            // The sets that were read are keyed by the starting particle's m_id, not by the "p"
            // key it is stored under.
            ASSERT_TRUE(instance->EndPoints.contains(start.m_id));
            const Particle& end = instance->EndPoints[start.m_id];
            EXPECT_EQ(end.tag, "start");
            EXPECT_NEAR(end.gridcoord.x, r[21].toDouble(), 0.05);
            EXPECT_NEAR(end.gridcoord.y + gridHeight, r[22].toDouble(), 0.05);
            EXPECT_DOUBLE_EQ(end.global.z, r[23].toDouble());
        }

        if (hasPathlines) {
            const OutputText pathText = readOutput(base + "pathline7");
            QSet<int> particleNumbers;
            int points = 0;
            for (const QStringList& r : pathText.records) {
                // A line of four values opens a record and names its particle; other lines are
                // points. A particle can have several records, so the numbers go into a set.
                if (r.size() == 4)
                    particleNumbers.insert(r[2].toInt());
                else
                    ++points;
            }
            EXPECT_EQ(instance->Pathlines.size(), particleNumbers.size());
            int vertices = 0;
            for (auto it = instance->Pathlines.cbegin(); it != instance->Pathlines.cend(); ++it) {
                vertices += it->vertices.size();
                const Particle& start = instance->Particles[QStringLiteral("p%1").arg(it->particleID, 8, 10, QChar('0'))];
                EXPECT_EQ(it.key(), start.m_id);
                EXPECT_EQ(it->vertices.first().cell, start.cell);
                EXPECT_LE(it->Min.z, it->Max.z);
            }
            // Joining a particle's records must neither lose nor double a point.
            EXPECT_EQ(vertices, points);
        }
        if (hasTimeSeries) {
            EXPECT_EQ(instance->TimeMarks.size(), readOutput(base + "timeseries7").records.size());
        }
        // importGrid replaces the model before the instance, so the old instance has to be gone
        // before the next round.
        instance.reset();
        model.reset();
    }
}

TEST_F(ModpathFixtureTest, Example1Counts)
{
    const QString folderPath = testsupport::fixturesDir() + "/mp7/ex01_mf2005/";
    if (!QFile::exists(folderPath + "ex01a_mf2005.endpoint7"))
        GTEST_SKIP() << "fixture mp7/ex01_mf2005 not found";
    ASSERT_TRUE(importGrid(folderPath + "ex01a_mf2005.endpoint7"));
    addStartingParticles(readOutput(folderPath + "ex01a_mf2005.endpoint7"));
    ASSERT_TRUE(place(folderPath + "ex01a_mf2005.endpoint7", ".endpoint"));
    ASSERT_TRUE(place(folderPath + "ex01a_mf2005.pathline7", ".pathline"));
    ASSERT_TRUE(place(folderPath + "ex01a_mf2005.timeseries7", ".timeseries"));
    instance->ReadResults();
    EXPECT_EQ(instance->EndPoints.size(), 21);
    EXPECT_EQ(instance->Pathlines.size(), 21);
    int boundary = 0, sinks = 0;
    // The comparisons add 0 or 1, and the two totals, 4 and 17, account for all 21 end points.
    for (const Particle& p : instance->EndPoints) {
        boundary += p.status == 2;
        sinks += p.status == 5;
    }
    EXPECT_EQ(boundary, 4);
    EXPECT_EQ(sinks, 17);

    // Only 21 starting particles are present, yet 3780 end points are expected, so end points
    // whose number matches none of them have to be kept as well.
    ASSERT_TRUE(place(folderPath + "ex01b_mf2005.endpoint7", ".endpoint"));
    instance->ReadEndPointFile();
    EXPECT_EQ(instance->EndPoints.size(), 3780);
}

}  // namespace
