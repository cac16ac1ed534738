// Stream polylines turned into reaches: one set of reaches per segment, numbered along the line,
// lengths in the model's unit, values from the vertices and layers by the polyline's method.
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include "core/model/SmallGridProject.h"
#include "core/model/ModelDataStore.h"
#include "core/shapes/ZBaseline2D.h"

#include <gtest/gtest.h>

namespace {

const double kNoStreamValue = -999999999.0;

// The 3 x 2 grid of 10 m cells in three layers: top 10, bottoms 5, 0 and -5. Cell 0 is
// inactive in layer 1; cell 5 (column 2, row 1) is inactive in every layer.
class SFR2PolylineReaches : public ::testing::Test
{
protected:
    SFR2PolylineReaches()
    {
        store("MDT_CellTop", 0, {10, 10, 10, 10, 10, 10});
        store("MDT_CellBottom", 0, {5, 5, 5, 5, 5, 5});
        store("MDT_CellBottom", 1, {0, 0, 0, 0, 0, 0});
        store("MDT_CellBottom", 2, {-5, -5, -5, -5, -5, -5});
        store("MDT_IBOUND", 0, {0, 1, 1, 1, 1, 0});
        store("MDT_IBOUND", 1, {1, 1, 1, 1, 1, 0});
        store("MDT_IBOUND", 2, {1, 1, 1, 1, 1, 0});
    }

    static void store(const QString& name, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", name, layer, -1, -1, values));
    }
    // A polyline of the package standing for the segment, with the layer method.
    void addPolyline(const QString& id, int segment, int method = 3)
    {
        ZBaseline2D polyline(16);
        polyline.m_id = id;
        polyline.properties = {double(segment)};
        polyline.AutoLayerMethod = method;
        sfr->polylines.append(polyline);
    }
    // A piece of the polyline in the cell (2-D index): SLOPE ... PN, then the length in metres.
    static cell piece(const QString& id, int index, double strtop = 9, double strthick = 1, double slope = 0.001,
                      double length = 10)
    {
        cell c;
        c.id = id;
        c.index = index;
        c.values = {slope, strtop, strthick, 2.5, 0.3, 0.2, 3.5, 0.01, 2.9, length};
        c.conc = {4.0, kNoStreamValue};
        c.aux1 = {0.5};
        c.aux2 = {0.25};
        c.att1 = 2;
        c.gage = true;
        c.weight = 0.75;
        c.ObsptID = "p7";
        return c;
    }
    QList<const ZModflowSFR2Cell*> reachesOf(int segment) const
    {
        QList<const ZModflowSFR2Cell*> found;
        for (const ZModflowSFR2Cell& r : sfr->Reaches)
            if (r.iseg == segment)
                found << &r;
        return found;
    }

    SmallGridProject project{3};
    ZModflowData& model = *project.model;
    ZModflowSFR2Package* sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
};

TEST_F(SFR2PolylineReaches, APolylineAppliedTwiceLeavesOneSetNumberedFromOne)
{
    addPolyline("a", 4);
    ZModflowSFR2Cell other;
    other.iseg = 9;
    other.ireach = 1;
    sfr->Reaches << other;
    sfr->m_PeriodData.reach_conc.insert(other.reach_id, {1.0});
    const QList<cell> pieces{piece("a", 1), piece("a", 2), piece("a", 4)};
    sfr->ApplyPolylineIntersections(true, pieces, -1);
    const QStringList firstIds{reachesOf(4).at(0)->reach_id, reachesOf(4).at(1)->reach_id};
    sfr->ApplyPolylineIntersections(false, pieces, -1);

    const QList<const ZModflowSFR2Cell*> reaches = reachesOf(4);
    ASSERT_EQ(reaches.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(reaches.at(i)->ireach, i + 1);
    EXPECT_EQ(reachesOf(9).size(), 1);
    EXPECT_EQ(sfr->m_PeriodData.reach_conc.size(), 4);  // the other reach's and the new ones'
    for (const QString& id : firstIds)
        EXPECT_FALSE(sfr->m_PeriodData.reach_conc.contains(id));

    const ZModflowSFR2Cell& r = *reaches.at(2);
    EXPECT_EQ(r.Column, 1);
    EXPECT_EQ(r.Row, 1);
    EXPECT_EQ(r.m_id, "a");
    EXPECT_EQ(r.cellindex2D, 4);
    EXPECT_EQ(r.cellindex3D, 4 + r.Layer * 6);
    EXPECT_EQ(r.rchlen, 10.0);  // a Cartesian map measures in model units
    EXPECT_EQ(r.strhc1, 2.5);
    EXPECT_EQ(r.uhc, 0.01);
    EXPECT_EQ(r.parameterNumber, 2);  // PN 2.9
    EXPECT_TRUE(r.isObservationPoint);
    EXPECT_EQ(r.weight, 0.75);
    EXPECT_EQ(r.observationPointName, "p7");
    EXPECT_EQ(r.boundaryType, 2);
    EXPECT_EQ(r.cinitsf, QList<double>{0.5});
    EXPECT_EQ(r.dispsf, QList<double>{0.25});
    EXPECT_EQ(sfr->m_PeriodData.reach_conc.value(r.reach_id), (QList<double>{4.0, kNoStreamValue}));
    EXPECT_FALSE(sfr->m_PeriodData.boundary_type.contains(r.reach_id));
}

TEST_F(SFR2PolylineReaches, TheSecondPolylineOfASegmentReplacesTheFirstsReaches)
{
    addPolyline("a", 3);
    addPolyline("b", 3);
    sfr->ApplyPolylineIntersections(true, {piece("a", 0), piece("a", 1), piece("a", 2)}, -1);
    sfr->ApplyPolylineIntersections(true, {piece("b", 3), piece("b", 4)}, -1);
    const QList<const ZModflowSFR2Cell*> reaches = reachesOf(3);
    ASSERT_EQ(reaches.size(), 2);
    EXPECT_EQ(reaches.at(0)->m_id, "b");
    EXPECT_EQ(reaches.at(1)->ireach, 2);
}

TEST_F(SFR2PolylineReaches, PiecesWithoutSlopeLengthOrSegmentMakeNoReachAndNoGap)
{
    addPolyline("a", 2);
    addPolyline("zero", 0);
    cell shortValues = piece("a", 1);
    shortValues.values = shortValues.values.mid(0, 8);
    const QList<cell> pieces{piece("a", 0), piece("a", 1, 9, 1, kNoStreamValue), piece("a", 2, 9, 1, 0.001, kNoStreamValue),
                             shortValues,   piece("zero", 3),         piece("lost", 3),
                             piece("a", 4, 9, 1, 0.002, 0.03)};
    sfr->ApplyPolylineIntersections(true, pieces, -1);
    ASSERT_EQ(sfr->Reaches.size(), 2);
    EXPECT_EQ(sfr->Reaches.at(0).ireach, 1);
    EXPECT_EQ(sfr->Reaches.at(1).ireach, 2);
    EXPECT_EQ(sfr->Reaches.at(1).rchlen, 0.03);  // a few centimetres is a reach like any other
}

TEST_F(SFR2PolylineReaches, GroundLengthsOfAGeographicMapInTheModelsUnit)
{
    project.session.coordinateSystemId = 0;
    model.lengthUnit = 0;
    addPolyline("a", 1);
    sfr->ApplyPolylineIntersections(true, {piece("a", 1, 9, 1, 0.001, 100)}, -1);
    ASSERT_EQ(sfr->Reaches.size(), 1);
    EXPECT_DOUBLE_EQ(sfr->Reaches.first().rchlen, 328.0839895013123);

    model.lengthUnit = 2;
    sfr->ApplyPolylineIntersections(true, {piece("a", 1, 9, 1, 0.001, 100)}, -1);
    EXPECT_DOUBLE_EQ(sfr->Reaches.first().rchlen, 10000.0);
}

// Each layer method, with the streambed bottom STRTOP - STRTHICK; the method is the person's
// and stays.
TEST_F(SFR2PolylineReaches, TheLayerFollowsThePolylinesMethod)
{
    struct Case {
        int method;
        int index;
        double strtop;
        int layer;
    };
    model.grid().currentLayer = 2;
    const QList<Case> cases{
        {3, 1, 15, 0},  // above layer 1's top: the highest active layer
        {3, 0, 15, 1},  // ... which is layer 2 where layer 1 is inactive
        {3, 1, 4, 1},   // the first active layer whose bottom lies below 3
        {3, 0, 8, 1},   // layer 1 would hold it but is inactive
        {3, 5, 4, 0},   // no active layer: layer 1
        {2, 1, 4, 1},   // streambed elevation: the layer holding 3
        {2, 1, 15, 0},  // above the top: the highest layer
        {2, 1, -20, 2}, // below the bottom: the lowest layer
        {2, 0, 8, 0},   // whether active or not
        {1, 0, 4, 1},   // highest active layer
        {1, 5, 4, 0},   // none: layer 1
        {0, 1, -20, 2}, // the current layer
    };
    for (const Case& c : cases) {
        sfr->polylines.clear();
        addPolyline("a", 5, c.method);
        sfr->ApplyPolylineIntersections(true, {piece("a", c.index, c.strtop)}, -1);
        ASSERT_EQ(sfr->Reaches.size(), 1);
        EXPECT_EQ(sfr->Reaches.first().Layer, c.layer) << c.method << " " << c.index << " " << c.strtop;
        EXPECT_EQ(sfr->polylines.first().AutoLayerMethod, c.method);
    }
}

TEST_F(SFR2PolylineReaches, AllPolylinesAppliedOneByOne)
{
    auto line = [](const QString& id, int segment, double y) {
        ZBaseline2D polyline(16);
        polyline.m_id = id;
        polyline.properties = {double(segment)};
        for (double x : {1.0, 29.0}) {
            ZVertex2D vertex(x, y, kNoStreamValue, 16);
            vertex.values = {0.001, 9, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
            polyline.vertices.append(vertex);
        }
        return polyline;
    };
    sfr->polylines = {line("a", 1, 15), line("b", 2, 5)};
    sfr->ApplyAllPolylineData(true);
    const QList<const ZModflowSFR2Cell*> first = reachesOf(1);
    const QList<const ZModflowSFR2Cell*> second = reachesOf(2);
    ASSERT_EQ(first.size(), 3);
    ASSERT_EQ(second.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first.at(i)->ireach, i + 1);
        EXPECT_EQ(second.at(i)->ireach, i + 1);
        EXPECT_EQ(first.at(i)->Row, 0);
        EXPECT_EQ(second.at(i)->Column, i);
        EXPECT_NEAR(second.at(i)->rchlen, i == 1 ? 10.0 : 9.0, 1e-9);
    }
}

}  // namespace
