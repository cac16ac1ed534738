// Damaged copies of engine models, each made by the test from a fixture: a value that cannot be
// read, or that the engine refuses, fails the import with the file and line in the message the
// person sees, and nothing of the package is kept; a file that is valid after all imports as
// the engine reads it.
#include "core/packages/BasicPackagesProject.h"
#include "core/packages/FixtureImport.h"
#include "app/ZDatabase.h"
#include "model/ZModflowUtility.h"
#include "formats/ModflowInputReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

using Edit = std::function<QByteArray(const QByteArray&)>;

QList<QByteArray> linesOf(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + '\n';
    return text;
}

// Line n (from 1) replaced.
Edit replaceLine(int n, const QByteArray& replacement)
{
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = linesOf(text);
        lines[n - 1] = replacement;
        return joined(lines);
    };
}

Edit removeLine(int n)
{
    return [=](const QByteArray& text) {
        QList<QByteArray> lines = linesOf(text);
        lines.removeAt(n - 1);
        return joined(lines);
    };
}

// The first n lines only.
Edit keepLines(int n)
{
    return [=](const QByteArray& text) { return joined(linesOf(text).mid(0, n)); };
}

Edit appendLine(const QByteArray& line)
{
    return [=](const QByteArray& text) { return text + line + '\n'; };
}

Edit wholeFile(const QByteArray& replacement)
{
    return [=](const QByteArray&) { return replacement; };
}

struct RefusalCase
{
    const char* what;
    const char* fixture;  // folder below mf2005
    const char* file;     // the damaged file of the folder
    Edit edit;
    // The refusal after "<damaged file>, line <line>: ".
    int line;
    const char* refusal;
    // An edit of the name file as well (a package left out that would be refused first).
    Edit nameFileEdit = {};
};

// The name file without the lines of the given file types.
Edit withoutTypes(const QList<QByteArray>& types)
{
    return [=](const QByteArray& text) {
        QList<QByteArray> kept;
        for (const QByteArray& line : linesOf(text))
            if (!types.contains(line.simplified().split(' ').value(0).toUpper()))
                kept << line;
        return joined(kept);
    };
}

class ImportRefusal : public ::testing::TestWithParam<RefusalCase>, protected ModelTestProject
{
protected:
    // A copy of the fixture with one file edited; the copy's name file.
    QString damagedCopy(const RefusalCase& c)
    {
        const QString copy = folder.filePath(QStringLiteral("copy"));
        EXPECT_TRUE(testsupport::copyFixtureFolder(QStringLiteral("mf2005/") + QLatin1String(c.fixture), copy));
        const QString path = copy + QLatin1Char('/') + QLatin1String(c.file);
        const QByteArray original = testsupport::readWholeFile(path);
        EXPECT_FALSE(original.isEmpty()) << c.file;
        EXPECT_TRUE(testsupport::writeWholeFile(path, c.edit(original)));
        if (c.nameFileEdit) {
            const QString nameFile = nameFileIn(copy);
            EXPECT_TRUE(testsupport::writeWholeFile(nameFile, c.nameFileEdit(testsupport::readWholeFile(nameFile))));
        }
        return nameFileIn(copy);
    }

    // The whole import as the model tree runs it: the set-up step (name file, grid, basic and
    // flow files), then every further package.
    bool importModel(ZModflowData& model, const QString& nameFile)
    {
        model.m_id = QStringLiteral("damaged");
        model.projectFolder = folder.path();
        model.OpenImportLog(model.GetModelFolder(true));
        return model.ImportModelFromNameFile([&](ZModflowData& m) { return m.ImportBasicFiles(nameFile, m.importLog.get()); });
    }

    // Rows of the model's project whose name starts with prefix.
    int storedRows(const QString& modelId, const QString& prefix)
    {
        const QList<QStringList> rows = ZDatabase(projectPath).selectRows(
            QStringLiteral("SELECT Name FROM ModelData WHERE ModelID = ? AND substr(Name, 1, ?) = ?"), 1,
            QVariantList{modelId, prefix.size(), prefix});
        return rows.size();
    }

    BasicPackageClasses classes;
};

TEST_P(ImportRefusal, IsRefusedWithFileAndLineAndKeepsNothingOfThePackage)
{
    const RefusalCase& c = GetParam();
    const QString nameFile = damagedCopy(c);
    ZModflowData model;
    EXPECT_FALSE(importModel(model, nameFile));
    const QString expected = ModflowInputReader::location(QFileInfo(nameFile).absolutePath() + QLatin1Char('/') +
                                                              QLatin1String(c.file),
                                                          c.line) +
                             QStringLiteral(": ") + QLatin1String(c.refusal);
    EXPECT_TRUE(model.importFailure.startsWith(expected))
        << "expected: " << expected.toStdString() << "\n     got: " << model.importFailure.toStdString();
    // The person is told, not only the log.
    const QStringList told = messages + recorder.questions;
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString& text) { return text.contains(model.importFailure); }))
        << told.join(" | ").toStdString();
    model.CloseImportLog();
    const QString log = QString::fromLatin1(testsupport::readWholeFile(model.GetModelFolder(false) + "/modflow_import_log.txt"));
    EXPECT_TRUE(log.contains(model.importFailure)) << log.toStdString();
    EXPECT_FALSE(log.trimmed().endsWith(QStringLiteral("imported successfully."))) << log.toStdString();
    // Nothing of a list package, recharge or lakes that failed is kept.
    for (const char* prefix : {"MDT_CHD", "MDT_DRN", "MDT_RIV", "MDT_WEL", "MDT_RCH", "MDT_LAK", "MDT_UZF"}) {
        const QString kind = QString::fromLatin1(prefix).mid(4).toLower();
        if (QString::fromLatin1(c.file).endsWith(kind)) {
            EXPECT_EQ(storedRows(model.m_id, prefix), 0) << prefix;
        }
    }
}

// Lines are counted from 1 in the damaged file.
const RefusalCase kRefusals[] = {
    // Basic package (mnw1: free format).
    {"EmptyBasicFile", "mnw1", "mnw1.bas", wholeFile(""), 1, "the file ends before the options line"},
    {"JunkIBOUND", "mnw1", "mnw1.bas", replaceLine(3, "CONSTANT  x1"), 3,
     "\"X1\" is not a finite number (expected the constant of the array) (reading IBOUND of layer 1)"},
    {"CutBasicFile", "mnw1", "mnw1.bas", keepLines(5), 5,
     "the file ends before the array control record (reading Starting Head of layer 1)"},
    {"NaNStartingHead", "mnw1", "mnw1.bas", replaceLine(7, "CONSTANT  nan"), 7, "\"NAN\" is not a finite number"},
    {"JunkHNOFLO", "mnw1", "mnw1.bas", replaceLine(5, "abc"), 5, "\"abc\" is not a finite number (expected HNOFLO)"},
    {"MissingOpenCloseFile", "mnw1", "mnw1.bas", replaceLine(3, "OPEN/CLOSE nothere.ref 1 (FREE) -1"), 3,
     "the file \"nothere.ref\" of the OPEN/CLOSE record is not found"},
    {"UnknownExternalUnit", "mnw1", "mnw1.bas", replaceLine(3, "EXTERNAL 55 1 (FREE) -1"), 3,
     "the unit 55 of the EXTERNAL array is not in the name file"},
    {"OverflowingArrayValue", "mnw1", "mnw1.bas", replaceLine(6, "INTERNAL 1 (FREE) -1\n" + QByteArray("1e400 ") + QByteArray(293, '1').replace("1", "1 ")), 7,
     "\"1e400\" is not a finite number (expected value 1 of 294 of the array) (reading Starting Head of layer 1)"},
    // Discretization: the engine's rules, and a huge layer count that stops at its first failure.
    {"NoStressPeriod", "mnw1", "mnw1.dis", replaceLine(1, "    2   21   14    0    4    0"), 1,
     "NPER is 0; the engine requires at least 1"},
    {"NegativeColumnWidth", "mnw1", "mnw1.dis", replaceLine(3, "CONSTANT -500"), 3,
     "DELR(1) is -500; the engine requires every DELR to be greater than 0"},
    {"HundredThousandLayers", "mnw1", "mnw1.dis", replaceLine(1, "100000 21 14 5 4 0"), 2,
     "\"LAYCBD\" is not a finite number (expected LAYCBD)"},
    {"ZeroTimeStepMultiplier", "mnw1", "mnw1.dis", replaceLine(8, " 5.000E+05 15 0 SS"), 8,
     "stress period 1: TSMULT is 0; TSMULT must be greater than 0"},
    // Solvers.
    {"PcgCutAfterItsFirstLine", "mnw1", "mnw1.pcg", keepLines(1), 1,
     "the file ends before HCLOSE RCLOSE RELAX NBPOL IPRPCG MUTPCG DAMPPCG"},
    {"PcgWithoutInnerIterations", "mnw1", "mnw1.pcg", replaceLine(1, "        98         0         1"), 1,
     "MXITER is 98 and ITER1 is 0; the engine needs at least one outer and one inner iteration"},
    {"JunkPcg", "mnw1", "mnw1.pcg", wholeFile("junk\n"), 1, "\"junk\" is not a finite number (expected MXITER)"},
    {"SipWithEndlessParameters", "twrip", "twrip.sip", replaceLine(1, "        50 999999999"), 1,
     "NPARM is 999999999; it must be between 1 and 1000"},
    // List packages.
    {"NaNConstantHead", "mnw1", "mnw1.chd", replaceLine(3, "         1         1        14       nan       139"), 3,
     "\"nan\" is not a finite number (expected a field of the record)"},
    {"ConstantHeadOutsideTheGrid", "mnw1", "mnw1.chd", replaceLine(3, "         1        99        14       139       139"), 3,
     "the cell [1, 99, 14] lies outside the model grid of 2 layers, 21 rows and 14 columns"},
    {"CutConstantHeadList", "mnw1", "mnw1.chd", removeLine(5), 23,
     "the record \"-1              SP 2\" holds fewer than the 5 fields layer, row, column and 2 value(s)"},
    {"NegativeDrainConductance", "mnw1", "mnw1.drn", replaceLine(3, "         1        13        13       128    -10000"), 3,
     "the drain conductance -10000 is negative; a conductance must not be less than 0"},
    {"RiverFileWithoutItsLastPeriod", "bcf2ss", "bcf2ss.riv", removeLine(13), 12,
     "the file ends before stress period 2"},
    {"JunkWellRate", "bcf2ss", "bcf2ss.wel", replaceLine(4, "         2         3         4      abc."), 4,
     "\"abc.\" is not a finite number (expected a field of the record)"},
    {"JunkAuxiliaryVariable", "swtex4", "swtex4.wel", replaceLine(3, "         1         1         8 2.200E+03       abc"), 3,
     "\"abc\" is not a finite number (expected the auxiliary variable IFACE)"},
    // Zone file and the recharge parameters that use it (twrip).
    {"NegativeZoneCount", "twrip", "twrip.zon", replaceLine(1, "-1"), 1,
     "NZN, the number of zone arrays is -1; it must not be negative"},
    {"CutZoneArray", "twrip", "twrip.zon", keepLines(6), 6,
     "the file ends after 45 of the 225 values of the array (reading zone array RCHZONES)"},
    {"RechargeOfAnUndefinedZone", "twrip", "twrip.rch", replaceLine(4, "NONE  NOZONES  1"), 9,
     "the zone array NOZONES of parameter RCH1 is not defined"},
    {"HydraulicConductivityOfAnUndefinedZone", "twrip", "twrip.lpf", replaceLine(9, "1 NONE NOZONES 1"), 17,
     "the zone array NOZONES of parameter HK1 is not defined"},
    {"LeakanceOfAnUndefinedMultiplier", "twrip", "twrip.lpf", replaceLine(15, "1 NOMULT ALL"), 17,
     "the multiplier array NOMULT of parameter VKCB1 is not defined"},
    // Lake package (l1a2k: fixed format).
    {"JunkLakeStage", "l1a2k", "l1a2k.lak", replaceLine(3, "       abc"), 3,
     "\"abc\" is not a finite number (expected STAGES of lake 1)"},
    {"CutLakeArray", "l1a2k", "l1a2k.lak", keepLines(10), 10, "the file ends"},
    {"SublakeBeyondTheLakes", "l1a2k", "l1a2k.lak", replaceLine(49, "    1\n    1    2"), 50,
     "lake 2 of multiple-lake system 1 is not one of the 1 lakes"},
    // Unsaturated-zone flow (UZFtest2 without its streams, which are refused first).
    {"JunkUzfItemOne", "UZFtest2", "UZFtest2.uzf", replaceLine(2, "      1  abc  1  1   0  61 25 20 4  1.0"), 2,
     "\"ABC\" is not a finite number (expected IUZFOPT)", withoutTypes({"SFR", "GAGE"})},
    {"CutInfiltrationArray", "UZFtest2", "UZFtest2.uzf", keepLines(62), 62,
     "the file ends", withoutTypes({"SFR", "GAGE"})},
    // Name file.
    {"UnitGivenTwice", "bcf2ss", "bcf2ss.nam", replaceLine(2, "BAS6 10 bcf2ss.ba6"), 9,
     "the unit 10 is given twice (also on line 2)"},
    {"EntryListedTwice", "bcf2ss", "bcf2ss.nam", appendLine("WEL  30 bcf2ss.wel"), 10,
     "the file type WEL is listed twice (also on line 4)"},
    {"NameFileWithoutLineEnds", "bcf2ss", "bcf2ss.nam", wholeFile(QByteArray(ModflowInputReader::kLongestLine + 10, 'x')), 1,
     "the line is longer than 4194304 characters"},
};

INSTANTIATE_TEST_SUITE_P(DamagedCopies, ImportRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.what); });

class ValidAfterAll : public ::testing::Test, protected ModelTestProject
{
protected:
    // Imports a copy of a fixture model whole, through its name file (the folder's only one when
    // none is named); false when the import fails.
    bool importCopy(const QString& fixture, ZModflowData& model, const QString& nameFile = {})
    {
        const QString copy = folder.filePath(model.m_id);
        if (!testsupport::copyFixtureFolder(fixture, copy))
            return false;
        model.projectFolder = folder.path();
        const QString path = nameFile.isEmpty() ? nameFileIn(copy) : copy + QLatin1Char('/') + nameFile;
        return model.ImportBasicFiles(path, nullptr) && model.ImportPackageFiles(nullptr);
    }

    BasicPackageClasses classes;
};

// A blank options line after the comment gives no options, and arrays in "(free)" format are
// read free: the constant-head cells and the starting heads are the file's.
TEST_F(ValidAfterAll, BlankOptionsLineAndFreeArraysReadAsTheEngineReadsThem)
{
    ZModflowData model;
    model.m_id = "cts1";
    ASSERT_TRUE(importCopy("mt3dusgs/cts1", model, "cts1_mf.nam"))
        << model.importFailure.toStdString() << messages.join('\n').toStdString();
    EXPECT_FALSE(model.freeFormatInput);
    EXPECT_EQ(model.HNOFLOW, -888);
    QList<double> ibound, heads;
    ASSERT_TRUE(ZModflowUtility::readDoubleList("cts1", "ModelData", "MDT_IBOUND", 0, -1, -1, ibound));
    ASSERT_TRUE(ZModflowUtility::readDoubleList("cts1", "ModelData", "MDT_StartingHead", 0, -1, -1, heads));
    ASSERT_EQ(ibound.size(), 31 * 31);
    ASSERT_EQ(heads.size(), 31 * 31);
    // The border is constant head, the inside variable head.
    for (int column = 0; column < 31; ++column) {
        EXPECT_EQ(ibound.at(column), -1) << column;
        EXPECT_EQ(ibound.at(30 * 31 + column), -1) << column;
    }
    EXPECT_EQ(ibound.at(31 + 1), 1);
    EXPECT_EQ(ibound.at(31 + 30), -1);
    EXPECT_EQ(heads.at(0), 1355536);
    EXPECT_EQ(heads.at(1), 1350956);
    EXPECT_EQ(heads.at(31), 1350956);
}

// Every engine model still imports whole, whatever GV_FIXTURES holds, but for stream files
// (SFR) of a layout the stream import does not take, which it refuses by name.
TEST_F(ValidAfterAll, EveryFixtureModelImports)
{
    for (const QString& name : fixtureModelNames()) {
        ZModflowData model;
        model.m_id = "m_" + name;
        const bool imported = importCopy("mf2005/" + name, model);
        if (!imported && model.importFailure.contains("(SFR) could not be read"))
            continue;
        EXPECT_TRUE(imported) << name.toStdString() << ": " << model.importFailure.toStdString();
        EXPECT_TRUE(model.importFailure.isEmpty()) << name.toStdString();
    }
}

}  // namespace
