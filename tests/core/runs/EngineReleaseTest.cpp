// Which release an engine is, from its own banner, and what a run does about a release's known
// fault, with stand-in engines made of shell scripts that print the real engines' banners: a
// MODFLOW-NWT 1.2.0 run of a model with UZF starts without address-space randomisation and says
// so, every other run keeps it.
#include "core/model/ModelTestProject.h"
#include "engines/StripModel.h"
#include "core/runs/EngineProcess.h"
#include "core/runs/EngineRelease.h"
#include "core/runs/ModflowRunSteps.h"
#include "core/runs/PestAgents.h"
#include "core/runs/PestRunSteps.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/personality.h>

using namespace testsupport;

namespace {

// The banners as the engines print them (MODFLOW-NWT's main program, MODFLOW-2005's).
const QByteArray kNwt120Banner =
    "\n                                  MODFLOW-NWT-SWR1\n"
    "    U.S. GEOLOGICAL SURVEY MODULAR FINITE-DIFFERENCE GROUNDWATER-FLOW MODEL\n"
    "                             WITH NEWTON FORMULATION\n"
    "                             Version 1.2.0 03/01/2020\n"
    "                    BASED ON MODFLOW-2005 Version 1.12.0 02/03/2017\n\n"
    "                    SWR1 Version 1.04.0 09/15/2016\n\n";
const QByteArray kNwt130Banner = QByteArray(kNwt120Banner)
                                     .replace("1.2.0 03/01/2020", "1.3.0 07/01/2022")
                                     .replace("1.04.0 09/15/2016", "1.05.0 03/10/2022");
const QByteArray kMf2005Banner =
    "\n                                  MODFLOW-2005\n"
    "    U.S. GEOLOGICAL SURVEY MODULAR FINITE-DIFFERENCE GROUND-WATER FLOW MODEL\n"
    "                             Version 1.12.01b 3/7/2019\n\n";

// GSFLOW's banner with its version line, as its runs print it first.
const QString kGsflowReleaseTitle = "Coupled Groundwater and Surface-water FLOW model (GSFLOW)";
const QString kGsflowReleaseBanner = "\n\n                          U.S. Geological Survey\n        " + kGsflowReleaseTitle +
                              "\n                         %1\n\n"
                              "    An integration of the Precipitation-Runoff Modeling System (PRMS)\n";

bool addressSpaceFixed(const QByteArray& personalityText)
{
    bool ok = false;
    const unsigned long flags = personalityText.trimmed().toULong(&ok, 16);
    return ok && (flags & ADDR_NO_RANDOMIZE) != 0;
}

class EngineReleaseTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // An engine that prints `banner`, counts its starts in "starts.txt" beside itself and, given a
    // name file at its prompt as the program gives it, writes the personality it runs with.
    QString engine(const QString& name, const QByteArray& banner)
    {
        const QString path = folder.filePath(name);
        const QByteArray script = "#!/bin/sh\necho start >> '" + QFile::encodeName(folder.filePath("starts.txt")) +
                                  "'\nprintf '%s' '" + banner + "'\necho ' Enter the name of the NAME FILE: '\n"
                                  "read name || exit 2\ncat /proc/self/personality > personality.txt\n"
                                  "echo ' Normal termination of simulation'\n";
        EXPECT_TRUE(writeWholeFile(path, script));
        EXPECT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return path;
    }
    int starts() const { return readWholeFile(folder.filePath("starts.txt")).count("start"); }

    BasicPackageClasses classes;
};

TEST_F(EngineReleaseTest, TheBannerNamesTheEngineAndItsRelease)
{
    const struct {
        const char* what;
        QByteArray banner;
        QString title, version, name;
        bool faulty;
    } cases[] = {
        {"MODFLOW-NWT 1.2.0", kNwt120Banner, "MODFLOW-NWT-SWR1", "1.2.0", "MODFLOW-NWT 1.2.0", true},
        {"MODFLOW-NWT 1.3.0", kNwt130Banner, "MODFLOW-NWT-SWR1", "1.3.0", "MODFLOW-NWT 1.3.0", false},
        {"MODFLOW-2005 (a letter after the number)", kMf2005Banner, "MODFLOW-2005", "1.12.01b", "MODFLOW-2005 1.12.01b",
         false},
        {"GSFLOW 1.2.2", kGsflowReleaseBanner.arg("Version 1.2.2 02/23/2018").toLatin1(), kGsflowReleaseTitle, "1.2.2",
         "GSFLOW 1.2.2", false},
        {"GSFLOW 2.2.1 (a colon after the word)", kGsflowReleaseBanner.arg("Version: 2.2.1 09/28/2021").toLatin1(),
         kGsflowReleaseTitle, "2.2.1", "GSFLOW 2.2.1", false},
        {"no version line", "MODFLOW-NWT-SWR1\n Enter the name of the NAME FILE:\n", "MODFLOW-NWT-SWR1", "",
         "MODFLOW-NWT", false},
        {"nothing printed", "", "", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EngineRelease release = EngineRelease::fromBanner(QString::fromLatin1(c.banner));
        EXPECT_EQ(release.title, c.title);
        EXPECT_EQ(release.version, c.version);
        EXPECT_EQ(release.name(), c.name);
        EXPECT_EQ(release.known(), !c.version.isEmpty());
        EXPECT_EQ(release.leavesUzfFlagUnset(), c.faulty);
    }
}

// The program is started once for its banner; a program file changed since is read again.
TEST_F(EngineReleaseTest, TheReleaseIsReadOncePerProgramFile)
{
    const QString program = engine("mfnwt", kNwt120Banner);
    EXPECT_EQ(EngineRelease::of(program).name(), "MODFLOW-NWT 1.2.0");
    EXPECT_EQ(EngineRelease::of(program).name(), "MODFLOW-NWT 1.2.0");
    EXPECT_EQ(starts(), 1) << "the second look is answered from what the first read";

    // Another release put at the same path (the same size: only its time of change tells).
    engine("mfnwt", kNwt130Banner);
    QFile changed(program);
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    ASSERT_TRUE(changed.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    changed.close();
    EXPECT_EQ(EngineRelease::of(program).name(), "MODFLOW-NWT 1.3.0");
    EXPECT_EQ(starts(), 2);

    EXPECT_FALSE(EngineRelease::of(folder.filePath("missing")).known());
    EXPECT_FALSE(EngineRelease::of(QString()).known());
}

// The run the interface starts (the run steps' request, EngineProcess): only MODFLOW-NWT 1.2.0 on
// a model whose name file lists UZF runs without randomisation, and its output and outcome say
// why and name the release that mends it.
TEST_F(EngineReleaseTest, OnlyARunOfTheFaultyReleaseWithUzfHasAFixedAddressSpace)
{
    ASSERT_FALSE(addressSpaceFixed(readWholeFile("/proc/self/personality")))
        << "the tests themselves must run with randomisation for its absence to show in a child";
    auto model = makeStripModel("m1", folder.path(), 3);
    ASSERT_TRUE(model);
    const QString modelFolder = model->GetModelFolder(false);
    ASSERT_TRUE(QDir().mkpath(modelFolder));
    const QByteArray withUzf = "LIST 2 modflow.list\nBAS6 1 modflow.ba6\nUZF 19 modflow.uzf\n";
    const QByteArray withoutUzf = "LIST 2 modflow.list\nBAS6 1 modflow.ba6\n";
    const struct {
        const char* what;
        QString program;
        QByteArray nameFile;
        bool fixed;
        const char* release = "MODFLOW-NWT 1.2.0";  // as the banner of the run names it
    } cases[] = {
        {"MODFLOW-NWT 1.2.0 with UZF", engine("nwt120", kNwt120Banner), withUzf, true},
        {"MODFLOW-NWT 1.2.0 with UZF in a comment-led name file",
         folder.filePath("nwt120"), "# a comment\n" + withUzf, true},
        {"MODFLOW-NWT 1.2.0 without UZF", folder.filePath("nwt120"), withoutUzf, false},
        {"MODFLOW-NWT 1.2.0 with UZF only in a comment", folder.filePath("nwt120"), withoutUzf + "#UZF 19 modflow.uzf\n",
         false},
        {"MODFLOW-NWT 1.3.0 with UZF", engine("nwt130", kNwt130Banner), withUzf, false, "MODFLOW-NWT 1.3.0"},
        {"MODFLOW-2005 with UZF", engine("mf2005", kMf2005Banner), withUzf, false, "MODFLOW-2005 1.12.01b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile(modelFolder + "/modflow.nam", c.nameFile));
        QFile::remove(modelFolder + "/personality.txt");
        const EngineProcess::Request request = ModflowRunSteps::modflowRequest(model->GetModelFolder(true), model->projectFolderPath(), c.program, 0);
        EXPECT_EQ(request.fixedAddressSpace, c.fixed);
        EngineProcess process;
        QStringList lines;
        QObject::connect(&process, &EngineProcess::outputLine, [&lines](const QString& line, bool) { lines << line; });
        QSignalSpy finished(&process, &EngineProcess::finished);
        ASSERT_TRUE(process.start(request));
        ASSERT_TRUE(finished.count() == 1 || finished.wait(30000));
        ASSERT_EQ(process.outcome(), EngineProcess::Outcome::Normal) << process.outcomeText().toStdString();
        const QByteArray personality = readWholeFile(modelFolder + "/personality.txt");
        ASSERT_FALSE(personality.isEmpty());
        EXPECT_EQ(addressSpaceFixed(personality), c.fixed) << personality.toStdString();
        const QString told = "MODFLOW-NWT 1.2.0 leaves its UZF package's CAPILLARYUZET flag unset";
        EXPECT_EQ(lines.value(0).startsWith(told), c.fixed) << lines.join('\n').toStdString();
        EXPECT_EQ(process.outcomeText().contains(told), c.fixed) << process.outcomeText().toStdString();
        // Every run names the release its banner printed, the one of a known fault before its note.
        const QString releaseLine = QString("\nThe engine's release: %1.").arg(c.release);
        EXPECT_EQ(process.releaseLine(), releaseLine.mid(1));
        EXPECT_TRUE(process.outcomeText().contains(releaseLine + (c.fixed ? "\n" + told : QString())))
            << process.outcomeText().toStdString();
        if (c.fixed) {
            EXPECT_TRUE(lines.value(0).contains("started without address-space randomisation"));
            EXPECT_TRUE(lines.value(0).endsWith("MODFLOW-NWT 1.3.0 mends this fault.")) << lines.value(0).toStdString();
            EXPECT_TRUE(process.outcomeText().startsWith("The run ended normally.\n"));
        }
    }
}

// PEST's model command starts the flow engine itself: PEST (and the agents this machine runs)
// start without randomisation for the faulty release on a model with UZF, and the engine runs
// they start take it from them; the stand-ins run the engine as the model command does.
TEST_F(EngineReleaseTest, PestAndItsAgentsPassAFixedAddressSpaceToTheEngineOfTheFaultyRelease)
{
    auto model = makeStripModel("m1", folder.path(), 3);
    ASSERT_TRUE(model);
    const QString modelFolder = model->GetModelFolder(false);
    const QString agentFolder = modelFolder + "/PestAgent1";
    ASSERT_TRUE(QDir().mkpath(agentFolder));
    const QByteArray withUzf = "LIST 2 modflow.list\nBAS6 1 modflow.ba6\nUZF 19 modflow.uzf\n";
    const struct {
        const char* what;
        QString engine;
        QByteArray nameFile;
        bool fixed;
    } cases[] = {
        {"MODFLOW-NWT 1.2.0 with UZF", engine("nwt120", kNwt120Banner), withUzf, true},
        {"MODFLOW-NWT 1.2.0 without UZF", folder.filePath("nwt120"), "LIST 2 modflow.list\n", false},
        {"MODFLOW-NWT 1.3.0 with UZF", engine("nwt130", kNwt130Banner), withUzf, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeWholeFile(modelFolder + "/modflow.nam", c.nameFile));
        const QByteArray runsTheEngine = "#!/bin/sh\nprintf 'modflow.nam\\n' | '" + QFile::encodeName(c.engine) + "'\n";
        const QString pest = folder.filePath("pest");
        ASSERT_TRUE(writeWholeFile(pest, runsTheEngine));
        ASSERT_TRUE(QFile::setPermissions(pest, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QFile::remove(modelFolder + "/personality.txt");
        const EngineProcess::Request request = PestRunSteps::pestRequest(pest, modelFolder, c.engine);
        EXPECT_EQ(request.fixedAddressSpace, c.fixed);
        EXPECT_EQ(request.releaseNote.contains("PEST (with the agents this machine runs) was started without "
                                               "address-space randomisation"),
                  c.fixed)
            << request.releaseNote.toStdString();
        EXPECT_EQ(PestRunSteps::beopestMasterRequest(pest, modelFolder, 4004, c.engine).fixedAddressSpace, c.fixed);
        EXPECT_FALSE(PestRunSteps::pestRequest(pest, modelFolder).fixedAddressSpace) << "no flow engine named";
        EngineProcess process;
        QSignalSpy finished(&process, &EngineProcess::finished);
        ASSERT_TRUE(process.start(request));
        ASSERT_TRUE(finished.count() == 1 || finished.wait(30000));
        ASSERT_FALSE(readWholeFile(modelFolder + "/personality.txt").isEmpty()) << "PEST ran the engine";
        EXPECT_EQ(addressSpaceFixed(readWholeFile(modelFolder + "/personality.txt")), c.fixed);

        ASSERT_TRUE(writeWholeFile(agentFolder + "/modflow.nam", c.nameFile));
        ASSERT_TRUE(writeWholeFile(agentFolder + "/beopest_agent.sh", runsTheEngine));
        QFile::remove(agentFolder + "/personality.txt");
        PestAgents agents;
        ASSERT_TRUE(agents.start({agentFolder}, request.fixedAddressSpace).isEmpty());
        QDeadlineTimer deadline(30000);
        while (agents.runningCount() > 0 && !deadline.hasExpired())
            QTest::qWait(20);
        ASSERT_FALSE(readWholeFile(agentFolder + "/personality.txt").isEmpty()) << "the agent ran the engine";
        EXPECT_EQ(addressSpaceFixed(readWholeFile(agentFolder + "/personality.txt")), c.fixed);
    }
}

}  // namespace
