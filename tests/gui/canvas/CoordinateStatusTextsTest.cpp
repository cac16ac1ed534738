/*
 * Checks the texts that the status bar shows for a position on the map, in Cartesian, UTM and
 * geographic form, with the model cell under the pointer. shapeGrid fills a small discretization,
 * and the three show functions then write into one shared pair of labels. Because the labels carry
 * over from call to call, the order of the calls matters.
 */
#include "gui/canvas/CoordinateStatusTexts.h"

#include "core/geometry/MapCoordinates.h"
#include "gui/widgets/XStatusBarLabels.h"
#include "core/model/Layer.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <gtest/gtest.h>

namespace {

// Two columns of 10 and three rows of 5 map units, lower-left corner at the origin.
void shapeGrid(ZModflowDiscretization& dis)
{
    dis.NCOL = 2;
    dis.NROW = 3;
    dis.NLAY = 2;
    dis.DELR = {10.0, 10.0};
    dis.DELC = {5.0, 5.0, 5.0};
    dis.layers = {Layer(), Layer()};
    // Both updates take no arguments and work from what dis already holds, so counts and spacings
    // come first.
    dis.UpdateEdgeCoordinates();
    dis.UpdateGridPoints();
}

}  // namespace

TEST(CoordinateStatusTexts, CoordinatesAndModelCellInTheStatusBar)
{
    XStatusBarLabels labels;
    ZModflowData model;
    ZModflowDiscretization dis(model.packageParts());
    shapeGrid(dis);
    model.grid().currentLayer = 1;

    // x 15 lies in the second column (10 to 20) and y 12 in the topmost row (10 to 15), which
    // counts as row 1. Layer index 1 is zero-based and is printed as 2.
    EXPECT_EQ(modelCellText(&model.grid(), 15, 12), "  Cell: (2, 1, 2)");
    EXPECT_EQ(modelCellText(&model.grid(), 25, 12), "");
    EXPECT_EQ(modelCellText(nullptr, 15, 12), "");

    labels.SetCoordinates("stale");
    // The numbers are rounded to whole units, 15.4 to 15 and 12.6 to 13. The "stale" text set
    // before must be gone afterwards.
    showCartesianCoordinates(labels, 15.4, 12.6, &model.grid());
    EXPECT_EQ(labels.m_pCellLabel->text(), "[Cartesian] (X, Y) = (15, 13) Cell: (2, 1, 2)");
    EXPECT_EQ(labels.m_pCoordinateLabel->text(), "");
    showCartesianCoordinates(labels, -3, 2, &model.grid());
    EXPECT_EQ(labels.m_pCellLabel->text(), "[Cartesian] (X, Y) = (-3, 2)");

    showUTMCoordinates(labels, 15, 12, &model.grid());
    EXPECT_EQ(labels.m_pCellLabel->text(), (utmCoordinatesText(15, 12) + " Cell: (2, 1, 2)"));
    EXPECT_TRUE(labels.m_pCellLabel->text().startsWith("[UTM] 31 N: (166"));
    showGeographicCoordinates(labels, 0, 0);
    EXPECT_EQ(labels.m_pCoordinateLabel->text(), "[WGS84] (Lng, Lat) = (0.000000, 0.000000)");
}
