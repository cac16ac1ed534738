#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include "core/model/SmallGridProject.h"
#include "core/formats/ModflowInputFile.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace {

// A 3 x 2 grid of one layer and two stress periods; each case writes a list file and the files
// its lists name into the project folder and imports it as the model's import reads its entry.
class ListRecordFiles : public ::testing::Test
{
protected:
    ListRecordFiles() { project.dis->NPER = 2; }
    QString write(const QString& name, const QString& text)
    {
        const QString path = project.folder.filePath(name);
        EXPECT_TRUE(testsupport::writeWholeFile(path, text.toLatin1()));
        return path;
    }
    template <class Package>
    bool import(Package* package, const QString& name, const QString& text)
    {
        logText.clear();
        return package->ImportModflowFile(log, write(name, text), 1, false);
    }
    template <class Package>
    auto period(Package* package, int p)
    {
        bool found = false;
        return package->LoadCells(p, found);
    }

    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    // Owned by the model.
    ZModflowWELPackage* wel = new ZModflowWELPackage(model.packageParts());
    ZModflowCHDPackage* chd = new ZModflowCHDPackage(model.packageParts());
    ZModflowGHBPackage* ghb = new ZModflowGHBPackage(model.packageParts());
    QString logText;
    QTextStream log{&logText};
    testsupport::RecordingInteraction recorder;
};

// A period's records as the engine's list reader takes them: inline, from an OPEN/CLOSE file or
// from an EXTERNAL unit read on from list to list, each after an optional SFAC record that scales
// the kind's scaled fields (a well's rate, both heads of a constant-head cell, a general head's
// conductance), in free and fixed format (fields that touch are read by their columns).
TEST_F(ListRecordFiles, ListsByOpenCloseAndExternalUnitsAreReadWithTheirScaleFactor)
{
    model.AddInputFile("DATA", write("wells.ext", "SFAC 10\n1 1 2 -3.5\n1 2 3 -1\n"), "40");
    struct Case {
        const char* name;
        bool freeFormat;
        const char* file;
        const char* named;      // a file the list names, "wel_1.dat"
        const char* namedText;
        QList<double> firstPeriod, secondPeriod;  // the rates of the periods
    };
    const Case cases[] = {
        {"inline with SFAC", true, "2 0\n1 0\nSFAC 2\n1 1 1 -100\n1 0\n1 2 2 -7\n", nullptr, nullptr, {-200}, {-7}},
        {"OPEN/CLOSE with SFAC", true, "2 0\n2 0\nOPEN/CLOSE wel_1.dat\n-1 0\n", "wel_1.dat",
         "SFAC 0.5\n1 1 1 -100\n1 2 3 25\n", {-50, 12.5}, {}},
        {"quoted OPEN/CLOSE name", true, "1 0\n1 0\nOPEN/CLOSE 'wel_1.dat'\n0 0\n", "wel_1.dat", "1 2 1 -4\n", {-4}, {}},
        {"EXTERNAL read on", true, "2 0\n1 0\nEXTERNAL 40\n1 0\nEXTERNAL 40\n", nullptr, nullptr, {-35}, {-1}},
        {"fixed, touching fields", false, "         2         0\n         1         0\nOPEN/CLOSE wel_1.dat\n0\n",
         "wel_1.dat", "SFAC 2.0\n         1         2         3-1.000e+03\n", {-2000}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.runSettings().freeFormatInput = c.freeFormat;
        if (ModflowInputFile* unit = model.GetInputFileByUnit("40"))
            unit->linesRead = 0;
        if (c.named)
            write(c.named, c.namedText);
        ASSERT_TRUE(import(wel, "in.wel", c.file)) << logText.toStdString();
        QList<double> first, second;
        for (const ZModflowWELCell& well : period(wel, 0))
            first << well.Q;
        for (const ZModflowWELCell& well : period(wel, 1))
            second << well.Q;
        EXPECT_EQ(first, c.firstPeriod);
        if (wel->HasPeriodData(1)) {
            EXPECT_EQ(second, c.secondPeriod);
        }
    }
}

TEST_F(ListRecordFiles, ScaleFactorScalesTheKindsOwnFields)
{
    model.runSettings().freeFormatInput = true;
    write("chd.dat", "SFAC 2\n1 1 1 10 12 7\n");
    ASSERT_TRUE(import(chd, "in.chd", "1 AUX CHDDEN\n1\nOPEN/CLOSE chd.dat\n-1\n")) << logText.toStdString();
    const auto heads = period(chd, 0);
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads.at(0).Shead, 20);
    EXPECT_EQ(heads.at(0).Ehead, 24);
    EXPECT_EQ(heads.at(0).density, 7) << "an auxiliary variable is not scaled";

    write("ghb.dat", "SFAC 0.25\n1 2 2 5 8\n");
    ASSERT_TRUE(import(ghb, "in.ghb", "1 0\n1 0\nOPEN/CLOSE ghb.dat\n-1 0\n")) << logText.toStdString();
    const auto cells = period(ghb, 0);
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells.at(0).BHead, 5);
    EXPECT_EQ(cells.at(0).Cond, 2);
}

// What the engine cannot read a list from is refused at the record that names it.
TEST_F(ListRecordFiles, ListFilesTheEngineCannotReadAreRefusedAtTheirRecord)
{
    model.runSettings().freeFormatInput = true;
    write("binary.dat", "x");
    struct Case {
        const char* file;
        const char* refusal;
    };
    const Case cases[] = {
        {"1 0\n1 0\nOPEN/CLOSE nothere.dat\n", "in.wel, line 3: the file \"nothere.dat\" of the OPEN/CLOSE record is not found"},
        {"1 0\n1 0\nEXTERNAL 41\n", "in.wel, line 3: the list is read from unit 41 (EXTERNAL), which the name file does not open"},
        {"1 0\n1 0\nOPEN/CLOSE binary.dat (BINARY)\n", "in.wel, line 3: the list is read from the binary file \"binary.dat\""},
        {"1 0\n1 0\nSFAC x\n", "in.wel, line 3:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        model.setImportFailure(QString());
        EXPECT_FALSE(import(wel, "in.wel", c.file));
        EXPECT_TRUE(model.importFailure().contains(c.refusal)) << model.importFailure().toStdString();
    }
}

}  // namespace
