/*
 * Exports named polylines and polygons to shapefiles and reads them back through OGR, so the
 * checks do not rest on the program's own reader. readShapefile() copies what the tests compare
 * into a ReadBack before it closes the dataset. Other tests cover the removal of an existing
 * shapefile's parts before a new export and the step from drawn shapes to the NamedShape list that
 * the export takes.
 */
#include "core/shapes/ShapefileExport.h"

#include "core/shapes/DrawnShapes.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

namespace {

// The defaults are also the answer for a file that does not open. The width of 0 then makes the
// test with an empty list fail, although its list of names would match.
struct ReadBack
{
    int geometryType = 0;
    QStringList names;
    QList<QList<ZPoint2D>> points;
    int nameWidth = 0;
};

ReadBack readShapefile(const QString& path)
{
    ReadBack result;
    GDALDataset* dataset = static_cast<GDALDataset*>(
        GDALOpenEx(path.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    if (!dataset)
        return result;
    OGRLayer* layer = dataset->GetLayer(0);
    result.geometryType = layer->GetGeomType();
    const int field = layer->GetLayerDefn()->GetFieldIndex("Name");
    if (field >= 0)
        result.nameWidth = layer->GetLayerDefn()->GetFieldDefn(field)->GetWidth();
    for (auto& feature : *layer) {
        result.names << QString::fromUtf8(feature->GetFieldAsString("Name"));
        QList<ZPoint2D> pts;
        const OGRGeometry* g = feature->GetGeometryRef();
        const OGRLineString* line = nullptr;
        // wkbFlatten drops the Z and M variants of a type, so one comparison covers them. A ring
        // is a line string too, which lets both kinds share the loop below; holes are not read.
        if (wkbFlatten(g->getGeometryType()) == wkbPolygon)
            line = g->toPolygon()->getExteriorRing();
        else
            line = g->toLineString();
        for (int i = 0; i < line->getNumPoints(); ++i)
            pts << ZPoint2D(line->getX(i), line->getY(i));
        result.points << pts;
    }
    // The layer and its definitions belong to the dataset and end here, so nothing in the result
    // may point to them.
    GDALClose(dataset);
    return result;
}

// The second name has 130 characters against a field width of 100, so it must come back cut to its
// first 100. Both shapes run clockwise, the direction shapefiles use for outer rings.
const QList<NamedShape> kShapes{
    {"River reach", {{0, 0}, {100, 50}, {250, 75}}},
    {QString(130, 'x'), {{-5, -5}, {-5, 20}, {30, 20}}},
};

}  // namespace

TEST(ShapefileExport, PolylinesAndPolygonsReadBackWithOgr)
{
    struct Case
    {
        bool polygons;
        int geometryType;
        bool closed;
    };
    for (const Case& c : {Case{false, wkbLineString, false}, Case{true, wkbPolygon, true}}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("shapes.shp");
        ASSERT_TRUE(writeNamedShapesToShapefile(path, kShapes, c.polygons, true));
        const ReadBack back = readShapefile(path);
        EXPECT_EQ(back.geometryType, c.geometryType);
        EXPECT_EQ(back.nameWidth, 100);
        EXPECT_EQ(back.names, (QStringList{"River reach", QString(100, 'x')}));
        ASSERT_EQ(back.points.size(), 2);
        for (int s = 0; s < 2; ++s) {
            QList<ZPoint2D> expected = kShapes[s].points;
            // A polygon's ring comes back closed: three points given make four, the last equal to
            // the first.
            if (c.closed)
                expected << expected.first();
            EXPECT_EQ(back.points[s], expected);
        }
        OGRSpatialReference written, mercator;
        const QByteArray prj = testsupport::readWholeFile(dir.filePath("shapes.prj"));
        ASSERT_EQ(written.importFromWkt(prj.constData()), OGRERR_NONE);
        ASSERT_EQ(mercator.SetFromUserInput("ESRI:54004"), OGRERR_NONE);
        // The projections are compared as spatial references, since the same system can be written
        // as differing WKT.
        EXPECT_TRUE(written.IsSame(&mercator));
    }
}

TEST(ShapefileExport, EmptyListGivesValidFileWithoutProjectionInCartesianProjects)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("none.shp");
    // Even with no shapes the file must have its Name field. The last argument is false here, and
    // no prj file may appear.
    ASSERT_TRUE(writeNamedShapesToShapefile(path, {}, false, false));
    const ReadBack back = readShapefile(path);
    EXPECT_EQ(back.nameWidth, 100);
    EXPECT_TRUE(back.names.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("none.prj")));
}

TEST(ShapefileExport, ClearingReplacesEveryPartEvenReadOnlyOnes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wells.shp");
    ASSERT_TRUE(writeNamedShapesToShapefile(path, kShapes, false, true));
    // These two share the base name but are not among the parts to clear, so both have to survive.
    testsupport::writeWholeFile(dir.filePath("wells.txt"), "notes");
    testsupport::writeWholeFile(dir.filePath("wells.shp.xml"), "<metadata/>");
    for (const char* part : {"wells.dbf", "wells.prj"})
        ASSERT_TRUE(QFile::setPermissions(dir.filePath(part), QFileDevice::ReadOwner | QFileDevice::ReadGroup));

    ASSERT_TRUE(clearShapefileParts(path));
    for (const char* part : {"wells.shp", "wells.shx", "wells.dbf", "wells.prj"})
        EXPECT_FALSE(QFile::exists(dir.filePath(part))) << part;
    EXPECT_TRUE(QFile::exists(dir.filePath("wells.txt")));
    EXPECT_TRUE(QFile::exists(dir.filePath("wells.shp.xml")));

    // The new export holds polygons where the old one held lines, so a leftover of the old file
    // would show in the type or the names.
    ASSERT_TRUE(writeNamedShapesToShapefile(path, {kShapes[0]}, true, false));
    const ReadBack back = readShapefile(path);
    EXPECT_EQ(back.names, QStringList{"River reach"});
    EXPECT_EQ(back.geometryType, wkbPolygon);
}

TEST(ShapefileExport, PolylinesAndPolygonsGiveTheirNamesAndPoints)
{
    ZBaseline2D line(1);
    line.Name = "Drain 4";
    line.AppendVertex(0, 0);
    line.AppendVertex(10, 5);
    ZPolygon2D polygon;
    polygon.Name = "Recharge zone";
    polygon.points = {{0, 0}, {4, 0}, {4, 3}};
    const QList<NamedShape> lines = namedShapesOf(QList<ZBaseline2D*>{&line});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].name, "Drain 4");
    // The number of points between a line's ends is left open, while a polygon must give exactly
    // its own points, with no closing point added.
    ASSERT_GE(lines[0].points.size(), 2);
    EXPECT_EQ(lines[0].points.first(), ZPoint2D(0, 0));
    EXPECT_EQ(lines[0].points.last(), ZPoint2D(10, 5));
    const QList<NamedShape> rings = namedShapesOf(QList<ZPolygon2D*>{&polygon});
    ASSERT_EQ(rings.size(), 1);
    EXPECT_EQ(rings[0].name, "Recharge zone");
    EXPECT_EQ(rings[0].points, polygon.points);
}
