#pragma once

#include "core/values/FlowVector.h"
#include "core/values/HRUVariableSetting.h"
#include "core/values/OSMData.h"
#include "core/values/StatusNote.h"
#include "core/geometry/ZCell3D.h"
#include "core/geometry/ZComplexPolygon2D.h"
#include "core/geometry/ZPoint2D.h"
#include "core/geometry/ZPoint3D.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>

// XML attribute values: the base64 text (standard alphabet, padded, no line breaks) of the value's
// data-stream form. The text carries no type: the attribute's name decides which member reads it.
//
// fromBase64Value returns the default for an empty (absent) attribute only. Damaged text is still
// decoded: numbers whose bytes are missing read as 0 and a container that fails is emptied.

QString toBase64Value(int value);
int fromBase64Value(const QString& text, int defaultValue);
QString toBase64Value(unsigned int value);
unsigned int fromBase64Value(const QString& text, unsigned int defaultValue);
QString toBase64Value(float value);
float fromBase64Value(const QString& text, float defaultValue);
QString toBase64Value(double value);
double fromBase64Value(const QString& text, double defaultValue);
QString toBase64Value(bool value);
bool fromBase64Value(const QString& text, bool defaultValue);
QString toBase64Value(const QString& value);
QString fromBase64Value(const QString& text, const QString& defaultValue);
QString toBase64Value(const QColor& value);
QColor fromBase64Value(const QString& text, const QColor& defaultValue);
QString toBase64Value(const QDateTime& value);
QDateTime fromBase64Value(const QString& text, const QDateTime& defaultValue);
QString toBase64Value(const QImage& value);
QImage fromBase64Value(const QString& text, const QImage& defaultValue);
QString toBase64Value(const QList<int>& value);
QList<int> fromBase64Value(const QString& text, const QList<int>& defaultValue);
QString toBase64Value(const QList<double>& value);
QList<double> fromBase64Value(const QString& text, const QList<double>& defaultValue);
QString toBase64Value(const QList<QPair<double, double>>& value);
QList<QPair<double, double>> fromBase64Value(const QString& text, const QList<QPair<double, double>>& defaultValue);
QString toBase64Value(const QList<bool>& value);
QList<bool> fromBase64Value(const QString& text, const QList<bool>& defaultValue);
QString toBase64Value(const QList<ZPoint2D>& value);
QList<ZPoint2D> fromBase64Value(const QString& text, const QList<ZPoint2D>& defaultValue);
QString toBase64Value(const QList<FlowVector>& value);
QList<FlowVector> fromBase64Value(const QString& text, const QList<FlowVector>& defaultValue);
QString toBase64Value(const QMap<int, int>& value);
QMap<int, int> fromBase64Value(const QString& text, const QMap<int, int>& defaultValue);
QString toBase64Value(const QMap<int, QList<double>>& value);
QMap<int, QList<double>> fromBase64Value(const QString& text, const QMap<int, QList<double>>& defaultValue);
QString toBase64Value(const QMap<QString, int>& value);
QMap<QString, int> fromBase64Value(const QString& text, const QMap<QString, int>& defaultValue);
QString toBase64Value(const QMap<QString, QString>& value);
QMap<QString, QString> fromBase64Value(const QString& text, const QMap<QString, QString>& defaultValue);
QString toBase64Value(const QMap<QString, QList<double>>& value);
QMap<QString, QList<double>> fromBase64Value(const QString& text, const QMap<QString, QList<double>>& defaultValue);
QString toBase64Value(const QMap<QString, QList<QPair<double, double>>>& value);
QMap<QString, QList<QPair<double, double>>> fromBase64Value(const QString& text, const QMap<QString, QList<QPair<double, double>>>& defaultValue);
QString toBase64Value(const QMap<QString, QByteArray>& value);
QMap<QString, QByteArray> fromBase64Value(const QString& text, const QMap<QString, QByteArray>& defaultValue);
QString toBase64Value(const QMap<QString, HRUVariableSetting>& value);
QMap<QString, HRUVariableSetting> fromBase64Value(const QString& text, const QMap<QString, HRUVariableSetting>& defaultValue);
QString toBase64Value(const QMap<QString, OSMData>& value);
QMap<QString, OSMData> fromBase64Value(const QString& text, const QMap<QString, OSMData>& defaultValue);
QString toBase64Value(const QMap<double, QColor>& value);
QMap<double, QColor> fromBase64Value(const QString& text, const QMap<double, QColor>& defaultValue);
QString toBase64Value(const ZPoint2D& value);
ZPoint2D fromBase64Value(const QString& text, const ZPoint2D& defaultValue);
QString toBase64Value(const ZPoint3D& value);
ZPoint3D fromBase64Value(const QString& text, const ZPoint3D& defaultValue);
QString toBase64Value(const ZComplexPolygon2D& value);
ZComplexPolygon2D fromBase64Value(const QString& text, const ZComplexPolygon2D& defaultValue);

// Decode only: the system never writes a cell address as an attribute.
ZCell3D fromBase64Value(const QString& text, const ZCell3D& defaultValue);

QString toBase64Value(const QStringList& value);
// Always decodes: an empty text gives an empty list.
QStringList fromBase64Value(const QString& text);

// Per-period status notes: the base64 text of their XML form (UTF-8), not of a stream.
QString toBase64Value(const QMap<int, StatusNote>& value);
QMap<int, StatusNote> fromBase64Value(const QString& text, const QMap<int, StatusNote>& defaultValue);

// Long lists of doubles (contour coordinates and values): the stream bytes are compressed
// (zlib, Qt's qCompress framing) before the base64 step. Text that does not uncompress gives
// an empty list, as does one that would inflate past 256 MiB or past the size its framing
// records (BoundedInflate).
QString toBase64ValueCompressed(const QList<double>& value);
QList<double> fromBase64ValueCompressed(const QString& text, const QList<double>& defaultValue);

// The numbers, flags and texts records are made of, read from an attribute's text in place
// (QXmlStreamAttributes::value), with the results of the forms above.
int fromBase64Value(QStringView text, int defaultValue);
unsigned int fromBase64Value(QStringView text, unsigned int defaultValue);
float fromBase64Value(QStringView text, float defaultValue);
double fromBase64Value(QStringView text, double defaultValue);
bool fromBase64Value(QStringView text, bool defaultValue);
QString fromBase64Value(QStringView text, const QString& defaultValue);

// A character string would otherwise silently pick the bool member.
QString toBase64Value(const char*) = delete;
QString fromBase64Value(const QString&, const char*) = delete;
