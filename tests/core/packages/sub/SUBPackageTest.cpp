// The subsidence package on a 3 x 2 grid of three layers: settings and output control in the
// settings document, arrays per interbed system, the current cell, the editor's acceptance, the
// input file and its import.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/app/Preferences.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/values/Base64ValueCodec.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/sub/ZModflowSUBPackage.h"
#include "support/RequestEdits.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextStream>

namespace {

using Sub = ZModflowSUBPackage;
const QString kTable = QStringLiteral("ModelData");

// The grid project is a base class and the package a member, so the package is destroyed before
// the model it was built from. Tests replace `sub` with a new package to see what was really
// stored.
class SUBPackageTest : public ::testing::Test, public SmallGridProject
{
protected:
    SUBPackageTest() : SmallGridProject(3)
    {
        ::setPeriods(*dis, {1, 1});
        dis->periods[1].isSteady = false;  // the engine's interbeds take only the first period steady
        // The package is made after the periods are set because it takes its default last output
        // period, ISP2, from their number.
        sub = std::make_unique<Sub>(model->packageParts(), nullptr);
    }

    // Arrays of this package have -1 in all three index places of their row; the interbed system
    // is part of the name instead, as in "MDT_SUB_HC.0" for the first one.
    void store(const QString& name, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kTable, name, -1, -1, -1, values));
    }
    QList<double> stored(const QString& name) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, kTable, name, -1, -1, -1, values);
        return values;
    }
    // One no-delay and one delay system with the values of their kind's position + 1 (HC 1,
    // Sfe 2, ..., NZ 10) in every cell.
    void fillOneSystemEach()
    {
        sub->NNDB = 1;
        sub->NDB = 1;
        sub->NMZ = 1;
        sub->LN = {2};
        sub->LDN = {3};
        // Zone 0 has three numbers, which the input file writes together on one line.
        sub->DP = {{0, {1e-6, 6e-6, 6e-4}}};
        for (const Sub::ArrayKindInfo& info : Sub::arrayKinds())
            sub->arrays(info.kind)[0] = filled(6, info.kind + 1);
    }
    QStringList written()
    {
        // Without this flag WriteInputFile writes nothing and returns -1.
        sub->setRebuildWanted(true);
        EXPECT_EQ(sub->WriteInputFile(nullptr, folder.path() + "/"), 1);
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(folder.filePath("modflow.sub"), lines));
        return lines;
    }
    bool import(const QString& text, QString& log)
    {
        const QString path = folder.filePath("input.sub");
        // The texts given here end their lines with a bare LF, while the package writes CR LF. The
        // round trip test reads such a written file, so the import has to take both.
        testsupport::writeWholeFile(path, text.toLatin1());
        QTextStream out(&log);
        const bool result = sub->ImportModflow2000File(out, path);
        out.flush();
        return result;
    }

    std::unique_ptr<Sub> sub;
};

TEST_F(SUBPackageTest, SettingsAndOutputControlAreStoredAndMissingOnesKeepTheirDefaults)
{
    EXPECT_EQ(sub->ISP2, 2) << "the model's number of stress periods";
    sub->NNDB = 2;
    sub->AC1 = 0.25;
    // One layer per no-delay system, matching NNDB = 2.
    sub->LN = {3, 1};
    sub->DP = {{0, {1, 2, 3}}};
    sub->FloodFillParameterArrayName = "MDT_SUB_HC.1";
    sub->ISP1 = 2;
    sub->ITS2 = 7;
    sub->SaveCompaction = false;
    sub->PrintDelayBudget = false;
    ASSERT_TRUE(sub->SaveSettingsXML());

    // From here on only the stored document can supply the values set above.
    sub = std::make_unique<Sub>(model->packageParts(), nullptr);
    sub->LoadSettingsXML();
    EXPECT_TRUE(sub->settingsLoaded());
    EXPECT_EQ(sub->NNDB, 2);
    EXPECT_EQ(sub->AC1, 0.25);
    EXPECT_EQ(sub->LN, (QList<int>{3, 1}));
    EXPECT_EQ(sub->DP.value(0), (QList<double>{1, 2, 3}));
    EXPECT_EQ(sub->FloodFillParameterArrayName, "MDT_SUB_HC.1");
    EXPECT_EQ(sub->ISP1, 2);
    EXPECT_EQ(sub->ITS2, 7);
    EXPECT_FALSE(sub->SaveCompaction);
    EXPECT_FALSE(sub->PrintDelayBudget);
    // This switch was not touched before saving, so it must still have its default.
    EXPECT_TRUE(sub->SaveSubsidence);

    // A document of an older project: no output control and no AC1.
    const QByteArray old = "<?xml version=\"1.0\"?><Package NNDB=\"" + toBase64Value(4).toLatin1() + "\"/>";
    // This replaces the document saved above. Attribute values are stored encoded, so the 4 has to
    // go through toBase64Value to be readable.
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal(model->m_id, kTable, "MDT_SUB_SettingsXML", old));
    sub = std::make_unique<Sub>(model->packageParts(), nullptr);
    sub->LoadSettingsXML();
    EXPECT_EQ(sub->NNDB, 4);
    EXPECT_EQ(sub->AC1, 0.0);
    EXPECT_EQ(sub->ISP1, 1);
    // ISP2 falls back to the number of stress periods, 2 here, whereas the other defaults are
    // fixed values.
    EXPECT_EQ(sub->ISP2, 2);
    EXPECT_EQ(sub->ITS2, 99999);
    EXPECT_TRUE(sub->SaveCompaction);
}

TEST_F(SUBPackageTest, ArraysAreStoredPerSystemAndWrongSizedRowsLoadAsZeros)
{
    // Nothing stored: no array row, and the settings rows only.
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    EXPECT_TRUE(sub->getVariables().isEmpty());

    sub->NNDB = 2;
    sub->arrays(Sub::HC)[0] = {1, 2, 3, 4, 5, 6};
    // Of the eight no-delay arrays that two systems can have, three are filled: HC of both systems
    // and Com of the second.
    sub->arrays(Sub::HC)[1] = filled(6, 7);
    sub->arrays(Sub::Com)[1] = filled(6, 9);
    ASSERT_TRUE(sub->SaveSettingsXML());
    EXPECT_TRUE(sub->getVariables().isEmpty()) << "arrays held only in memory are not listed";
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    EXPECT_EQ(stored("MDT_SUB_HC.0"), (QList<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stored("MDT_SUB_COM.1"), filled(6, 9));
    const auto variables = sub->getVariables();
    // Only the three stored arrays are listed, ordered by kind and then by system, which puts
    // COM.1 last.
    ASSERT_EQ(variables.size(), 3);
    EXPECT_EQ(variables[0], qMakePair(QString(), QString("MDT_SUB_HC.0"))) << "the interface names it";
    EXPECT_EQ(variables[2].second, "MDT_SUB_COM.1");
    // Each by its kind and its system from 1.
    EXPECT_STREQ(sub->variableField("MDT_SUB_COM.1"), "Com");
    // The number in the name counts from 0 and the result from 1, so ".1" gives 2. A name without
    // a number gives 0, which no system has.
    EXPECT_EQ(sub->variableNumber("MDT_SUB_COM.1"), 2);
    // The name alone is parsed: NZ is recognised although the package has no delay system.
    EXPECT_STREQ(sub->variableField("MDT_SUB_NZ.0"), "NZ");
    EXPECT_EQ(sub->variableField("MDT_LPF_HK.0"), nullptr);
    EXPECT_EQ(sub->variableNumber("MDT_SUB_HC"), 0);

    store("MDT_SUB_SFE.0", {1, 2, 3, 4, 5});  // one value too few
    // Loading gives every system counted by NNDB a full array of each no-delay kind. A row that is
    // missing or has the wrong size becomes six zeros instead of failing the load.
    ASSERT_TRUE(sub->LoadData(-1, -1, -1, true, false));
    EXPECT_EQ(sub->arrays(Sub::HC).value(1), filled(6, 7));
    EXPECT_EQ(sub->arrays(Sub::Sfe).value(0), filled(6, 0));
    EXPECT_EQ(sub->arrays(Sub::Sfv).value(1), filled(6, 0)) << "a missing row";
    EXPECT_TRUE(sub->arrays(Sub::RNB).isEmpty()) << "NDB 0";
}

TEST_F(SUBPackageTest, CurrentCellValuesNeedOneValuePerArrayOfEverySystem)
{
    fillOneSystemEach();
    // The second delay system is only counted, not filled, so loading has to supply its arrays as
    // zeros.
    sub->NDB = 2;
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    ASSERT_TRUE(sub->LoadData(-1, -1, -1, true, false));
    // Row 1 and column 2 of a grid three columns wide is cell 1 * 3 + 2 = 5, the last value of
    // each array.
    model->grid().currentRow = 1;
    model->grid().currentColumn = 2;
    sub->GetCurrentCellValue();
    // A no-delay system has 4 arrays and a delay system 6, so 1 * 4 + 2 * 6 = 16 values. Positions
    // 0 to 3 are the no-delay system, 4 to 9 the first delay system and 10 to 15 the second.
    ASSERT_EQ(sub->CurrentCellValues.size(), 16);
    EXPECT_EQ(sub->CurrentCellValues.mid(0, 5), (QList<double>{1, 2, 3, 4, 5})) << "delay values from the fifth";
    EXPECT_EQ(sub->CurrentCellValues.mid(10), filled(6, 0)) << "the second delay system has no arrays";

    QList<double> values;
    for (int i = 0; i < 16; ++i)
        values << 100 + i;
    // One value too few. The list is refused as a whole, so no array is left partly changed.
    sub->CurrentCellValues = values.mid(0, 15);
    EXPECT_FALSE(sub->SetCurrentCellValue());
    EXPECT_EQ(sub->arrays(Sub::HC)[0].at(5), 1.0) << "nothing changed";
    sub->CurrentCellValues = values;
    ASSERT_TRUE(sub->SetCurrentCellValue());
    EXPECT_EQ(sub->arrays(Sub::HC)[0], (QList<double>{1, 1, 1, 1, 1, 100}));
    // RNB is the first array of the first delay system, at position 4, so it gets 104. NZ of the
    // second system is at position 15 and gets 115.
    EXPECT_EQ(sub->arrays(Sub::RNB)[0].at(5), 104.0);
    EXPECT_EQ(sub->arrays(Sub::NZ)[1], (QList<double>{0, 0, 0, 0, 0, 115}));

    // With no systems the expected count is 0, which the empty list meets.
    sub->NNDB = 0;
    sub->NDB = 0;
    sub->CurrentCellValues.clear();
    EXPECT_TRUE(sub->SetCurrentCellValue()) << "no system needs a value";
}

TEST_F(SUBPackageTest, AcceptedEditorsWriteIntoLoadedArraysAndStoreTheSettings)
{
    fillOneSystemEach();
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    // The edit must load the stored arrays before it writes into the cell; otherwise the other
    // five cells would lose their values.
    sub->ClearCurrentData();  // as after a build: nothing loaded
    model->grid().currentRow = 0;
    model->grid().currentColumn = 1;
    bool cancel = false;
    bool wasReset = false;
    // The lambda holds `cancel` and `wasReset` by reference, so one editor serves all three edits
    // below: it reports the kind of edit, and it refuses once `cancel` is set.
    const auto editor = [&](Sub& package, Sub::EditRequest& request) {
        wasReset = request.reset;
        if (cancel)
            return false;
        package.ITMIN = 12;
        package.ISP2 = 1;
        package.IsDelayOn = false;
        // Four values for the no-delay system, then six for the delay system. The last six are
        // given although the delay group is switched off, to show that they are not written.
        request.cellValues = {11, 12, 13, 14, 21, 22, 23, 24, 25, 26};
        return true;
    };
    testsupport::editCell(*sub, CellEditPlace::CurrentCell, editor);
    EXPECT_FALSE(wasReset);
    EXPECT_EQ(sub->arrays(Sub::HC)[0], (QList<double>{1, 11, 1, 1, 1, 1})) << "the stored values beside the cell";
    EXPECT_EQ(sub->arrays(Sub::RNB)[0], filled(6, 5)) << "the delay group is off";
    EXPECT_EQ(sub->CurrentCellValues.size(), 10);

    testsupport::editCell(*sub, CellEditPlace::Reset, editor);
    EXPECT_TRUE(wasReset);
    // A Reset puts the value into all cells: Com, the fourth value, becomes 14 everywhere. DZ
    // keeps its 9 because the delay group is off.
    EXPECT_EQ(sub->arrays(Sub::Com)[0], filled(6, 14));
    EXPECT_EQ(sub->arrays(Sub::DZ)[0], filled(6, 9));
    // The settings of an accepted Reset are stored at once.
    auto reopened = std::make_unique<Sub>(model->packageParts(), nullptr);
    reopened->LoadSettingsXML();
    EXPECT_EQ(reopened->ITMIN, 12);
    EXPECT_EQ(reopened->ISP2, 1);
    EXPECT_FALSE(reopened->IsDelayOn);

    cancel = true;
    sub->ITMIN = 3;
    testsupport::editCell(*sub, CellEditPlace::Reset, editor);
    EXPECT_EQ(sub->arrays(Sub::Com)[0], filled(6, 14)) << "a cancelled Reset changes nothing";
}

TEST_F(SUBPackageTest, InputFileHoldsTheItemsOfTheStoredPackage)
{
    fillOneSystemEach();
    sub->arrays(Sub::HC)[0] = filled(6, 12.5);
    sub->arrays(Sub::Sfe)[0] = {1, 2, 3, 4, 5, 6};
    sub->NN = 20;
    sub->AC2 = 0.2;
    sub->ITMIN = 5;
    sub->NNDB = 2;
    // NNDB is 2 but only one layer is named. The missing entry is written as layer 1, which gives
    // "3 1 " below.
    sub->LN = {3};
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    const QStringList lines = written();
    ASSERT_GE(lines.size(), 20);
    EXPECT_TRUE(lines[0].startsWith("#Modflow Subsidence Package Input File; Built by ")) << lines[0].toStdString();
    // After the first two numbers come NNDB 2, NDB 1, NMZ 1, NN 20, AC1 0, AC2 0.2 and ITMIN 5.
    EXPECT_EQ(lines[1], "508 1 2 1 1 20 0 0.2 5 0 0");
    EXPECT_EQ(lines[2], "3 1 ");
    EXPECT_EQ(lines[3], "3 ");
    // RNB is a delay array but is written ahead of the no-delay ones; the other five delay arrays
    // follow the zone table.
    EXPECT_EQ(lines[4], "CONSTANT   5 -- 4. RNB(NCOL,NROW) for delay interbed #1 ");
    EXPECT_EQ(lines[5], "CONSTANT   12.5 -- 8. HC(NCOL,NROW) for no-delay interbed #1 ");
    // An array with one value throughout is written as a single CONSTANT line. Sfe differs from
    // cell to cell, so it gets an INTERNAL header with its values below.
    EXPECT_EQ(lines[6], "INTERNAL 1 (FREE) -1 -- 9. Sfe(NCOL,NROW) for no-delay interbed #1");
    // The zone line serves as the anchor for the checks after it, so they don't depend on how many
    // lines the Sfe values take.
    const int zone = lines.indexOf("1e-06 6e-06 0.0006");
    ASSERT_GT(zone, 6);
    EXPECT_EQ(lines[zone - 1], "CONSTANT   0 -- 11. Com(NCOL,NROW) for no-delay interbed #2 ") << "no stored row";
    EXPECT_EQ(lines[zone + 1], "CONSTANT   6 -- 14. Dstart(NCOL,NROW) for delay interbed #1 ");
    // Five arrays follow the zone line, Dstart to NZ, so NZ is at zone + 5 and the two output
    // control lines come right after it.
    EXPECT_EQ(lines[zone + 5], "CONSTANT   10 -- 19. NZ(NCOL,NROW) for delay interbed #1 ");
    EXPECT_EQ(lines[zone + 6], "0 513 0 514 0 0 0 515 0 0 0 0");
    // ISP1, ISP2, ITS1 and ITS2 come first, here periods 1 to 2 and steps 1 to 99999, then the 13
    // switches.
    EXPECT_EQ(lines[zone + 7], "1 2 1 99999 0 1 0 1 0 0 0 1 0 0 0 0 1");
    EXPECT_EQ(lines.size(), zone + 8);
    EXPECT_EQ(sub->GetNameFileEntry(), "SUB" + QString(14, ' ') + "127 modflow.sub\r\n");

    sub->setRebuildWanted(false);
    EXPECT_EQ(sub->WriteInputFile(nullptr, folder.path() + "/"), -1);
}

TEST_F(SUBPackageTest, InputFileWithoutSystemsAndAfterAnEditNotYetStored)
{
    ::setPeriods(*dis, QVector<int>(12, 1).toList());
    // The package is made again because the one from the fixture took its last output period from
    // two periods; this one must write 12.
    sub = std::make_unique<Sub>(model->packageParts(), nullptr);
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    QStringList lines = written();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], "508 1 0 0 0 0 0 1 50 0 0");
    // The line for the layers is written even when there are no systems, so it is empty here. With
    // the heading, the settings and two output control lines that makes five.
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[4], "1 12 1 99999 0 1 0 1 0 0 0 1 0 0 0 0 1");

    // An edit the person has not saved yet is in the file the build writes.
    ASSERT_TRUE(sub->LoadData(-1, -1, -1, true, false));
    sub->NNDB = 1;
    sub->arrays(Sub::HC)[0] = filled(6, 4.5);
    // The flags tell the build that the arrays in memory are newer than the stored ones. No
    // SaveData is called, so the 4.5 can come from memory only.
    sub->setModifiedFlags();
    lines = written();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[1], "508 1 1 0 0 0 0 1 50 0 0");
    EXPECT_EQ(lines[3], "CONSTANT   4.5 -- 8. HC(NCOL,NROW) for no-delay interbed #1 ");
}

TEST_F(SUBPackageTest, WrittenFileImportsToTheSameSettingsAndArrays)
{
    fillOneSystemEach();
    sub->arrays(Sub::NZ)[0] = filled(6, 1);  // the DP table's one zone
    sub->NNDB = 2;
    sub->LN = {2, 3};
    // Small and mixed values show that the text form of the file keeps the numbers exactly.
    sub->arrays(Sub::Sfv)[1] = {0.5, 1e-5, 3, 4, 5, 6};
    sub->AC1 = 1e-5;
    sub->NN = 15;
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    written();
    std::array<QMap<int, QList<double>>, Sub::kArrayKindCount> before;
    // Loading fills the arrays that the second system lacks with zeros. The import reads zeros for
    // them too, so the comparison below needs this filled state.
    ASSERT_TRUE(sub->LoadData(-1, -1, -1, true, false));
    for (const Sub::ArrayKindInfo& info : Sub::arrayKinds())
        before[info.kind] = sub->arrays(info.kind);

    // A new package starts without arrays or settings in memory, so the values checked next must
    // come from the import.
    sub = std::make_unique<Sub>(model->packageParts(), nullptr);
    QString log;
    QTextStream out(&log);
    ASSERT_TRUE(sub->ImportModflow2000File(out, folder.filePath("modflow.sub")));
    EXPECT_EQ(sub->NNDB, 2);
    EXPECT_EQ(sub->NDB, 1);
    EXPECT_EQ(sub->NMZ, 1);
    EXPECT_EQ(sub->NN, 15);
    EXPECT_EQ(sub->AC1, 1e-5);
    EXPECT_EQ(sub->LN, (QList<int>{2, 3}));
    EXPECT_EQ(sub->LDN, (QList<int>{3}));
    EXPECT_EQ(sub->DP.value(0), (QList<double>{1e-6, 6e-6, 6e-4}));
    for (const Sub::ArrayKindInfo& info : Sub::arrayKinds())
        EXPECT_EQ(sub->arrays(info.kind), before[info.kind]) << info.name;
    // Once more a new package, this time without an import: it finds the arrays only if the import
    // itself stored them.
    sub = std::make_unique<Sub>(model->packageParts(), nullptr);
    ASSERT_TRUE(sub->LoadData(-1, -1, -1, true, false));
    EXPECT_EQ(sub->arrays(Sub::Sfv), before[Sub::Sfv]) << "stored by the import";
}

// An imported file's own output control (two ISUBOC lines saving subsidence and vertical
// displacement on one unit and compaction on another, at the last step of each period) is
// written back as read, stored with the package, and its units are the name file's; none read
// (ISUBOC 0) writes none.
TEST_F(SUBPackageTest, ImportedOutputControlIsWrittenBackAsRead)
{
    QString log;
    ASSERT_TRUE(import("0 2 1 0 0 0 0 1 5 0 0\n1\nCONSTANT 1\nCONSTANT 2\nCONSTANT 3\nCONSTANT 4\n"
                       "  0 41  0 42  0 42  0 41  0 43  0 43\n"
                       " 1 2 6 6 -1  2 -1  2 -1  2 -1  2 -1 -1 -1 -1 2\n"
                       " 2 2 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
                       log))
        << log.toStdString();
    // Units 41 and 42 each appear in two of the pairs but are listed once, with 0 for the
    // subsidence file and 1 for the compaction file.
    EXPECT_EQ(sub->importedSubsidenceUnits(), (QMap<int, int>{{41, 0}, {42, 1}})) << "unit 43 saves nothing";
    // The imported output control must survive in the stored settings, as this package has not
    // seen the file.
    sub = std::make_unique<Sub>(model->packageParts(), nullptr);
    sub->LoadSettingsXML();
    const QStringList lines = written();
    ASSERT_GE(lines.size(), 4);
    // The count of two output lines is kept from the imported file, while the first number is the
    // program's own and not the 0 that was read.
    EXPECT_TRUE(lines[1].startsWith("508 2 1 0 ")) << lines[1].toStdString();
    // The numbers come back unchanged, but the spacing is reduced to single blanks.
    EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList{"0 41 0 42 0 42 0 41 0 43 0 43",
                                                        "1 2 6 6 -1 2 -1 2 -1 2 -1 2 -1 -1 -1 -1 2",
                                                        "2 2 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0"}));
    const QString names = model->subsidenceNameFileLines(*sub);
    EXPECT_TRUE(names.contains(QRegularExpression("DATA\\(BINARY\\) +41 modflow.subsidence\r\n")) &&
                names.contains(QRegularExpression("DATA\\(BINARY\\) +42 modflow.compaction\r\n")) && !names.contains("513"))
        << names.toStdString();

    // Another choice in the dialog's settings gives the program's own output control again.
    sub->forgetImportedOutputControl();
    // Forgetting keeps the range of the first imported line, "1 2 6 6", and replaces its codes -1
    // and 2 by the program's 0 and 1. The second imported line is dropped, so this one is the
    // last.
    EXPECT_TRUE(written().last().startsWith("1 2 6 6 0 1 0 1 0 0 0 1 ")) << "the first line's steps and switches";
    EXPECT_TRUE(model->subsidenceNameFileLines(*sub).contains("513"));

    // The second number, ISUBOC, is 0, so the file ends with the arrays and the output control of
    // the import before must not linger.
    ASSERT_TRUE(import("0 0 1 0 0 0 0 1 5 0 0\n1\nCONSTANT 1\nCONSTANT 2\nCONSTANT 3\nCONSTANT 4\n", log));
    EXPECT_TRUE(written().last().contains("-- 11. Com")) << "no output control";
    EXPECT_FALSE(sub->saveSubsidence() || sub->saveCompaction() || sub->saveVerticalDisplacement());
    EXPECT_TRUE(model->subsidenceNameFileLines(*sub).isEmpty());
}

struct ImportCase {
    // Also serves as the test's name, so it must be unique and may hold only letters and digits,
    // as GoogleTest requires.
    const char* what;
    const char* text;
    bool imported;
    const char* logged;  // a log excerpt
};

// Joins the package fixture with a parameter, so each case can use import() and gets a project of
// its own.
class SUBImportTest : public SUBPackageTest, public ::testing::WithParamInterface<ImportCase>
{
};

TEST_P(SUBImportTest, ReadsTheFileAsTheEngineDoes)
{
    QString log;
    EXPECT_EQ(import(GetParam().text, log), GetParam().imported) << log.toStdString();
    // The log is checked for failing and for succeeding cases, so a file refused for another
    // reason than the expected one fails the test.
    EXPECT_TRUE(log.contains(GetParam().logged)) << log.toStdString();
}

// The first case must import although it mixes commas, blanks, an empty line, comments and a D
// exponent. The others break one rule each and must name it in the log: CutArray ends after HC and
// Sfe and so fails at Sfv, ZoneLineTooShort has two of a zone's three numbers, and
// OutputControlLineShort has six of the 17 needed.
const ImportCase kImportCases[] = {
    {"CommentsAndCommas",
     "# a comment\n\n0,1,1 0 0 0 0.5D0,0.2 7\n# the layers\n2\nCONSTANT 1\nCONSTANT 2\nCONSTANT 3\nCONSTANT 4\n"
     "0 41 0 42 0 0 0 0 0 0 0 0\n1,1,1,1 0 1 0 1 0 0 0 0 0 0 0 0 0\n", true,
     "......Read 8. HC(NCOL,NROW) of interbed 1..[OK]\r\n......Read 9. Sfe(NCOL,NROW) of interbed 1..[OK]\r\n"},
    {"DelayWithoutZones",
     "0 0 0 1 0 2 0 1 5\n1\nCONSTANT 1\nCONSTANT 2\nCONSTANT 3\nCONSTANT 4\nCONSTANT 5\nCONSTANT 1\n", false,
     "line 1: NMZ is 0; with delay interbeds (NDB 1) the engine requires at least 1 material zone"},
    {"ZoneLineTooShort", "0 0 0 1 1 2 0 1 5\n1\nCONSTANT 1\n1.0 2.0\n", false,
     "......Read 13. [DP(NMZ,3)]..[Failed]\r\n"},
    {"JunkNN", "0 0 1 0 0 abc 0 1 5\n1\n", false, "is not a"},
    {"CutArray", "0 0 1 0 0 0 0 1 5\n1\nCONSTANT 1\nCONSTANT 2\n", false,
     "......Read 10. Sfv(NCOL,NROW) of interbed 1..[Failed]\r\n"},
    {"LayerBeyondTheModel", "0 0 1 0 0 0 0 1 5\n9\n", false, "LN of system 1 names layer 9, not one of the 3 layers"},
    {"NoDataLine", "# only a comment\n", false, "the file ends before ISUBCB"},
    {"OutputControlMissing", "0 1 1 0 0 0 0 1 5\n1\nCONSTANT 1\nCONSTANT 2\nCONSTANT 3\nCONSTANT 4\n", false,
     "the file ends before Ifm1 Iun1"},
    {"OutputControlLineShort", "0 1 1 0 0 0 0 1 5\n1\nCONSTANT 1\nCONSTANT 2\nCONSTANT 3\nCONSTANT 4\n"
     "0 41 0 42 0 0 0 0 0 0 0 0\n1 1 1 1 0 1\n", false, "ISP1 ISP2 ITS1 ITS2 Ifl1 .. Ifl13 needs 17 numbers"},
};

INSTANTIATE_TEST_SUITE_P(Files, SUBImportTest, ::testing::ValuesIn(kImportCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SUBPackageTest, ImportDetails)
{
    QString log;
    // The engine skips "#" lines before the layer lists (URDCOM), not before an array.
    ASSERT_TRUE(import("# c\n0 0 1 1 1 20 1.5D-1 0.2\n1\n# the delay layers\n1\nCONSTANT 7\nCONSTANT 1\nCONSTANT 2\n"
                       "CONSTANT 3\nCONSTANT 4\n1.0D-4 2,3\nCONSTANT 1\nCONSTANT 2\nCONSTANT 3\nCONSTANT 4\nCONSTANT 1\n",
                       log))
        << log.toStdString();
    EXPECT_EQ(sub->AC1, 0.15) << "a D exponent";
    // ITMIN would be the ninth number of the line. A missing one is read as 0 and does not take
    // the 50 that a new package has.
    EXPECT_EQ(sub->ITMIN, 0) << "eight fields";
    // The zone line mixes blanks and a comma as separators and has a D exponent in its first
    // number.
    EXPECT_EQ(sub->DP.value(0), (QList<double>{0.0001, 2, 3}));
    EXPECT_EQ(sub->arrays(Sub::HC)[0], filled(6, 1));
    // The first array in the file is RNB, ahead of the no-delay arrays, so it gets the 7 and HC
    // the 1 that follows.
    EXPECT_EQ(sub->arrays(Sub::RNB)[0], filled(6, 7));
    EXPECT_EQ(sub->arrays(Sub::NZ)[0], filled(6, 1)) << "the DP table's one zone";
    EXPECT_TRUE(log.startsWith("Import Modflow Subsidence Package " + folder.filePath("input.sub") + "\r\n"));

    QString none;
    QTextStream out(&none);
    EXPECT_FALSE(sub->ImportModflowFile(out, folder.filePath("input.sub"), 0, false)) << "MODFLOW-96";
}

TEST_F(SUBPackageTest, DataToolsWorkOnTheFieldsArrayOnly)
{
    sub->NNDB = 1;
    // Four no-delay kinds, HC to Com, get the values 1 to 4, so a tool that writes to the wrong
    // array is noticed.
    for (const Sub::ArrayKind kind : Sub::kindsOf(false))
        sub->arrays(kind)[0] = filled(6, kind + 1);
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    ASSERT_EQ(sub->getVariables().size(), 4);
    EXPECT_EQ(sub->getVariables().at(2).second, "MDT_SUB_SFV.0");
    EXPECT_EQ(sub->GetImportFields().size(), 4);

    const QString matrix = folder.filePath("values.2DMatrix");
    testsupport::writeWholeFile(matrix, "3 2\n1 2 3\n4 5 6\n");
    // Field 2 counts from 0 through the listed arrays and means SFV.0, as checked above.
    ASSERT_TRUE(sub->dataExchange()->ImportData({matrix, 0, 2, 0, 1, 1, 2, 3, 0, 0, false, 0, "ALL", {}}));
    EXPECT_EQ(sub->arrays(Sub::Sfv)[0], (QList<double>{1, 2, 3, 4, 5, 6}));
    for (const Sub::ArrayKind kind : {Sub::HC, Sub::Sfe, Sub::Com})
        EXPECT_EQ(sub->arrays(kind)[0], filled(6, kind + 1)) << Sub::arrayKind(kind).name;
    EXPECT_TRUE(sub->currentValues().isEmpty());
    EXPECT_FALSE(sub->dataExchange()->ImportData({matrix, 0, 4, 0, 1, 1, 2, 3, 0, 0, false, 0, "ALL",
                                                  {}})) << "no fifth field";

    // The cell value of a field at the 3-D cell's column and row, whatever its layer.
    EXPECT_EQ(sub->GetCellValue(6 + 4, 2), 5.0);
    EXPECT_EQ(sub->GetCellValue(4, 4), -999999999.0);

    // A copy from an array that is not stored fails and keeps the destination.
    EXPECT_FALSE(sub->ApplySourceData("MDT_NOTHING", -1, -1, -1, 0, 0, 0, "ALL", -1));
    EXPECT_EQ(sub->arrays(Sub::HC)[0], filled(6, 1));
    // HC held 1 in every cell and the source holds 1 to 6, so the result runs from 2 to 7.
    EXPECT_TRUE(sub->ApplySourceData("MDT_SUB_SFV.0", -1, -1, -1, 1, 0, 0, "ALL", -1));
    EXPECT_EQ(sub->arrays(Sub::HC)[0], (QList<double>{2, 3, 4, 5, 6, 7}));

    // A held array that does not cover the grid is never replaced by a tool.
    sub->arrays(Sub::Com)[0] = {1, 2};
    sub->setLoadedPeriod(-1);
    // Com has two values for six cells. The tool reports failure and leaves them as they are.
    EXPECT_FALSE(sub->ApplySourceData("MDT_SUB_SFV.0", -1, -1, -1, 0, 0, 3, "ALL", -1));
    EXPECT_EQ(sub->arrays(Sub::Com)[0], (QList<double>{1, 2}));

    const auto kinds = [](const ZObjectData::FilterFormatList& list) {
        QList<ExchangeFormat::Kind> offered;
        for (const ExchangeFormat& entry : list)
            offered << entry.kind;
        return offered;
    };
    // The Surfer grid is offered while the columns are equally wide. With widths 10, 20 and 10 it
    // drops out of both the import and the export list.
    EXPECT_TRUE(kinds(sub->getExportFormats()).contains(ExchangeFormat::SurferGrid));
    dis->DELR = {10, 20, 10};
    // The edges follow from the widths, so they are brought up to date after DELR is changed.
    dis->UpdateEdgeCoordinates();
    EXPECT_FALSE(kinds(sub->getImportFormats()).contains(ExchangeFormat::SurferGrid));
    EXPECT_FALSE(kinds(sub->getExportFormats()).contains(ExchangeFormat::SurferGrid));
    EXPECT_EQ(kinds(sub->getImportFormats()).last(), ExchangeFormat::AsciiRaster) << "a Cartesian project";
}

TEST_F(SUBPackageTest, PropertyRowsDataMapsAndHighlight)
{
    sub->NNDB = 2;
    sub->arrays(Sub::HC)[0] = filled(6, 1.5);
    sub->arrays(Sub::HC)[1] = filled(6, 2.5);
    // Index 2 is also beyond the two systems that NNDB counts; the checks below show where such an
    // array still appears.
    sub->arrays(Sub::HC)[2] = {9};  // ends before the cell
    sub->arrays(Sub::Sfe)[0] = {0, 0, 0, 0, 0, 3e-5};
    // Layer 2, row 1, column 2. The arrays cover one layer, so the values come from cell 1 * 3 + 2
    // = 5.
    const QList<CellPropertyRow> rows = sub->CellInfoRows(2 * 6 + 1 * 3 + 2);
    // One heading and a row for each of the ten array kinds, also for kinds without a value.
    ASSERT_EQ(rows.size(), 11);
    EXPECT_EQ(rows[0].kind, CellPropertyRow::Header);
    EXPECT_EQ(QList<int>({rows[0].cellLayer, rows[0].cellRow, rows[0].cellColumn}), QList<int>({-1, 1, 2}));
    EXPECT_STREQ(rows[1].fieldKey, "HC");
    // The values of the systems are joined in one row. The third array has no value for this cell
    // and is left out, whereas a kind with no value at all shows "N/A".
    EXPECT_EQ(rows[1].value, "1.5, 2.5");
    EXPECT_EQ(rows[2].value, "3E-05");
    EXPECT_EQ(rows[3].value, "N/A");
    EXPECT_STREQ(rows[10].fieldKey, "NZ");
    EXPECT_EQ(rows[10].value, "N/A");

    // The values show the preferences' digits, their default's without preferences (8, as every
    // other package's rows).
    sub->arrays(Sub::Sfe)[0][5] = 1.0 / 3.0;
    EXPECT_EQ(sub->CellInfoRows(2 * 6 + 1 * 3 + 2)[2].value, "0.33333333");
    Preferences preferences;
    preferences.displayPrecision = 4;
    model->sessionLink().setPreferences(&preferences);
    EXPECT_EQ(sub->CellInfoRows(2 * 6 + 1 * 3 + 2)[2].value, "0.3333");
    // The link was given the address of a local object, so it is cleared before that object goes
    // out of scope.
    model->sessionLink().setPreferences(nullptr);

    const QMap<QString, QList<double>> map = sub->GetDataMap();
    // The map holds what is in memory, including the array beyond NNDB, sorted by name.
    EXPECT_EQ(map.keys(), (QStringList{"MDT_SUB_HC.0", "MDT_SUB_HC.1", "MDT_SUB_HC.2", "MDT_SUB_SFE.0"}));
    EXPECT_EQ(sub->GetValueRangeMap().value("MDT_SUB_HC.2"), (QList<double>{-1e30, 1e30, 1}));
    // Only the first name belongs to this package. The other two are ignored, so the map grows
    // from four entries to five, though no delay system is counted.
    sub->SetDataMap({{"MDT_SUB_DZ.3", {1, 2}}, {"MDT_LPF_HK.0", {4}}, {"nothing", {5}}});
    EXPECT_EQ(sub->arrays(Sub::DZ).value(3), (QList<double>{1, 2}));
    EXPECT_EQ(sub->GetDataMap().size(), 5);

    EXPECT_TRUE(sub->LayerHighlightValues(0).isEmpty()) << "no highlight parameter";
    sub->FloodFillParameterArrayName = "MDT_SUB_HC.1";
    // The highlight uses the array of the named system: ".1" is the second one, with 2.5.
    EXPECT_EQ(sub->LayerHighlightValues(0), filled(6, 2.5));
    sub->FloodFillParameterArrayName = "MDT_SUB_HC.2";
    EXPECT_TRUE(sub->LayerHighlightValues(0).isEmpty()) << "an array shorter than the grid";
}

TEST_F(SUBPackageTest, RefinementRepeatsEachCellIntoItsBlock)
{
    // The grid is cut to 2 x 2 so that each of the four cells has its own value and can be
    // followed through the refinement.
    dis->NCOL = 2;
    dis->DELR = {10, 10};
    dis->UpdateEdgeCoordinates();
    sub->NNDB = 1;
    sub->NDB = 1;
    sub->arrays(Sub::HC)[0] = {1, 2, 3, 4};     // (a, b), (c, d)
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    // The first column is split in two and the second row in two, giving 3 x 3 cells. Row (1, 2)
    // becomes (1, 1, 2), and row (3, 4) becomes (3, 3, 4) and appears twice.
    sub->RefineGridPeriod({2, 1}, {1, 2}, {1, 1, 1}, -1, nullptr);
    EXPECT_EQ(stored("MDT_SUB_HC.0"), (QList<double>{1, 1, 2, 3, 3, 4, 3, 3, 4}));
    // DZ was never filled, yet the refinement stores it with nine zeros, sized for the new grid.
    EXPECT_EQ(stored("MDT_SUB_DZ.0"), filled(9, 0)) << "the delay system's arrays too";
    // The package's cell range must follow the new grid, or it would still end at the old column
    // and row 2.
    EXPECT_EQ(sub->endColumn, 3);
    EXPECT_EQ(sub->endRow, 3);
}

}  // namespace
