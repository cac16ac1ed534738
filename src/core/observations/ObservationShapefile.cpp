/*
 * Turns observation points into GDAL features, one for the symbol and, if wanted, one for the
 * label text. The exporter collects the matching points, builds a multi-line geometry for each and
 * passes it to addFeature, which attaches the attributes and writes the feature. Geometries are
 * raw GDAL objects whose ownership moves along this path: line into multi-line, multi-line into
 * feature. The cartesian flag is read once and decides the coordinate field names, the lookups by
 * those names and whether a projection file is copied.
 */
#include "core/observations/ObservationShapefile.h"

#include "core/geometry/PlaneRotation.h"
#include "core/shapes/ShapefileExport.h"
#include "core/display/StrokeFont.h"
#include "core/interaction/UserInteraction.h"
#include "core/observations/ObservationSymbol.h"
#include "core/observations/ZObservation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <memory>

namespace {

constexpr int kTextWidth = 255;

// The vertices, each turned back against the map rotation about the point's centre when turned.
OGRLineString* lineString(const QList<ZPoint2D>& points, const ZPoint2D& centre, const PlaneRotation* turned)
{
    // The caller owns the line and hands it on with addGeometryDirectly, which takes it over
    // without a copy.
    auto* line = new OGRLineString();
    for (const ZPoint2D& p : points) {
        const ZPoint2D q = turned ? turned->viewToMapAbout(p, centre) : p;
        line->addPoint(q.x, q.y);
    }
    return line;
}

OGRMultiLineString* symbolGeometry(const ObservationPoint& point, double r, const PlaneRotation& rotation)
{
    auto* lines = new OGRMultiLineString();
    // The test i < 4 below relies on the part order of observationSymbolLines: parts 0 to 3 are
    // the ticks, part 4 is the outline.
    const QList<QList<ZPoint2D>> parts = observationSymbolLines(point.mercator, r);
    for (int i = 0; i < parts.size(); ++i)
        lines->addGeometryDirectly(lineString(parts[i], point.mercator, i < 4 ? &rotation : nullptr));  // the square is not turned
    return lines;
}

OGRMultiLineString* labelGeometry(const ObservationPoint& point, double r, double size, const PlaneRotation& rotation)
{
    auto* lines = new OGRMultiLineString();
    const ZPoint2D& c = point.mercator;
    for (const Stroke& stroke : getTextStrokes(point.label)) {
        QList<ZPoint2D> vertices;
        // The text starts 1.4 r right of the centre, past the tick that ends at 1.25 r. With r =
        // 10 and size = 5, a stroke x of 2 lands at c.x + 24.
        for (int j = 0; j < stroke.x.size() && j < stroke.y.size(); ++j)
            vertices << ZPoint2D(size * stroke.x[j] + c.x + 1.4 * r, size * stroke.y[j] + c.y);
        lines->addGeometryDirectly(lineString(vertices, c, &rotation));
    }
    return lines;
}

bool createFields(OGRLayer* layer, bool cartesian)
{
    struct Spec
    {
        const char* name;
        OGRFieldType type;
        int width;
    };
    // A width of 0 leaves the field's default. The names must match those addFeature looks up
    // under the same cartesian choice.
    const Spec specs[] = {{"ID", OFTInteger, 0},
                          {"Name", OFTString, kTextWidth},
                          {"Label", OFTString, 0},
                          {"Layer", OFTInteger, 0},
                          {cartesian ? "Y" : "Latitude", OFTReal, 0},
                          {cartesian ? "X" : "Longitude", OFTReal, 0},
                          {"Elevation", OFTReal, 0}};
    for (const Spec& spec : specs) {
        OGRFieldDefn field(spec.name, spec.type);
        if (spec.width > 0)
            field.SetWidth(spec.width);
        if (layer->CreateField(&field, TRUE) != OGRERR_NONE)
            return false;
    }
    return true;
}

bool addFeature(OGRLayer* layer, const ObservationPoint& point, OGRGeometry* geometry, bool withLabel,
                bool cartesian)
{
    OGRFeature* feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
    // The feature owns the geometry from here on, so DestroyFeature below frees both, also after a
    // failed CreateFeature.
    feature->SetGeometryDirectly(geometry);
    feature->SetField(feature->GetFieldIndex("ID"), point.PointID + 1);
    feature->SetField(feature->GetFieldIndex("Name"), point.name.left(kTextWidth).toUtf8().constData());
    if (withLabel)
        feature->SetField(feature->GetFieldIndex("Label"), point.label.left(kTextWidth).toUtf8().constData());
    feature->SetField(feature->GetFieldIndex("Layer"), point.Layer + 1);
    feature->SetField(feature->GetFieldIndex(cartesian ? "Y" : "Latitude"), point.geographic.y);
    feature->SetField(feature->GetFieldIndex(cartesian ? "X" : "Longitude"), point.geographic.x);
    feature->SetField(feature->GetFieldIndex("Elevation"), point.elevation);
    const bool added = layer->CreateFeature(feature) == OGRERR_NONE;
    OGRFeature::DestroyFeature(feature);
    return added;
}

}  // namespace

bool exportObservationShapefile(const ZObservation& set, const QString& fileName, int currentLayer,
                                const PlaneRotation& mapRotation)
{
    GDALDataset* dataset = createShapefile(QStringLiteral("obs"), wkbMultiLineString, fileName);
    if (!dataset)
        return false;
    OGRLayer* layer = dataset->GetLayerCount() > 0 ? dataset->GetLayer(dataset->GetLayerCount() - 1) : nullptr;
    const bool cartesian = set.inCartesianProject();
    if (!layer || !createFields(layer, cartesian)) {
        GDALClose(dataset);
        return false;
    }
    // The pointers into set.points hold because the set is not changed during the export. The
    // layer must match exactly, so a point spread over layers (Layer -1) is left out when a
    // 0-based layer is exported.
    QList<const ObservationPoint*> exported;
    for (const ObservationPoint& point : set.points)
        if (point.active && point.Layer == currentLayer)
            exported << &point;
    const double r = set.ObservationPointRadius;
    bool ok = true;
    // The first failure ends both loops, and no geometry is built for the points after it.
    for (int i = 0; ok && i < exported.size(); ++i)
        ok = addFeature(layer, *exported[i], symbolGeometry(*exported[i], r, mapRotation), false, cartesian);
    for (int i = 0; ok && set.LabelVisible && i < exported.size(); ++i)
        ok = addFeature(layer, *exported[i], labelGeometry(*exported[i], r, set.ObservationPointLabelSize, mapRotation),
                        true, cartesian);
    if (!ok)
        UserInteraction::warning(QStringLiteral("Failed to create feature in shapefile.\n"));
    // Closing writes out what is still buffered and releases the dataset, so it comes before the
    // failure return as well.
    GDALClose(dataset);
    if (!ok)
        return false;
    if (!cartesian) {
        // The projection file pairs with the shapefile by its complete base name.
        const QFileInfo info(fileName);
        // For "a.b.shp" the copy is named "a.b.prj". QFile::copy does not overwrite, so an
        // existing file of that name stays.
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/mercator_wgs84.prj"),
                    info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".prj"));
    }
    return true;
}
