#include "core/files/ScratchText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Everything the device holds, read from its start in blocks of `block` bytes.
QByteArray readBack(ScratchText& scratch, qint64 block)
{
    QByteArray bytes;
    if (!scratch.seek(0))
        return "<no seek>";
    while (!scratch.atEnd()) {
        const QByteArray part = scratch.read(block);
        if (part.isEmpty())
            return bytes + "<stuck>";
        bytes += part;
    }
    return bytes;
}

QByteArray numberedLines(int count)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += QByteArray::number(i) + " 1 1 -5.0e+02\r\n";
    return lines;
}

}  // namespace

// Whatever is written comes back whole and in order, from memory below the limit and from a file
// above it, wherever the writes and the reads' blocks fall against the limit; through a text
// stream as the list writers use it, and with writes after a read.
TEST(ScratchText, GivesBackWhatWasWrittenInMemoryAndInAFile)
{
    const struct {
        const char* what;
        int lines;
        qint64 limit;
        qint64 block;
        bool inFile;
    } cases[] = {
        {"nothing", 0, 1000, 64, false},
        {"below the limit", 20, 1000, 7, false},
        {"at the limit's edge", 40, 40 * 19, 1 << 20, false},
        {"past the limit", 400, 1000, 333, true},
        {"past it in one write", 1, 5, 4, true},
    };
    for (const auto& c : cases) {
        const QByteArray expected = numberedLines(c.lines);
        ScratchText scratch(c.limit);
        ASSERT_TRUE(scratch.open(QIODevice::ReadWrite)) << c.what;
        {
            QTextStream out(&scratch);
            out << QString::fromLatin1(expected);
            out.flush();
            EXPECT_EQ(out.status(), QTextStream::Ok) << c.what;
        }
        EXPECT_EQ(scratch.size(), expected.size()) << c.what;
        EXPECT_EQ(scratch.inFile(), c.inFile) << c.what;
        EXPECT_EQ(readBack(scratch, c.block), expected) << c.what;
        // Written to again after a read: the new text follows the old, it does not overwrite it.
        const QByteArray more = numberedLines(3);
        EXPECT_EQ(scratch.write(more), more.size()) << c.what;
        EXPECT_EQ(readBack(scratch, c.block), expected + more) << c.what;
    }
}

// A scratch file that cannot be made fails the write that needed it, with the reason, so that the
// writer stops instead of following a header with half its periods: a folder that is a file, and
// no temporary folder at all (QDir::tempPath's answer when TMPDIR names none: the file is not made
// in the working folder instead).
TEST(ScratchText, FailsTheWriteWhenNoFileCanTakeIt)
{
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath("notes.txt");
    ASSERT_TRUE(QFile(notAFolder).open(QIODevice::WriteOnly));
    const QByteArray had = qgetenv("TMPDIR");
    const bool set = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir.filePath("missing")));
    const bool noTemporaryFolder = QDir::tempPath().isEmpty();
    for (const QString& folder : {notAFolder, QString()}) {
        if (folder.isEmpty() && !noTemporaryFolder)
            continue;
        ScratchText scratch(100, folder);
        ASSERT_TRUE(scratch.open(QIODevice::ReadWrite));
        EXPECT_EQ(scratch.write(QByteArray(60, 'a')), 60);
        EXPECT_EQ(scratch.write(QByteArray(60, 'b')), -1);
        EXPECT_FALSE(scratch.inFile());
        EXPECT_FALSE(scratch.errorString().isEmpty());
        EXPECT_EQ(readBack(scratch, 1000), QByteArray(60, 'a'));
        QTextStream out(&scratch);
        out << QString(200, QLatin1Char('c'));
        out.flush();
        EXPECT_EQ(out.status(), QTextStream::WriteFailed);
    }
    if (set)
        qputenv("TMPDIR", had);
    else
        qunsetenv("TMPDIR");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"notes.txt"});
}
