#include "common/FileFunctions.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FileFunctions, MakePathCreatesParentsAndKeepsExisting)
{
    QTemporaryDir dir;
    const QString deep = dir.path() + "/a/b/c";
    EXPECT_TRUE(makePath(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(makePath(deep));
    ASSERT_TRUE(testsupport::writeWholeFile(dir.path() + "/file", "x"));
    EXPECT_FALSE(makePath(dir.path() + "/file/sub"));
}

TEST(FileFunctions, RemoveFolderDeletesContentsButNotLinkTargets)
{
    QTemporaryDir dir;
    const QString keep = dir.path() + "/keep";
    ASSERT_TRUE(QDir().mkpath(keep));
    ASSERT_TRUE(testsupport::writeWholeFile(keep + "/precious.txt", "data"));

    const QString doomed = dir.path() + "/doomed";
    ASSERT_TRUE(QDir().mkpath(doomed + "/sub"));
    ASSERT_TRUE(testsupport::writeWholeFile(doomed + "/sub/.hidden", "h"));
    ASSERT_TRUE(testsupport::writeWholeFile(doomed + "/top.txt", "t"));
    ASSERT_TRUE(QFile::link(keep, doomed + "/link"));

    removeFolder(doomed);
    EXPECT_FALSE(QFileInfo::exists(doomed));
    EXPECT_TRUE(QFileInfo::exists(keep + "/precious.txt"));
}

TEST(FileFunctions, ChecksumAndWritable)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/f.bin";
    ASSERT_TRUE(testsupport::writeWholeFile(path, "abc"));
    EXPECT_EQ(fileChecksum(path, QCryptographicHash::Md5).toHex(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(fileChecksum(dir.path() + "/missing", QCryptographicHash::Md5).isEmpty());
    EXPECT_TRUE(isFileWritable(path));
    EXPECT_FALSE(isFileWritable(dir.path() + "/missing"));
}
