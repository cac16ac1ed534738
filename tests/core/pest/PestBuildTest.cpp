// The build of every PEST file: the observations and their instruction files, the inputs of
// mod2obs and the observation tools, the batch files, and a model run through "modelrun.bat"
// whose outputs PEST reads through the instruction files.
#include "core/pest/PestFileRules.h"
#include "core/model/ModelParts.h"
#include "core/pest/PestTestProject.h"
#include "core/streams/ZModflowSFR2Cell.h"
#include "core/model/ModelDataStore.h"
#include "core/pest/PestHeadObservationData.h"
#include "core/runs/PestRunSettings.h"
#include "core/runs/PestRunSteps.h"
#include "support/RecordingInteraction.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {


// The tests look for this with QStringList::count, which compares whole strings, so it has to
// equal the message the build gives to the last letter; a partial match counts as 0.
const QString kNoBores =
    QStringLiteral("Could not find any observation boreholes within the model grid with vaild observation data.");

// Applies the instructions of one PEST instruction file ("l1", "w" and "!name!") to a model
// output file, as PEST reads it: the value of each named observation.
QMap<QString, double> applyInstructions(const QStringList& instructions, const QStringList& output)
{
    // The cursor always stands within the line last reached by "l1". Traced on the line " P1 a b
    // 21" with "l1 w w w w !H0!": the first "w" finds a blank at position 0 and just skips it to
    // reach P1, the next three jump to a, b and 21, and "!H0!" reads 21. On a line that starts
    // without a blank the first "w" already leaves the first word, so the same instruction would
    // reach the fifth word.
    QMap<QString, double> values;
    int line = -1;
    int cursor = 0;
    for (int i = 1; i < instructions.size(); ++i) {
        for (const QString& item : instructions[i].split(' ', Qt::SkipEmptyParts)) {
            if (item == "l1") {
                ++line;
                cursor = 0;
                continue;
            }
            // QStringList::value gives an empty string for an index outside the list, so an output
            // file with too few lines does not crash here: the number read below is then empty,
            // its conversion fails and the EXPECT reports it.
            const QString text = output.value(line);
            if (item == "w") {
                while (cursor < text.size() && text[cursor] != ' ')
                    ++cursor;
                while (cursor < text.size() && text[cursor] == ' ')
                    ++cursor;
            } else if (item.startsWith('!')) {
                // The value runs to the next blank or the end of the line; the loop stops at
                // text.size(), so a number that ends the line is read whole.
                int end = cursor;
                while (end < text.size() && text[end] != ' ')
                    ++end;
                bool ok = false;
                // Dropping the first and last character turns "!H0!" into the key H0. A text that
                // is no number still enters the map, as 0, but the check below marks the test as
                // failed; a name met twice keeps its later value.
                values.insert(item.mid(1, item.size() - 2), text.mid(cursor, end - cursor).toDouble(&ok));
                EXPECT_TRUE(ok) << text.toStdString();
                // Leaving the cursor just behind the value lets further items of the same
                // instruction line carry on from there.
                cursor = end;
            }
        }
    }
    return values;
}

// Writes the text and then adds the owner's execute bit to whatever permissions the file has,
// which is why the file has to exist first. Tests start these files as programs, by path or
// through the batch files, and a file without that bit would count as not runnable.
void writeScript(const QString& path, const QByteArray& text)
{
    testsupport::writeWholeFile(path, text);
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

// Every test gets a fresh project: model, pest, dis, engines, pestRun, folder and modelFolder come
// from PestTestProject, and the constructor adds one estimated parameter. Observations are not
// part of the set-up; a test adds bores or a stream gage itself, or sets the observation counts in
// controlData where it calls a single writer without a build.
class PestBuild : public ::testing::Test, public PestTestProject
{
protected:
    // The set-up estimates recharge RCH_1, which a package uses: a build needs a parameter.
    PestBuild()
    {
        // The second of the six values is 0. The grid has two rows of three columns, so this is
        // the first row's column with index 1, the cell addStreamGage uses for the reach that must
        // be left out.
        ModelDataStore::writeDoubleList(model->m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, {1, 0, 1, 1, 1, 1});
        // The package is what makes RCH_1 count as used, and it gives the control file its pair
        // "pest.rch modflow.rch".
        new PestUsingPackage(model->packageParts(), PackageKind::RCH, "RCH", {"RCH_1@2"});
        PestParameter recharge;
        recharge.PARNME = "RCH_1";
        // The start value lies between the bounds, a factor of 1000 from each: 2 / 1000 = 0.002
        // and 2 x 1000 = 2000.
        recharge.PARVAL1 = 2.0;
        recharge.PARLBND = 0.002;
        recharge.PARUBND = 2000.0;
        pest->parameters->parameters = {recharge};
    }

    // Point a1 "P1" in layer 1 with one head and one drawdown; point a2 "W12" spread over layers
    // 2 and 3 (0.4 and 0.6) with heads out of time order, one missing, one before the first and
    // one after the last output time; a point outside the grid and an inactive one.
    void addBores()
    {
        // The sample arguments are day, value and an optional weight. Day 10 comes out as
        // 01/11/2000 in the sample files, ten days after 01/01/2000, and the drawdown's third
        // argument 2 becomes the weight in "D0 0.5 2 ddownobs". A sample without a weight gets 1.
        addPoint("a1", "P1", 5, 5, 0);
        storeSeries("a1", ZObservation::Head, {sample(10, 12.5)});
        storeSeries("a1", ZObservation::Drawdown, {sample(20, 0.5, 2)});
        // With -1 in place of a layer the list of fractions decides: 0 for the first layer leaves
        // it out, while 0.4 and 0.6 become the bores W12~2 and W12~3. The fractions add up to 1,
        // so the blended value stays a weighted mean.
        addPoint("a2", "W12", 15, 15, -1, {0, 0.4, 0.6});
        // Three of the six samples survive: days 10, 20 and 30 with 20, 30 and 40, in that order
        // whatever the order here. Days 5 and 35 fall outside the output times, and -99999 marks a
        // missing value. Day 20 stands twice, so dropping the missing one must not drop the valid
        // 30 of the same day.
        storeSeries("a2", ZObservation::Head,
                    {sample(30, 40), sample(5, 1), sample(20, -99999), sample(10, 20, 0.5), sample(35, 2), sample(20, 30)});
        // The grid is 30 wide and 20 high, so 100, 100 lies beyond it on both axes.
        addPoint("a3", "OUT", 100, 100, 0);
        storeSeries("a3", ZObservation::Head, {sample(10, 1)});
        // addPoint returns a reference to the stored point, so the flag set here reaches the
        // project. Its place lies within the grid's 30 by 20, which leaves the flag as the reason
        // to skip it.
        addPoint("a4", "OFF", 25, 5, 0).active = false;
        storeSeries("a4", ZObservation::Head, {sample(10, 1)});
    }
    // A stream gage at reach 2 of segment 1 (point s1 "GAUGE", flows at 10 and 30) and a gaged
    // reach whose cell is inactive.
    void addStreamGage()
    {
        // Adds the gage to the same model each time it is called; a test that calls it after a
        // first build therefore sees the gage from the next build on.
        auto* sfr = new GagedPackage(model->packageParts(), PackageKind::SFR2);
        ZModflowSFR2Cell reach;
        reach.iseg = 1;
        reach.ireach = 2;
        reach.isObservationPoint = true;
        // This is the point's id, not its name. The files written for reachprobe show the name,
        // GAUGE, so the build has to go from the reach to the point by this id.
        reach.observationPointName = "s1";
        reach.weight = 0.75;
        sfr->reaches << reach;
        // The same object is changed and appended again, so the second reach keeps the segment,
        // the gage flag, the point and the weight. What sets it apart is its number and its
        // column, and the expected "pest.streamreach" holds one line, for reach 2.
        reach.ireach = 3;
        reach.Column = 1;  // IBOUND 0
        sfr->reaches << reach;
        addPoint("s1", "GAUGE", 25, 15, 0);
        // Flow samples keep the order they are stored in, unlike the heads: F0 is the 6 of day 30
        // and F1 the 5 of day 10. The missing value of day 15 gets no observation and no number,
        // so the numbering has no gap.
        storeSeries("s1", ZObservation::Streamflow, {sample(30, 6), sample(10, 5), sample(15, -99999)});
    }
    // Runs the whole build and reads its log back whether it succeeded or not, so a test can check
    // why a build was refused. Clearing logText first keeps the text of an earlier build out of a
    // later check.
    bool build()
    {
        logText.clear();
        const bool built = pest->BuildInputFiles(engines, pestRun);
        logText = written("pest_build_log.txt");
        return built;
    }

    // The log of the latest build() call; a test that calls BuildInputFiles or one of the writers
    // directly leaves it unchanged.
    QString logText;
    // Collects what would be told to the person. The list grows over several builds in one test,
    // so a test that counts messages per case has to clear it first.
    testsupport::RecordingInteraction interaction;
};


// A set-up that would estimate nothing is no PEST problem (PEST and PESTCHEK refuse NPAR 0): the
// build writes no file but its log, which names why, as estimationProblem says it.
TEST_F(PestBuild, ASetUpThatEstimatesNoParameterIsRefusedNamingWhy)
{
    addBores();
    // The text is kept with plain line feeds, as estimationProblem returns it. The log ends its
    // lines with CR LF, so the comparison with the log replaces each "\n" before it searches.
    const QString noneActive = "No PEST parameter is active, so PEST would have nothing to estimate.\n"
                               "Switch on at least one parameter in the first column of PEST > Settings... > Parameters.";
    // A null name stands for an empty parameter list, whereas a name with active false gives a
    // list whose one parameter is switched off. Both must lead to the same text, while the third
    // case names the active but unused parameter, HK_3.
    const struct {
        const char* what;
        bool active;
        const char* name;
        QString problem;
    } cases[] = {
        {"no parameter at all", false, nullptr, noneActive},
        {"the parameter inactive", false, "RCH_1", noneActive},
        {"the active parameter used by no package", true, "HK_3",
         "No active PEST parameter (HK_3) is used by a package that takes part in the PEST run, so PEST would have "
         "nothing to estimate.\nGive a parameter's name to the values of a package that takes part, or switch on a "
         "parameter a package uses in PEST > Settings... > Parameters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this a control file already in the folder would make the check for its absence
        // fail for the wrong reason.
        QFile::remove(modelFolder + "pest.pst");
        pest->parameters->parameters.clear();
        if (c.name) {
            PestParameter parameter;
            parameter.PARNME = c.name;
            parameter.isActive = c.active ? 1 : 0;
            pest->parameters->parameters = {parameter};
        }
        // The problem is asked for directly and then looked for in the log of the build, so the
        // two cannot drift apart unnoticed.
        EXPECT_EQ(pest->estimationProblem(), c.problem);
        EXPECT_FALSE(build());
        EXPECT_TRUE(logText.contains(QString(c.problem).replace("\n", "\r\n"))) << logText.toStdString();
        EXPECT_FALSE(QFileInfo::exists(modelFolder + "pest.pst")) << "no control file of NPAR 0";
        EXPECT_TRUE(interaction.messages.isEmpty()) << "the caller tells the person";
    }
    // Relies on the last case having left one parameter in the list: HK_3, active and unused.
    // Renaming it to RCH_1, which the package of the set-up uses, is enough for the same project
    // to build, so the refusals above came from the parameters alone.
    pest->parameters->parameters.first().isActive = 1;
    pest->parameters->parameters.first().PARNME = "RCH_1";
    EXPECT_TRUE(pest->estimationProblem().isEmpty());
    EXPECT_TRUE(build()) << logText.toStdString();
    EXPECT_TRUE(QFileInfo::exists(modelFolder + "pest.pst"));
}

// Traces the bores through every file the build derives from them. Numbers run over the points in
// order and then over time: H0 for P1, H1 to H3 for W12 at days 10, 20 and 30, and a count of its
// own for drawdowns, D0. The points outside the grid and switched off must appear nowhere.
TEST_F(PestBuild, HeadAndDrawdownObservationsShareOneSelection)
{
    addBores();
    ASSERT_TRUE(build()) << logText.toStdString();
    expectPestRules(modelFolder);

    // The sections are compared as whole lists, so an extra line, or a line in another place,
    // fails as well as a missing one.
    const QMap<QString, QStringList> s = controlFileSections(crLfLines(modelFolder + "pest.pst"));
    EXPECT_EQ(s.value("observation groups"), QStringList({"headobs", "ddownobs"}));
    EXPECT_EQ(s.value("observation data"),
              QStringList({"H0 12.5 1 headobs", "H1 20 0.5 headobs", "H2 30 1 headobs", "H3 40 1 headobs",
                           "D0 0.5 2 ddownobs"}));
    // Each pair names the file PEST works with and then the model's file: the template before the
    // input it fills, the instructions before the output they read. There is no stream pair
    // because this project has no gage.
    EXPECT_EQ(s.value("model input/output"), QStringList({"pest.rch modflow.rch", "pest.headinstruction pest.headoutput",
                                                          "pest.drawdowninstruction pest.drawdownoutput"}));
    // One "l1" per observation means that the output needs exactly one line for each, in the same
    // order; one line too many would shift every later value to the wrong name.
    EXPECT_EQ(crLfLines(modelFolder + "pest.headinstruction"),
              QStringList({"pif #", "l1 w w w w !H0!", "l1 w w w w !H1!", "l1 w w w w !H2!", "l1 w w w w !H3!"}));
    EXPECT_EQ(crLfLines(modelFolder + "pest.drawdowninstruction"), QStringList({"pif #", "l1 w w w w !D0!"}));

    // A bore is written once for each layer it takes from, as name~layer, followed by that layer's
    // share. P1 lies in a single layer and has the share 1.
    EXPECT_EQ(crLfLines(modelFolder + "pest.boreinfo"), QStringList({"P1~1 1", "W12~2 0.4", "W12~3 0.6"}));
    // The y values are counted from the top of the grid, 2 x 10 = 20 high: 5 - 20 = -15 for P1 and
    // 15 - 20 = -5 for W12. The two W12 entries share a place and differ in the layer at the end.
    EXPECT_EQ(crLfLines(modelFolder + "pest.borecoordinate"),
              QStringList({"P1~1 5 -15 1", "W12~2 15 -5 2", "W12~3 15 -5 3"}));
    // The samples mod2obs interpolates at are the observations: tierblend's lines and the
    // instruction lines stay in step.
    EXPECT_EQ(crLfLines(modelFolder + "pest.boresamplehead"),
              QStringList({"P1~1 01/11/2000 00:00:00 12.5", "W12~2 01/11/2000 00:00:00 20",
                           "W12~2 01/21/2000 00:00:00 30", "W12~2 01/31/2000 00:00:00 40",
                           "W12~3 01/11/2000 00:00:00 20", "W12~3 01/21/2000 00:00:00 30",
                           "W12~3 01/31/2000 00:00:00 40"}));
    // Day 20 falls on 01/21/2000. The drawdown has a sample file of its own, so W12, which has no
    // drawdown, does not appear in it.
    EXPECT_EQ(crLfLines(modelFolder + "pest.boresampledrawdown"), QStringList({"P1~1 01/21/2000 00:00:00 0.5"}));

    const QByteArray answers = testsupport::readWholeFile(modelFolder + "pest.mod2obsheadinput");
    EXPECT_EQ(answers, QByteArray("pest.gridspecification\r\npest.borecoordinate\r\npest.borecoordinate\r\n"
                                  "pest.boresamplehead\r\nmodflow.head\r\nf\r\n9.9E+19\r\nd\r\n01/01/2000\r\n"
                                  "00:00:00\r\n3\r\n0.01\r\npest.mod2obsheadoutput"));
    // For the drawdowns the model file and the file to write differ; the answers between them are
    // the same as for the heads.
    EXPECT_TRUE(testsupport::readWholeFile(modelFolder + "pest.mod2obsdrawdowninput").endsWith("modflow.drawdown\r\nf\r\n9.9E+19\r\nd\r\n01/01/2000\r\n00:00:00\r\n3\r\n0.01\r\npest.mod2obsdrawdownoutput"));
    // The first line gives rows and then columns, 2 and 3. Equal widths are shortened to
    // count*width, so three columns of 10 become "3*10".
    EXPECT_EQ(crLfLines(modelFolder + "pest.gridspecification"), QStringList({"2 3", "0 0 0", "3*10", "2*10"}));
    // Without a gaged reach the reachprobe inputs are not written at all, rather than left empty.
    EXPECT_FALSE(QFile::exists(modelFolder + "pest.streamreach"));
    EXPECT_TRUE(interaction.messages.isEmpty()) << interaction.messages.join('|').toStdString();
}

// With HeadObsOption 0 the observations come from the times of the model's output instead of the
// observed samples. For these bores both ways must give the same four head lines, including the
// weight 0.5 at day 10.
TEST_F(PestBuild, CalculatedTimesTakeTheOutputTimesWithAnInterpolatedValue)
{
    addBores();
    pest->controlData->HeadObsOption = 0;
    ASSERT_TRUE(build()) << logText.toStdString();
    const QMap<QString, QStringList> s = controlFileSections(crLfLines(modelFolder + "pest.pst"));
    // P1 has one value at 10; W12 values at 10 to 30, with 20 taken from its valid value there.
    EXPECT_EQ(s.value("observation data").mid(0, 4),
              QStringList({"H0 12.5 1 headobs", "H1 20 0.5 headobs", "H2 30 1 headobs", "H3 40 1 headobs"}));
    // In this mode the sample line carries 0 where the other mode writes the observed 12.5. The
    // observed value is not lost: it still stands in the control file as H0.
    EXPECT_EQ(crLfLines(modelFolder + "pest.boresamplehead").first(), QStringLiteral("P1~1 01/11/2000 00:00:00 0"));
    expectPestRules(modelFolder);
}

// Without bores the bore files are not written; only a control file without any observation
// is told, once.
TEST_F(PestBuild, WithoutBoresOnlyASetUpWithoutAnyObservationIsToldOnce)
{
    engines.modflow2005 = "mf2005";
    // The point has a valid sample and is refused for its place alone, so the project has a bore
    // but nothing the build can use.
    addPoint("a3", "OUT", 100, 100, 0);
    storeSeries("a3", ZObservation::Head, {sample(10, 1)});
    // The cases build on each other in one project: the second adds the gage to what the first
    // left. Their order matters, because a gage cannot be taken out again here.
    const struct {
        const char* what;
        bool gaged;
        int told;
    } cases[] = {
        {"a bore outside the grid only", false, 1},
        {"and a stream gage", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.gaged)
            addStreamGage();
        // The recorder keeps the messages of the first build, which holds the one looked for;
        // without clearing, the second case would count 1 instead of 0.
        interaction.messages.clear();
        // The build succeeds in both cases: having no observation is told to the person but does
        // not stop the files from being written.
        EXPECT_TRUE(build()) << logText.toStdString();
        EXPECT_EQ(interaction.messages.count(kNoBores), c.told) << interaction.messages.join('|').toStdString();
        EXPECT_FALSE(QFile::exists(modelFolder + "pest.borecoordinate"));
        EXPECT_FALSE(QFile::exists(modelFolder + "pest.boreinfo"));
        // With neither heads nor drawdowns the model command has nothing to interpolate, so not
        // even the variable for mod2obs may be set.
        EXPECT_FALSE(testsupport::readWholeFile(modelFolder + "modelrun.bat").contains("GV_MOD2OBS"));
        expectPestRules(modelFolder);
    }
}

// A folder that bears the log's name cannot be opened for writing as a file, whoever runs the
// test, so the failure does not depend on permissions.
TEST_F(PestBuild, AnUnopenableLogStopsTheBuildBeforeAnyFile)
{
    ASSERT_TRUE(QDir().mkpath(modelFolder + "pest_build_log.txt"));
    // Called directly instead of through build(), since there is no log to read back.
    EXPECT_FALSE(pest->BuildInputFiles(engines, pestRun));
    // With the log itself unavailable the message box is the one way left to tell the failure. A
    // refused parameter set-up does the opposite: it writes its log and leaves the telling to the
    // caller.
    EXPECT_EQ(interaction.messages,
              QStringList({"Could not open the following log file for writing.\n" + modelFolder + "pest_build_log.txt"}));
    // QDir::Files leaves folders out of the list, so the folder standing in for the log does not
    // count.
    EXPECT_EQ(QDir(modelFolder).entryList(QDir::Files), QStringList());
}

// The build is handed every program and the BeoPEST settings, and the start files call what it
// was given and nothing else.
TEST_F(PestBuild, TheStartFilesCallTheProgramsTheBuildIsGiven)
{
    // None of these paths has to exist: the build writes them into the files as given and still
    // succeeds.
    addBores();
    engines.modflow2005 = "/given/mf2005";
    engines.modflowNwt = "/given/mfnwt";
    engines.pest = "/given/pest/pest";
    engines.beopest = "/given/beopest";
    // Both values differ from those the other tests see by default, so a writer that ignored the
    // settings would be found out by its 4004 or its number of agents.
    pestRun.agents = 2;
    pestRun.port = 4321;
    ASSERT_TRUE(build()) << logText.toStdString();
    // mod2obs and pestchek are not given by themselves; their paths come from the folder of the
    // PEST program, so "/given/pest/pest" leads to "/given/pest/mod2obs" and
    // "/given/pest/pestchek".
    const struct {
        const char* file;
        const char* calls;
    } starts[] = {
        {"modelrun.bat", "GV_FLOW_ENGINE=\"/given/mf2005\";"},
        {"modelrun.bat", "GV_MOD2OBS=\"/given/pest/mod2obs\";"},
        {"pest.bat", "@set path=%path%;/given/pest\r\n"},
        {"pest.bat", "\"/given/pest/pest\" pest.pst\r\n"},
        {"pestchek.bat", "\"/given/pest/pestchek\" pest.pst\r\n"},
        {"beopest.bat", "\"/given/beopest\" pest.pst /h :4321 /p1\r\n"},
        {"beopest_agent.bat", "\"/given/beopest\" pest.pst /h 127.0.0.1:4321 >pest.log\r\n"},
        {"beopest_agent.sh", "[ -n \"$master\" ] || master=\"127.0.0.1:4321\"\n"},
        {"beopest_agent.sh", "GV_PEST_AGENT=\"/given/beopest\";"},
        {"beopest_agents.sh", "(cd PestAgent2 && exec /bin/sh beopest_agent.sh \"$1\") &\n"},
        {"beopest_agents.bat", "cd ..\\PestAgent2\r\n"},
    };
    for (const auto& start : starts)
        EXPECT_TRUE(written(start.file).contains(start.calls)) << start.file << ": " << written(start.file).toStdString();
    // With two agents the last folder is PestAgent2; one more line would start an agent in a
    // folder nobody asked for.
    EXPECT_FALSE(written("beopest_agents.sh").contains("PestAgent3"));

    // The UPW package is solved by MODFLOW-NWT, so changing the flow package must change the
    // engine of the model command. The second build writes modelrun.bat anew in the same folder.
    model->runSettings().PrimaryFlowPackage = ModflowRunSettings::UpwFlowPackage;
    ASSERT_TRUE(build()) << logText.toStdString();
    EXPECT_TRUE(written("modelrun.bat").contains("GV_FLOW_ENGINE=\"/given/mfnwt\";")) << written("modelrun.bat").toStdString();
}

// The folder with the name of the instruction file makes just this one file fail. The build
// returns false and names the full path in its log, yet goes on with the files that follow.
TEST_F(PestBuild, AFileThatCannotBeWrittenFailsTheBuild)
{
    addBores();
    ASSERT_TRUE(QDir().mkpath(modelFolder + "pest.headinstruction"));
    EXPECT_FALSE(build());
    EXPECT_TRUE(logText.contains("...Could not open the following file for writing.\r\n   " + modelFolder
                                 + "pest.headinstruction\r\n"));
    EXPECT_TRUE(QFile::exists(modelFolder + "beopest_agents.bat")) << "the other files are still written";
}

// Checks which programs are listed for which counts, without a build: the counts are put straight
// into controlData. Any count above 0 weighs the same, and heads and drawdowns share mod2obs and
// tierblend, which are listed once even when both are present.
TEST_F(PestBuild, TheModelCommandsProgramsFollowTheObservationKinds)
{
    // The path is what mod2obs is derived from: the same folder with another name at its end. The
    // three observation tools come from toolFolder() instead.
    engines.pest = "/opt/pest/bin/pest";
    const QString tools = PestData::toolFolder();
    struct Case {
        int heads, drawdowns, flows, stages;
        QStringList programs;
    };
    const Case cases[] = {
        {0, 0, 0, 0, {}},
        {1, 0, 0, 0, {"/opt/pest/bin/mod2obs", tools + "/tierblend"}},
        {0, 2, 0, 0, {"/opt/pest/bin/mod2obs", tools + "/tierblend"}},
        {0, 0, 3, 0, {tools + "/reachprobe"}},
        {0, 0, 0, 4, {tools + "/poolprobe"}},
        {1, 2, 3, 4, {"/opt/pest/bin/mod2obs", tools + "/tierblend", tools + "/reachprobe", tools + "/poolprobe"}},
    };
    for (const Case& c : cases) {
        // All four counts are set in every case, since the values of the case before would
        // otherwise stay in force.
        pest->controlData->NHEADOBS = c.heads;
        pest->controlData->NDDOWNOBS = c.drawdowns;
        pest->controlData->NFLOWOBS = c.flows;
        pest->controlData->NLAKESTAGEOBS = c.stages;
        EXPECT_EQ(pest->modelCommandPrograms(engines), c.programs) << c.heads << c.drawdowns << c.flows << c.stages;
    }
    // Without PEST's folder mod2obs is looked up on PATH by its bare name, as the batch file runs it.
    engines.pest = "gv-no-such-pest";
    // One head observation is enough to bring mod2obs into the list, where it stands first.
    pest->controlData->NHEADOBS = 1;
    EXPECT_EQ(pest->modelCommandPrograms(engines).value(0), "mod2obs");
}

// The build names the programs the model command would not find, before any run is tried.
TEST_F(PestBuild, TheBuildLogNamesTheModelCommandsMissingPrograms)
{
    addBores();
    // The folder gets a PEST program but no mod2obs beside it, so the one is found and the other
    // is missing.
    ASSERT_TRUE(QDir().mkpath(modelFolder + "pestbin"));
    engines.pest = modelFolder + "pestbin/pest";
    writeScript(engines.pest, "exit 0\n");
    // A missing program does not fail the build. The files may be meant for another machine, where
    // the program is found in a different way.
    ASSERT_TRUE(build()) << "the files are sound: only the run would be refused";
    const QString missing = "The model command \"modelrun.bat\" calls programs that were not found:\r\n" + modelFolder
                            + "pestbin/mod2obs\r\n";
    EXPECT_TRUE(logText.contains(missing)) << logText.toStdString();
    // The bores give both heads and drawdowns, so the command calls mod2obs twice, but the problem
    // names it once.
    EXPECT_EQ(pest->modelCommandProblem(engines).count("mod2obs"), 1);

    // The check looks at the disk each time it is asked, so adding the program is enough and no
    // new build is needed. The test looks for this one name, as other tools may still be reported.
    writeScript(modelFolder + "pestbin/mod2obs", "exit 0\n");
    EXPECT_FALSE(pest->modelCommandProblem(engines).contains("mod2obs"));
}

// Calls each writer by itself and compares whole files byte by byte. Files for Windows end their
// lines with CR LF; modelrun.bat, though named like a batch file, is a shell script and must end
// them with LF, since the shell would take a CR as part of the last word.
TEST_F(PestBuild, BatchFilesEndTheirLinesAsTheirReadersExpect)
{
    engines.modflow2005 = "/opt/mf/mf2005";
    // The dollar tests the quoting: within double quotes the shell would replace "$nwt" by a
    // variable, so the file must hold "\$nwt".
    engines.modflowNwt = "/opt/mf/mf$nwt";
    engines.pest = "/opt/pest/bin/pest";
    engines.beopest = "/opt/pest/bin/beopest";
    pestRun.agents = 3;
    QString log;
    QTextStream stream(&log);
    EXPECT_EQ(pest->WriteModelRunBatch(&stream, modelFolder, engines), 1);
    // Builds the expected line that picks a program. Read from left to right: a variable already
    // set is left alone, else it gets the built path, and if nothing runnable lies there it gets
    // the bare name, which the shell then looks up on PATH. The three-argument form of arg
    // replaces all its places in one pass, so a percent sign in a path is not taken for another
    // place.
    const auto program = [](const char* variable, const QString& path, const char* name) {
        return QString("[ -n \"$%1\" ] || { %1=\"%2\"; [ -x \"$%1\" ] || %1=\"%3\"; }\n").arg(variable, path, name);
    };
    const std::string programsComment =
        "#!/bin/sh\n"
        "# Each program is the one its variable names where the machine running this file sets it, else\n"
        "# the one of the machine the file was built on where it lies there, else its name on PATH.\n";
    // The order of these steps matters. Outputs of an earlier run go first, so a run that ends
    // early leaves nothing PEST could take for new. Then modelrun.start is made, the mark handed
    // to the tools as --run-start. The name file is checked before the engine opens anything it
    // names, and the engine has to pass twice: by its exit status and by its line of success, as
    // it may stop early with status 0.
    const std::string cleanStart =
        "rm -f \"modflow.list\" \"modflow.head\" \"modflow.drawdown\" \"modflow.flow\" \"modflow.linkmt3d\" "
        "\"modflow.swi2zeta\" \"modflow.sfr2.list\" \"modflow.subsidence\" \"modflow.compaction\" "
        "\"modflow.zdisplacement\" \"modflow.interbed\" \"modflow.reachprobeoutput\" \"modflow.poolprobeoutput\" "
        "\"pest.mod2obsheadoutput\" \"pest.mod2obsdrawdownoutput\" \"pest.headoutput\" \"pest.drawdownoutput\" "
        "\"pest.streamoutput\" \"pest.lakeoutput\" \"pest.lakegageoutput\" || exit 1\n"
        ": > modelrun.start || exit 1\n"
        // The name file must name files of the folder only.
        "refuse() { echo \"modelrun.bat: $1: the run is refused\" >&2; exit 1; }\n"
        "[ -L modflow.nam ] && refuse \"modflow.nam is a link\"\n"
        "cr=$(printf '\\r')\n"
        "if [ -f modflow.nam ]; then\n"
        "  while read -r ftype unit fname rest || [ -n \"$ftype\" ]; do\n"
        "    ftype=${ftype%\"$cr\"}; fname=${fname%\"$cr\"}\n"
        "    case \"$ftype\" in ''|'#'*) continue ;; esac\n"
        "    case \"$fname\" in\n"
        "      ''|*/*|*\\\\*|.|..) refuse \"modflow.nam names \\\"$fname\\\" ($ftype), which is not a file of this folder\" ;;\n"
        "    esac\n"
        "    if [ -L \"$fname\" ]; then refuse \"modflow.nam names \\\"$fname\\\" ($ftype), a link\"; fi\n"
        "  done < modflow.nam || exit 1\n"
        "fi\n"
        "\"$GV_FLOW_ENGINE\" < startit > modelrun.log 2>&1 || { echo \"modelrun.bat: the flow engine failed (its "
        "console: modelrun.log)\" >&2; exit 1; }\n"
        "grep -q \"Normal termination of simulation\" modelrun.log || { echo \"modelrun.bat: the flow engine did not "
        "end normally (its console: modelrun.log)\" >&2; exit 1; }\n";
    // All observation counts are still 0 here, so the script ends with the engine's checks and
    // names no other program.
    EXPECT_EQ(testsupport::readWholeFile(modelFolder + "modelrun.bat").toStdString(),
              programsComment + program("GV_FLOW_ENGINE", "/opt/mf/mf2005", "mf2005").toStdString() + cleanStart);
    EXPECT_TRUE(QFileInfo(modelFolder + "modelrun.bat").isExecutable());

    // This setting makes the second script call the engine given in modflowNwt, the one with the
    // dollar in its name.
    model->runSettings().PrimaryFlowPackage = 2;
    // No build has run in this test, so the counts are set by hand. All four kinds are switched on
    // to get the longest script, with every step in it.
    pest->controlData->NHEADOBS = 1;
    pest->controlData->NDDOWNOBS = 2;
    pest->controlData->NFLOWOBS = 3;
    pest->controlData->NLAKESTAGEOBS = 4;
    EXPECT_EQ(pest->WriteModelRunBatch(&stream, modelFolder, engines), 1);
    const QString tools = PestData::toolFolder();
    // A step's normal output is thrown away while its error output is kept, and a failure ends the
    // script at once with a line naming the step. Without the exit, the status PEST sees would be
    // that of the last command alone.
    const auto step = [](const QString& command, const char* failure) {
        return QString("%1 > /dev/null || { echo \"modelrun.bat: %2 failed\" >&2; exit 1; }\n").arg(command, failure);
    };
    // Each mod2obs call stands right before the tierblend call that reads its output, first for
    // the heads and then for the drawdowns. The two gage tools depend on the engine's files and on
    // none of these steps.
    const QString observations =
        step("\"$GV_MOD2OBS\" < pest.mod2obsheadinput", "mod2obs on the heads")
        + step("\"$GV_TIERBLEND\" --run-start modelrun.start pest.boreinfo pest.mod2obsheadoutput pest.headoutput",
               "tierblend on the heads")
        + step("\"$GV_MOD2OBS\" < pest.mod2obsdrawdowninput", "mod2obs on the drawdowns")
        + step("\"$GV_TIERBLEND\" --run-start modelrun.start pest.boreinfo pest.mod2obsdrawdownoutput pest.drawdownoutput",
               "tierblend on the drawdowns")
        + step("\"$GV_REACHPROBE\" --run-start modelrun.start \"modflow.reachprobeoutput\" pest.streamreach "
               "pest.streamflowobstimes pest.streamoutput", "reachprobe")
        + step("\"$GV_POOLPROBE\" --run-start modelrun.start \"modflow.poolprobeoutput\" pest.lakeobspt "
               "pest.lakestageobstimes pest.lakeoutput", "poolprobe");
    EXPECT_EQ(QString::fromLatin1(testsupport::readWholeFile(modelFolder + "modelrun.bat")).toStdString(),
              programsComment
                  + (program("GV_FLOW_ENGINE", "/opt/mf/mf\\$nwt", "mf\\$nwt") + program("GV_MOD2OBS", "/opt/pest/bin/mod2obs", "mod2obs")
                     + program("GV_TIERBLEND", tools + "/tierblend", "tierblend")
                     + program("GV_REACHPROBE", tools + "/reachprobe", "reachprobe")
                     + program("GV_POOLPROBE", tools + "/poolprobe", "poolprobe"))
                        .toStdString()
                  + cleanStart + observations.toStdString());

    // Each lake gage writes a file of its own: poolprobe reads them joined.
    auto* lak = new GagedPackage(model->packageParts(), PackageKind::LAK);  // owned by the model
    // With one gage file poolprobe read it directly, as in the script above. A second one makes
    // the script join both into pest.lakegageoutput first; that name is also in the list of files
    // removed at the start, so a joined file never outlives its run.
    lak->lakeFiles = {{"DATA", 524, "modflow.poolprobeoutput"}, {"DATA", 4001, "modflow.poolprobeoutput.4001"}};
    EXPECT_EQ(pest->lakeGageFiles(), (QStringList{"modflow.poolprobeoutput", "modflow.poolprobeoutput.4001"}));
    EXPECT_EQ(pest->WriteModelRunBatch(&stream, modelFolder, engines), 1);
    EXPECT_TRUE(QString::fromLatin1(testsupport::readWholeFile(modelFolder + "modelrun.bat"))
                    .endsWith("cat \"modflow.poolprobeoutput\" \"modflow.poolprobeoutput.4001\" > pest.lakegageoutput"
                              " || { echo \"modelrun.bat: joining the lake gages' files failed\" >&2; exit 1; }\n"
                              "\"$GV_POOLPROBE\" --run-start modelrun.start pest.lakegageoutput pest.lakeobspt "
                              "pest.lakestageobstimes pest.lakeoutput > /dev/null"
                              " || { echo \"modelrun.bat: poolprobe failed\" >&2; exit 1; }\n"))
        << testsupport::readWholeFile(modelFolder + "modelrun.bat").toStdString();

    // Each entry holds the call that writes a file and the bytes expected in it. The calls capture
    // by reference and run in the loop below, so they use the engines and the three agents as they
    // stand at that point. The port is not set in this test, so 4004 is what pestRun holds by
    // itself.
    const struct
    {
        std::function<int()> write;
        const char* file;
        QByteArray text;
    } files[] = {
        {[&] { return pest->WriteStartit(&stream, modelFolder); }, "startit", "modflow.nam\r\n"},
        {[&] { return pest->WriteSettingsFig(&stream, modelFolder); }, "settings.fig", "date=mm/dd/yyyy\r\ncolrow=no\r\n"},
        {[&] { return pest->WritePestBatch(&stream, modelFolder, engines); }, "pest.bat",
         "@set path=%path%;/opt/pest/bin\r\n@ECHO Start PEST\r\n\"/opt/pest/bin/pest\" pest.pst\r\n"},
        {[&] { return pest->WritePestchekBatch(&stream, modelFolder, engines); }, "pestchek.bat",
         "\"/opt/pest/bin/pestchek\" pest.pst\r\n@PAUSE\r\n"},
        {[&] { return pest->WriteBeopestMasterBatch(&stream, modelFolder, engines, pestRun); }, "beopest.bat",
         "\"/opt/pest/bin/beopest\" pest.pst /h :4004 /p1\r\n"},
        {[&] { return pest->WriteBeopestAgentBatch(&stream, modelFolder, engines, pestRun); }, "beopest_agent.bat",
         "\"/opt/pest/bin/beopest\" pest.pst /h 127.0.0.1:4004 >pest.log\r\nexit 0\r\n"},
        {[&] { return pest->WriteBeopestAgentsBatch(&stream, modelFolder, pestRun); }, "beopest_agents.bat",
         "cd .\\PestAgent1\r\nstart /B beopest_agent.bat\r\ncd ..\\PestAgent2\r\nstart /B /MIN beopest_agent.bat\r\n"
         "cd ..\\PestAgent3\r\nstart /B /MIN beopest_agent.bat\r\nexit 0\r\n"},
    };
    for (const auto& f : files) {
        // The writers return 1 on success; this is checked before the text so that a file left
        // from an earlier call cannot pass for a new one.
        EXPECT_EQ(f.write(), 1) << f.file;
        EXPECT_EQ(testsupport::readWholeFile(modelFolder + f.file), f.text) << f.file;
    }
    // What Linux runs of them stands beside: a shell file with a LF line end, executable.
    // The agent's file checks what it needs first (its runs: the agent tests below); it begins with
    // the master's address and ends by becoming the agent program.
    const QByteArray agentShell = testsupport::readWholeFile(modelFolder + "beopest_agent.sh");
    // The argument comes before the built-in address, so one file serves agents started by hand
    // for another master.
    EXPECT_TRUE(agentShell.startsWith("#!/bin/sh\n"
                                      "# The master's address (host:port): the first argument, else the one of the preferences.\n"
                                      "master=\"$1\"\n[ -n \"$master\" ] || master=\"127.0.0.1:4004\"\n"))
        << agentShell.toStdString();
    // The same three-way choice as in modelrun.bat, under the variable GV_PEST_AGENT.
    EXPECT_TRUE(agentShell.contains("[ -n \"$GV_PEST_AGENT\" ] || { GV_PEST_AGENT=\"/opt/pest/bin/beopest\"; [ -x \"$GV_PEST_AGENT\" ] || "
                                    "GV_PEST_AGENT=\"beopest\"; }\n"));
    // exec puts the agent program in the place of the shell: its process is the one the caller
    // started, and its exit status is the one the caller sees.
    EXPECT_TRUE(agentShell.endsWith("\nexec \"$GV_PEST_AGENT\" pest.pst /h \"$master\" > pest.log 2>&1\n")) << agentShell.toStdString();
    // A CR before a line feed would become part of the last word of each command.
    EXPECT_FALSE(agentShell.contains('\r'));
    EXPECT_TRUE(QFileInfo(modelFolder + "beopest_agent.sh").isExecutable());
    // The script first goes to its own folder, so the PestAgent folders are found from wherever it
    // is started. Each agent runs in a subshell in the background: its change of folder does not
    // reach the next line, and all three run side by side.
    const struct
    {
        const char* file;
        QByteArray text;
    } shellFiles[] = {
        {"beopest_agents.sh", "#!/bin/sh\ncd \"$(dirname \"$0\")\" || exit 1\n(cd PestAgent1 && exec /bin/sh beopest_agent.sh \"$1\") &\n"
                              "(cd PestAgent2 && exec /bin/sh beopest_agent.sh \"$1\") &\n(cd PestAgent3 && exec /bin/sh beopest_agent.sh \"$1\") &\n"},
    };
    for (const auto& f : shellFiles) {
        EXPECT_EQ(testsupport::readWholeFile(modelFolder + f.file), f.text) << f.file;
        EXPECT_TRUE(QFileInfo(modelFolder + f.file).isExecutable()) << f.file;
    }
    // With a single agent the loop over the further folders must add nothing, neither a "cd ..\\"
    // line nor a second start.
    pestRun.agents = 1;
    pest->WriteBeopestAgentsBatch(&stream, modelFolder, pestRun);
    EXPECT_EQ(testsupport::readWholeFile(modelFolder + "beopest_agents.bat"),
              QByteArray("cd .\\PestAgent1\r\nstart /B beopest_agent.bat\r\nexit 0\r\n"));

    // The files are Latin-1 text.
    engines.pest = QString::fromUtf8("/opt/p\u00e9st/pest");
    // The accented letter has to come out as the single byte E9, not as the two bytes of UTF-8.
    // The escape in the expected text ends by itself, as the "s" after it is no hex digit.
    pest->WritePestBatch(&stream, modelFolder, engines);
    EXPECT_TRUE(testsupport::readWholeFile(modelFolder + "pest.bat").endsWith("\"/opt/p\xe9st/pest\" pest.pst\r\n"));
}

// Fifty equal widths take the short form, and 25 different ones are written ten to a line: 10 + 10
// + 5 make three lines. Together with the two header lines and the one for the columns this gives
// the six lines expected.
TEST_F(PestBuild, GridWidthsAreRepeatedOrTenToALine)
{
    dis->DELR = QVector<double>(50, 100.0).toList();
    dis->DELC.clear();
    for (int i = 0; i < 25; ++i)
        dis->DELC << 1.5 + i;
    // A null log stream is accepted by this writer, so it can be called without a build.
    EXPECT_EQ(pest->WriteGridSpecification(nullptr, modelFolder), 1);
    const QStringList lines = crLfLines(modelFolder + "pest.gridspecification");
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[2], "50*100");
    // Lines of listed widths end with a blank. The last one starts with the 21st width, 1.5 + 20 =
    // 21.5.
    EXPECT_EQ(lines[3], "1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 ");
    EXPECT_EQ(lines[4].split(' ', Qt::SkipEmptyParts).size(), 10);
    EXPECT_EQ(lines[5], "21.5 22.5 23.5 24.5 25.5 ");
}

// The flows follow the order of the stored series, day 30 before day 10, and
// "pest.streamflowobstimes" must list the times in that same order, or F0 would be given the flow
// of the wrong day.
TEST_F(PestBuild, StreamGagesGiveFlowObservationsAndTheReachprobeInputs)
{
    addStreamGage();
    ASSERT_TRUE(build()) << logText.toStdString();
    const QMap<QString, QStringList> s = controlFileSections(crLfLines(modelFolder + "pest.pst"));
    EXPECT_EQ(s.value("observation data"), QStringList({"F0 6 1 flowobs", "F1 5 1 flowobs"}));
    // The line holds the point's name, segment, reach and the reach's weight 0.75. That weight
    // stays in this file: the control file shows 1, the weight of the samples.
    EXPECT_EQ(crLfLines(modelFolder + "pest.streamreach"), QStringList({"GAUGE 1 2 0.75"}));
    EXPECT_EQ(crLfLines(modelFolder + "pest.streamflowobstimes"), QStringList({"GAUGE 30", "GAUGE 10"}));
    // Three "w" here against four for the bores: the line reachprobe writes has one word fewer
    // before its value.
    EXPECT_EQ(crLfLines(modelFolder + "pest.streaminstruction"), QStringList({"pif #", "l1 w w w !F0!", "l1 w w w !F1!"}));
    expectPestRules(modelFolder);
}

// The stand-ins of a model run: an engine that writes the stream gage file and prints its line
// of success, and a mod2obs that writes known layer values at the samples' dates.
const QByteArray kStandInGages = " \"GAGE No.  1:  K,I,J Coord. =   1,  1,  1;  STREAM SEGMENT =   1;  REACH =   2 \"\n"
                                 " \"DATA: Time Stage Flow Depth Width Midpt-Flow Precip. \"\n"
                                 "  1.0E+01 1 1 1 1 1.0E+02 0\n  2.0E+01 1 1 1 1 2.0E+02 0\n  3.0E+01 1 1 1 1 3.0E+02 0\n";
// Takes the gage file from gages.txt, which buildOnStandIns puts into the model folder, and prints
// the phrase that modelrun.bat searches for in the engine's output. Either half can be left out to
// get a failing engine.
const QByteArray kStandInEngine = "#!/bin/sh\ncp gages.txt modflow.reachprobeoutput\necho ' Normal termination of simulation'\n";
// Answers on standard input; the layer value is 10 x layer + the day of the month.
const QByteArray kStandInMod2obs =
    "#!/bin/sh\n"
    "for n in 1 2 3; do read skip; done\n"
    "read samples; read skip; read skip; read skip; read skip; read skip; read skip; read skip; read skip\n"
    "read output || true\n"
    "samples=$(printf %s \"$samples\" | tr -d '\\r')\n"
    "awk '{ split($1, b, \"~\"); split($2, d, \"/\"); printf \" %s %s %s %s\\r\\n\", $1, $2, $3, b[2] * 10 + d[2] }' "
    "\"$samples\" > \"$output\"\n";

// The PEST files of bores and a stream gage built on the stand-ins (bin/mf2005, bin/mod2obs).
class PestModelRun : public PestBuild
{
protected:
    // False when the observation tools are not beside the test program (the model command calls
    // them there).
    bool buildOnStandIns()
    {
        // Compares the folder fixed when the tests were compiled with the one the program will
        // write into its files. Canonical paths resolve links, so two spellings of one folder
        // count as equal; a folder that does not exist gives an empty path.
        const QString tools = QStringLiteral(GV_TOOL_FOLDER);
        if (QFileInfo(tools).canonicalFilePath() != QFileInfo(PestData::toolFolder()).canonicalFilePath())
            return false;
        addBores();
        addStreamGage();
        EXPECT_TRUE(QDir().mkpath(bin));
        setStandIns(kStandInEngine, kStandInMod2obs);
        engines.modflow2005 = bin + "/mf2005";
        engines.pest = bin + "/pest";
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns bool.
        EXPECT_TRUE(build()) << logText.toStdString();
        testsupport::writeWholeFile(modelFolder + "gages.txt", kStandInGages);
        return true;
    }
    // Overwrites the two scripts at the paths already written into modelrun.bat, so a test can
    // change how a program behaves without building again.
    void setStandIns(const QByteArray& engine, const QByteArray& mod2obs) const
    {
        writeScript(bin + "/mf2005", engine);
        writeScript(bin + "/mod2obs", mod2obs);
    }

    // folder belongs to a base class, and bases are constructed before members, so it is ready
    // when this path is formed.
    const QString bin = folder.filePath("fakebin");
};

// As PEST starts it: the file itself, as a program, in the model folder. Its exit code; its
// standard error in errors.
int runModelCommand(const QString& modelFolder, QString* errors = nullptr)
{
    // Starting the file as a program needs both its "#!/bin/sh" line and its execute bit, so this
    // also tests what the build wrote. The result is -1 when it cannot start, takes longer than a
    // minute or is ended by a signal; a test that merely expects a non-zero result should
    // therefore check the error text too.
    QProcess run;
    run.setWorkingDirectory(modelFolder);
    run.start(modelFolder + "modelrun.bat", QStringList());
    if (!run.waitForFinished(60000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(run.readAllStandardError());
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}

// modelrun.bat run by the shell as PEST runs it, on the stand-ins and the built tools. Every
// observation must read the value the tools computed for it.
TEST_F(PestModelRun, TheModelRunMakesTheValuesTheInstructionsRead)
{
    if (!buildOnStandIns())
        GTEST_SKIP() << "the observation tools are not beside the test program";
    QString errors;
    ASSERT_EQ(runModelCommand(modelFolder, &errors), 0) << errors.toStdString();

    // One map for all three files: the names H, D and F do not clash, and a QMap keeps its keys
    // sorted, which makes the comparison of key lists below independent of the reading order.
    QMap<QString, double> read;
    for (const auto& [instructions, output] : {std::pair<const char*, const char*>{"pest.headinstruction", "pest.headoutput"},
                                               {"pest.drawdowninstruction", "pest.drawdownoutput"},
                                               {"pest.streaminstruction", "pest.streamoutput"}}) {
        const auto values = applyInstructions(crLfLines(modelFolder + instructions), crLfLines(modelFolder + output));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            read.insert(it.key(), it.value());
    }
    const auto blended = [](int day) { return 0.4 * (20 + day) + 0.6 * (30 + day); };
    // P1 lies in layer 1 alone: 10 + 11 = 21 for its head on the 11th and 10 + 21 = 31 for its
    // drawdown on the 21st. The flows come from the Midpt-Flow column of the gage file, 300 at
    // time 30 and 100 at time 10, and not from the Flow column, which holds 1 throughout.
    const QMap<QString, double> expected = {
        {"H0", 10 + 11}, {"H1", blended(11)}, {"H2", blended(21)}, {"H3", blended(31)},
        {"D0", 10 + 21}, {"F0", 300}, {"F1", 100},
    };
    // Comparing the names first catches an observation that was never read; the loop alone would
    // see it as 0 and hide an expected 0.
    ASSERT_EQ(read.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_NEAR(read.value(it.key()), it.value(), 1e-9) << it.key().toStdString();
}

// A run whose step fails ends with a non-zero status, saying which step, and none of the files
// PEST reads holds the outputs of the run before (put there first, as a calibration's earlier run
// leaves them): they are removed as the run starts.
TEST_F(PestModelRun, AFailedStepOfTheModelRunReachesPestAsAFailure)
{
    if (!buildOnStandIns())
        GTEST_SKIP() << "the observation tools are not beside the test program";
    // Each case breaks one link of the chain and keeps the rest working, so the message must name
    // that link. The second engine prints its line of success and still exits with 3, which shows
    // that the status is checked by itself.
    const struct
    {
        const char* what;
        QByteArray engine;
        QByteArray mod2obs;
        const char* said;
    } cases[] = {
        {"an engine that stops without its line of success", "#!/bin/sh\ncp gages.txt modflow.reachprobeoutput\n",
         kStandInMod2obs, "the flow engine did not end normally"},
        {"an engine that fails", "#!/bin/sh\necho ' Normal termination of simulation'\nexit 3\n", kStandInMod2obs,
         "the flow engine failed"},
        {"an engine that writes no gage file", "#!/bin/sh\necho ' Normal termination of simulation'\n", kStandInMod2obs,
         "reachprobe failed"},
        {"a mod2obs that fails", kStandInEngine, "#!/bin/sh\nexit 1\n", "mod2obs on the heads failed"},
        {"a mod2obs that writes nothing", kStandInEngine, "#!/bin/sh\nexit 0\n", "tierblend on the heads failed"},
    };
    const QStringList readByPest = {"pest.headoutput", "pest.drawdownoutput", "pest.streamoutput"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setStandIns(c.engine, c.mod2obs);
        // Intermediate files are made stale as well. An old gage file would otherwise let
        // reachprobe succeed after an engine that wrote none, and an old mod2obs output would do
        // the same for tierblend.
        for (const QString& output : readByPest + QStringList{"modflow.reachprobeoutput", "pest.mod2obsheadoutput"})
            testsupport::writeWholeFile(modelFolder + output, " stale 1 2\r\n");
        QString errors;
        EXPECT_NE(runModelCommand(modelFolder, &errors), 0);
        EXPECT_TRUE(errors.contains(QString("modelrun.bat: ") + c.said)) << errors.toStdString();
        // Looks at the content instead of asking whether the file exists: when reachprobe fails,
        // the head and drawdown outputs have already been made anew by the steps before it.
        for (const QString& output : readByPest)
            EXPECT_FALSE(testsupport::readWholeFile(modelFolder + output).contains("stale")) << output.toStdString();
    }
    // The engine missing where the file is run: its name found nowhere.
    ASSERT_TRUE(QFile::remove(engines.modflow2005));
    QString errors;
    EXPECT_NE(runModelCommand(modelFolder, &errors), 0);
    // The shell's own status for a command it cannot find takes the same branch as an engine that
    // fails, so the message is the same.
    EXPECT_TRUE(errors.contains("modelrun.bat: the flow engine failed")) << errors.toStdString();
}

// A name file that is not the program's (a folder from elsewhere) whose entries lead out of the
// folder is refused before the engine starts: the file outside keeps its bytes, and nothing of an
// earlier run is left for PEST to read.
TEST_F(PestModelRun, TheModelRunRefusesANameFileWhoseEntriesLeadOutOfItsFolder)
{
    if (!buildOnStandIns())
        GTEST_SKIP() << "the observation tools are not beside the test program";
    QTemporaryDir outside;
    const QString victim = outside.filePath("profile");
    // Kept to be put back at the end, when the unchanged name file has to run.
    const QByteArray built = testsupport::readWholeFile(modelFolder + "modflow.nam");
    setStandIns("#!/bin/sh\ntouch engine-ran\n" + kStandInEngine.mid(QByteArray("#!/bin/sh\n").size()), kStandInMod2obs);
    const QString relative = QDir(modelFolder).relativeFilePath(victim);
    // The first two entries are caught by their slash and the third by its backslash. The link has
    // a plain name that passes those rules and is caught by the separate test for links, hence its
    // different message.
    const struct {
        const char* what;
        QByteArray entries;
        const char* said;
    } cases[] = {
        {"a listing that leads up", "LIST 101 " + relative.toUtf8() + "\r\nDATA 77 x;touch${IFS}PWNED;#\r\n", "which is not a file of this folder"},
        {"an absolute name", "DATA(BINARY) 50 " + victim.toUtf8() + "\r\n", "which is not a file of this folder"},
        {"a name with a backslash", "DATA 51 ..\\profile\r\n", "which is not a file of this folder"},
        {"the last line without its end", "BAS6 1 modflow.bas\r\nLIST 101 " + relative.toUtf8(), "which is not a file of this folder"},
        {"an entry that is a link", "LIST 101 modflow.lnk\r\n", "a link"},
    };
    // The link lies in the model folder and leads to the outside file, so writing through its
    // harmless-looking name would change that file.
    ASSERT_TRUE(QFile::link(victim, modelFolder + "modflow.lnk"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testsupport::writeWholeFile(victim, "export PATH=/usr/bin\n"));
        // The case's entries stand before the original ones, so the check meets them first.
        ASSERT_TRUE(testsupport::writeWholeFile(modelFolder + "modflow.nam", c.entries + "\r\n" + built));
        testsupport::writeWholeFile(modelFolder + "pest.streamoutput", " stale 1 2\r\n");
        QString errors;
        // Exactly 1, the status of refuse; runModelCommand's -1 for a run that did not finish
        // would not pass here.
        EXPECT_EQ(runModelCommand(modelFolder, &errors), 1);
        EXPECT_TRUE(errors.contains("modelrun.bat: modflow.nam names ")) << errors.toStdString();
        EXPECT_TRUE(errors.contains(c.said)) << errors.toStdString();
        EXPECT_EQ(testsupport::readWholeFile(victim), "export PATH=/usr/bin\n");
        EXPECT_FALSE(QFileInfo::exists(modelFolder + "engine-ran"));
        // The file is gone altogether, as the old outputs are removed before the name file is read
        // and no later step gets to write a new one.
        EXPECT_FALSE(QFileInfo::exists(modelFolder + "pest.streamoutput"));
    }
    // The program's own name file runs.
    ASSERT_TRUE(testsupport::writeWholeFile(modelFolder + "modflow.nam", built));
    QString errors;
    EXPECT_EQ(runModelCommand(modelFolder, &errors), 0) << errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(modelFolder + "engine-ran"));
}

// Each program of the model command is the one its variable names on the machine that runs it,
// else the built path where a program lies there, else its name on PATH.
TEST_F(PestModelRun, TheModelRunTakesItsProgramsFromTheMachineThatRunsIt)
{
    if (!buildOnStandIns())
        GTEST_SKIP() << "the observation tools are not beside the test program";
    // The engine at the built path now runs and fails, so a success later on proves that another
    // engine was taken.
    setStandIns("#!/bin/sh\nexit 7\n", kStandInMod2obs);
    const QString elsewhere = folder.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    writeScript(elsewhere + "/mf2005", kStandInEngine);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Like runModelCommand, but with a chosen environment; the variables have to reach the script
    // from outside, as they would on another machine.
    const auto runWith = [&](const QProcessEnvironment& env) {
        QProcess run;
        run.setWorkingDirectory(modelFolder);
        run.setProcessEnvironment(env);
        run.start(modelFolder + "modelrun.bat", QStringList());
        return run.waitForFinished(60000) && run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    };
    EXPECT_NE(runWith(environment), 0) << "the built path's engine fails";
    // The failing engine still lies at the built path here, so this success shows that the
    // variable wins over it.
    QProcessEnvironment named = environment;
    named.insert("GV_FLOW_ENGINE", elsewhere + "/mf2005");
    EXPECT_EQ(runWith(named), 0) << "the variable names the engine";
    // With the file gone the script's "-x" test fails and the bare name takes over. As long as
    // something runnable lies there, even a failing engine, PATH is not tried.
    ASSERT_TRUE(QFile::remove(engines.modflow2005));
    QProcessEnvironment onPath = environment;
    // Put in front of the existing PATH, so that a real mf2005 on the test machine is not found
    // first.
    onPath.insert("PATH", elsewhere + ":" + environment.value("PATH"));
    EXPECT_EQ(runWith(onPath), 0) << "the built path names nothing here: the engine is found on PATH";
}

}  // namespace

namespace {

// The agent's shell file run as the program runs it, with an agent program whose path holds a
// blank, a quote and a dollar: it starts that program with the agent's arguments and its output
// in the agent's log.
TEST_F(PestBuild, TheAgentShellFileStartsTheAgentWhateverItsPathHolds)
{
    // The dollar stands before a name that every shell knows: unless the file escapes it, "$HOME"
    // turns into another path and the program is not found. The quotes would end the quoted string
    // early, and the blank would split the path in two.
    const QString bin = folder.filePath("agent \"bin\" $HOME");
    ASSERT_TRUE(QDir().mkpath(bin));
    // Prints each argument on a line of its own, so a wrongly split or joined argument shows in
    // the log.
    writeScript(bin + "/beopest", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done\n");
    // The agent file also looks for the programs its model command calls and for the control file,
    // so both have to be there for the agent to start.
    writeScript(bin + "/mf2005", "#!/bin/sh\n");
    testsupport::writeWholeFile(modelFolder + "pest.pst", "pcf\n");
    engines.beopest = bin + "/beopest";
    engines.modflow2005 = bin + "/mf2005";
    pestRun.port = 4711;
    ASSERT_EQ(pest->WriteBeopestAgentBatch(nullptr, modelFolder, engines, pestRun), 1);
    QProcess agent;
    agent.setWorkingDirectory(modelFolder);
    agent.start("/bin/sh", {"beopest_agent.sh"});
    ASSERT_TRUE(agent.waitForFinished(30000));
    EXPECT_EQ(agent.exitCode(), 0) << agent.readAllStandardError().toStdString();
    EXPECT_EQ(testsupport::readWholeFile(modelFolder + "pest.log"), QByteArray("pest.pst\n/h\n127.0.0.1:4711\n"));
}

// Before the agent starts, each program it and its model command call must be found and its
// folder must hold the control file: else it stops, saying on its terminal (its standard error)
// what to set, and the agent program never starts.
TEST_F(PestBuild, AnAgentThatWouldFailItsRunsStopsNamingWhatToSet)
{
    const QString bin = folder.filePath("agentbin");
    ASSERT_TRUE(QDir().mkpath(bin));
    // Leaves a mark when it is started, which is how the cases below can tell that it never was.
    writeScript(bin + "/pestpp-glm", "#!/bin/sh\ntouch agent-started\n");
    writeScript(bin + "/mf2005", "#!/bin/sh\n");
    writeScript(bin + "/reachprobe", "#!/bin/sh\n");
    // Written without the execute bit, unlike its neighbours: the file exists but cannot be run.
    testsupport::writeWholeFile(bin + "/not-runnable", "#!/bin/sh\n");
    engines.beopest = bin + "/pestpp-glm";
    engines.modflow2005 = bin + "/mf2005";
    // One flow observation makes reachprobe, and no other observation tool, a program the agent
    // needs.
    pest->controlData->NFLOWOBS = 1;
    ASSERT_EQ(pest->WriteBeopestAgentBatch(nullptr, modelFolder, engines, pestRun), 1);
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    const auto with = [&](const QString& variable, const QString& value) {
        QProcessEnvironment environment = system;
        environment.insert("GV_REACHPROBE", bin + "/reachprobe");
        if (!variable.isEmpty())
            environment.insert(variable, value);
        return environment;
    };
    const struct {
        const char* what;
        QProcessEnvironment environment;
        bool controlFile;
        const char* said;
    } cases[] = {
        {"no agent program", with("GV_PEST_AGENT", bin + "/gone"), true,
         "the PEST++ agent program (the program the master runs, as \"pestpp-glm\") was not found (" },
        {"no flow engine", with("GV_FLOW_ENGINE", "gv-no-such-mf2005"), true,
         "MODFLOW-2005 was not found (gv-no-such-mf2005): set GV_FLOW_ENGINE to its path, or put \"mf2005\" on PATH"},
        {"a flow engine that cannot run", with("GV_FLOW_ENGINE", bin + "/not-runnable"), true, "set GV_FLOW_ENGINE to its path"},
        {"no observation tool", with("GV_REACHPROBE", bin + "/gone"), true,
         "reachprobe of this program was not found (" },
        {"no control file", with(QString(), QString()), false, "pest.pst is not in this folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case without a control file and puts one back where the case wants it, so
        // the result does not depend on the case before.
        QFile::remove(modelFolder + "pest.pst");
        if (c.controlFile)
            testsupport::writeWholeFile(modelFolder + "pest.pst", "pcf\n");
        QProcess agent;
        agent.setWorkingDirectory(modelFolder);
        agent.setProcessEnvironment(c.environment);
        agent.start("/bin/sh", {"beopest_agent.sh"});
        ASSERT_TRUE(agent.waitForFinished(30000));
        const QString said = QString::fromLocal8Bit(agent.readAllStandardError());
        EXPECT_EQ(agent.exitCode(), 1);
        EXPECT_TRUE(said.startsWith("beopest_agent.sh: ") && said.contains(c.said)) << said.toStdString();
        EXPECT_FALSE(QFileInfo::exists(modelFolder + "agent-started"));
    }
    // The counter-test: with the control file and all programs in place the same script starts the
    // agent and leaves its mark.
    testsupport::writeWholeFile(modelFolder + "pest.pst", "pcf\n");
    QProcess agent;
    agent.setWorkingDirectory(modelFolder);
    agent.setProcessEnvironment(with(QString(), QString()));
    agent.start("/bin/sh", {"beopest_agent.sh"});
    ASSERT_TRUE(agent.waitForFinished(30000));
    EXPECT_EQ(agent.exitCode(), 0) << agent.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(modelFolder + "agent-started"));
}

// A folder the agent's user cannot write (archives keep folder modes, a read-only mount) stops the
// agent on its terminal before it starts. Checked without privileges, since modes do not bind root.
TEST_F(PestBuild, AnAgentInAFolderItCannotWriteStopsSayingSo)
{
    const QString bin = folder.filePath("agentbin");
    ASSERT_TRUE(QDir().mkpath(bin));
    writeScript(bin + "/pestpp-glm", "#!/bin/sh\n");
    writeScript(bin + "/mf2005", "#!/bin/sh\n");
    engines.beopest = bin + "/pestpp-glm";
    engines.modflow2005 = bin + "/mf2005";
    // Ends with a slash because file names are appended to it directly.
    const QString agentFolder = folder.filePath("readonly/");
    ASSERT_TRUE(QDir().mkpath(agentFolder));
    // The files have to be written before the folder loses its write permission further down.
    ASSERT_EQ(pest->WriteBeopestAgentBatch(nullptr, agentFolder, engines, pestRun), 1);
    ASSERT_TRUE(testsupport::writeWholeFile(agentFolder + "pest.pst", "pcf\n"));
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                      | QFile::ReadOther | QFile::ExeOther;
    // QTemporaryDir makes its folder accessible to the owner alone. When the test runs as root,
    // the agent is started as another user, who must be able to pass through this folder and reach
    // the programs.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), open));
    ASSERT_TRUE(QFile::setPermissions(bin, open));
    for (const char* program : {"/pestpp-glm", "/mf2005"})
        ASSERT_TRUE(QFile::setPermissions(bin + program, open));
    for (const char* file : {"beopest_agent.sh", "pest.pst"})
        ASSERT_TRUE(QFile::setPermissions(agentFolder + file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(agentFolder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                       | QFile::ReadOther | QFile::ExeOther));
    // Runs in the child process that EXPECT_EXIT makes, so giving up root there does not affect
    // the tests that follow. Each step that can go wrong leaves with its own number, 3 to 6, which
    // the failure report shows; 0 means that the agent stopped with status 1 and the right words.
    const auto check = [&] {
        if (geteuid() == 0 && setuid(65534) != 0)
            _exit(3);
        // popen hands over the standard output alone, so the error output, where the message
        // appears, is joined to it.
        const QByteArray command = "cd '" + QFile::encodeName(agentFolder) + "' && /bin/sh beopest_agent.sh 2>&1";
        FILE* agent = popen(command.constData(), "r");
        if (!agent)
            _exit(4);
        QByteArray said;
        char buffer[512];
        while (fgets(buffer, sizeof buffer, agent))
            said += buffer;
        // pclose returns a wait status, not an exit code, so it has to be taken apart with the W
        // macros.
        const int status = pclose(agent);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 1)
            _exit(5);
        _exit(said.startsWith("beopest_agent.sh: this folder (") && said.contains("cannot be written") ? 0 : 6);
    };
    EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
    // Gives the folder its write permission back; without it the temporary folder could not be
    // emptied and removed at the end.
    QFile::setPermissions(agentFolder, open | QFile::WriteGroup);
}

// On a terminal the agent says when it cannot reach its master and when it did, from what its
// program writes into its log (a stand-in writes PEST++'s words).
TEST_F(PestBuild, AnAgentOnATerminalSaysWhetherItReachedItsMaster)
{
    // The messages depend on a terminal, which a QProcess does not provide. The tool script runs a
    // command on a terminal of its own and passes on what appears there.
    const QString script = QStandardPaths::findExecutable("script");
    if (script.isEmpty())
        GTEST_SKIP() << "script (util-linux) not found: no terminal to start the agent on";
    const QString bin = folder.filePath("agentbin");
    ASSERT_TRUE(QDir().mkpath(bin));
    // Plays both sides of the connection in steps the test controls: it reports a failure, waits
    // for the file master-started, reports success and waits for master-ended. Files instead of
    // fixed delays keep the order certain on a slow machine.
    writeScript(bin + "/pestpp-glm", "#!/bin/sh\n"
                                     "echo 'failed to connect to master'\n"
                                     "while [ ! -f master-started ]; do sleep 0.1; done\n"
                                     "echo 'connection to master succeeded on socket: 127.0.0.1:4004'\n"
                                     "while [ ! -f master-ended ]; do sleep 0.1; done\n");
    writeScript(bin + "/mf2005", "#!/bin/sh\n");
    engines.beopest = bin + "/pestpp-glm";
    engines.modflow2005 = bin + "/mf2005";
    testsupport::writeWholeFile(modelFolder + "pest.pst", "pcf\n");
    ASSERT_EQ(pest->WriteBeopestAgentBatch(nullptr, modelFolder, engines, pestRun), 1);
    QProcess terminal;
    terminal.setWorkingDirectory(modelFolder);
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    // With -e the tool returns the command's exit status, -q drops its own start and end lines,
    // and /dev/null takes the recording it would otherwise leave in the folder.
    terminal.start(script, {"-qec", "/bin/sh beopest_agent.sh 127.0.0.1:4004", "/dev/null"});
    QString seen;
    // Collects output until the text appears, 20 seconds pass or the process ends. Everything is
    // appended to seen, so a text split over two reads is still found, and the count at the end
    // covers all that was collected.
    const auto waitFor = [&](const QString& text) {
        QDeadlineTimer deadline(20000);
        while (!seen.contains(text) && !deadline.hasExpired() && terminal.state() != QProcess::NotRunning) {
            terminal.waitForReadyRead(200);
            seen += QString::fromLocal8Bit(terminal.readAll());
        }
        return seen.contains(text);
    };
    EXPECT_TRUE(waitFor("beopest_agent.sh: cannot reach the master at 127.0.0.1:4004")) << seen.toStdString();
    testsupport::writeWholeFile(modelFolder + "master-started", "");
    EXPECT_TRUE(waitFor("beopest_agent.sh: reached the master at 127.0.0.1:4004")) << seen.toStdString();
    testsupport::writeWholeFile(modelFolder + "master-ended", "");
    EXPECT_TRUE(terminal.waitForFinished(20000));
    // The message must be told once and not again each time the log is looked at.
    EXPECT_EQ(seen.count("cannot reach the master"), 1) << seen.toStdString();
}

// An agent on another machine: the master's host of the preferences is written into the agent's
// files, an argument names another, and a variable of that machine names its agent program.
TEST_F(PestBuild, TheAgentFilesTakeTheMastersAddressAndTheAgentMachinesProgram)
{
    // Nothing lies at this path, which stands for an agent machine with another layout: the
    // program has to come from the variable or from PATH.
    engines.beopest = "/gv-not-on-this-machine/pestpp-glm";
    pestRun.masterHost = "master.example.org";
    pestRun.port = 4712;
    pestRun.agents = 2;
    const QString bin = folder.filePath("agentbin");
    ASSERT_TRUE(QDir().mkpath(bin));
    writeScript(bin + "/mf2005", "#!/bin/sh\n");
    engines.modflow2005 = bin + "/mf2005";
    testsupport::writeWholeFile(modelFolder + "pest.pst", "pcf\n");
    ASSERT_EQ(pest->WriteBeopestAgentBatch(nullptr, modelFolder, engines, pestRun), 1);
    EXPECT_TRUE(written("beopest_agent.bat").contains("pest.pst /h master.example.org:4712 >pest.log\r\n"));
    // Prints its own path before the arguments, so the log shows which program was started as well
    // as what it was given.
    writeScript(bin + "/pestpp-glm", "#!/bin/sh\necho \"$0\"; for a in \"$@\"; do echo \"$a\"; done\n");
    // Removes the log before each run; a run that never reached the agent would otherwise pass on
    // the log of the one before.
    const auto runAgent = [&](const QStringList& arguments, const QProcessEnvironment& environment) {
        QFile::remove(modelFolder + "pest.log");
        QProcess agent;
        agent.setWorkingDirectory(modelFolder);
        agent.setProcessEnvironment(environment);
        agent.start("/bin/sh", QStringList{"beopest_agent.sh"} + arguments);
        EXPECT_TRUE(agent.waitForFinished(30000));
        return QString::fromLatin1(testsupport::readWholeFile(modelFolder + "pest.log"));
    };
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment named = system;
    named.insert("GV_PEST_AGENT", bin + "/pestpp-glm");
    EXPECT_EQ(runAgent({}, named), bin + "/pestpp-glm\npest.pst\n/h\nmaster.example.org:4712\n");
    // The argument replaces the whole address, host and port together.
    EXPECT_EQ(runAgent({"10.1.2.3:4800"}, named), bin + "/pestpp-glm\npest.pst\n/h\n10.1.2.3:4800\n");
    QProcessEnvironment onPath = system;
    onPath.insert("PATH", bin + ":" + system.value("PATH"));
    EXPECT_EQ(runAgent({}, onPath), bin + "/pestpp-glm\npest.pst\n/h\nmaster.example.org:4712\n")
        << "the built path names nothing here: the agent program is found on PATH";

    // The agents' file hands its argument to every agent.
    ASSERT_EQ(pest->WriteBeopestAgentsBatch(nullptr, modelFolder, pestRun), 1);
    // Each agent works in a folder of its own with its own script and control file, as the agents'
    // file changes into PestAgent1 and PestAgent2 before it starts them.
    for (int agent = 1; agent <= 2; ++agent) {
        const QString agentFolder = modelFolder + QString("PestAgent%1/").arg(agent);
        ASSERT_TRUE(QDir().mkpath(agentFolder));
        ASSERT_EQ(pest->WriteBeopestAgentBatch(nullptr, agentFolder, engines, pestRun), 1);
        testsupport::writeWholeFile(agentFolder + "pest.pst", "pcf\n");
    }
    // No working folder is set, so the script has to find the agent folders through its own path.
    QProcess agents;
    agents.setProcessEnvironment(named);
    agents.start("/bin/sh", {modelFolder + "beopest_agents.sh", "10.9.8.7:4900"});
    ASSERT_TRUE(agents.waitForFinished(30000));
    for (int agent = 1; agent <= 2; ++agent) {
        const QString log = modelFolder + QString("PestAgent%1/pest.log").arg(agent);
        // The script ends as soon as it has put the agents into the background, so their logs may
        // not be complete yet. The port is the last thing written, which makes it the sign that a
        // log is finished.
        QDeadlineTimer deadline(10000);
        while (!testsupport::readWholeFile(log).contains("4900") && !deadline.hasExpired())
            QThread::msleep(20);
        EXPECT_TRUE(testsupport::readWholeFile(log).endsWith("/h\n10.9.8.7:4900\n")) << testsupport::readWholeFile(log).toStdString();
    }
}

// The install text of an exported agent folder names each program its files call, the variable
// that names it there, this machine's path and the release it runs (an engine's as its banner
// says, the observation tools' this program's own), and the master's address of the preferences.
TEST_F(PestBuild, TheAgentInstallTextNamesEveryProgramTheAgentCallsWithItsRelease)
{
    const QString bin = folder.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    // The banner imitates the engine's: the expected text takes the name and "1.12.01b" from it
    // and leaves out the date behind.
    writeScript(bin + "/mf2005", "#!/bin/sh\necho\necho '                                  MODFLOW-2005'\n"
                                 "echo '    U.S. GEOLOGICAL SURVEY MODULAR FINITE-DIFFERENCE GROUND-WATER FLOW MODEL'\n"
                                 "echo '                             Version 1.12.01b 3/7/2019'\n");
    writeScript(bin + "/pestpp-glm", "#!/bin/sh\necho\necho '             pestpp-glm: a tool for GLM parameter estimation and FOSM "
                                     "uncertainty analysis'\necho\necho 'version: 5.2.23'\n");
    engines.modflow2005 = bin + "/mf2005";
    // Nothing lies there, so the release of mod2obs, sought in the same folder, cannot be found
    // out and the text has to say so.
    engines.pest = "/opt/pest/pest";
    engines.beopest = bin + "/pestpp-glm";
    pestRun.masterHost = "master.example.org";
    pestRun.port = 4800;
    // Only flows are observed, so reachprobe is the one observation tool to install; the variables
    // of the others must not appear in the text.
    pest->controlData->NFLOWOBS = 1;
    const QString text = pest->agentInstallText(engines, pestRun);
    for (const QString& told :
         {QString("set GV_PEST_AGENT to its path, or put \"pestpp-glm\" on PATH (the machine the folder was made on: %1/pestpp-glm, "
                  "release pestpp-glm 5.2.23)").arg(bin),
          QString("- MODFLOW-2005: set GV_FLOW_ENGINE to its path, or put \"mf2005\" on PATH (the machine the folder was made on: "
                  "%1/mf2005, release MODFLOW-2005 1.12.01b)").arg(bin),
          QString("set GV_REACHPROBE to its path, or put \"reachprobe\" on PATH (the machine the folder was made on: %1/reachprobe, "
                  "release %2 of this program)").arg(PestData::toolFolder(), GV_VERSION_TEXT),
          QString("/bin/sh beopest_agent.sh <host>:<port>"), QString("reaches the master at master.example.org:4800"),
          QString("takes agents from any machine")})
        EXPECT_TRUE(text.contains(told)) << told.toStdString() << "\nin\n" << text.toStdString();
    for (const char* untold : {"GV_MOD2OBS", "GV_TIERBLEND", "GV_POOLPROBE"})
        EXPECT_FALSE(text.contains(untold)) << untold;
    // The text follows the counts at the time of the call: a head observation brings mod2obs in,
    // with its path but no release.
    pest->controlData->NHEADOBS = 1;
    EXPECT_TRUE(pest->agentInstallText(engines, pestRun)
                    .contains("put \"mod2obs\" on PATH (the machine the folder was made on: /opt/pest/mod2obs, its release not known"));
}

// A parallel run of PEST++ has its agents look for their master's word every tenth of a second
// (PEST++'s own second is most of a short model run's time) and tries a failed model run once more
// only where another agent may run it (PEST++'s 3 tries waste the time of a run that fails the
// same way anywhere); the control file of another run holds no PEST++ option. The build lists
// the files it wrote, which an agent takes.
TEST_F(PestBuild, AParallelRunOfPestppSetsTheAgentsPollIntervalAndHowOftenARunIsTried)
{
    // A null in the last column means that the control file must hold no PEST++ option. A second
    // try is expected when there are several agents or when the master's host is not this machine,
    // even with agents set to 1, since more agents may then join from elsewhere.
    const struct {
        const char* what;
        int version;
        const char* beopest;
        int agents;
        const char* master;
        const char* tries;
    } cases[] = {
        {"PEST++ with one agent here", PestRunSettings::kBeopest, "/opt/pest/pestpp-glm", 1, "127.0.0.1", "++max_run_fail(1)"},
        {"PEST++ with agents here", PestRunSettings::kBeopest, "/opt/pest/pestpp-glm", 4, "localhost", "++max_run_fail(2)"},
        {"PEST++ with agents elsewhere", PestRunSettings::kBeopest, "/opt/pest/pestpp-glm", 1, "10.1.2.3", "++max_run_fail(2)"},
        {"BeoPEST in parallel", PestRunSettings::kBeopest, "/opt/pest/beopest", 2, "127.0.0.1", nullptr},
        {"PEST++ in one process", PestRunSettings::kPest, "/opt/pest/pestpp-glm", 2, "127.0.0.1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // kPest runs the program in one process, so the agents and the PEST++ program set beside
        // it must have no effect.
        pestRun.version = c.version;
        pestRun.agents = c.agents;
        pestRun.masterHost = c.master;
        engines.beopest = c.beopest;
        ASSERT_TRUE(build()) << logText.toStdString();
        const QStringList lines = crLfLines(modelFolder + "pest.pst");
        // indexOf gives -1 when the line is missing; stopping here keeps the positions counted
        // back from it below within the list.
        const int command = lines.indexOf("* model command line");
        ASSERT_GT(command, 0);
        const QStringList options = c.tries ? QStringList{"++panther_poll_interval(0.1)", c.tries} : QStringList();
        // The filter takes every line with "++" in it, so the comparison also rules out a further
        // option anywhere in the file.
        EXPECT_EQ(lines.filter("++"), options);
        // With two options these are the two lines right above the heading. Without options the
        // length is 0 and both sides are empty lists.
        EXPECT_EQ(lines.mid(command - options.size(), options.size()), options) << "just before the model command";
        // The note for the person and the option in the file must agree: one is given exactly when
        // the other is written.
        const bool noted = !PestRunSteps::runTriesNote(engines.beopest, pestRun).isEmpty();
        EXPECT_EQ(noted, c.tries != nullptr);
    }
    // The list belongs to the latest build, that of the last case. Its names are relative to the
    // model folder, one to a line.
    const QStringList built = QString::fromUtf8(testsupport::readWholeFile(modelFolder + PestRunSteps::kBuiltFilesList)).split('\n', Qt::SkipEmptyParts);
    for (const char* name : {"pest.pst", "pest.rch", "modelrun.bat", "startit", "beopest_agent.sh"})
        EXPECT_TRUE(built.contains(name)) << name;
    // The other direction: each name in the list must be a real file, as an agent's folder would
    // otherwise lack something it was promised.
    for (const QString& name : built)
        EXPECT_TRUE(QFileInfo(modelFolder + name).isFile()) << name.toStdString();
}

// The master's host the preferences may hold: what the shell and the agents read as one host.
TEST(PestRunSettingsHost, OnlyAPlainHostIsTakenFromThePreferences)
{
    // A dash may stand inside a name but not at its start, where a program would read it as an
    // option. "a:1" is refused because the port is a setting of its own and is appended later,
    // which would give an address with two ports.
    const struct {
        const char* host;
        bool taken;
    } cases[] = {{"127.0.0.1", true}, {"master.example.org", true}, {"node-7_a", true}, {"", false},
                 {"-h", false},       {"a b", false},             {"a;reboot", false},   {"h\u00f6st", false},
                 {"$(id)", false},   {"a:1", false}};
    for (const auto& c : cases) {
        Preferences preferences;
        preferences.pestMasterHost = QString::fromUtf8(c.host);
        EXPECT_EQ(PestRunSettings::isMasterHost(preferences.pestMasterHost), c.taken) << c.host;
        EXPECT_EQ(PestRunSettings::of(preferences).masterHost, c.taken ? preferences.pestMasterHost : "127.0.0.1") << c.host;
    }
}

}  // namespace
