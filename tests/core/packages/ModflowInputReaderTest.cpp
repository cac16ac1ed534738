// The numbers of engine files as the engines read them: whole numbers are digits with a sign
// only, the program's own data files may write them as reals, and the counts of room the program
// writes its own of are named when they are far from the records a file holds.
#include "formats/ModflowInputReader.h"
#include "formats/ModflowReadError.h"

#include <gtest/gtest.h>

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
        {"abc", "\"abc\" is not a finite number (expected MXACTW)"},
        {"nan", "\"nan\" is not a finite number (expected MXACTW)"},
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

TEST(ModflowInputReaderTest, RoomIsRefusedBeyondTheEnginesAndNamedFarFromTheRecords)
{
    EXPECT_TRUE(ModflowInputReader::roomProblem(QStringLiteral("MXACTW"), ModflowInputReader::kLargestRoom,
                                                QStringLiteral("wells"), 16)
                    .isEmpty());
    EXPECT_EQ(ModflowInputReader::roomProblem(QStringLiteral("MXACTW"), 2147483647, QStringLiteral("wells"), 16),
              QStringLiteral("MXACTW is 2147483647; the engine allocates room for that many wells at once (at least 16 "
                             "bytes each, 34.4 GB in all) and stops without the memory (at most 100000000 are taken)"));
    struct RoomCase {
        qint64 room, most;
        bool far;
    };
    const RoomCase rooms[] = {{50, 8, false}, {80, 8, false}, {81, 8, true}, {0, 0, false}, {1, 0, true}, {-5, 0, true},
                          {1000000, 10, true}};
    for (const RoomCase& r : rooms)
        EXPECT_EQ(ModflowInputReader::roomFarFromRecords(r.room, r.most), r.far) << r.room << " of " << r.most;
}

}  // namespace
