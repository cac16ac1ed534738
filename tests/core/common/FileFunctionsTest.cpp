#include "common/FileFunctions.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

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

TEST(FileFunctions, APrivateUserFolderIsOwnerOnlyAndNeverOneOthersPrepared)
{
    QTemporaryDir dir;
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString made = privateUserFolder(dir.path(), "Gravale");
    ASSERT_FALSE(made.isEmpty());
    EXPECT_EQ(QFileInfo(made).path(), dir.path());
    EXPECT_TRUE(QFileInfo(made).fileName().startsWith("Gravale-"));
    EXPECT_EQ(QFileInfo(made).permissions() & others, 0);
    EXPECT_EQ(privateUserFolder(dir.path(), "Gravale"), made) << "the user's own folder is taken again";

    // The same name open to others, or a link someone planted: passed over for a fresh folder.
    const struct {
        const char* what;
        std::function<void(const QString&)> prepare;
    } cases[] = {
        {"open to others", [&](const QString& path) { QFile::setPermissions(path, ownerOnly | others); }},
        {"a link", [&](const QString& path) {
             QDir(path).removeRecursively();
             ASSERT_TRUE(QDir().mkpath(dir.path() + "/planted"));
             ASSERT_TRUE(QFile::link(dir.path() + "/planted", path));
         }},
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("Case%1").arg(&c - cases);
        const QString first = privateUserFolder(dir.path(), name);
        c.prepare(first);
        const QString second = privateUserFolder(dir.path(), name);
        ASSERT_FALSE(second.isEmpty()) << c.what;
        EXPECT_NE(second, first) << c.what;
        EXPECT_FALSE(QFileInfo(second).isSymLink()) << c.what;
        EXPECT_EQ(QFileInfo(second).permissions() & others, 0) << c.what;
    }
}
