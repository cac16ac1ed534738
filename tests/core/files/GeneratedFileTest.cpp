#include "core/files/GeneratedFile.h"
#include "core/files/ReplacedLinks.h"

#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <iterator>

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

// The mode a file of the user's own gets: what the process's umask leaves of rw for everyone.
QFile::Permissions defaultFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    QFile::Permissions permissions;
    const struct {
        mode_t bit;
        QFile::Permissions permission;
    } bits[] = {{S_IRUSR, QFile::ReadOwner | QFile::ReadUser}, {S_IWUSR, QFile::WriteOwner | QFile::WriteUser},
                {S_IRGRP, QFile::ReadGroup},  {S_IWGRP, QFile::WriteGroup},  {S_IROTH, QFile::ReadOther}, {S_IWOTH, QFile::WriteOther}};
    for (const auto& b : bits)
        if (mode & b.bit)
            permissions |= b.permission;
    return permissions;
}

const QFile::Permissions kExecute = QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther;

}  // namespace

// A written file never takes the mode of the file it replaces: a project's file that came
// executable (archives keep modes) stays no program once the program writes its own text at the
// name, whatever it writes there. Only a file its writer says is a program is made executable,
// for those who may read it.
TEST(GeneratedFile, TheWrittenFileHasTheUsersModeAndIsAProgramOnlyWhenItsWriterSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("beopest_agent.sh");
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
    const struct {
        const char* what;
        QFile::Permissions before;
        bool program;
    } cases[] = {
        {"a data file over an executable one", readable | QFile::WriteOwner | QFile::WriteUser | kExecute, false},
        {"a data file over one open to everyone", QFile::Permissions(0xFFFF), false},
        {"a program over a data file", readable | QFile::WriteOwner | QFile::WriteUser, true},
        {"a program over an executable one", readable | QFile::WriteOwner | QFile::WriteUser | kExecute, true},
    };
    const QFile::Permissions kept = QFile::Permissions(0x7777);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testsupport::writeWholeFile(path, "theirs"));
        ASSERT_TRUE(QFile::setPermissions(path, c.before));
        GeneratedFile file(path);
        if (c.program)
            file.setExecutable();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        ASSERT_TRUE(file.commit());
        const QFile::Permissions mode = defaultFileMode();
        const QFile::Permissions execute = c.program ? QFile::Permissions((int(mode) & 0x4444) >> 2) : QFile::Permissions();
        EXPECT_EQ(QFileInfo(path).permissions() & kept, (mode | execute) & kept);
    }
}

// The target is the old file until the commit and the whole new one after it; a write that is
// cancelled or never committed leaves the old file and no trace beside it.
TEST(GeneratedFile, ReplacesTheTargetOnlyWhenCommitted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("modflow.dis");
    ASSERT_TRUE(testsupport::writeWholeFile(path, "old"));
    {
        GeneratedFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write("new text"), 8);
        EXPECT_EQ(contents(path), "old");
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(contents(path), "new text");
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

}

// The build keeps the committed file's time as the time it was built, and later compares it with
// the time the file system gives the target: the two must agree to the millisecond, in UTC. An
// old target's own time is not what is given, nor is a time before the commit.
TEST(GeneratedFile, GivesTheCommittedFilesOwnTime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("modflow.wel");
    ASSERT_TRUE(testsupport::writeWholeFile(path, "old"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6, 789), Qt::UTC), QFileDevice::FileModificationTime));
    old.close();
    GeneratedFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("new");
    EXPECT_FALSE(file.lastModified().isValid());
    ASSERT_TRUE(file.commit());
    const QDateTime given = file.lastModified();
    EXPECT_EQ(given.timeSpec(), Qt::UTC);
    EXPECT_EQ(given, QFileInfo(path).lastModified().toUTC());
    EXPECT_GT(given.date().year(), 2001);
}

// Inside a folder scope the files of its folder are made, written and renamed through the handle
// the scope opened: written whole as outside one, and never into another folder moved to the same
// path since the scope began (they follow the folder the scope opened, wherever it was moved, and
// leave nothing in the new one). A file of another folder opens its own handle; once the scope
// ends, the path is opened anew.
TEST(GeneratedFile, AFolderScopeWritesThroughTheFolderItOpened)
{
    QTemporaryDir dir;
    const QString model = dir.filePath("model");
    const QString other = dir.filePath("other");
    ASSERT_TRUE(QDir().mkpath(model) && QDir().mkpath(other));
    auto write = [](const QString& path, const QByteArray& bytes) {
        GeneratedFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    };
    {
        const GeneratedFile::FolderScope scope(model + "/");
        EXPECT_TRUE(write(model + "/modflow.nam", "names"));
        EXPECT_TRUE(write(model + "/modflow.dis", "grid"));
        EXPECT_TRUE(write(other + "/modflow.oc", "output"));
        ASSERT_TRUE(QDir().rename(model, dir.filePath("moved")));
        ASSERT_TRUE(QDir().mkpath(model));
        EXPECT_TRUE(write(model + "/modflow.bas6", "basic"));
        EXPECT_EQ(filesOf(model), QStringList());
        EXPECT_EQ(filesOf(dir.filePath("moved")), (QStringList{"modflow.bas6", "modflow.dis", "modflow.nam"}));
    }
    EXPECT_EQ(contents(dir.filePath("moved/modflow.bas6")), "basic");
    EXPECT_EQ(contents(dir.filePath("moved/modflow.nam")), "names");
    EXPECT_EQ(contents(dir.filePath("moved/modflow.dis")), "grid");
    EXPECT_EQ(contents(other + "/modflow.oc"), "output");
    EXPECT_TRUE(write(model + "/modflow.bas6", "basic"));
    EXPECT_EQ(contents(model + "/modflow.bas6"), "basic");
}

// A link at the target's name, whatever it leads to, is replaced by the new file and noted; what
// it led to keeps its bytes and its rights.
TEST(GeneratedFile, ReplacesALinkAtItsNameAndLeavesWhatItLedTo)
{
    testsupport::RecordingInteraction interaction;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("outside/folder")));
    const QString kept = dir.filePath("outside/precious.txt");
    ASSERT_TRUE(testsupport::writeWholeFile(kept, "precious"));
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("model")));
    const struct {
        const char* what;
        QString target;
    } cases[] = {
        {"a file", kept},
        {"a read-only file", kept},
        {"a folder", dir.filePath("outside/folder")},
        {"nothing (a dangling link)", dir.filePath("outside/missing.txt")},
    };
    for (const auto& c : cases) {
        const QString link = dir.filePath("model/modflow.nam");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(c.target, link)) << c.what;
        ReplacedLinks scope;
        GeneratedFile file(link);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text)) << c.what;
        file.write("written");
        EXPECT_TRUE(file.commit()) << c.what;
        EXPECT_FALSE(QFileInfo(link).isSymLink()) << c.what;
        EXPECT_EQ(contents(link), "written") << c.what;
        EXPECT_EQ(scope.noted(), QStringList{link + " (a link to " + c.target + ")"}) << c.what;
    }
    EXPECT_EQ(interaction.messages.size(), int(std::size(cases)));
    EXPECT_EQ(contents(kept), "precious");
    EXPECT_EQ(QFileInfo(kept).permissions() & QFile::WriteOwner, QFile::Permissions());
    EXPECT_TRUE(QDir(dir.filePath("outside/folder")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("outside/missing.txt")));
}

// What a killed write leaves ("<name>.<8 hex digits>.part") goes; anything else of a similar
// name, a folder of that name and a link of that name (with what it leads to) stay.
TEST(GeneratedFile, RemovesTheUnfinishedWritesOfItsOwnPatternOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.filePath("model/modflow.dis.00000001.part")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("outside")));
    const QString outside = dir.filePath("outside/modflow.bas.0123abcd.part");
    ASSERT_TRUE(testsupport::writeWholeFile(outside, "outside"));
    const QString model = dir.filePath("model");
    const QStringList leftovers = {"modflow.wel.0123abcd.part", "modflow.sfr2.tabfile_1.ffffffff.part",
                                   ".hidden.00000000.part"};
    const QStringList kept = {"modflow.wel",          "notes.part",          "modflow.wel.0123abc.part",
                              "modflow.wel.0123ABCD.part", "modflow.wel.0123abcde.part", "0123abcd.part",
                              "modflow.wel.0123abcd.part.txt"};
    for (const QString& name : leftovers + kept)
        ASSERT_TRUE(testsupport::writeWholeFile(model + "/" + name, "x")) << name.toStdString();
    ASSERT_TRUE(QFile::link(outside, model + "/modflow.lpf.89abcdef.part"));

    EXPECT_EQ(GeneratedFile::removeUnfinishedWrites(model), leftovers.size());
    QStringList expected = kept;
    expected << "modflow.lpf.89abcdef.part";
    expected.sort();
    QStringList left = filesOf(model);
    left.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QFileInfo(model + "/modflow.dis.00000001.part").isDir());
    EXPECT_EQ(contents(outside), "outside");
    // A folder that is a link is not entered.
    ASSERT_TRUE(QFile::link(dir.filePath("outside"), dir.filePath("linked")));
    EXPECT_EQ(GeneratedFile::removeUnfinishedWrites(dir.filePath("linked")), 0);
    EXPECT_EQ(contents(outside), "outside");
}

// A file of the longest name a file system takes is written whole, its part file's name shortened
// to fit (to a whole character), and an unfinished one of that shortened name is still found.
TEST(GeneratedFile, WritesAFileOfTheLongestName)
{
    QTemporaryDir dir;
    for (const QString& name : {QString(255, 'w'), QString::fromUtf8("水").repeated(85), QString(241, 'x')}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name);
        GeneratedFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        const QStringList parts = filesOf(dir.path());
        ASSERT_EQ(parts.size(), 1);
        EXPECT_LE(QFile::encodeName(parts.first()).size(), 255);
        EXPECT_TRUE(parts.first().startsWith(name.left(80)));
        EXPECT_EQ(GeneratedFile::removeUnfinishedWrites(dir.path()), 1);
        ASSERT_TRUE(file.write("lines") == 5);
        EXPECT_FALSE(file.commit());  // its part file went with the unfinished writes
        GeneratedFile again(path);
        ASSERT_TRUE(again.open(QIODevice::WriteOnly));
        ASSERT_TRUE(again.write("lines") == 5);
        ASSERT_TRUE(again.commit()) << again.errorString().toStdString();
        EXPECT_EQ(contents(path), "lines");
        EXPECT_EQ(filesOf(dir.path()), QStringList{name});
        ASSERT_TRUE(QFile::remove(path));
    }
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
