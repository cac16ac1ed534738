/*
 * Checks how cell values are changed in place by ModifyData and how ApplySourceData combines them
 * with another stored array. Most tests use a grid of 3 columns and 2 rows, whose cells are
 * numbered row by row from the top left, so cells 0 to 2 have y 15 and cells 3 to 5 have y 5. A
 * test sets the package's current values, runs one operation, then compares the current values,
 * the array stored for the layer and the marks of the cells that took part. An empty stored array
 * means that nothing was written for that key and layer.
 */
#include "core/app/Preferences.h"
#include "core/exchange/ExchangeProject.h"
#include "core/model/ImportTargetArea.h"
#include "core/shapes/ZPolygon2D.h"

#include <QRectF>

#include <cfloat>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// The cell centres of the 3 x 2 grid: (5, 15), (15, 15), (25, 15) / (5, 5), (15, 5), (25, 5).
ZPolygon2D polygonAround(const QString& id, double x0, double y0, double x1, double y1)
{
    // The rectangle is anchored at the larger y, y1, and the polygon reaches from there down to
    // y0, since map y grows upwards while a QRectF starts at its top.
    ZPolygon2D polygon(QRectF(x0, y1, x1 - x0, y1 - y0), 1.0, 1);
    polygon.m_id = id;
    return polygon;
}

TEST(ModifyData, AreaAllInAnyCaseOrAnUnknownKeyIsTheWholeModel)
{
    for (const QString area : {"ALL", "all", "All", "no such polygon"}) {
        SCOPED_TRACE(area.toStdString());
        ExchangeProject project(3, 2, 1);
        // The polygon covers the centre of cell 3 alone. Had the area text matched it, one value
        // would change; instead 10 is added to each of the six.
        project.package->polygons << polygonAround("p1", 0, 0, 10, 10);
        project.package->setCurrentValues({1, 2, 3, 4, 5, 6});
        project.package->ModifyData("MDT_HK", 0, 1, area, 10, -DBL_MAX, DBL_MAX, 0, -1, -1, false, false);
        EXPECT_EQ(project.package->currentValues(), (QList<double>{11, 12, 13, 14, 15, 16}));
        EXPECT_EQ(project.stored("MDT_HK", 0), project.package->currentValues());
        EXPECT_TRUE(project.package->isModified());
    }
}

TEST(ModifyData, PolygonAndValueRangeRestrictTheCells)
{
    ExchangeProject project(3, 2, 1);
    project.package->polygons << polygonAround("left", 0, 0, 20, 20);
    project.package->setCurrentValues({1, 2, 3, 4, std::nan(""), 6});
    // The bounds are inclusive: cells 1 and 3 hold 2 and 4 and are marked. Cell 0 holds 1, below
    // the minimum, and cell 2 holds 3 but has its centre at x 25, outside the polygon. The NaN in
    // cell 4 is marked and replaced by 0 like the others.
    project.package->ModifyData("MDT_HK", 0, 0, "left", 0, 2, 4, 0, -1, -1, false, false);
    // Cells 0 to 4 lie in the polygon; 1 and 4 fall out of the range, a NaN always takes part.
    EXPECT_EQ(project.package->lastModifiedMarks(), (QList<int>{0, 1, 0, 1, 1, 0}));
    EXPECT_EQ(project.package->currentValues().at(1), 0.0);
    EXPECT_EQ(project.package->currentValues().at(4), 0.0);
    EXPECT_EQ(project.package->currentValues().at(0), 1.0);
}

TEST(ModifyData, ViewsAreFoundThroughTheInstalledFinder)
{
    ExchangeProject project(3, 2, 1);
    // The finder is set through a static call and so outlasts this project. The previous one is
    // kept and put back right after the operation, before the result is checked, so that later
    // tests don't meet this one.
    const auto previous = ImportTargetArea::setViewFinder(
        [](const QString& id, std::function<bool(const ZPoint2D&)>& contains) {
            if (id != "view1")
                return false;
            // Centres with y below 10 are those of cells 3 to 5, which is why the first row keeps
            // its ones.
            contains = [](const ZPoint2D& p) { return p.y < 10; };
            return true;
        });
    project.package->setCurrentValues({1, 1, 1, 1, 1, 1});
    project.package->ModifyData("MDT_HK", 0, 3, "view1", 5, -DBL_MAX, DBL_MAX, 0, -1, -1, false, false);
    ImportTargetArea::setViewFinder(previous);
    EXPECT_EQ(project.package->currentValues(), (QList<double>{1, 1, 1, 5, 5, 5}));
}

TEST(ModifyData, DivideByZeroChangesNothingAndMinimumAboveEveryValueStillStores)
{
    ExchangeProject project(3, 2, 1);
    project.package->setCurrentValues({1, 2, 3, 4, 5, 6});
    project.package->setModified(false);
    // Operation 4 divides. With a divisor of 0 no cell is marked, no array is stored and the
    // modified flag stays as it was cleared above.
    project.package->ModifyData("MDT_HK", 0, 4, "all", 0, -DBL_MAX, DBL_MAX, 0, -1, -1, false, false);
    EXPECT_EQ(project.package->lastModifiedMarks(), (QList<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(project.stored("MDT_HK", 0).isEmpty());
    EXPECT_FALSE(project.package->isModified());

    // Operation 5 takes the smaller of the cell's value and 100, so each value stays the same, yet
    // the cells count as modified and the layer is stored.
    project.package->ModifyData("MDT_HK", 0, 5, "all", 100, -DBL_MAX, DBL_MAX, 0, -1, -1, false, false);
    EXPECT_EQ(project.package->lastModifiedMarks(), (QList<int>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(project.stored("MDT_HK", 0), (QList<double>{1, 2, 3, 4, 5, 6}));

    // "None (display only)" marks and writes nothing.
    ExchangeProject display(3, 2, 1);
    // A second project is needed because the first now has a stored layer, and the check below
    // relies on finding none.
    display.package->setCurrentValues({1, 2, 3, 4, 5, 6});
    display.package->ModifyData("MDT_HK", 0, 9, "all", 100, 2, 3, 0, -1, -1, false, false);
    EXPECT_EQ(display.package->lastModifiedMarks(), (QList<int>{0, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(display.stored("MDT_HK", 0).isEmpty());
}

TEST(ModifyData, LayerIndicatorsAreClampedToTheModelsLayers)
{
    ExchangeProject project(3, 2, 3, XEnum::MDT_RCH_IRCH);
    project.package->polygons << polygonAround("first", 0, 10, 10, 20);
    project.package->setCurrentValues({1, 2.5, 7, -2, 3, 2});
    // The polygon holds cell 0 alone, but the clamping to 1..3 reaches the whole array: the 0 put
    // into cell 0 becomes 1, 7 becomes 3 and -2 becomes 1. The fraction in 2.5 is kept.
    project.package->ModifyData("MDT_RCH_IRCH", 0, 0, "first", 0, -DBL_MAX, DBL_MAX, 0, -1, -1, false, false);
    EXPECT_EQ(project.stored("MDT_RCH_IRCH", 0), (QList<double>{1, 2.5, 3, 1, 3, 2}));
}

TEST(ModifyData, IboundChangesReachTheEditBuffer)
{
    ExchangeProject project(3, 2, 1, XEnum::MDT_IBOUND, false);
    // The grid keeps its own copy of the current layer's IBOUND beside the package's values. Both
    // start as ones, so the -1 found there afterwards must have come from the operation.
    project.model->grid().currentLayerIBOUND = {1, 1, 1, 1, 1, 1};
    project.package->setCurrentValues({1, 1, 1, 1, 1, 1});
    project.package->ModifyData("MDT_IBOUND", 0, 3, "all", -1, -DBL_MAX, DBL_MAX, 0, -1, -1, false, false);
    EXPECT_EQ(project.model->grid().currentLayerIBOUND, (QList<double>{-1, -1, -1, -1, -1, -1}));
}

TEST(ApplySourceData, CurrentLayerAndAllLayers)
{
    ExchangeProject project(3, 2, 2);
    project.model->grid().currentLayer = 0;
    project.package->setCurrentValues({1, 1, 1, 1, 1, 1});
    ASSERT_TRUE(project.store("MDT_CellTop", 0, {1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(project.store("MDT_CellTop", 1, {10, 20, 30, 40, 50, 60}));
    // Layer 1 of the source is added to the current layer 0: cell 0 becomes 1 + 10 = 11 and cell 5
    // becomes 1 + 60 = 61.
    ASSERT_TRUE(project.package->ApplySourceData("MDT_CellTop", 1, -1, -1, 1, 0, 0, "all", 0));
    EXPECT_EQ(project.stored("MDT_HK", 0), (QList<double>{11, 21, 31, 41, 51, 61}));

    // "Entire Model" copies layer by layer; a missing destination layer counts as zeros.
    ASSERT_TRUE(project.package->ApplySourceData("MDT_CellTop", -1, -1, -1, 0, 1, 0, "all", 0));
    EXPECT_EQ(project.stored("MDT_HK", 0), (QList<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(project.stored("MDT_HK", 1), (QList<double>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(project.package->currentValues(), project.stored("MDT_HK", 0));

    // A source key with nothing stored fails with one message. The call after it fails because of
    // the destination choice 2, where 0 meant the current layer and 1 the entire model.
    EXPECT_FALSE(project.package->ApplySourceData("MDT_Missing", 0, -1, -1, 0, 0, 0, "all", 0));
    EXPECT_EQ(project.messages, QStringList{"Failed to read the source data from the database"});
    EXPECT_FALSE(project.package->ApplySourceData("MDT_CellTop", 0, -1, -1, 0, 2, 0, "all", 0));
}

TEST(ApplySourceData, TopsFollowIntoTheBottomsAboveWhenAdjusting)
{
    // Declared before the project, which is given its address, so that it is destroyed after the
    // project.
    Preferences preferences;
    preferences.autoAdjustLayerElevation = true;
    ExchangeProject project(3, 2, 2, XEnum::MDT_CellTop);
    project.model->sessionLink().setPreferences(&preferences);
    project.package->setCurrentValues({0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(project.store("MDT_HK", 0, {1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(project.store("MDT_HK", 1, {7, 8, 9, 10, 11, 12}));
    ASSERT_TRUE(project.package->ApplySourceData("MDT_HK", -1, -1, -1, 0, 1, 0, "all", 0));
    // The top of layer 1 becomes the bottom of layer 0. No layer lies below layer 1, so its bottom
    // is left without a stored array.
    EXPECT_EQ(project.stored("MDT_CellBottom", 0), (QList<double>{7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(project.stored("MDT_CellBottom", 1).isEmpty());
}

}  // namespace
