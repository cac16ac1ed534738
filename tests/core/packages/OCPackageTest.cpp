/*
 * Sets options on an output control package, writes modflow.oc and checks its text, the steps and
 * times the package reports, and what it restores or imports. Option changes go through
 * writeFile(), which stores the settings before writing because the writer reloads them.
 * savedSteps() turns the written period headings back into number pairs, so the file can be
 * compared with OutputSteps() and the reported output times. The reload and import tests go the
 * other way: they put a settings document or an input file in place and look at the fields the
 * package ends up with.
 */
#include "core/packages/BasicPackagesProject.h"
#include "app/ApplicationInfo.h"
#include "common/RecordXml.h"
#include "model/ModelDataStore.h"
#include "packages/ZModflowOCPackage.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace {

class OCPackageTest : public ::testing::Test
{
protected:
    OCPackageTest() : project(1) { oc = new ZModflowOCPackage(project.model.get()); }

    // Writes with the options as they stand now and returns the lines of modflow.oc. A return
    // value of 1 from the writer means the file was built.
    QStringList writeFile()
    {
        // Set on each call because a successful build clears the flag, and several tests write
        // more than once.
        oc->rebuildInputFile = true;
        oc->SetBasicSettingsXML();  // the writer reloads the stored settings
        EXPECT_EQ(oc->WriteInputFile(nullptr, project.folder.path() + "/"), 1);
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(project.folder.filePath("modflow.oc"), lines));
        return lines;
    }

    // Collects the one-based period and step of the block headings, in file order. The pattern is
    // anchored at both ends, so lines such as "   SAVE HEAD" are passed over; "PERIOD 4 STEP 6"
    // gives {4, 6}.
    QList<QPair<int, int>> savedSteps(const QStringList& lines)
    {
        QList<QPair<int, int>> steps;
        static const QRegularExpression block("^PERIOD (\\d+) STEP (\\d+)$");
        for (const QString& line : lines)
            if (const auto m = block.match(line); m.hasMatch())
                steps.append({m.captured(1).toInt(), m.captured(2).toInt()});
        return steps;
    }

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
                                             "HEAD SAVE UNIT 309", "DRAWDOWN SAVE UNIT 310", "COMPACT BUDGET AUX",
                                             "PERIOD 1 STEP 1"} +
                                 step + QStringList{"PERIOD 1 STEP 2"} + step;
    EXPECT_EQ(writeFile(), expected);
    EXPECT_EQ(oc->Status, ZModflowPackage::FileBuilt);
    EXPECT_FALSE(oc->rebuildInputFile);
}

// One choice of output steps: periods gives the step count of each stress period, expected the
// one-based {period, step} pairs.
struct StepCase {
    int periodFrequency, stepFrequency;
    bool first, last;
    QList<int> periods;
    QList<QPair<int, int>> expected;
};

TEST_F(OCPackageTest, OutputStepsFollowFrequenciesAndFirstLastSteps)
{
    // Row 1 takes periods 2 and 4 and in them steps 3 and 6. In row 2 a period frequency of 0
    // leaves the last period. In row 3 a step frequency of 0 gives the last step of each period,
    // although 5 exceeds the three periods. In row 4 the flags bring steps 1 and 3 of all three
    // periods. In row 5 the frequencies are negative and just the flagged last steps remain.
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
        // The same list must come back from the written file, so the writer and OutputSteps()
        // cannot drift apart.
        EXPECT_EQ(savedSteps(writeFile()), c.expected) << c.periodFrequency << "/" << c.stepFrequency;
    }
}

TEST_F(OCPackageTest, HeadOutputTimesEndExactlyTheSavedSteps)
{
    setPeriods(*project.dis, {6, 6, 6, 6});
    oc->OutputFrequencyPeriod = 2;
    oc->OutputFrequencyTimeStep = 3;
    oc->IncludeFirstTimeStep = oc->IncludeLastTimeStep = false;
    QList<double> ends;
    // The file counts periods and steps from one, GetElapsedTime() from zero.
    for (const auto& [period, step] : savedSteps(writeFile()))
        ends.append(project.dis->GetElapsedTime(period - 1, step - 1, 1.0));
    ASSERT_EQ(ends.size(), 4);
    // The first saved step is period 2, step 3: one whole period of length 1 plus three of six
    // equal steps, 1.5 in all.
    EXPECT_DOUBLE_EQ(ends.at(0), 1.0 + 3.0 / 6.0);
    EXPECT_EQ(oc->GetHeadOutputTimes(), ends);
    EXPECT_EQ(oc->GetDrawdownOutputTimes(), ends);
    // Head and drawdown times are independent: switching head off empties its list and leaves the
    // other as it was.
    oc->SaveHead = false;
    EXPECT_TRUE(oc->GetHeadOutputTimes().isEmpty());
    EXPECT_EQ(oc->GetDrawdownOutputTimes(), ends);
}

TEST_F(OCPackageTest, NoSavedOrPrintedResultMeansNoPeriodBlocks)
{
    setPeriods(*project.dis, {2});
    oc->SaveHead = oc->SaveDrawdown = oc->SaveFlow = false;
    // The one remaining line is the header comment.
    EXPECT_EQ(writeFile().size(), 1);
    // This option alone brings the budget back: one SAVE BUDGET in each of the two steps, and no
    // head.
    oc->SaveUnsatZoneETAndInfiltration = true;
    const QStringList lines = writeFile();
    EXPECT_EQ(lines.count("   SAVE BUDGET"), 2);
    EXPECT_EQ(lines.count("   SAVE HEAD"), 0);
}

TEST_F(OCPackageTest, NameFileLineAndSettingsRoundTrip)
{
    oc->m_qsOutputFileName.clear();
    EXPECT_EQ(oc->GetNameFileEntry(), "OC" + QString(15, ' ') + "118 modflow.oc\r\n");

    oc->CompactBudget = 1;
    oc->PrintInputValues = true;
    oc->OutputFrequencyPeriod = 0;
    oc->IncludeLastTimeStep = false;
    oc->SFR2OutputOption = 1;
    ASSERT_TRUE(oc->SetBasicSettingsXML());
    // The old package goes first, so the values below can come only from the stored settings. The
    // constructor loads them itself; no load call follows.
    delete oc;
    auto* reloaded = new ZModflowOCPackage(project.model.get());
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
    struct Case {
        const char* attribute;
        int stream, routing;
    };
    // Either flag decides both options: the first gives 0 and 0, the second 1 and 1. With neither,
    // the two defaults differ, 1 and 2.
    const Case cases[] = {{"SaveStreamflowOut", 0, 0}, {"PrintStreamTerms", 1, 1}, {nullptr, 1, 2}};
    for (const Case& c : cases) {
        QByteArray bytes;
        QXmlStreamWriter w(&bytes);
        w.writeStartElement("ObjectData");
        w.writeStartElement("Details");
        if (c.attribute)
            RecordXml::write(w, c.attribute, true);
        w.writeEndElement();
        w.writeEndElement();
        // Written straight to the store, since SetBasicSettingsXML() would also store the newer
        // SFR2OutputOption and the fallback would not be reached.
        ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_MODFLOW_OC_BasicSettingsXML", bytes));
        // Asked of the model, not taken from oc: from the second case on, the package to replace
        // is the one loaded in the case before.
        delete project.model->packageCreatedOnUse(PackageKind::OC);
        auto* loaded = new ZModflowOCPackage(project.model.get());
        EXPECT_EQ(loaded->STROutputOption, c.stream) << (c.attribute ? c.attribute : "none");
        EXPECT_EQ(loaded->SFR2OutputOption, c.routing) << (c.attribute ? c.attribute : "none");
    }
}

TEST_F(OCPackageTest, ImportTakesCompactBudgetFromTheWordFormOnly)
{
    struct Case {
        const char* text;
        int compact;
    };
    // The words count in lower case and also after a PERIOD block. In the fourth case the first
    // line is numeric, so the later COMPACT BUDGET is not taken. A file of comments alone still
    // imports.
    const Case cases[] = {
        {"# comment\n\nHEAD SAVE UNIT 30\nPERIOD 1 STEP 1\n  PRINT BUDGET\ncompact budget aux\n", 1},
        {"HEAD PRINT FORMAT 4\nPeriod 1 Step 1\nCOMPACT BUDGET\n", 1},
        {"HEAD PRINT FORMAT 4\nPERIOD 1 STEP 1\n PRINT BUDGET\n", 0},
        {"         0         0        30         0\n COMPACT BUDGET\n", 0},
        {"# only a comment\n", 0},
    };
    for (const Case& c : cases) {
        const QString path = project.folder.filePath("imported.oc");
        ASSERT_TRUE(testsupport::writeWholeFile(path, c.text));
        project.model->ClearInputFiles();
        project.model->AddInputFile("oc", path, "22");
        // Cleared so that a 1 from the case before cannot pass for an imported one.
        oc->CompactBudget = 0;
        QString log;
        QTextStream logStream(&log);
        EXPECT_TRUE(oc->ImportFromModflowFile(&logStream)) << c.text;
        EXPECT_EQ(oc->CompactBudget, c.compact) << c.text;
        logStream.flush();
        EXPECT_TRUE(log.endsWith("....imported successfully.\r\n")) << log.toStdString();
    }
    // With no input file registered, the import returns false and the log says why.
    project.model->ClearInputFiles();
    QString log;
    QTextStream logStream(&log);
    EXPECT_FALSE(oc->ImportFromModflowFile(&logStream));
    logStream.flush();
    EXPECT_EQ(log, "Import Modflow Output Control Options\r\nFailed: could not locate the input file\r\n");
}

}  // namespace
