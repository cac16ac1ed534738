/*
 * Runs the reachprobe program on a gage file, a file of weighted reaches and a times file, and
 * compares the flow it writes for each observation. An observation is the weighted mean of the
 * midpoint flows of its reaches, interpolated linearly between gage samples. One test checks exact
 * text for small made-up gages. The other rebuilds gage files from the engine's output in each
 * layout the program has to read, and takes the expected flows from the same lines.
 */
#include "ToolRun.h"

#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QVector>
#include <gtest/gtest.h>

namespace {

struct Sample { double time; double value; };

// A stream gage as the engine writes it; the flow stands in the Midpt-Flow column, the other
// columns hold values that would show if the wrong column were read.
QByteArray streamGage(int segment, int reach, const QVector<Sample>& samples)
{
    QByteArray text = QString(" \"GAGE No.  1:  K,I,J Coord. =   1,  3,  4;  STREAM SEGMENT = %1;  REACH = %2 \"\n")
                          .arg(segment, 3).arg(reach, 3).toLatin1();
    text += "     \"DATA: Time           Stage            Flow           Depth           Width      Midpt-Flow         Precip. \"\n";
    // The midpoint flow is the sixth number of the line. A reader that took the Flow column
    // instead would return -7, and one that took Stage would return 910.
    for (const Sample& s : samples)
        text += QString("  %1  9.1E+02  -7.0E+00  1.0E+00  3.0E+00  %2  0.0E+00\n").arg(s.time, 0, 'E', 7).arg(s.value, 0, 'E', 7).toLatin1();
    return text;
}

QByteArray runReachprobe(const QByteArray& gages, const QByteArray& reaches, const QByteArray& times)
{
    return outputOf(reachprobeProgram(), {"model.sg1", "pest.streamreach", "pest.streamflowobstimes"},
                    {gages, reaches, times}, "pest.streamoutput");
}

}  // namespace

TEST(Reachprobe, WeightedMeanOfReachFlows)
{
    const QByteArray bothGages = streamGage(2, 3, {{0, 8}, {10, 12}}) + streamGage(2, 4, {{0, 20}, {10, 20}});
    struct Case { const char* what; QByteArray gages; QByteArray reaches; QByteArray times; QByteArray expected; };
    // At time 5 reach 3 carries 10 and reach 4 carries 20, so obs1 is (0.5 * 10 + 1.5 * 20) / 2 =
    // 17.5, written again when the time is asked for again. Time 20 is past the samples and gives
    // 0, while obs9, which has no reach, gets no line. A reach without a value at the time leaves
    // the mean with its weight: 5 / 0.5 = 10. Weights of 1 and -2 add up to -1, and the result is
    // 0 rather than a quotient.
    const Case cases[] = {
        {"weighted mean, no value, repeated time, unknown names", bothGages,
         "obs1 2 3 0.5\nobs2 2 3 1\nOBS1,2,4,1.5\n", "OBS1 5\nobs1 20\nobs1 5\nobs9 5\n",
         " obs1 5 17.5\r\n obs1 20 0\r\n obs1 5 17.5\r\n"},
        {"only one reach has a value", streamGage(2, 3, {{0, 8}, {10, 12}}) + streamGage(2, 4, {{0, 20}, {4, 20}}),
         "obs1 2 3 0.5\nobs1 2 4 1.5\n", "obs1 5\n", " obs1 5 10\r\n"},
        {"names in order of the reach file", bothGages, "b 2 3 1\na 2 4 1\nb 2 4 1\n", "a 0\nb 0\n",
         " b 0 14\r\n a 0 20\r\n"},
        {"weights summing to zero or less", bothGages, "z 2 3 0\nn 2 3 1\nn 2 4 -2\n", "z 5\nn 5\n",
         " z 5 0\r\n n 5 0\r\n"},
        {"midpt-flow as fourth token", "\"GAGE No. 1: x; STREAM SEGMENT = 1; REACH = 1 \"\n\"DATA: Time Stage Midpt-Flow \"\n0 1 30 99\n",
         "q 1 1 1\n", "q 0\n", " q 0 30\r\n"},
        {"blank lines hold no sample", streamGage(1, 1, {{10, 5}}) + "\n   \n" + "  2.0E+01 1 1 1 1 7.0E+00\n",
         "q 1 1 1\n", "q 15\n", " q 15 6\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runReachprobe(c.gages, c.reaches, c.times), c.expected) << c.what;
}

// The engine's own stream-gage output: each observation of a gaged reach must equal the gage's
// Midpt-Flow at the output times and interpolate linearly between them. Gages are read from one
// gage's file, from files joined one after another, and from one file shared by several gages
// (all headers first, then one line per gage and output time).
TEST(Reachprobe, MatchesEngineMidpointFlow)
{
    struct Case { QStringList fixtures; bool shared; };
    const QStringList test1tr = {"mf2005/test1tr/test1tr.sg1", "mf2005/test1tr/test1tr.sg2", "mf2005/test1tr/test1tr.sg3"};
    const Case cases[] = {{{"mf2005/UZFtest2/UZFtest2.sg1"}, false}, {test1tr, false}, {test1tr, true}};
    // The loose spacing takes in the padding before the numbers, so the captures hold bare segment
    // and reach numbers. They serve both as the observation's name and as its entry in the reach
    // file.
    const QRegularExpression header("STREAM SEGMENT =\\s*(\\d+);\\s*REACH =\\s*(\\d+)");
    for (const Case& c : cases) {
        QByteArray headers, reaches, times;
        QList<QStringList> dataLines;
        QVector<double> expected;
        for (const QString& fixture : c.fixtures) {
            const QByteArray content = testsupport::readWholeFile(testsupport::fixturesDir() + "/" + fixture);
            ASSERT_FALSE(content.isEmpty()) << fixture.toStdString();
            const QStringList lines = QString::fromLatin1(content).split('\n', Qt::SkipEmptyParts);
            headers += (lines[0] + "\n" + lines[1] + "\n").toLatin1();
            dataLines.append(lines.mid(2));
            const QRegularExpressionMatch match = header.match(lines[0]);
            ASSERT_TRUE(match.hasMatch());
            const QString name = "Gage" + match.captured(1) + "_" + match.captured(2);
            reaches += QString("%1 %2 %3 1\n").arg(name, match.captured(1), match.captured(2)).toLatin1();
            // Less one for the "DATA: token, which stands in the heading but not in the data
            // lines.
            const int column = lines[1].simplified().split(' ').indexOf("Midpt-Flow") - 1;
            ASSERT_GT(column, 0);
            QVector<double> sampleTimes, flows;
            for (const QString& line : dataLines.last()) {
                const QStringList tokens = line.simplified().split(' ');
                sampleTimes.append(tokens[0].toDouble());
                flows.append(tokens[column].toDouble());
            }
            // Each sample time is asked for, then the point halfway to the next, where linear
            // interpolation must give the mean of the two flows. Requests stay grouped by gage in
            // the order of the reach file, which is the order of the output, so results and
            // expected values match by index.
            for (int i = 0; i < sampleTimes.size(); ++i) {
                times += QString("%1 %2\n").arg(name).arg(sampleTimes[i], 0, 'g', 17).toLatin1();
                expected.append(flows[i]);
                if (i + 1 < sampleTimes.size()) {
                    times += QString("%1 %2\n").arg(name).arg((sampleTimes[i] + sampleTimes[i + 1]) / 2, 0, 'g', 17).toLatin1();
                    expected.append((flows[i] + flows[i + 1]) / 2);
                }
            }
        }
        QByteArray gages;
        if (c.shared) {
            gages = headers;
            // One line of each gage per output time, in the order of the headers. The first gage
            // sets the number of rows, so the others need at least as many lines.
            for (int row = 0; row < dataLines.first().size(); ++row) {
                for (const QStringList& lines : dataLines)
                    gages += (lines[row] + "\n").toLatin1();
            }
        } else {
            const QList<QByteArray> headerLines = headers.split('\n');
            // Every gage put two lines into the headers, so those of gage i are at 2i and 2i + 1.
            for (int i = 0; i < dataLines.size(); ++i)
                gages += headerLines[2 * i] + "\n" + headerLines[2 * i + 1] + "\n" + dataLines[i].join('\n').toLatin1() + "\n";
        }
        const QList<QByteArray> lines = runReachprobe(gages, reaches, times).split('\n');
        const std::string what = c.fixtures.join(' ').toStdString() + (c.shared ? " shared" : " joined");
        // The one extra piece is the empty text after the last line break.
        ASSERT_EQ(lines.size(), expected.size() + 1) << what;
        for (int i = 0; i < expected.size(); ++i) {
            // The names went in as "Gage..." and come back in lower case. The carriage return is
            // still there because the split was at '\n' alone.
            ASSERT_TRUE(lines[i].startsWith(" gage") && lines[i].endsWith('\r')) << lines[i].constData();
            const double value = lines[i].trimmed().split(' ').value(2).toDouble();
            // The tolerance grows with the flow, and the fixed part keeps it above zero where the
            // expected flow is 0. A flow of 100 may be off by 1.01e-10.
            EXPECT_NEAR(value, expected[i], std::abs(expected[i]) * 1e-12 + 1e-12) << what << lines[i].constData();
        }
    }
}
