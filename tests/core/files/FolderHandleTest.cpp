// What the program opens, makes and removes in a project folder from someone else, whatever stands
// at the name: a link, a file with another name outside (a hard link, as unpacking tools make
// them), a named pipe. A file outside the folder keeps its bytes, nothing waits on a pipe, and a
// folder swapped for a link after it was opened does not take the files elsewhere.
#include "core/files/FileFunctions.h"
#include "core/files/FolderHandle.h"
#include "core/files/GeneratedFile.h"

#include "support/BoundedPipeWait.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

enum class AtTheName { Nothing, OwnFile, SymbolicLink, HardLink, Pipe };

const char* describe(AtTheName at)
{
    switch (at) {
    case AtTheName::Nothing: return "nothing";
    case AtTheName::OwnFile: return "a file of its own";
    case AtTheName::SymbolicLink: return "a symbolic link";
    case AtTheName::HardLink: return "a hard link";
    case AtTheName::Pipe: return "a named pipe";
    }
    return "";
}

qint64 namesOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? qint64(status.st_nlink) : 0;
}

class OwnFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(project));
        ASSERT_TRUE(QDir().mkpath(outside));
        ASSERT_TRUE(writeWholeFile(victim, "precious"));
    }

    // Puts `at` at the project's file "log.txt" and returns its path.
    QString prepare(AtTheName at)
    {
        const QString path = project + "/log.txt";
        QFile::remove(path);
        switch (at) {
        case AtTheName::Nothing: break;
        case AtTheName::OwnFile: EXPECT_TRUE(writeWholeFile(path, "old,")); break;
        case AtTheName::SymbolicLink: EXPECT_TRUE(QFile::link(victim, path)); break;
        case AtTheName::HardLink: EXPECT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(path).constData()), 0); break;
        case AtTheName::Pipe: EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
        }
        return path;
    }

    // Its bytes, and with `alone` its having no other name left in the project.
    void expectVictimKept(const char* what, bool alone = true) const
    {
        EXPECT_EQ(readWholeFile(victim), "precious") << what;
        if (alone) {
            EXPECT_EQ(namesOf(victim), 1) << what;
        }
    }

    QTemporaryDir dir;
    const QString project = dir.filePath("project");
    const QString outside = dir.filePath("outside");
    const QString victim = outside + "/precious.txt";
    RecordingInteraction interaction;
};

// A log written as a step goes is a new file of the folder's own: whatever stood at its name is
// removed, never opened; appending keeps only a file of the folder's own.
TEST_F(OwnFilesTest, ALogIsMadeAnewWhateverStandsAtItsName)
{
    const struct {
        AtTheName at;
        QIODevice::OpenMode mode;
        const char* expected;
    } cases[] = {
        {AtTheName::Nothing, QIODevice::WriteOnly | QIODevice::Truncate, "new"},
        {AtTheName::OwnFile, QIODevice::WriteOnly | QIODevice::Truncate, "new"},
        {AtTheName::OwnFile, QIODevice::WriteOnly | QIODevice::Append, "old,new"},
        {AtTheName::SymbolicLink, QIODevice::WriteOnly | QIODevice::Truncate, "new"},
        {AtTheName::SymbolicLink, QIODevice::WriteOnly | QIODevice::Append, "new"},
        {AtTheName::HardLink, QIODevice::WriteOnly | QIODevice::Truncate, "new"},
        {AtTheName::HardLink, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, "new"},
        {AtTheName::Pipe, QIODevice::WriteOnly | QIODevice::Truncate, "new"},
        {AtTheName::Pipe, QIODevice::WriteOnly | QIODevice::Append, "new"},
    };
    for (const auto& c : cases) {
        const QString path = prepare(c.at);
        bool opened = false;
        EXPECT_TRUE(returnsWithin(10, path, [&] {
            QFile file(path);
            opened = openAtOwnName(file, c.mode) && file.write("new") == 3 && file.fileName() == path;
        })) << describe(c.at);
        EXPECT_TRUE(opened) << describe(c.at);
        EXPECT_TRUE(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) << describe(c.at);
        EXPECT_EQ(readWholeFile(path), c.expected) << describe(c.at);
        EXPECT_EQ(namesOf(path), 1) << describe(c.at);
        expectVictimKept(describe(c.at));
    }
}

// A working file is updated in place only when it is the folder's own; reading takes any
// regular file, a link's target included, and never a pipe; a removal takes the name itself.
TEST_F(OwnFilesTest, OnlyAFileOfTheFoldersOwnIsUpdatedAndNoPipeIsRead)
{
    const struct {
        AtTheName at;
        bool updated;
        bool read;
    } cases[] = {
        {AtTheName::Nothing, false, false},
        {AtTheName::OwnFile, true, true},
        {AtTheName::SymbolicLink, false, true},
        {AtTheName::HardLink, false, true},
        {AtTheName::Pipe, false, false},
    };
    for (const auto& c : cases) {
        const QString path = prepare(c.at);
        bool updated = false;
        bool read = false;
        EXPECT_TRUE(returnsWithin(10, path, [&] {
            QFile update(path);
            updated = openOwnFile(update, QIODevice::ReadWrite) && update.write("x") == 1;
            QFile reading(path);
            read = openRegularFile(reading) && !reading.readAll().isEmpty();
        })) << describe(c.at);
        EXPECT_EQ(updated, c.updated) << describe(c.at);
        EXPECT_EQ(read, c.read) << describe(c.at);
        expectVictimKept(describe(c.at), false);
        EXPECT_TRUE(removeOwnFile(path)) << describe(c.at);
        EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink()) << describe(c.at);
        expectVictimKept(describe(c.at));
    }
    ASSERT_TRUE(QDir().mkpath(project + "/folder"));
    EXPECT_FALSE(removeOwnFile(project + "/folder"));
    EXPECT_TRUE(QFileInfo(project + "/folder").isDir());
}

// A folder that must lie inside the project's is refused when it leads outside, and a folder
// opened once stays the one written into when its name is swapped for a link afterwards.
TEST_F(OwnFilesTest, AFolderIsCheckedWhereItReallyIsAndKeptOnceOpened)
{
    ASSERT_TRUE(QDir().mkpath(outside + "/binary"));
    ASSERT_TRUE(QFile::link(outside, project + "/m1"));
    QFile leading(project + "/m1/binary/MDT_HK_Layer1.bin");
    EXPECT_FALSE(openAtOwnName(leading, QIODevice::WriteOnly, project));
    EXPECT_FALSE(removeOwnFile(outside + "/precious.txt", project));
    EXPECT_EQ(removeMatchingFiles(project + "/m1", {"*.txt"}, {}, project), 0);
    {
        const FolderHandle::Inside inside(project);
        GeneratedFile generated(project + "/m1/modflow.nam");
        EXPECT_FALSE(generated.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(QFileInfo::exists(outside + "/binary/MDT_HK_Layer1.bin"));
    EXPECT_FALSE(QFileInfo::exists(outside + "/modflow.nam"));
    expectVictimKept("after the writes into a folder that leads outside");
    ASSERT_TRUE(QFile::remove(project + "/m1"));

    // The folder is swapped for a link between its opening and the writes, as someone writing in a
    // shared folder could.
    ASSERT_TRUE(QDir().mkpath(project + "/m2"));
    const FolderHandle folder(project + "/m2", project);
    ASSERT_TRUE(folder.isOpen());
    GeneratedFile generated(project + "/m2/modflow.dis");
    ASSERT_TRUE(generated.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir(project).rename("m2", "m2-moved"));
    ASSERT_TRUE(QFile::link(outside, project + "/m2"));
    const int descriptor = folder.createFile("modflow.list", O_WRONLY);
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);
    EXPECT_EQ(generated.write("dis"), 3);
    EXPECT_TRUE(generated.commit());
    EXPECT_TRUE(folder.remove("precious.txt"));
    EXPECT_TRUE(QFileInfo::exists(project + "/m2-moved/modflow.list"));
    EXPECT_EQ(readWholeFile(project + "/m2-moved/modflow.dis"), "dis");
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{"precious.txt"});
    expectVictimKept("after the writes into a folder swapped for a link");

    // A link or a second name put at a file's name between its check and its opening by name.
    const FolderHandle kept(project + "/m2-moved");
    for (const bool symbolic : {true, false}) {
        const int made = kept.createFile("log.txt", O_WRONLY);
        ASSERT_GE(made, 0);
        ASSERT_TRUE(kept.remove("log.txt"));
        const QByteArray name = QFile::encodeName(project + "/m2-moved/log.txt");
        ASSERT_EQ(symbolic ? ::symlink(QFile::encodeName(victim).constData(), name.constData())
                           : ::link(QFile::encodeName(victim).constData(), name.constData()),
                  0);
        QFile swapped(project + "/m2-moved/log.txt");
        EXPECT_FALSE(FolderHandle::openAsChecked(swapped, made, QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_FALSE(swapped.isOpen());
        expectVictimKept(symbolic ? "a link put at the name" : "a second name put at the name", false);
        ASSERT_TRUE(kept.remove("log.txt"));
    }
}

// Before an engine writes its files, each that has another name is made the folder's own (a copy
// of the same bytes, so an input reads as it did) and a pipe among them goes; links are left to
// the run's refusal, files of the folder's own as they are.
TEST_F(OwnFilesTest, AnEnginesFilesAreMadeTheFoldersOwnBeforeItWritesThem)
{
    const QString folder = project + "/m1";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(folder + "/modflow.list").constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(victim).constData(), QFile::encodeName(folder + "/MT3D001.UCN").constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/modflow.head").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(victim, folder + "/modflow.flow"));
    ASSERT_TRUE(writeWholeFile(folder + "/modflow.dis", "dis"));

    EXPECT_TRUE(makeOwnFiles(folder, {"modflow.list", "modflow.head", "modflow.flow", "modflow.dis", "MT3D*"}).isEmpty());
    EXPECT_EQ(readWholeFile(folder + "/modflow.list"), "precious");
    EXPECT_EQ(namesOf(folder + "/modflow.list"), 1);
    EXPECT_EQ(namesOf(folder + "/MT3D001.UCN"), 1);
    EXPECT_FALSE(QFileInfo::exists(folder + "/modflow.head"));
    EXPECT_TRUE(QFileInfo(folder + "/modflow.flow").isSymLink());
    EXPECT_EQ(readWholeFile(folder + "/modflow.dis"), "dis");
    ASSERT_TRUE(writeWholeFile(folder + "/modflow.list", "the engine's listing"));
    EXPECT_EQ(readWholeFile(victim), "precious");
}

// The names lie in the folder and in folders below it, and a file may be named by a name and by a
// pattern as well: each folder's files are made its own, a second name of one file goes once and
// a pipe below is removed, whatever the order of the names.
TEST_F(OwnFilesTest, FilesOfSeveralFoldersAndFilesNamedTwiceAreMadeTheirFoldersOwn)
{
    const QString folder = project + "/m1";
    ASSERT_TRUE(QDir().mkpath(folder + "/out"));
    const QByteArray original = QFile::encodeName(victim);
    ASSERT_EQ(::link(original.constData(), QFile::encodeName(folder + "/modflow.list").constData()), 0);
    ASSERT_EQ(::link(original.constData(), QFile::encodeName(folder + "/out/heads.dat").constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/out/flow.dat").constData(), 0600), 0);

    EXPECT_TRUE(makeOwnFiles(folder, {"out/heads.dat", "modflow.list", "out\\FLOW.dat", "MODFLOW.*", "out/*.dat"})
                    .isEmpty());
    EXPECT_EQ(namesOf(folder + "/modflow.list"), 1);
    EXPECT_EQ(namesOf(folder + "/out/heads.dat"), 1);
    EXPECT_FALSE(QFileInfo::exists(folder + "/out/flow.dat"));
    EXPECT_EQ(readWholeFile(folder + "/out/heads.dat"), "precious");
    EXPECT_EQ(namesOf(victim), 1);
}

// An engine's file names are looked for with "*" and "?" as the only wildcards, in either case.
TEST_F(OwnFilesTest, NamesMatchWithStarsAndQuestionMarksOnly)
{
    for (const char* name : {"mt3d001.ucn", "MT3D002.UCN", "modflow[1].list", "modflow1.list", "pest.rec"})
        ASSERT_TRUE(writeWholeFile(project + "/" + name, "x"));
    const FolderHandle folder(project);
    const struct {
        QStringList patterns;
        QStringList names;
    } cases[] = {
        {{"MT3D*"}, {"MT3D002.UCN", "mt3d001.ucn"}},
        {{"modflow[1].list"}, {"modflow[1].list"}},
        {{"modflow?.list"}, {"modflow1.list"}},
        {{"PEST.*", "none*"}, {"pest.rec"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(folder.names(c.patterns), c.names) << c.patterns.join(' ').toStdString();
}

}  // namespace
