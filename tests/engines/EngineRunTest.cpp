// The comparison helpers the engine tests stand on must notice the differences they exist for.
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

using namespace testsupport;

namespace {

// One time step in the two columns MODFLOW prints: cumulative volumes on the left, rates on the
// right. STORAGE, SPECIFIED FLOWS and IN - OUT give two values each, hence six entries; the
// PERCENT DISCREPANCY and TOTAL TIME lines must add none.
const char* const kListing =
    "  VOLUMETRIC BUDGET FOR ENTIRE MODEL AT END OF TIME STEP   10, STRESS PERIOD   1\n"
    "           IN:                                      IN:\n"
    "             STORAGE =           0.0000               STORAGE =           0.0000\n"
    "     SPECIFIED FLOWS =     1777065.2500       SPECIFIED FLOWS =        5849.1738\n"
    "          OUT:                                     OUT:\n"
    "            IN - OUT =         870.0000              IN - OUT =           2.2500\n"
    " PERCENT DISCREPANCY =           0.05     PERCENT DISCREPANCY =           0.04\n"
    "         TOTAL TIME 3.45600E+07 5.76000E+05  9600.0      400.00      1.0951\n";

TEST(EngineRunSupport, budgetsAreReadTermByTermAndCompared)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.lst");
    ASSERT_TRUE(writeWholeFile(path, kListing));
    const auto budgets = listingBudgets(path);
    ASSERT_EQ(budgets.size(), 6);
    // Entries go line by line, left column before right, so index 3 is the rate on the second
    // term's line. The residual at index 5 counts under OUT, the last heading above it.
    EXPECT_EQ(budgets[3].label, "step 10 period 1 | RATES IN | SPECIFIED FLOWS");
    EXPECT_DOUBLE_EQ(budgets[3].value, 5849.1738);
    EXPECT_EQ(budgets[5].label, "step 10 period 1 | RATES OUT | IN - OUT");

    auto changed = budgets;
    EXPECT_EQ(compareBudgets(budgets, changed), "");
    changed[3].value *= 1.00001;  // inside 1e-4
    EXPECT_EQ(compareBudgets(budgets, changed), "");
    // The two factors add up to about 1.00101, some ten times the tolerance of 1e-4.
    changed[3].value *= 1.001;
    EXPECT_NE(compareBudgets(budgets, changed), "");
    changed.removeLast();
    EXPECT_NE(compareBudgets(budgets, changed), "");
}

TEST(EngineRunSupport, binaryOutputsDifferOnlyWithinTolerance)
{
    QTemporaryDir dir;
    // Packs the values as raw four-byte floats in the machine's own byte order, without record
    // markers, so value i starts at byte 4 * i.
    auto floats = [](std::initializer_list<float> values) {
        QByteArray bytes(int(values.size() * 4), '\0');
        std::memcpy(bytes.data(), values.begin(), size_t(bytes.size()));
        return bytes;
    };
    const QString a = dir.filePath("a"), b = dir.filePath("b");
    ASSERT_TRUE(writeWholeFile(a, floats({1.0f, 2.5f, 100.0f})));
    ASSERT_TRUE(writeWholeFile(b, floats({1.0f, 2.5f, 100.001f})));
    EXPECT_EQ(compareBinaryOutputs(a, b), "");
    ASSERT_TRUE(writeWholeFile(b, floats({1.0f, 2.6f, 100.0f})));
    // The first path is the expected side and the second the one under test; the second float
    // starts at byte 4.
    EXPECT_EQ(compareBinaryOutputs(a, b), "byte 4: 2.6, expected 2.5");
    ASSERT_TRUE(writeWholeFile(b, floats({1.0f, 2.5f})));
    EXPECT_NE(compareBinaryOutputs(a, b), "");
}

// A stand-in engine: a shell script that prints what the system says of its process.
QString standInEngine(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = dir.filePath(name);
    // An empty path tells the caller that the script could not be written. The body has to bring
    // its own line ends.
    if (!writeWholeFile(path, "#!/bin/sh\n" + body))
        return {};
    // A newly written file lacks the execute bit, without which the system refuses to start it.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// The runs start without address-space randomisation, which a program started by the engine
// inherits (the personality flag ADDR_NO_RANDOMIZE, 0x0040000).
TEST(EngineRunSupport, EnginesStartWithoutAddressSpaceRandomisation)
{
    QTemporaryDir dir;
    const QString engine = standInEngine(dir, "engine", "cat /proc/self/personality\n");
    ASSERT_FALSE(engine.isEmpty());
    // The script ignores its argument; two entries show that each run of a batch gets the flag.
    // The shell starts cat as a child, so the printed value also proves the inheritance.
    const QVector<EngineRun> runs = runEngine(engine, {{dir.path(), "model.nam"}, {dir.path(), "other.nam"}});
    ASSERT_EQ(runs.size(), 2);
    for (const EngineRun& run : runs) {
        ASSERT_TRUE(run.started && run.exitCode == 0) << run.output.toStdString();
        bool ok = false;
        // The kernel prints the flags as bare hexadecimal digits and a newline, as in "00040000";
        // only the one bit is tested, as others may be set.
        const unsigned long flags = run.output.trimmed().toULong(&ok, 16);
        ASSERT_TRUE(ok) << run.output.toStdString();
        EXPECT_NE(flags & 0x0040000UL, 0UL) << run.output.toStdString();
    }
}

// A second release is taken from GV_ENGINE_DIR_ALT alone, never from PATH; without it the
// test says which variable to set.
TEST(EngineRunSupport, ASecondReleaseComesFromItsOwnFolder)
{
    QTemporaryDir first, second;
    ASSERT_FALSE(standInEngine(first, "mfnwt", "exit 0\n").isEmpty());
    const QString release = standInEngine(second, "mfnwt", "exit 0\n");
    // Both variables belong to the whole test process. The assertions that can leave the test
    // early stand before the first change, and the later checks are EXPECTs, so the restoring
    // lines are reached even after a failure.
    const QByteArray saved = qgetenv("GV_ENGINE_DIR_ALT"), savedPath = qgetenv("PATH");
    qputenv("PATH", first.path().toLocal8Bit() + ":" + savedPath);
    qunsetenv("GV_ENGINE_DIR_ALT");
    EXPECT_TRUE(secondReleasePath("mfnwt").isEmpty()) << "the PATH's program is the first release";
    EXPECT_EQ(missingSecondReleaseMessage("mfnwt"), "MODFLOW-NWT of a second release not found: set GV_ENGINE_DIR_ALT");
    qputenv("GV_ENGINE_DIR_ALT", second.path().toLocal8Bit());
    EXPECT_EQ(secondReleasePath("mfnwt"), release);
    EXPECT_TRUE(secondReleasePath("mf2005").isEmpty());
    qputenv("PATH", savedPath);
    // A null value means the variable was unset before, and it is removed again instead of being
    // left behind empty.
    if (saved.isNull())
        qunsetenv("GV_ENGINE_DIR_ALT");
    else
        qputenv("GV_ENGINE_DIR_ALT", saved);
}

}  // namespace
