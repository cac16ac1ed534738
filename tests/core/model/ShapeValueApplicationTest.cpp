/*
 * Checks how values carried by shape records change an array of cell values: the operation codes
 * alone, then polygon records applied one after another, then polyline records averaged per cell.
 * The array calls change the list passed in, so the later polygon calls start from what the
 * earlier ones left.
 */
#include "core/model/ShapeValueApplication.h"
#include "core/shapes/ShapeValues.h"

#include <gtest/gtest.h>

namespace {

const double noValue = ShapeValues::noValue;

cell record(int index, const QString& id, const QList<double>& values)
{
    cell r;
    r.index = index;
    r.id = id;
    r.values = values;
    return r;
}

}  // namespace

TEST(ShapeValueApplicationTest, OperationCodesCombineCellAndShapeValues)
{
    struct Case { int code; double c, v, expected; };
    // The cell is the left operand: code 2 gives 3 - 5 = -2. Codes 5 and 42 leave the cell's 3 as
    // it is.
    const Case cases[] = {
        {0, 3, 5, 5}, {1, 3, 5, 8}, {2, 3, 5, -2}, {3, 3, 5, 15}, {4, 3, 6, 0.5}, {4, 3, 0, 3},
        {5, 3, 5, 3}, {6, 3, 5, 5}, {7, 3, 4, 3.5}, {8, 3, 2, 9}, {42, 3, 5, 3},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ShapeValueApplication::combine(c.code, c.c, c.v), c.expected) << "code " << c.code;
}

TEST(ShapeValueApplicationTest, PolygonRecordsSkipMissingValuesAndCellsOutsideTheArray)
{
    QList<double> values{1, 1, 1, 1};
    const QList<cell> records{
        record(0, "a", {2}), record(0, "b", {3}),  // the second works on what the first left
        record(1, "a", {noValue}), record(2, "a", {}), record(7, "a", {5}), record(3, "a", {0}),
    };
    // Cell 0 becomes 1 + 2 + 3 = 6; index 7 lies past the four cells, and cell 3 just adds 0.
    ShapeValueApplication::applyPolygonRecords(1, records, 0, values);
    EXPECT_EQ(values, QList<double>({6, 1, 1, 1}));

    ShapeValueApplication::applyPolygonRecords(4, records, 0, values);
    EXPECT_EQ(values, QList<double>({1, 1, 1, 1})) << "6 / 2 / 3, and the division by 0 keeps the cell";

    ShapeValueApplication::applyPolygonRecords(0, records, -1, values);
    EXPECT_EQ(values, QList<double>({1, 1, 1, 1})) << "no value index, no change";
}

TEST(ShapeValueApplicationTest, PolylineCellsTakeTheMeanOfTheLastPolylineThere)
{
    QList<double> values{0, 0, 0};
    const QList<cell> records{
        record(0, "a", {2, 10}), record(0, "a", {4, 10}), record(1, "a", {3, 5}),
        record(1, "b", {8, 5}),  // another polyline starts the cell again
        record(2, "a", {noValue, 5}),
    };
    // Value index 0 takes the first number of each record: cell 0 gets (2 + 4) / 2 = 3.
    ShapeValueApplication::applyPolylineRecords(records, 0, true, values);
    EXPECT_EQ(values, QList<double>({3, 8, 0}));

    QList<double> integers{0, 0};
    // The means 2.5 and -2.5 become 3 and -2; rounding away from zero would give -3.
    ShapeValueApplication::applyPolylineRecords({record(0, "a", {2}), record(0, "a", {3}), record(1, "a", {-2}),
                                                 record(1, "a", {-3})},
                                                0, false, integers);
    EXPECT_EQ(integers, QList<double>({3, -2})) << "means of integer arrays round half up";
}
