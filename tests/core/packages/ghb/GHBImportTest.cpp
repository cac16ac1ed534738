/*
 * Feeds short general-head boundary input texts to the package's MODFLOW importer and compares
 * what it stores with what the texts say. Each case writes a text to a file in the project folder,
 * calls ImportModflowFile and reads the result back period by period through LoadCells, so parsing
 * and storing are tested together. Layers, rows and columns count from one in the texts and from
 * zero in the stored cells. The cases share one log string, which keeps growing until a case
 * clears it.
 */
#include "core/packages/ghb/ZModflowGHBPackage.h"

#include "core/model/SmallGridProject.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

namespace {

// A 10 x 10 grid of two layers and three stress periods; files are written into the project
// folder and imported by name.
class GHBImport : public ::testing::Test
{
protected:
    GHBImport()
    {
        project.dis->NCOL = 10;
        project.dis->NROW = 10;
        project.dis->NPER = 3;
        model.runSettings().freeFormatInput = true;
    }
    QString file(const QString& text)
    {
        const QString path = project.folder.filePath(QStringLiteral("in%1.ghb").arg(++m_files));
        QFile out(path);
        // EXPECT rather than ASSERT, as a fatal assertion cannot stand in a function that returns
        // a value. The file closes when `out` leaves scope, so the text is on disk before the
        // importer opens it.
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toLatin1());
        return path;
    }
    bool import2000(const QString& text, bool keep = false)
    {
        return ghb->ImportModflowFile(log, file(text), 1, keep);
    }
    QVector<ZModflowGHBCell> period(int p)
    {
        // `found` is dropped here, so an empty result does not tell a period stored empty from one
        // without data; HasPeriodData makes that distinction.
        bool found = false;
        return ghb->LoadCells(p, found);
    }

    // The order of these members matters: `model` and `ghb` are initialised from `project`, and
    // `log` writes into `logText`.
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowGHBPackage* ghb = new ZModflowGHBPackage(model.packageParts());  // owned by the model
    QString logText;
    QTextStream log{&logText};
    testsupport::RecordingInteraction recorder;
    int m_files = 0;
};

TEST_F(GHBImport, AuxiliaryColumnsGiveElevationAndDensity)
{
    struct Case {
        const char* options;
        int elevation, density;  // columns, -1 absent
        double expectedElevation, expectedDensity;
    };
    // Auxiliary columns count from 0 after the conductance, where the record holds 6 and 7. SALT
    // takes column 0 without being used, so GHBDENS reads the 7 in column 1; CBCALLOCATE takes no
    // column, so in the last case GHBDENS reads the 6.
    for (const Case& c : {Case{"AUX GHBELEV AUX GHBDENS", 0, 1, 6, 7}, Case{"AUX SALT AUX GHBDENS", -1, 1, 0, 7},
                          Case{"AUXILIARY GHBDENS CBCALLOCATE", -1, 0, 0, 6}}) {
        SCOPED_TRACE(c.options);
        ASSERT_TRUE(import2000(QStringLiteral("# comment\n\n12 50 %1\n1 0\n1 2 3 4.5 1.0D-2 6 7\n-1 0\n-1 0\n").arg(c.options)))
            << logText.toStdString();
        EXPECT_EQ(ghb->m_auxElevationColumn, c.elevation);
        EXPECT_EQ(ghb->m_auxDensityColumn, c.density);
        EXPECT_EQ(model.GetMt3dData()->GHBELEV, c.elevation >= 0 ? 1 : 0);
        EXPECT_EQ(model.GetMt3dData()->GHBDENS, c.density >= 0 ? 1 : 0);
        const QVector<ZModflowGHBCell> cells = period(0);
        ASSERT_EQ(cells.size(), 1);
        EXPECT_EQ(cells.at(0).Layer, 0);
        EXPECT_EQ(cells.at(0).Row, 1);
        EXPECT_EQ(cells.at(0).Column, 2);
        EXPECT_EQ(cells.at(0).BHead, 4.5);
        EXPECT_EQ(cells.at(0).Cond, 0.01) << "D exponents read";
        EXPECT_EQ(cells.at(0).ElevationOfGHB, c.expectedElevation);
        EXPECT_EQ(cells.at(0).density, c.expectedDensity);
        EXPECT_EQ(cells.at(0).cellindex3D, 2 + 10);
        EXPECT_FALSE(ghb->HasPeriodData(1)) << "ITMP -1 reuses the previous period";
        EXPECT_EQ(ghb->GetEffectivePeriod(2), 0);
    }
    EXPECT_TRUE(logText.contains("....Read Period 1\r\n....Skip Period 2\r\n"));
    EXPECT_TRUE(logText.contains("....imported successfully.\r\n"));
}

TEST_F(GHBImport, ParametersExpandIntoTheirPeriodsWithRunningNumbers)
{
    model.setPvalValue("ghb_b", 3.0);
    // Running numbers follow the instances, not the parameters: spring is 1, summer 2 and GHB_B,
    // which has no instances, 3. Names match whatever their case, in the period records and in the
    // PVAL lookup of "ghb_b".
    const QString text = "PARAMETER 2 5\n"
                         "5 50\n"
                         "GHB_A GHB 2.5D-1 1 INSTANCES 2\n"
                         "spring\n"
                         "1 1 1 10 2\n"
                         "summer\n"
                         "1 1 1 11 4\n"
                         "GHB_B GHB 9 2\n"
                         "2 1 1 12 1\n"
                         "2 1 2 12 0.5\n"
                         "1 2\n"
                         "1 5 5 1 1\n"
                         "ghb_a summer\n"
                         "ghb_b\n"
                         "-1 1\n"
                         "GHB_A SPRING\n"
                         "-1 0\n";
    ASSERT_TRUE(import2000(text)) << logText.toStdString();
    // One plain entry, one cell of summer and two of GHB_B. Summer gives 4 x 0.25 = 1.0; the last
    // cell gives 0.5 x 3 = 1.5, where its own Parval of 9 would give 4.5.
    const QVector<ZModflowGHBCell> first = period(0);
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first.at(0).parameterNumber, 0);
    EXPECT_EQ(first.at(1).Condfact, 4);
    EXPECT_EQ(first.at(1).Cond, 1.0) << "factor x Parval 0.25";
    EXPECT_EQ(first.at(1).parameterNumber, 2) << "second instance of the first parameter";
    EXPECT_EQ(first.at(2).parameterNumber, 3);
    EXPECT_EQ(first.at(3).Cond, 1.5) << "the PVAL value replaces Parval";
    const QVector<ZModflowGHBCell> second = period(1);
    ASSERT_EQ(second.size(), 2) << "ITMP -1 with NP 1: the reused plain entry and the parameter's";
    EXPECT_EQ(second.at(0).parameterNumber, 0);
    EXPECT_EQ(second.at(1).parameterNumber, 1);
    EXPECT_EQ(second.at(1).Cond, 0.5);
    // The -1 reaches back to the plain entry read in period 1; the spring entry added in period 2
    // is not carried along.
    const QVector<ZModflowGHBCell> third = period(2);
    ASSERT_EQ(third.size(), 1) << "reusing after a period with parameter entries: the plain entry only";
    EXPECT_EQ(third.at(0).parameterNumber, 0);
}

TEST_F(GHBImport, KeepingDataAddsToPeriodsAndStoresReusedOnesOnce)
{
    ASSERT_TRUE(ghb->SaveCells(0, {ZModflowGHBCell(0, 9, 9, 1, 1, 0)}, true));
    ASSERT_TRUE(ghb->SaveCells(1, {ZModflowGHBCell(1, 8, 8, 1, 1, 0)}, true));
    ASSERT_TRUE(import2000("3 0\n1 0\n1 1 1 5 5\n-1 0\n-1 0\n", true)) << logText.toStdString();
    const QVector<ZModflowGHBCell> first = period(0);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first.at(0).Column, 9) << "earlier cells first";
    EXPECT_EQ(first.at(1).Column, 0);
    // What is reused is the list read from the file, not the merged content of period 1, which
    // would also bring the kept cell in column 9.
    const QVector<ZModflowGHBCell> second = period(1);
    ASSERT_EQ(second.size(), 2) << "a reused period keeps its own entries once and adds the reused ones";
    EXPECT_EQ(second.at(0).Column, 8);
    EXPECT_EQ(second.at(1).Column, 0);
    EXPECT_TRUE(ghb->PeriodInUse(1)) << "periods stored while keeping data are in use";
    EXPECT_TRUE(ghb->PeriodInUse(2));
}

TEST_F(GHBImport, BrokenFilesEndTheImportWithALogLine)
{
    // The header of the period promises two records and the file has one. The record already read
    // must not be stored either.
    EXPECT_FALSE(import2000("5 0\n2 0\n1 1 1 5 5\n"));
    EXPECT_TRUE(logText.contains(", line 3: the file ends before record 2 of the 2 of stress period 1")) << logText.toStdString();
    EXPECT_EQ(period(0).size(), 0);

    logText.clear();
    EXPECT_FALSE(import2000("5 0\n1\n1 1 1 abc 5\n0\n0\n"));
    EXPECT_TRUE(logText.contains(", line 3: \"ABC\" is not a finite number") ||
                logText.contains(", line 3: \"abc\" is not a finite number")) << logText.toStdString();
    // Cleared so that the next checks cannot match text left by the import before.
    logText.clear();
    ASSERT_TRUE(import2000("5 0\n1\n1 1 1 4 5\n0\n0\n")) << "NP may be left out";
    EXPECT_EQ(period(0).at(0).BHead, 4.0);

    EXPECT_FALSE(ghb->ImportModflowFile(log, project.folder.filePath("missing.ghb"), 1, false));
}

TEST_F(GHBImport, Modflow96FixedColumns)
{
    model.runSettings().freeFormatInput = false;
    // Every number is right-aligned in ten columns. The second line announces two records: a valid
    // one with layer 2, row 3, column 4, and the unaligned one.
    const QString text = QStringLiteral("%1%2\n%3\n%4%5%6%7%8\n1 1 1 1\n%9\n")
                             .arg(4, 10).arg(0, 10)
                             .arg(2, 10)
                             .arg(2, 10).arg(3, 10).arg(4, 10).arg("12.5", 10).arg("1.0D+2", 10)
                             .arg(-1, 10);
    // "1 1 1 1" in the first 10 columns is layer 1111, as the engine reads blanks inside a fixed
    // column: refused with its line.
    EXPECT_FALSE(ghb->ImportModflowFile(log, file(text + QStringLiteral("%1\n").arg(0, 10)), 0, false));
    EXPECT_TRUE(logText.contains(", line 4: the cell [1111, 0, 0] lies outside the model grid")) << logText.toStdString();
    QString valid = text;
    // Takes out the refused record and lowers the record count from 2 to 1. The pattern ends in a
    // newline, so the layer 2 at the start of the cell record is left alone.
    valid.replace(QStringLiteral("\n1 1 1 1\n"), QStringLiteral("\n")).replace(QStringLiteral("%1\n").arg(2, 10), QStringLiteral("%1\n").arg(1, 10));
    ASSERT_TRUE(ghb->ImportModflowFile(log, file(valid + QStringLiteral("%1\n").arg(0, 10)), 0, false)) << logText.toStdString();
    const QVector<ZModflowGHBCell> cells = period(0);
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells.at(0).Layer, 1);
    EXPECT_EQ(cells.at(0).Row, 2);
    EXPECT_EQ(cells.at(0).Column, 3);
    EXPECT_EQ(cells.at(0).Cond, 100);
    EXPECT_EQ(cells.at(0).Condfact, 1.0);
    // A count of -1 stores nothing for the period, while 0 stores an empty list, which stops the
    // reuse of earlier data.
    EXPECT_FALSE(ghb->HasPeriodData(1));
    EXPECT_TRUE(ghb->HasPeriodData(2));
    EXPECT_TRUE(period(2).isEmpty());
}

}  // namespace
