#include "core/results/ResultFileMessages.h"

#include <QDir>

namespace resultfile {

namespace {

QString shown(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

const char* kLeftOut = "The record is left out.";
const char* kRestLeftOut = "This record and the ones after it are left out.";

}  // namespace

QString recordNumbered(int number, qint64 offset)
{
    return QStringLiteral("record %1 (byte %2)").arg(number).arg(offset);
}

QString recordAt(qint64 offset)
{
    return QStringLiteral("the record at byte %1").arg(offset);
}

QString cutShort(const QString& file, const QString& record, qint64 bytesInFile, qint64 bytesNeeded)
{
    if (bytesNeeded < 0)
        return QStringLiteral("%1: %2 is cut short: the file holds %3 bytes, fewer than its header asks for. %4")
            .arg(shown(file), record)
            .arg(bytesInFile)
            .arg(kLeftOut);
    return QStringLiteral("%1: %2 is cut short: the file holds %3 of its %4 bytes. %5")
        .arg(shown(file), record)
        .arg(bytesInFile)
        .arg(bytesNeeded)
        .arg(kLeftOut);
}

QString invalidGrid(const QString& file, const QString& record, qint64 ncol, qint64 nrow)
{
    return QStringLiteral("%1: %2 has no valid grid size (NCOL %3, NROW %4). %5")
        .arg(shown(file), record)
        .arg(ncol)
        .arg(nrow)
        .arg(kRestLeftOut);
}

QString otherGrid(const QString& file, const QString& record, qint64 ncol, qint64 nrow, int modelColumns, int modelRows)
{
    return QStringLiteral("%1: %2 holds %3 columns and %4 rows, the model %5 and %6. %7")
        .arg(shown(file), record)
        .arg(ncol)
        .arg(nrow)
        .arg(modelColumns)
        .arg(modelRows)
        .arg(kLeftOut);
}

QString otherGrid(const QString& file, const QString& record, qint64 ncol, qint64 nrow, qint64 nlay,
                  int modelColumns, int modelRows, int modelLayers)
{
    return QStringLiteral("%1: %2 holds %3 columns, %4 rows and %5 layers, the model %6, %7 and %8. %9")
        .arg(shown(file), record)
        .arg(ncol)
        .arg(nrow)
        .arg(nlay)
        .arg(modelColumns)
        .arg(modelRows)
        .arg(modelLayers)
        .arg(kLeftOut);
}

QString invalidField(const QString& file, const QString& record, const QString& field, qint64 value)
{
    return QStringLiteral("%1: %2 has %3 %4. %5").arg(shown(file), record, field).arg(value).arg(kRestLeftOut);
}

}  // namespace resultfile
