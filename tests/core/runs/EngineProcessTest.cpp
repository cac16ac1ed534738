// An engine run as a child process, with stand-in engines made of shell scripts: the outcomes,
// the answers on standard input, the output lines of both channels, and a start that does not
// copy the program's memory.
#include "support/TestSupport.h"
#include "support/UnitFileLinks.h"
#include "core/files/FileFunctions.h"
#include "core/runs/EngineProcess.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace testsupport;

namespace {

constexpr int kRunLimitMs = 30000;

struct Ended {
    EngineProcess::Outcome outcome;
    QStringList output;
    QStringList errors;
    int startedSignals;
    int finishedSignals;
};

class EngineProcessTest : public ::testing::Test
{
protected:
    QString engine(const QByteArray& script)
    {
        const QString path = folder.filePath("engine.sh");
        writeWholeFile(path, "#!/bin/sh\n" + script);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    Ended run(EngineProcess::Request request)
    {
        if (request.workingFolder.isEmpty())
            request.workingFolder = folder.path();
        EngineProcess process;
        Ended result{};
        QObject::connect(&process, &EngineProcess::outputLine, [&result](const QString& line, bool standardError) {
            (standardError ? result.errors : result.output) << line;
        });
        QSignalSpy started(&process, &EngineProcess::started);
        QSignalSpy finished(&process, &EngineProcess::finished);
        EXPECT_TRUE(process.start(request));
        if (finished.isEmpty())
            finished.wait(kRunLimitMs);
        result.outcome = process.outcome();
        result.startedSignals = started.count();
        result.finishedSignals = finished.count();
        return result;
    }

    QTemporaryDir folder;
};

TEST_F(EngineProcessTest, OutcomesFollowTheExitTheSignalAndTheSuccessLine)
{
    using Outcome = EngineProcess::Outcome;
    struct Case {
        const char* what;
        QByteArray script;
        QStringList successTexts;
        Outcome expected;
    };
    const Case cases[] = {
        {"exit 0 with the line", "echo ' Normal termination of simulation'\n", {"Normal termination"}, Outcome::Normal},
        {"exit 0 with the second of two lines", "echo ' Normal completion of GSFLOW'\n",
         {"Normal termination", "Normal completion of GSFLOW"}, Outcome::Normal},
        {"exit 0, no line asked for", "exit 0\n", {}, Outcome::Normal},
        {"exit 0 without the line", "echo 'stopped early'\n", {"Normal termination"}, Outcome::Failed},
        {"exit 0 without either line", "echo 'stopped early'\n", {"Normal termination", "Normal completion"},
         Outcome::Failed},
        {"exit code 3", "echo ' Normal termination'\nexit 3\n", {"Normal termination"}, Outcome::Failed},
        {"ended by a signal", "kill -SEGV $$\n", {}, Outcome::Crashed},
    };
    for (const Case& c : cases) {
        const Ended result = run({engine(c.script), {}, {}, {}, c.successTexts, 0});
        EXPECT_EQ(result.outcome, c.expected) << c.what;
        EXPECT_EQ(result.finishedSignals, 1) << c.what;
    }
}

TEST_F(EngineProcessTest, AProgramThatCannotStartEndsOnceAsAStartFailure)
{
    const QString badInterpreter = engine("");
    writeWholeFile(badInterpreter, "#!/no/such/interpreter\n");
    for (const QString& program : {folder.filePath("no-such-engine"), QStringLiteral("no-such-engine-on-path"), badInterpreter}) {
        EngineProcess process;
        int errors = 0;
        QObject::connect(&process, &EngineProcess::errorOccurred, [&errors] { ++errors; });
        QSignalSpy finished(&process, &EngineProcess::finished);
        ASSERT_TRUE(process.start({program, {}, folder.path(), {}, {}, 0}));
        // Callers wait for the end of a run that is on: the failure is its end, from the event loop.
        EXPECT_TRUE(process.isRunning());
        ASSERT_TRUE(finished.wait(kRunLimitMs)) << program.toStdString();
        EXPECT_EQ(process.outcome(), EngineProcess::Outcome::StartFailed);
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(process.outcomeText().startsWith("The engine could not be started: ")) << process.outcomeText().toStdString();
        EXPECT_FALSE(process.isRunning());
    }
}

TEST_F(EngineProcessTest, TheEngineReadsItsAnswersInItsFolderAndBothChannelsComeLineByLine)
{
    writeWholeFile(folder.filePath("model.nam"), "LIST 2 model.lst\n");
    // A long answer, more than a pipe holds, must arrive whole.
    const QByteArray longAnswer(200000, 'x');
    const Ended result = run({engine("read name\nread long\ncat \"$name\"\necho \"${#long}\"\necho 'to stderr' >&2\n"
                                   "printf 'last words without a terminator'\n"),
                            {},
                            {},
                            "model.nam\n" + longAnswer + "\n",
                            {},
                            0});
    EXPECT_EQ(result.outcome, EngineProcess::Outcome::Normal);
    EXPECT_EQ(result.output, QStringList({"LIST 2 model.lst", "200000", "last words without a terminator"}));
    EXPECT_EQ(result.errors, QStringList({"to stderr"}));
    EXPECT_EQ(result.startedSignals, 1);
}

// The engine writes its listing and its log and stops without its line of success; the cause
// is the console's error line, else the first of its own files, in the request's order, that
// names one, and the message says which file it is.
TEST_F(EngineProcessTest, AFailedRunQuotesTheFirstOwnFileThatNamesTheCauseWhenTheConsoleNamesNone)
{
    const QByteArray files = "printf ' ELEVATIONS READ\\n\\n' > run.lst\n"
                             "printf 'Read the grid\\n ERROR: the grid file is empty\\n' > run.log\n";
    const struct {
        const char* what;
        QByteArray console;
        QStringList reportFiles;
        QString text;
    } cases[] = {
        {"the log after a listing without a cause", "echo ' Run start'\n", {"run.lst", "run.log"},
         "\nThe engine reported in \"run.log\": ERROR: the grid file is empty"},
        {"a file that is not there is passed over", "echo ' Run start'\n", {"missing.lst", "run.log"},
         "\nThe engine reported in \"run.log\": ERROR: the grid file is empty"},
        {"the console's cause first", "echo ' *** ERROR OPENING FILE \"a.dis\"'\n", {"run.log"},
         "\nThe engine reported: *** ERROR OPENING FILE \"a.dis\""},
        {"no file names a cause", "echo ' Run start'\n", {"run.lst"}, "\nThe engine's last message: Run start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        EngineProcess::Request request{engine(files + c.console), {}, folder.path(), {}, {"Normal termination"}, 0};
        request.reportFiles = c.reportFiles;
        ASSERT_TRUE(process.start(request));
        ASSERT_TRUE(finished.wait(kRunLimitMs));
        EXPECT_EQ(process.outcome(), EngineProcess::Outcome::Failed);
        EXPECT_EQ(process.outcomeText(), "The run failed: the engine ended without \"Normal termination\"." + c.text);
    }
}

// A run that ends normally still says so, and quotes what its listing warns of (a lake gone dry
// is no normal result to pass over) and the error lines it printed. A listing without warnings
// adds nothing, and a failed run quotes its cause, not the warnings.
TEST_F(EngineProcessTest, ANormalEndQuotesTheWarningsOfTheListing)
{
    const QByteArray listing = "printf '     0  LAKE CELLS ARE DRY.\\n ..........LAKE  1 IS DRY..........\\n' > run.lst\n";
    const struct {
        const char* what;
        QByteArray script;
        EngineProcess::Outcome outcome;
        QString text;
    } cases[] = {
        {"a dry lake", listing + "echo ' Normal termination of simulation'\n", EngineProcess::Outcome::Normal,
         "The run ended normally.\nThe engine warned in \"run.lst\":\n  ..........LAKE 1 IS DRY.........."},
        {"no warnings", "printf '     0  LAKE CELLS ARE DRY.\\n' > run.lst\necho ' Normal termination of simulation'\n",
         EngineProcess::Outcome::Normal, "The run ended normally."},
        {"an error line on the console", listing + "echo 'ERROR: incorrect parameter size; file is p.par' >&2\n"
                                                   "echo ' Normal termination of simulation'\n",
         EngineProcess::Outcome::Normal,
         "The run ended normally.\nThe engine reported errors as it ran:\n  ERROR: incorrect parameter size; file is "
         "p.par\nThe engine warned in \"run.lst\":\n  ..........LAKE 1 IS DRY.........."},
        {"a failure", listing + "exit 3\n", EngineProcess::Outcome::Failed,
         "The run failed: the engine ended with exit code 3."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        EngineProcess::Request request{engine(c.script), {}, folder.path(), {}, {"Normal termination"}, 0};
        request.reportFiles = QStringList{"run.lst"};
        ASSERT_TRUE(process.start(request));
        ASSERT_TRUE(finished.wait(kRunLimitMs));
        EXPECT_EQ(process.outcome(), c.outcome);
        EXPECT_EQ(process.outcomeText(), c.text);
    }
}

// The engine opens a name file's files by the names as written, on a file system that tells
// letter cases apart: those names are the ones looked at for links, so a link inside a folder of
// capitals refuses the run as one at the top does.
TEST_F(EngineProcessTest, TheNameFilesFilesAreLookedAtForLinksByTheirNamesAsWritten)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim.txt");
    ASSERT_TRUE(writeWholeFile(victim, "precious"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("Out"));
    ASSERT_TRUE(QFile::link(victim, folder.filePath("Out/Heads.DAT")));
    ASSERT_TRUE(writeWholeFile(folder.filePath("m.nam"), "LIST 2 M.lst\r\nDATA 40 Out\\Heads.DAT REPLACE\r\n"));
    EXPECT_EQ(EngineProcess::nameFileNames(folder.path(), "m.nam"), (QStringList{"m.nam", "M.lst", "Out/Heads.DAT", "fort.*"}));

    EngineProcess::Request request;
    request.program = engine("echo written > Out/Heads.DAT\n");
    request.workingFolder = folder.path();
    request.files = EngineProcess::nameFileNames(folder.path(), "m.nam");
    EngineProcess process;
    QSignalSpy finished(&process, &EngineProcess::finished);
    EXPECT_TRUE(process.start(request));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(process.outcome(), EngineProcess::Outcome::Refused);
    EXPECT_TRUE(process.outcomeText().contains("Out/Heads.DAT (a link to " + victim + ")")) << process.outcomeText().toStdString();
    EXPECT_EQ(readWholeFile(victim), "precious");
}

// One reading of a name file gives a run's request what the two lists give, with the file of its
// first LIST entry and the types it lists; the reading of a pipe at its name waits on nothing.
TEST_F(EngineProcessTest, OneReadingOfTheNameFileGivesItsFilesListingAndTypes)
{
    ASSERT_TRUE(writeWholeFile(folder.filePath("m.nam"), "# LIST 1 not.lst\r\n\r\nLIST 2 M.lst\r\n  bas6 3 m.ba6\r\n"
                                                           "UZF 4 \"m.uzf\"\r\nLIST 5 second.lst\r\nDATA(BINARY) 30 m.hds"));
    const EngineProcess::NameFileFiles named = EngineProcess::readNameFile(folder.path(), "m.nam");
    EXPECT_EQ(named.files, EngineProcess::nameFileNames(folder.path(), "m.nam"));
    EXPECT_EQ(named.writtenFiles, EngineProcess::writtenFileNames(folder.path(), "m.nam"));
    EXPECT_EQ(named.writtenFiles, (QStringList{"M.lst", "m.ba6", "m.uzf", "second.lst", "m.hds"}));
    EXPECT_EQ(named.listFile, "M.lst");
    EXPECT_EQ(named.types, (QStringList{"list", "bas6", "uzf", "list", "data(binary)"}));

    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("p.nam")).constData(), 0600), 0);
    EXPECT_EQ(EngineProcess::readNameFile(folder.path(), "p.nam").files, (QStringList{"p.nam", "fort.*"}));
    EXPECT_TRUE(EngineProcess::readNameFile(folder.path(), "none.nam").files.isEmpty());
}

// A model folder from someone else whose name file, or whose MNW1 file's FILE: records, name files
// beside or outside it: the engine, which writes where the names lead, is never started there,
// and makeOwnFiles follows none of those names (a second name of the file beside it stays one).
TEST_F(EngineProcessTest, AnEngineIsNeverStartedOnNamesThatLeadOutOfItsFolder)
{
    QTemporaryDir outside;
    ASSERT_TRUE(QDir(outside.path()).mkpath("project/model"));
    const QString model = outside.filePath("project/model");
    const QString beside = outside.filePath("project/victim");
    const QString victim = outside.filePath("victim");
    for (const QString& path : {beside, victim})
        ASSERT_TRUE(writeWholeFile(path, "precious"));
    ASSERT_EQ(::link(QFile::encodeName(beside).constData(), QFile::encodeName(outside.filePath("second")).constData()), 0);
    const struct {
        const char* what;
        QByteArray nameFile;
        QByteArray mnw1;
        QString refused;
    } cases[] = {
        {"a DATA entry beside the model folder", "LIST 2 m.lst\r\nDATA 40 ../victim\r\n", "", "../victim"},
        {"a DATA entry outside the project folder", "LIST 2 m.lst\r\nDATA 40 ..\\..\\victim\r\n", "", "../../victim"},
        {"an absolute DATA entry", "LIST 2 m.lst\r\nDATA 40 " + victim.toUtf8() + "\r\n", "", victim},
        {"an MNW1 output", "LIST 2 m.lst\r\nMNW1 75 m.mnw1\r\n", "10 308 1\r\nSKIN\r\nFILE:../../victim BYNODE:318 ALLTIME\r\n",
         "../../victim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile(model + "/m.nam", c.nameFile));
        ASSERT_TRUE(writeWholeFile(model + "/m.mnw1", c.mnw1));
        EngineProcess::Request request;
        request.program = engine("for f in ../victim ../../victim; do echo written > \"$f\"; done\n");
        request.workingFolder = model;
        request.files = EngineProcess::nameFileNames(model, "m.nam");
        EXPECT_TRUE(request.files.contains(c.refused)) << request.files.join(' ').toStdString();
        EngineProcess process;
        ASSERT_TRUE(process.start(request));
        EXPECT_EQ(process.outcome(), EngineProcess::Outcome::Refused);
        EXPECT_TRUE(process.outcomeText().contains(c.refused + " (a name that leads out of the model folder)"))
            << process.outcomeText().toStdString();
        EXPECT_EQ(makeOwnFiles(model, {c.refused}), QStringList{c.refused + " (a name that leads out of the folder)"});
        EXPECT_EQ(readWholeFile(beside), "precious");
        EXPECT_EQ(readWholeFile(victim), "precious");
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(beside).constData(), &status), 0);
        EXPECT_EQ(status.st_nlink, 2u) << "the file beside is not made the folder's own";
    }
}

// A Fortran engine writes a unit its name file does not list to "fort.<unit>" (MODFLOW's budget
// on unit 308 where the output control saves it and no entry names the unit): a link there
// refuses the run, a second name of an outside file there is made the folder's own and a pipe
// removed before the engine writes, so the outside file keeps its bytes and no run waits.
TEST_F(EngineProcessTest, TheFileOfAUnitNoEntryListsIsTheFoldersOwnBeforeTheEngineWritesIt)
{
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim.txt");
    ASSERT_TRUE(writeWholeFile(folder.filePath("m.nam"), "LIST 2 m.lst\r\nBAS6 1 m.bas\r\n"));
    const QString unit = folder.filePath("fort.308");
    std::vector<testsupport::UnitFileLink> cases = testsupport::unitFileLinks(victim, unit);
    cases.push_back({"a pipe", [&] { return ::mkfifo(QFile::encodeName(unit).constData(), 0600) == 0; },
                     EngineProcess::Outcome::Normal});
    cases.push_back({"a link in capitals", [&] { return QFile::link(victim, folder.filePath("FORT.308")); },
                     EngineProcess::Outcome::Refused});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile(victim, "precious"));
        ASSERT_TRUE(c.make());
        EngineProcess::Request request;
        request.program = engine("echo budget > fort.308\n");
        request.files = EngineProcess::nameFileNames(folder.path(), "m.nam");
        const Ended ended = run(request);
        EXPECT_EQ(ended.outcome, c.outcome);
        EXPECT_EQ(readWholeFile(victim), "precious");
        if (c.outcome == EngineProcess::Outcome::Normal) {
            EXPECT_EQ(readWholeFile(unit), "budget\n");
        }
        for (const char* name : {"fort.308", "FORT.308"})
            QFile::remove(folder.filePath(name));
        QFile::remove(victim);
    }
}

TEST_F(EngineProcessTest, TheTimeOutAndTerminateStopARunningEngine)
{
    const Ended timedOut = run({engine("exec sleep 60\n"), {}, {}, {}, {}, 1});
    EXPECT_EQ(timedOut.outcome, EngineProcess::Outcome::TimedOut);

    EngineProcess process;
    QSignalSpy started(&process, &EngineProcess::started);
    QSignalSpy finished(&process, &EngineProcess::finished);
    ASSERT_TRUE(process.start({engine("exec sleep 60\n"), {}, folder.path(), {}, {}, 0}));
    ASSERT_TRUE(started.wait(kRunLimitMs));
    EXPECT_FALSE(process.start({engine("exit 0\n"), {}, folder.path(), {}, {}, 0})) << "a second run while one is on";
    process.terminate();
    ASSERT_TRUE(finished.wait(kRunLimitMs));
    EXPECT_EQ(process.outcome(), EngineProcess::Outcome::Terminated);
}

// A forked child shares the parent's pages copy-on-write: every page the program writes after
// the start then faults once. An engine started without copying the address space leaves them.
TEST_F(EngineProcessTest, StartingAnEngineLeavesTheProgramsMemoryUnshared)
{
    constexpr size_t kBytes = size_t(64) << 20, kPage = 4096;
    void* mapping = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapping, MAP_FAILED);
    madvise(mapping, kBytes, MADV_NOHUGEPAGE);
    auto* bytes = static_cast<volatile char*>(mapping);
    auto writeEveryPage = [&](char value) {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        for (size_t at = 0; at < kBytes; at += kPage)
            bytes[at] = value;
        getrusage(RUSAGE_SELF, &after);
        return after.ru_minflt - before.ru_minflt;
    };
    writeEveryPage(1);
    const Ended result = run({engine("exit 0\n"), {}, {}, {}, {}, 0});
    ASSERT_EQ(result.outcome, EngineProcess::Outcome::Normal);
    const long pages = long(kBytes / kPage);
    EXPECT_LT(writeEveryPage(2), pages / 8) << "the start copied the program's pages";
    munmap(mapping, kBytes);
}

}  // namespace
