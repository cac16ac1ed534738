// What the dialogs' entry rules accept: bounds kept or exceeded, whole numbers in their range,
// the one extra whole number a rule may take, and the maximum put into a message.
#include "core/packages/base/RecordEntryRule.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each text is tried against one rule, and the text itself is printed when the answer is not the
// expected one.
TEST(RecordEntryRule, AcceptsWhatItsKindAndBoundsAllow)
{
    // The bound itself is accepted, so "0" passes and "-0.1" does not.
    const RecordEntryRule atLeastZero(0.0, "m");
    const RecordEntryRule anyNumber(-RecordEntryRule::kLargest, "m");
    // Here the bound is excluded: "0" is refused, while "1e-30" is just large enough.
    const RecordEntryRule positive = RecordEntryRule::above(0.0, "m");
    const RecordEntryRule segment = RecordEntryRule::whole(0, 10000, "m");
    // The extra number lies below the bound and is accepted only as a whole number: "-1" passes,
    // "-1.0" and "-2" do not.
    const RecordEntryRule inflow = RecordEntryRule(0.0, "m").orWhole(-1);
    struct Case {
        const RecordEntryRule* rule;
        const char* text;
        bool accepted;
    };
    // Blanks around a number are allowed, but empty text, letters and a decimal comma are not.
    const Case cases[] = {
        {&atLeastZero, "0", true},      {&atLeastZero, " 2.5e3 ", true}, {&atLeastZero, "-0.1", false},
        {&atLeastZero, "", false},      {&atLeastZero, "x", false},      {&anyNumber, "-1E+300", true},
        {&anyNumber, "1,5", false},     {&positive, "0", false},         {&positive, "1e-30", true},
        {&positive, "-3", false},       {&segment, "10000", true},       {&segment, "10001", false},
        {&segment, "1.5", false},       {&segment, "0", true},           {&inflow, "-1", true},
        {&inflow, "-1.0", false},       {&inflow, "-2", false},          {&inflow, "0.5", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule->accepts(QString::fromLatin1(c.text)), c.accepted) << c.text;
}

TEST(RecordEntryRule, AWholeRangePutsItsMaximumIntoTheMessage)
{
    const RecordEntryRule rule = RecordEntryRule::whole(0, 9999, "PN must lie between 0 and %1.");
    EXPECT_EQ(rule.refusal(QStringLiteral("PN must lie between 0 and %1.")), "PN must lie between 0 and 9999.");
    // A rule without a whole range has no maximum to insert, so the placeholder stays in the text.
    EXPECT_EQ(RecordEntryRule(0.0, "m").refusal(QStringLiteral("at %1")), "at %1");
    EXPECT_FALSE(RecordEntryRule().isGiven());
    EXPECT_TRUE(RecordEntryRule().accepts(QStringLiteral("-7"))) << "the rule given no bound takes any number";
}

}  // namespace
