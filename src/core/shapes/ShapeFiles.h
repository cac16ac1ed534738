#pragma once

#include "core/shapes/ZBaseline2D.h"
#include "core/shapes/ZPolygon2D.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QTextStream;

// A package's shapes as stored in the project (one "ObjectData" document per list) and as
// exchange files ("#GV_POLYGONS" / "#GV_POLYLINES", then a version line, a count line and one
// text block per shape). The exchange files are UTF-8 text, whatever the locale.
namespace ShapeFiles {

QByteArray polygonsToDocument(QList<ZPolygon2D>& polygons);
QByteArray polylinesToDocument(QList<ZBaseline2D>& polylines);
// False, with "%1: %2" (reader, parser message) in error and an empty list, on an XML error.
bool polygonsFromDocument(const QByteArray& document, QList<ZPolygon2D>& polygons, QString& error);
bool polylinesFromDocument(const QByteArray& document, QList<ZBaseline2D>& polylines, QString& error);

void writePolygonFile(QTextStream& out, const QList<ZPolygon2D>& polygons);
void writePolylineFile(QTextStream& out, const QList<ZBaseline2D>& polylines);
// Appends the file's shapes. On failure nothing is appended and message holds what the user is
// told ("The selected file is invalid.\n" or "Failed to read data from the selected file.\n"
// followed by the reason).
bool readPolygonFile(QTextStream& in, QList<ZPolygon2D>& polygons, QString& message);
// New polylines carry `valueCount` values per entry.
bool readPolylineFile(QTextStream& in, int valueCount, QList<ZBaseline2D>& polylines, QString& message);

}  // namespace ShapeFiles
