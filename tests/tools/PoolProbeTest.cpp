/*
 * Runs the poolprobe program on a gage file, a points file and a times file and compares what it
 * writes. A point names lakes with weights, and its value at a time is the weighted mean of the
 * lake stages, interpolated linearly between samples. The first test checks exact text for small
 * made-up gages; the second takes a gage file of the engine and computes the expected stages from
 * its lines.
 */
#include "ToolRun.h"

#include "support/TestSupport.h"

#include <QVector>
#include <gtest/gtest.h>

namespace {

struct Sample { double time; double value; };

// A lake gage as the engine writes it: gage number, lake number, then time, stage and volume.
QByteArray lakeGage(int gage, int lake, const QVector<Sample>& samples)
{
    // Three places for the lake number give the same spacing that the engine's file is checked for
    // below.
    QByteArray text = QString(" \"GAGE No. %1:  Lake No. = %2 \"\n").arg(gage, 2).arg(lake, 3).toLatin1();
    text += "    \"DATA: Time       Stage(H)         Volume \"\n";
    for (const Sample& s : samples)
        text += QString("     %1    %2  4.9009948E+07\n").arg(s.time, 0, 'E', 7).arg(s.value, 0, 'f', 7).toLatin1();
    return text;
}

QByteArray runPoolprobe(const QByteArray& gages, const QByteArray& points, const QByteArray& times)
{
    return outputOf(poolprobeProgram(), {"model.got", "pest.lakeobspt", "pest.lakestageobstimes"},
                    {gages, points, times}, "pest.lakeoutput");
}

}  // namespace

TEST(Poolprobe, WeightedMeanOfLakeStages)
{
    const QByteArray twoLakes = lakeGage(1, 1, {{0, 98}, {10, 102}}) + lakeGage(2, 2, {{0, 104}, {10, 104}});
    struct Case { const char* what; QByteArray gages; QByteArray points; QByteArray times; QByteArray expected; };
    // At time 5 the lakes stand at 100 and 104, so pt1 is 0.25 * 100 + 0.75 * 104 = 103; time 11
    // is past the last sample and gives 0. When lake 2 stops at time 4, its weight drops out as
    // well: 25 / 0.25 = 100. In the shared file the lines after the headers go to the gages in
    // turn, so pt2 at 15 lies between 104 and 110, at 107.
    const Case cases[] = {
        {"weighted mean and no value", twoLakes, "PT1 1 0.25\npt1,2,0.75\n", "pt1 5\nPT1 11\n",
         " pt1 5 103\r\n pt1 11 0\r\n"},
        {"only lake 1 has a value", lakeGage(1, 1, {{0, 98}, {10, 102}}) + lakeGage(2, 2, {{0, 104}, {4, 104}}),
         "pt1 1 0.25\npt1 2 0.75\n", "pt1 5\n", " pt1 5 100\r\n"},
        {"three points of two lakes in file order", twoLakes, "c 2 1\na 1 1\nb 2 1\n", "a 0\nb 0\nc 10\n",
         " c 10 104\r\n a 0 98\r\n b 0 104\r\n"},
        {"header in lower case", "\"gage no. 3: lake no. = 1 \"\n\"data: time stage(h) volume \"\n0 50 1\n10 60 1\n",
         "p 1 1\n", "p 2.5\n", " p 2.5 52.5\r\n"},
        {"gages sharing one file: starting stages, then rounds of output times",
         lakeGage(1, 1, {{0, 98}}) + lakeGage(2, 2, {{0, 104}}) + "  10 102 1\n  10 104 1\n  20 106 1\n  20 110 1\n",
         "pt1 1 1\npt2 2 1\n", "pt1 5\npt1 15\npt2 5\npt2 15\n", " pt1 5 100\r\n pt1 15 104\r\n pt2 5 104\r\n pt2 15 107\r\n"},
        {"gage without a lake never counts", lakeGage(1, 0, {{0, 7}}) + lakeGage(2, 1, {{0, 9}}), "p 1 1\np 0 1\n", "p 0\n",
         " p 0 9\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runPoolprobe(c.gages, c.points, c.times), c.expected) << c.what;
}

// The engine's own lake-gage output: stages at the output times and halfway between them.
TEST(Poolprobe, MatchesEngineLakeStage)
{
    const QByteArray gages = testsupport::readWholeFile(testsupport::fixturesDir() + "/mf2005/l1a2k/l1a2k.got");
    ASSERT_FALSE(gages.isEmpty());
    const QStringList lines = QString::fromLatin1(gages).split('\n', Qt::SkipEmptyParts);
    ASSERT_TRUE(lines[0].contains("Lake No. =   1"));
    // The heading line starts with a "DATA: token that has no number under it, so a value's index
    // is one less than its heading's. A heading not found gives -2, which the check below stops.
    const int column = lines[1].simplified().split(' ').indexOf("Stage(H)") - 1;
    ASSERT_GT(column, 0);
    QByteArray times;
    QVector<double> expected;
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList tokens = lines[i].simplified().split(' ');
        times += "lake1 " + tokens[0].toLatin1() + "\n";
        expected.append(tokens[column].toDouble());
        if (i + 1 < lines.size()) {
            const QStringList next = lines[i + 1].simplified().split(' ');
            times += "lake1 " + QByteArray::number((tokens[0].toDouble() + next[0].toDouble()) / 2, 'g', 17) + "\n";
            expected.append((tokens[column].toDouble() + next[column].toDouble()) / 2);
        }
    }
    const QList<QByteArray> output = runPoolprobe(gages, "LAKE1 1 1\n", times).split('\n');
    // The output ends in a line break, so splitting it leaves one empty piece more than there are
    // values.
    ASSERT_EQ(output.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(output[i].startsWith(" lake1 ") && output[i].endsWith('\r')) << output[i].constData();
        EXPECT_NEAR(output[i].trimmed().split(' ').value(2).toDouble(), expected[i], 1e-9) << output[i].constData();
    }
}
