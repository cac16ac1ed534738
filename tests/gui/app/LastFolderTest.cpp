#include "app/GAppData.h"
#include "app/LastFolder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LastFolderTest : public ::testing::Test
{
protected:
    void SetUp() override { QFile::remove(GAppData::settingsFile()); }
    void TearDown() override { QFile::remove(GAppData::settingsFile()); }
};

// What each choice leaves as the folder the next dialog starts in, and that the process's
// current folder never moves.
TEST_F(LastFolderTest, ChoicesKeepTheirFolderInTheSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("models/site"));
    const QString site = dir.filePath("models/site");
    ASSERT_TRUE(testsupport::writeWholeFile(site + "/site.nam", "BAS6 1 site.bas\n"));
    struct Case
    {
        const char* what;
        QString chosen;
        QString expected;
    };
    const Case cases[] = {
        {"a chosen file keeps its folder", site + "/site.nam", site},
        {"a file still to be written keeps its folder", dir.filePath("models/new.shp"), dir.filePath("models")},
        {"a chosen folder is kept itself", dir.path(), dir.path()},
        {"a cancelled dialog keeps the one before", QString(), dir.path()},
        {"a folder that goes away gives the default", dir.filePath("gone/x.txt"), LastFolder::defaultPath()},
    };
    const QString current = QDir::currentPath();
    EXPECT_EQ(LastFolder::path(), LastFolder::defaultPath()) << "a first start";
    for (const Case& c : cases) {
        LastFolder::remember(c.chosen);
        EXPECT_EQ(LastFolder::path(), c.expected) << c.what;
        EXPECT_EQ(QDir::currentPath(), current) << c.what;
    }
}

}  // namespace
