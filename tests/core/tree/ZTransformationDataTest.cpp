/*
 * Checks how a transformation moves a point in the x-y plane when translation, scaling and
 * rotation are applied in the order that a code from 0 to 5 selects. A table of cases feeds one
 * parameterised test that fills a record and calls apply(), which changes the coordinates in
 * place. A second test shows that a new record moves nothing under each code.
 */
#include "core/tree/ZTransformationData.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    int order;
    double scale, angle, tx, ty, sx, sy, rx, ry;
    double x, y, expectedX, expectedY;
};

class TransformationCase : public ::testing::TestWithParam<Case> {};

TEST_P(TransformationCase, MapsPoint)
{
    const Case c = GetParam();
    ZTransformationData t;
    t.m_transformationOrder = c.order;
    t.m_scale = c.scale;
    t.m_Angle = c.angle;
    // The third components are 7 throughout; the expected x and y do not depend on them.
    t.translate = {c.tx, c.ty, 7};
    t.m_ScalingCenter = {c.sx, c.sy, 7};
    t.m_RotationCenter = {c.rx, c.ry, 7};
    double x = c.x, y = c.y;
    t.apply(x, y);
    // The cosine of 90 degrees does not come out as exactly 0 in floating point, so rotated points
    // need a tolerance.
    EXPECT_NEAR(x, c.expectedX, 1e-12);
    EXPECT_NEAR(y, c.expectedY, 1e-12);
}

// The second and third cases differ only in order: (1+1)*2 = 4 against 1*2+1 = 3.
INSTANTIATE_TEST_SUITE_P(
    Orders, TransformationCase,
    ::testing::Values(
        // translate (1,2) -> (2,3), scale x2 -> (4,6), rotate 90 -> (-6,4)
        Case{0, 2, 90, 1, 2, 0, 0, 0, 0, 1, 1, -6, 4},
        Case{0, 2, 0, 1, 0, 0, 0, 0, 0, 1, 0, 4, 0},
        Case{4, 2, 0, 1, 0, 0, 0, 0, 0, 1, 0, 3, 0},
        // rotate 90 about (1,0): (2,0) -> (1,1); then translate (0,1) -> (1,2); then scale x3 about (1,0) -> (1,6)
        Case{2, 3, 90, 0, 1, 1, 0, 1, 0, 2, 0, 1, 6},
        // rotate 90 -> (1,1); scale x3 about (1,0) -> (1,3); translate -> (1,4)
        Case{3, 3, 90, 0, 1, 1, 0, 1, 0, 2, 0, 1, 4},
        // translate -> (2,1); rotate 90 about (1,0) -> (0,1); scale x3 about (1,0) -> (-2,3)
        Case{1, 3, 90, 0, 1, 1, 0, 1, 0, 2, 0, -2, 3},
        // scale x3 about (1,0) -> (4,0); rotate 90 about (1,0) -> (1,3); translate -> (1,4)
        Case{5, 3, 90, 0, 1, 1, 0, 1, 0, 2, 0, 1, 4},
        // an unknown order code moves nothing
        Case{6, 3, 90, 5, 5, 1, 0, 1, 0, 2, 0, 2, 0},
        Case{-1, 3, 90, 5, 5, 1, 0, 1, 0, 2, 0, 2, 0}));

TEST(ZTransformationData, DefaultRecordIsIdentityUnderEveryOrder)
{
    // The six texts match the six codes that the loop runs through.
    EXPECT_EQ(ZTransformationData::orderTexts().size(), 6);
    for (int order = 0; order < 6; ++order) {
        ZTransformationData t;
        t.m_transformationOrder = order;
        double x = 123.5, y = -42.25;
        t.apply(x, y);
        EXPECT_DOUBLE_EQ(x, 123.5) << order;
        EXPECT_DOUBLE_EQ(y, -42.25) << order;
    }
}

}  // namespace
