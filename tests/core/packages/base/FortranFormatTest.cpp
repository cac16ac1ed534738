// The formats of array control records as the engines' run-time library takes them for a READ
// of reals or whole numbers: each case was read by that library (GNU Fortran 12) from a line of
// numbers, and the refused ones stopped it.
#include "core/formats/FortranFormat.h"

#include <gtest/gtest.h>

namespace {

using Values = FortranFormat::Values;

// One row of the table: a format, the kind of values the READ wants and the exact words expected
// of FortranFormat::problem. The kind matters as much as the format: "(20I4)" passes for whole
// numbers and for Either, but is refused for reals.
struct FormatCase {
    const char* format;
    Values values;
    const char* problem;  // empty: the engine reads the values with it
};

// Empty on purpose: it only gives TEST_P a suite that carries a FormatCase.
class FormatRead : public ::testing::TestWithParam<FormatCase>
{
};

// The whole message is compared, not just whether there is one, so a change of wording in
// FortranFormat has to be made in the table too.
TEST_P(FormatRead, IsTakenOrRefusedAsTheEngineTakesIt)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FortranFormat::problem(QLatin1String(c.format), c.values).toStdString(), std::string(c.problem)) << c.format;
}

// Some rows show how the text is scanned. Blanks inside a descriptor are skipped, lower case
// counts as upper, and what follows the closing parenthesis is ignored, as in "(5F5.0)xyz". In
// "(5F5.0E2)" the F is complete after its decimals, so E2 starts a descriptor of its own and the
// complaint is about E. In "(5F5.0,BNQ)" BN is taken first and only the Q is left over. A number
// before P is a scale factor, so "(1P10E12.4)" holds the scale 1 and the repeat count 10.
const FormatCase kFormats[] = {
    // Read.
    {"(10F12.4)", Values::Reals, ""},
    {"(1P10E12.4)", Values::Reals, ""},
    {"(1PE5.0)", Values::Reals, ""},
    {"(2X5F5.0)", Values::Reals, ""},
    {"(X,5F5.0)", Values::Reals, ""},
    {"(BN,T3,5F5.0)", Values::Reals, ""},
    {"(5(F5.0,1X))", Values::Reals, ""},
    {"(5  F 5 . 0)", Values::Reals, ""},
    {"(5F5.0,)", Values::Reals, ""},
    {"(5F5.0)xyz", Values::Reals, ""},
    {"(5E5.0E2)", Values::Reals, ""},
    {"(5EN5.0,5ES5.0,5D5.0)", Values::Reals, ""},
    {"(5g13.0)", Values::Reals, ""},
    {"(5G5.0)", Values::WholeNumbers, ""},
    {"(20I4)", Values::WholeNumbers, ""},
    {"(I1,17I2)", Values::WholeNumbers, ""},
    {"(5I5.2,$)", Values::WholeNumbers, ""},
    {"(20I4)", Values::Either, ""},
    {"(10F12.4)", Values::Either, ""},
    {"(FREE)", Values::WholeNumbers, ""},
    // Refused.
    {"(12Q3.0)", Values::Reals, "Q is no edit descriptor"},
    {"(5F5.0 junk)", Values::Reals, "J is no edit descriptor"},
    {"(5F5.0,BNQ)", Values::Reals, "Q is no edit descriptor"},
    {"5F5.0", Values::Reals, "it does not begin with \"(\""},
    {"(5F5.0", Values::Reals, "it ends before its closing parenthesis"},
    {"(2(5F5.0)", Values::Reals, "it ends before its closing parenthesis"},
    {"(5F5)", Values::Reals, "F needs the digits after its decimal point (Fw.d)"},
    {"(5F)", Values::Reals, "F needs a width"},
    {"(5F5.)", Values::Reals, "F needs a number after its decimal point"},
    {"(5F0.0)", Values::Reals, "F has a width of 0, which reads nothing"},
    {"(5G5)", Values::Reals, "G needs the digits after its decimal point (Gw.d)"},
    {"(5E5.0E)", Values::Reals, "E needs the width of its exponent after E"},
    {"(5F5.0E2)", Values::Reals, "E needs the digits after its decimal point (Ew.d)"},
    {"(5I)", Values::WholeNumbers, "I needs a width"},
    {"(,5F5.0)", Values::Reals, "a comma stands where an edit descriptor is expected"},
    {"(5F5.0,,5F5.0)", Values::Reals, "a comma stands where an edit descriptor is expected"},
    {"(0F5.0)", Values::Reals, "the number 0 is neither a repeat count nor a scale factor before P"},
    {"(-5F5.0)", Values::Reals, "the number -5 is neither a repeat count nor a scale factor before P"},
    {"('ab',5F5.0)", Values::Reals, "a constant string stands in a format of values read"},
    {"(5H12345,5F5.0)", Values::Reals, "a constant string (H) stands in a format of values read"},
    {"(T,5F5.0)", Values::Reals, "T, TL and TR need a position above 0"},
    {"(5X)", Values::Reals, "it holds no data edit descriptor"},
    {"()", Values::Reals, "it holds no data edit descriptor"},
    {"(20I4)", Values::Reals, "I reads whole numbers, and the array's values are reals"},
    {"(10F12.4)", Values::WholeNumbers, "F reads reals, and the array's values are whole numbers"},
    {"(10E12.4)", Values::WholeNumbers, "E reads reals, and the array's values are whole numbers"},
    {"(5A5)", Values::Either, "A reads no decimal values, and the import reads no others"},
    {"(5L5)", Values::Either, "L reads no decimal values, and the import reads no others"},
};

// A group nested beyond any format of a record is refused, not followed down.
TEST(FormatNesting, DeepGroupsAreRefusedWithoutRecursingWithoutBound)
{
    // At 100000 levels, a parser calling itself once for each group could exhaust the stack. The
    // expected message shows that the limit of 64 is what ends it.
    const QString deep = QString(100000, QLatin1Char('(')) + QStringLiteral("F5.0") + QString(100000, QLatin1Char(')'));
    EXPECT_EQ(FortranFormat::problem(deep, Values::Reals).toStdString(), "its groups are nested more than 64 deep");
    // The same shape three deep is accepted, so the refusal above comes from the depth and not
    // from groups directly inside groups.
    const QString fine = QString(3, QLatin1Char('(')) + QStringLiteral("F5.0") + QString(3, QLatin1Char(')'));
    EXPECT_EQ(FortranFormat::problem(fine, Values::Reals).toStdString(), "");
}

// Tests are named by their row number because GoogleTest allows no parentheses, commas or blanks
// in a name. A row inserted in the middle therefore renames the tests after it; the failure
// message prints the format itself.
INSTANTIATE_TEST_SUITE_P(Formats, FormatRead, ::testing::ValuesIn(kFormats), [](const auto& info) {
    return std::to_string(info.index);
});

}  // namespace
