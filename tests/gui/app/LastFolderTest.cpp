#include "gui/app/GAppData.h"
#include "gui/app/LastFolder.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LastFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile::remove(GAppData::settingsFile());
    }
    void TearDown() override { QFile::remove(GAppData::settingsFile()); }

    QString settingsPath() const { return dir.filePath("settings.ini"); }

    QTemporaryDir dir;
};

// What each choice leaves as the folder the next dialog starts in, kept in the settings file it
// was given and nowhere else, and that the process's current folder never moves.
TEST_F(LastFolderTest, ChoicesKeepTheirFolderInTheGivenSettings)
{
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
    const LastFolder folder(settingsPath());
    EXPECT_EQ(folder.path(), LastFolder::defaultPath()) << "a first start";
    for (const Case& c : cases) {
        folder.remember(c.chosen);
        EXPECT_EQ(folder.path(), c.expected) << c.what;
        EXPECT_EQ(LastFolder(settingsPath()).path(), c.expected) << c.what << ": read again from the file";
        EXPECT_EQ(QDir::currentPath(), current) << c.what;
    }
    EXPECT_FALSE(QFileInfo::exists(GAppData::settingsFile())) << "the program's own file is not written";
    EXPECT_EQ(LastFolder(GAppData::settingsFile()).path(), LastFolder::defaultPath());
}

// Without a settings file a choice is kept nowhere: the dialogs start in the default and no
// file appears, neither the program's nor one named after the process's folder.
TEST_F(LastFolderTest, WithoutASettingsFileNothingIsKept)
{
    const QStringList before = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const LastFolder folder{QString()};
    folder.remember(dir.path());
    EXPECT_EQ(folder.path(), LastFolder::defaultPath());
    EXPECT_FALSE(QFileInfo::exists(GAppData::settingsFile()));
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

}  // namespace
