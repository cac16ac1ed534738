/*
 * Checks the table models of the observation editor without a main window: one holds the time
 * series of a point, the other the points themselves. Edits enter as typed text through setData();
 * a refused one returns false and shows a message, which the watcher collects. UpdateTimeValues()
 * and UpdatePoints() turn edited rows back into records, so tests call them before reading the
 * result. A value model linked to a point model also clears the head flag there when head values
 * change.
 */
#include "core/tree/ZObjectData.h"
#include "gui/observations/ObervationPointProxyModel.h"
#include "gui/observations/ObservationPointModel.h"
#include "gui/observations/ObservationValueModel.h"
#include "support/ModalWatcher.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using testsupport::ModalWatcher;

// calculatedValue is left as TimeValue sets it; the sorting test reads it back as -99999.
TimeValue timeValue(double t, double v, double w = 1)
{
    TimeValue value;
    value.elapsedTime = t;
    value.observedValue = v;
    value.weight = w;
    return value;
}

// The model starts with times 3 and 1, out of order on purpose: the table keeps rows as they were
// given, and sorting shows in the series read back. The id "p1" ties the rows to the point of that
// id in a linked point model.
class ObservationValueModelTest : public ::testing::Test
{
protected:
    QString shown(int row, int column) { return model.data(model.index(row, column), Qt::DisplayRole).toString(); }
    bool edit(int row, int column, const QString& text) { return model.setData(model.index(row, column), text); }

    ModalWatcher watcher;
    ObservationValueModel model{"p1", {timeValue(3, 4, 2), timeValue(1, 1e-7)}};
};

TEST_F(ObservationValueModelTest, RefusedEditsSayWhyAndKeepTheCell)
{
    struct Case
    {
        int column;
        QString typed;
        bool accepted;
        QStringList messages;
    };
    const QString takes = "A Time is the simulation time in d since the start of the simulation, a number from 0 up; "
                          "a date or a word is not taken.\n";
    // Set before the edits because the refusal text for times names the unit.
    model.SetTimeUnit("d");
    // Columns are 0 time, 1 value and 2 weight. A negative number is refused for a time but
    // accepted for a value or weight, and a blank time is accepted. "inf" is refused although it
    // can be parsed as a floating-point number.
    const Case cases[] = {
        {0, "-1", false, {"Time must be >= 0.\n" + takes}},
        {0, "abc", false, {"\"abc\" is not a time.\n" + takes}},
        {0, "04/12/2027 00:00:00", false, {"\"04/12/2027 00:00:00\" is not a time.\n" + takes}},
        {0, "inf", false, {"\"inf\" is not a time.\n" + takes}},
        {0, "0", true, {}},
        {0, "  ", true, {}},
        {1, "abc", false, {"\"abc\" is not a number.\nValue must be a numerical value.\n"}},
        {1, "-12.5", true, {}},
        {2, "x", false, {"\"x\" is not a number.\nWeight must be a numerical value.\n"}},
        {2, "-2", true, {}},
        {2, "0", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Messages add up in the watcher, so they are cleared to leave those of this edit.
        watcher.clear();
        // Read anew in each round, because accepted edits change row 0 for the cases after them.
        const QVariant before = model.getValue(model.index(0, c.column));
        EXPECT_EQ(edit(0, c.column, c.typed), c.accepted);
        EXPECT_EQ(watcher.texts(), c.messages);
        if (!c.accepted) {
            EXPECT_EQ(model.getValue(model.index(0, c.column)), before);
        }
    }
}

TEST_F(ObservationValueModelTest, NumbersShowWithTwelveDigitsAndEditWithAll)
{
    EXPECT_EQ(shown(1, 1), "1E-07");
    EXPECT_EQ(model.data(model.index(1, 1), Qt::EditRole).toString(), "1e-07");
    EXPECT_EQ(ObservationValueModel::displayNumber(0.5), "0.5");
    // Seven digits before the point leave five after it: 1234567.89123.
    EXPECT_EQ(ObservationValueModel::displayNumber(1234567.891234567), "1234567.89123");
    EXPECT_EQ(ObservationValueModel::displayNumber(1.5e20), "1.5E+20");
    // As a plain number -99999 is shown like any other, although in a series it stands for a
    // missing value.
    EXPECT_EQ(ObservationValueModel::displayNumber(-99999), "-99999");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Value");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Time");
    model.SetTimeUnit("d");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Time [d]");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::WhatsThisRole).toString(), "Observed value of the selected type.");
}

TEST_F(ObservationValueModelTest, RowsComeBackAsASeriesSortedByTime)
{
    // A count of 0 or below still adds one row: 2 rows become 3 here and 4 after the call with -5.
    model.AppendRows(0);
    EXPECT_EQ(model.rowCount(), 3);
    model.AppendRows(-5);
    EXPECT_EQ(model.rowCount(), 4);
    ASSERT_TRUE(edit(3, 0, ""));
    ASSERT_TRUE(edit(3, 2, ""));  // all three cells blank: left out
    ASSERT_TRUE(model.UpdateTimeValues());
    // Of the four rows, row 2 has nothing but its weight and row 3 is blank, so the two original
    // ones remain.
    ASSERT_EQ(model.GetTimeValues().size(), 2) << "the untouched new row, weight 1 alone, is no observation";
    ASSERT_TRUE(edit(2, 0, "0"));  // a time without value
    ASSERT_TRUE(edit(3, 1, "7"));  // a value without time
    // The series is built by this call; without it GetTimeValues() would still give the two
    // earlier records.
    ASSERT_TRUE(model.UpdateTimeValues());
    const QList<TimeValue> values = model.GetTimeValues();
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values[0].elapsedTime, 0);
    EXPECT_EQ(values[1].elapsedTime, 0);
    // Two rows now share time 0. Taking the smaller and the larger value avoids relying on their
    // order.
    EXPECT_EQ(std::min(values[0].observedValue, values[1].observedValue), -99999) << "a blank value of a timed row";
    EXPECT_EQ(std::max(values[0].observedValue, values[1].observedValue), 7) << "a blank time of a valued row";
    EXPECT_EQ(values[0].weight, 1);
    EXPECT_EQ(values[2].elapsedTime, 1);
    EXPECT_EQ(values[3].elapsedTime, 3);
    EXPECT_EQ(values[3].weight, 2);
    EXPECT_EQ(values[3].calculatedValue, -99999);

    model.ClearData();
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(model.UpdateTimeValues());
    EXPECT_TRUE(model.GetTimeValues().isEmpty());
}

TEST_F(ObservationValueModelTest, ChangedHeadValuesMarkThePointsHeadsOutOfDate)
{
    ObservationPoint p;
    p.id = "p1";
    p.headComputed = true;
    // The third argument makes the project geographic; false makes it Cartesian.
    ObservationPointModel points({{"p1", p}}, nullptr, true);
    model.SetPointModel(&points);
    auto headValid = [&] { return points.getValue(points.index(0, ObservationPointModel::HeadValidColumn)).toBool(); };

    // Type 0 is the head, the one type in this test whose changes affect the head flag.
    model.SetType(0);
    ASSERT_TRUE(edit(0, 2, "5"));
    EXPECT_TRUE(headValid()) << "a weight leaves the calculated heads";
    ASSERT_TRUE(edit(0, 1, "5"));
    EXPECT_FALSE(headValid());

    // Set by hand again, since the edit above cleared it and the next check needs it true.
    points.SetPointValue("p1", ObservationPointModel::HeadValidColumn, true);
    model.SetType(5);  // precipitation
    model.RemoveRow(0);
    EXPECT_TRUE(headValid());
    model.SetType(0);
    // Adding a row counts as a change of the head series, even before a value is typed.
    model.AppendRows(1);
    EXPECT_FALSE(headValid());
}

// Point tables in a geographic project unless a test says otherwise.
class ObservationPointModelTest : public ::testing::Test
{
protected:
    // All three result flags start true so that a test can see them cleared; the position of 10,
    // 10 lies within the allowed degrees.
    static ObservationPoint point(const QString& id, const QString& name, int layer)
    {
        ObservationPoint p;
        p.id = id;
        p.name = name;
        p.Layer = layer;
        p.headComputed = p.drawdownComputed = p.concentrationComputed = true;
        p.geographic = ZPoint2D(10, 10);
        return p;
    }

    QString shown(ObservationPointModel& m, int row, int column)
    {
        return m.data(m.index(row, column), Qt::DisplayRole).toString();
    }

    ModalWatcher watcher;
};

TEST_F(ObservationPointModelTest, EditsAreCheckedWithTheirMessages)
{
    ObservationPointModel m({{"a", point("a", "ABC", 0)}, {"b", point("b", "other", 0)}}, nullptr, true);
    struct Case
    {
        int row, column;
        QString typed;
        QStringList messages;
    };
    // Columns are 1 name, 4 elevation, 5 longitude or X, and 6 latitude or Y. Names are compared
    // without case, so row 1 may not take "abc" while row 0 holds "ABC", yet row 0 may respell its
    // own name. Text that is no number, such as "-", gets the range message for a latitude.
    const Case cases[] = {
        {1, 1, "abc", {"The observation point name is used.\nUnique name is required.\n"}},
        {0, 1, "abc", {}},
        {0, 1, "", {"Name is required.\n"}},
        {0, 6, "85.5", {"Latitude must be between -85 and +85.\n"}},
        {0, 6, "-", {"Latitude must be between -85 and +85.\n"}},
        {0, 6, "", {}},
        {0, 5, "180.5", {"Longitude must be between -180 and +180.\n"}},
        {0, 4, "high", {"Elevation must be a numberic value.\n"}},
        {0, 4, "12.5", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        watcher.clear();
        // A case without messages is one that has to be accepted.
        EXPECT_EQ(m.setData(m.index(c.row, c.column), c.typed), c.messages.isEmpty());
        EXPECT_EQ(watcher.texts(), c.messages);
    }
    // The last accepted case left 12.5 in this cell; elevations are shown with six decimals.
    EXPECT_EQ(shown(m, 0, 4), "12.500000");

    ObservationPointModel cartesian({{"a", point("a", "ABC", 0)}}, nullptr, false);
    watcher.clear();
    EXPECT_TRUE(cartesian.setData(cartesian.index(0, 5), "1e7")) << "X has no range";
    EXPECT_TRUE(watcher.texts().isEmpty());
}

TEST_F(ObservationPointModelTest, LayersShowFromOneAndSpreadPointsAsMultiple)
{
    ObservationPointModel m({{"a", point("a", "A", -1)}, {"b", point("b", "B", 2)}}, nullptr, true);
    EXPECT_EQ(shown(m, 0, 3), "Multiple");
    EXPECT_EQ(shown(m, 1, 3), "3");
    // Row -4 does not exist and is passed over. Layer -1 marks a point spread over several layers,
    // and the change of layer clears the head flag too.
    m.SetLayer({1, -4}, -1);
    EXPECT_EQ(shown(m, 1, 3), "Multiple");
    EXPECT_FALSE(m.getValue(m.index(1, ObservationPointModel::HeadValidColumn)).toBool());
    m.SetLayerProportions({0}, {0.25, 0.75});
    EXPECT_EQ(m.GetLayerProportions(0), (QList<double>{0.25, 0.75}));
    // A row outside the table gives an empty list.
    EXPECT_TRUE(m.GetLayerProportions(-1).isEmpty());
}

TEST_F(ObservationPointModelTest, MovingAPointClearsItsCalculatedValuesOnlyWhenItMoves)
{
    ObservationPointModel m({{"a", point("a", "A", 0)}}, nullptr, true);
    auto flags = [&] {
        return QList<bool>{m.getValue(m.index(0, 8)).toBool(), m.getValue(m.index(0, 9)).toBool(),
                           m.getValue(m.index(0, 10)).toBool()};
    };
    // Writing back the stored latitude succeeds but is no move, so the three flags stay set.
    ASSERT_TRUE(m.setData(m.index(0, 6), m.getValue(m.index(0, 6))));
    EXPECT_EQ(flags(), (QList<bool>{true, true, true}));
    ASSERT_TRUE(m.setData(m.index(0, 6), "11"));
    EXPECT_EQ(flags(), (QList<bool>{false, false, false}));
}

TEST_F(ObservationPointModelTest, RowsBecomePointsAgain)
{
    ObservationPointModel m({{"a", point("a", "A", 1)}, {"b", point("b", "B", 0)}}, nullptr, false);
    // Row -1 is passed over, so row 0 alone is deactivated.
    m.DeactivatePoints({0, -1});
    ASSERT_TRUE(m.setData(m.index(1, 5), "250"));
    ASSERT_TRUE(m.setData(m.index(1, 4), ""));
    // The points are gathered in a map by id, so row 1 replaces row 0 and one point is left, with
    // the name, layer and active state of row 1.
    m.SetPointValue("b", ObservationPointModel::IdColumn, "a");  // two rows of one id: the later wins
    ASSERT_TRUE(m.UpdatePoints());
    const QMap<QString, ObservationPoint> points = m.GetPoints();
    ASSERT_EQ(points.size(), 1);
    const ObservationPoint& p = points["a"];
    EXPECT_EQ(p.name, "B");
    EXPECT_TRUE(p.active);
    EXPECT_EQ(p.Layer, 0);
    EXPECT_EQ(p.elevation, 0) << "an empty elevation";
    EXPECT_EQ(p.geographic.x, 250);
    EXPECT_EQ(p.mercator, p.geographic) << "Cartesian";
    EXPECT_FALSE(p.headComputed) << "the position changed";

    // In the first model the deactivated row was replaced by the other, so the flag is checked in
    // a model with a single point.
    ObservationPointModel first({{"a", point("a", "A", 1)}}, nullptr, true);
    first.DeactivatePoints({0});
    ASSERT_TRUE(first.UpdatePoints());
    EXPECT_FALSE(first.GetPoints()["a"].active);
}

TEST_F(ObservationPointModelTest, AddedPointsGetANameOfTheirOwn)
{
    ObservationPointModel m({}, nullptr, true);
    m.AppendPoint();
    m.AppendPoint();
    ASSERT_EQ(m.rowCount(), 2);
    const QMap<QString, ObservationPoint> points = m.GetPoints();
    // The map is keyed by id, so two entries also prove that the new points have different ids.
    ASSERT_EQ(points.size(), 2);
    // Compared in upper case because the name check ignores case as well.
    EXPECT_NE(points.first().name.toUpper(), points.last().name.toUpper());
    EXPECT_TRUE(points.first().TierBlend.isEmpty()) << "no model, no layers";
    // The status is tested as a bit mask, so other bits may be set beside RowNew.
    EXPECT_EQ(m.rowStatus(1) & XBaseTableModel::RowNew, XBaseTableModel::RowNew);
}

}  // namespace

namespace {

TEST_F(ObservationPointModelTest, ElevationsSortAsTheirTextAndLayersAsNumbers)
{
    ObservationPoint nine = point("a", "A", 1), ten = point("b", "B", -1);
    nine.elevation = 9;
    ten.elevation = 10;
    ObservationPointModel m({{"a", nine}, {"b", ten}}, nullptr, true);
    ObervationPointProxyModel proxy;
    // The proxy takes its rule for each column from this list, so it is handed over before
    // sorting.
    proxy.m_SortTypes = m.m_SortTypes;
    proxy.setSourceModel(&m);
    proxy.sort(ObservationPointModel::ElevationColumn);
    // As text "10.000000" comes before "9.000000", because "1" sorts before "9".
    EXPECT_EQ(proxy.data(proxy.index(0, ObservationPointModel::ElevationColumn)).toString(), "10.000000");
    proxy.sort(ObservationPointModel::LayerColumn);
    // Sorted as numbers, -1 comes before 1, which puts "Multiple" first; as text the "2" shown for
    // layer index 1 would have come first.
    EXPECT_EQ(proxy.data(proxy.index(0, ObservationPointModel::LayerColumn)).toString(), "Multiple");
}

}  // namespace
