/*
 * Checks text clean-up, the lookup of an XML element's text and the seconds between two date-times
 * against fixed inputs.
 */
#include "core/text/TextFunctions.h"

#include <gtest/gtest.h>

TEST(TextFunctions, CleanUpTexts)
{
    EXPECT_EQ(removeSpecialCharacters("  Well #1 (north) - 2.5m  "), "Well 1 north  25m");
    // The literals are split because b and c are hexadecimal digits and would otherwise extend the
    // escape before them.
    EXPECT_EQ(removeSpecialCharacters(QString::fromUtf8("a\xE2\x80\x94" "b\xC2\xAB" "c\xC2\xBB")), "abc");
    EXPECT_EQ(trimTrailingSpaces("  lead and trail \t\n"), "  lead and trail");
    EXPECT_EQ(trimTrailingSpaces(" \t "), "");
}

TEST(TextFunctions, XmlElementText)
{
    const QString xml = "<r><a>one</a><b><a>two</a></b></r>";
    EXPECT_EQ(xmlElementText("a", xml), "one");
    EXPECT_EQ(xmlElementText("c", xml), "");
    EXPECT_EQ(xmlElementText("a", "<r><a>broken</r>"), "");
}

TEST(TextFunctions, SecondsBetweenCountsDaysAndTime)
{
    const QDateTime from(QDate(2020, 2, 28), QTime(23, 0, 0));
    // Across the leap day this is 172800 - 79200 + 30 = 93630 seconds.
    EXPECT_DOUBLE_EQ(secondsBetween(from, QDateTime(QDate(2020, 3, 1), QTime(1, 0, 30))), 2 * 86400 - 22 * 3600 + 30);
    EXPECT_DOUBLE_EQ(secondsBetween(from, from), 0.0);
}
