#pragma once

#include <QString>

#include <memory>

class OGRCoordinateTransformation;
class OGRSpatialReference;

// A projection file (".prj") beside a shapefile or a data file: ESRI's text of a spatial
// reference. What GDAL reports while reading one is collected, not printed.
class ProjectionFile
{
public:
    struct TransformationDeleter
    {
        void operator()(OGRCoordinateTransformation* transformation) const;
    };
    using Transformation = std::unique_ptr<OGRCoordinateTransformation, TransformationDeleter>;

    // The file's reference, in the traditional GIS axis order (x east, y north); false when the
    // file cannot be read or GDAL takes no reference from it.
    static bool read(const QString& path, OGRSpatialReference& reference);
    // The transformation from the file's reference into the map's; null when the file gives no
    // reference or the map has none yet.
    static Transformation transformationToMap(const QString& path);
};
