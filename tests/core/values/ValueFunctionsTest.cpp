/*
 * Pins the results of the free functions for tolerant comparison, text checks, range tests,
 * rounding and length conversion, mostly at their edges. Each call stands alone with no shared
 * state, and tables of cases hold inputs beside expected results. Several results are conventions
 * that callers may rely on, such as empty text counting as digits.
 */
#include "core/values/ValueFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ValueFunctions, AlmostEqualByMode)
{
    // Against zero the relative difference is 1 whatever the size, so only the absolute tolerance
    // of 1e-12 can accept 1e-20.
    EXPECT_TRUE(isAlmostEqual(1e-20, 0.0, 1e-5, 1e-12, 0));
    EXPECT_FALSE(isAlmostEqual(1e-5, 0.0, 1e-5, 1e-12, 0));
    // The difference of 10 is 0.0909 of 110 but 0.1 of 100, so a tolerance of 0.095 makes the
    // answer depend on the mode.
    const bool expected[] = {true, false, true, false};
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ(isAlmostEqual(100, 110, 0.095, 0, mode), expected[mode]) << "mode " << mode;
    // With mode 7, outside the four above, generous tolerances do not help and equal values still
    // pass.
    EXPECT_FALSE(isAlmostEqual(1.0, 1.0000001, 0.1, 0.1, 7));
    EXPECT_TRUE(isAlmostEqual(5.0, 5.0, 0, 0, 7));
}

TEST(ValueFunctions, TextValidation)
{
    struct Case { const char* text; bool digits; bool integer; bool validDouble; };
    // Empty text and a lone sign pass the integer check yet are no valid double, so passing it
    // does not mean there is a number to convert.
    const Case cases[] = {
        {"", true, true, false}, {"-", false, true, false}, {"+12", false, true, true},
        {"123", true, true, true}, {"1.5", false, false, true}, {"1e3", false, false, true},
        {"1,5", false, false, false}, {"abc", false, false, false}, {" 2.5 ", false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isDigits(c.text), c.digits) << c.text;
        EXPECT_EQ(isInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(isValidDouble(c.text, -1e6, 1e6), c.validDouble) << c.text;
    }
    EXPECT_FALSE(isValidDouble("5", 0, 4));
    EXPECT_TRUE(isValidInt(" 7 ", 0, 10));
    EXPECT_FALSE(isValidInt("11", 0, 10));
    EXPECT_TRUE(isPositiveDouble("0.5", 10));
    EXPECT_FALSE(isPositiveDouble("0", 10));
    EXPECT_TRUE(isValueInRange(3.25, 0, 4));
    EXPECT_FALSE(isValueInRange(4.5, 0, 4));
    EXPECT_DOUBLE_EQ(toDoubleOrZero("12.5"), 12.5);
    EXPECT_DOUBLE_EQ(toDoubleOrZero("x12"), 0.0);
}

TEST(ValueFunctions, RectangleIncludesBoundsAndNaN)
{
    EXPECT_TRUE(isInsideRectangle(0, 0, 0, 0, 1, 1));
    EXPECT_TRUE(isInsideRectangle(1, 1, 0, 0, 1, 1));
    EXPECT_FALSE(isInsideRectangle(1.0001, 0.5, 0, 0, 1, 1));
    // Every comparison with NaN is false, so it counts as inside when a point is rejected only for
    // lying beyond a bound.
    EXPECT_TRUE(isInsideRectangle(std::nan(""), 0.5, 0, 0, 1, 1));
}

TEST(ValueFunctions, RoundToAndLengthUnits)
{
    EXPECT_DOUBLE_EQ(roundTo(2.345, 2), 2.35);
    // Halves go upwards, not away from zero: `std::round` would give -3 here.
    EXPECT_DOUBLE_EQ(roundTo(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(roundTo(1234.5678, 1), 1234.6);

    struct Case { int from; int to; double in; double out; };
    // Codes 0 to 3 behave as metre, kilometre, foot and mile. At 1e-9 the two directions need
    // their own factors: 1 / 0.3048 is 3.280839895, already 5e-9 from the 3.2808399 expected.
    const Case cases[] = {{0, 1, 1500, 1.5}, {1, 0, 1.5, 1500}, {2, 0, 10, 3.048},
                          {3, 2, 1, 5280}, {0, 2, 1, 3.2808399}, {3, 1, 2, 3.218688}};
    for (const Case& c : cases) {
        double value = c.in;
        EXPECT_TRUE(convertLengthUnit(c.from, c.to, value));
        EXPECT_NEAR(value, c.out, 1e-9) << c.from << "->" << c.to;
    }
    double untouched = 7.0;
    // A code outside 0 to 3 on either side returns false and leaves the value as it was.
    EXPECT_FALSE(convertLengthUnit(0, 4, untouched));
    EXPECT_FALSE(convertLengthUnit(-1, 0, untouched));
    EXPECT_DOUBLE_EQ(untouched, 7.0);
}
