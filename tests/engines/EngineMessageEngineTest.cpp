// The engines on broken copies of the fixtures, through the program's process control: a failed
// run quotes the engine's error line, not its last words.
#include "runs/EngineProcess.h"
#include "runs/ModflowRunSteps.h"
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
    const char* nameFile;
    std::function<void(const QString& folder)> breakIt;
    QString quoted;
};

// Runs the engine on a copy of the fixture broken as the case says; the outcome's text.
QString failedRunText(const QString& engine, const Breakage& b, QString* engineMessage)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("model");
    EXPECT_TRUE(copyFixtureFolder(b.fixture, folder));
    b.breakIt(folder + "/");
    EngineProcess process;
    EngineProcess::Request request;
    request.program = enginePath(engine);
    request.arguments = QStringList{b.nameFile};
    request.nameFile = b.nameFile;
    request.workingFolder = folder;
    request.successText = engine == "mf2005" ? ModflowRunSteps::kNormalTermination : "Program completed";
    request.timeoutSeconds = 120;
    QSignalSpy finished(&process, &EngineProcess::finished);
    EXPECT_TRUE(process.start(request));
    if (finished.isEmpty())
        finished.wait(150000);
    EXPECT_EQ(process.outcome(), EngineProcess::Outcome::Failed);
    *engineMessage = process.engineMessage();
    return process.outcomeText();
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
        const QString text = failedRunText(engine, b, &message);
        EXPECT_EQ(message, b.quoted);
        EXPECT_TRUE(text.endsWith("\nThe engine reported: " + b.quoted)) << text.toStdString();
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

// SFR2 tells the reaches below their cells only in the listing and ends with a bare STOP.
TEST(EngineMessageEngineTest, Mf2005QuotesAnErrorToldOnlyInTheListing)
{
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    checkBreakages("mf2005", {{"a stream segment's end below its cells", "mf2005/testsfr2", "testsfr2.nam",
                               [](const QString& folder) {
                                   const QString sfr = folder + "testsfr2.sfr";
                                   QByteArray text = readWholeFile(sfr);
                                   const QByteArray elevationDown = "0.5  110.";
                                   ASSERT_EQ(text.count(elevationDown), 1);
                                   writeWholeFile(sfr, text.replace(elevationDown, "0.5  -500."));
                               },
                               "MODEL STOPPING DUE TO REACH ALTITUDE ERROR"}});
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

}  // namespace
