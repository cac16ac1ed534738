/*
 * Checks the parameter side of a model import: parsing of parameter and cluster lines, reading of
 * PVAL, zone and multiplier files, and the cell values that evaluateArrayParameters builds from
 * them. The two parser tests need no model; the others share a fixture whose model lives in a
 * temporary project folder, either imported from an engine example or made small and empty.
 * Imports are judged by three outputs: the arrays stored under the model's id, the log text, and
 * the failure message kept by the model. Where an engine listing is at hand, its printed numbers
 * are the reference, so the importer is compared with the engine and not with itself.
 */
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/MF2KParameter.h"
#include "core/formats/ParameterCluster.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowParameterFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <memory>

namespace {

using namespace ModelDataStore;
using namespace ZModflowUtility;

// Free format splits at blanks and commas; fixed format cuts the line into ten-character fields.
// Names and types come out in upper case, and a D exponent is a number: 1.5d0 gives 1.5 and 2.5D-3
// gives 0.0025.
TEST(MF2KParameterTest, ParameterLinesFreeAndFixed)
{
    struct Case
    {
        const char* line;
        bool freeFormat;
        bool valid;
        const char* name;
        const char* type;
        double value;
        int clusters;
        bool instances;
        // Stays 1 when the line has no INSTANCES word, so hasInstances is what tells "INSTANCES 1"
        // from a plain parameter.
        int instanceCount;
    };
    // The two refused lines differ in what they leave behind. "hk1 hk x 1" fails at its value,
    // after the name and type are taken, and keeps HK1 and HK; "RCH1 RCH" has too few words and
    // keeps nothing. In the last fixed line INSTANCES fills the field from character 41 and its
    // count 4 stands at character 60, the end of the next field.
    const Case cases[] = {
        {"RCH_1 RCH 0.001 2", true, true, "RCH_1", "RCH", 0.001, 2, false, 1},
        {"rch_1,rch, 1.5d0 ,2 INSTANCES 3", true, true, "RCH_1", "RCH", 1.5, 2, true, 3},
        {"hk1 hk x 1", true, false, "HK1", "HK", 0.0, 0, false, 1},
        {"RCH1 RCH", true, false, "", "", 0.0, 0, false, 1},
        {"ET_1      EVT       2.5D-3    1", false, true, "ET_1", "EVT", 0.0025, 1, false, 1},
        {"ET_2      EVT       1.0       2         INSTANCES          4", false, true, "ET_2", "EVT", 1.0, 2, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const MF2KParameter parameter(c.line, c.freeFormat);
        // The fields are compared for refused lines too, which pins what a caller sees in a
        // parameter whose valid flag is false.
        EXPECT_EQ(parameter.valid, c.valid);
        EXPECT_EQ(parameter.PARNAM, QString(c.name));
        EXPECT_EQ(parameter.PARTYP, QString(c.type));
        EXPECT_DOUBLE_EQ(parameter.Parval, c.value);
        EXPECT_EQ(parameter.NCLU, c.clusters);
        EXPECT_EQ(parameter.hasInstances, c.instances);
        EXPECT_EQ(parameter.NUMINST, c.instanceCount);
    }
}

TEST(MF2KParameterTest, ClusterLinesTakeZonesUpToTheFirstZeroOrText)
{
    struct Case
    {
        const char* line;
        bool freeFormat;
        bool valid;
        int layer;
        const char* multiplier;
        const char* zone;
        QList<int> zones;
    };
    // In the first line the 0 ends the list, so 7 is dropped and {2, 5} remains. With ALL the
    // numbers after it are ignored. In the fixed line the layer 3 touches MULT1 with no blank
    // between them, so just the ten-character columns can separate the two; the zones start after
    // the third field.
    const Case cases[] = {
        {"       -1 NONE ZONE1 2 5 0 7", true, true, -1, "NONE", "ZONE1", {2, 5}},
        {"2 m1 all 1 2 3", true, true, 2, "M1", "ALL", {}},
        {"1,NONE,Z 4 x 5", true, true, 1, "NONE", "Z", {4}},
        {"x NONE", true, false, 0, "", "", {}},
        {"         3MULT1     RCHZONES   1 2 0", false, true, 3, "MULT1", "RCHZONES", {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ParameterCluster cluster(c.line, c.freeFormat);
        EXPECT_EQ(cluster.valid, c.valid);
        EXPECT_EQ(cluster.Layer, c.layer);
        EXPECT_EQ(cluster.Mltarr, QString(c.multiplier));
        EXPECT_EQ(cluster.Zonarr, QString(c.zone));
        EXPECT_EQ(cluster.IZ, c.zones);
    }
}

// A model of the twrip engine fixture (15 x 15 cells, 3 layers) after its basic import.
class ParameterFilesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // The id comes before any import or array write, because the arrays are stored and read back
    // under it.
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>();
        model->m_id = "project_1";
        model->setProjectFolder(folder.path());
    }

    // Imports a private copy of the fixture and returns the folder of that copy, where tests find
    // the listing and input files to compare with. The checks are EXPECT and not ASSERT because a
    // fatal assertion cannot be used in a function that returns a value.
    QString importFixture(const QString& name)
    {
        const QString copy = folder.filePath("fixture_" + name);
        EXPECT_TRUE(testsupport::copyFixtureFolder("mf2005/" + name, copy));
        QString logText;
        QTextStream log(&logText);
        EXPECT_TRUE(model->ImportBasicFiles(copy + "/" + name + ".nam", &log)) << messages.join('\n').toStdString();
        log.flush();
        importLog = logText;
        return copy;
    }

    // A new 3 x 2 model with no arrays.
    void smallModel()
    {
        // Gives six cells in two rows of three, which is why the arrays in the small tests hold
        // six values, the first row before the second. A failed ASSERT here leaves this helper but
        // not the test that called it.
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(3, 2, 1, 1)));
    }

    // Takes bytes and not text, since some cases depend on exact line ends such as a lone carriage
    // return. The returned path is also the one expected in the import's messages.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(testsupport::writeWholeFile(path, bytes));
        return path;
    }

    // Reads the stored rows, so a test sees what the import saved and not what it holds in memory.
    // The name and the three -1 must match those used when the array is written, as in the direct
    // writeIntegerList call of the overlap test.
    QList<int> zoneArray(const QString& name)
    {
        QList<int> values;
        readIntegerList(model->m_id, "ModelData", zoneArrayName(name), -1, -1, -1, values);
        return values;
    }

    // The counterpart of zoneArray for multipliers, with the values as stored doubles; the tests
    // narrow them to float where single precision matters.
    QList<double> multiplierArray(const QString& name)
    {
        QList<double> values;
        readDoubleList(model->m_id, "ModelData", multiplierArrayName(name), -1, -1, -1, values);
        return values;
    }

    // One model per test, except where a loop replaces it to get a fresh id; the helpers above
    // follow whichever model is current.
    std::unique_ptr<ZModflowData> model;
    // Filled by importFixture alone; tests that call an importer directly keep a log of their own.
    QString importLog;
};

TEST_F(ParameterFilesTest, PvalValuesByLowerCaseNameAndANameListedTwiceRefused)
{
    const QString path = writeFile("model.pval", "# values\n 3\nhk_1 1.5d0\nHK_2 3\nrch_1,2.5\nrch_2 9\n");
    QString logText;
    QTextStream log(&logText);
    const QMap<QString, double> values = importPvalFile(model->engineFiles(), path, &log);
    log.flush();
    // The count of 3 ends the reading before "rch_2 9", so that name is absent. HK_2 is found
    // under hk_2, the lower-case key that setPvalValue is also given.
    const QMap<QString, double> expected{{"hk_1", 1.5}, {"hk_2", 3.0}, {"rch_1", 2.5}};
    EXPECT_EQ(values, expected);
    EXPECT_EQ(logText, "Import PVAL File " + path + "\r\n....Read 1. NP = 3\r\n....Read 2. PARNAM Parval\r\n"
                                                     "    [OK]\r\n....imported successfully.\r\n");
    // An absent file gives an empty map, and a null log is accepted.
    EXPECT_TRUE(importPvalFile(model->engineFiles(), folder.filePath("absent.pval"), nullptr).isEmpty());

    // The engine compares the names in upper case and stops on one listed twice; so far as ten
    // characters tell them apart, names are different.
    const QString twice = writeFile("twice.pval", "3\nhk_1 1.5d0\nHK_2 3\nHK_1,2.5\n");
    // Cleared first, so that the message checked below can come from this import alone.
    model->setImportFailure(QString());
    EXPECT_TRUE(importPvalFile(model->engineFiles(), twice, nullptr).isEmpty());
    EXPECT_TRUE(model->importFailure().startsWith(ModflowInputReader::location(twice, 4) +
                                                ": the parameter HK_1 is listed twice (also on line 2)"))
        << model->importFailure().toStdString();
    // Both names are exactly ten characters long and differ in the last one, so they remain two
    // parameters.
    const QString long_ = writeFile("long.pval", "2\nrch_zone_1 1\nrch_zone_2 2\n");
    EXPECT_EQ(importPvalFile(model->engineFiles(), long_, nullptr).size(), 2);
    model->setImportFailure(QString());
    // These names differ at their last character, beyond the tenth. Both are cut to RECHARGE_Z and
    // so clash.
    const QString cut = writeFile("cut.pval", "2\nrecharge_zone1 1\nrecharge_zone2 2\n");
    EXPECT_TRUE(importPvalFile(model->engineFiles(), cut, nullptr).isEmpty());
    EXPECT_TRUE(model->importFailure().contains("the parameter RECHARGE_Z is listed twice")) << model->importFailure().toStdString();
}

// The engine reads NPVAL from the first line without a "#" in its first column, as a word (a
// blank line is 0), and each name and value by a list-directed READ from a new line: over the
// lines it needs, and, where a carriage return alone ends its last line, on to the next line feed.
TEST_F(ParameterFilesTest, PvalFileAsTheEngineReadsIt)
{
    struct Case
    {
        const char* what;
        QByteArray text;
        QMap<QString, double> values;  // empty: refused
        int line;                      // of the refusal, or of the one warning (0: none)
        const char* said;
    };
    const QMap<QString, double> twoValues{{"hk_1", 1.5}, {"hk_2", 2.5}};
    const Case cases[] = {
        {"no values", "0\nhk_1 1.5\n", {}, 1,
         "NPVAL is 0; the engine requires more than 0 (\"NPVAL IN PARAMETER INPUT FILE MUST BE > 0\")"},
        {"a blank line for NPVAL", "# values\n\n2\nhk_1 1.5\nhk_2 2.5\n", {}, 2, "NPVAL is 0; the engine requires"},
        {"a negative count", "-3\n", {}, 1, "NPVAL is -3; the engine requires more than 0"},
        {"more than the engine holds", "2001\n", {}, 1,
         "NPVAL is 2001, more parameters than the engine's 2000 (MXPAR); it stops"},
        {"records over lines", "2\nhk_1\n 1.5 9\nhk_2,\n2.5\n", twoValues, 0, nullptr},
        {"a repeat and a record's rest not read", "2\nhk_1 1*1.5 hk_9 9\nhk_2 2.5 / 7\n", twoValues, 0, nullptr},
        {"a null value", "1\nhk_1,,\n", {}, 2, "the null value \",,\" stands for Parval of hk_1"},
        {"carriage returns alone", "2\rhk_1 1.5\rhk_2 2.5\r", {}, 2,
         "the line ends in a carriage return that no line feed follows; the engine reads the parameter's record on "
         "past it to the next line feed, past the end of the file, and stops before parameter 2 of 2 (\"End of "
         "file\")"},
        {"carriage returns alone, one value", "1\rhk_1 1.5\r", {{"hk_1", 1.5}}, 0, nullptr},
        {"carriage returns alone before a line feed", "2\rhk_1 1.5\rhk_9 9\nhk_2 2.5\n", twoValues, 2,
         "the line ends in a carriage return that no line feed follows; the engine reads the parameter's record on "
         "past it to the next line feed, and so lines 3 to 3 (the first \"hk_9 9\") are not read, by the engine or "
         "the import"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = writeFile("case.pval", c.text);
        model->setImportFailure(QString());
        QString logText;
        QTextStream log(&logText);
        const QMap<QString, double> values = importPvalFile(model->engineFiles(), path, &log);
        log.flush();
        EXPECT_EQ(values, c.values);
        // An empty expected map stands for a refusal. The message is matched by its beginning, so
        // a case may quote just the opening of a long text.
        if (c.values.isEmpty()) {
            EXPECT_TRUE(model->importFailure().startsWith(ModflowInputReader::location(path, c.line) + ": " + c.said))
                << model->importFailure().toStdString();
        } else if (c.said) {
            // The values are accepted here, but the log must carry the warning with its file and
            // line.
            EXPECT_TRUE(logText.contains(
                ModflowInputReader::warningLine(ModflowInputReader::location(path, c.line) + ": " + c.said)))
                << logText.toStdString();
        } else {
            // Neither refused nor warned about: any warning in the log fails the case.
            EXPECT_FALSE(logText.contains("Warning")) << logText.toStdString();
        }
    }
}

TEST_F(ParameterFilesTest, TwripZoneAndMultiplierArraysAsTheListingPrintsThem)
{
    const QString copy = importFixture("twrip");
    const QList<int> zones = zoneArray("RCHZONES");
    ASSERT_EQ(zones.size(), 15 * 15);
    // Cells are stored row by row, so row 2, column 8 is at index 1 * 15 + 7 = 22. The first seven
    // columns are zone 1 and the other eight zone 2.
    for (int row = 0; row < 15; ++row)
        for (int column = 0; column < 15; ++column)
            ASSERT_EQ(zones.at(row * 15 + column), column < 7 ? 1 : 2) << row << "," << column;

    const QString listing = QString::fromLatin1(testsupport::readWholeFile(copy + "/twrip.lst"));
    // The reference value is taken from the engine's own listing, not from the multiplier file the
    // importer read.
    const auto printed = QRegularExpression("MULT\\. ARRAY: MULT1\\s+=\\s+(\\S+)").match(listing);
    ASSERT_TRUE(printed.hasMatch());
    const double listed = printed.captured(1).toDouble();
    const QList<double> mult = multiplierArray("MULT1");
    ASSERT_EQ(mult.size(), 15 * 15);
    for (double value : mult)
        ASSERT_DOUBLE_EQ(value, listed);
    // Pins the printed number too, so a pattern that matched some other value in the listing would
    // be noticed.
    EXPECT_DOUBLE_EQ(listed, 1.0E-06);
    EXPECT_TRUE(importLog.contains("Import Zone File "));
    EXPECT_TRUE(importLog.contains("Import Multiplier File "));
}

// The parameter and cluster lines of the twrip recharge file, parsed as the recharge importer does.
QList<MF2KParameter> twripRechargeParameters(const QString& rchFile)
{
    QFile file(rchFile);
    // An unopened file gives an empty list, which the caller's size check turns into a failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    // The second word of the first line is the number of parameters. The reading is purely
    // sequential: this line, one skipped line, then each parameter line followed by as many
    // cluster lines as its NCLU says. A wrong NCLU would shift every line after it.
    const int count = in.readLine().split(' ', Qt::SkipEmptyParts).at(1).toInt();
    in.readLine();  // NRCHOP, IRCHBD
    QList<MF2KParameter> parameters;
    for (int i = 0; i < count; ++i) {
        MF2KParameter parameter(in.readLine(), true);
        // Recharge cluster lines carry no layer, while ParameterCluster expects one first. The -1
        // put in front fills that place and must equal the layer later passed to
        // evaluateArrayParameters.
        for (int c = 0; c < parameter.NCLU; ++c)
            parameter.clusters.append(ParameterCluster("       -1 " + in.readLine(), true));
        parameters.append(parameter);
    }
    return parameters;
}

TEST_F(ParameterFilesTest, TwripRechargeParametersGiveTheListedRechargeInEveryCell)
{
    const QString copy = importFixture("twrip");
    const QList<MF2KParameter> parameters = twripRechargeParameters(copy + "/twrip.rch");
    ASSERT_EQ(parameters.size(), 2);
    const QString listing = QString::fromLatin1(testsupport::readWholeFile(copy + "/twrip.lst"));
    const auto printed = QRegularExpression("\\bRECHARGE =\\s+(\\S+E[-+]\\d+)").match(listing);
    ASSERT_TRUE(printed.hasMatch());
    const double listed = printed.captured(1).toDouble();
    EXPECT_DOUBLE_EQ(listed, 3.0E-08);

    // Both parameters together cover the grid, RCH1 the cells of zone 1 and RCH2 those of zone 2,
    // so every cell must reach the listed value.
    const QList<double> recharge = evaluateArrayParameters(model->engineFiles(), -1, "RCH", {"RCH1", "RCH2"}, parameters);
    ASSERT_EQ(recharge.size(), 15 * 15);
    for (double value : recharge)
        ASSERT_DOUBLE_EQ(value, listed);

    // Only the parameters in use count; another type or layer gives nothing.
    const QList<double> first = evaluateArrayParameters(model->engineFiles(), -1, "RCH", {"RCH1"}, parameters);
    // Cell 0 is in zone 1, which RCH1 covers. Cell 7 is column 8, in zone 2, and gets nothing
    // while RCH2 is left out.
    EXPECT_DOUBLE_EQ(first.at(0), listed);
    EXPECT_DOUBLE_EQ(first.at(7), 0.0);
    for (double value : evaluateArrayParameters(model->engineFiles(), -1, "EVT", {"RCH1", "RCH2"}, parameters))
        ASSERT_EQ(value, 0.0);
    // The clusters were made for layer -1, so asking for layer 1 matches none of them.
    for (double value : evaluateArrayParameters(model->engineFiles(), 1, "RCH", {"RCH1", "RCH2"}, parameters))
        ASSERT_EQ(value, 0.0);
}

TEST_F(ParameterFilesTest, OverlappingContributionsAreSummedAsTheEngineDoes)
{
    smallModel();
    // The arrays are written straight to the store, so this test depends on the evaluation and not
    // on the file importers.
    ASSERT_TRUE(writeIntegerList(model->m_id, "ModelData", zoneArrayName("Z"), -1, -1, -1, {1, 1, 2, 2, 3, 3}));
    ASSERT_TRUE(writeDoubleList(model->m_id, "ModelData", multiplierArrayName("M"), -1, -1, -1, {1, 2, 3, 4, 5, 6}));
    MF2KParameter first("R1 RCH 1.0 1", true);
    first.clusters << ParameterCluster("       -1 NONE Z 1 2", true);
    MF2KParameter second("R2 RCH 10.0 2", true);
    second.clusters << ParameterCluster("       -1 M Z 2 3", true) << ParameterCluster("       -1 NONE ALL", true);
    // A cluster whose zone array does not exist adds nothing; it neither fails the evaluation nor
    // spreads the 100 over the grid.
    MF2KParameter missing("R3 RCH 100.0 1", true);
    missing.clusters << ParameterCluster("       -1 NONE NOSUCHZONE 1", true);
    model->setPvalValue("r2", 20.0);  // the PVAL value wins over the line's

    const QList<double> values =
        evaluateArrayParameters(model->engineFiles(), -1, "RCH", {"R1", "R2", "R3"}, {first, second, missing});
    // R1 gives 1 in zones 1 and 2. R2, at 20, gives 20 times M in zones 2 and 3 and another 20
    // everywhere. The third cell is zone 2 with M = 3: 1 + 60 + 20 = 81. The fifth is zone 3 with
    // M = 5: 100 + 20 = 120.
    const QList<double> expected{1 + 20, 1 + 20, 1 + 20 * 3 + 20, 1 + 20 * 4 + 20, 20 * 5 + 20, 20 * 6 + 20};
    EXPECT_EQ(values, expected);
}

// The engine computes a parameter's product with its multiplier array, the sum of a cell's
// clusters and a FUNCTION multiplier in single precision: each stored value is that float,
// written (15 digits) as the float the engine itself holds, not the double product.
TEST_F(ParameterFilesTest, ParameterProductsAreTheEnginesSinglePrecisionValues)
{
    smallModel();
    const QList<double> factors{3.3, 0.7, 1.1, 2.9, 0.3, 7.77};
    ASSERT_TRUE(writeDoubleList(model->m_id, "ModelData", multiplierArrayName("M"), -1, -1, -1, factors));
    MF2KParameter first("R1 RCH 0.1 1", true);
    first.clusters << ParameterCluster("       -1 M ALL", true);
    MF2KParameter second("R2 RCH 0.37 1", true);
    second.clusters << ParameterCluster("       -1 NONE ALL", true);
    const QList<double> values = evaluateArrayParameters(model->engineFiles(), -1, "RCH", {"R1", "R2"}, {first, second});
    ASSERT_EQ(values.size(), factors.size());
    int differing = 0;
    for (int cell = 0; cell < factors.size(); ++cell) {
        // Each factor is narrowed to float before the product, in the same order as the engine;
        // computing in double and narrowing the sum at the end can round differently in the last
        // bit.
        const float engine = 0.1f * float(factors.at(cell)) + 0.37f;
        EXPECT_EQ(float(values.at(cell)), engine) << cell;
        // Repeats the value's way through a text file: 15 digits out, read back as a float. The
        // text has to lead to the same float, not just to a close number.
        const QByteArray written = QByteArray::number(values.at(cell), 'G', 15);
        EXPECT_EQ(std::strtof(written.constData(), nullptr), engine) << written.toStdString();
        // Counts the cells where double arithmetic would end in another float. Without at least
        // one, the test would also pass for an evaluation done in double.
        if (float(0.1 * factors.at(cell) + 0.37) != engine)
            ++differing;
    }
    EXPECT_GT(differing, 0) << "the case tells the double product from the engine's";

    // A and B stand before C because a FUNCTION can use just the arrays defined ahead of it.
    const QString functions = writeFile("functions.mlt", "3\nA\nCONSTANT 0.1\nB\nCONSTANT 0.3\nC FUNCTION\nA * B\n");
    ASSERT_TRUE(importMultFile(model->engineFiles(), functions, -4999, nullptr));
    const float engine = 0.1f * 0.3f;
    for (double value : multiplierArray("C"))
        EXPECT_EQ(float(value), engine) << value;
    EXPECT_NE(float(0.1 * 0.3), engine) << "the case tells the double function from the engine's";
}

TEST_F(ParameterFilesTest, Tc2hufv4ZoneArraysOnTheirOwnUnitEqualTheFile)
{
    const QString copy = importFixture("tc2hufv4");
    QFile file(copy + "/tc2hufv4.zon");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    // The expected zones are decoded here by hand from the same file, independently of the
    // importer.
    const int arrays = in.readLine().trimmed().toInt();
    ASSERT_EQ(arrays, 4);
    const int ncol = model->GetNumberOfColumns();
    const int nrow = model->GetNumberOfRows();
    ASSERT_EQ(ncol, 18);
    for (int a = 0; a < arrays; ++a) {
        const QString name = in.readLine().trimmed();
        SCOPED_TRACE(name.toStdString());
        // The column widths used below hold for this format alone, so another format in the
        // fixture stops the test instead of giving wrong expected values.
        ASSERT_TRUE(in.readLine().contains("(I1,17I2)"));
        QList<int> expected;
        for (int row = 0; row < nrow; ++row) {
            const QString line = in.readLine();
            // I1 takes the first character and 17I2 the next 34, two for each column: column index
            // 1 is at offset 1 and index 17 at offset 33. Splitting at blanks would not do, as
            // fixed-width numbers may touch.
            expected << line.mid(0, 1).trimmed().toInt();
            for (int column = 1; column < ncol; ++column)
                expected << line.mid(1 + 2 * (column - 1), 2).trimmed().toInt();
        }
        EXPECT_EQ(zoneArray(name), expected);
    }
}

// The engine divides by every cell's multiplier, a 0 among them too: its quotient there is no
// finite number, and its run on it fails, so the file is refused at the FUNCTION line; an operand
// that is no array defined before stops it ("ARRAY OPERAND HAS NOT BEEN PREVIOUSLY DEFINED").
TEST_F(ParameterFilesTest, MultiplierFunctionsNeedDefinedOperandsAndFiniteQuotients)
{
    smallModel();
    const QString good = writeFile("good.mlt",
                                   "# multipliers\n3\nM1\nINTERNAL 1.0 (FREE) 0\n2 4 6\n8 10 12\n"
                                   "M2\nINTERNAL 1.0 (FREE) 0\n2 1 3\n4 5 4\n"
                                   "M3 FUNCTION\nM1 / M2\n");
    QString logText;
    QTextStream log(&logText);
    ASSERT_TRUE(importMultFile(model->engineFiles(), good, -4999, &log)) << logText.toStdString();
    log.flush();
    // Cell by cell: 2/2, 4/1, 6/3, 8/4, 10/5 and 12/4.
    EXPECT_EQ(multiplierArray("M3"), (QList<double>{1, 4, 2, 2, 2, 3}));
    EXPECT_TRUE(logText.contains("....Read 4. [MLTNAM1 [op1 MLTNAM2] [op2 MLTNAM3] [op3 MLTNAM4] for array #3\r\n"
                                 "      M1 / M2\r\n"));

    struct Case {
        const char* what;
        QByteArray file;
        int line;
        const char* refusal;
    };
    const Case cases[] = {
        {"a division by 0", "3\nM1\nINTERNAL 1.0 (FREE) 0\n2 4 6\n8 10 12\nM2\nINTERNAL 1.0 (FREE) 0\n2 0 3\n0 5 4\n"
                            "M3 FUNCTION\nM1 / M2\n",
         11,
         "the FUNCTION of multiplier array M3 gives no finite number at row 1, column 2 (2 cells in all; a division by a "
         "multiplier of 0); the engine computes on with it and its run fails"},
        {"an array defined after it", "2\nA FUNCTION\nA + B\nB\nCONSTANT 2.0\n", 3,
         "the FUNCTION of multiplier array A names the operand \"A\", which is no multiplier array defined before it; "
         "the engine stops: \"ARRAY OPERAND HAS NOT BEEN PREVIOUSLY DEFINED:A\""},
        {"a blank line", "2\nB\nCONSTANT 2.0\nA FUNCTION\n\n", 5,
         "the FUNCTION of multiplier array A names a blank operand, which is no multiplier array defined before it; the "
         "engine stops: \"ARRAY OPERAND HAS NOT BEEN PREVIOUSLY DEFINED:\""},
        {"an operator at the line's end", "2\nB\nCONSTANT 2.0\nA FUNCTION\nB +\n", 5,
         "the FUNCTION of multiplier array A names a blank operand, which is no multiplier array defined before it; the "
         "engine stops: \"ARRAY OPERAND HAS NOT BEEN PREVIOUSLY DEFINED:\""},
        {"an operand cut at the 199th character",
         "2\nBB\nCONSTANT 2.0\nA FUNCTION\nBB +" + QByteArray(194, ' ') + "BB\n", 5,
         "the FUNCTION of multiplier array A names the operand \"B\", which is no multiplier array defined before it; "
         "the engine stops: \"ARRAY OPERAND HAS NOT BEEN PREVIOUSLY DEFINED:B\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A model of its own: no array of another case is defined for it.
        model = std::make_unique<ZModflowData>();
        // The case's index makes the id unique. The subtraction works because c is a reference
        // into the array; a copy would have an unrelated address.
        model->m_id = QStringLiteral("refused_%1").arg(int(&c - cases));
        model->setProjectFolder(folder.path());
        smallModel();
        const QString path = writeFile("refused.mlt", c.file);
        EXPECT_FALSE(importMultFile(model->engineFiles(), path, -4999, nullptr));
        // The whole message is compared, so a change to any word of a refusal shows up here.
        EXPECT_EQ(model->importFailure().toStdString(),
                  (ModflowInputReader::location(path, c.line) + ": " + c.refusal).toStdString());
    }

    // EXPRESSION fails the import but the arrays are still read.
    const QString expression = writeFile("expression.mlt", "2\nE EXPRESSION\nCONSTANT 3.0\nF\nCONSTANT 4.0\n");
    // E makes the import return false, yet reading goes on past its lines to F, so a failed import
    // can still leave arrays stored.
    EXPECT_FALSE(importMultFile(model->engineFiles(), expression, -4999, nullptr));
    EXPECT_EQ(multiplierArray("F"), (QList<double>{4, 4, 4, 4, 4, 4}));
}

// A FUNCTION line as MODFLOW-2005 reads it: operands joined by + - * /, up to the first word that
// is no operator (a comment after the expression, "^", a print code), operand names in any case;
// FUNCTION only as the word after the array's name.
TEST_F(ParameterFilesTest, MultiplierFunctionStopsAtTheFirstWordThatIsNoOperator)
{
    smallModel();
    struct Case {
        QByteArray function;
        QList<double> expected;
    };
    // M1 holds 1 to 6 and M2 holds 2 in each cell. Operators apply from left to right: "M1 - M2 +
    // M1" gives (1 - 2) + 1 = 0 in the first cell, where grouping from the right would give -2.
    // With "^" the expression ends after its first operand, so M3 is simply M1.
    const Case cases[] = {
        {"M1 * M2          Item 4: MLTNAM1 op1 MLTNAM2", {2, 4, 6, 8, 10, 12}},
        {"M1 - M2 + M1 0", {0, 2, 4, 6, 8, 10}},
        {"M1 ^ M2", {1, 2, 3, 4, 5, 6}},
        {"M2 / M2 * M1 Comment * M2", {1, 2, 3, 4, 5, 6}},
        {"m1 + m2", {3, 4, 5, 6, 7, 8}},
        // The engine's word reader: quoted words without their quotes, tabs and commas between words.
        {"'M1' '*' 'M2'", {2, 4, 6, 8, 10, 12}},
        {"M1\t+,M2", {3, 4, 5, 6, 7, 8}},
        // Past the 199th character nothing is read: the operand at 198 and 199 stands whole.
        {"M1 +" + QByteArray(193, ' ') + "M2 * M2", {3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function.constData());
        // All cases import into the same model, so each one must replace the M3 stored by the case
        // before it.
        const QString file = writeFile("function.mlt", QByteArray("3\nM1\nINTERNAL 1.0 (FREE) 0\n1 2 3\n4 5 6\nM2\n"
                                                                 "CONSTANT 2.0\nM3 FUNCTION\n") +
                                                          c.function + "\n");
        QString logText;
        QTextStream log(&logText);
        ASSERT_TRUE(importMultFile(model->engineFiles(), file, -4999, &log)) << logText.toStdString();
        EXPECT_EQ(multiplierArray("M3"), c.expected);
    }
    // FUNCTION is the third word here, so M3 is an ordinary array and the line after it is its
    // CONSTANT header, not an expression.
    const QString notFunction = writeFile("array.mlt", "2\nM1\nCONSTANT 1.0\nM3 ARRAY FUNCTION\nCONSTANT 7.0\n");
    ASSERT_TRUE(importMultFile(model->engineFiles(), notFunction, -4999, nullptr));
    EXPECT_EQ(multiplierArray("M3"), (QList<double>{7, 7, 7, 7, 7, 7}));
}

}  // namespace
