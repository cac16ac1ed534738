#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// Running the engines on model folders and comparing what they wrote with a reference run.
// The engines are separate programs: a test takes them from the folder GV_ENGINE_DIR names, else
// from PATH, and is skipped without them (GV_SKIP_WITHOUT_ENGINE). A test of what releases of an
// engine read differently runs a second release as well, from the folder GV_ENGINE_DIR_ALT names
// (GV_SKIP_WITHOUT_SECOND_RELEASE).
namespace testsupport {

// One entry of a listing's volumetric budget: "STORAGE" in the "IN" column of the rates, ...
struct BudgetEntry {
    QString label;  // the step, the section and the term, e.g. "step 10 period 1 | RATES IN | STORAGE"
    double value = 0.0;
};

struct EngineRun {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    QString output;  // standard output and error together
    bool normalTermination() const;
    // The line of the output that says how the run ended: the run-time's report of an error, a
    // signal or a failed allocation, or the engine's own stop or error, else its last line.
    QString endLine() const;
};

// The engine `program` ("mf2005", "mfnwt", "mt3dusgs", "mp7", "zonbud") in GV_ENGINE_DIR, else
// on PATH; empty when neither has a program of that name that can run.
QString enginePath(const QString& program);
QString mf2005Path();

// The engine `program` of a second release, in the folder GV_ENGINE_DIR_ALT names (never from
// PATH, which holds the first); empty without it.
QString secondReleasePath(const QString& program);

// The line a test skipped for want of the engine prints: "MODFLOW-2005 not found: set GV_ENGINE_DIR".
QString missingEngineMessage(const QString& program);
// "MODFLOW-NWT of a second release not found: set GV_ENGINE_DIR_ALT".
QString missingSecondReleaseMessage(const QString& program);

// How the engine gets its name file: as the one argument, or as the program gives it, the
// answer to the engine's prompt on standard input ("modflow.nam\r\n").
enum class NameFileGiven { AsArgument, AtPrompt };

// The time the engine runs of one call may take together, well inside a test's own limit: an
// engine that stops to ask for more (its standard input is closed once the name is given) or
// hangs is killed, and its run fails instead of the test waiting for its limit.
constexpr int kEngineTimeoutMs = 300000;

// What an engine run may take of the machine: its memory (address space) and the size of each
// file it writes; 0 for no bound. A run beyond them stops (an allocation fails, a write ends it).
struct EngineLimits {
    qint64 memoryBytes = 0;
    qint64 fileBytes = 0;
};

// The memory the tests' imports take the machine to have (ModflowInputReader::takeMachineMemoryAs,
// set by the tests' mains), whatever the machine running them has: a damaged count is taken or
// refused alike everywhere.
constexpr qint64 kTestMachineMemory = qint64(6) << 30;

// The limits of the runs of damaged copies, which may ask the engine for tens of gigabytes or
// print a table for ever: the machine's memory and disk stay the other tests'. 7 GiB is above the
// 6 GiB the tests' import takes the machine to have, with room for the engine's other arrays,
// so that the engine stops on what the import refuses as it stops on a machine without that
// memory, and runs what it takes (it allocates the room of a count, and touches only what the
// records fill).
constexpr EngineLimits kDamagedCopyLimits = {kTestMachineMemory + (qint64(1) << 30), qint64(1) << 30};

// Starts the engine on every (folder, name file) pair at once and waits for all of them.
// `program` is a name enginePath looks up, or the absolute path of the program. Each run starts
// without the address-space randomisation of the system, so that a release that reads memory it
// never set (MODFLOW-NWT 1.2.0's UZF package reads its CAPILLARYUZET flag so, docs/engines.md)
// finds the same there in every run: two runs of the same input give the same answers.
QVector<EngineRun> runEngine(const QString& program, const QVector<QPair<QString, QString>>& folderAndNameFile,
                             int timeoutMs = kEngineTimeoutMs, NameFileGiven given = NameFileGiven::AsArgument,
                             EngineLimits limits = {});
QVector<EngineRun> runMf2005(const QVector<QPair<QString, QString>>& folderAndNameFile,
                             int timeoutMs = kEngineTimeoutMs);

// The files a name file lists, by file type ("LIST", "DATA(BINARY)", "BAS6" ...), in order.
QMap<QString, QStringList> nameFileEntries(const QString& nameFilePath);

// Every budget entry of every volumetric budget a listing prints, in order; the seawater-intrusion
// zone budgets are named "SWI zone <z> step <s> period <p>".
QVector<BudgetEntry> listingBudgets(const QString& listingPath);

// Compares two budgets entry by entry; returns an empty text when they agree within
// relativeTolerance (absoluteTolerance near zero), else the first difference.
QString compareBudgets(const QVector<BudgetEntry>& expected, const QVector<BudgetEntry>& actual,
                       double relativeTolerance = 1e-4, double absoluteTolerance = 1e-6);

// Compares two single-precision binary output files word by word: equal words agree, differing
// words must be close as floats. Returns an empty text when they agree, else the first difference.
QString compareBinaryOutputs(const QString& expectedPath, const QString& actualPath,
                             double relativeTolerance = 1e-4, double absoluteTolerance = 1e-6);

// The values of every array of a head file, record after record: a binary file (single
// precision, no record markers) or one saved with a format ("HEAD SAVE FORMAT (10F10.3) LABEL").
// Empty when the file cannot be read.
QVector<double> headFileValues(const QString& path);

// Compares the values of two head files of either form; empty when they agree in number and
// within the tolerances, else the first difference.
QString compareHeadFiles(const QString& expectedPath, const QString& actualPath, double relativeTolerance,
                         double absoluteTolerance);

}  // namespace testsupport

// Skips the running test, with the one line scripts/test counts, when the engine is not there.
#define GV_SKIP_WITHOUT_ENGINE(program)                                                          \
    if (testsupport::enginePath(program).isEmpty())                                              \
    GTEST_SKIP() << testsupport::missingEngineMessage(program).toStdString()

// The same for a second release of the engine (GV_ENGINE_DIR_ALT).
#define GV_SKIP_WITHOUT_SECOND_RELEASE(program)                                                  \
    if (testsupport::secondReleasePath(program).isEmpty())                                       \
    GTEST_SKIP() << testsupport::missingSecondReleaseMessage(program).toStdString()
