#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

// Reading and writing helpers of the polygon and polyline exchange blocks.
namespace ShapeText {

// The tokens of a structured line: commas, white space and tabs separate, empty parts dropped.
QStringList tokens(const QString& line);
QStringList readTokens(QTextStream& in);
// Token `index` as a base-10 integer (0 when it is not one) or as a real; the default when missing.
int intToken(const QStringList& tokens, int index, int defaultValue);
double realToken(const QStringList& tokens, int index, double defaultValue);

// A count line (token 1, default 0). Throws ShapeFormatError when the count is negative.
int readCount(QTextStream& in, const QString& label);
// Extracts exactly `count` numbers (across line ends), then drops the rest of the last number's
// line; nothing when count <= 0. Throws ShapeFormatError when the stream ends or holds no number
// first.
void readNumberRun(QTextStream& in, int count, QList<double>& into, const QString& label);
// Throws ShapeFormatError when the stream has nothing left for one of `count` announced entries.
void requireMoreData(QTextStream& in, int entry, int count, const QString& label);

// The rest of a 1.02 block: named lists that are read and dropped.
void skipLegacyNamedLists(QTextStream& in);

// Reals in the shorter of fixed and scientific notation: "g15" with lower-case, "G12" with
// upper-case exponent letters.
QString g15(double value);
QString G12(double value);
// A count line followed, when the list is not empty, by one line of its values in g15.
void writeCountedLine(QTextStream& out, const QList<double>& values, const char* label);

// Map point <-> (longitude, latitude) in degrees, through the WGS 84 Mercator conversions.
void mapToLongitudeLatitude(const ZPoint2D& point, double& longitude, double& latitude);
ZPoint2D longitudeLatitudeToMap(double longitude, double latitude);

// Line 4 of a block: "width, red, green, blue  --..." (defaults 2 and white; alpha 255).
QString lineStyleText(int width, const QColor& colour);
void readLineStyle(QTextStream& in, int& width, QColor& colour);

// Pads a list with `value` up to `length` entries; a longer list stays as it is.
void padList(QList<double>& list, int length, double value);

}  // namespace ShapeText
