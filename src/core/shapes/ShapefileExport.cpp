/*
 * Clears old shapefile parts, creates new shapefiles through GDAL and fills them with polygons or
 * lines. An export first calls clearShapefileParts, then createShapefile, adds fields and features
 * to the layer and closes the dataset, which puts the data on disk; writeNamedShapesToShapefile
 * does all of this but the clearing. Failed steps that show a message come back as false or null,
 * so callers need no message of their own for them.
 */
#include "core/shapes/ShapefileExport.h"

#include "core/interaction/UserInteraction.h"
#include "platform/FileAttributes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <memory>

namespace {

const QStringList kShapefileSuffixes{"shp", "dbf", "prj", "shx"};
constexpr int kNameWidth = 100;

QFileInfoList shapefileParts(const QString& fileName)
{
    const QFileInfo chosen(fileName);
    QFileInfoList parts;
    for (const QFileInfo& file :
         chosen.dir().entryInfoList({chosen.completeBaseName() + ".*"}, QDir::Files | QDir::Hidden)) {
        // The name pattern also lets through "Wells.old.shp" when "Wells.shp" was chosen; its
        // complete base name is "Wells.old", so the comparison drops it.
        if (kShapefileSuffixes.contains(file.suffix().toLower())
            && file.completeBaseName() == chosen.completeBaseName())
            parts << file;
    }
    return parts;
}

// Read-only is the owner's write permission, whoever runs the program.
bool ownerMayWrite(const QString& path)
{
    return QFile::permissions(path) & QFileDevice::WriteOwner;
}

struct DatasetCloser
{
    // A dataset has to go through GDALClose; with this deleter the handle also closes it on early
    // returns.
    void operator()(GDALDataset* d) const { GDALClose(d); }
};
using DatasetHandle = std::unique_ptr<GDALDataset, DatasetCloser>;

}  // namespace

bool clearShapefileParts(const QString& fileName)
{
    // The parts are all checked before the first is deleted, so one that stays read-only leaves
    // the old files in place.
    for (const QFileInfo& part : shapefileParts(fileName)) {
        if (ownerMayWrite(part.filePath()))
            continue;
        FileAttributes::makeWritable(part.filePath());
        if (!ownerMayWrite(part.filePath())) {
            UserInteraction::warning("One of more files of the selected shapefile with the \nextensions (shp, shx, "
                           "dbf, or prj) are not writable.");
            return false;
        }
    }
    for (const QFileInfo& part : shapefileParts(fileName))
        QFile::remove(part.filePath());
    return true;
}

GDALDataset* createShapefile(const QString& layerName, int geometryType, const QString& fileName)
{
    GDALAllRegister();
    const QString driverName = "ESRI Shapefile";
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName.toUtf8().constData());
    if (!driver) {
        UserInteraction::warning(QString("%1 driver not available.\n").arg(driverName));
        return nullptr;
    }
    // Zero width, height and bands with GDT_Unknown is how GDAL is asked for a vector dataset.
    GDALDataset* dataset = driver->Create(fileName.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr);
    if (!dataset) {
        UserInteraction::warning(QString("Failed to create the shapefile\n%1.\n").arg(fileName));
        return nullptr;
    }
    // No spatial reference is passed, so the driver writes no projection file; that is left to the
    // caller.
    if (!dataset->CreateLayer(layerName.toUtf8().constData(), nullptr,
                              static_cast<OGRwkbGeometryType>(geometryType), nullptr)) {
        UserInteraction::warning("Layer creation failed.\n");
        GDALClose(dataset);
        return nullptr;
    }
    return dataset;
}

void setCellPolygon(OGRFeature& feature, const QList<ZPoint2D>& corners)
{
    OGRLinearRing ring;
    for (const ZPoint2D& corner : corners)
        ring.addPoint(corner.x, corner.y, 0.0);
    // Repeating the first corner closes the ring: 4 corners give 5 points. An empty list has no
    // first corner to repeat.
    if (!corners.isEmpty())
        ring.addPoint(corners.first().x, corners.first().y, 0.0);
    OGRPolygon polygon;
    polygon.addRing(&ring);
    // addRing and SetGeometry both copy, so the ring and the polygon on the stack may go
    // afterwards.
    feature.SetGeometry(&polygon);
}

QString worldMercatorProjectionText()
{
    OGRSpatialReference reference;
    if (reference.SetFromUserInput("ESRI:54004") != OGRERR_NONE)
        return QString();
    char* wkt = nullptr;
    // WKT1_ESRI is the dialect that projection files use. The text is allocated by GDAL and has to
    // be released with CPLFree on both paths below.
    const char* options[] = {"FORMAT=WKT1_ESRI", nullptr};
    if (reference.exportToWkt(&wkt, options) != OGRERR_NONE) {
        CPLFree(wkt);
        return QString();
    }
    const QString text = QString::fromUtf8(wkt);
    CPLFree(wkt);
    return text;
}

bool writeNamedShapesToShapefile(const QString& fileName, const QList<NamedShape>& shapes,
                                 bool asPolygons, bool worldMercator)
{
    DatasetHandle dataset(createShapefile(asPolygons ? "polygon" : "polyline",
                                          asPolygons ? wkbPolygon : wkbLineString, fileName));
    if (!dataset)
        return false;
    OGRLayer* layer = dataset->GetLayer(dataset->GetLayerCount() - 1);
    OGRFieldDefn nameField("Name", OFTString);
    nameField.SetWidth(kNameWidth);
    if (layer->CreateField(&nameField, TRUE) != OGRERR_NONE) {
        UserInteraction::warning("Field creation failed.\n");
        return false;
    }
    for (const NamedShape& shape : shapes) {
        // Built after CreateField, so that its definition already holds the Name field set below.
        OGRFeature feature(layer->GetLayerDefn());
        if (asPolygons) {
            auto ring = std::make_unique<OGRLinearRing>();
            for (const ZPoint2D& p : shape.points)
                ring->addPoint(p.x, p.y);
            if (!shape.points.isEmpty())
                ring->addPoint(shape.points.first().x, shape.points.first().y);
            auto polygon = std::make_unique<OGRPolygon>();
            // The "Directly" calls take ownership, hence the release; the geometry is then freed
            // with the feature.
            polygon->addRingDirectly(ring.release());
            feature.SetGeometryDirectly(polygon.release());
        } else {
            auto line = std::make_unique<OGRLineString>();
            for (const ZPoint2D& p : shape.points)
                line->addPoint(p.x, p.y);
            feature.SetGeometryDirectly(line.release());
        }
        feature.SetField("Name", shape.name.left(kNameWidth).toUtf8().constData());
        if (layer->CreateFeature(&feature) != OGRERR_NONE) {
            UserInteraction::warning("Failed to create feature in shapefile.\n");
            return false;
        }
    }
    // Closing writes the shapefile out, so this comes before the projection file is put beside it.
    dataset.reset();

    if (worldMercator) {
        QFile projection(QFileInfo(fileName).absolutePath() + "/" + QFileInfo(fileName).completeBaseName() + ".prj");
        if (projection.open(QIODevice::WriteOnly | QIODevice::Truncate))
            projection.write(worldMercatorProjectionText().toUtf8());
    }
    return true;
}
