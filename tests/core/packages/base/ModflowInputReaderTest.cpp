// The numbers of engine files as the engines read them: whole numbers are digits with a sign
// only, the program's own data files may write them as reals, and the counts of room the program
// writes its own of are named when they are far from the records a file holds; the lines of data
// left after the readers' last line of a file are said.
#include "core/files/MachineMemory.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

struct WholeNumberReadCase {
    const char* field;
    bool engineReads;  // as the engine's integer read takes it
    bool dataFileReads;
    int value;
};

TEST(ModflowInputReaderTest, WholeNumbersAreTheEnginesOnlyInEngineFiles)
{
    const WholeNumberReadCase cases[] = {
        {"42", true, true, 42},  {" -7 ", true, true, -7}, {"+3", true, true, 3},   {"1.0", false, true, 1},
        {"1E2", false, true, 100}, {"2.5", false, false, 0}, {"x", false, false, 0}, {"", true, true, 0},
    };
    for (const WholeNumberReadCase& c : cases) {
        SCOPED_TRACE(c.field);
        QString text = QStringLiteral("line\n");
        QTextStream in(&text);
        in.readLine();
        const QString field = QLatin1String(c.field);
        int engine = -1, dataFile = -1;
        bool engineRefused = false, dataFileRefused = false;
        try {
            engine = ModflowInputReader::integerAt(in, field, QStringLiteral("N"));
        } catch (const ModflowReadError& error) {
            engineRefused = true;
            EXPECT_TRUE(error.message().contains(QStringLiteral("(expected N)"))) << error.message().toStdString();
        }
        try {
            dataFile = ModflowInputReader::dataFileIntegerAt(in, field, QStringLiteral("N"));
        } catch (const ModflowReadError&) {
            dataFileRefused = true;
        }
        EXPECT_EQ(engineRefused, !c.engineReads);
        EXPECT_EQ(dataFileRefused, !c.dataFileReads);
        if (c.engineReads) {
            EXPECT_EQ(engine, c.value);
        }
        if (c.dataFileReads) {
            EXPECT_EQ(dataFile, c.value);
        }
    }
}

// A field where a whole number is expected is refused for what it is: a real that is not whole,
// digits beyond the range of whole numbers, or no number at all.
TEST(ModflowInputReaderTest, ARefusedWholeNumberIsNamedForWhatItIs)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2.0", "\"2.0\" is not a whole number (expected MXACTW)"},
        {"1.5", "\"1.5\" is not a whole number (expected MXACTW)"},
        {"1E2", "\"1E2\" is not a whole number (expected MXACTW)"},
        {"99999999999", "\"99999999999\" is beyond the range of whole numbers (expected MXACTW)"},
        {"abc", "\"abc\" is not a whole number (expected MXACTW)"},
        {"nan", "\"nan\" is not a whole number (expected MXACTW)"},
    };
    for (const auto& [field, refusal] : cases) {
        SCOPED_TRACE(field);
        QString text = QLatin1String(field) + QStringLiteral(" 30\n");
        QTextStream in(&text);
        ModflowInputReader reader(in, QStringLiteral("test.wel"));
        reader.required(QStringLiteral("item 2"));
        try {
            reader.integer(QLatin1String(field), QStringLiteral("MXACTW"));
            ADD_FAILURE() << "taken";
        } catch (const ModflowReadError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("test.wel, line 1: ") + QLatin1String(refusal));
        }
    }
}

// The bound follows the machine's memory: a count a machine of 12 GB gives the room for (HFB's
// 99999999 barriers twice over, 5.6 GB) is taken there and refused on one of 4 GB, the refusal
// naming both sizes; without a size set, the bound is the machine's own memory.
TEST(ModflowInputReaderTest, RoomFollowsTheMachinesMemory)
{
    const qint64 before = ModflowInputReader::memoryForRoom();
    const auto barriers = [] {
        return ModflowInputReader::roomProblem(QStringLiteral("NHFBNP + 2 x MXFB"), 199999999, QStringLiteral("barriers"),
                                               28, QStringLiteral("HFB's 7 values of 4 bytes"));
    };
    ModflowInputReader::takeMachineMemoryAs(12000000000);
    EXPECT_EQ(ModflowInputReader::memoryForRoom(), 12000000000);
    EXPECT_TRUE(barriers().isEmpty()) << barriers().toStdString();
    ModflowInputReader::takeMachineMemoryAs(4000000000);
    EXPECT_EQ(barriers(), QStringLiteral("NHFBNP + 2 x MXFB is 199999999; the engine allocates room for that many "
                                         "barriers at once (28 bytes each: HFB's 7 values of 4 bytes), 5.6 GB in all, "
                                         "and stops without the memory (the machine has 4.0 GB)"));
    ModflowInputReader::takeMachineMemoryAs(0);
    EXPECT_EQ(ModflowInputReader::memoryForRoom(), MachineMemory::physicalBytes());
    ModflowInputReader::takeMachineMemoryAs(before);
}

TEST(ModflowInputReaderTest, RoomIsRefusedBeyondTheEnginesAndNamedFarFromTheRecords)
{
    // The bound is on the bytes: a count of small records passes where one of large records does not.
    const qint64 most = ModflowInputReader::memoryForRoom();
    EXPECT_TRUE(ModflowInputReader::roomProblem(QStringLiteral("MXACTW"), most / 20, QStringLiteral("wells"), 20).isEmpty());
    EXPECT_FALSE(ModflowInputReader::roomProblem(QStringLiteral("MXACTW"), most / 20 + 1, QStringLiteral("wells"), 20)
                     .isEmpty());
    EXPECT_TRUE(ModflowInputReader::roomProblem(QStringLiteral("MXACTW"), 99999999, QStringLiteral("wells"), 20).isEmpty());
    EXPECT_TRUE(ModflowInputReader::roomProblem(QStringLiteral("MXACTW"), -5, QStringLiteral("wells"), 20).isEmpty());
    EXPECT_EQ(ModflowInputReader::roomProblem(QStringLiteral("MXMNW"), 99999999, QStringLiteral("well nodes"), 176,
                                              QStringLiteral("WELL2's 18 values of 8 bytes and MNWSITE's 32 characters")),
              QStringLiteral("MXMNW is 99999999; the engine allocates room for that many well nodes at once (176 bytes "
                             "each: WELL2's 18 values of 8 bytes and MNWSITE's 32 characters), 17.6 GB in all, and stops "
                             "without the memory (the machine has 6.4 GB)"));
    EXPECT_EQ(ModflowInputReader::roomProblem(QStringLiteral("MXACTW"), 2147483647, QStringLiteral("wells"), 20),
              QStringLiteral("MXACTW is 2147483647; the engine allocates room for that many wells at once (20 bytes "
                             "each), 42.9 GB in all, and stops without the memory (the machine has 6.4 GB)"));
    struct RoomCase {
        qint64 room, most;
        bool far;
    };
    const RoomCase rooms[] = {{50, 8, false}, {80, 8, false}, {81, 8, true}, {0, 0, false}, {1, 0, true}, {-5, 0, true},
                          {1000000, 10, true}};
    for (const RoomCase& r : rooms)
        EXPECT_EQ(ModflowInputReader::roomFarFromRecords(r.room, r.most), r.far) << r.room << " of " << r.most;
}

// What the readers of a file take of it, one reader after another: the lines each reads, and
// whether the last of them is given back.
struct LinesLeftCase {
    const char* what;
    QByteArray text;
    QList<int> readersTake;
    bool lastGivenBack;
    int line;              // of the warning; 0 for none
    const char* warning;   // after "<file>, line <line>: "
};

// The lines of data left after the most lines a file's readers took are said once, at the first
// of them; blank and "#" lines are no data, and a line given back is not read.
TEST(ModflowInputReaderTest, LinesOfDataLeftAfterTheLastReadAreSaid)
{
    const QByteArray longLine(70, 'x');
    const LinesLeftCase cases[] = {
        {"OneLineLeft", "a\nb\nc\n", {2}, false, 3,
         "the engine reads no further than line 2, where the file's last item ends; the 1 line of data from here on "
         "(\"c\") is not read, by the engine or the import"},
        {"BlankAndCommentLinesPassedOver", "a\nb\n\n# note\n  c  1 \nd\n  \n", {2}, false, 5,
         "the engine reads no further than line 2, where the file's last item ends; the 2 lines of data from here on "
         "(the first \"c 1\") are not read, by the engine or the import"},
        {"OnlyBlankAndCommentLinesLeft", "a\nb\n\n# note\n   \n", {2}, false, 0, nullptr},
        {"ReadToTheEnd", "a\nb\n", {2}, false, 0, nullptr},
        {"ALineGivenBackIsNotRead", "a\nb\nc\n", {3}, true, 3,
         "the engine reads no further than line 2, where the file's last item ends; the 1 line of data from here on "
         "(\"c\") is not read, by the engine or the import"},
        {"TheReaderThatReadFurthestCounts", "a\nb\nc\nd\n", {3, 1}, false, 4,
         "the engine reads no further than line 3, where the file's last item ends; the 1 line of data from here on "
         "(\"d\") is not read, by the engine or the import"},
        {"CarriageReturnsAloneEndTheLines", "a\rb\rc\r", {1}, false, 2,
         "the engine reads no further than line 1, where the file's last item ends; the 2 lines of data from here on "
         "(the first \"b\") are not read, by the engine or the import"},
        {"ALongLineShownInPart", "a\n" + longLine + "\n", {1}, false, 2,
         "the engine reads no further than line 1, where the file's last item ends; the 1 line of data from here on "
         "(\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\") is not read, by the engine or the import"},
        {"NoReaderReadTheFile", "a\nb\n", {}, false, 0, nullptr},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const LinesLeftCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QLatin1String(c.what) + QStringLiteral(".dat"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
        file.close();
        ModflowInputReader::forgetLinesRead();
        for (int r = 0; r < c.readersTake.size(); ++r) {
            QFile read(path);
            ASSERT_TRUE(read.open(QIODevice::ReadOnly | QIODevice::Text));
            QTextStream in(&read);
            ModflowInputReader reader(in, path);
            reader.setCarriageReturnEndsLines(true);
            QString line;
            for (int i = 0; i < c.readersTake.at(r); ++i)
                ASSERT_TRUE(reader.next(line));
            if (c.lastGivenBack && r + 1 == c.readersTake.size())
                reader.pushBack(line);
        }
        const QString expected =
            c.warning ? ModflowInputReader::location(path, c.line) + QStringLiteral(": ") + QLatin1String(c.warning)
                      : QString();
        EXPECT_EQ(ModflowInputReader::linesLeftWarning(path).toStdString(), expected.toStdString());
        // Said once: the lines are read now.
        EXPECT_TRUE(ModflowInputReader::linesLeftWarning(path).isEmpty());
    }
}

}  // namespace
