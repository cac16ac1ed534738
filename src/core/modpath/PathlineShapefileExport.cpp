/*
 * Turns the records of a particle-tracking instance into shapefile layers and packs them into a
 * zip archive. Each layer method gathers its records and supplies two callbacks, one building the
 * geometry and one filling the fields of record i; writeLayer runs them for every index and does
 * the GDAL work. Record sets that are empty produce no files. The list of written files passes
 * through all layers and finally tells the archive step what to pack.
 */
#include "core/modpath/PathlineShapefileExport.h"

#include "core/shapes/ShapefileExport.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/modpath/ZModflowPathline.h"

#include <JlCompress.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <functional>

namespace {

// One attribute column of a layer. A width of 0 means that no width is set and the driver's
// default applies.
struct FieldSpec {
    const char* name;
    OGRFieldType type;
    int width = 0;
};

// Names have to match those given to FeatureFields, which finds columns by name. They stay within
// the 10 characters a DBF column name can hold, as "StartLayer" just does. A colour takes 7
// characters, the length of "#rrggbb" from QColor::name().
const QList<FieldSpec> kPointFields = {
    {"ID", OFTInteger},       {"TAG", OFTString, 50}, {"StartDT", OFTDateTime}, {"StartTime", OFTReal},
    {"CurDT", OFTDateTime},   {"CurTime", OFTReal},   {"CurLayer", OFTInteger}, {"CurRow", OFTInteger},
    {"CurColumn", OFTInteger}, {"Color", OFTString, 7},
};
const QList<FieldSpec> kStartingPointFields = {
    {"ID", OFTInteger},         {"TAG", OFTString, 50},   {"StartDT", OFTDateTime}, {"StartTime", OFTReal},
    {"StartLayer", OFTInteger}, {"StartRow", OFTInteger}, {"StartCol", OFTInteger}, {"Color", OFTString, 7},
};
const QList<FieldSpec> kPathlineFields = {
    {"ID", OFTInteger},       {"TAG", OFTString, 50},   {"StartDT", OFTDateTime}, {"EndDT", OFTDateTime},
    {"StartTime", OFTReal},   {"EndTime", OFTReal},     {"StartLayer", OFTInteger}, {"StartRow", OFTInteger},
    {"StartCol", OFTInteger}, {"EndLayer", OFTInteger}, {"EndRow", OFTInteger},     {"EndCol", OFTInteger},
    {"Color", OFTString, 7},
};

// Sets the fields of one feature by name.
class FeatureFields
{
public:
    FeatureFields(OGRFeature* feature, const ZModflowDiscretization& dis) : m_feature(feature), m_dis(dis) {}
    void set(const char* name, int value) { m_feature->SetField(name, value); }
    void set(const char* name, double value) { m_feature->SetField(name, value); }
    // GDAL expects string values in UTF-8.
    void set(const char* name, const QString& value) { m_feature->SetField(name, value.toUtf8().constData()); }
    void setTime(const char* timeName, const char* dateName, double modelTime)
    {
        set(timeName, modelTime);
        // The same moment goes into two columns, once as the model's elapsed time and once as the
        // calendar date-time the discretization derives from it. The final 100 is GDAL's time zone
        // flag for UTC.
        const QDateTime t = m_dis.GetDateTime(modelTime);
        m_feature->SetField(dateName, t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                            t.time().minute(), float(t.time().second()), 100);
    }
    // Cell indices count from 0 in the program and from 1 in the table: layer 0, row 4, column 9
    // is written as 1, 5, 10.
    void setCell(const char* layer, const char* row, const char* column, const ZCell3D& cell)
    {
        set(layer, cell.layer + 1);
        set(row, cell.row + 1);
        set(column, cell.column + 1);
    }

private:
    // Not owned; writeLayer destroys the feature after its fields are set.
    OGRFeature* m_feature;
    const ZModflowDiscretization& m_dis;
};

using GeometryOf = std::function<OGRGeometry*(int index)>;
using FieldsOf = std::function<void(int index, FeatureFields& fields)>;

// One layer: its data source, fields and features; the files it wrote are appended to files.
bool writeLayer(const QString& folder, const QString& baseName, const QString& layerName,
                OGRwkbGeometryType geometryType, const QList<FieldSpec>& fieldSpecs, int count,
                const ZModflowDiscretization& dis, const GeometryOf& geometryOf, const FieldsOf& fieldsOf,
                QStringList& files)
{
    // An empty set returns before the dataset is created, so no empty shapefile is left in the
    // folder.
    if (count == 0)
        return false;
    const QString base = folder + QLatin1Char('/') + baseName;
    GDALDataset* dataset = createShapefile(layerName, geometryType, base + QStringLiteral(".shp"));
    if (!dataset)
        return false;
    OGRLayer* layer = dataset->GetLayerCount() > 0 ? dataset->GetLayer(dataset->GetLayerCount() - 1) : nullptr;
    // From here on a failure only clears ok, which stops the loops but still lets control reach
    // GDALClose.
    bool ok = layer != nullptr;
    for (int i = 0; ok && i < fieldSpecs.size(); ++i) {
        OGRFieldDefn field(fieldSpecs[i].name, fieldSpecs[i].type);
        if (fieldSpecs[i].width > 0)
            field.SetWidth(fieldSpecs[i].width);
        // TRUE allows the driver to adjust a field definition to what the format supports instead
        // of refusing it.
        ok = layer->CreateField(&field, TRUE) == OGRERR_NONE;
    }
    for (int i = 0; ok && i < count; ++i) {
        // The feature takes its columns from the layer definition, so all fields must have been
        // created before this loop.
        OGRFeature* feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        // The feature takes ownership of the geometry, so geometryOf must return a newly allocated
        // object and nobody else may delete it.
        feature->SetGeometryDirectly(geometryOf(i));
        FeatureFields fields(feature, dis);
        fieldsOf(i, fields);
        if (layer->CreateFeature(feature) != OGRERR_NONE) {
            UserInteraction::warning(QStringLiteral("Failed to create feature in shapefile.\n"));
            ok = false;
        }
        // The layer has written the feature's contents by now, so the object is released whether
        // or not that succeeded.
        OGRFeature::DestroyFeature(feature);
    }
    // Closing flushes the files to disk. It has to come before they are listed, because the
    // archive step reads them from there.
    GDALClose(dataset);
    if (!ok)
        return false;
    if (dis.isGeographic()) {
        const QString projection = base + QStringLiteral(".prj");
        // QFile::copy refuses to overwrite, so an existing projection file is removed first. If
        // the copy fails, the layer still counts as written and only the .prj is left off the
        // list.
        QFile::remove(projection);
        if (QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/mercator_wgs84.prj"), projection))
            files << projection;
    }
    for (const char* suffix : {".shp", ".dbf", ".shx"})
        files << base + QLatin1String(suffix);
    return true;
}

// Map x and y are worked out from the cell and the local position, while z is the stored global
// one. The caller takes ownership of the point.
OGRPoint* pointAt(ZModflowDiscretization& dis, const Particle& p)
{
    const ZPoint2D xy = dis.GetPointInCell(p.cell.column, p.cell.row, p.local.x, p.local.y);
    return new OGRPoint(xy.x, xy.y, p.global.z);
}

}  // namespace

QStringList PathlineShapefileExport::writeLayers(const QString& folder)
{
    QStringList files;
    // The layer methods dereference the grid and its discretization without testing them, so this
    // check must come before them.
    if (!m_instance.grid() || !m_instance.grid()->discretization)
        return files;
    // The results of the four calls are ignored on purpose of the list: a layer that is empty or
    // fails adds no files and does not keep the next ones from being written.
    writePathlineLayer(folder, files);
    writeTimeMarkLayer(folder, files);
    writeStartingPointLayer(folder, files);
    writeEndPointLayer(folder, files);
    return files;
}

bool PathlineShapefileExport::writePathlineLayer(const QString& folder, QStringList& files)
{
    ZModflowDiscretization& dis = *m_instance.grid()->discretization;
    // A copy of the map's values gives both callbacks the same index for the same path. They
    // capture it by reference, which works because writeLayer runs them before this method
    // returns.
    const QList<Pathline> paths = m_instance.Pathlines.values();
    const auto geometry = [&](int i) -> OGRGeometry* {
        auto* line = new OGRLineString;
        for (const Particle& v : paths[i].vertices) {
            const ZPoint2D xy = dis.GetPointInCell(v.cell.column, v.cell.row, v.local.x, v.local.y);
            line->addPoint(xy.x, xy.y, v.global.z);
        }
        return line;
    };
    const auto fields = [&](int i, FeatureFields& f) {
        const Pathline& path = paths[i];
        // first() and last() need at least one vertex. A path without any gets an empty line and
        // unset fields.
        if (path.vertices.isEmpty())
            return;
        const Particle& first = path.vertices.first();
        const Particle& last = path.vertices.last();
        f.set("ID", path.particleID);
        f.set("TAG", first.tag);
        // The start is the release time of the particle, the end the time at which the last vertex
        // was reached.
        f.setTime("StartTime", "StartDT", first.releaseElapsedTime);
        f.setTime("EndTime", "EndDT", last.elapsedTime);
        f.setCell("StartLayer", "StartRow", "StartCol", first.cell);
        f.setCell("EndLayer", "EndRow", "EndCol", last.cell);
        f.set("Color", last.color.name());
    };
    return writeLayer(folder, QStringLiteral("pathlines"), QStringLiteral("pathline"), wkbLineString, kPathlineFields,
                      paths.size(), dis, geometry, fields, files);
}

bool PathlineShapefileExport::writeTimeMarkLayer(const QString& folder, QStringList& files)
{
    // The marks come in the key order of their map, which is also the order of their IDs.
    return writePositionLayer(folder, QStringLiteral("timemarks"), QStringLiteral("timemark"),
                              m_instance.TimeMarks.values(), files);
}

bool PathlineShapefileExport::writeStartingPointLayer(const QString& folder, QStringList& files)
{
    ZModflowDiscretization& dis = *m_instance.grid()->discretization;
    const QList<Particle> starts = m_instance.Particles.values();
    const auto fields = [&](int i, FeatureFields& f) {
        const Particle& p = starts[i];
        // Particle numbers start at 0, so particle 0 gets ID 1.
        f.set("ID", p.particleID + 1);
        f.set("TAG", p.tag);
        f.setTime("StartTime", "StartDT", p.releaseElapsedTime);
        f.setCell("StartLayer", "StartRow", "StartCol", p.cell);
        f.set("Color", p.color.name());
    };
    return writeLayer(folder, QStringLiteral("startingpoints"), QStringLiteral("particle"), wkbPoint,
                      kStartingPointFields, starts.size(), dis, [&](int i) { return pointAt(dis, starts[i]); },
                      fields, files);
}

bool PathlineShapefileExport::writeEndPointLayer(const QString& folder, QStringList& files)
{
    return writePositionLayer(folder, QStringLiteral("endpoints"), QStringLiteral("endpoint"),
                              m_instance.EndPoints.values(), files);
}

// Time marks and end points: positions reached at a time, numbered from 1.
bool PathlineShapefileExport::writePositionLayer(const QString& folder, const QString& baseName,
                                                 const QString& layerName, const QList<Particle>& records,
                                                 QStringList& files)
{
    ZModflowDiscretization& dis = *m_instance.grid()->discretization;
    const auto fields = [&](int i, FeatureFields& f) {
        const Particle& p = records[i];
        // The ID is the position in the list and not the particle number; the third record gets 3.
        f.set("ID", i + 1);
        f.set("TAG", p.tag);
        f.setTime("StartTime", "StartDT", p.releaseElapsedTime);
        f.setTime("CurTime", "CurDT", p.elapsedTime);
        f.setCell("CurLayer", "CurRow", "CurColumn", p.cell);
        f.set("Color", p.color.name());
    };
    return writeLayer(folder, baseName, layerName, wkbPoint, kPointFields, records.size(), dis,
                      [&](int i) { return pointAt(dis, records[i]); }, fields, files);
}

bool PathlineShapefileExport::exportArchive(const QString& zipFileName, QString& message)
{
    // The folder and the shapefiles in it are deleted when this object goes out of scope, so
    // packing has to finish within this method.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        message = QStringLiteral("Could not create a temporary folder for the shapefiles.");
        return false;
    }
    const QStringList files = writeLayers(folder.path());
    if (files.isEmpty()) {
        message = QStringLiteral("Failed to export to Shapefile.\nPathlines, particles and time marks are not present.");
        return false;
    }
    // Packing can fail (a full disk, an unwritable folder): the archive is then not there and
    // the person is told so rather than that it was saved.
    if (!JlCompress::compressFiles(zipFileName, files)) {
        message = QStringLiteral("Failed to write the zip file\n%1").arg(zipFileName);
        return false;
    }
    message = QStringLiteral("Shapefile saved successfully.");
    return true;
}
