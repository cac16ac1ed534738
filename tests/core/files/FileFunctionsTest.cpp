/*
 * Checks the helpers that create, remove, hash and copy files and folders, with special care for
 * names that are links. Each test works in a temporary directory of its own and usually sets up a
 * place outside the folder being treated. It then acts through a link to that place and checks
 * that the contents there are the same as before. Tables of cases run different kinds of entry
 * through the same steps, clearing or renaming the entry between cases so that none depends on the
 * one before.
 */
#include "core/files/FileFunctions.h"
#include "core/files/GeneratedFile.h"

#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

// An existing folder counts as success, so callers may ask again for the same path. A regular file
// in the middle of the path makes it fail, since nothing can be created below a file.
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
    // A plain directory listing leaves out hidden files, and a folder that still holds one can't
    // be removed, so this entry checks that they are found as well.
    ASSERT_TRUE(testsupport::writeWholeFile(doomed + "/sub/.hidden", "h"));
    ASSERT_TRUE(testsupport::writeWholeFile(doomed + "/top.txt", "t"));
    // The link must go as an entry of the doomed folder without being entered; otherwise
    // precious.txt would be deleted through it.
    ASSERT_TRUE(QFile::link(keep, doomed + "/link"));

    removeFolder(doomed);
    EXPECT_FALSE(QFileInfo::exists(doomed));
    EXPECT_TRUE(QFileInfo::exists(keep + "/precious.txt"));
}

// What the program writes or removes in a project folder never goes through a link: a log opened
// at a link's name, a folder of its own made there, a folder or matching files removed there each
// leave what the link leads to as it was.
TEST(FileFunctions, WritesAndRemovalsNeverFollowALink)
{
    testsupport::RecordingInteraction interaction;
    QTemporaryDir dir;
    const QString outside = dir.path() + "/outside";
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(testsupport::writeWholeFile(outside + "/notes.txt", "notes"));
    ASSERT_TRUE(testsupport::writeWholeFile(outside + "/MDT_HK_Layer1.bin", "kept"));
    const QString project = dir.path() + "/project";
    ASSERT_TRUE(QDir().mkpath(project));
    const auto linkAt = [&](const QString& name, const QString& target) {
        // QFile::link fails when the name is taken, so an earlier entry is removed first. Removing
        // a link by its name leaves its target in place.
        QFile::remove(project + "/" + name);
        return QFile::link(target, project + "/" + name);
    };
    // Compares contents and not just existence, because a log appended through the link would
    // leave the file there but turn "notes" into "noteslog".
    const auto outsideKept = [&] {
        return testsupport::readWholeFile(outside + "/notes.txt") == "notes" &&
               testsupport::readWholeFile(outside + "/MDT_HK_Layer1.bin") == "kept";
    };

    const struct {
        const char* what;
        QString target;
        std::function<bool(const QString& path)> act;  // true when it did what it should
    } cases[] = {
        {"a log opened at a link to a file", outside + "/notes.txt",
         [](const QString& path) {
             // The open has to succeed although a link has the name, and the three bytes must go
             // into a file at that name itself.
             QFile log(path);
             return openAtOwnName(log, QIODevice::WriteOnly | QIODevice::Append) && log.write("log") == 3;
         }},
        {"a folder of its own at a link to a folder", outside,
         [](const QString& path) { return makeOwnFolder(path) && QFileInfo(path).isDir() && !QFileInfo(path).isSymLink(); }},
        {"a folder of its own at a dangling link", outside + "/missing",
         [](const QString& path) { return makeOwnFolder(path + "/") && QFileInfo(path).isDir(); }},
        {"matching files removed in a linked folder", outside,
         [](const QString& path) { return removeMatchingFiles(path, {"*.bin", "*.txt"}) == 0; }},
        {"a linked folder removed", outside,
         [](const QString& path) {
             removeFolder(path);
             // exists() follows links and is false for one whose target is gone, so isSymLink() is
             // asked too: neither a folder nor a leftover link may remain.
             return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
         }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(linkAt("entry", c.target)) << c.what;
        EXPECT_TRUE(c.act(project + "/entry")) << c.what;
        EXPECT_TRUE(outsideKept()) << c.what;
        // The entry may now be a folder, a link or a plain file such as the log. The two calls
        // together clear each kind, whichever the case left behind.
        removeFolder(project + "/entry");
        QFile::remove(project + "/entry");
    }
    EXPECT_EQ(testsupport::readWholeFile(outside + "/notes.txt"), "notes");

    // In a real folder the matching files go, links among them as links.
    ASSERT_TRUE(testsupport::writeWholeFile(project + "/MDT_HK_Layer1.bin", "x"));
    ASSERT_TRUE(testsupport::writeWholeFile(project + "/MDT_HK.txt", "x"));
    ASSERT_TRUE(linkAt("MDT_VK_Layer1.bin", outside + "/MDT_HK_Layer1.bin"));
    // The count takes in the real .bin file and the link. The .txt file doesn't match the pattern
    // and stays.
    EXPECT_EQ(removeMatchingFiles(project, {"*.bin"}), 2);
    // QDir::System makes the listing show broken links and special files too, so such a leftover
    // would be noticed.
    EXPECT_EQ(QDir(project).entryList(QDir::Files | QDir::System), QStringList{"MDT_HK.txt"});
    EXPECT_TRUE(outsideKept());
}

// A folder path given with a separator at its end (a model folder as GetModelFolderPath gives it)
// names the link at that place all the same: the link goes, or is not entered, and what it leads
// to stays.
TEST(FileFunctions, AFolderNamedWithATrailingSeparatorIsStillSeenAsALink)
{
    testsupport::RecordingInteraction interaction;
    QTemporaryDir dir;
    const QString target = dir.path() + "/target";
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_TRUE(testsupport::writeWholeFile(target + "/precious.txt", "precious"));
    ASSERT_TRUE(testsupport::writeWholeFile(target + "/modflow.wel.0123abcd.part", "kept"));
    const QString link = dir.path() + "/model";
    ASSERT_TRUE(QFile::link(target, link));

    // With a separator at the end the system resolves the link and reports the folder behind it.
    // The helpers must therefore look at the name without the separator, or they would take the
    // link for a real folder and delete the files in it.
    EXPECT_EQ(removeMatchingFiles(link + "/", {"*.txt"}), 0);
    EXPECT_EQ(GeneratedFile::removeUnfinishedWrites(link + "/"), 0);
    EXPECT_TRUE(removeLinkAt(link + "/"));
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    // removeLinkAt has just taken the link away, so it is made again for removeFolder to meet the
    // same situation.
    ASSERT_TRUE(QFile::link(target, link));
    removeFolder(link + "/");
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    // Both files in the target were candidates for the removals above, one by its .txt pattern and
    // one as an unfinished write, so finding the two still here shows that the link wasn't
    // entered. The list is in name order.
    EXPECT_EQ(QDir(target).entryList(QDir::Files), (QStringList{"modflow.wel.0123abcd.part", "precious.txt"}));
}

TEST(FileFunctions, ChecksumAndWritable)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/f.bin";
    ASSERT_TRUE(testsupport::writeWholeFile(path, "abc"));
    // The expected text is the published MD5 test value for "abc". A file that can't be read gives
    // an empty result, which a caller can tell from a real checksum, as that always has 16 bytes.
    EXPECT_EQ(fileChecksum(path, QCryptographicHash::Md5).toHex(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(fileChecksum(dir.path() + "/missing", QCryptographicHash::Md5).isEmpty());
    EXPECT_TRUE(isFileWritable(path));
    // A missing file counts as not writable, even though the directory would allow it to be
    // created.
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
    // Masking with the group and other bits checks that none of them is set, whatever further bits
    // Qt reports for the owner.
    EXPECT_EQ(QFileInfo(made).permissions() & others, 0);
    EXPECT_EQ(privateUserFolder(dir.path(), "Gravale"), made) << "the user's own folder is taken again";

    // The same name open to others, or a link someone planted: passed over for a fresh folder.
    const struct {
        const char* what;
        std::function<void(const QString&)> prepare;
    } cases[] = {
        {"open to others", [&](const QString& path) { QFile::setPermissions(path, ownerOnly | others); }},
        {"a link", [&](const QString& path) {
             // The real folder has to go before a link can have its name. The link leads to an
             // existing directory, so a check that followed it would find a usable folder.
             QDir(path).removeRecursively();
             ASSERT_TRUE(QDir().mkpath(dir.path() + "/planted"));
             ASSERT_TRUE(QFile::link(dir.path() + "/planted", path));
         }},
    };
    for (const auto& c : cases) {
        // The index of the case, from the pointer difference, gives the names Case0 and Case1, so
        // the second case doesn't start from a folder left by the first.
        const QString name = QStringLiteral("Case%1").arg(&c - cases);
        const QString first = privateUserFolder(dir.path(), name);
        c.prepare(first);
        // The parent and name are the same as before, so the first folder would be taken again if
        // it still qualified. A different path shows that it was refused and a new one made.
        const QString second = privateUserFolder(dir.path(), name);
        ASSERT_FALSE(second.isEmpty()) << c.what;
        EXPECT_NE(second, first) << c.what;
        EXPECT_FALSE(QFileInfo(second).isSymLink()) << c.what;
        EXPECT_EQ(QFileInfo(second).permissions() & others, 0) << c.what;
    }
}

// What a file shares is named, and a copy of its own takes the place of the link or of the one
// name, leaving what it shared alone; a pipe is neither read nor waited on.
TEST(FileFunctions, AFileSharedWithAnotherPlaceIsMadeACopyOfItsOwn)
{
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath("elsewhere.gvproj");
    ASSERT_TRUE(testsupport::writeWholeFile(elsewhere, "project bytes"));
    // An empty shared text means that sharedFileAt has nothing to report. This holds for a plain
    // file and also for the pipe, so copied tells them apart: makeOwnCopy succeeds on the first
    // and refuses the second.
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
        QString shared;  // what sharedFileAt says
        bool copied;
    } cases[] = {
        {"a file of its own", [](const QString& at) { return testsupport::writeWholeFile(at, "project bytes"); }, {}, true},
        {"a symbolic link", [&](const QString& at) { return QFile::link(elsewhere, at); },
         "a symbolic link to " + elsewhere, true},
        {"a hard link",
         [&](const QString& at) { return ::link(QFile::encodeName(elsewhere).constData(), QFile::encodeName(at).constData()) == 0; },
         "one of 2 names of one file (hard links)", true},
        {"a pipe", [](const QString& at) { return ::mkfifo(QFile::encodeName(at).constData(), 0600) == 0; }, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("project.gvproj");
        // The hard link gives elsewhere.gvproj a second name, which is the 2 in the expected text.
        // For the pipe, opening it to read would block until a writer came, so the test would hang
        // if its type weren't looked at first.
        ASSERT_TRUE(c.make(path));
        EXPECT_EQ(sharedFileAt(path), c.shared);
        EXPECT_EQ(makeOwnCopy(path), c.copied);
        if (c.copied) {
            EXPECT_TRUE(sharedFileAt(path).isEmpty());
            EXPECT_FALSE(QFileInfo(path).isSymLink());
            // Writing to the path is the real proof of separation: if it were still linked in
            // either way, "changed" would appear in the file read below.
            ASSERT_TRUE(testsupport::writeWholeFile(path, "changed"));
        }
        QFile kept(elsewhere);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "project bytes");
        // Once the copy has replaced the hard link, the other file is back to a single name and is
        // no longer reported as shared.
        EXPECT_TRUE(sharedFileAt(elsewhere).isEmpty());
        // The next case makes a new entry at this same path, and creating a link or a pipe fails
        // if the name is still taken.
        ASSERT_TRUE(QFile::remove(path));
    }
}
