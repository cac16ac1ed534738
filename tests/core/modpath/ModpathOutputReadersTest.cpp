/*
 * Places small handmade MODPATH 7 outputs under the instance's file names and checks what the
 * ZModflowPathline readers make of them. The fixture's helpers compose single lines of the three
 * formats, a test joins them to a header, and the reader called next fills Pathlines, EndPoints or
 * TimeMarks. Records find their starting particle by number and are then tied to its m_id. The
 * tests cover joined records, unusable lines, cells outside the grid, time directions, and files
 * that are refused as a whole.
 */
#include "PathlineTestModel.h"

#include <algorithm>

namespace {

// Small output files in MODPATH 7's layout for a grid of 4 columns, 3 rows and 2 layers.
class ModpathOutputReadersTest : public PathlineTestModel
{
protected:
    void SetUp() override
    {
        makeModel(4, 3, 2, 3);
        // The two particles differ in colour, tag and release time, so a test can tell which one
        // an output point took them from; particle 2 has "well2" and 10.0. The number in
        // particleID links them to the files, not the map key.
        for (int id = 1; id <= 2; ++id) {
            Particle start = particleAt(id, 1, 0);
            start.particleID = id;
            start.color = QColor(200, 0, id);
            start.tag = QStringLiteral("well%1").arg(id);
            start.releaseElapsedTime = 5.0 * id;
            instance->Particles.insert(QStringLiteral("key%1").arg(id), start);
        }
    }

    // The one-based cell number of a zero-based cell.
    static int cellNumber(int column, int row, int layer) { return 1 + column + row * 4 + layer * 12; }

    // Eleven values, with the elevation before the time although the parameters come the other way
    // round. The 9999.0 stand where the file has global x and y.
    static QString pointLine(int cell, double time, double lx, double ly, double lz, double z)
    {
        return QStringLiteral("%1 9999.0 9999.0 %2 %3 %4 %5 %6 1 1 1\n").arg(cell).arg(z).arg(time).arg(lx).arg(ly).arg(lz);
    }

    // Counted from zero, values 0 and 2 hold the particle, 3 the status, 5 the end time, 16 the
    // final cell, 18 to 20 the local coordinates and 23 the elevation. The initial cell and
    // position are fixed, and %1 to %9 are all taken.
    static QString endPointLine(int particle, int status, double time, int cell, double lx, double ly, double lz, double z)
    {
        return QStringLiteral("%1 1 %2 %3 0.0 %4 1 1 0.5 0.5 0.5 1.0 1.0 1.0 1 0 %5 1 %6 %7 %8 9999.0 9999.0 %9 1 6\n")
            .arg(particle)
            .arg(particle)
            .arg(status)
            .arg(time)
            .arg(cell)
            .arg(lx)
            .arg(ly)
            .arg(lz)
            .arg(z);
    }

    // arg() fills both places marked %2, so the particle number appears twice. The refusal test
    // below spoils the second one, just before the cell, and expects that to be reported as the
    // particle number.
    static QString timeLine(int particle, double time, int cell, double z)
    {
        return QStringLiteral("1 1 %1 %2 1 %2 %3 0.25 0.75 0.5 9999.0 9999.0 %4 1\n").arg(time).arg(particle).arg(cell).arg(z);
    }

    static QByteArray header(const QString& label) { return (label + "\n 1 0.0 0.0 0.0 0.0\nEND HEADER\n").toLatin1(); }
};


TEST_F(ModpathOutputReadersTest, EndPointHeaderSkipsItsGroupLines)
{
    // The fourth line holds the number of groups, and that many name lines come before "END
    // HEADER". The closing "1 2 3" is too short for an end point and must not add a third.
    const QString text = "MODPATH_ENDPOINT_FILE 7 2\n 1 2 2 2 0 0 0 0\n 0 0 1 0 0 1 0 0 0 0\n 2\nGROUP A\nGROUP B\nEND HEADER\n"
                         + endPointLine(1, 2, 30.0, cellNumber(3, 2, 1), 0.25, 0.75, 0.5, -7.5)
                         + endPointLine(2, 5, 40.0, cellNumber(0, 0, 0), 1.0, 0.0, 1.0, 4.0) + "1 2 3\n";
    ASSERT_TRUE(placeOutput(".endpoint", text.toLatin1()));
    instance->ReadEndPointFile();
    ASSERT_EQ(instance->EndPoints.size(), 2);
    const Particle& first = instance->EndPoints.value(instance->Particles["key1"].m_id);
    EXPECT_EQ(first.cell, ZCell3D(3, 2, 1));
    EXPECT_EQ(first.status, 2);
    EXPECT_EQ(first.particleID, 1);
    EXPECT_EQ(first.tag, "well1");
    EXPECT_EQ(first.color, QColor(200, 0, 1));
    // The file's release time is 0.0; the 5.0 comes from the starting particle.
    EXPECT_DOUBLE_EQ(first.releaseElapsedTime, 5.0);
    EXPECT_DOUBLE_EQ(first.trackingTime, 30.0);
    EXPECT_DOUBLE_EQ(first.elapsedTime, 30.0);
    EXPECT_EQ(first.local, ZPoint3D(0.25, 0.75, 0.5));
    // Worked out from the cell and the local position, not from the 9999.0 in the file. Cells are
    // 100 wide: x is 300 + 25, and y, falling from zero at the top, is -300 + 75 = -225.
    EXPECT_EQ(first.gridcoord, ZPoint2D(325, -225));
    EXPECT_DOUBLE_EQ(first.global.z, -7.5);
    EXPECT_EQ(instance->EndPoints.value(instance->Particles["key2"].m_id).status, 5);
}

TEST_F(ModpathOutputReadersTest, LaterEndPointOfAParticleReplacesTheEarlier)
{
    // A group count of 0 is valid: "END HEADER" then follows directly.
    ASSERT_TRUE(placeOutput(".endpoint", "H\nH\nH\n 0\nEND HEADER\n"
                                             + (endPointLine(1, 2, 30.0, 1, 0, 0, 0, 0) + endPointLine(1, 3, 60.0, 2, 0, 0, 0, 0))
                                                   .toLatin1()));
    instance->ReadEndPointFile();
    ASSERT_EQ(instance->EndPoints.size(), 1);
    EXPECT_DOUBLE_EQ(instance->EndPoints.first().trackingTime, 60.0);
}

TEST_F(ModpathOutputReadersTest, PathlineRecordsJoinAndShortLinesDrop)
{
    // The first record promises three lines, and the one with ten values counts as one of them
    // although it gives no vertex. If it were not counted, the heading "2 1 1 1" would be read as
    // a point. The second record is particle 1 again, so its point joins the same pathline: 2 + 1
    // = 3 vertices.
    const QString text = QString::fromLatin1(header("MODPATH_PATHLINE_FILE 7 2")) + "1 1 1 3\n"
                         + pointLine(cellNumber(1, 1, 0), 0.0, 0.5, 0.5, 0.5, 5.0)
                         + "5 1.0 2.0 3.0 4.0 0.5 0.5 0.5 1 1\n"  // ten values
                         + pointLine(cellNumber(2, 1, 0), 10.0, 0.5, 0.5, 0.5, 4.0) + "2 1 1 1\n"
                         + pointLine(cellNumber(3, 1, 1), 20.0, 0.5, 0.5, 0.5, -3.0) + "3 1 9 1\n"
                         + pointLine(cellNumber(0, 0, 0), 0.0, 0.0, 0.0, 0.0, 1.0);
    ASSERT_TRUE(placeOutput(".pathline", text.toLatin1()));
    instance->ReadPathlineFile();
    ASSERT_EQ(instance->Pathlines.size(), 2);
    const Pathline& path = instance->Pathlines.value(instance->Particles["key1"].m_id);
    ASSERT_EQ(path.vertices.size(), 3);
    EXPECT_EQ(path.particleID, 1);
    EXPECT_EQ(path.vertices[0].cell, ZCell3D(1, 1, 0));
    EXPECT_EQ(path.vertices[1].cell, ZCell3D(2, 1, 0));
    EXPECT_EQ(path.vertices[2].cell, ZCell3D(3, 1, 1));
    EXPECT_DOUBLE_EQ(path.Min.z, -3.0);
    EXPECT_DOUBLE_EQ(path.Max.z, 5.0);
    // The first point of each record gives the starting particle's elevation: the last record's.
    EXPECT_DOUBLE_EQ(instance->Particles["key1"].global.z, -3.0);

    // Particle 9 has no starting particle: a pathline of its own with a fresh key, in blue.
    for (auto it = instance->Pathlines.cbegin(); it != instance->Pathlines.cend(); ++it) {
        if (it.key() == instance->Particles["key1"].m_id)
            continue;
        EXPECT_EQ(it->particleID, 9);
        EXPECT_EQ(it->vertices.first().color, QColor(Qt::blue));
        EXPECT_EQ(it->vertices.first().tag, "Particle");
        EXPECT_EQ(it.key().size(), 22);
    }
}

TEST_F(ModpathOutputReadersTest, HeaderPromisingMoreLinesEndsAtTheFileEnd)
{
    // The heading promises 40 points and one is there; the reader has to keep it and stop.
    ASSERT_TRUE(placeOutput(".pathline", header("P") + "1 1 2 40\n" + pointLine(5, 1.0, 0.5, 0.5, 0.5, 1.0).toLatin1()));
    instance->ReadPathlineFile();
    ASSERT_EQ(instance->Pathlines.size(), 1);
    EXPECT_EQ(instance->Pathlines.first().vertices.size(), 1);
}

// A record holding a value that is no finite number is passed over, as a short record is; a group
// count the file cannot hold ends at the file's end.
TEST_F(ModpathOutputReadersTest, RecordsOfNoFiniteNumbersArePassedOver)
{
    // The first and last lines are good. The second gets a nan as a local coordinate and the third
    // an infinite elevation; the search text there ends in " 1 " because arg() prints 1.0 as "1".
    const QString times = QString::fromLatin1(header("T")) + timeLine(1, 1.0, 5, 1.0) +
                          timeLine(1, 2.0, 6, 1.0).replace(" 0.25 ", " nan ") +
                          timeLine(1, 3.0, 7, 1.0).replace(" 9999.0 9999.0 1 ", " 9999.0 9999.0 -inf ") +
                          timeLine(2, 4.0, 8, 1.0);
    ASSERT_TRUE(placeOutput(".timeseries", times.toLatin1()));
    instance->ReadTimeSeriesFile();
    QList<int> particles;
    for (const Particle& mark : qAsConst(instance->TimeMarks))
        particles << mark.particleID;
    // Sorted so that the check does not depend on the order in which the set holds its marks.
    std::sort(particles.begin(), particles.end());
    EXPECT_EQ(particles, (QList<int>{1, 2}));

    const QString points = QString::fromLatin1(header("P")) + "1 1 1 2\n" + pointLine(5, 1.0, 0.5, 0.5, 0.5, 1.0) +
                           pointLine(6, QStringLiteral("NaN").toDouble(), 0.5, 0.5, 0.5, 1.0);
    ASSERT_TRUE(placeOutput(".pathline", points.toLatin1()));
    instance->ReadPathlineFile();
    ASSERT_EQ(instance->Pathlines.size(), 1);
    EXPECT_EQ(instance->Pathlines.first().vertices.size(), 1);

    // The count is the largest 32-bit integer, so it passes as a whole number. "END HEADER" and
    // the end point are then skipped as group lines, which leaves nothing to read.
    ASSERT_TRUE(placeOutput(".endpoint", "H\nH\nH\n 2147483647\nEND HEADER\n" +
                                             endPointLine(1, 2, 30.0, 1, 0, 0, 0, 0).toLatin1()));
    instance->ReadEndPointFile();
    EXPECT_TRUE(instance->EndPoints.isEmpty());
}

TEST_F(ModpathOutputReadersTest, CellsOutsideTheGridAreSkipped)
{
    // The grid has 24 cells, numbered from 1. Numbers 0, 25 and -3 fall outside; 24 is the last
    // valid one and becomes cell (3, 2, 1).
    const QString text = QString::fromLatin1(header("T")) + timeLine(1, 1.0, 0, 1.0) + timeLine(1, 2.0, 25, 1.0)
                         + timeLine(1, 3.0, -3, 1.0) + timeLine(1, 4.0, 24, 1.0);
    ASSERT_TRUE(placeOutput(".timeseries", text.toLatin1()));
    instance->ReadTimeSeriesFile();
    ASSERT_EQ(instance->TimeMarks.size(), 1);
    EXPECT_EQ(instance->TimeMarks.first().cell, ZCell3D(3, 2, 1));
}

TEST_F(ModpathOutputReadersTest, BackwardTimesCountFromTheReferenceTime)
{
    instance->trackingDirection = 1;
    instance->ReferenceTime = 1000;
    // Two equal lines have to give two marks, whereas end points of one particle replace each
    // other. The closing "1 2" is too short and is dropped.
    const QString text = QString::fromLatin1(header("T")) + timeLine(2, 250.0, 1, 1.0) + timeLine(2, 250.0, 1, 1.0) + "1 2\n";
    ASSERT_TRUE(placeOutput(".timeseries", text.toLatin1()));
    instance->ReadTimeSeriesFile();
    ASSERT_EQ(instance->TimeMarks.size(), 2);
    for (const Particle& mark : instance->TimeMarks) {
        // Backward, the tracking time is taken off the reference time: 1000 - 250 = 750.
        EXPECT_DOUBLE_EQ(mark.elapsedTime, 750.0);
        EXPECT_EQ(mark.trackingDirection, 1);
        EXPECT_EQ(mark.m_id, instance->Particles["key2"].m_id);
        EXPECT_EQ(mark.local, ZPoint3D(0.25, 0.75, 0.5));
    }

    instance->trackingDirection = 0;
    instance->ReferenceTime = 0;
    // The same file is read again under the new settings, and forward the time is added: 0 + 250.
    instance->ReadTimeSeriesFile();
    EXPECT_DOUBLE_EQ(instance->TimeMarks.first().elapsedTime, 250.0);
}

TEST_F(ModpathOutputReadersTest, MissingOutputsEmptyTheSets)
{
    // No output file has been placed, so these entries, left as if from an earlier run, have to
    // go.
    instance->Pathlines.insert("x", Pathline());
    instance->EndPoints.insert("x", Particle());
    instance->TimeMarks.insert("x", Particle());
    instance->ReadResults();
    EXPECT_TRUE(instance->Pathlines.isEmpty());
    EXPECT_TRUE(instance->EndPoints.isEmpty());
    EXPECT_TRUE(instance->TimeMarks.isEmpty());
}

TEST_F(ModpathOutputReadersTest, TimeStepTimesFollowTheDirection)
{
    // The periods are 1 long, so the first one now has steps of 0.25.
    model->grid().discretization->periods[0].nTimeSteps = 4;
    model->grid().discretization->UpdateTimeSteps();
    // Forward, the time is that of the step's start, and step -1 stands for the whole period:
    // period 1 begins at 1.0. Backward, it is the end, 0.25 and 2.0.
    EXPECT_DOUBLE_EQ(instance->getTimeStepTime(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(instance->getTimeStepTime(1, -1), 1.0);
    instance->trackingDirection = 1;
    EXPECT_DOUBLE_EQ(instance->getTimeStepTime(0, 0), 0.25);
    EXPECT_DOUBLE_EQ(instance->getTimeStepTime(1, -1), 2.0);
    // Neither period 3 nor step 4 exists, as both count from zero; the answer is then -1.
    EXPECT_DOUBLE_EQ(instance->getTimeStepTime(3, 0), -1.0);
    EXPECT_DOUBLE_EQ(instance->getTimeStepTime(0, 4), -1.0);
}

// A count, particle, cell or status number that is no whole number refuses its file with the
// line and the reason: that set stays empty (never a particle or cell 0 made up from junk), the
// other files are read.
TEST_F(ModpathOutputReadersTest, NumbersThatAreNoWholeNumberRefuseTheirFile)
{
    const QString points = QString::fromLatin1(header("P"));
    const QString ends = "H\nH\nH\n 1\nGROUP A\nEND HEADER\n";
    const QString times = QString::fromLatin1(header("T"));
    // Each case spoils one number by replacing a piece of a valid line, so the search texts depend
    // on the exact layout the helpers produce. A number too large for an integer has a reason of
    // its own, apart from text that is no whole number.
    const struct
    {
        const char* what;
        const char* suffix;
        QString text;
        int line;
        const char* reason;
    } cases[] = {
        {"PointCount", ".pathline", points + "1 1 1 abc\n" + pointLine(5, 1.0, 0.5, 0.5, 0.5, 1.0), 4,
         "\"abc\" is not a whole number (expected the number of points)"},
        {"PathParticle", ".pathline", points + "1 1 x1 1\n" + pointLine(5, 1.0, 0.5, 0.5, 0.5, 1.0), 4,
         "\"x1\" is not a whole number (expected the particle number)"},
        {"PathCell", ".pathline", points + "1 1 1 1\n" + pointLine(5, 1.0, 0.5, 0.5, 0.5, 1.0).replace(0, 1, "5.5"), 5,
         "\"5.5\" is not a whole number (expected the cell number)"},
        {"GroupCount", ".endpoint", "H\nH\nH\n 1e99\nEND HEADER\n" + endPointLine(1, 2, 30.0, 1, 0, 0, 0, 0), 4,
         "\"1e99\" is not a whole number (expected the number of particle groups)"},
        {"EndStatus", ".endpoint", ends + endPointLine(1, 2, 30.0, 1, 0, 0, 0, 0).replace(" 1 1 2 ", " 1 1 two "), 7,
         "\"two\" is not a whole number (expected the status)"},
        {"EndCell", ".endpoint", ends + endPointLine(1, 2, 30.0, 7, 0, 0, 0, 0).replace(" 0 7 1 ", " 0 99999999999 1 "), 7,
         "\"99999999999\" is beyond the range of whole numbers (expected the cell number)"},
        {"TimeParticle", ".timeseries", times + timeLine(1, 1.0, 5, 1.0) + timeLine(2, 2.0, 6, 1.0).replace(" 1 2 6 ", " 1 nan 6 "), 5,
         "\"nan\" is not a whole number (expected the particle number)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Outputs of the previous case would otherwise be read again and could add a second
        // refusal.
        for (const char* suffix : {".pathline", ".endpoint", ".timeseries"})
            QFile::remove(instance->instanceFilePath(suffix));
        // A valid time-series file is placed first, to show that the other files are still read.
        // The last case then puts its own file in its place.
        ASSERT_TRUE(placeOutput(".timeseries", (times + timeLine(1, 1.0, 5, 1.0)).toLatin1()));
        ASSERT_TRUE(placeOutput(c.suffix, c.text.toLatin1()));
        const QStringList refusals = instance->ReadResults();
        ASSERT_EQ(refusals.size(), 1);
        // A refusal reads as the file's path, the line counted from one, and the reason.
        EXPECT_EQ(refusals.first(),
                  instance->instanceFilePath(c.suffix) + QStringLiteral(", line %1: ").arg(c.line) + c.reason);
        const bool timesRefused = QLatin1String(c.suffix) == QLatin1String(".timeseries");
        EXPECT_TRUE(instance->Pathlines.isEmpty());
        EXPECT_TRUE(instance->EndPoints.isEmpty());
        // The refused time-series file starts with a good record, yet the set must be empty: what
        // was read before the bad line is not kept.
        EXPECT_EQ(instance->TimeMarks.size(), timesRefused ? 0 : 1);
    }
}

}  // namespace
