#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The comma-delimited data files of the charts: a header line, then one line per table row,
// each ended by CR LF. A field holding a comma, a double quote or a line break is quoted
// (RFC 4180), so a point named "A, B" keeps its six fields.
namespace ChartCsvFile {

enum Result { Written, NotWritable, Failed };

// One field as it is written.
QString field(const QString& text);
Result write(const QString& fileName, const QString& header, const QList<QStringList>& rows, QString* error);

}  // namespace ChartCsvFile
