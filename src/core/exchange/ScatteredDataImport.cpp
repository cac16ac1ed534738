/*
 * Opens a data file, has the raster or point reader fill the points and, for a geographic project,
 * converts them to map coordinates. The conversion uses one way for the whole file: the
 * transformation from the projection file if it can be built, otherwise the longitude and latitude
 * formula. Points are converted after the file has been read completely, and the result replaces
 * the whole list.
 */
#include "core/exchange/ScatteredDataImport.h"

#include "core/exchange/ArrayExchangeWriting.h"

#include "core/app/AppGlobals.h"
#include "core/geometry/MapCoordinates.h"
#include "core/interaction/UserInteraction.h"
#include "core/shapes/OgrErrorScope.h"
#include "core/shapes/ProjectionFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <ogr_spatialref.h>

namespace ScatteredDataImport {

namespace {

using Transformation = ProjectionFile::Transformation;

// The transformation from the projection file's system to the map's; null without a usable one.
Transformation transformationFrom(const QString& prjFileName)
{
    OGRSpatialReference source;
    if (!ProjectionFile::read(prjFileName, source))
        return nullptr;
    OgrErrorScope quiet;
    // The map's World Mercator, also before the application has set up its own reference.
    OGRSpatialReference target;
    // The assignment makes a copy, so the axis setting below does not alter the map's own
    // reference.
    if (mapSpatialReferenceValid)
        target = mapSpatialReference();
    else if (target.SetFromUserInput("ESRI:54004") != OGRERR_NONE)
        return nullptr;
    // Keeps x before y; by default GDAL 3 follows the axis order of the system's definition, which
    // may put latitude first.
    target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    // GDAL copies both references, so the locals may go out of scope. The result is null if no
    // transformation between the systems can be built.
    return Transformation(OGRCreateCoordinateTransformation(&source, &target));
}

void toMapCoordinates(const QString& fileName, ArrayExchange::DataPoints& points)
{
    const QString prj = projectionFileOf(fileName);
    Transformation transformation;
    if (QFileInfo::exists(prj)) {
        transformation = transformationFrom(prj);
        // Only a projection file that exists but cannot be used is reported; a missing one leads
        // to the longitude and latitude route silently.
        if (!transformation)
            UserInteraction::warning(
                QCoreApplication::translate("ArrayExchange",
                                            "The file '%1.prj' does not contain\nvalid projection information.")
                    .arg(QFileInfo(fileName).completeBaseName()));
    }
    // A separate list lets failed points drop out while coordinates and values stay paired and in
    // order.
    ArrayExchange::DataPoints converted;
    for (int i = 0; i < points.size(); ++i) {
        double x = points.x.at(i), y = points.y.at(i);
        if (transformation) {
            if (!transformation->Transform(1, &x, &y))
                continue;
        } else {
            double mx = 0.0, my = 0.0;
            // Latitude is passed first, so y precedes x; a result other than 0 means failure.
            if (geodeticToMercator(y, x, QStringLiteral("WGE"), &mx, &my, QStringLiteral("WGE")) != 0)
                continue;
            x = mx;
            y = my;
        }
        converted.append(x, y, points.values.at(i));
    }
    points = converted;
}

}  // namespace

QString projectionFileOf(const QString& fileName)
{
    const QFileInfo info(fileName);
    // Only the last suffix is replaced: "wells.north.csv" leads to "wells.north.prj".
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".prj");
}

Status read(const QString& fileName, int format, bool geographic, ArrayExchange::NoDataMatch match,
            ArrayExchange::DataPoints& points, double* cellWidth, double* cellHeight)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Status::CannotOpen;
    QTextStream in(&file);
    if (format == ArrayExchange::AsciiRaster) {
        if (!ArrayExchange::readAsciiRaster(in, match, points, cellWidth, cellHeight))
            return Status::InvalidRaster;
    } else if (format == ArrayExchange::PointCsv) {
        ArrayExchange::readPointFile(in, points);
    }
    // Covers points the caller already had in the list, as the readers append; pass an empty list
    // to convert this file's points alone. The cell sizes stay in the raster's own units.
    if (geographic)
        toMapCoordinates(fileName, points);
    return Status::Read;
}

}  // namespace ScatteredDataImport
