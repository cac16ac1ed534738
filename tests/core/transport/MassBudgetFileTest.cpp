// The rows of the engines' mass budget files: their heading lines passed over, a row cut short
// left out, and why a file without rows shows no budget.
#include "core/transport/MassBudgetFile.h"

#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads a stored engine file and checks that each column lands in its own field. Outflows and
// sinks keep the minus sign the file gives them, so a caller adding up a balance must not negate
// them again.
TEST(MassBudgetFileTest, TheRowsOfTheEnginesFileAfterItsHeadings)
{
    const QList<MassBudgetFile::Row> rows = MassBudgetFile::rows(testsupport::fixturesDir() + "/mt3dusgs/uzsft/MT3D001.MAS");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rows[0].time, 56.496);
    EXPECT_DOUBLE_EQ(rows[0].totalIn, 3060.7);
    EXPECT_DOUBLE_EQ(rows[0].totalOut, -3060.7);
    EXPECT_DOUBLE_EQ(rows[0].sources, 4660.4);
    EXPECT_DOUBLE_EQ(rows[0].sinks, -1690.2);
    EXPECT_DOUBLE_EQ(rows[0].fluidStorage, 0.0);
    EXPECT_DOUBLE_EQ(rows[0].massInAquifer, 2970.3);
    EXPECT_DOUBLE_EQ(rows[1].time, 100.0);
    EXPECT_DOUBLE_EQ(rows[1].massInAquifer, 5182.0);
    EXPECT_TRUE(MassBudgetFile::emptyReason(testsupport::fixturesDir() + "/mt3dusgs/uzsft/MT3D001.MAS").isEmpty());
}

// A row counts once its seven values up to the mass in the aquifer are present; the discrepancy
// columns may be missing, as in the last case. A row with four values is dropped whole, not filled
// up with zeros.
TEST(MassBudgetFileTest, AFileWithoutRowsSaysWhy)
{
    QTemporaryDir dir;
    const QByteArray headings =
        "      TIME       TOTAL IN      TOTAL OUT      SOURCES        SINKS      NET MASS FROM  TOTAL MASS        DISCREPANCY(%)\n"
        "     ( DAY)        (  KG)        (  KG)        (  KG)        (  KG)     FLUID-STORAGE  IN AQUIFER  (TOTAL IN-OUT)  (ALTERNATIVE)\n";
    const struct
    {
        const char* name;
        QByteArray text;
        int rows;
        const char* reason;
    } cases[] = {
        {"headings only", headings, 0, "holds no budget row"},
        {"a row cut short", headings + "    56.496        3060.7       -3060.7        4660.4", 0, "holds no budget row"},
        {"one row and one cut short",
         headings + "    56.496        3060.7       -3060.7        4660.4       -1690.2        0.0000        2970.3\n    100.00   54",
         1, ""},
    };
    for (const auto& c : cases) {
        // Every case overwrites the same path, so the answers must come from the file's present
        // content and not from an earlier read.
        const QString path = dir.filePath("MT3D001.MAS");
        ASSERT_TRUE(testsupport::writeWholeFile(path, c.text));
        EXPECT_EQ(MassBudgetFile::rows(path).size(), c.rows) << c.name;
        const QString reason = MassBudgetFile::emptyReason(path);
        // A reason is due exactly when there is no row to show; a cut row after a good one does
        // not call for a reason.
        EXPECT_EQ(reason.isEmpty(), QString(c.reason).isEmpty()) << c.name;
        EXPECT_TRUE(reason.contains(c.reason)) << c.name << ": " << reason.toStdString();
    }
    // This name is never written, and a missing file must be told apart from one that has headings
    // but no rows.
    EXPECT_TRUE(MassBudgetFile::emptyReason(dir.filePath("MT3D002.MAS")).contains("does not exist"));
}

}  // namespace
