#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <ogr_core.h>

// Shapefiles written with OGR for the reader tests.
namespace shapefiletest {

struct Field {
    QString name;
    OGRFieldType type;
    int width;
    int precision;
};

struct Layer {
    OGRwkbGeometryType geometryType;
    QList<Field> fields;
    QStringList geometries;    // WKT; empty for a record without geometry
    QList<QStringList> rows;   // one text per field; empty texts stay unset
    QStringList options;       // layer creation options, e.g. "ENCODING="
    int epsg = 0;              // writes a ".prj" when set
};

// Writes path (".shp" and its parts); false when OGR refuses.
bool write(const QString& path, const Layer& layer);

// Overwrites the bytes of field value (record counted from 1) in a ".dbf" with text, left
// aligned and padded with blanks to width.
bool patchDbfField(const QString& dbfPath, int record, int offset, int width, const QByteArray& text);

// Names of the files in folder, sorted.
QStringList filesIn(const QString& folder);

// Registers GDAL's drivers once.
void registerDrivers();

}  // namespace shapefiletest
