/*
 * Checks how MODFLOW array records are read, written and checked, with short texts and temporary
 * files as input. The reading tests hand a control record to readRealArray, which returns a bool,
 * or to requireRealArray and requireIntegerArray, which throw a ModflowReadError whose message is
 * compared in part or whole. The writing tests compare the produced text character by character or
 * read it back. Each test builds its own ZModflowData, whose engineFiles() carries the folders and
 * listed units, so the place reached in a unit's file lasts from one read to the next on the same
 * model.
 */
#include "support/PestParameters.h"
#include "support/RecordingInteraction.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

using namespace ZModflowUtility;

namespace {

// One row of the table below: a control record with the lines after it, and what reading it must
// give.
struct ReadCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    const char* text;
    // The number of values asked for, which may be fewer than the text holds: the surplus must be
    // ignored, as with "1 2 3 4" read for 2.
    int count;
    bool ok;
    // Left empty in rows that must fail, where it is not looked at. In rows that succeed it needs
    // at least count entries, or at() throws.
    std::vector<double> expected;
};

class ArrayRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(ArrayRead, ReadsRecordAndValues)
{
    const ReadCase& c = GetParam();
    ZModflowData model;
    // The stream keeps a pointer to this string and no copy, so the string has to be a named
    // variable that outlives the stream.
    QString text = QString::fromLatin1(c.text);
    QTextStream in(&text);
    QList<double> values;
    EXPECT_EQ(readRealArray(model.engineFiles(), unknownUnit, in, values, c.count, true), c.ok);
    // Holds on failure too: the list has count entries either way. It is an ASSERT because the
    // loop below indexes up to count.
    ASSERT_EQ(values.size(), c.count);
    if (c.ok) {
        for (int i = 0; i < c.count; ++i)
            EXPECT_DOUBLE_EQ(values.at(i), c.expected.at(size_t(i))) << "value " << i;
    } else {
        // A failed read must leave zeros and not the values it had got so far: "1 2" read for 3
        // values gives 0, 0, 0 and not 1, 2, 0.
        for (double value : values)
            EXPECT_EQ(value, 0.0);
    }
}

// In the fixed-column rows the first ten columns hold the unit, 0 meaning a constant, and the next
// ten the constant or multiplier. Fixed formats are cut by width: (I1,3I2) on "2 3 4 5 layer 1"
// takes "2", " 3", " 4" and " 5", leaves the trailing text and goes on with the next line for the
// remaining values. With (3F3.0), "9 1  2 5" is cut into "9 1", "  2" and " 5", giving 91, 2 and
// 5. Free format expands repeats, so "3*1.5 2" fills four values.
const ReadCase readCases[] = {
    {"ConstantLowerCaseDoubleExponent", "constant 5.0d-3\n", 3, true, {0.005, 0.005, 0.005}},
    {"ConstantThatDoesNotConvertFails", "CONSTANT abc\n", 2, false, {}},
    {"CommentsAndBlankLinesBeforeRecord", "# heading\n\n   \nCONSTANT 7\n", 2, true, {7, 7}},
    {"InternalZeroMultiplierActsAsOne", "INTERNAL 0 (FREE) -1\n1 2 3\n", 3, true, {1, 2, 3}},
    {"InternalFixedWidthWithMultiplier", "INTERNAL 2.5 (10F5.0) 0\n  1.0  2.0\n", 2, true, {2.5, 5.0}},
    {"FixedWidthTouchingFields", "INTERNAL 1.0 (10E12.4) 0\n  1.0000E+00 -2.5000E-01  3.0000E+02   \n", 3, true,
     {1.0, -0.25, 300.0}},
    {"FixedWidthValuesContinueAcrossLines", "INTERNAL 1 (2F4.0)\n   1   2\n   3\n", 3, true, {1, 2, 3}},
    {"IntegerFormatHonoursFieldWidth", "INTERNAL 1 (20I4) 0\n  11  11\n", 2, true, {11, 11}},
    {"MixedWidthsEndEachLineAndLeaveTrailingText", "        39         1(I1,3I2)            -2\n2 3 4 5 layer 1\n1 0 0 7\n", 8, true,
     {2, 3, 4, 5, 1, 0, 0, 7}},
    {"SkippedColumnsAndScaleFactor", "        11        1.(2X,1P2E10.2)       -1\nxx  1.00E+00  2.00E+00\n", 2, true, {1, 2}},
    {"RepeatCountsExpand", "INTERNAL 1 (FREE) 0\n3*1.5 2\n", 4, true, {1.5, 1.5, 1.5, 2}},
    {"DoubleExponentInValues", "INTERNAL 1 (FREE)\n1.5D2, 2d-1\n", 2, true, {150, 0.2}},
    {"SignsTabsAndCommasBetweenFreeFields", "INTERNAL 1 (FREE)\n+1.5\t-2E+1,+3d0 , 2*+4\n", 5, true, {1.5, -20, 3, 4, 4}},
    {"NullRepeatCountLeavesItsValues", "INTERNAL 1 (FREE)\n2* 4\n", 3, true, {0, 0, 4}},
    {"StarInsideAValueFails", "INTERNAL 1 (FREE)\n1.5*2\n", 1, false, {}},
    {"NotANumberFails", "INTERNAL 1 (FREE)\n1 nan\n", 2, false, {}},
    {"FieldOfSixtyFourCharactersFails", "INTERNAL 1 (FREE)\n1.00000000000000000000000000000000000000000000000000000000000000\n", 1,
     false, {}},
    // A plain number is converted where it starts when a separator or the line's end follows it;
    // anything else after its digits makes the field one to read whole.
    {"ValuesEndedByCommasAndTheLineEnd", "INTERNAL 1 (FREE)\n1.5,2.5e-1,-3\n4,\n", 4, true, {1.5, 0.25, -3, 4}},
    {"SignDoubleExponentAndRepeatAfterPlainValues", "INTERNAL 1 (FREE)\n1 +1 1.5D3 2 3*2.0\n", 7, true,
     {1, 1, 1500, 2, 2, 2, 2}},
    {"FieldOfSixtyThreeCharactersIsRead", "INTERNAL 1 (FREE)\n1.0000000000000000000000000000000000000000000000000000000000000 2\n", 2,
     true, {1, 2}},
    {"InfinityFails", "INTERNAL 1 (FREE)\n1 inf\n", 2, false, {}},
    {"ValueBeyondADoubleFails", "INTERNAL 1 (FREE)\n1e999 1\n", 2, false, {}},
    {"DigitsFollowedByLettersFail", "INTERNAL 1 (FREE)\n1.5x 2\n", 2, false, {}},
    {"HexadecimalFails", "INTERNAL 1 (FREE)\n0x10 2\n", 2, false, {}},
    {"NullBetweenPlainValuesFails", "INTERNAL 1 (FREE)\n1,,2\n", 2, false, {}},
    {"ExtraValuesOnLastLineIgnored", "INTERNAL 1 (FREE)\n1 2 3 4\n", 2, true, {1, 2}},
    {"TruncatedArrayFails", "INTERNAL 1 (FREE)\n1 2\n", 3, false, {}},
    {"BlankLinesAtEndFail", "\n\n   \n", 2, false, {}},
    {"UnusableFixedFormatFails", "INTERNAL 1 (10E12) 0\n1 2\n", 2, false, {}},
    {"FixedColumnConstant", "         0       7.5\n", 2, true, {7.5, 7.5}},
    {"FixedColumnZeroConstantStaysZero", "         0       0.0\n", 1, true, {0.0}},
    // The engines read the constant as F10.0, so a blank one is 0 (MT3D's files have them).
    {"FixedColumnBlankConstantIsZero", "         0                                        -1 porosity\n", 2, true, {0.0, 0.0}},
    {"FixedColumnConstantOnlyLocat", "         0\n", 2, true, {0.0, 0.0}},
    {"FixedColumnJunkConstantFails", "         0       abc\n", 2, false, {}},
    {"FixedColumnSameStream", "        11        2.(20F10.0)          -1\n       1.0       2.0\n", 2, true, {2, 4}},
    // Fixed-column values as the engine's edit descriptors read them: blanks inside a field are
    // ignored; a repeat count or width beyond int, which the engine stops on, is refused (not 0).
    {"FixedFieldsIgnoreInnerBlanks", "        13        1.(3F3.0)\n9 1  2 5\n 1 4 0  6\n", 6, true, {91, 2, 5, 1, 40, 6}},
    {"FixedWidthFieldIgnoresInnerBlanks", "INTERNAL 1 (10F10.0)\n0     1.E0       2.5\n", 2, true, {1, 2.5}},
    {"OverflowingRepeatCountFails", "INTERNAL 1 (99999999999F3.0)\n  1  2\n", 2, false, {}},
    {"OverflowingFieldWidthFails", "INTERNAL 1 (2I99999999999)\n  1  2\n", 2, false, {}},
    {"OverflowingSkipFails", "        11        1.(99999999999X,2F3.0)\n  1  2\n", 2, false, {}},
    {"LoneSignFieldFails", "INTERNAL 1 (3F3.0)\n  -  1  2\n", 3, false, {}},
    {"FixedColumnBlankFormatFails", "        11        1.\n  1  2\n", 2, false, {}},
    {"FixedColumnFormatWithoutParenthesesFails", "        11        1. 12F3.0\n  1  2\n", 2, false, {}},
    // The run-time ends a fixed field of a file's line early at a comma, the next field starting
    // after it; a field a comma ends at once is blank, 0 (the values as the engine reads them).
    {"CommaEndsAFixedIntegerField", "INTERNAL 1 (15I2)\n 1 1 1 1 1,,1 1 2 2 2 2 2 2 2 2\n", 15, true,
     {1, 1, 1, 1, 1, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2}},
    {"CommasBetweenFixedIntegerFields", "INTERNAL 1 (15I2)\n 1,1,1,1,1,1,1,2,2,2,2,2,2,2,2\n", 15, true,
     {1, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}},
    {"CommasInAFieldOfARowFormat", "INTERNAL 1 (20I4)\n   1   1   0   0   0   0   0   0,,0   0\n", 10, true,
     {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"CommasEndFixedRealFields", "INTERNAL 1 (4F5.0)\n  1.5,,2.5  3.5  4.5\n", 4, true, {1.5, 0, 0, 2.5}},
    // MODFLOW reads a fixed-column control record from the line it has read into memory, where a
    // comma in a number's columns stops the run-time, and reads its print code whatever LOCAT is.
    {"FixedColumnCommaInTheConstantFails", "         0,,0.0116\n", 2, false, {}},
    {"FixedColumnCommaAfterTheCodeFails", "         0,0.0116\n", 2, false, {}},
    {"FixedColumnPrintCodeOfAConstantFails", "         0       7.5                      Infinity\n", 2, false, {}},
};

// Makes a separate test of each row, named after it, such as
// Records/ArrayRead.ReadsRecordAndValues/RepeatCountsExpand, so that one row can be run alone with
// a filter.
INSTANTIATE_TEST_SUITE_P(Records, ArrayRead, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Catches the messages meant for the user while a test runs. The recorder is not passed to the
// reader, so it has to be alive when the read is made; as a member it lives for the whole test.
class BinaryMessages : public ::testing::Test
{
protected:
    void SetUp() override
    {
    }
    testsupport::RecordingInteraction recorder;
    // A reference into recorder, not a copy, so it sees messages added later. It must stay
    // declared after recorder, because members are initialised in the order of declaration.
    QStringList& messages = recorder.messages;
};

TEST_F(BinaryMessages, BinaryRecordsAreRefusedWithMessage)
{
    // The fixed-column and the free form of the record must be refused alike, since both name the
    // format (BINARY) for values that are not in an OPEN/CLOSE file.
    for (const char* text : {"        -1        1.(BINARY)\n", "INTERNAL 1 (BINARY) 0\n"}) {
        // Both passes share one recorder. Without this the second comparison would also see the
        // first pass's message and fail, as exactly one is expected.
        messages.clear();
        ZModflowData model;
        QString input = QString::fromLatin1(text);
        QTextStream in(&input);
        QList<double> values;
        EXPECT_FALSE(readRealArray(model.engineFiles(), unknownUnit, in, values, 2, true)) << text;
        EXPECT_EQ(messages, QStringList{"Binary input files are not supported!"}) << text;
    }
}

TEST(ArrayReadFiles, OpenCloseResolvesAgainstNameFileFolderIgnoringCase)
{
    QTemporaryDir dir;
    // The file is stored as Layer1.ref while the record asks for 'LAYER1.REF' in quotes, so on a
    // case-sensitive file system the read succeeds only if the folder is searched without regard
    // to case.
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("Layer1.ref"), "    1.00    2.00\n    3.00    4.00\n"));
    ZModflowData model;
    // model.nam is never created. Only the folder of its path matters here, and the read must not
    // depend on the file being there.
    model.setImportedNameFile(dir.filePath("model.nam"));
    model.setImportedFolder(dir.path());
    QString text = "OPEN/CLOSE 'LAYER1.REF' 1.0 (2F8.2) -1\n";
    QTextStream in(&text);
    QList<double> values;
    ASSERT_TRUE(readRealArray(model.engineFiles(), unknownUnit, in, values, 4, true));
    EXPECT_EQ(values, (QList<double>{1, 2, 3, 4}));

    // No file matches this name in any letter case, so the read has to return false.
    QString missing = "OPEN/CLOSE nothere.ref 1.0 (FREE) -1\n";
    QTextStream in2(&missing);
    EXPECT_FALSE(readRealArray(model.engineFiles(), unknownUnit, in2, values, 4, true));
}

// OPEN/CLOSE of the format (BINARY) as the engine reads it: a header of 44 bytes (KSTP, KPER,
// PERTIM, TOTIM, TEXT, NCOL, NROW, ILAY), then the values of 4 bytes, reals or whole numbers,
// times the multiplier; a file that ends before them is refused.
TEST(ArrayReadFiles, BinaryOpenCloseFilesAreReadAsTheEngineReadsThem)
{
    QTemporaryDir dir;
    // Zeros are enough for the header: NCOL and NROW are 0 in it and four values are still
    // expected, so the count asked for by the caller decides how much is read.
    QByteArray header(44, '\0');
    // Packs each element as its four raw bytes in the machine's own byte order. The fixed 4 suits
    // float and qint32 only; a list of double would lose half of each value.
    const auto values4 = [](const auto& list) {
        QByteArray bytes;
        for (const auto value : list)
            bytes.append(reinterpret_cast<const char*>(&value), 4);
        return bytes;
    };
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("reals.bin"),
                                            header + values4(std::vector<float>{1.5f, 2.0f, 0.1f, -4.0f})));
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("zones.bin"), header + values4(std::vector<qint32>{3, 0, -1, 7})));
    // Three values where the test asks for four: 44 + 12 = 56 bytes instead of the 60 needed.
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("short.bin"), header + values4(std::vector<float>{1, 2, 3})));
    ZModflowData model;
    model.setImportedNameFile(dir.filePath("model.nam"));
    model.setImportedFolder(dir.path());

    QString reals = "OPEN/CLOSE reals.bin 2.0 (BINARY) -1\n";
    QTextStream in(&reals);
    QList<double> values;
    ASSERT_TRUE(readRealArray(model.engineFiles(), unknownUnit, in, values, 4, true));
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values.at(0), 3.0);
    EXPECT_EQ(values.at(1), 4.0);
    // Compared as float because the stored double need not equal the widened float product; it
    // only has to become that same float when narrowed. The other three products are exact in
    // binary and are compared as doubles.
    EXPECT_EQ(float(values.at(2)), 0.1f * 2.0f) << "the engine's single-precision product";
    EXPECT_EQ(values.at(3), -8.0);

    // The lower-case (binary) must be recognised too. Nothing in the file tells whole numbers from
    // reals: the four bytes are taken as integers because an integer array is asked for.
    QString zones = "OPEN/CLOSE zones.bin 1 (binary) -1\n";
    QTextStream zonesIn(&zones);
    EXPECT_EQ(requireIntegerArray(model.engineFiles(), unknownUnit, zonesIn, 4, "zones"), (QList<int>{3, 0, -1, 7}));

    QString cut = "OPEN/CLOSE short.bin 1.0 (BINARY) -1\n";
    QTextStream cutIn(&cut);
    // Only the result is checked here; values was filled by the first read and is passed in again.
    EXPECT_FALSE(readRealArray(model.engineFiles(), unknownUnit, cutIn, values, 4, true));
}

// An OPEN/CLOSE file's values are read with the record's own format, as the engine reads them:
// packed digits of (I1) fields and reals whose fixed fields touch, as an INTERNAL array's would be.
TEST(ArrayReadFiles, OpenCloseValuesAreReadWithTheRecordsFormat)
{
    struct Case {
        const char* record;
        // The text written to the file that the record names, not the file's name.
        const char* file;
        int count;
        QList<double> expected;
    };
    // In the first row (5I1) cuts "12301" into 1, 2, 3, 0, 1, whereas reading between blanks would
    // give one number for the line. In the second, " 1.000e-07" and "1.0000e+00" are ten
    // characters each with no blank between them, so only the width separates them.
    const Case cases[] = {
        {"OPEN/CLOSE zone1.arr 1 (5I1) -1\n", "12301\n00450\n", 10, {1, 2, 3, 0, 1, 0, 0, 4, 5, 0}},
        {"OPEN/CLOSE values.arr 1.0 (2E10.3) -1\n", " 1.000e-071.0000e+00\n-2.500e+01 3.000e-02\n", 4,
         {1e-7, 1.0, -25.0, 0.03}},
        {"OPEN/CLOSE values.arr 2.0 (FREE) -1\n", "1 2\n3 4\n", 4, {2, 4, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        QTemporaryDir dir;
        // Takes the second word of the record, zone1.arr in the first case. This works only while
        // the records in the table have a single blank before the name and no quotes around it.
        const QString name = QString::fromLatin1(c.record).section(' ', 1, 1);
        ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath(name), c.file));
        ZModflowData model;
        model.setImportedNameFile(dir.filePath("model.nam"));
        model.setImportedFolder(dir.path());
        QString text = QString::fromLatin1(c.record);
        QTextStream in(&text);
        QList<double> values;
        ASSERT_TRUE(readRealArray(model.engineFiles(), unknownUnit, in, values, c.count, true));
        ASSERT_EQ(values.size(), c.expected.size());
        // Compared with float tolerance, since scaled values are products made in single
        // precision.
        for (int i = 0; i < values.size(); ++i)
            EXPECT_FLOAT_EQ(values[i], c.expected[i]) << i;
    }
}

// A relative OPEN/CLOSE name is found beside the file being read or beside the name file, never
// in the process's current folder.
TEST(ArrayReadFiles, OpenCloseFindsRelativeNamesBesideTheReadFileNotInTheCurrentFolder)
{
    struct Case
    {
        // Names the folder that gets the file: "reading", "namefile", or anything else for the
        // process's current folder.
        const char* where;
        // The name as the record spells it. The file on disk is always values.ref, so VALUES.REF
        // tests the search without regard to case.
        const char* written;
        bool found;
    };
    const Case cases[] = {{"reading", "values.ref", true},
                          {"reading", "VALUES.REF", true},
                          {"namefile", "values.ref", true},
                          {"current", "values.ref", false}};
    for (const Case& c : cases) {
        // Three separate folders for each case, two of them left empty, so a successful read shows
        // which place was searched. In the "namefile" case the folder being read holds nothing and
        // the search must go on to the name file's folder.
        QTemporaryDir reading, nameFolder, current;
        const QString folder = QString(c.where) == "reading"    ? reading.path()
                               : QString(c.where) == "namefile" ? nameFolder.path()
                                                                : current.path();
        ASSERT_TRUE(testsupport::writeWholeFile(QDir(folder).filePath("values.ref"), "1 2\n3 4\n"));
        ZModflowData model;
        model.setImportedNameFile(QDir(nameFolder.path()).filePath("model.nam"));
        model.setImportedFolder(nameFolder.path());
        // The current folder belongs to the whole process, so it is saved here and put back below.
        // Between the two there is no ASSERT, whose early return would leave later tests in a
        // temporary folder that has been deleted.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(current.path());
        QString text = QString("OPEN/CLOSE %1 1.0 (FREE) -1\n").arg(c.written);
        QTextStream in(&text);
        QList<double> values;
        bool read = false;
        {
            // Sets the folder of the file being read for as long as this object lives. The inner
            // braces end it before the checks, so the last expectation of the loop can see that
            // the folder is empty again.
            const ModflowFileModel::ReadingFolderScope scope(model.engineFiles(), reading.path());
            read = readRealArray(model.engineFiles(), unknownUnit, in, values, 4, true);
        }
        // Put back before the temporary folders are removed at the end of the pass, since some
        // systems refuse to delete a folder that is still current.
        QDir::setCurrent(previous);
        EXPECT_EQ(read, c.found) << c.where << " " << c.written;
        if (c.found) {
            EXPECT_EQ(values, (QList<double>{1, 2, 3, 4})) << c.where;
        }
        EXPECT_TRUE(model.engineFiles().readingFolder().isEmpty()) << "the scope's end puts the folder back";
    }
}

TEST(ArrayReadFiles, ExternalRecordsOfOneUnitReadSuccessiveArrays)
{
    QTemporaryDir dir;
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("arrays.dat"), "1 2\n3 4\n5 6\n"));
    ZModflowData model;
    // Lists the file under unit 33, the number by which the EXTERNAL records refer to it.
    model.AddInputFile("DATA", dir.filePath("arrays.dat"), "33");
    // The three control records follow one another in this stream, while their values all come
    // from the unit's file. Each read therefore moves on by one record here and by the lines it
    // uses there.
    QString text = "EXTERNAL 33 1.0 (FREE) -1\nEXTERNAL 33 10 (FREE) -1\nEXTERNAL 33 1.0 (FREE) -1\n";
    QTextStream in(&text);
    QList<double> first, second, third;
    ASSERT_TRUE(readRealArray(model.engineFiles(), unknownUnit, in, first, 2, true));
    ASSERT_TRUE(readRealArray(model.engineFiles(), unknownUnit, in, second, 4, true));
    EXPECT_EQ(first, (QList<double>{1, 2}));
    // The second read starts at the file's second line, where the first one stopped, and goes
    // through two lines to get four values, each times its own multiplier: 3 * 10 = 30 up to 6 *
    // 10 = 60.
    EXPECT_EQ(second, (QList<double>{30, 40, 50, 60}));
    EXPECT_FALSE(readRealArray(model.engineFiles(), unknownUnit, in, third, 1, true)) << "the unit's file is used up";

    // Unit 44 is not listed in the model, so there is no file to take the values from.
    QString unknown = "EXTERNAL 44 1.0 (FREE) -1\n";
    QTextStream in2(&unknown);
    EXPECT_FALSE(readRealArray(model.engineFiles(), unknownUnit, in2, third, 1, true));
}

// What the engine cannot read the values of is refused at the control record: a unit that is
// neither the file's own nor one the name file lists (a file outside a name file, of no unit,
// reads its values itself), a format its run-time library stops on or whose descriptors read the
// other kind of values (the engine keeps 20 characters of a free record's format, a word that
// ends at a blank or a comma). The file's
// own unit and a listed one read as before.
TEST(ArrayReadFiles, UnitsAndFormatsTheEngineCannotReadAreRefusedAtTheRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("arrays.dat"), "5 6\n"));
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("eleven.dat"), "7 8\n"));
    ZModflowData model;
    model.AddInputFile("DATA", dir.filePath("arrays.dat"), "33");
    model.AddInputFile("DATA", dir.filePath("eleven.dat"), "11");
    // The unit of the file being read. A record that gives this number has its values on the lines
    // that follow it in the same stream; a listed unit such as 33 or 11 sends the reader to that
    // unit's file instead.
    constexpr int kOwnUnit = 16;
    struct Case {
        const char* record;
        // Either kOwnUnit or unknownUnit, which stands for a file read outside a name file. Unit
        // 55 is accepted with unknownUnit and refused with kOwnUnit.
        int unit;
        // Chooses between the integer and the real reader, because the same descriptor may suit
        // one kind and be refused for the other: I5 stops a real array and F5.0 an integer one.
        bool wholeNumbers;
        const char* refusal;  // empty: read
        std::vector<double> values;
    };
    // Where unit 11 is read, the expected 7 and 8 come from eleven.dat; the "1 2" below the record
    // shows that the stream's own lines are not used. The format cut at 20 characters becomes
    // "(1P10E12.4E2/10E12.4", which has lost its closing parenthesis and is refused for that.
    const Case cases[] = {
        {"        16         1(2I3)\n  1  2\n", kOwnUnit, true, "", {1, 2}},
        {"        33         1(FREE)\n", kOwnUnit, false, "", {5, 6}},
        {"        55         1(2I3)\n  1  2\n", unknownUnit, true, "", {1, 2}},
        {"        55         1(2I3)\n  1  2\n", kOwnUnit, true,
         "line 1: the array is read from unit 55, which names no file of the name file; the engine cannot read it there "
         "(reading A)", {}},
        {"        11        1.(FREE)\n    1    2\n", kOwnUnit, false, "", {7, 8}},
        {"        12        1.(2F5.0)\n    1    2\n", kOwnUnit, false,
         "the array is read from unit 12, which names no file of the name file", {}},
        {"        16         1(12Q3.0)\n  1  2\n", kOwnUnit, false,
         "line 1: the format (12Q3.0) of the array stops the engine: Q is no edit descriptor (reading A)", {}},
        {"INTERNAL 1 (2F5.0) -1\n    1    2\n", kOwnUnit, true,
         "the format (2F5.0) of the array stops the engine: F reads reals, and the array's values are whole numbers", {}},
        {"INTERNAL 1 (2I5) -1\n    1    2\n", kOwnUnit, false,
         "the format (2I5) of the array stops the engine: I reads whole numbers, and the array's values are reals", {}},
        {"EXTERNAL 33 1 (2F5) -1\n", kOwnUnit, false, "F needs the digits after its decimal point (Fw.d)", {}},
        {"OPEN/CLOSE arrays.dat 1 (2X) -1\n", kOwnUnit, false, "it holds no data edit descriptor", {}},
        {"INTERNAL 1 (1P10E12.4E2/10E12.4E2) -1\n 1 2\n", kOwnUnit, false,
         "it ends before its closing parenthesis (the engine reads its first 20 characters)", {}},
        // The engine's words of a free record end at commas too: the format's second half is the
        // print code, which it converts before it reads with the format.
        {"INTERNAL 1 (2F5.0,1X) -1\n    1    2\n", kOwnUnit, false,
         "\"1X)\" is not a whole number (expected the print code of the array)", {}},
        // The print code is a whole number in every record that gives one, and in columns 41-50.
        {"INTERNAL 1.0 (FREE) 1.0\n 1 2\n", kOwnUnit, false,
         "\"1.0\" is not a whole number (expected the print code of the array)", {}},
        {"        11        1.(FREE)                     1.0\n    1    2\n", kOwnUnit, false,
         "\"1.0\" is not a whole number (expected the print code of the array)", {}},
        {"        11        1.(FREE)                       3\n    1    2\n", kOwnUnit, false, "", {7, 8}},
    };
    // Needed by the OPEN/CLOSE case, so that a refusal is due to its format and not to a file that
    // cannot be found.
    model.setImportedFolder(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Starts both listed files again at their first line. Each holds a single line, so without
        // this the last case, which reads unit 11 once more, would find it used up. The pointers
        // are not null because both units were added above.
        model.GetInputFileByUnit("33")->linesRead = 0;
        model.GetInputFileByUnit("11")->linesRead = 0;
        QString text = QString::fromLatin1(c.record);
        QTextStream in(&text);
        try {
            std::vector<double> values;
            if (c.wholeNumbers) {
                for (int v : requireIntegerArray(model.engineFiles(), c.unit, in, 2, "A"))
                    values.push_back(v);
            } else {
                // Both kinds are gathered as doubles, so one list of expected values serves either
                // reader.
                for (double v : requireRealArray(model.engineFiles(), c.unit, in, 2, "A"))
                    values.push_back(v);
            }
            // Reached only when the reader did not throw, so a case that expects a refusal fails
            // here.
            EXPECT_STREQ(c.refusal, "") << "read";
            EXPECT_EQ(values, c.values);
        } catch (const ModflowReadError& error) {
            // Checked separately because any message contains the empty string: the next check
            // alone would let an unexpected refusal pass.
            EXPECT_NE(std::string(c.refusal), "") << error.what();
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QLatin1String(c.refusal))) << error.what();
        }
    }
}

// The engine multiplies in single precision; the stored product is the engine's number, kept as
// its shortest decimal, so a written file hands the engine exactly what the original gave it.
TEST(ArrayReadFiles, MultipliedValuesAreTheEnginesSinglePrecisionProducts)
{
    ZModflowData model;
    QString text = "INTERNAL 2.000E-04 (10F5.0) 0\n    5    3  0.1\n";
    QTextStream in(&text);
    QList<double> values;
    ASSERT_TRUE(readRealArray(model.engineFiles(), unknownUnit, in, values, 3, true));
    const float factors[] = {5.0f, 3.0f, 0.1f};
    for (int i = 0; i < 3; ++i) {
        // The expected number is worked out in float from start to end. Computing it in double and
        // narrowing it afterwards could round differently.
        const float engine = factors[i] * 2.0e-4f;
        EXPECT_EQ(float(values.at(i)), engine) << i;
        // Writes the value with 15 digits and reads it back as a float, the way a written file
        // would return it to the engine.
        EXPECT_EQ(std::strtof(QByteArray::number(values.at(i), 'g', 15).constData(), nullptr), engine) << i;
        // Nine digits must be enough to restore the stored double. A float that was merely widened
        // would fail: 0.1f is 0.10000000149 as a double, which nine digits turn into 0.100000001.
        EXPECT_EQ(QByteArray::number(values.at(i), 'g', 9).toDouble(), values.at(i)) << "a short decimal";
    }

    // Unscaled values keep their double precision; whole-number products stay exact.
    QString plain = "INTERNAL 1.0 (FREE)\n0.123456789012\nINTERNAL 3 (FREE)\n16777217\n";
    // Two records in one stream: the second call begins at the line after the first array's value.
    QTextStream in2(&plain);
    ASSERT_TRUE(readRealArray(model.engineFiles(), unknownUnit, in2, values, 1, true));
    EXPECT_EQ(values.at(0), 0.123456789012);
    ASSERT_TRUE(readRealArray(model.engineFiles(), unknownUnit, in2, values, 1, true));
    // 16777217 is 2 to the 24th plus 1, which a float cannot hold. A single-precision product
    // would start from 16777216 and give 50331648 instead of 3 * 16777217 = 50331651.
    EXPECT_EQ(values.at(0), 50331651.0);
}

// An integer array's values are whole numbers in the range of int, after the multiplier: a fraction
// or a value beyond that range is refused with its line, never truncated or made 0.
// A check made of an array's values after it is read (a negative conductivity, a whole number
// out of range) names the line the value stands on, in the file that holds it, not the line the
// reader has moved on to; once the stream reads on, the line it read last.
TEST(ArrayReadFiles, AValueCheckedAfterTheReadIsRefusedAtItsOwnLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("values.txt"), "1 2\n3 4\n5 6\n"));
    ZModflowData model;
    model.setImportedNameFile(dir.filePath("model.nam"));
    model.setImportedFolder(dir.path());
    // Reads six values, optionally moves the stream one line further, then refuses the value at
    // the zero-based index and returns the message.
    const auto refusal = [&](const QString& file, int index, bool readOn) {
        QString text = file;
        QTextStream in(&text);
        // Stands outside the try, so a refusal by the reader itself escapes from the lambda and
        // cannot be mistaken for the one under test.
        requireRealArray(model.engineFiles(), unknownUnit, in, 6, "HK", 6);
        if (readOn)
            in.readLine();
        try {
            refuseArrayValue(in, index, "negative");
        } catch (const ModflowReadError& error) {
            return QString::fromUtf8(error.what());
        }
        // An empty string means that nothing was thrown, which matches no expected message.
        return QString();
    };
    const struct
    {
        const char* file;
        int index;
        bool readOn;
        QString expected;
    } cases[] = {
        {"INTERNAL 1 (FREE) -1\n1 2\n3 4\n5 6\nnext\n", 0, false, "(text), line 2: negative"},
        {"INTERNAL 1 (FREE) -1\n1 2\n3 4\n5 6\nnext\n", 3, false, "(text), line 3: negative"},
        {"INTERNAL 1 (FREE) -1\n1 2\n3 4\n5 6\nnext\n", 5, false, "(text), line 4: negative"},
        {"INTERNAL 1 (FREE) -1\n1 2*3\n\n4 5 6\nnext\n", 2, false, "(text), line 2: negative"},
        {"INTERNAL 1 (2F5.0) -1\n    1    2\n    3    4\n    5    6\nnext\n", 4, false, "(text), line 4: negative"},
        {"CONSTANT 5\nnext\n", 4, false, "(text), line 1: negative"},
        {"OPEN/CLOSE values.txt 1.0 (FREE) -1\nnext\n", 4, false, dir.filePath("values.txt") + ", line 3: negative"},
        {"INTERNAL 1 (FREE) -1\n1 2\n3 4\n5 6\nnext\n", 0, true, "(text), line 5: negative"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(refusal(QString::fromLatin1(c.file), c.index, c.readOn).toStdString(), c.expected.toStdString());
    }
}

// The message with which read refuses the array the text holds; empty when it accepts it.
template <typename Read>
QString refusalOf(const char* text, Read read)
{
    // Named here, ahead of the stream, because the stream reads from this string for as long as it
    // is used.
    QString damaged = QString::fromLatin1(text);
    QTextStream stream(&damaged);
    try {
        read(stream);
    } catch (const ModflowReadError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

TEST(ArrayReadFiles, IntegerArraysTakeOnlyWholeNumbersInRange)
{
    ZModflowData model;
    // The multiplier 2 applies to whole numbers as well, so 1, -1, 3 become 2, -2, 6.
    QString text = "INTERNAL 2 (FREE)\n1 -1 3\n";
    QTextStream in(&text);
    EXPECT_EQ(requireIntegerArray(model.engineFiles(), unknownUnit, in, 3, "IBOUND"), (QList<int>{2, -2, 6}));
    // Each pair holds a text and a part of the message it must give. In "1 2*1.0" the message
    // shows the value without its repeat count and gives the first place it fills, value 2.
    // 3000000000 is written as a whole number but exceeds the largest int, 2147483647, so it gets
    // the message about range and not the one about form.
    const std::pair<const char*, const char*> refused[] = {
        // The engine converts the constant, the multiplier and each list-directed value as a
        // whole number: a real, even one without a fraction, stops it.
        {"INTERNAL 1.5 (FREE)\n1 -1 3\n", "\"1.5\" is not a whole number (expected the multiplier of the array)"},
        {"INTERNAL 1 (FREE)\n1 0.5 3\n", "\"0.5\" is not a whole number (expected value 2 of 3 of the array"},
        {"INTERNAL 1 (FREE)\n1 2 3e9\n", "\"3e9\" is not a whole number (expected value 3 of 3 of the array"},
        {"INTERNAL 1 (FREE)\n1 2*1.0\n", "\"1.0\" is not a whole number (expected value 2 of 3 of the array"},
        {"INTERNAL 1 (FREE)\n1 nan 3\n", "\"nan\" is not a whole number (expected value 2 of 3 of the array"},
        {"CONSTANT 2.0\n", "\"2.0\" is not a whole number (expected the constant of the array)"},
        {"INTERNAL 1 (FREE)\n1 2 3000000000\n", "value 3 of the array (3e+09) is not a whole number in range"},
        {"INTERNAL 1 (FREE)\n1\n2\n3000000000\n", "line 4: value 3 of the array (3e+09) is not a whole number in range"},
        {"CONSTANT -2147483649\n", "beyond the range"},
    };
    for (const auto& [file, reason] : refused) {
        SCOPED_TRACE(file);
        const QString message =
            refusalOf(file, [&](QTextStream& stream) { requireIntegerArray(model.engineFiles(), unknownUnit, stream, 3, "IBOUND"); });
        // An empty message means the text was accepted. The failure is recorded and the loop goes
        // on, so one such row does not hide the results of the others.
        if (message.isEmpty()) {
            ADD_FAILURE() << "accepted";
            continue;
        }
        EXPECT_TRUE(message.contains(reason)) << message.toStdString();
        // The name passed to the reader has to appear in the message, so that the user can tell
        // which array was refused.
        EXPECT_TRUE(message.contains("IBOUND")) << message.toStdString();
    }
}

TEST(ArrayReadFiles, RefusedListDirectedValuesAreNamedAsWritten)
{
    ZModflowData model;
    // The offending field is quoted as it stands in the text, sign and case included, though the
    // null value in "1, ,2" is shown as ",," without its blank. In the last row 1e300 is finite
    // both as value and as multiplier, and only their product overflows, so it is reported as a
    // product.
    const std::pair<const char*, const char*> refused[] = {
        {"INTERNAL 1 (FREE)\n1 inf\n", "line 2: \"inf\" is not a finite number (expected value 2 of 2 of the array"},
        {"INTERNAL 1 (FREE)\n1\n-Infinity\n", "line 3: \"-Infinity\" is not a finite number (expected value 2 of 2"},
        {"INTERNAL 1 (FREE)\n1e999,1\n", "line 2: \"1e999\" is not a finite number (expected value 1 of 2"},
        {"INTERNAL 1 (FREE)\n1.5x 2\n", "line 2: \"1.5x\" is not a finite number (expected value 1 of 2"},
        {"INTERNAL 1 (FREE)\n2 1.5*2\n", "line 2: \"1.5*2\" is not a finite number (expected value 2 of 2"},
        {"INTERNAL 1 (FREE)\n1, ,2\n", "line 2: the null value \",,\" stands for value 2 of 2 of the array"},
        {"INTERNAL 1 (FREE)\n1 /\n", "line 2: the slash \"/\" ends the row's record before value 2 of 2 of the array"},
        {"INTERNAL 1 (FREE)\n1 1*\n", "line 2: the null value \"1*\" stands for value 2 of 2 of the array"},
        {"INTERNAL 1e300 (FREE)\n1 1e300\n", "line 2: value 2 of the array times its multiplier is not a finite number"},
    };
    for (const auto& [file, reason] : refused) {
        SCOPED_TRACE(file);
        const QString message =
            refusalOf(file, [&](QTextStream& stream) { requireRealArray(model.engineFiles(), unknownUnit, stream, 2, "HK"); });
        if (message.isEmpty()) {
            ADD_FAILURE() << "accepted";
            continue;
        }
        EXPECT_TRUE(message.contains(reason)) << message.toStdString();
    }
}

TEST(ArrayWrite, RealNumberFormat)
{
    // The expected texts amount to 15 significant digits without trailing zeros, so 0.1 + 0.2
    // loses its last binary error and gives 0.3. Plain notation goes down to 0.0001 and up to 15
    // whole digits; 0.00001 and 1e15 switch to an exponent with a capital E, a sign and at least
    // two digits.
    const std::pair<double, const char*> cases[] = {
        {0.0001, "0.0001"}, {0.00001, "1E-05"},     {1e20, "1E+20"},   {-999999999, "-999999999"},
        {12.5, "12.5"},     {100.0, "100"},         {1e15, "1E+15"},   {123456789012345.0, "123456789012345"},
        {0.1 + 0.2, "0.3"}, {-2.5e-7, "-2.5E-07"}, {0.0, "0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatReal(value), QString(text)) << text;
}

// Runs write on a stream over a fresh string and returns the text, line ends unchanged. The flush
// comes before the return so that nothing is left in the stream.
QString written(const std::function<void(QTextStream&)>& write)
{
    QString text;
    QTextStream out(&text);
    write(out);
    out.flush();
    return text;
}

// A list of count equal values, for the arrays that are to collapse into a CONSTANT record.
QList<double> filled(int count, double value)
{
    QList<double> values;
    fillDoubleList(values, count, value);
    return values;
}

// Gives 0.5, 1.5, 2.5 and so on. No two values are alike, so the array is not uniform and its rows
// are written out.
QList<double> sequence(int count)
{
    QList<double> values;
    for (int i = 0; i < count; ++i)
        values.append(i + 0.5);
    return values;
}

TEST(ArrayWrite, UniformArraysBecomeConstantRecords)
{
    ZModflowData model;
    // The blanks are part of the expectation: the real record has three before the number and one
    // after the name, the integer record has one and none.
    EXPECT_EQ(written([&](QTextStream& out) { writeRealArray(model.engineFiles(), out, 3, 2, filled(6, 12.5), true, "HK"); }),
              "CONSTANT   12.5 HK \r\n");
    EXPECT_EQ(written([&](QTextStream& out) { writeIntegerArray(model.engineFiles(), out, 3, 2, filled(6, 1.0), true, "IBOUND"); }),
              "CONSTANT 1 IBOUND\r\n");
}

TEST(ArrayWrite, WrapsRowsAtValuesPerLine)
{
    struct Case
    {
        // Option 2 starts a new line after 20 values. Options 0 and 1 keep the rows tried here, of
        // 150 and 10 values, on a single line.
        int wrapOption;
        int ncol;
        QList<int> valuesPerLine;  // for one row
    };
    // With 25 columns each row gives a line of 20 and a line of 5, and the next row begins on a
    // new line instead of filling up the short one. A row of exactly 40 leaves no empty third
    // line.
    const Case cases[] = {
        {2, 25, {20, 5}}, {2, 40, {20, 20}}, {2, 1, {1}}, {0, 150, {150}}, {1, 10, {10}},
    };
    for (const Case& c : cases) {
        ZModflowData model;
        model.setWrapOption(c.wrapOption);
        const QString text = written([&](QTextStream& out) { writeRealArray(model.engineFiles(), out, c.ncol, 2, sequence(c.ncol * 2), false, "L"); });
        QStringList lines = text.split("\r\n");
        // Splitting text that ends with CRLF leaves an empty last piece. Taking it off, and then
        // the header line, leaves only the lines of values to be counted.
        ASSERT_EQ(lines.takeLast(), "") << "ends with CRLF";
        ASSERT_EQ(lines.takeFirst(), "INTERNAL 1 (FREE) -1 L");
        ASSERT_EQ(lines.size(), 2 * c.valuesPerLine.size()) << "ncol " << c.ncol;
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines.at(i).split(' ', Qt::SkipEmptyParts).size(), c.valuesPerLine.at(i % c.valuesPerLine.size()));
    }
    ZModflowData model;
    // Fractions are cut towards zero and not rounded: 1.9 is written as 1 and -2.7 as -2.
    EXPECT_EQ(written([&](QTextStream& out) { writeIntegerArray(model.engineFiles(), out, 2, 1, {1.9, -2.7}, true, "Z", true); }),
              "INTERNAL () 0 Z\r\n1 -2 \r\n");
}

TEST(ArrayWrite, WrittenArraysReadBackIdentically)
{
    ZModflowData model;
    // Covers a fraction without an exact decimal, very small and very large sizes, a negative
    // whole number and zero.
    QList<double> values = {1.0 / 3.0, -2.5e-12, 1e30, 123456.789, 0.0, -999999999};
    const QString text = written([&](QTextStream& out) { writeRealArray(model.engineFiles(), out, 3, 2, values, true, "X"); });
    QString copy = text;
    QTextStream in(&copy);
    QList<double> read;
    ASSERT_TRUE(readRealArray(model.engineFiles(), unknownUnit, in, read, 6, true));
    // Real numbers are written with 15 digits, so 1.0 / 3.0 comes back slightly changed and a
    // relative tolerance is needed. For 0.0 the tolerance is 0 as well, so zero must come back
    // exactly.
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(read.at(i), values.at(i), std::abs(values.at(i)) * 1e-14);
}

TEST(ArrayWrite, TemplateArraysMarkParameterCells)
{
    ZModflowData model;
    // Only these two parameters are active. Cells are matched by a name made of the prefix and the
    // cell's number, such as hk_1 for the prefix "hk" and the number 1.
    setActivePestParameters(model, QStringList{"hk_1", "hk_10000"});
    const QList<double> numbers = {1, 0, 10000, 2};
    const QList<double> values = {5, 6, 7, 8};
    // Only the first cell gets a marker. The number 0 means no parameter, so 6 is written; 10000
    // is written as its value 7 even though hk_10000 is active; hk_2 is not active, so its cell
    // gives 8.
    EXPECT_EQ(written([&](QTextStream& out) { writeTemplateArrayFromLists(model.engineFiles(), out, numbers, values, "hk", 2, 2, "HK"); }),
              "INTERNAL 1 (FREE) -1 HK\r\n! hk_1       ! 6 \r\n7 8 \r\n");

    const QList<double> none = {0, 0, 10000, 2};
    // With no cell to mark and all values equal, the template becomes a CONSTANT record like an
    // ordinary array.
    EXPECT_EQ(written([&](QTextStream& out) { writeTemplateArrayFromLists(model.engineFiles(), out, none, filled(4, 3.0), "hk", 2, 2, "HK"); }),
              "CONSTANT   3 HK \r\n");
}

TEST(ArrayCheck, ReportsFailingCellsAndExcusesInactiveOnes)
{
    ZModflowData model;
    QString log;
    QTextStream out(&log);
    // 4 columns, 3 rows; only the cell in row 2, column 4 fails, the other zero is inactive.
    const QList<double> values = {1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1};
    // A 0 marks an inactive cell. Only index 8 has one, which is row 3, column 1, so the zero
    // value there is excused, while the zero at index 7 is not.
    const QList<double> mask = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1};
    EXPECT_FALSE(checkArrayValues(model.engineFiles(), 4, 3, MustBePositive, values, mask, &out, 1));
    out.flush();
    // Index 7 is 1 * 4 + 3, hence row 2, column 4 counted from 1. The first number is the
    // zero-based layer 1 passed in, also counted from 1.
    EXPECT_EQ(log, "\r\n    [2, 2, 4]\r\n");

    log.clear();
    // The same zeros pass when only negative values are forbidden, and "[Passed]" is logged.
    EXPECT_TRUE(checkArrayValues(model.engineFiles(), 4, 3, MustBeNonNegative, values, mask, &out, 0));
    // Two values for 4 * 3 cells: the size is checked first, and the message replaces any list of
    // cells.
    EXPECT_FALSE(checkArrayValues(model.engineFiles(), 4, 3, MustBePositive, {1, 2}, {}, &out, 0));
    // NaN has to count as a failure although it compares false with every number. A null stream is
    // allowed and writes nothing, so the log below holds only the two earlier results.
    EXPECT_FALSE(checkArrayValues(model.engineFiles(), 1, 1, MustBeZero, {std::nan("")}, {}, nullptr, 0));
    out.flush();
    EXPECT_EQ(log, "[Passed]\r\n    The size of the data array does not match the size of the model.\r\n");
}

TEST(ArrayCheck, LayerBinaryFileHoldsRawDoubles)
{
    QTemporaryDir dir;
    ZModflowData model;
    model.setProjectFolder(dir.path());
    // Names the folder below the project folder in which the file is placed.
    model.m_id = "p_1";
    // The layer is zero-based here and one-based in the file name, so 2 gives Layer3. The test
    // makes no p_1/binary folder itself, so the call has to create it.
    ASSERT_TRUE(writeLayerBinaryFile(model.engineFiles(), 2, "MDT_HK", {1.5, -2.0}));
    const QByteArray bytes = testsupport::readWholeFile(dir.filePath("p_1/binary/MDT_HK_Layer3.bin"));
    // Two doubles of 8 bytes and nothing else: no header and no count. It is an ASSERT because the
    // copy below needs at least 8 bytes.
    ASSERT_EQ(bytes.size(), 16);
    double first = 0;
    // Copied byte by byte because the buffer need not be aligned for a double.
    std::memcpy(&first, bytes.constData(), 8);
    EXPECT_EQ(first, 1.5);
}

}  // namespace
