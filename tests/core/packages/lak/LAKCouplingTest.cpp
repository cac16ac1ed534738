// How the lake package joins a lake to the aquifer below it, as MODFLOW-2005's LAK7 makes its
// lake-aquifer interfaces, and the stage bounds it takes for a lake.
#include "core/packages/lak/LAKCoupling.h"

#include <gtest/gtest.h>

namespace {

using Layers = QList<QList<double>>;

TEST(LakeCouplingTest, ALakeIsNamedWhenNoneOfItsColumnsHasAnActiveCellUnderItsLakeCells)
{
    // Two columns; per layer the lake numbers and IBOUND of both.
    const struct {
        const char* what;
        Layers lakes;
        Layers ibound;
        QList<int> named;
    } cases[] = {
        {"over an active cell", {{1, 0}, {0, 0}}, {{0, 1}, {1, 1}}, {}},
        {"down to the bottom layer", {{1, 0}, {1, 0}}, {{0, 1}, {0, 1}}, {1}},
        {"over an inactive cell", {{1, 0}, {0, 0}}, {{0, 1}, {0, 1}}, {1}},
        {"drawn in the bottom layer only", {{0, 0}, {1, 0}}, {{1, 1}, {0, 1}}, {1}},
        {"the only layer", {{1, 0}}, {{0, 1}}, {1}},
        {"one column joined is enough", {{1, 1}, {1, 0}}, {{0, 0}, {0, 1}}, {}},
        {"each lake on its own", {{1, 2}, {0, 2}}, {{0, 0}, {1, 0}}, {2}},
        {"no IBOUND stored counts active", {{1, 0}, {0, 0}}, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LAKCoupling(2, c.lakes, c.ibound).lakesWithNothingBelow(), c.named) << c.what;
}

TEST(LakeCouplingTest, TheStageBoundsAreTheLakesBottomAndTheTopOfItsStageTable)
{
    // Lake 1 fills column 0 down to layer 2 and column 1 in layer 1; lake 2 has no cells.
    const LAKCoupling coupling(2, {{1, 1}, {1, 0}}, {{0, 0}, {0, 1}});
    const Layers bottoms = {{90, 90}, {80, 80}};
    const auto bounds = coupling.stageBounds(1, {100, 130}, bottoms);
    ASSERT_TRUE(bounds);
    EXPECT_DOUBLE_EQ(bounds->minimum, 80) << "the bottom of the deepest lake cell";
    EXPECT_DOUBLE_EQ(bounds->maximum, 80 + 151.0 * 50 / 150) << "one step of the table above the highest top";

    const auto shallow = LAKCoupling(2, {{1, 0}, {0, 0}}, {}).stageBounds(1, {100, 100}, bottoms);
    ASSERT_TRUE(shallow);
    EXPECT_DOUBLE_EQ(shallow->maximum, 90 + 151.0 * 40 / 150) << "a table at least 40 deep";

    EXPECT_FALSE(coupling.stageBounds(2, {100, 130}, bottoms)) << "a lake without cells";
    EXPECT_FALSE(coupling.stageBounds(1, {}, bottoms)) << "no elevations";
}

}  // namespace
