/*
 * Writes small workbook files whose sheets unpack to a great size and checks that Workbook loads
 * those within 96 MiB and refuses the others with a message naming the file.
 */
#include "platform/Workbook.h"
#include "support/InflatingWorkbook.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(HostileWorkbookTest, AWorkbookThatUnpacksToMoreThanAnyWorkbookIsRefusedAndNamed)
{
    const struct {
        const char* what;
        QList<int> sheetMiB;
        bool loads;
    } cases[] = {
        {"one sheet past the limit", {100}, false},
        {"sheets that add up past it", {40, 40, 40}, false},
        {"sheets within it", {40, 40}, true},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        const QString path = dir.filePath("inflating.xlsx");
        ASSERT_TRUE(testsupport::writeInflatingWorkbook(path, c.sheetMiB)) << c.what;
        // The file on disk is under 1 MiB in each case, so its own size cannot be what gets it
        // refused.
        ASSERT_LT(QFileInfo(path).size(), 1024 * 1024) << c.what;
        Workbook book;
        EXPECT_EQ(book.load(path), c.loads) << c.what << ": " << book.errorMessage().toStdString();
        if (c.loads) {
            EXPECT_EQ(book.sheetCount(), c.sheetMiB.size()) << c.what;
            continue;
        }
        EXPECT_EQ(book.errorMessage(), "The workbook " + path + " unpacks to more than 96 MiB: it is not read.")
            << c.what;
    }
}

}  // namespace
