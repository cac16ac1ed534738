#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelParts.h"
#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"

#include <gtest/gtest.h>

namespace {

class PCGPackageTest : public ::testing::Test
{
protected:
    PCGPackageTest() : project(1) { pcg = new ZModflowPCGPackage(project.model->packageParts()); }

    QStringList writeFile()
    {
        pcg->setRebuildWanted(true);
        pcg->SetBasicSettingsXML();
        EXPECT_EQ(pcg->WriteInputFile(nullptr, project.folder.path() + "/"), 1);
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(project.folder.filePath("modflow.pcg"), lines));
        return lines;
    }

    // Through the model's imported name file, or the file alone (of the person's choice, the
    // name file listing another).
    bool import(const QByteArray& text, bool freeFormat, bool alone = false)
    {
        const QString path = project.folder.filePath("imported.pcg");
        EXPECT_TRUE(testsupport::writeWholeFile(path, text));
        project.model->ClearInputFiles();
        project.model->AddInputFile("pcg", alone ? project.folder.filePath("listed.pcg") : path, "19");
        project.model->runSettings().freeFormatInput = freeFormat;
        if (!alone)
            return pcg->ImportFromModflowFile(nullptr);
        QString log;
        QTextStream stream(&log);
        return pcg->ImportModflowFile(stream, path, 1, false);
    }

    SmallGridProject project;
    ZModflowPCGPackage* pcg = nullptr;  // owned by the model
};

TEST_F(PCGPackageTest, DefaultsGiveTheTwoDataLines)
{
    const QStringList expected = {
        QString("#Modflow Preconditioned Conjugate-Gradient Solver Package Input File; Built by %1 %2")
            .arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText()),
        "50 30 1 -- 1. Data MXITER ITER1 NPCOND",
        "0.01 1 1 1 1 0 1 1 -- 2. HCLOSE RCLOSE RELAX NBPOL IPRPCG MUTPCG DAMPPCG [DAMPPCGT]",
    };
    EXPECT_EQ(writeFile(), expected);
    pcg->CalculateMaximumEigenvalue = false;
    pcg->HCLOSE = 0.00001;
    EXPECT_TRUE(writeFile().at(2).startsWith("1E-05 1 1 2 "));
}

TEST_F(PCGPackageTest, OnlyTheSelectedSolverWritesFileAndNameLine)
{
    EXPECT_EQ(pcg->GetNameFileEntry(), "PCG" + QString(14, ' ') + "501 modflow.pcg\r\n");
    project.model->runSettings().SelectedModflowSolver = XEnum::MDT_SIP;
    EXPECT_EQ(pcg->GetNameFileEntry(), "");
    pcg->setRebuildWanted(true);
    EXPECT_EQ(pcg->WriteInputFile(nullptr, project.folder.path() + "/"), -1);
    EXPECT_FALSE(QFile::exists(project.folder.filePath("modflow.pcg")));
}

struct ImportCase {
    const char* text;
    bool freeFormat;
    int mxiter, iter1, npcond;
    double hclose, rclose, relax;
    bool eigenvalue;
    int iprpcg, mutpcg;
    double damp, dampt;
};

TEST_F(PCGPackageTest, ImportReadsBothFormsAndTheTransientDamping)
{
    const ImportCase cases[] = {
        {"# c\n\n50,30,2\n0.001 10 1 2 5 1 0.8\n", true, 50, 30, 1, 0.001, 10, 1, false, 5, 1, 0.8, 0.8},
        {"        50        30         2\n     0.001        10         1         2         5         1       0.8\n",
         false, 50, 30, 1, 0.001, 10, 1, false, 5, 1, 0.8, 0.8},
        // The engine prints every 999 steps for IPRPCG below 1 (kept as 0), and as for 2 with
        // MUTPCG above 3.
        {"40 20 1\n1e-3 2 0.99 1 -3 5 0.5 0.7\n", true, 40, 20, 0, 0.001, 2, 0.99, true, 0, 2, 0.5, 0.5},
        {"10 5 1\n0.1 0.1 1 1 1 2 -0.6 0.3\n", true, 10, 5, 0, 0.1, 0.1, 1, true, 1, 2, 0.6, 0.3},
        // A negative DAMPPCG asks for DAMPPCGT, which the engine reads on from the next line; it
        // reads the file free-format even where the basic package does not say FREE.
        {"10 5 1\n0.1 0.1 1 1 1 2 -0.6\n0.3\n", false, 10, 5, 0, 0.1, 0.1, 1, true, 1, 2, 0.6, 0.3},
    };
    for (const bool alone : {false, true})
        for (const ImportCase& c : cases) {
            SCOPED_TRACE(c.text);
            SCOPED_TRACE(alone ? "alone" : "the name file's entry");
            ASSERT_TRUE(import(c.text, c.freeFormat, alone));
            EXPECT_EQ(pcg->MXITER, c.mxiter);
            EXPECT_EQ(pcg->ITER1, c.iter1);
            EXPECT_EQ(pcg->NPCOND, c.npcond);
            EXPECT_DOUBLE_EQ(pcg->HCLOSE, c.hclose);
            EXPECT_DOUBLE_EQ(pcg->RCLOSE, c.rclose);
            EXPECT_DOUBLE_EQ(pcg->RELAX, c.relax);
            EXPECT_EQ(pcg->CalculateMaximumEigenvalue, c.eigenvalue);
            EXPECT_EQ(pcg->IPRPCG, c.iprpcg);
            EXPECT_EQ(pcg->MUTPCG, c.mutpcg);
            EXPECT_DOUBLE_EQ(pcg->DAMPPCG, c.damp);
            EXPECT_DOUBLE_EQ(pcg->DAMPPCGT, c.dampt);
        }
}

// A model of an engine built on MODFLOW-2000 (a name file listing VDF or GLOBAL) without FREE:
// SEAWAT's PCG2 reads item 1 as (3I10) and item 2 as (3F10.0,3I10,F10.0), so touching fields are
// two numbers, a blank field is 0 and a DAMP not above 0 damps with 1 (it reads no DAMPPCGT).
// MODFLOW-2005 reads the same file list-directed and stops on the touching fields.
TEST_F(PCGPackageTest, AModflow2000ModelsFixedFormatFileIsReadInItsFields)
{
    const QByteArray touching = "        50        30         1\n"
                                " 1.000e-071.0000e+00      0.99         1         5         0       0.8\n";
    const auto importAs = [&](const QByteArray& text, const char* engineType) {
        const QString path = project.folder.filePath("imported.pcg");
        EXPECT_TRUE(testsupport::writeWholeFile(path, text));
        project.model->ClearInputFiles();
        project.model->AddInputFile("pcg", path, "19");
        project.model->AddInputFile(engineType, project.folder.filePath("model.vdf"), "37");
        project.model->runSettings().freeFormatInput = false;
        return pcg->ImportFromModflowFile(nullptr);
    };
    for (const char* type : {"vdf", "global"}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(importAs(touching, type));
        EXPECT_EQ(pcg->MXITER, 50);
        EXPECT_EQ(pcg->ITER1, 30);
        EXPECT_EQ(pcg->NPCOND, 0);
        EXPECT_DOUBLE_EQ(pcg->HCLOSE, 1e-7);
        EXPECT_DOUBLE_EQ(pcg->RCLOSE, 1);
        EXPECT_DOUBLE_EQ(pcg->RELAX, 0.99);
        EXPECT_TRUE(pcg->CalculateMaximumEigenvalue);
        EXPECT_EQ(pcg->IPRPCG, 5);
        EXPECT_EQ(pcg->MUTPCG, 0);
        EXPECT_DOUBLE_EQ(pcg->DAMPPCG, 0.8);
    }
    ASSERT_TRUE(importAs("        20         5\n     0.001        10                             2         1      -0.6\n"
                         "0.3\n",
                         "vdf"));
    EXPECT_EQ(pcg->NPCOND, 0) << "a blank NPCOND is 0, taken as 1";
    EXPECT_DOUBLE_EQ(pcg->RELAX, 0) << "a blank RELAX of the unrelaxed preconditioner";
    EXPECT_EQ(pcg->IPRPCG, 2);
    EXPECT_EQ(pcg->MUTPCG, 1);
    EXPECT_DOUBLE_EQ(pcg->DAMPPCG, 1);
    EXPECT_DOUBLE_EQ(pcg->DAMPPCGT, 1);
    EXPECT_FALSE(import(touching, false)) << "MODFLOW-2005 reads the fields that touch as one word";
}

// A file refused after its first item was read leaves the settings as they were, in memory and
// stored; a file of the person's choice that does not exist is not one to read.
TEST_F(PCGPackageTest, AFileRefusedAloneKeepsTheSettingsHeldBefore)
{
    pcg->MXITER = 12;
    pcg->HCLOSE = 0.5;
    ASSERT_TRUE(pcg->SetBasicSettingsXML());
    const QString held = pcg->Item1Line() + pcg->Item2Line();
    for (const QByteArray& text : {QByteArray("77 33 2\n-1 1 1 1 1 0 1\n"), QByteArray("77 33 2\n")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(import(text, true, true));
        EXPECT_EQ((pcg->Item1Line() + pcg->Item2Line()).toStdString(), held.toStdString());
        ASSERT_TRUE(pcg->GetBasicSettingsXML());
        EXPECT_EQ((pcg->Item1Line() + pcg->Item2Line()).toStdString(), held.toStdString());
    }
    QString log;
    QTextStream stream(&log);
    EXPECT_FALSE(pcg->ImportModflowFile(stream, project.folder.filePath("missing.pcg"), 1, false));
    stream.flush();
    EXPECT_TRUE(log.contains("Failed: could not open the file")) << log.toStdString();
    EXPECT_EQ(pcg->MXITER, 12);
}

TEST_F(PCGPackageTest, DifferentTransientDampingIsWrittenAfterANegativeDamping)
{
    pcg->DAMPPCG = 0.6;
    pcg->DAMPPCGT = 0.3;
    const QStringList lines = writeFile();
    EXPECT_TRUE(lines.at(2).startsWith("0.01 1 1 1 1 0 -0.6 0.3 -- ")) << lines.at(2).toStdString();
    ASSERT_TRUE(import((lines.join("\n") + "\n").toLatin1(), true));
    EXPECT_DOUBLE_EQ(pcg->DAMPPCG, 0.6);
    EXPECT_DOUBLE_EQ(pcg->DAMPPCGT, 0.3);
}

TEST_F(PCGPackageTest, SettingsSurviveInTheProject)
{
    pcg->MXITER = 77;
    pcg->HCLOSE = 0.125;
    pcg->NPCOND = 1;
    pcg->DAMPPCGT = 0.4;
    ASSERT_TRUE(pcg->SetBasicSettingsXML());
    delete pcg;
    pcg = new ZModflowPCGPackage(project.model->packageParts());
    EXPECT_EQ(pcg->MXITER, 77);
    EXPECT_DOUBLE_EQ(pcg->HCLOSE, 0.125);
    EXPECT_EQ(pcg->NPCOND, 1);
    EXPECT_DOUBLE_EQ(pcg->DAMPPCGT, 0.4);
    EXPECT_EQ(pcg->m_DataVersion, "1.00");
}

}  // namespace
