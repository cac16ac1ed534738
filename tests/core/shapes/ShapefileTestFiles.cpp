/*
 * Writes small shapefiles through OGR, damages single bytes of their tables and lists folders, so
 * that tests can build their own input. write() registers the drivers itself, then creates the
 * dataset, its layer, the fields and the records in that order, because OGR needs each step before
 * the next. patchDbfField() works on the finished file without OGR and can therefore store texts
 * that OGR would not write.
 */
#include "ShapefileTestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <memory>

namespace shapefiletest {

void registerDrivers()
{
    // The static's initialiser runs on the first call only, so repeated calls cost nothing.
    static const bool registered = [] {
        GDALAllRegister();
        return true;
    }();
    (void)registered;
}

bool write(const QString& path, const Layer& layer)
{
    registerDrivers();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    if (!driver)
        return false;
    // Closing the dataset flushes it to disk, so the files are complete only after write() has
    // returned, on the early returns too.
    std::unique_ptr<GDALDataset, void (*)(GDALDataset*)> dataset(
        driver->Create(QFile::encodeName(path).constData(), 0, 0, 0, GDT_Unknown, nullptr),
        [](GDALDataset* d) { GDALClose(d); });
    if (!dataset)
        return false;
    OGRSpatialReference reference;
    OGRSpatialReference* referencePointer = nullptr;
    if (layer.epsg) {
        reference.importFromEPSG(layer.epsg);
        referencePointer = &reference;
    }
    // OGR takes a null-terminated array of char pointers; optionBytes owns the text they point to
    // and must outlive CreateLayer.
    QList<QByteArray> optionBytes;
    QVector<char*> options;
    for (const QString& option : layer.options) {
        optionBytes << option.toUtf8();
        options << optionBytes.last().data();
    }
    options << nullptr;
    OGRLayer* ogrLayer = dataset->CreateLayer(QFileInfo(path).completeBaseName().toUtf8().constData(),
                                              referencePointer, layer.geometryType, options.data());
    if (!ogrLayer)
        return false;
    for (const Field& field : layer.fields) {
        OGRFieldDefn definition(field.name.toUtf8().constData(), field.type);
        definition.SetWidth(field.width);
        definition.SetPrecision(field.precision);
        if (ogrLayer->CreateField(&definition) != OGRERR_NONE)
            return false;
    }
    for (int i = 0; i < layer.geometries.size(); ++i) {
        OGRFeature feature(ogrLayer->GetLayerDefn());
        if (!layer.geometries[i].isEmpty()) {
            OGRGeometry* geometry = nullptr;
            const QByteArray wkt = layer.geometries[i].toUtf8();
            if (OGRGeometryFactory::createFromWkt(wkt.constData(), nullptr, &geometry) != OGRERR_NONE)
                return false;
            // The feature takes ownership of the geometry, so it is not freed here.
            feature.SetGeometryDirectly(geometry);
        }
        // value() gives an empty list when there are fewer rows than geometries, which leaves that
        // record's fields unset.
        const QStringList row = layer.rows.value(i);
        for (int f = 0; f < row.size(); ++f) {
            if (!row[f].isEmpty())
                feature.SetField(f, row[f].toUtf8().constData());
        }
        if (ogrLayer->CreateFeature(&feature) != OGRERR_NONE)
            return false;
    }
    return true;
}

bool patchDbfField(const QString& dbfPath, int record, int offset, int width, const QByteArray& text)
{
    QFile file(dbfPath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = file.read(12);
    if (header.size() < 12)
        return false;
    // Both lengths are little-endian 16-bit numbers, at bytes 8 and 10 of the header.
    const int headerLength = quint8(header[8]) | (quint8(header[9]) << 8);
    const int recordLength = quint8(header[10]) | (quint8(header[11]) << 8);
    QByteArray value = text.left(width);
    value.append(QByteArray(width - value.size(), ' '));
    // The offset counts from the start of the record, whose byte 0 is the deletion flag, so the
    // first field has offset 1.
    return file.seek(headerLength + qint64(record - 1) * recordLength + offset) && file.write(value) == width;
}

QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

}  // namespace shapefiletest
