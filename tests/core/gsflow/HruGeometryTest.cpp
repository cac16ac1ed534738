// The HRUs of a model and their areas, elevations, positions, slopes, aspects and types.
#include "core/gsflow/GsflowTestModel.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

namespace {

// The fixture adds nothing to its base: each test calls makeModel itself, because the lists it
// stores need exactly one value per cell.
class HruGeometry : public GsflowTestModel
{
};

TEST_F(HruGeometry, IdsAreTheDistinctPositiveIndexValuesInOrder)
{
    makeModel(5, 1);
    // Without a stored HRU grid the ids, areas and types come back empty.
    EXPECT_TRUE(GsflowData::getHRUIds(hruOf(*model)).isEmpty());
    EXPECT_TRUE(GsflowData::getHRUAreas(hruOf(*model), false).isEmpty());
    EXPECT_TRUE(GsflowData::getHRUTypes(hruOf(*model)).isEmpty());
    storeHruGrid({0, 3, 1, 3, 2});
    EXPECT_EQ(GsflowData::getHRUIds(hruOf(*model)), (QList<int>{1, 2, 3}));
    // Values of one integer part are one HRU; a cell below 1 is of none.
    storeHruGrid({2.0, 2.5, 0.5, -1, 7});
    EXPECT_EQ(GsflowData::getHRUIds(hruOf(*model)), (QList<int>{2, 7}));
    // 2.0 and 2.5 both have the integer part 2, so HRU 2 covers two cells of 10000 each; 0.5 has
    // the integer part 0 and is left out like -1.
    EXPECT_EQ(GsflowData::getHRUAreas(hruOf(*model), false).value(2), 20000.0);
    EXPECT_EQ(GsflowData::getHRUAreas(hruOf(*model), false).size(), 2);
    // A grid one value short counts as missing.
    storeHruGrid({1, 1, 1, 1});
    EXPECT_TRUE(GsflowData::getHRUIds(hruOf(*model)).isEmpty());
}

TEST_F(HruGeometry, AreasInModelUnitsOrAcres)
{
    makeModel(2, 1);
    storeHruGrid({1, 2});
    EXPECT_EQ(GsflowData::getHRUAreas(hruOf(*model), false).value(1), 10000.0);
    // 10000 square metres are 2.47105 acres. With lengthUnit 0 the same number counts as square
    // feet and is divided by 43560.
    EXPECT_NEAR(GsflowData::getHRUAreas(hruOf(*model), true).value(1), 2.47105, 1e-12);
    model->lengthUnit = 0;
    EXPECT_NEAR(GsflowData::getHRUAreas(hruOf(*model), true).value(2), 10000.0 / 43560.0, 1e-12);
}

TEST_F(HruGeometry, ElevationsAreMediansInTheSettingsUnit)
{
    makeModel(7, 1);
    // HRU 1 holds 10, 30 and 20, median 20. HRU 2 has an even count, 10, 20, 30 and 40 when
    // sorted, so the two middle values are averaged to 25.
    storeHruGrid({1, 1, 1, 2, 2, 2, 2});
    storeSurface({10, 30, 20, 40, 10, 30, 20});
    settings().elev_units = 1;
    QMap<int, double> elevations = GsflowData::getHRUElevations(hruOf(*model), settings().elev_units);
    EXPECT_EQ(elevations.value(1), 20.0);
    EXPECT_EQ(elevations.value(2), 25.0);
    settings().elev_units = 0;
    EXPECT_NEAR(GsflowData::getHRUElevations(hruOf(*model), settings().elev_units).value(2), 25.0 * 3.28084, 1e-9);
    model->lengthUnit = 0;
    settings().elev_units = 1;
    // The factor is 1 / 3.28084, the inverse of the one used above. The exact 0.3048 would differ
    // by about 2e-7 over 20 feet, far outside the tolerance.
    EXPECT_NEAR(GsflowData::getHRUElevations(hruOf(*model), settings().elev_units).value(1), 20.0 * 0.3047999902464003, 1e-12);
}

TEST_F(HruGeometry, SlopeAndAspectOfASurfaceRisingEast)
{
    makeModel(3, 3);
    // The 9s are markers that show whether a call has touched the lists.
    QList<double> slopes{9}, aspects{9};
    EXPECT_FALSE(GsflowData::getHRUSlopeAspect(hruOf(*model), slopes, aspects));
    EXPECT_EQ(slopes, QList<double>{9});  // untouched without HRUs
    storeHruGrid(QVector<double>(9, 1).toList());
    EXPECT_FALSE(GsflowData::getHRUSlopeAspect(hruOf(*model), slopes, aspects));
    // With HRUs but no surface the result is still false, yet the list is now refilled with a zero
    // per HRU. Only the return value tells this from flat ground.
    EXPECT_EQ(slopes, QList<double>{0});
    storeSurface({0, 10, 20, 0, 10, 20, 0, 10, 20});
    ASSERT_TRUE(GsflowData::getHRUSlopeAspect(hruOf(*model), slopes, aspects));
    ASSERT_EQ(aspects.size(), 1);
    // The surface rises 10 per cell of 100, a slope of 0.1. It falls towards the west, hence the
    // aspect of 270.
    EXPECT_NEAR(slopes.first(), 0.1, 1e-12);
    EXPECT_NEAR(aspects.first(), 270.0, 1e-9);
    // The grid's azimuth turns the aspect; the result stays in [0, 360).
    model->ActualGridAzimuth = 0;
    ASSERT_TRUE(GsflowData::getHRUSlopeAspect(hruOf(*model), slopes, aspects));
    EXPECT_NEAR(aspects.first(), 180.0, 1e-9);
    model->ActualGridAzimuth = 300;
    ASSERT_TRUE(GsflowData::getHRUSlopeAspect(hruOf(*model), slopes, aspects));
    // The aspect here is the azimuth plus 180: 300 gives 480, which wraps to 120.
    EXPECT_NEAR(aspects.first(), 120.0, 1e-9);
}

// Two cells facing 350 and 10 degrees face north together, not south.
TEST_F(HruGeometry, AspectsAreAveragedAsDirections)
{
    makeModel(4, 3);
    // HRU 1 is the two middle cells of the middle row, which have neighbours on all four sides;
    // HRU 2 takes the rest.
    storeHruGrid({2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2});
    const double gy = std::cos(10.0 / 57.29577951308232), s = std::sin(10.0 / 57.29577951308232);
    // Along a row: 0, 0, 200 s, -200 s, so that the middle cells' east gradients are +s and -s;
    // rising by 100 gy per row.
    const double rowProfile[4] = {0.0, 0.0, 200 * s, -200 * s};
    QList<double> surface;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            surface << rowProfile[col] + 100 * gy * row;
    storeSurface(surface);
    QList<double> slopes, aspects;
    ASSERT_TRUE(GsflowData::getHRUSlopeAspect(hruOf(*model), slopes, aspects));
    ASSERT_EQ(aspects.size(), 2);
    EXPECT_NEAR(aspects.first(), 0.0, 1e-9);
    // Each cell's slope is sqrt(s * s + gy * gy) = 1, and the mean of the slopes is 1 too. The
    // slope of the averaged gradient would be only gy, about 0.985.
    EXPECT_NEAR(slopes.first(), 1.0, 1e-12);
}

TEST_F(HruGeometry, TypesOfTheCurrentHrusOnly)
{
    makeModel(3, 1);
    storeHruGrid({1, 2, 3});
    EXPECT_EQ(GsflowData::getHRUTypes(hruOf(*model)), (QMap<int, int>{{1, 1}, {2, 1}, {3, 1}}));
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"2", 2}, {"3", 3}, {"9", 2}}, "MDT_GSFLOW_HRUTYPETABLE"));
    EXPECT_EQ(GsflowData::getHRUTypes(hruOf(*model)), (QMap<int, int>{{1, 1}, {2, 2}, {3, 3}}));
    // HRU 9 is stored with type 2 as well but is not in the grid, so it must not raise the count.
    EXPECT_EQ(gsflow().getLakeHRUCount(), 1);
}

// The mean position of an HRU's cell centres agrees with PROJ's own converter.
TEST_F(HruGeometry, LatitudesAndLongitudesAgreeWithCs2cs)
{
    const QString cs2cs = QStandardPaths::findExecutable("cs2cs");
    if (cs2cs.isEmpty())
        GTEST_SKIP() << "cs2cs is not installed";
    makeModel(3, 1);
    model->GridLongitude = 1234567.0;
    model->GridLatitude = 5432100.0;
    // The corners, edges and grid points are recomputed after the origin moves; the check that x
    // exceeds 1.0e6 below proves that the cell centres followed.
    model->grid().discretization->GetModelCorners(true);
    model->grid().discretization->UpdateEdgeCoordinates();
    model->grid().discretization->UpdateGridPoints();
    storeHruGrid({1, 1, 2});
    QString input;
    for (int cell : {0, 1}) {
        double x = 0, y = 0;
        ASSERT_TRUE(model->grid().discretization->GetCellCenter(cell, x, y));
        ASSERT_GT(x, 1.0e6);
        input += QString::number(x, 'f', 6) + ' ' + QString::number(y, 'f', 6) + '\n';
    }
    QProcess process;
    process.start(cs2cs, {"-f", "%.12f", "+proj=merc", "+lat_ts=0", "+lon_0=0", "+k=1", "+x_0=0", "+y_0=0",
                          "+datum=WGS84", "+to", "+proj=longlat", "+datum=WGS84"});
    ASSERT_TRUE(process.waitForStarted());
    process.write(input.toLatin1());
    // cs2cs reads until its input ends, so without closing the channel it would not exit and
    // waitForFinished would time out.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished());
    const QStringList lines = QString::fromLatin1(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    double lon = 0, lat = 0;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        // Longitude comes first in the output. Each of the two cells adds half, which gives the
        // mean position of HRU 1.
        lon += fields.value(0).toDouble() / 2;
        lat += fields.value(1).toDouble() / 2;
    }
    EXPECT_NEAR(GsflowData::getHRULatitudes(hruOf(*model)).value(1), lat, 1e-8);
    EXPECT_NEAR(GsflowData::getHRULongitudes(hruOf(*model)).value(1), lon, 1e-8);
    // Fields that fail to parse count as 0, so this makes sure that the comparison was made with a
    // real position.
    EXPECT_GT(lat, 40.0);
}

}  // namespace
