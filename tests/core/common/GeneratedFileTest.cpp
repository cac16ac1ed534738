#include "common/GeneratedFile.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

}  // namespace

// The target is the old file until the commit and the whole new one after it; a write that is
// cancelled or never committed leaves the old file and no trace beside it. An existing file's
// permissions stay, and a link is written through to the file it names.
TEST(GeneratedFile, ReplacesTheTargetOnlyWhenCommitted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("modflow.dis");
    ASSERT_TRUE(testsupport::writeWholeFile(path, "old"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    {
        GeneratedFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write("new text"), 8);
        EXPECT_EQ(contents(path), "old");
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(contents(path), "new text");
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup
                                               | QFile::ReadOther | QFile::WriteOther),
              QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    {
        GeneratedFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("abandoned");
    }
    {
        GeneratedFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("cancelled");
        file.cancelWriting();
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(contents(path), "new text");
    EXPECT_EQ(filesOf(dir.path()), QStringList{"modflow.dis"});

    const QString fresh = dir.filePath("sub/modflow.bas");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("sub")));
    ASSERT_TRUE(QFile::link(fresh, dir.filePath("link.bas")));
    GeneratedFile throughLink(dir.filePath("link.bas"));
    ASSERT_TRUE(throughLink.open(QIODevice::WriteOnly | QIODevice::Text));
    throughLink.write("x");
    EXPECT_TRUE(throughLink.commit());
    EXPECT_TRUE(QFileInfo(dir.filePath("link.bas")).isSymLink());
    EXPECT_EQ(contents(fresh), "x");
}

// What cannot be written never opens: a folder, a file in a missing folder, a second open, a
// read mode; and (for a user without every right) a file that is not writable.
TEST(GeneratedFile, RefusesWhatItCannotReplace)
{
    QTemporaryDir dir;
    GeneratedFile folder(dir.path());
    EXPECT_FALSE(folder.open(QIODevice::WriteOnly));
    GeneratedFile missing(dir.filePath("none/modflow.oc"));
    EXPECT_FALSE(missing.open(QIODevice::WriteOnly));
    GeneratedFile reading(dir.filePath("modflow.oc"));
    EXPECT_FALSE(reading.open(QIODevice::ReadWrite));
    GeneratedFile twice(dir.filePath("modflow.oc"));
    ASSERT_TRUE(twice.open(QIODevice::WriteOnly));
    EXPECT_FALSE(twice.open(QIODevice::WriteOnly));
    twice.cancelWriting();
    EXPECT_TRUE(filesOf(dir.path()).isEmpty());

    const QString locked = dir.filePath("locked.wel");
    ASSERT_TRUE(testsupport::writeWholeFile(locked, "kept"));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner));
    if (geteuid() != 0) {
        GeneratedFile file(locked);
        EXPECT_FALSE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(contents(locked), "kept");
    }
}
