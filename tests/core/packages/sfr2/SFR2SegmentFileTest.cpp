// The segment file of the segment editor: version 1.2 keeps every value of a segment; the
// earlier versions 1.1 and 1 are still read as they were written.
#include "core/packages/sfr2/SFR2SegmentFile.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// In segment 4 neighbouring values differ, so a reader or writer that swaps two adjacent columns
// fails the whole-segment comparison.
ZModflowSFR2Segment fullSegment(int number)
{
    ZModflowSFR2Segment s;
    s.nseg = number;
    s.icalc = 2;
    s.outseg = number + 1;
    s.iupseg = -3;
    s.iprior = -2;
    // One third has no finite decimal form, so it shows where the writer rounds; the next two
    // values bring out the exponent notation.
    s.flow = 1.0 / 3.0;
    s.runoff = 2.5e-7;
    s.etsw = 1e20;
    s.pptsw = 0.004;
    s.roughch = 0.035;
    s.roughbk = 0.07;
    s.width1 = 5;
    s.width2 = 6;
    s.depth1 = 0.5;
    s.depth2 = 0.75;
    s.hcond1 = 1.25;
    s.hcond2 = 2.5;
    s.thickm1 = 0.3;
    s.thickm2 = 0.4;
    s.elevup = 101.5;
    s.elevdn = 99.25;
    // Points are assigned by index, not appended, so a new segment must already hold eight. Adding
    // the number gives each segment its own cross section.
    for (int i = 0; i < 8; ++i)
        s.eightpoint[i] = {i * 2.0, 8.0 - i + number};
    return s;
}

SFR2SegmentFile::ReadResult readText(const QByteArray& text)
{
    // QBuffer works on a pointer to a non-const array, so the text needs a named copy that
    // outlives the buffer.
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return SFR2SegmentFile::read(buffer);
}

TEST(SFR2SegmentFile, WritesVersionOnePointTwoWithEveryValue)
{
    const QList<ZModflowSFR2Segment> segments{fullSegment(1), fullSegment(4)};
    const QByteArray text = SFR2SegmentFile::compose(segments);
    const QList<QByteArray> lines = text.split('\n');
    // Three header lines plus two segments of one value line and eight points make 21; stopping
    // here keeps the at() calls below in range.
    ASSERT_GE(lines.size(), 21);
    EXPECT_EQ(lines.at(0), "#StreamSegments\r");
    EXPECT_EQ(lines.at(1), "1.2\r");
    EXPECT_EQ(lines.at(2), "2\r");
    EXPECT_EQ(lines.at(3), "1,2,2,-3,-2,0.333333333333333,2.5E-07,1E+20,0.004,0.035,0.07,5,6,0.5,0.75,1.25,2.5,0.3,"
                           "0.4,101.5,99.25\r");
    EXPECT_EQ(lines.at(4), "0,9\r");
    // Segment 1 starts at x 0, y 8 - 0 + 1 = 9 and ends at x 14, y 8 - 7 + 1 = 2.
    EXPECT_EQ(lines.at(11), "14,2\r");
    EXPECT_TRUE(text.endsWith("\r\n"));

    const SFR2SegmentFile::ReadResult back = readText(text);
    ASSERT_EQ(back.status, SFR2SegmentFile::Ok);
    ASSERT_EQ(back.segments.size(), 2);
    ZModflowSFR2Segment expected = fullSegment(4);
    expected.flow = 0.333333333333333;  // 15 significant digits in the file
    EXPECT_EQ(back.segments.at(1), expected);
    EXPECT_EQ(back.segments.at(0).elevdn, 99.25);
    EXPECT_EQ(back.segments.at(0).hcond1, 1.25);
}

TEST(SFR2SegmentFile, EarlierVersionsReadAsBefore)
{
    // 1.1: fifteen values, then the cross section; the streambed values read as 0.
    const SFR2SegmentFile::ReadResult v11 = readText("#StreamSegments\r\n1.1\r\n1\r\n"
                                                     "3 1 4 0 0 10 1 0.1 0.2 0.03 0.05 7 8 0.9 1.1\r\n"
                                                     "1,2\r\n3,4\r\n5\r\n\r\n7,8\r\n9,10\r\n11,12\r\n13,14\r\n");
    ASSERT_EQ(v11.status, SFR2SegmentFile::Ok);
    ASSERT_EQ(v11.segments.size(), 1);
    const ZModflowSFR2Segment& s = v11.segments.first();
    EXPECT_EQ(s.nseg, 3);
    EXPECT_EQ(s.outseg, 4);
    EXPECT_EQ(s.roughbk, 0.05);
    EXPECT_EQ(s.depth2, 1.1);
    EXPECT_EQ(s.hcond1, 0.0);
    EXPECT_EQ(s.elevdn, 0.0);
    // A missing second number reads as 0, and the empty line after it still takes up a point, so
    // 13,14 stays the eighth.
    EXPECT_EQ(s.eightpoint.at(2), qMakePair(5.0, 0.0));
    EXPECT_EQ(s.eightpoint.at(3), qMakePair(0.0, 0.0));
    EXPECT_EQ(s.eightpoint.at(7), qMakePair(13.0, 14.0));

    // 1: fourteen values, ROUGHBK from ROUGHCH, no cross-section lines; a short line reads 0.
    const SFR2SegmentFile::ReadResult v1 = readText("#STREAMSEGMENTS file\n1\n3\n"
                                                    "2,0,0,0,0,5,0,0,0,0.04,9,10,1,2\n"
                                                    "5,1,0,0,0,6\n");
    ASSERT_EQ(v1.status, SFR2SegmentFile::Ok);
    ASSERT_EQ(v1.segments.size(), 3);
    // The tenth value, 0.04, fills both roughness fields, which makes the eleventh, 9, WIDTH1 and
    // the fourteenth, 2, DEPTH2.
    EXPECT_EQ(v1.segments.at(0).roughbk, 0.04);
    EXPECT_EQ(v1.segments.at(0).width1, 9.0);
    EXPECT_EQ(v1.segments.at(0).depth2, 2.0);
    EXPECT_EQ(v1.segments.at(0).eightpoint, ZModflowSFR2Segment().eightpoint);
    EXPECT_EQ(v1.segments.at(1).nseg, 5);
    EXPECT_EQ(v1.segments.at(1).flow, 6.0);
    EXPECT_EQ(v1.segments.at(1).roughbk, 0.0);
    // The count promises three segments but only two lines follow; the third comes back with
    // default values and the status stays Ok.
    EXPECT_EQ(v1.segments.at(2), ZModflowSFR2Segment());  // past the end

    // An empty version line counts as 1, an empty count as 0.
    EXPECT_TRUE(readText("x #streamsegments y\r\n\r\n\r\n").segments.isEmpty());
    // The tenth value turning up in roughbk shows that the version 1 layout was used.
    EXPECT_EQ(readText("x #streamsegments y\r\n\r\n1\r\n1,0,0,0,0,0,0,0,0,0.5\r\n").segments.first().roughbk, 0.5);
}

TEST(SFR2SegmentFile, AFileWithoutTheMarkerIsRefused)
{
    // The version and count lines are well formed, so the refusal rests on the marker line.
    const SFR2SegmentFile::ReadResult result = readText("#SERIES\r\n1.0\r\n1\r\n1,2\r\n");
    EXPECT_EQ(result.status, SFR2SegmentFile::NoMarker);
    EXPECT_TRUE(result.segments.isEmpty());
    EXPECT_EQ(readText("").status, SFR2SegmentFile::NoMarker);
}

}  // namespace
