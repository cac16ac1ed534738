/*
 * Checks the choice of a round scale bar length and its label from a raw length, in metric and
 * imperial rows, and the shortened label for model units.
 */
#include "core/display/ScaleBarLengths.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    double raw;
    double length;
    const char* label;
};

}  // namespace

TEST(ScaleBarLengths, MetricRowsApplyWhenTheirThresholdIsExceeded)
{
    // A threshold itself still belongs to the lower row: 1500 gives 1000, 1500.001 gives 2000. The
    // result may exceed the raw length, zero gives the smallest row, and 5e6 stays at 2000 km.
    const Case cases[] = {{1500, 1000, "1000 m"},       {1500.001, 2000, "2000 m"}, {1200, 1000, "1000 m"},
                          {12000, 10000, "10 km"},      {7.5, 5, "5 m"},            {1.5, 1, "1 m"},
                          {0, 1, "1 m"},                {5e6, 2000000, "2000 km"},  {750000.5, 1000000, "1000 km"}};
    for (const Case& c : cases) {
        const ScaleBarLength result = metricScaleLength(c.raw);
        EXPECT_DOUBLE_EQ(result.length, c.length) << c.raw;
        EXPECT_EQ(result.label, QLatin1String(c.label)) << c.raw;
    }
}

TEST(ScaleBarLengths, ImperialRowsSwitchFromFeetToMiles)
{
    // Lengths stay in feet under a mile label: 10 mi is 10 * 5280 = 52800.
    const Case cases[] = {{3500, 2000, "2000 ft"}, {3500.5, 5280, "1 mi"}, {40000, 52800, "10 mi"},
                          {1, 1, "1 ft"},          {8e6, 10560000, "2000 mi"}};
    for (const Case& c : cases) {
        const ScaleBarLength result = imperialScaleLength(c.raw);
        EXPECT_DOUBLE_EQ(result.length, c.length) << c.raw;
        EXPECT_EQ(result.label, QLatin1String(c.label)) << c.raw;
    }
}

TEST(ScaleBarLengths, ModelUnitLabelDropsTheUnitLetter)
{
    EXPECT_EQ(cartesianScaleLabel(QStringLiteral("500 m")), QStringLiteral("500"));
    // Only the final letter goes, so the k of km remains.
    EXPECT_EQ(cartesianScaleLabel(QStringLiteral("10 km")), QStringLiteral("10 k"));
    EXPECT_EQ(cartesianScaleLabel(metricScaleLength(1200).label), QStringLiteral("1000"));
}
