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

TEST(ModflowInputReaderTest, ARealForAWholeNumberNamesItsKind)
{
    QString text = QStringLiteral("2.0 30\n");
    QTextStream in(&text);
    ModflowInputReader reader(in, QStringLiteral("test.wel"));
    reader.required(QStringLiteral("item 2"));
    try {
        reader.integer(QStringLiteral("2.0"), QStringLiteral("MXACTW"));
        ADD_FAILURE() << "taken";
    } catch (const ModflowReadError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("test.wel, line 1: \"2.0\" is not a whole number (expected MXACTW)"));
    }
}

TEST(ModflowInputReaderTest, RoomIsRefusedBeyondTheEnginesAndNamedFarFromTheRecords)
{
    EXPECT_TRUE(ModflowInputReader::roomProblem(QStringLiteral("MXACTW"), ModflowInputReader::kLargestRoom,
                                                QStringLiteral("wells"))
                    .isEmpty());
    EXPECT_EQ(ModflowInputReader::roomProblem(QStringLiteral("MXACTW"), 2147483647, QStringLiteral("wells")),
              QStringLiteral("MXACTW is 2147483647; the engine allocates room for that many wells at once and stops "
                             "without the memory (at most 100000000 are taken)"));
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
