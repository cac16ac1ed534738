/*
 * Checks how one line of a cell file is split and its fields turned into numbers, with QString's
 * own conversions as the reference. Raw bytes are cut into lines by readLine, which moves the
 * caller's position on, and a line then answers for its fields by index.
 */
#include "core/packages/list/CellFileLine.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>

namespace {

// The in-place reading must give what the text's own conversions give, odd texts included.
TEST(CellFileLine, FieldsReadAsQStringReadsTheirText)
{
    const char* texts[] = {"12",       "-7",     "+5",    "007",     "2147483647", "2147483648", "-2147483649",
                           "1.5",      "-0.25",  "1.",    ".5",      "1e5",        "1E-5",       "-3.5E+07",
                           "1e400",    "1e-400", "inf",   "-inf",    "nan",        "0x1A",       "1.5.2",
                           "1-2",      "e5",     "-",     ".",       "1e",         "abc",        "12abc",
                           "4.94065645841247E-324", "0.1000000000000000055511151231257827",
                           "1E+05",    "-1.5e+300", "1e+400", "-.5",  "1.e5",      "00.5",       "-0",
                           "-nan",     "infinity", "-Infinity", "NaN", "1e5x",     "9007199254740993"};
    for (const char* text : texts) {
        const QByteArray bytes(text);
        // The line gets a view that does not own its characters, so bytes has to outlive it.
        const CellFileLine line{QLatin1String(bytes)};
        ASSERT_EQ(line.size(), 1) << text;
        // Text that is no int counts as 0, as toInt gives for 1.5, 12abc and 2147483648, one past
        // the largest int.
        EXPECT_EQ(line.whole(0), QString(text).toInt()) << text;
        const double expected = QString(text).toDouble();
        const double read = line.real(0);
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(read)) << text;
        else
            EXPECT_EQ(read, expected) << text;
    }
}

TEST(CellFileLine, SplitsAtCommasBlanksAndTabsAndKnowsItsHeaderLines)
{
    // Separators in a row count as one: the two commas leave no empty field, so 5.5 is field 2 and
    // field 3 lies past the end, reading as empty text or 0.
    const QByteArray bytes(" 3,\t4  ,, 5.5 ");
    const CellFileLine line{QLatin1String(bytes)};
    EXPECT_EQ(line.texts(), QStringList({"3", "4", "5.5"}));
    EXPECT_EQ(line.text(3), QLatin1String());
    EXPECT_EQ(line.whole(3), 0);
    EXPECT_FALSE(line.isHeader());

    const struct
    {
        const char* text;
        bool header;
    } cases[] = {{"", true}, {"   \t", true}, {"  # note", true}, {"#WELLCELLS", true}, {",# note", false}, {"1.0 -- file version", false}};
    for (const auto& c : cases) {
        const QByteArray text(c.text);
        EXPECT_EQ(CellFileLine(QLatin1String(text)).isHeader(), c.header) << c.text;
    }
}

TEST(CellFileLine, LinesEndAtNewlinesWithOrWithoutCarriageReturn)
{
    // The byte order mark at the front is dropped, a lone newline ends a line too, and the blank
    // line is kept as an empty text.
    const QByteArray text("\xEF\xBB\xBF#A\r\nb c\n\r\nlast");
    int at = 0;
    QStringList lines;
    while (at < text.size())
        lines << QString(CellFileLine::readLine(text, at));
    EXPECT_EQ(lines, QStringList({"#A", "b c", "", "last"}));
    EXPECT_EQ(CellFileLine::readLine(text, at), QLatin1String());
}

}  // namespace
