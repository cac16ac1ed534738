// Arrays of a layer are read as the engine's READ of each row reads them: a row starts on a new
// line, fixed-format fields are cut by their format's width and converted by its edit
// descriptor, and a line that ends before its record's fields is padded as the engine pads it,
// with a warning in the import log.
#include "core/model/SmallGridProject.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct RowCase
{
    const char* name;
    const char* text;
    std::vector<double> expected;  // empty: refused
    const char* message;           // the refusal, or the warning after its place; may be null
    // The kind the engine reads: whole numbers for a format of I fields.
    FortranFormat::Values values = FortranFormat::Values::Reals;
    ZModflowUtility::LinesBeforeRecord before = ZModflowUtility::LinesBeforeRecord::NoneSkipped;
    // What the engine's array holds before the read, which a null value or a slash leaves.
    ZModflowUtility::HeldBeforeRead held = ZModflowUtility::HeldBeforeRead::Nothing;
};

constexpr auto kReals = FortranFormat::Values::Reals;
constexpr auto kNoneSkipped = ZModflowUtility::LinesBeforeRecord::NoneSkipped;
constexpr auto kZeros = ZModflowUtility::HeldBeforeRead::Zeros;

const RowCase kRowCases[] = {
    // A field wider than its format leaves the rest of its line unread, not the next row shifted.
    {"WideIntegerFieldStaysInItsRow", "INTERNAL 1 (20I4) 0\n   1-1999999999999   1   1\n   5   6   7\n",
     {1, -199, 9999, 5, 6, 7}, nullptr, FortranFormat::Values::WholeNumbers},
    {"FreeRowStartsOnItsOwnLine", "INTERNAL 1 (FREE) 0\n1 2 3 4\n5 6 7\n", {1, 2, 3, 5, 6, 7}, nullptr},
    {"FreeRowRunsOnOverLines", "INTERNAL 1 (FREE) 0\n1 2\n3\n5 6 7\n", {1, 2, 3, 5, 6, 7}, nullptr},
    {"RepeatCountEndsWithItsRow", "INTERNAL 1 (FREE)\n3*2 9\n4 5 6\n", {2, 2, 2, 4, 5, 6}, nullptr},
    {"FormatRevertsWithinARow", "INTERNAL 1 (2F4.0)\n   1   2\n   3   9\n   4   5\n   6\n", {1, 2, 3, 4, 5, 6}, nullptr},
    {"ImpliedDecimalPoint", "INTERNAL 1 (3F4.2)\n 150  25 1.5\n   1   2   3\n", {1.5, 0.25, 1.5, 0.01, 0.02, 0.03},
     nullptr},
    {"ExponentWithoutItsLetter", "INTERNAL 1 (3F6.0)\n 1.5-2  2.+1   3.0\n     1     2     3\n", {0.015, 20, 3, 1, 2, 3},
     nullptr},
    {"ScaleFactorDividesOnlyWithoutExponent", "INTERNAL 1 (1P3E8.1)\n     2.5  1.0E+1     3.0\n      10      20      30\n",
     {0.25, 10, 0.3, 0.1, 0.2, 0.3}, nullptr},
    {"ShortLinePaddedAsTheEngineDoes", "INTERNAL 1 (3F4.0)\n   1   2\n   4   5   6\n", {1, 2, 0, 4, 5, 6},
     "(text), line 2: the line ends before the fields its record gives HK; the engine reads the missing fields as "
     "blanks, and so they are kept as 0"},
    {"PointInAWholeNumberField", "INTERNAL 1 (3I4)\n 1.0   2   3\n   4   5   6\n", {},
     "(text), line 2: \"1.0\" is not a whole number (expected value 1 of 6 of the array, in a field of whole numbers) "
     "(reading HK)", FortranFormat::Values::WholeNumbers},
    {"ExponentWithoutDigits", "INTERNAL 1 (3F6.0)\n 1.5E+     2     3\n     4     5     6\n", {},
     "(text), line 2: \"1.5E+\" is not a finite number (expected value 1 of 6 of the array) (reading HK)"},
    // The engine reads the line after the previous record as the control record, in fixed
    // columns (I10,F10.0,A20,I10) unless it starts with a keyword: a comment there stops it, a
    // blank line or blank LOCAT reads as 0.
    {"CommentLineIsNoControlRecord", "# HK of layer 1\nCONSTANT 2\n", {},
     "(text), line 1: the comment line \"# HK of layer 1\" stands where the array control record is read; the engine "
     "reads no comments there and stops (MODFLOW: \"ERROR READING ARRAY CONTROL RECORD\") (reading HK)"},
    {"BlankLineIsAConstantZero", "\nCONSTANT 2\n", {0, 0, 0, 0, 0, 0},
     "(text), line 1: the line is blank where the control record of HK is read; the engine reads it as CONSTANT 0, "
     "and so HK is kept as 0"},
    {"BlankLocatIsAConstant", "                 2.5\n", {2.5, 2.5, 2.5, 2.5, 2.5, 2.5}, nullptr},
    {"HashPastTheNumberColumnsIsTheFormatField", "                         # HK\n", {0, 0, 0, 0, 0, 0}, nullptr},
    // Where the package skips them (SWI2 before a data set): blank lines and "#", "!", "//" lines.
    {"CommentsSkippedWhereThePackageSkipsThem", "# c\n\n  ! c\n// c\nCONSTANT 2\n", {2, 2, 2, 2, 2, 2}, nullptr,
     FortranFormat::Values::Reals, ZModflowUtility::LinesBeforeRecord::CommentsSkipped},
    // A free row is one list-directed record: a slash ends it (the line's rest unread) and a null
    // value ("n*", ",,") leaves its element, as the engine's array held them before the read:
    // memory it never set, refused; or the 0 it set (the basic package's arrays), kept.
    {"SlashEndsAFreeRowOfMemoryTheEngineNeverSet", "INTERNAL 1 (FREE)\n1 /\n4 5 6\n", {},
     "(text), line 2: the slash \"/\" ends the row's record before value 2 of 6 of the array, which the engine leaves "
     "as it was, and it has given it no value before (reading HK)"},
    {"NullRepeatOfMemoryTheEngineNeverSet", "INTERNAL 1 (FREE)\n1 2*\n4 5 6\n", {},
     "(text), line 2: the null value \"2*\" stands for value 2 of 6 of the array, which the engine leaves as it was, "
     "and it has given it no value before (reading HK)"},
    {"SlashAndNullLeaveTheZerosTheEngineSet", "INTERNAL 1 (FREE)\n1/ 9\n4,,6\n", {1, 0, 0, 4, 0, 6},
     "(text), line 2: \"/\" leaves 3 of the values of HK as the engine held them before the read, 0; kept as 0", kReals,
     kNoneSkipped, kZeros},
    {"NullRepeatAndSlashLeaveTheZerosTheEngineSet", "INTERNAL 1 (FREE)\n2* 3\n/ 1 2 3\n", {0, 0, 3, 0, 0, 0},
     "(text), line 2: \"2*\" leaves 5 of the values of HK as the engine held them before the read, 0; kept as 0", kReals,
     kNoneSkipped, kZeros},
};

class EngineArrayRead : public ::testing::TestWithParam<RowCase>
{
protected:
    EngineArrayRead() : project(1)
    {
        project.model->setImportLog(std::make_unique<QTextStream>(&log));
    }

    SmallGridProject project;
    QString log;
};

TEST_P(EngineArrayRead, ReadsEachRowAsTheEngineDoes)
{
    const RowCase& c = GetParam();
    QString text = QString::fromLatin1(c.text);
    QTextStream in(&text);
    QList<double> values;
    QString refusal;
    try {
        values = ZModflowUtility::requireArray(project.model->engineFiles(), ZModflowUtility::unknownUnit, in, 6, "HK", c.values,
                                               ZModflowUtility::layerRows,
                                               ZModflowUtility::FixedRecordRead::FromItsLine, c.before, c.held);
    } catch (const ModflowReadError& error) {
        refusal = error.message();
    }
    if (c.expected.empty()) {
        EXPECT_EQ(refusal.toStdString(), c.message);
        return;
    }
    ASSERT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    ASSERT_EQ(values.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(values.at(i), c.expected.at(size_t(i))) << "value " << i;
    if (c.message)
        EXPECT_EQ(log.toStdString(), std::string("....Warning: ") + c.message + "\r\n");
    else
        EXPECT_TRUE(log.isEmpty()) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rows, EngineArrayRead, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// DELR, DELC and the other arrays of one row are read by one READ: the format's records run on
// over lines, and a record's fields past its line's end are blanks.
TEST(EngineArrayReadRow, OneRowArraysTakeTheFormatsRecords)
{
    SmallGridProject project(1);
    QString text = QStringLiteral("INTERNAL 1 (2F4.0)\n   1   2\n   3\n");
    QTextStream in(&text);
    EXPECT_EQ(ZModflowUtility::requireRealArray(project.model->engineFiles(), ZModflowUtility::unknownUnit, in, 4, "DELR", 4),
              (QList<double>{1, 2, 3, 0}));
}

}  // namespace
