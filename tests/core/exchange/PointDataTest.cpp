/*
 * Checks the functions that sample a raster along lines or at points, and the one that filters a
 * point file by a polygon. Each test writes small input files into the project's folder, runs one
 * function and reads its output back, as text lines or as a list of values. The coordinates decide
 * much of the outcome: projects may be Cartesian or geographic, and a point file may carry its own
 * projection. Failures show up as an empty result together with an entry in the project's
 * messages.
 */
#include "core/exchange/ExchangeProject.h"
#include "core/geometry/MapCoordinates.h"
#include "core/shapes/ZPolygon2D.h"

#include <QRectF>

#include <cmath>

#include <ogr_spatialref.h>

#include <gtest/gtest.h>

namespace {

QStringList linesOf(const QString& path)
{
    // The output ends its last line with CR LF too, so splitting leaves an empty piece at the end,
    // which is dropped. An empty file therefore gives an empty list. Other empty lines stay and
    // would show up in the comparisons.
    QStringList lines = QString::fromLatin1(testsupport::readWholeFile(path)).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

ZPolygon2D square(double x0, double y0, double x1, double y1)
{
    // As QRectF takes its upper corner first, the larger y goes in as the start and the height is
    // measured down from it.
    return ZPolygon2D(QRectF(x0, y1, x1 - x0, y1 - y0), 1.0, 1);
}

TEST(DataAlongPolylines, PointsAtTheResolutionThenTheEndWithPlaneChainagesInACartesianProject)
{
    ExchangeProject project(3, 2, 1);
    const QString raster = project.writeText(
        "field.asc", "ncols 2\nnrows 1\nxllcorner 100\nyllcorner 4999995\ncellsize 10\nnodata_value -9999\n3 3\n");
    ZBaseline2D line(1);
    line.Name = "bank, left";
    // Far from the equator, where map and ground lengths of World Mercator differ by a third.
    line.AppendVertex(100.0, 5e6);
    line.AppendVertex(110.5, 5e6);
    project.package->polylines << line;
    // With a length of 10.5 and a step of 2, points come at 0, 2, 4, 6 and 8, and the sixth is the
    // end itself at 10.5; there is none at 10. With the header that makes seven lines.
    project.package->setExtractionResolution(2);
    const QString output = project.path("along.csv");
    ASSERT_TRUE(project.package->WriteDataAlongPolylines(raster, output, {0}));
    const QStringList lines = linesOf(output);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(0), "line#, name, latitude, longitude, distance, data");
    // The distance is column 4, but the quoted name holds a comma of its own and section() splits
    // there as well, so it is found at index 5.
    const QStringList chainages = {"0", "2", "4", "6", "8", "10.5"};
    for (int i = 0; i < chainages.size(); ++i)
        EXPECT_EQ(lines.at(1 + i).section(',', 5, 5), chainages.at(i)) << lines.at(1 + i).toStdString();
    EXPECT_EQ(lines.at(1), "1,\"bank, left\",5000000,100,0,3");
    EXPECT_EQ(lines.at(6), "1,\"bank, left\",5000000,110.5,10.5,3");
}

TEST(DataAlongPolylines, GroundChainagesAndGeographicPositionsInAGeographicProject)
{
    ExchangeProject project(3, 2, 1);
    project.session.coordinateSystemId = 0;
    const QString raster = project.writeText(
        "field.asc", "ncols 2\nnrows 1\nxllcorner -1\nyllcorner -1\ncellsize 1\nnodata_value -9999\n7 7\n");
    ZBaseline2D line(1);
    line.AppendVertex(0.0, 0.0);
    line.AppendVertex(10.5, 0.0);  // at the equator map and ground metres agree
    project.package->polylines << line;
    project.package->setExtractionResolution(2);
    const QString output = project.path("along.csv");
    ASSERT_TRUE(project.package->WriteDataAlongPolylines(raster, output, {0}));
    const QStringList lines = linesOf(output);
    ASSERT_EQ(lines.size(), 7);
    // Fields: number, name, latitude, longitude, chainage, value.
    EXPECT_EQ(lines.at(6).section(',', 4, 5), "10.5,7");
    EXPECT_EQ(lines.at(1).section(',', 2, 4), "0,0,0");
    // On the equator a ground distance in metres becomes degrees by 180 / (pi * radius), so 10.5 m
    // is about 0.0000943 degrees of longitude.
    EXPECT_NEAR(lines.at(6).section(',', 3, 3).toDouble(), 10.5 * 180.0 / (M_PI * 6378137.0), 1e-6);
}

TEST(CropPointFile, PointsOutsideThePolygonAreWritten)
{
    ExchangeProject project(3, 2, 1);
    // The four separators, comma, blank, semicolon and tab, each appear once. (5, 5) and (1, 2)
    // lie in the square and are dropped, the comment and the empty line are skipped, and the
    // output has one form with six significant digits.
    const QString input = project.writeText("points.csv", "# x y value\n5,5,1\n50 50 2.5\n\n1;2;3\n-3\t4\t0.1234567\n");
    const QString output = project.path("cropped.csv");
    ASSERT_TRUE(ZModflowPackage::CropPointFile(input, output, square(0, 0, 10, 10), false));
    EXPECT_EQ(linesOf(output), (QStringList{"50, 50, 2.5", "-3, 4, 0.123457"}));
}

TEST(CropPointFile, ProjectionBesideThePointFileCarriesThePointsIntoTheMap)
{
    ExchangeProject project(3, 2, 1);
    OGRSpatialReference utm;
    ASSERT_EQ(utm.importFromEPSG(32633), OGRERR_NONE);
    char* wkt = nullptr;
    utm.exportToWkt(&wkt);
    // The projection has the base name of the point file, utm, which is how the two are matched.
    // The text from exportToWkt belongs to the caller and is released with CPLFree.
    project.writeText("utm.prj", QByteArray(wkt));
    CPLFree(wkt);
    // UTM 33N: (500000, 0) is longitude 15, latitude 0; (500000, 1000000) lies far north of it.
    const QString input = project.writeText("utm.csv", "500000,0,1\n500000,1000000,2\n");
    double x = 0.0, y = 0.0;
    // The polygon is in map coordinates, so the first point's position is converted by itself to
    // build a square of 100 map units to each side around it. That point is dropped and the second
    // is written in degrees.
    ASSERT_EQ(geodeticToMercator(0.0, 15.0, "WGE", &x, &y, "WGE"), 0);
    const QString output = project.path("cropped.csv");
    ASSERT_TRUE(ZModflowPackage::CropPointFile(input, output, square(x - 100, y - 100, x + 100, y + 100), true));
    const QStringList lines = linesOf(output);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_NEAR(lines.first().section(',', 0, 0).toDouble(), 15.0, 1e-6);
    EXPECT_NEAR(lines.first().section(',', 1, 1).toDouble(), 9.04, 0.01);
    EXPECT_EQ(lines.first().section(',', 2, 2).trimmed(), "2");
    EXPECT_TRUE(project.messages.isEmpty());
}

TEST(RasterAtPoints, NoDataIsLeftOutOnlyWhenExactlyEqual)
{
    ExchangeProject project(3, 2, 1);
    const QString raster = project.writeText(
        "r.asc", "ncols 2\nnrows 1\nxllcorner 0\nyllcorner 0\ncellsize 10\nnodata_value -9999\n-9999 4\n");
    const QList<double> values =
        ZModflowPackage::readESRIAsciiRasterAtPoints(raster, {{0, 5, 5}, {0, 15, 5}}, 1, false);
    // The first point lies on the no-data cell. That cell is left out, so the point takes 4 from
    // the neighbouring cell, as the second point does from its own.
    EXPECT_EQ(values, (QList<double>{4, 4}));
    EXPECT_TRUE(ZModflowPackage::readESRIAsciiRasterAtPoints(project.path("none.asc"), {{0, 1, 1}}, 1, false).isEmpty());
    EXPECT_EQ(project.messages, QStringList{"Could not open the selected file for reading.\n"});
}

}  // namespace
