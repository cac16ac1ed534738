// Particle files: the written layout, a round trip of starting points, end points of a run, and
// the reader's tolerance and refusals.
#include "PathlineTestModel.h"

#include "core/modpath/ParticleFile.h"

namespace {

// The tests share one small grid and one scratch file, in.csv. Particles are always looked up by
// tag or counted, never by position, because reading gives each particle a new identifier and the
// container is keyed by it.
class ParticleFileTest : public PathlineTestModel
{
protected:
    // Four columns, three rows and two layers. Cell (3, 2, 1) is therefore the last one in every
    // direction, and a file line naming layer 3 lies outside the grid.
    void SetUp() override { makeModel(4, 3, 2, 3); }

    QString path(const QString& name) const { return folder.filePath(name); }

    // Overwrites in.csv and reads it into the shared instance. Particles already there are not
    // cleared here, so a test that reads more than once has to clear them itself. The write is
    // checked with EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value.
    ParticleFile::ReadStatus readText(const QByteArray& text, const ParticleFile::ImportOptions& options = {},
                                      int* added = nullptr)
    {
        EXPECT_TRUE(testsupport::writeWholeFile(path("in.csv"), text));
        return ParticleFile::read(path("in.csv"), *instance, options, added);
    }
};

TEST_F(ParticleFileTest, StartingPointsRoundTripThroughTheFile)
{
    // The first coordinate has more digits than the file keeps: it is written as 0.123457, so the
    // reading side is compared with the rounded value and not with a.local.x.
    Particle a = particleAt(3, 2, 1, 0.123456789, 0.5, 1.0);
    a.releaseElapsedTime = 1.25;
    a.color = QColor(255, 16, 1);
    a.tag = QStringLiteral("wellA");
    Particle b = particleAt(0, 0, 0, 0.0, 1.0, 0.0);
    b.releaseElapsedTime = 0.1;
    const QByteArray text = ParticleFile::compose({a, b}, false, "Prog", "1.2");
    // Splitting at the line feed alone leaves the carriage return on each piece, which lets the
    // comparisons below check the CRLF endings too. Four heading lines, two particles and the
    // empty piece after the last line ending make seven.
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "#KELVO Particle File; Built by Prog 1.2\r");
    EXPECT_EQ(lines[1], "#PARTICLE aka #STARTINGLOCATION\r");
    EXPECT_EQ(lines[2], "1.0 -- File Version\r");
    EXPECT_EQ(lines[3], "2 -- Particle Count \r");
    // Cell addresses are zero-based in memory in the order column, row, layer, and one-based in
    // the file in the order layer, row, column: (3, 2, 1) becomes 2,3,4. Only the first particle
    // line carries the legend after its values.
    EXPECT_EQ(lines[4], "2,3,4,0.123457,0.5,1,1.25,0,#ff1001,wellA, -- layer row column localX localY localZ "
                        "elapsedTime status color tag\r");
    EXPECT_EQ(lines[5], "1,1,1,0,1,0,0.1,0,#0000ff,Particle\r");

    int added = 0;
    ASSERT_EQ(readText(text, {}, &added), ParticleFile::ReadStatus::Read);
    EXPECT_EQ(added, 2);
    ASSERT_EQ(instance->Particles.size(), 2);
    bool sawA = false;
    for (const Particle& p : instance->Particles) {
        // The identifiers are not part of the file, so a particle read back must not collide with
        // the one it was written from.
        EXPECT_NE(p.m_id, a.m_id);
        EXPECT_NE(p.m_id, b.m_id);
        EXPECT_EQ(p.particleID, 0);
        if (p.tag != "wellA")
            continue;
        sawA = true;
        EXPECT_EQ(p.cell, a.cell);
        EXPECT_DOUBLE_EQ(p.local.x, 0.123457);
        EXPECT_DOUBLE_EQ(p.releaseElapsedTime, 1.25);
        // The elapsed time of a starting point begins at its release time.
        EXPECT_DOUBLE_EQ(p.elapsedTime, 1.25);
        EXPECT_EQ(p.color, a.color);
        // The global z is not in the file either; the reader derives it from the local z and the
        // bounds of the cell.
        EXPECT_DOUBLE_EQ(p.global.z, model->grid().discretization->GetCellTop(a.cell)) << "local z 1 is the cell top";
    }
    // Without this flag the loop would pass even if no particle had kept the tag.
    EXPECT_TRUE(sawA);
    EXPECT_TRUE(instance->m_bChanged);
}

TEST_F(ParticleFileTest, EndPointFileHoldsOnlyFinishedParticlesAndCountsThem)
{
    // Of the five statuses, 0, 1 and the second 1 count as finished; 2 and 5 are left out, which
    // gives the three expected below.
    for (int status : {0, 1, 2, 5, 1}) {
        Particle p = particleAt(1, 1, 0);
        p.status = status;
        p.elapsedTime = 10.0 + status;
        instance->EndPoints.insert(p.m_id, p);
    }
    const QList<Particle> finished = ParticleFile::finishedEndPoints(*instance);
    EXPECT_EQ(finished.size(), 3);
    const QStringList lines = QString::fromUtf8(ParticleFile::compose(finished, true, "P", "1")).split("\r\n");
    EXPECT_EQ(lines[3], "3 -- Particle Count ");
    // Splitting at CRLF gives the four heading lines, one piece per particle and an empty piece at
    // the end, hence the 5 taken off.
    EXPECT_EQ(lines.size() - 5, 3) << "the count line equals the particle lines";
    // Which end point comes first depends on the identifiers, so either kind is accepted. The
    // elapsed time is 10 plus the status: status 1 gives 11,1 and status 0 gives 10,0.
    EXPECT_TRUE(lines[4].contains(",11,1,") || lines[4].contains(",10,0,")) << "end points write their elapsed time";

    instance->EndPoints.clear();
    const QStringList none = QString::fromUtf8(ParticleFile::compose(ParticleFile::finishedEndPoints(*instance), true,
                                                                     "P", "1")).split("\r\n");
    EXPECT_EQ(none[3], "0 -- Particle Count ");
    EXPECT_EQ(none.size(), 5);
}

TEST_F(ParticleFileTest, ReaderSkipsBadLinesAndCellsOutsideTheGrid)
{
    // The marker is found in lower case and in the middle of a comment line. After the version,
    // the count 7 covers the lines that follow whether they are usable or not: five bad ones and
    // two good ones use it up, so the eighth, though valid, is not read.
    const QByteArray text = "\n# any comment\n# it is a #particle file\n1.0\n7\n"
                            "1 1 1 0.5 0.5 0.5 2.0 0 red two words\n"  // blanks separate: the tag is "two"
                            "1,1,1,0.5,0.5\n"                          // fewer than 7 fields
                            "1,1,x,0.5,0.5,0.5,2.0\n"                  // not a number
                            "1,1,1,0.5,0.5,0.5,2.0,3\n"                // status above 1
                            "3,1,1,0.5,0.5,0.5,2.0\n"                  // layer 3 of 2
                            "0,1,1,0.5,0.5,0.5,2.0\n"                  // layer 0
                            "2\t3\t4\t0.5\t0.5\t0.0\t1.0\n"
                            "1,1,1,0.5,0.5,0.5,2.0\n";                 // beyond the count
    int added = 0;
    ASSERT_EQ(readText(text, {}, &added), ParticleFile::ReadStatus::Read);
    EXPECT_EQ(added, 2);
    QStringList tags;
    for (const Particle& p : instance->Particles)
        tags << p.tag;
    tags.sort();
    EXPECT_EQ(tags, (QStringList{"Particle", "two"}));
    for (const Particle& p : instance->Particles) {
        // The particle tagged "Particle" can only come from the line with tabs: layer 2, row 3,
        // column 4 is cell (3, 2, 1), and its local z of 0 puts it on the cell bottom.
        if (p.tag == "two")
            EXPECT_EQ(p.color, QColor(Qt::red));
        else
            EXPECT_DOUBLE_EQ(p.global.z, model->grid().discretization->GetCellBottom(ZCell3D(3, 2, 1)));
    }
}

TEST_F(ParticleFileTest, MarkerIsNeededAndOptionsReplaceTimesAndColours)
{
    EXPECT_EQ(readText("# no marker here\n1.0\n1\n1,1,1,0.5,0.5,0.5,2.0\n"), ParticleFile::ReadStatus::NoMarker);
    // A marker with neither version nor count after it is an empty file, not an error.
    EXPECT_EQ(readText("#Particle\n# only comments\n"), ParticleFile::ReadStatus::Read);
    EXPECT_TRUE(instance->Particles.isEmpty());
    EXPECT_EQ(ParticleFile::read(path("missing.csv"), *instance, {}), ParticleFile::ReadStatus::NotReadable);

    const double length = model->grid().discretization->GetSimulationLength();
    // Release times are held between 0 and the length of the simulation.
    EXPECT_DOUBLE_EQ(ParticleFile::clampedReleaseTime(*instance, -5.0), 0.0);
    EXPECT_DOUBLE_EQ(ParticleFile::clampedReleaseTime(*instance, length + 5.0), length);

    ParticleFile::ImportOptions options;
    options.useReleaseTime = true;
    options.releaseTime = 0.0;
    options.useColor = true;
    options.color = QColor(1, 2, 3);
    // The direction has to be set before reading, since the tracking time is worked out while the
    // particle is added. Backward with release time 0 it is the whole simulation length.
    instance->trackingDirection = 1;
    // The file gives its own time 2.0 and a red colour, so the checks below can only pass if the
    // options win over both.
    ASSERT_EQ(readText("#STARTINGLOCATION\n1.0\n1\n1,1,1,0.5,0.5,0.5,2.0,0,#ff0000\n", options),
              ParticleFile::ReadStatus::Read);
    ASSERT_EQ(instance->Particles.size(), 1);
    const Particle& p = instance->Particles.first();
    EXPECT_DOUBLE_EQ(p.releaseElapsedTime, 0.0);
    EXPECT_EQ(p.color, QColor(1, 2, 3));
    EXPECT_DOUBLE_EQ(p.trackingTime, length) << "backward: counted from the end";
}

// The count line is read as a whole number: anything else refuses the file with its line and
// reason, and nothing is added (never a count of 0 made up from junk).
TEST_F(ParticleFileTest, CountLinesThatAreNoWholeNumberAreRefused)
{
    const struct
    {
        const char* countLine;
        const char* reason;
    } cases[] = {
        {"abc -- Particle Count", "\"abc\" is not a finite number (expected the number of particles)"},
        {"1.5", "\"1.5\" is not a finite number (expected the number of particles)"},
        {"99999999999", "\"99999999999\" is not a finite number (expected the number of particles)"},
        {"nan", "\"nan\" is not a finite number (expected the number of particles)"},
        {"", "an empty field is not a finite number (expected the number of particles)"},
        {"-2", "the number of particles -2 is negative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countLine);
        // Emptied for each case, so that the last check speaks for this case alone.
        instance->Particles.clear();
        // A valid particle line follows the bad count, so a reader that carried on regardless
        // would add something.
        const QByteArray text = QByteArray("#PARTICLE\n1.0\n") + c.countLine + "\n1,1,1,0.5,0.5,0.5,2.0\n";
        ASSERT_TRUE(testsupport::writeWholeFile(path("in.csv"), text));
        QString refusal;
        // Starts at -1 so that the 0 expected below shows that the reader sets the number on a
        // refusal as well.
        int added = -1;
        EXPECT_EQ(ParticleFile::read(path("in.csv"), *instance, {}, &added, &refusal), ParticleFile::ReadStatus::Refused);
        EXPECT_EQ(refusal, path("in.csv") + ", line 3: " + c.reason);
        EXPECT_EQ(added, 0);
        EXPECT_TRUE(instance->Particles.isEmpty());
    }
    // The same file with a proper count is the counter-check: it is read and leaves the refusal
    // text empty.
    QString refusal;
    ASSERT_TRUE(testsupport::writeWholeFile(path("in.csv"), "#PARTICLE\n1.0\n1\n1,1,1,0.5,0.5,0.5,2.0\n"));
    EXPECT_EQ(ParticleFile::read(path("in.csv"), *instance, {}, nullptr, &refusal), ParticleFile::ReadStatus::Read);
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_EQ(instance->Particles.size(), 1);
}

}  // namespace
