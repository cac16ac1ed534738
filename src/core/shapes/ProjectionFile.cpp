/*
 * Reads ESRI projection text into a spatial reference and builds the transformation from it to the
 * map's reference. Each step runs under its own OgrErrorScope, so a failure shows only in the
 * result.
 */
#include "core/shapes/ProjectionFile.h"

#include "core/app/AppGlobals.h"
#include "core/files/FileFunctions.h"
#include "core/shapes/OgrErrorScope.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QVector>

#include <ogr_spatialref.h>

void ProjectionFile::TransformationDeleter::operator()(OGRCoordinateTransformation* transformation) const
{
    OGRCoordinateTransformation::DestroyCT(transformation);
}

bool ProjectionFile::read(const QString& path, OGRSpatialReference& reference)
{
    QFile file(path);
    // A pipe or device where the projection file should be is never waited on.
    if (!openRegularFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QList<QByteArray> lines = file.readAll().split('\n');
    // GDAL takes a null-terminated array of C strings. The pointers lead into the buffers of
    // `lines`, which must stay unchanged until the import is done.
    QVector<char*> lineList;
    for (QByteArray& line : lines)
        lineList << line.data();
    lineList << nullptr;
    OgrErrorScope quiet;
    if (reference.importFromESRI(lineList.data()) != OGRERR_NONE)
        return false;
    // Without this, GDAL 3 may follow the authority's axis order, which for many geographic
    // systems puts latitude first.
    reference.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return true;
}

ProjectionFile::Transformation ProjectionFile::transformationToMap(const QString& path)
{
    OGRSpatialReference reference;
    if (!mapSpatialReferenceValid || !read(path, reference))
        return nullptr;
    OgrErrorScope quiet;
    return Transformation(OGRCreateCoordinateTransformation(&reference, &mapSpatialReference()));
}
