/*
 * Turns a mass budget text file into rows by trying every line and keeping those that start with
 * seven numbers. The explanation for an empty result runs the same reader, so both agree on what
 * counts as a row.
 */
#include "core/transport/MassBudgetFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// A budget row's first seven numbers; false for a heading line or a row cut short.
bool readMassBudgetRow(const QString& line, MassBudgetFile::Row& row)
{
    // Runs of blanks and the line end collapse here, so column widths do not matter.
    const QStringList fields = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() < 7)
        return false;
    double values[7];
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        values[i] = fields.at(i).toDouble(&ok);
        if (!ok)
            return false;
    }
    // The values go in by position, so the order of Row's members must stay that of the file's
    // columns.
    row = {values[0], values[1], values[2], values[3], values[4], values[5], values[6]};
    return true;
}

}  // namespace

QList<MassBudgetFile::Row> MassBudgetFile::rows(const QString& path)
{
    QList<Row> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    while (!file.atEnd()) {
        Row row;
        if (readMassBudgetRow(QString::fromLatin1(file.readLine()), row))
            found << row;
    }
    return found;
}

QString MassBudgetFile::emptyReason(const QString& path)
{
    // Asked first, because rows() returns an empty list for a missing file too.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("The mass budget file \"%1\" does not exist.").arg(path);
    if (!rows(path).isEmpty())
        return QString();
    return QStringLiteral("The mass budget file \"%1\" holds no budget row: the transport run wrote none (did it end "
                          "normally?).")
        .arg(path);
}
