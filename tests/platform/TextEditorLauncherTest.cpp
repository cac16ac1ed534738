/*
 * Launches a small shell script in place of a text editor and checks what TextEditorLauncher hands
 * to it, and that nothing starts when the file or the program is not there. The script runs as a
 * separate process, so the tests learn of it only through the file it leaves in the temporary
 * folder.
 */
#include "platform/TextEditorLauncher.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A stand-in editor that writes the arguments it was given, one a line, to a file beside it.
QString writeRecordingEditor(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("editor.sh");
    // The arguments go to args.tmp, which is renamed once complete. A test waiting for args.txt
    // therefore never reads a half-written list.
    const QByteArray script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
                              "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n";
    if (!testsupport::writeWholeFile(path, script))
        return QString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Looks every 20 ms for up to 10 seconds, then reads the path whether or not the file came.
QByteArray waitForFile(const QString& path)
{
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(20);
    return testsupport::readWholeFile(path);
}

}  // namespace

TEST(TextEditorLauncher, TheEditorGetsTheFileAsItsOnlyArgument)
{
    QTemporaryDir dir;
    const QString editor = writeRecordingEditor(dir);
    ASSERT_FALSE(editor.isEmpty());
    // Shell characters in the name stay part of the name.
    const QString log = dir.filePath("log; touch pwned $(id).txt");
    ASSERT_TRUE(testsupport::writeWholeFile(log, "line\r\n"));

    // The blanks around the editor's path must be dropped for the program to be found.
    ASSERT_TRUE(TextEditorLauncher::openInTextEditor(log, "  " + editor + " "));
    // One line means one argument: a name split at its blanks would give several.
    EXPECT_EQ(QString::fromUtf8(waitForFile(dir.filePath("args.txt"))), log + "\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("pwned")));
}

TEST(TextEditorLauncher, NothingStartsForAMissingFileOrProgram)
{
    QTemporaryDir dir;
    const QString editor = writeRecordingEditor(dir);
    ASSERT_FALSE(editor.isEmpty());
    EXPECT_FALSE(TextEditorLauncher::openInTextEditor(dir.filePath("missing.txt"), editor));
    EXPECT_FALSE(TextEditorLauncher::openInTextEditor(dir.path(), editor)) << "a folder is not a text file";
    // An editor started by mistake would need a moment to leave its file, so the absence is
    // checked after a pause.
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(dir.filePath("args.txt")));

    const QString log = dir.filePath("log.txt");
    ASSERT_TRUE(testsupport::writeWholeFile(log, "x"));
    EXPECT_FALSE(TextEditorLauncher::openInTextEditor(log, dir.filePath("no-such-editor")));
}
