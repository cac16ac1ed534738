// "pest.pst": its sections line by line, the operation modes and solvers, and the parameters,
// groups and prior information it lists.
#include "core/pest/PestFileRules.h"
#include "core/model/ModelParts.h"
#include "core/pest/PestTestProject.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestPriorInformationData.h"
#include "support/RecordingInteraction.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {


// Each test changes settings on the shared pest object, writes pest.pst into the model folder and
// compares the result as text. The writer's return value, its log and the messages shown to the
// user are caught separately, so a test can tell a logged remark from a warning. Most checks go
// through writeControlFile(), which expects success; the failure test calls WriteControlFile
// directly.
class PestControlFile : public ::testing::Test, public PestTestProject
{
protected:
    QStringList writeControlFile()
    {
        // Cleared first so that logText holds the log of the latest write alone, even when a test
        // writes several times.
        logText.clear();
        EXPECT_EQ(pest->WriteControlFile(&log, modelFolder), 1) << logText.toStdString();
        return crLfLines(modelFolder + "pest.pst");
    }
    QMap<QString, QStringList> sections() { return controlFileSections(writeControlFile()); }
    // The returned reference points into the parameter list. Finish using it before the next call,
    // because another append may move the entries.
    PestParameter& addParameter(const QString& name, int group, bool active = true)
    {
        PestParameter p;
        p.PARNME = name;
        p.PARGP = group;
        p.isActive = active ? 1 : 0;
        pest->parameters->parameters.append(p);
        return pest->parameters->parameters.last();
    }

    QString logText;
    // The stream keeps a pointer to logText, so it is declared after it: built later, destroyed
    // earlier.
    QTextStream log{&logText};
    testsupport::RecordingInteraction interaction;
};


TEST_F(PestControlFile, ANewSetUpWritesTheWholeFrameAndWarnsOfNoGroup)
{
    // With no parameters the counts are zero and no "parameter groups" heading appears, while the
    // other headings stay although nothing follows them. The missing group brings a message, yet
    // the write still returns 1.
    const QStringList expected = {
        "pcf",
        "* control data",
        "norestart estimation",
        "0 0 0 0 0",
        "0 0 single point 1 0 0",
        "10 2 0.3 0.03 10 0 nolamforgive noderforgive",
        "10 10 0.001 3 0",
        "0.1 1 0 noaui nosenreuse noboundscale",
        "50 0.005 4 4 0.005 4 0 1 1E+30",
        "1 1 1 0 jcosave verboserec nojcosaveitn noreisaveitn noparsaveitn noparsaverun",
        "* parameter data",
        "* observation groups",
        "* observation data",
        "* model command line",
        "./modelrun.bat",
        "* model input/output",
        "* prior information",
    };
    EXPECT_EQ(writeControlFile(), expected);
    EXPECT_EQ(interaction.messages, QStringList({"No parameter group has been assign to any of the parameters."}));
    EXPECT_EQ(logText, QStringLiteral("Write the PEST control data file \"pest.pst\"\r\n...completed successfully.\r\n"));
}

TEST_F(PestControlFile, ModesAndSolversChooseTheirLinesAndSections)
{
    struct Case
    {
        int mode;
        int solver;
        QString estimation;
        QString noptmax;
        // An empty list stands for a case that must write no solver section.
        QStringList solverSection;  // the section's name and lines
        bool regularisation;
    };
    const Case cases[] = {
        {0, 0, "estimation", "50", {}, false},
        {1, 1, "estimation", "-1", {"singular value decomposition", "1", "100 5E-07", "0"}, false},
        {2, 2, "estimation", "0", {"singular value decomposition", "2", "100 5E-07", "0"}, false},
        {3, 3, "regularisation", "50", {"lsqr", "1", "0.0001 0.0001 1000 400", "0"}, true},
    };
    for (const Case& c : cases) {
        pest->OperationMode = c.mode;
        pest->Solver = c.solver;
        const QStringList lines = writeControlFile();
        // Guards the fixed indexes and the subtraction below: a truncated file ends the test here
        // instead of reading past the list.
        ASSERT_GT(lines.size(), 14);
        EXPECT_EQ(lines[2], "norestart " + c.estimation) << c.mode;
        EXPECT_EQ(lines[8].section(' ', 0, 0), c.noptmax) << c.mode;
        const QMap<QString, QStringList> s = controlFileSections(lines);
        if (c.solverSection.isEmpty()) {
            EXPECT_FALSE(s.contains("singular value decomposition") || s.contains("lsqr"));
        } else {
            EXPECT_EQ(lines[10], "* " + c.solverSection[0]) << "right after the control data";
            EXPECT_EQ(s.value(c.solverSection[0]), c.solverSection.mid(1));
            // The two bools add up as integers, so 1 means exactly one of the solver sections is
            // present.
            EXPECT_EQ(s.contains("singular value decomposition") + s.contains("lsqr"), 1);
        }
        // The regularisation section has to close the file, hence the comparison with the last
        // four lines.
        if (c.regularisation)
            EXPECT_EQ(lines.mid(lines.size() - 4),
                      QStringList({"* regularisation", "125 130 0.1 nomemsave", "1 1E-10 10000000000 linreg continue",
                                   "1.3 0.01 1"}));
        else
            EXPECT_FALSE(s.contains("regularisation"));
    }
}

TEST_F(PestControlFile, ParametersOfTheTemplatesAreListedOnceEachInAGroupThatExists)
{
    // RCH_1 is used by two packages but must give one data line. Its value there is the 3 set
    // through PARVAL1, not the 2 or 4 after the @.
    new PestUsingPackage(model->packageParts(), PackageKind::RCH, "RCH", {"RCH_1@2", "HK_7@1"});
    new PestUsingPackage(model->packageParts(), PackageKind::WEL, "WEL", {"RCH_1@4", "WEL_3@-200", "SY_2@0.2"});
    new PestUsingPackage(model->packageParts(), PackageKind::DRN, "DRN", {"DRN_4@1"});
    addParameter("RCH_1", 1).PARVAL1 = 3;
    addParameter("DRN_4", 3, false);      // inactive: its group still counts
    addParameter("HK_9", 2);              // no package uses it
    addParameter("RCH_1", 4);             // a second active entry of the name
    addParameter("HK_7", 501);            // names no group
    PestParameter& tied = addParameter("WEL_3", 1);
    tied.PARTRANS = PestParameter::Tied;
    tied.PARTIED = "RCH_1";
    // Tied without a PARTIED name, so it is written as "none" and gets no line in the list of
    // ties.
    PestParameter& untied = addParameter("SY_2", 5);
    untied.PARTRANS = PestParameter::Tied;
    // Index 2 is the group PG3, as group numbers start at 1. Its output line shows these four
    // choices as rel_to_max, switch_5, maxprec and zero.
    pest->parameterGroups->groups[2].INCTYP = 7;
    pest->parameterGroups->groups[2].FORCEN = 3;
    pest->parameterGroups->groups[2].DERMTHD = 9;
    pest->parameterGroups->groups[2].SPLITACTION = 1;
    pest->priorInformation->equations[0].isActive = 1;
    // The double space and the trailing space are deliberate: the equation must be written
    // unchanged, and its observation group must still be read as "regul".
    pest->priorInformation->equations[0].Equation = "pi1 1.0 * RCH_1 = 3.0 1.0  regul ";
    pest->priorInformation->equations[7].isActive = 1;
    pest->priorInformation->equations[7].Equation = "pi2 1.0 * WEL_3 = 3.0 1.0 regul";

    const QStringList lines = writeControlFile();
    const QMap<QString, QStringList> s = controlFileSections(lines);
    // Three parameters, no observations, five parameter groups, two prior information equations
    // and one observation group, since both equations name the same one.
    EXPECT_EQ(lines[3], "3 0 5 2 1");
    EXPECT_EQ(lines[4], "2 0 single point 1 0 0") << "RCH and WEL name active parameters, DRN none";
    // Groups come in the order the parameter list first mentions them: 1, 3, 2, 4, 5. Inactive,
    // unused and duplicate entries count too, so PG4 appears although its only parameter entry is
    // dropped.
    EXPECT_EQ(s.value("parameter groups"),
              QStringList({"PG1 relative 0.01 0 switch 1 parabolic 0.0001 0.5 smaller",
                           "PG3 rel_to_max 0.01 0 switch_5 1 maxprec 0.0001 0.5 zero",
                           "PG2 relative 0.01 0 switch 1 parabolic 0.0001 0.5 smaller",
                           "PG4 relative 0.01 0 switch 1 parabolic 0.0001 0.5 smaller",
                           "PG5 relative 0.01 0 switch 1 parabolic 0.0001 0.5 smaller"}));
    // The pair linking WEL_3 to its parent RCH_1 follows after all the data lines.
    EXPECT_EQ(s.value("parameter data"), QStringList({"RCH_1 none factor 3 0 0 PG1 1 0 1",
                                                      "WEL_3 tied factor 0 0 0 PG1 1 0 1",
                                                      "SY_2 none factor 0 0 0 PG5 1 0 1",
                                                      "WEL_3 RCH_1"}));
    EXPECT_EQ(s.value("observation groups"), QStringList({"regul"}));
    EXPECT_EQ(s.value("model input/output"), QStringList({"pest.rch modflow.rch", "pest.wel modflow.wel"}));
    EXPECT_EQ(s.value("prior information"),
              QStringList({"pi1 1.0 * RCH_1 = 3.0 1.0  regul ", "pi2 1.0 * WEL_3 = 3.0 1.0 regul"}));
    EXPECT_TRUE(logText.contains("...Parameter RCH_1 is listed more than once; only its first entry is written.\r\n"));
    EXPECT_TRUE(logText.contains("...Parameter HK_7 names the group PG501, which does not exist; it is left out.\r\n"));
    EXPECT_EQ(pest->controlData->NPAR, 3);
    EXPECT_TRUE(interaction.messages.isEmpty());
}

TEST_F(PestControlFile, AFileThatCannotBeOpenedIsLoggedAndFails)
{
    // A directory with the file's own name makes opening it for writing fail.
    ASSERT_TRUE(QDir().mkpath(modelFolder + "pest.pst"));
    EXPECT_EQ(pest->WriteControlFile(&log, modelFolder), 0);
    EXPECT_EQ(logText, "Write the PEST control data file \"pest.pst\"\r\nPest control data\r\n"
                       "...Could not open the following file for writing.\r\n   "
                           + modelFolder + "pest.pst\r\n");
}

}  // namespace
