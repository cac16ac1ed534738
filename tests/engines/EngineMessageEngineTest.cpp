// The engines on broken copies of the fixtures, through the program's process control: a failed
// run quotes the engine's error line, not its last words.
#include "core/runs/EngineProcess.h"
#include "core/runs/EngineReportFiles.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/ModpathRunSteps.h"
#include "core/runs/PestRunSteps.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace testsupport;

namespace {

struct Breakage
{
    const char* what;
    const char* fixture;
    const char* input;  // the name file, or MODPATH's simulation file
    std::function<void(const QString& folder)> breakIt;
    QString quoted;
    QString causeFile = {};  // the engine's own file the cause is read from; empty: its console
};

// Runs the engine on a copy of the fixture broken as the case says; the outcome's text.
QString failedRunText(const QString& engine, const Breakage& b, QString* engineMessage, QString* causeFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("model");
    EXPECT_TRUE(copyFixtureFolder(b.fixture, folder));
    b.breakIt(folder + "/");
    EngineProcess process;
    EngineProcess::Request request;
    request.program = enginePath(engine);
    request.arguments = QStringList{b.input};
    request.workingFolder = folder;
    if (engine == "mp7") {
        request.reportFiles = EngineReportFiles::ofModpathSimulation(folder, b.input);
        request.successTexts = QStringList{ModpathRunSteps::kNormalTermination};
    } else {
        request.reportFiles = EngineReportFiles::ofNameFile(folder, b.input);
        request.successTexts = QStringList{engine == "mf2005" ? ModflowRunSteps::kNormalTermination : "Program completed"};
    }
    request.timeoutSeconds = 120;
    QSignalSpy finished(&process, &EngineProcess::finished);
    EXPECT_TRUE(process.start(request));
    if (finished.isEmpty())
        finished.wait(150000);
    EXPECT_EQ(process.outcome(), EngineProcess::Outcome::Failed);
    *engineMessage = process.engineMessage();
    *causeFile = process.engineMessageFile();
    // The outcome ends with the release the engine's banner named; the verdict stands before it.
    QString text = process.outcomeText();
    const QString release = process.releaseLine();
    if (!release.isEmpty()) {
        EXPECT_TRUE(text.endsWith('\n' + release)) << text.toStdString();
        text.chop(release.size() + 1);
    }
    return text;
}

void prefixLinesOf(const QString& path, int fromLine)
{
    QList<QByteArray> lines = readWholeFile(path).split('\n');
    for (int i = fromLine; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            lines[i].prepend('x');
    writeWholeFile(path, lines.join('\n'));
}

void checkBreakages(const QString& engine, const QList<Breakage>& breakages)
{
    for (const Breakage& b : breakages) {
        SCOPED_TRACE(b.what);
        QString message;
        QString causeFile;
        const QString text = failedRunText(engine, b, &message, &causeFile);
        EXPECT_EQ(message, b.quoted);
        EXPECT_EQ(causeFile, b.causeFile);
        const QString reported = b.causeFile.isEmpty() ? "\nThe engine reported: " : "\nThe engine reported in \"" + b.causeFile + "\": ";
        EXPECT_TRUE(text.endsWith(reported + b.quoted)) << text.toStdString();
    }
}

TEST(EngineMessageEngineTest, Mf2005QuotesTheFileItCouldNotOpenOrRead)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    checkBreakages("mf2005",
                   {{"a file of the name file missing", "mf2005/bcf2ss", "bcf2ss.nam",
                     [](const QString& folder) { QFile::remove(folder + "bcf2ss.bc6"); },
                     "*** ERROR OPENING FILE \"bcf2ss.bc6\" ON UNIT    11"},
                    {"a record it cannot read", "mf2005/bcf2ss", "bcf2ss.nam",
                     [](const QString& folder) { prefixLinesOf(folder + "bcf2ss.wel", 1); },
                     "Fortran runtime error: Bad value during integer read (file 'bcf2ss.wel')"}});
}

// Replaces the one occurrence of what in a file of the folder.
void replaceOnce(const QString& path, const QByteArray& what, const QByteArray& by)
{
    QByteArray text = readWholeFile(path);
    ASSERT_EQ(text.count(what), 1) << path.toStdString();
    writeWholeFile(path, text.replace(what, by));
}

// SFR2 tells the reaches below their cells, and the reader a word that is no number, only in
// the listing; the console ends with its banner or a bare STOP.
TEST(EngineMessageEngineTest, Mf2005QuotesAnErrorToldOnlyInTheListingAndNamesTheListing)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    checkBreakages("mf2005",
                   {{"a stream segment's end below its cells", "mf2005/testsfr2", "testsfr2.nam",
                     [](const QString& folder) { replaceOnce(folder + "testsfr2.sfr", "0.5  110.", "0.5  -500."); },
                     "MODEL STOPPING DUE TO REACH ALTITUDE ERROR", "testsfr2.lst"},
                    {"a word where the well file has a number (free format, as the program writes it)", "mf2005/bcf2ss",
                     "bcf2ss.nam",
                     [](const QString& folder) {
                         replaceOnce(folder + "bcf2ss.ba6", "NO OPTIONS", "FREE");
                         replaceOnce(folder + "bcf2ss.wel", "         2        30", "        XX        30");
                     },
                     "FILE UNIT   12 : ERROR CONVERTING \"XX\" TO AN INTEGER IN LINE: XX        30", "bcf2ss.lst"}});
}

TEST(EngineMessageEngineTest, Mt3dusgsQuotesTheFileItCouldNotOpenAndItsOwnError)
{
    GV_SKIP_WITHOUT_ENGINE("mt3dusgs");
    checkBreakages("mt3dusgs",
                   {{"a package file missing", "mt3dusgs/p7", "p7_mt.nam",
                     [](const QString& folder) { QFile::remove(folder + "p7.dsp"); },
                     "Fortran runtime error: Cannot open file 'p7.dsp': No such file or directory"},
                    {"a broken transport file", "mt3dusgs/p7", "p7_mt.nam",
                     [](const QString& folder) { prefixLinesOf(folder + "p7.btn", 2); },
                     "ERROR: INVALID BTN PACKAGE INPUT KEYWORDS"}});
}

// MODPATH 7 tells a word where its basic data file has a number only in its listing, and ends
// without its line of success.
TEST(EngineMessageEngineTest, Mp7QuotesAnErrorToldOnlyInItsListing)
{
    GV_SKIP_WITHOUT_ENGINE("mp7");
    checkBreakages("mp7", {{"a word where the basic data file has a number", "mp7/ex01_mf2005", "ex01a_mf2005.mpsim",
                            [](const QString& folder) {
                                replaceOnce(folder + "ex01_mf2005.mpbas", "CONSTANT 1        IBOUNDMP Layer 2",
                                            "CONSTANT XX       IBOUNDMP Layer 2");
                            },
                            "FILE UNIT  112 : ERROR CONVERTING \"XX\" TO AN INTEGER IN LINE: CONSTANT XX       IBOUNDMP "
                            "Layer 2",
                            "ex01a_mf2005.mplist"}});
}

// PESTCHEK lists every error of a control file without parameters and groups under one heading;
// the run quotes the first of the list (NPAR on line 4), not its last line (NPARGP, or on some
// builds the control-data line, see engines.md).
TEST(EngineMessageEngineTest, PestchekQuotesTheFirstErrorItLists)
{
    GV_SKIP_WITHOUT_ENGINE("pestchek");
    QTemporaryDir dir;
    ASSERT_TRUE(writeWholeFile(dir.filePath("pest.pst"),
                               "pcf\n* control data\nrestart estimation\n0 1 0 0 1\n1 1 single point 1 0 0\n"
                               "5.0 2.0 0.3 0.01 10\n3.0 3.0 0.001\n0.1\n30 0.01 3 3 0.01 3\n1 1 1\n"
                               "* parameter groups\nPG1 relative 0.01 0.0 switch 2.0 parabolic\n* parameter data\n"
                               "* observation groups\nheadobs\n* observation data\nH0 10.0 1.0 headobs\n"
                               "* model command line\n./modelrun.bat\n* model input/output\nmodel.tpl model.in\n"
                               "model.ins model.out\n"));
    ASSERT_TRUE(writeWholeFile(dir.filePath("model.tpl"), "ptf #\n"));
    ASSERT_TRUE(writeWholeFile(dir.filePath("model.ins"), "pif #\nl1 [H0]1:10\n"));
    EngineProcess process;
    QSignalSpy finished(&process, &EngineProcess::finished);
    ASSERT_TRUE(process.start(PestRunSteps::pestchekRequest(enginePath("pestchek"), dir.path())));
    if (finished.isEmpty())
        finished.wait(60000);
    ASSERT_EQ(process.outcome(), EngineProcess::Outcome::Failed) << process.outcomeText().toStdString();
    EXPECT_EQ(process.engineMessage(), "Line 4 of file pest.pst: integer variable NPAR zero or negative.")
        << process.outcomeText().toStdString();
}

}  // namespace
