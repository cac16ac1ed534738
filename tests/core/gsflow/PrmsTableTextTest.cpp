// The HRU table exchange files: their counts are whole numbers or the file is refused with the
// line and the reason, nothing read (never a count of 0 made up from junk).
#include "core/gsflow/PrmsTableText.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Feeds short texts from memory to the two readers of PrmsTableText and checks the exact refusal
// or the records read. The line file has its marker, a version and two counts on lines of their
// own before the records; the token file has marker, version and one count as words separated by
// blanks. In both, a bad count leaves the marker recognised and the records empty.
PrmsTableText::LineFile readLines(const QByteArray& text)
{
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return PrmsTableText::readLineFile(buffer, QStringLiteral("#HRUDATA"));
}

PrmsTableText::TokenFile readTokens(const QByteArray& text)
{
    // QBuffer works on a byte array it does not own and takes no const one, so the copy is
    // declared first and outlives it.
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return PrmsTableText::readTokenFile(buffer, QStringLiteral("#CascadeFlowLink"));
}

TEST(PrmsTableText, LineFileCountsAreCheckedWholeNumbers)
{
    const struct
    {
        const char* perRecord;
        const char* records;
        const char* refusal;
    } cases[] = {
        {"abc", "1", "line 3: \"abc\" is not a finite number (expected the number of values per record)"},
        {"2.5", "1", "line 3: \"2.5\" is not a finite number (expected the number of values per record)"},
        {"-1", "1", "line 3: the number of values per record is -1; it must not be negative"},
        {"2", "nan", "line 4: \"nan\" is not a finite number (expected the number of records)"},
        {"2", "99999999999", "line 4: \"99999999999\" is not a finite number (expected the number of records)"},
        {"2", "", "line 4: an empty field is not a finite number (expected the number of records)"},
        {"2", "-3", "line 4: the number of records is -3; it must not be negative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // The record line is well formed and the first count is good in the later cases, so only
        // the count under test can be refused. Lines are numbered from the marker as 1.
        const PrmsTableText::LineFile read =
            readLines(QByteArray("#HRUDATA\r\n1.0\r\n") + c.perRecord + "\r\n" + c.records + "\r\n1,2\r\n");
        EXPECT_TRUE(read.marked);
        EXPECT_EQ(read.refusal, QLatin1String(c.refusal));
        EXPECT_TRUE(read.records.isEmpty());
    }
    // Text after the count is ignored, and the count decides how many records are read: with 2,
    // the third line "5,6" stays out.
    const PrmsTableText::LineFile read = readLines("#HRUDATA\r\n1.0\r\n2 -- values\r\n2\r\n1,2\r\n3,4\r\n5,6\r\n");
    EXPECT_TRUE(read.refusal.isEmpty());
    EXPECT_EQ(read.valuesPerRecord, 2);
    EXPECT_EQ(read.records, (QList<QStringList>{{"1", "2"}, {"3", "4"}}));
}

TEST(PrmsTableText, TokenFileCountIsACheckedWholeNumber)
{
    // 1e20 is a whole number but far beyond an int, and is refused in the same words as "x".
    for (const char* count : {"x", "1.5", "1e20"}) {
        SCOPED_TRACE(count);
        const PrmsTableText::TokenFile read = readTokens(QByteArray("#CascadeFlowLink 1.0 ") + count + " 1,2,3,4,5");
        EXPECT_TRUE(read.marked);
        EXPECT_EQ(read.refusal, QStringLiteral("the third word: \"%1\" is not a finite number (expected the number of "
                                               "records)").arg(QLatin1String(count)));
        EXPECT_TRUE(read.records.isEmpty());
    }
    const PrmsTableText::TokenFile negative = readTokens("#CascadeFlowLink 1.0 -1 1,2,3,4,5");
    EXPECT_EQ(negative.refusal, QLatin1String("the third word: the number of records is -1; it must not be negative"));
    // Reading stops after one record, so "6,7", with two fields instead of five, is neither read
    // nor refused.
    const PrmsTableText::TokenFile read = readTokens("#CascadeFlowLink 1.0 1 1,2,3,4,5 6,7");
    EXPECT_TRUE(read.refusal.isEmpty());
    EXPECT_EQ(read.records, (QList<QStringList>{{"1", "2", "3", "4", "5"}}));
}

}  // namespace
