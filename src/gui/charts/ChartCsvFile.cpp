/*
 * Turns a header and rows of text into a delimited file: write() opens the target, passes each
 * cell through field() and reports the outcome as a Result, filling the error text only for
 * Failed.
 */
#include "gui/charts/ChartCsvFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <exception>

namespace ChartCsvFile {

QString field(const QString& text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair goes on: a"b becomes "a""b".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

Result write(const QString& fileName, const QString& header, const QList<QStringList>& rows, QString* error)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isWritable())
        return NotWritable;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return NotWritable;
    try {
        QTextStream out(&file);
        // The header goes out as given, without field(), so the caller supplies its commas.
        out << header << "\r\n";
        for (const QStringList& row : rows) {
            QStringList fields;
            for (const QString& text : row)
                fields << field(text);
            out << fields.join(QLatin1Char(',')) << "\r\n";
        }
        // The stream buffers, so a write error may show only after this flush; the status is read
        // afterwards.
        out.flush();
        if (out.status() != QTextStream::Ok) {
            if (error)
                *error = file.errorString();
            return Failed;
        }
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromLocal8Bit(e.what());
        return Failed;
    }
    return Written;
}

}  // namespace ChartCsvFile
