/*
 * Checks the output control package from both sides: the file it writes from its settings, and the
 * settings it takes from an imported file. Most tests share one path: set members or import a
 * text, let writeFile store the settings and write modflow.oc, then compare its lines or the steps
 * of its PERIOD lines. Stored settings are tested by deleting the package and making a new one, or
 * by putting a document into the data store first. The name-file entries of the model tell an
 * import which file to read, so tests that import several texts clear them between cases.
 */
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/app/ApplicationInfo.h"
#include "core/values/RecordXml.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/project/StoredFileNames.h"

#include "core/formats/ModflowInputReader.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <vector>

namespace {

// A project of one layer with its output control package, made anew for every test, so no setting
// carries over from one test to the next.
class OCPackageTest : public ::testing::Test
{
protected:
    // The package is given the parts of the project's model, which is why project has to be built
    // first.
    OCPackageTest() : project(1) { oc = new ZModflowOCPackage(project.model->packageParts()); }

    // Stores the settings, writes the file and returns its lines. Members a test has just changed
    // reach the file by way of the stored document: without SetBasicSettingsXML the reload would
    // bring back the old values.
    QStringList writeFile()
    {
        // Writing turns this off again, so it is set before every write.
        oc->setRebuildWanted(true);
        oc->SetBasicSettingsXML();  // the writer reloads the stored settings
        EXPECT_EQ(oc->WriteInputFile(nullptr, project.folder.path() + "/"), 1);
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(project.folder.filePath("modflow.oc"), lines));
        return lines;
    }

    // The model's name file gives its output control as a file of this text (unit 22); its path.
    QString givenFile(const char* text)
    {
        const QString path = project.folder.filePath("imported.oc");
        EXPECT_TRUE(testsupport::writeWholeFile(path, text));
        // Entries of an earlier call are dropped, leaving this file as the one input of the model.
        project.model->ClearInputFiles();
        project.model->AddInputFile("oc", path, "22");
        return path;
    }

    // Period and step of the PERIOD lines, counted from 1 and in file order. The pattern is
    // anchored at both ends, so a line that goes on with DDREFERENCE is not matched; tests of the
    // references filter the lines themselves.
    QList<QPair<int, int>> savedSteps(const QStringList& lines)
    {
        QList<QPair<int, int>> steps;
        static const QRegularExpression block("^PERIOD (\\d+) STEP (\\d+)$");
        for (const QString& line : lines)
            if (const auto m = block.match(line); m.hasMatch())
                steps.append({m.captured(1).toInt(), m.captured(2).toInt()});
        return steps;
    }

    // Declared before oc because the constructor body makes the package from the project's model.
    SmallGridProject project;
    ZModflowOCPackage* oc = nullptr;  // owned by the model
};

TEST_F(OCPackageTest, CompactBudgetExampleOfOnePeriodOfTwoSteps)
{
    // The list holds the number of time steps of each stress period: here one period of two steps.
    setPeriods(*project.dis, {2});
    oc->CompactBudget = 1;
    const QStringList step = {"   SAVE HEAD", "   SAVE DRAWDOWN", "   SAVE BUDGET", "   PRINT BUDGET"};
    const QStringList expected = QStringList{QString("#Modflow Output Control Options Input File; Built by %1 %2")
                                                 .arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText()),
                                             "HEAD SAVE UNIT 509", "DRAWDOWN SAVE UNIT 510", "COMPACT BUDGET AUX",
                                             "PERIOD 1 STEP 1"} +
                                 step + QStringList{"PERIOD 1 STEP 2"} + step;
    // The whole file is compared, so the order of the lines counts as well as their text.
    EXPECT_EQ(writeFile(), expected);
    EXPECT_EQ(oc->status(), ZModflowPackage::FileBuilt);
    // The write has met the request writeFile made.
    EXPECT_FALSE(oc->rebuildWanted());
}

// One pair of frequencies with the first and last step options, the number of steps of each
// period, and the steps that must come out, both numbers counted from 1.
struct StepCase {
    int periodFrequency, stepFrequency;
    bool first, last;
    QList<int> periods;
    QList<QPair<int, int>> expected;
};

TEST_F(OCPackageTest, OutputStepsFollowFrequenciesAndFirstLastSteps)
{
    // Frequencies 2 and 3 over four periods of six steps give steps 3 and 6 of periods 2 and 4. A
    // period frequency of 0 leaves the last period, and a step frequency of 0 the last step. In
    // the fourth case the first and last steps are written in all three periods, although a
    // frequency of 3 names the third alone. With -1 for both, the last-step option by itself gives
    // one step in each period.
    const StepCase cases[] = {
        {2, 3, false, false, {6, 6, 6, 6}, {{2, 3}, {2, 6}, {4, 3}, {4, 6}}},
        {0, 1, false, false, {2, 2, 2}, {{3, 1}, {3, 2}}},
        {5, 0, false, false, {2, 2, 2}, {{1, 2}, {2, 2}, {3, 2}}},
        {3, 3, true, true, {3, 3, 3}, {{1, 1}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 3}}},
        {-1, -1, false, true, {1, 2}, {{1, 1}, {2, 2}}},
    };
    for (const StepCase& c : cases) {
        setPeriods(*project.dis, c.periods);
        oc->OutputFrequencyPeriod = c.periodFrequency;
        oc->OutputFrequencyTimeStep = c.stepFrequency;
        oc->IncludeFirstTimeStep = c.first;
        oc->IncludeLastTimeStep = c.last;
        EXPECT_EQ(oc->OutputSteps(), c.expected) << c.periodFrequency << "/" << c.stepFrequency;
        // The rule is checked twice: as computed and as it arrives in the written file.
        EXPECT_EQ(savedSteps(writeFile()), c.expected) << c.periodFrequency << "/" << c.stepFrequency;
    }
}

TEST_F(OCPackageTest, HeadOutputTimesEndExactlyTheSavedSteps)
{
    // The same setting as the first case of the frequency test, so four steps are saved.
    setPeriods(*project.dis, {6, 6, 6, 6});
    oc->OutputFrequencyPeriod = 2;
    oc->OutputFrequencyTimeStep = 3;
    oc->IncludeFirstTimeStep = oc->IncludeLastTimeStep = false;
    QList<double> ends;
    // The file counts periods and steps from 1 and GetElapsedTime from 0, hence the two
    // subtractions.
    for (const auto& [period, step] : savedSteps(writeFile()))
        ends.append(project.dis->GetElapsedTime(period - 1, step - 1, 1.0));
    ASSERT_EQ(ends.size(), 4);
    // The first saved step is step 3 of period 2: the whole first period, of length 1, and three
    // of the six equal steps of the second.
    EXPECT_DOUBLE_EQ(ends.at(0), 1.0 + 3.0 / 6.0);
    // Compared without a tolerance: the times must be the very numbers GetElapsedTime gives.
    EXPECT_EQ(oc->GetHeadOutputTimes(), ends);
    EXPECT_EQ(oc->GetDrawdownOutputTimes(), ends);
    // Turning heads off must empty their list and leave the drawdown times alone.
    oc->SaveHead = false;
    EXPECT_TRUE(oc->GetHeadOutputTimes().isEmpty());
    EXPECT_EQ(oc->GetDrawdownOutputTimes(), ends);
}

TEST_F(OCPackageTest, NoSavedOrPrintedResultMeansNoPeriodBlocks)
{
    setPeriods(*project.dis, {2});
    // With these three off, neither of the two steps has anything to write.
    oc->SaveHead = oc->SaveDrawdown = oc->SaveFlow = false;
    // MODFLOW reads a record before the first block: a file of the heading alone stops it.
    const QString heading = QString("#Modflow Output Control Options Input File; Built by %1 %2")
                                .arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText());
    const struct {
        int compact;
        QStringList lines;
    } cases[] = {{0, {heading, "HEAD PRINT FORMAT 0"}}, {1, {heading, "COMPACT BUDGET AUX"}}};
    for (const auto& c : cases) {
        oc->CompactBudget = c.compact;
        EXPECT_EQ(writeFile(), c.lines) << c.compact;
    }
    // This option needs the budget file on its own: a budget is saved at both steps although
    // SaveFlow is off, and heads stay out.
    oc->SaveUnsatZoneETAndInfiltration = true;
    const QStringList lines = writeFile();
    EXPECT_EQ(lines.count("   SAVE BUDGET"), 2);
    EXPECT_EQ(lines.count("   SAVE HEAD"), 0);
}

TEST_F(OCPackageTest, NameFileLineAndSettingsRoundTrip)
{
    // With no output file name set, the entry falls back on modflow.oc.
    oc->m_qsOutputFileName.clear();
    // The type is padded to 17 characters, 2 letters and 15 blanks, before the number.
    EXPECT_EQ(oc->GetNameFileEntry(), "OC" + QString(15, ' ') + "118 modflow.oc\r\n");

    oc->CompactBudget = 1;
    oc->PrintInputValues = true;
    oc->OutputFrequencyPeriod = 0;
    oc->IncludeLastTimeStep = false;
    oc->SFR2OutputOption = 1;
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    // With the old package gone, the new one can take these values from nowhere but the stored
    // document, which its constructor reads.
    delete oc;
    auto* reloaded = new ZModflowOCPackage(project.model->packageParts());
    EXPECT_EQ(reloaded->CompactBudget, 1);
    EXPECT_TRUE(reloaded->PrintInputValues);
    EXPECT_TRUE(project.model->PrintInputValues()) << "the model's print flag is output control's";
    EXPECT_EQ(reloaded->OutputFrequencyPeriod, 0);
    EXPECT_FALSE(reloaded->IncludeLastTimeStep);
    EXPECT_EQ(reloaded->SFR2OutputOption, 1);
}

// A document written before the two stream output options existed.
TEST_F(OCPackageTest, OlderDocumentsGiveTheStreamOptionsFromTheirFlags)
{
    // An attribute of the stored document; one that is not listed for a case is absent from it,
    // which is not the same as false.
    struct Flag {
        const char* attribute;
        bool value;
    };
    // The flags a document holds and the values STROutputOption and SFR2OutputOption must get from
    // them.
    struct Case {
        const char* what;
        std::vector<Flag> flags;
        int stream, routing;
    };
    // With no flag the options are 1 and 2. Either streamflow flag set to true gives 0 and 0, and
    // PrintStreamTerms alone gives 1 and 1. In the third case SaveStreamflowOut, being false,
    // overrides the true of SaveSTRStreamflowOut, so the result is that of no flag.
    const Case cases[] = {
        {"streamflow saved", {{"SaveStreamflowOut", true}}, 0, 0},
        {"stream-package streamflow saved", {{"SaveSTRStreamflowOut", true}}, 0, 0},
        {"the later streamflow key decides", {{"SaveSTRStreamflowOut", true}, {"SaveStreamflowOut", false}}, 1, 2},
        {"stream terms printed", {{"PrintStreamTerms", true}}, 1, 1},
        {"terms not printed, streamflow saved", {{"SaveStreamflowOut", true}, {"PrintStreamTerms", false}}, 0, 0},
        {"no flag", {}, 1, 2},
    };
    for (const Case& c : cases) {
        // The document is built by hand because the package no longer writes these attributes.
        // They go on the Details element inside ObjectData.
        QByteArray bytes;
        QXmlStreamWriter w(&bytes);
        w.writeStartElement("ObjectData");
        w.writeStartElement("Details");
        for (const Flag& flag : c.flags)
            RecordXml::write(w, flag.attribute, flag.value);
        w.writeEndElement();
        w.writeEndElement();
        ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_MODFLOW_OC_BasicSettingsXML", bytes));
        // Every round replaces the package, so the model is asked for its present one; the pointer
        // of the fixture would be out of date from the second round on.
        delete project.model->packageCreatedOnUse(PackageKind::OC);
        auto* loaded = new ZModflowOCPackage(project.model->packageParts());
        EXPECT_EQ(loaded->STROutputOption, c.stream) << c.what;
        EXPECT_EQ(loaded->SFR2OutputOption, c.routing) << c.what;
    }
}

// The older flags are read, never written: a stored document holds the two options only.
TEST_F(OCPackageTest, StoredDocumentsHoldNoOlderStreamFlag)
{
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    QByteArray bytes;
    ASSERT_TRUE(ModelDataStore::readByteArrayGlobal("m1", "ModelData", "MDT_MODFLOW_OC_BasicSettingsXML", bytes));
    // Finding the newer attribute shows that a real document was read; the absences below would
    // hold for an empty one too.
    EXPECT_TRUE(bytes.contains("STROutputOption="));
    for (const char* older : {"SaveStreamflowOut", "SaveSTRStreamflowOut", "PrintStreamTerms"})
        EXPECT_FALSE(bytes.contains(older)) << older;
}

TEST_F(OCPackageTest, ImportTakesCompactBudgetFromTheWordFormOnly)
{
    struct Case {
        const char* text;
        int compact;
    };
    // The keywords count in either letter case, and AUX is not needed for the 1. A word file
    // without a COMPACT BUDGET line gives 0, and so does the numeric form.
    const Case cases[] = {
        {"# comment\n\nHEAD SAVE UNIT 30\ncompact budget aux\nPERIOD 1 STEP 1\n  PRINT BUDGET\n", 1},
        {"HEAD PRINT FORMAT 4\nCOMPACT BUDGET\n\nPeriod 1 Step 1\n", 1},
        {"HEAD PRINT FORMAT 4\nPERIOD 1 STEP 1\n PRINT BUDGET\n", 0},
        {"         0         0        30         0\n         0         0         1         1\n         0         0         1         0\n", 0},
    };
    setPeriods(*project.dis, {1});
    for (const Case& c : cases) {
        const QString path = project.folder.filePath("imported.oc");
        ASSERT_TRUE(testsupport::writeWholeFile(path, c.text));
        project.model->ClearInputFiles();
        project.model->AddInputFile("oc", path, "22");
        // Put back before each import, so that a 1 can only come from the file at hand.
        oc->CompactBudget = 0;
        QString log;
        QTextStream logStream(&log);
        EXPECT_TRUE(oc->ImportFromModflowFile(&logStream)) << c.text;
        EXPECT_EQ(oc->CompactBudget, c.compact) << c.text;
        // QTextStream buffers what it is given; the string is complete only after the flush.
        logStream.flush();
        EXPECT_TRUE(log.endsWith("....imported successfully.\r\n")) << log.toStdString();
    }
    // With no entry left the import has no file to look for, and must say so in the log and return
    // false.
    project.model->ClearInputFiles();
    QString log;
    QTextStream logStream(&log);
    EXPECT_FALSE(oc->ImportFromModflowFile(&logStream));
    logStream.flush();
    EXPECT_EQ(log, "Import Modflow Output Control Options\r\nFailed: could not locate the input file\r\n");
}

// What the engine stops on is refused with its line: an empty file, a word it does not read where
// it stands (a comment after the first line is one), PERIOD without STEP, a numeric form that ends
// before the model's last time step, a save unit of a file the engine reads or writes as text.
TEST_F(OCPackageTest, ImportRefusesWhatTheEngineStopsOn)
{
    // A text, the line counted from 1 that the refusal must name, and the message that follows the
    // file and line.
    struct Case {
        const char* text;
        int line;
        const char* refusal;
    };
    const Case cases[] = {
        {"", 1, "the file holds no output-control line; the engine stops at its end"},
        {"# only a comment\n", 1, "the file holds no output-control line; the engine stops at its end"},
        {"HEAD SAVE UNITS 30\nPERIOD 1 STEP 1\n", 1,
         "\"HEAD SAVE UNITS 30\": after HEAD SAVE the engine reads UNIT or FORMAT; the engine stops on the line"},
        {"HEAD PRINT FORMAT 4\nPERIOD 1 STEP 1\nPRINT HEADS\n", 3,
         "\"PRINT HEADS\": after PRINT the engine reads BUDGET or HEAD or DRAWDOWN; the engine stops on the line"},
        {"HEAD PRINT FORMAT 4\nPERIOD\nPRINT HEAD\n", 2,
         "\"PERIOD\": after PERIOD the engine reads STEP; the engine stops on the line"},
        {"HEAD PRINT FORMAT 4\nPERIOD 1 STEP 1\n# heads\nPRINT HEAD\n", 3,
         "\"# heads\": a comment after the first line, which the engine reads as a word; the engine stops on the line"},
        {"HEAD PRINT FORMAT 4\nSAVE HEAD\n", 2,
         "\"SAVE HEAD\": before the first PERIOD line the engine reads only HEAD, DRAWDOWN, COMPACT and IBOUND lines; "
         "the engine stops on the line"},
        {"PERIOD 1 STEP 1\nCOMPACT BUDGET\n", 2,
         "\"COMPACT BUDGET\": after a PERIOD line the engine reads only PERIOD, PRINT and SAVE lines; the engine stops "
         "on the line"},
        {"         0         0        30         0\n", 1,
         "the file ends before the record of time step 1 of stress period 1 (INCODE IHDDFL IBUDFL ICBCFL); the engine "
         "stops there"},
        {"HEAD SAVE UNIT 22\nPERIOD 1 STEP 1\nSAVE HEAD\n", 1,
         "the head save unit 22 is the unit of the OC file imported.oc, which the engine cannot write heads into; it "
         "stops there"},
    };
    // One period of one step is enough: the numeric case needs a step whose record can be missing.
    setPeriods(*project.dis, {1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString path = project.folder.filePath("imported.oc");
        ASSERT_TRUE(testsupport::writeWholeFile(path, c.text));
        project.model->ClearInputFiles();
        project.model->AddInputFile("oc", path, "22");
        // Cleared so that the message of the case before cannot stand for this one.
        project.model->setImportFailure(QString());
        EXPECT_FALSE(oc->ImportFromModflowFile(nullptr));
        // The whole message is compared, with the file and line that ModflowInputReader::location
        // puts in front.
        EXPECT_EQ(project.model->importFailure().toStdString(),
                  (ModflowInputReader::location(path, c.line) + ": " + c.refusal).toStdString());
    }
}

// What an imported output control saves, prints and at which steps, over two periods of three
// steps and two layers (the fixture has one layer: the cases that name layers add one).
TEST_F(OCPackageTest, ImportKeepsWhatTheFileSavesAndWhen)
{
    // What the package must hold after the import, the steps it then writes, and the note that
    // tells of something kept differently.
    struct Case {
        const char* name;
        const char* text;
        bool head, drawdown, budget, printHead;
        QList<QPair<int, int>> steps;  // the steps the written file saves at
        const char* logged;            // the start of a note; empty: no "Output control" line
        int loggedLine;                // the line of the file the note names
        bool freeFormat = false;
    };
    // All six steps of the two periods of three.
    const QList<QPair<int, int>> everyStep = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    // Steps 1.2 and 2.1 fit no pair of frequencies, so the first two steps of both periods are
    // written, four that include the two. STEP 5 never comes in a period of three steps: its block
    // takes effect at 2.1, and the rule that covers it gives 1.1 as well. In the numeric texts an
    // INCODE of -1 reuses the layer flags of the step before. A blank record has INCODE 0 and is
    // therefore followed by a line of layer flags. INCODE 1 takes one line for each of the two
    // layers.
    const Case cases[] = {
        {"ends of periods", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 3\n SAVE HEAD\n SAVE BUDGET\nPERIOD 2 STEP 3\n save head\n save budget\n",
         true, false, true, false, {{1, 3}, {2, 3}}, "", 0},
        {"heads only, every step",
         "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n SAVE HEAD\nPERIOD 1 STEP 2\n SAVE HEAD\nPERIOD 1 STEP 3\n SAVE HEAD\n"
         "PERIOD 2 STEP 1\n SAVE HEAD\nPERIOD 2 STEP 2\n SAVE HEAD\nPERIOD 2 STEP 3\n SAVE HEAD\n PRINT BUDGET\n",
         true, false, false, false, everyStep, "", 0},
        {"heads printed only", "PERIOD 1 STEP 3\n PRINT HEAD\nPERIOD 2 STEP 3\n PRINT HEAD\n", true, false, false, true,
         {{1, 3}, {2, 3}},
         "the file prints heads at period 1, step 3 and saves none; kept as heads saved where the file only prints them",
         1},
        {"a head saved on no unit", "PERIOD 1 STEP 1\n SAVE HEAD\n PRINT BUDGET\n", false, false, false, false, {},
         "the file, read to this line, saves no heads, drawdowns or budgets and prints no heads or drawdowns (its "
         "budget prints, at 1 of the time steps, are not kept); kept as an output control of no output at any step",
         3},
        {"steps no rule names", "HEAD SAVE UNIT 30\nDRAWDOWN SAVE UNIT 31\nPERIOD 1 STEP 2\n SAVE DRAWDOWN\nPERIOD 2 STEP 1\n SAVE HEAD\n",
         true, true, false, false, {{1, 1}, {1, 2}, {2, 1}, {2, 2}},
         "the file asks for output at 2 time steps, the first period 1, step 2; its output steps cannot be kept as they "
         "are: kept as results written at 4 time steps that include the 2",
         3},
        {"outputs at different steps", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 3\n SAVE HEAD\n PRINT HEAD\nPERIOD 2 STEP 3\n SAVE BUDGET\n",
         true, false, true, true, {{1, 3}, {2, 3}},
         "the file asks for some outputs at other steps than the rest (period 1, step 3 lacks some of them); kept as "
         "every output written at the same time steps",
         2},
        {"chosen layers and formats", "HEAD SAVE FORMAT (10G12.5)\nHEAD SAVE UNIT 30\nPERIOD 2 STEP 3\n SAVE HEAD 1\n",
         true, false, false, false, {{2, 3}}, "output of chosen layers only; not kept", 4},
        {"a block of a step the period lacks", "HEAD SAVE UNIT 30\nPERIOD 1 STEP 5\n SAVE HEAD\n", true, false, false, false,
         {{1, 1}, {2, 1}}, "blocks of steps the model does not have", 2},
        {"numeric form, last steps",
         "         0         0        30         0\n"
         "        -1         0         0         0\n        -1         0         0         0\n"
         "         0         1         1         1\n         0         0         1         0\n"
         "        -1         0         0         0\n        -1         0         0         0\n"
         "        -1         1         1         1\n",
         true, false, true, false, {{1, 3}, {2, 3}}, "", 0},
        {"numeric form, a blank record is zeros",
         "         0         0        30         0\n"
         "        -1         0         0         0\n\n         0         0         0         0\n"
         "         0         1         1         1\n         0         0         1         0\n"
         "        -1         0         0         0\n        -1         0         0         0\n"
         "        -1         1         1         1\n",
         true, false, true, false, {{1, 3}, {2, 3}}, "", 0},
        {"numeric form in free format, one layer of two saved",
         "0 0 30 0\n1 1 0 0\n0 0 1 0\n0 0 0 0\n-1 1 0 0\n-1 1 0 0\n-1 1 0 0\n-1 1 0 0\n-1 1 0 0\n",
         true, false, false, false, everyStep, "output of chosen layers only; not kept", 4, true},
    };
    setPeriods(*project.dis, {3, 3});
    // The fixture starts with one layer; the case that saves one layer of two needs a second set
    // of layer flags to read.
    project.dis->NLAY = 2;
    const QString path = project.folder.filePath("imported.oc");
    ASSERT_TRUE(testsupport::writeWholeFile(project.folder.filePath("imported.lmt"), ""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testsupport::writeWholeFile(path, c.text));
        project.model->ClearInputFiles();
        project.model->AddInputFile("oc", path, "22");
        // With the transport link asked for, the log's output-control lines are about the outputs.
        project.model->AddInputFile("lmt6", project.folder.filePath("imported.lmt"), "23");
        // Set in every round, since the setting belongs to the model and would otherwise stay on
        // after a free-format case.
        project.model->runSettings().freeFormatInput = c.freeFormat;
        QString log;
        QTextStream logStream(&log);
        ASSERT_TRUE(oc->ImportFromModflowFile(&logStream));
        logStream.flush();
        EXPECT_EQ(oc->SaveHead, c.head);
        EXPECT_EQ(oc->SaveDrawdown, c.drawdown);
        EXPECT_EQ(oc->SaveFlow, c.budget);
        EXPECT_EQ(oc->PrintHead, c.printHead);
        // No case prints drawdowns, so one check serves for all.
        EXPECT_FALSE(oc->PrintDrawdown);
        // Comes after the checks of the members because writeFile stores and reloads the settings.
        EXPECT_EQ(savedSteps(writeFile()), c.steps);
        // An empty text means that nothing was changed on the way in, so the log must hold no note
        // at all about output control.
        if (*c.logged)
            EXPECT_TRUE(log.contains("....Output control: " + ModflowInputReader::location(path, c.loggedLine) + ": " +
                                     c.logged))
                << log.toStdString();
        else
            EXPECT_FALSE(log.contains("Output control")) << log.toStdString();
    }
}

// The print formats of an imported file are kept, of the word form and of the numeric one
// (IHEDFM, IDDNFM), and written again; a file that gives none prints with the program's 1.
TEST_F(OCPackageTest, ImportKeepsThePrintFormatsOfHeadsAndDrawdowns)
{
    // The print-format lines expected in the written file, heads before drawdowns.
    struct Case {
        const char* name;
        const char* text;
        bool freeFormat;
        QStringList written;  // the print-format lines of the written file
    };
    // In the numeric form the first two numbers of the first record are the formats: 12 for heads
    // and 5 for drawdowns.
    const Case cases[] = {
        {"word form", "HEAD PRINT FORMAT 20\nDRAWDOWN PRINT FORMAT -3\nHEAD SAVE UNIT 30\nDRAWDOWN SAVE UNIT 31\n"
                      "PERIOD 1 STEP 1\n PRINT HEAD\n PRINT DRAWDOWN\n SAVE HEAD\n SAVE DRAWDOWN\n",
         false, {"HEAD PRINT FORMAT 20", "DRAWDOWN PRINT FORMAT -3"}},
        {"numeric form", "12 5 30 31\n0 1 0 0\n1 1 1 1\n-1 1 0 0\n-1 1 0 0\n-1 1 0 0\n", true,
         {"HEAD PRINT FORMAT 12", "DRAWDOWN PRINT FORMAT 5"}},
        {"none given", "HEAD SAVE UNIT 30\nDRAWDOWN SAVE UNIT 31\nPERIOD 1 STEP 1\n PRINT HEAD\n PRINT DRAWDOWN\n",
         false, {"HEAD PRINT FORMAT 1", "DRAWDOWN PRINT FORMAT 1"}},
    };
    // The numeric text has a record for each of these four steps; with other counts it would not
    // fit the model.
    setPeriods(*project.dis, {2, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = givenFile(c.text);
        project.model->runSettings().freeFormatInput = c.freeFormat;
        ASSERT_TRUE(oc->ImportFromModflowFile(nullptr));
        // Both results have to be printed for the comparison of the two format lines to mean
        // anything.
        ASSERT_TRUE(oc->PrintHead && oc->PrintDrawdown);
        EXPECT_EQ(writeFile().filter("PRINT FORMAT"), c.written);
        // Imported again from the written file.
        ASSERT_TRUE(testsupport::writeWholeFile(path, writeFile().join("\r\n").toLatin1()));
        // The file just written is in the word form, so the free-format setting of the numeric
        // case is taken back before it is read.
        project.model->runSettings().freeFormatInput = false;
        ASSERT_TRUE(oc->ImportFromModflowFile(nullptr));
        // A second pass must change nothing: the formats written from the program's own file are
        // the same again.
        EXPECT_EQ(writeFile().filter("PRINT FORMAT"), c.written);
    }
}

// The flow-transport link file is written for an imported model only when its name file asks
// the engine for it (an LMT6 entry: a transport model reads it), whatever the setting was before.
TEST_F(OCPackageTest, ImportKeepsTheTransportLinkOnlyWhenTheNameFileAsksForIt)
{
    // The setting before the import and whether the name file has the entry.
    struct Case {
        const char* name;
        bool before;
        bool linkEntry;
    };
    // All four pairs of the two, so that both turning the link on and turning it off are covered.
    const Case cases[] = {
        {"an LMT6 entry", false, true},
        {"an LMT6 entry, the link on already", true, true},
        {"no LMT6 entry", true, false},
        {"no LMT6 entry, the link off already", false, false},
    };
    setPeriods(*project.dis, {1});
    const QString path = project.folder.filePath("imported.oc");
    ASSERT_TRUE(testsupport::writeWholeFile(path, "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n SAVE HEAD\n"));
    ASSERT_TRUE(testsupport::writeWholeFile(project.folder.filePath("imported.lmt"), ""));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.model->ClearInputFiles();
        project.model->AddInputFile("oc", path, "22");
        if (c.linkEntry)
            project.model->AddInputFile("lmt6", project.folder.filePath("imported.lmt"), "23");
        // Set directly, standing for whatever an earlier model left in the package.
        oc->SaveLinkMT3D = c.before;
        QString log;
        QTextStream logStream(&log);
        ASSERT_TRUE(oc->ImportFromModflowFile(&logStream));
        logStream.flush();
        // The entry alone decides; the value set above must not show through.
        EXPECT_EQ(oc->saveTransportLink(), c.linkEntry);
        // The note appears whenever the entry is missing, even where the link was off already, and
        // never beside an entry.
        EXPECT_EQ(log.contains("....Output control: the name file asks for no flow-transport link file (LMT6): none is "
                               "written.\r\n"),
                  !c.linkEntry)
            << log.toStdString();
    }
}

// An imported model's LMT6 file is kept as read, stored with output control's settings, and given
// up by the next import of a name file without one; a model made in the program stores none.
TEST_F(OCPackageTest, ImportKeepsTheLinkFilesOptionsInTheStoredSettings)
{
    setPeriods(*project.dis, {1});
    const QString path = project.folder.filePath("imported.oc");
    ASSERT_TRUE(testsupport::writeWholeFile(path, "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n SAVE HEAD\n"));
    // The settings are stored before any import, as those of a model made in the program.
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    QByteArray stored;
    ASSERT_TRUE(ModelDataStore::readByteArrayGlobal("m1", "ModelData", "MDT_MODFLOW_OC_BasicSettingsXML", stored));
    EXPECT_FALSE(stored.contains("LinkFromFile") || stored.contains("LinkFile") || stored.contains("LinkPackageFlows"))
        << "a model made in the program stores no link options";
    // A null pointer stands for no imported link file; the checks below rely on telling it from
    // options that are present.
    EXPECT_EQ(oc->importedLinkOptions(), nullptr);

    const QString lmt = project.folder.filePath("uzsf.lmt");
    // The text mixes the letter case of its keywords and of the format and opens with a comment,
    // none of which may keep the four settings from being read.
    ASSERT_TRUE(testsupport::writeWholeFile(lmt, "# link\nOUTPUT_FILE_NAME uzsf.ftl\noutput_file_unit 54\n"
                                                 "OUTPUT_FILE_FORMAT Formatted\nPACKAGE_FLOWS UZF SFR\n"));
    project.model->ClearInputFiles();
    project.model->AddInputFile("oc", path, "22");
    project.model->AddInputFile("lmt6", lmt, "23");
    ASSERT_TRUE(oc->ImportFromModflowFile(nullptr)) << project.model->importFailure().toStdString();
    ASSERT_NE(oc->importedLinkOptions(), nullptr);
    // The same options set by hand, to be compared as text after the import and as objects after
    // the reload.
    TransportLinkOptions expected;
    expected.outputFileName = "uzsf.ftl";
    expected.outputUnit = 54;
    expected.formatted = true;
    expected.packageFlows = QStringList{"UZF", "SFR"};
    EXPECT_EQ(oc->importedLinkOptions()->text(), expected.text());
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    delete oc;
    // The constructor reads the stored document, so the options must come back without another
    // import.
    oc = new ZModflowOCPackage(project.model->packageParts());
    ASSERT_NE(oc->importedLinkOptions(), nullptr) << "the options come back with the stored settings";
    EXPECT_TRUE(*oc->importedLinkOptions() == expected) << oc->importedLinkOptions()->text().toStdString();
    // The model hands on the imported options as its own.
    EXPECT_EQ(project.model->transportLinkOptions().text(), expected.text());

    // The same output control without the lmt6 entry: the options of the previous import must go.
    project.model->ClearInputFiles();
    project.model->AddInputFile("oc", path, "22");
    ASSERT_TRUE(oc->ImportFromModflowFile(nullptr));
    EXPECT_EQ(oc->importedLinkOptions(), nullptr);

    // A link file the engine stops on refuses the import at its line.
    ASSERT_TRUE(testsupport::writeWholeFile(lmt, "OUTPUT_FILE_NAME uzsf.ftl\n\nOUTPUT_FILE_UNIT -4\n"));
    project.model->AddInputFile("lmt6", lmt, "23");
    EXPECT_FALSE(oc->ImportFromModflowFile(nullptr));
    EXPECT_TRUE(project.model->importFailure().contains("uzsf.lmt, line 3: OUTPUT_FILE_UNIT is -4"))
        << project.model->importFailure().toStdString();
}

// The link file's name as the LMT6 file gives it (or the engine's default for none, the LMT6 file's
// name with ".FTL"): kept when the program may write it and the open check takes it, else replaced
// by the program's own name with a note in the import's log; the stored settings open unheld.
TEST_F(OCPackageTest, ImportKeepsTheLinkFileNameOnlyWhereTheProgramMayWriteIt)
{
    // One period of one step, which the short output control text below covers.
    setPeriods(*project.dis, {1});
    const QString path = project.folder.filePath("imported.oc");
    ASSERT_TRUE(testsupport::writeWholeFile(path, "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n SAVE HEAD\n"));
    // The name of the LMT6 file matters too: where the text gives no link file name, the default
    // is made from it.
    const struct {
        const char* lmtFile;
        const char* text;
        const char* kept;
        const char* noted;  // what the log says; empty: nothing
    } cases[] = {
        {"p7.lmt", "OUTPUT_FILE_NAME mt3d_link.ftl\n", "mt3d_link.ftl", ""},
        {"p7.lmt", "OUTPUT_FILE_NAME p7.ftl\n", "p7.ftl", ""},
        {"p7.lmt", "OUTPUT_FILE_NAME MT3D001.UCN\n", "modflow.linkmt3d",
         "the link file MT3D001.UCN is not kept under that name (it is a name of the program's own files); written as "
         "modflow.linkmt3d."},
        {"p7.lmt", "OUTPUT_FILE_NAME mt3d.nam\n", "modflow.linkmt3d", "the link file mt3d.nam is not kept"},
        {"p7.lmt", "OUTPUT_FILE_NAME 'modelrun.bat x'\n", "modflow.linkmt3d",
         "the link file modelrun.bat x is not kept under that name (the engine reads it as \"modelrun.bat\""},
        {"modflow.lmt6", "OUTPUT_FILE_FORMAT UNFORMATTED\n", "modflow.linkmt3d", "the link file modflow.FTL is not kept"},
        {"p7.lmt", "", "p7.FTL", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString lmt = project.folder.filePath(c.lmtFile);
        ASSERT_TRUE(testsupport::writeWholeFile(lmt, c.text));
        project.model->ClearInputFiles();
        project.model->AddInputFile("oc", path, "22");
        project.model->AddInputFile("lmt6", lmt, "23");
        QString log;
        QTextStream logStream(&log);
        ASSERT_TRUE(oc->ImportFromModflowFile(&logStream)) << project.model->importFailure().toStdString();
        logStream.flush();
        ASSERT_NE(oc->importedLinkOptions(), nullptr);
        EXPECT_EQ(oc->importedLinkOptions()->outputFileName, QLatin1String(c.kept));
        // The note must appear exactly in the cases that name one.
        EXPECT_EQ(log.contains("is not kept under that name"), *c.noted != 0) << log.toStdString();
        // An empty text is contained in every log, so this line checks nothing for the names that
        // are kept.
        EXPECT_TRUE(log.contains(QLatin1String(c.noted))) << log.toStdString();
        ASSERT_TRUE(oc->SetBasicSettingsXML());
        QByteArray stored;
        ASSERT_TRUE(ModelDataStore::readByteArrayGlobal("m1", "ModelData", "MDT_MODFLOW_OC_BasicSettingsXML", stored));
        // Every file name in the stored document must pass the check made when a document is
        // opened; an empty string means no problem.
        for (const StoredFileNames::Name& name : StoredFileNames::namesOf("MDT_MODFLOW_OC_BasicSettingsXML", stored))
            EXPECT_EQ(StoredFileNames::problemOf(name), QString()) << name.what.toStdString() << " " << name.name.toStdString();
    }
}

// A file whose every step is asked for keeps the settings of a new model.
TEST_F(OCPackageTest, ImportOfEveryStepKeepsTheProgramsOwnRule)
{
    // The text has a block for both steps of this one period.
    setPeriods(*project.dis, {2});
    const QString path = project.folder.filePath("imported.oc");
    ASSERT_TRUE(testsupport::writeWholeFile(path, "HEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n SAVE HEAD\n SAVE BUDGET\n"
                                                  "PERIOD 1 STEP 2\n SAVE HEAD\n SAVE BUDGET\n"));
    project.model->AddInputFile("oc", path, "22");
    ASSERT_TRUE(oc->ImportFromModflowFile(nullptr));
    // In a period of two steps the first and the last are already all of them, so several settings
    // would write the same file. These four lines fix which one the import chooses: both options
    // on and both frequencies 1.
    EXPECT_TRUE(oc->IncludeFirstTimeStep);
    EXPECT_TRUE(oc->IncludeLastTimeStep);
    EXPECT_EQ(oc->OutputFrequencyPeriod, 1);
    EXPECT_EQ(oc->OutputFrequencyTimeStep, 1);
}

// An imported file's drawdown references are kept at the steps the engine applies them to and
// written again on those steps' PERIOD lines, a step of a reference alone as a block of no
// output; the file written, imported again, gives the same file.
TEST_F(OCPackageTest, ImportKeepsTheDrawdownReferencesAndWritesThem)
{
    // The references the package must hold, as period and step counted from 1, and the PERIOD
    // lines it must write from them.
    struct Case {
        const char* name;
        const char* text;
        QList<QPair<int, int>> references;
        QStringList blocks;  // the written file's PERIOD lines
    };
    // A reference at a step of no output adds a block of its own, as 1.1 does before the output at
    // 2.2. In the third text the budget print is not kept, and the reference alone remains to be
    // written.
    const Case cases[] = {
        {"at output steps",
         "HEAD SAVE UNIT 30\nDRAWDOWN SAVE UNIT 31\nPERIOD 1 STEP 1\n SAVE HEAD\n SAVE DRAWDOWN\n"
         "PERIOD 1 STEP 2 DDREFERENCE\n SAVE HEAD\n SAVE DRAWDOWN\nPERIOD 2 STEP 1\n SAVE HEAD\n SAVE DRAWDOWN\n"
         "PERIOD 2 STEP 2 ddreference\n SAVE HEAD\n SAVE DRAWDOWN\n",
         {{1, 2}, {2, 2}},
         {"PERIOD 1 STEP 1", "PERIOD 1 STEP 2 DDREFERENCE", "PERIOD 2 STEP 1", "PERIOD 2 STEP 2 DDREFERENCE"}},
        {"at a step of no output", "DRAWDOWN SAVE UNIT 31\nPERIOD 1 STEP 1 DDREFERENCE\nPERIOD 2 STEP 2\n SAVE DRAWDOWN\n",
         {{1, 1}}, {"PERIOD 1 STEP 1 DDREFERENCE", "PERIOD 2 STEP 2"}},
        {"in a file of no output", "PERIOD 1 STEP 2 DDREFERENCE\n PRINT BUDGET\n", {{1, 2}},
         {"PERIOD 1 STEP 2 DDREFERENCE"}},
        {"none", "DRAWDOWN SAVE UNIT 31\nPERIOD 2 STEP 2\n SAVE DRAWDOWN\n", {}, {"PERIOD 2 STEP 2"}},
    };
    setPeriods(*project.dis, {2, 2});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = givenFile(c.text);
        QString log;
        QTextStream logStream(&log);
        ASSERT_TRUE(oc->ImportFromModflowFile(&logStream)) << project.model->importFailure().toStdString();
        logStream.flush();
        // References are kept in full, so the log has nothing to say of them.
        EXPECT_FALSE(log.contains("DDREFERENCE")) << log.toStdString();
        EXPECT_EQ(oc->DrawdownReferenceSteps, c.references);
        const QStringList written = writeFile();
        // The filter looks at the start of the line alone and so keeps the DDREFERENCE at its end,
        // which savedSteps would pass over.
        EXPECT_EQ(written.filter(QRegularExpression("^PERIOD ")), c.blocks);
        EXPECT_FALSE(written.contains("HEAD PRINT FORMAT 0")) << "the file holds a record";
        ASSERT_TRUE(testsupport::writeWholeFile(path, written.join("\r\n").toLatin1()));
        ASSERT_TRUE(oc->ImportFromModflowFile(nullptr));
        // The complete file is compared, not just its PERIOD lines: reading and writing it once
        // more must change nothing.
        EXPECT_EQ(writeFile(), written);
    }
}

// The drawdown references are stored with the settings, in time order and each once, and only
// where there is one: a document without them (every one written before they were kept) reads
// as none, whatever the package held. A stored pair that names no step is passed over.
TEST_F(OCPackageTest, TheDrawdownReferencesAreStoredOnlyWhereThereAreSome)
{
    // Reads the settings document afresh from the data store at each call.
    const auto stored = [this] {
        QByteArray bytes;
        EXPECT_TRUE(ModelDataStore::readByteArrayGlobal("m1", "ModelData", "MDT_MODFLOW_OC_BasicSettingsXML", bytes));
        return bytes;
    };
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    // Kept for later: it serves as the document without references and as the base of the damaged
    // one.
    const QByteArray without = stored();
    EXPECT_FALSE(without.contains("DrawdownReferenceSteps"));

    oc->DrawdownReferenceSteps = {{1, 3}, {4, 1}};
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    // Pairs are written as period:step with a blank between them.
    EXPECT_TRUE(stored().contains("DrawdownReferenceSteps=\"1:3 4:1\"")) << stored().toStdString();
    delete oc;
    oc = new ZModflowOCPackage(project.model->packageParts());
    EXPECT_EQ(oc->DrawdownReferenceSteps, (QList<QPair<int, int>>{{1, 3}, {4, 1}}));

    // The package still holds two references while the document put back has none; loading it must
    // empty the list and not leave the old pairs standing.
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_MODFLOW_OC_BasicSettingsXML", without));
    oc->GetBasicSettingsXML();
    EXPECT_TRUE(oc->DrawdownReferenceSteps.isEmpty());

    // Of the eight entries, x, 0:2, 2:-1, 3 and 1:3: name no step and are passed over. That leaves
    // 4:1, 2:5 and 4:1 again, which come out sorted and without the repeat as 2:5 and 4:1.
    QByteArray damaged = without;
    damaged.replace("<Details ", "<Details DrawdownReferenceSteps=\"4:1 x 0:2 2:-1 3 1:3: 2:5 4:1\" ");
    // Makes sure the replacement found its place; otherwise the undamaged document would be
    // tested.
    ASSERT_TRUE(damaged.contains("DrawdownReferenceSteps")) << without.toStdString();
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_MODFLOW_OC_BasicSettingsXML", damaged));
    oc->GetBasicSettingsXML();
    EXPECT_EQ(oc->DrawdownReferenceSteps, (QList<QPair<int, int>>{{2, 5}, {4, 1}}));
}

// A reference of a step the model does not have (its periods changed since) is not written.
TEST_F(OCPackageTest, OnlyTheModelsStepsAreWrittenWithTheirDrawdownReference)
{
    // One period of two steps, so 1.3 and 2.1 below are steps the model does not have.
    setPeriods(*project.dis, {2});
    // Drawdowns stay saved, which gives both steps a block; the one at 1.2 carries its reference.
    oc->SaveHead = oc->SaveFlow = false;
    oc->DrawdownReferenceSteps = {{1, 2}, {1, 3}, {2, 1}};
    EXPECT_EQ(writeFile().filter(QRegularExpression("^PERIOD ")),
              (QStringList{"PERIOD 1 STEP 1", "PERIOD 1 STEP 2 DDREFERENCE"}));
    // Now no result is saved and the one reference lies outside the model, so no PERIOD line
    // remains and the print-format line has to stand in.
    oc->SaveDrawdown = false;
    oc->DrawdownReferenceSteps = {{2, 1}};
    EXPECT_TRUE(writeFile().contains("HEAD PRINT FORMAT 0")) << "no step of the model: the file of no output";
}

}  // namespace
