/*
 * Tests the code shared by the tools directly, without starting a program: splitting text into
 * tokens, formatting numbers, interpolating a series in time, reading records and writing the
 * output. Most tests run a table of cases through one function. The file tests work in a temporary
 * folder and expect failures as a thrown ToolError, whose message names the file and, for a bad
 * record, the line.
 */
#include "tools/common/InputFile.h"
#include "tools/common/OutputFile.h"
#include "tools/common/SeriesPoint.h"
#include "tools/common/ToolError.h"
#include "tools/common/ToolText.h"

#include "support/TestSupport.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Several arguments and one comma-separated argument must give the same list. Empty pieces are
// dropped ("a,,b" gives a and b), and a space inside a quoted argument splits it as well.
TEST(ToolText, ArgumentsSplitAtCommasAndWhiteSpace)
{
    struct Case { QStringList given; QStringList expected; };
    const Case cases[] = {
        {{"a,b", "c"}, {"a", "b", "c"}},
        {{"a", "b,c"}, {"a", "b", "c"}},
        {{"a,,b"}, {"a", "b"}},
        {{"quoted name", "x"}, {"quoted", "name", "x"}},
        {{"a\tb, ", "c"}, {"a", "b", "c"}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitArguments(c.given), c.expected) << c.given.join('|').toStdString();
}

TEST(ToolText, TokensSplitLikeCommaOrWhiteSpacePattern)
{
    // The pattern is the reference that splitTokens() must agree with. Without
    // UseUnicodePropertiesOption its \s covers ASCII white space only, so wide or no-break spaces
    // stay inside a token.
    const QRegularExpression separators("[,\\s]");
    QString every;
    // Each code from 0 to 255 is followed by an x, so a character wrongly treated as a separator,
    // or wrongly kept, changes the token list.
    for (ushort code = 0; code < 0x100; ++code)
        every += QChar(code) + QStringLiteral("x");
    const QString lines[] = {
        every,
        QString::fromUtf8("  obs1,,2\t3\r\n"),
        QString::fromUtf8("name\u00a0with\u2003wide\u3000spaces,\v\f end"),
        QString(),
    };
    for (const QString& line : lines)
        EXPECT_EQ(splitTokens(line), line.split(separators, Qt::SkipEmptyParts)) << line.toStdString();
}

TEST(ToolText, NumbersInGeneralFormat)
{
    struct Case { double value; int digits; const char* expected; };
    // The second value is the number of significant digits. 0.1 + 0.2 is not exactly 0.3 in
    // binary, but 15 digits round the difference away. Exponents below -4, or not below the digit
    // count, switch to the form with e, as in 1e-05 and 2.5e+20.
    const Case cases[] = {
        {86400.0, 15, "86400"},
        {0.1, 15, "0.1"},
        {0.00001, 15, "1e-05"},
        {1234567.891, 15, "1234567.891"},
        {0.1 + 0.2, 15, "0.3"},
        {1.0 / 3.0, 12, "0.333333333333"},
        {2.5e20, 15, "2.5e+20"},
        {0.25, 15, "0.25"},
        {-16.646263, 15, "-16.646263"},
    };
    // A locale with a decimal comma must not change the output.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // EXPECT_EQ carries on after a failed case, so the reset below is reached; the default locale
    // belongs to the whole process and would otherwise affect later tests.
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.digits), QString(c.expected)) << c.expected;
    QLocale::setDefault(QLocale::c());
}

TEST(SeriesPoint, InterpolateAtTime)
{
    const double none = kNoDataValue;
    struct Case { QVector<SeriesPoint> series; double time; bool found; double expected; };
    // Halfway, at time 5, the value is 1 + (3 - 1) * 5 / 10 = 2.
    const QVector<SeriesPoint> line = {{0, 1}, {10, 3}};
    // Times outside the series have no value, except within a small tolerance: 10.00005 still
    // takes the end value 3, while 10.001 does not. A neighbour without data blocks interpolation,
    // so 5 fails between none and 3 but 15 gives 4. Among points at the same or almost the same
    // time the first one with data wins: 5.000005 gives 1, not the mean 1.5.
    const Case cases[] = {
        {{}, 1.0, false, none},
        {line, 5.0, true, 2.0},
        {line, 10.0, true, 3.0},
        {line, 0.0, true, 1.0},
        {line, -1.0, false, none},
        {line, 11.0, false, none},
        {line, 10.00005, true, 3.0},
        {line, 9.99995, true, 2.99999},
        {line, 10.001, false, none},
        {{{0, none}, {10, 3}, {20, 5}}, 5.0, false, none},
        {{{0, none}, {10, 3}, {20, 5}}, 15.0, true, 4.0},
        {{{5, 1}, {5, 2}, {6, 4}}, 5.0, true, 1.0},
        {{{5, none}, {5, 2}, {6, 4}}, 5.0, true, 2.0},
        {{{5, 1}, {5.00001, 2}, {6, 4}}, 5.000005, true, 1.0},
        {{{5, none}, {5.00001, 2}}, 5.000005, true, 2.0},
        // A time matched only by zero: only an exact match counts.
        {{{0, 7}, {10, 9}}, 1e-9, true, 7.0 + 1e-10 * 2.0},
    };
    for (const Case& c : cases) {
        // Starts at 0 so that the check below shows that a failed lookup also stores kNoDataValue.
        double value = 0.0;
        EXPECT_EQ(interpolateAtTime(c.series, c.time, value), c.found) << c.time;
        EXPECT_NEAR(value, c.expected, 1e-9) << c.time;
    }
}

TEST(InputFile, MissingOrFolderIsAnError)
{
    QTemporaryDir folder;
    for (const QString& name : {folder.filePath("absent.txt"), folder.path()}) {
        try {
            InputFile file(name);
            // Reached only if the constructor did not throw; a folder must fail here as well, not
            // later when it is read.
            ADD_FAILURE() << "opened " << name.toStdString();
        } catch (const ToolError& error) {
            EXPECT_TRUE(error.message().contains(name)) << error.message().toStdString();
            EXPECT_EQ(error.exitCode(), ToolError::InputFailure);
        }
    }
}

TEST(InputFile, RecordsSkipBlankAndCommentLines)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("records.txt");
    testsupport::writeWholeFile(name, "\r\n# note 1 2 3\r\nobs1, 2\t3 \r\n   \nobs2 4 5");
    InputFile file(name);
    QStringList tokens;
    ASSERT_TRUE(file.nextRecord(tokens));
    EXPECT_EQ(tokens, QStringList({"obs1", "2", "3"}));
    EXPECT_EQ(file.lineNumber(), 3);
    ASSERT_TRUE(file.nextRecord(tokens));
    EXPECT_EQ(tokens, QStringList({"obs2", "4", "5"}));
    EXPECT_EQ(file.lineNumber(), 5);
    EXPECT_FALSE(file.nextRecord(tokens));
}

TEST(InputFile, LineThatDoesNotParseNamesFileAndLine)
{
    struct Case { QByteArray line; const char* problem; };
    // Whole numbers and reals are told apart: 1.5 fails as the second token but passes as the
    // third. 99999999999 is well formed but exceeds a 32-bit integer, hence its own message.
    const Case cases[] = {
        {"obs 1", "expected at least 3 values, found 2"},
        {"obs x 1.5", "\"x\" is not a whole number"},
        {"obs 1.5 1.5", "\"1.5\" is not a whole number"},
        {"obs 99999999999 1.5", "\"99999999999\" is out of range"},
        {"obs 1 abc", "\"abc\" is not a number"},
        {"obs 1 1e999", "\"1e999\""},
        {"obs 1 nan", "\"nan\""},
        {"obs 1 \x01\xff\xfe", "is not a number"},
    };
    QTemporaryDir folder;
    const QString name = folder.filePath("points.txt");
    for (const Case& c : cases) {
        testsupport::writeWholeFile(name, "good 1 2.5\n\n" + c.line + "\n");
        InputFile file(name);
        QStringList tokens;
        try {
            while (file.nextRecord(tokens)) {
                // The count is checked before any token is used, so "obs 1" is reported as too
                // short.
                file.requireTokens(tokens, 3);
                file.integerAt(tokens, 1);
                file.realAt(tokens, 2);
            }
            ADD_FAILURE() << "accepted " << c.line.constData();
        } catch (const ToolError& error) {
            EXPECT_TRUE(error.message().startsWith(name + ", line 3: ")) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(c.problem)) << error.message().toStdString();
        }
    }
}

TEST(OutputFile, ReplacesEarlierOutputOnlyWhenSaved)
{
    QTemporaryDir folder;
    const QString name = folder.filePath("out.txt");
    testsupport::writeWholeFile(name, "stale\r\n");
    OutputFile output(name);
    // The old file goes at once, whereas appended text stays out of sight until save(); a failure
    // in between thus leaves no file instead of a partial one.
    output.removePrevious();
    EXPECT_FALSE(QFile::exists(name));
    output.append(" a 1 2\r\n");
    output.append(" b 3 4\r\n");
    EXPECT_FALSE(QFile::exists(name));
    output.save();
    EXPECT_EQ(testsupport::readWholeFile(name), QByteArray(" a 1 2\r\n b 3 4\r\n"));
}

TEST(OutputFile, RefusesToReplaceAnInputOrWriteNowhere)
{
    QTemporaryDir folder;
    const QString input = folder.filePath("in.txt");
    testsupport::writeWholeFile(input, "x 1\n");
    // The clash must be found at any position in the list, here the second.
    EXPECT_THROW(OutputFile(input).refuseOverwriting({folder.filePath("other"), input}), ToolError);
    EXPECT_NO_THROW(OutputFile(folder.filePath("new.txt")).refuseOverwriting({input}));
    // The parent folder does not exist, and save() must report that by throwing.
    EXPECT_THROW(OutputFile(folder.filePath("missing/out.txt")).save(), ToolError);
    EXPECT_THROW(OutputFile(folder.path()).removePrevious(), ToolError);
}
