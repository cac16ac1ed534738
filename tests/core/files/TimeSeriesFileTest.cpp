/*
 * Checks the text form of a time series in both directions: what is composed, byte for byte, and
 * what is read back from a buffer in memory. Writing is strict, with one layout and CRLF line
 * ends, while reading is lenient about separators, comments and line ends. The two forms treat the
 * count differently: pairs are read past it, single values only up to it.
 */
#include "core/files/TimeSeriesFile.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

TimeSeriesFile::ReadResult readText(const QByteArray& text)
{
    // QBuffer needs a QByteArray it may write to and keeps only its address, so the copy is
    // declared first and outlives the buffer.
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return TimeSeriesFile::read(buffer);
}

}  // namespace

TEST(TimeSeriesFile, ComposesEveryLineWithCrLf)
{
    EXPECT_EQ(TimeSeriesFile::compose({{0.5, 0.0000001}, {86400, 2.5}}),
              QByteArray("#SERIES\r\n1.0\r\n2\r\n0.5, 1E-07\r\n86400, 2.5\r\n"));
    // An empty series still gets its header and a count of 0.
    EXPECT_EQ(TimeSeriesFile::compose({}), QByteArray("#SERIES\r\n1.0\r\n0\r\n"));
}

TEST(TimeSeriesFile, NumbersKeepFifteenSignificantDigits)
{
    // 123456789012345 uses all fifteen digits and stays without an exponent. Exponents have a
    // capital E and a sign, and whole numbers get no ".0".
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {1.0 / 3.0, "0.333333333333333"}, {-2.5e20, "-2.5E+20"}, {123456789012345.0, "123456789012345"},
        {1e-300, "1E-300"}, {0.0, "0"}, {100.0, "100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeSeriesFile::formatNumber(c.value), QString(c.text)) << c.text;
}

TEST(TimeSeriesFile, WrittenSeriesReadsBackUnchanged)
{
    // These numbers need fewer than fifteen digits, so they come back exactly; 1.0 / 3.0 would
    // not.
    const TimeSeries series{{0, -1.25}, {1e-9, 3e12}, {86400.5, 0}};
    const auto result = readText(TimeSeriesFile::compose(series));
    ASSERT_EQ(result.status, TimeSeriesFile::Ok);
    EXPECT_EQ(result.series, series);
    EXPECT_EQ(result.skippedLines, 0);
}

TEST(TimeSeriesFile, ReadsThePairsTheFileHoldsWhateverTheCount)
{
    const struct
    {
        const char* name;
        const char* text;
        TimeSeries expected;
        // Counts lines that have content but yield no pair: "abc, 2", "1, x" and "7" make 3. Blank
        // lines and comments are not counted, nor is a surplus third number.
        int skipped;
    } cases[] = {
        {"count 3, five lines", "#SERIES\n1.0\n3\n1,2\n3,4\n5,6\n7,8\n9,10\n",
         {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}, 0},
        {"count 5, two lines", "#SERIES\r\n1.0\r\n5\r\n1, 2\r\n3, 4\r\n", {{1, 2}, {3, 4}}, 0},
        {"lower-case marker glued to text", "  xx#series-file 1.0 1\n7 8\n", {{7, 8}}, 0},
        {"comments and blank lines", "#SERIES\n1.0\n2\n# note\n1 2\n   \n\n#\n3\t4\n", {{1, 2}, {3, 4}}, 0},
        {"two commas, three numbers", "#SERIES\n1.0\n2\n1,,2\n3 4 5\n", {{1, 2}, {3, 4}}, 0},
        {"pairs after the count on its line", "#SERIES 1.0 2 1,2\n3,4\n", {{1, 2}, {3, 4}}, 0},
        {"negative times taken as read", "#SERIES\n1.0\n1\n-5, -6\n", {{-5, -6}}, 0},
        {"semicolon: one part", "#SERIES\n1.0\n2\n1;2\n3,4\n", {{3, 4}}, 1},
        {"a part that is not a number", "#SERIES\n1.0\n3\nabc, 2\n1, x\n5, 6\n7\n", {{5, 6}}, 3},
    };
    for (const auto& c : cases) {
        const auto result = readText(c.text);
        // ASSERT_EQ ends the whole test, so the rows after a refused file are not tried.
        ASSERT_EQ(result.status, TimeSeriesFile::Ok) << c.name;
        EXPECT_EQ(result.series, c.expected) << c.name;
        EXPECT_EQ(result.skippedLines, c.skipped) << c.name;
    }
}

TEST(TimeSeriesFile, RefusesAFileWithoutTheMarkerInItsFirstToken)
{
    for (const char* text : {"SERIES\n1.0\n1\n1,2\n", "1.0 #SERIES\n1\n1,2\n", "", "   \n"})
        EXPECT_EQ(readText(text).status, TimeSeriesFile::NotASeriesFile) << text;
}

// The one-value form: the marker held or equal as asked, up to the count of values the file
// holds (a count beyond them allocates nothing for them), words that are no number as 0.
TEST(TimeSeriesFile, OneValueFormReadsUpToTheCountOfTheValuesItHolds)
{
    EXPECT_EQ(TimeSeriesFile::composeValues({0.5, 86400, 1e-20}),
              QByteArray("#SERIES\r\n1.0\r\n3\r\n0.5\r\n86400\r\n1E-20\r\n"));
    // Unlike in the pair form, a word that is no number keeps its place: "2 x 4 5" gives 0 and 4,
    // and the 5 lies beyond the count. A count of -1 gives no values but is still Ok.
    const struct
    {
        const char* text;
        // Equal ignores case but wants the whole token, so "#series" passes and "#SERIES_V1" needs
        // Contained.
        TimeSeriesFile::Marker marker;
        TimeSeriesFile::Status status;
        QList<double> values;
    } cases[] = {
        {"#SERIES\r\n1.0\r\n3\r\n0.5\r\n86400\r\n1E-20\r\n", TimeSeriesFile::Marker::Equal, TimeSeriesFile::Ok,
         {0.5, 86400, 1e-20}},
        {"#series 1.0 2147483647 1 2", TimeSeriesFile::Marker::Equal, TimeSeriesFile::Ok, {1, 2}},
        {"#SERIES 1.0 2 x 4 5", TimeSeriesFile::Marker::Equal, TimeSeriesFile::Ok, {0, 4}},
        {"#SERIES 1.0 -1 4", TimeSeriesFile::Marker::Equal, TimeSeriesFile::Ok, {}},
        {"#SERIES_V1 1.0 1 4", TimeSeriesFile::Marker::Contained, TimeSeriesFile::Ok, {4}},
        {"#SERIES_V1 1.0 1 4", TimeSeriesFile::Marker::Equal, TimeSeriesFile::NotASeriesFile, {}},
        {"", TimeSeriesFile::Marker::Contained, TimeSeriesFile::NotASeriesFile, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QByteArray bytes(c.text);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const TimeSeriesFile::ValuesResult read = TimeSeriesFile::readValues(buffer, c.marker);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.values, c.values);
    }
}
