#include "formats/NameFileEntries.h"

#include "formats/ModflowInputReader.h"
#include "formats/ZModflowArrayRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QRegularExpression>
#include <QStringList>

namespace NameFileEntries {

namespace {

QStringList partsOf(const QString& simplified)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    return simplified.split(separators, Qt::SkipEmptyParts);
}

QString writtenFileName(const QString& part)
{
    return QString(part).remove(QLatin1Char('"')).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

}  // namespace

bool parseLine(const QString& raw, Fields& fields)
{
    fields = Fields();
    fields.line = raw.simplified();
    if (fields.line.isEmpty() || fields.line.startsWith(QLatin1Char('#')))
        return false;
    const QStringList parts = partsOf(fields.line);
    fields.complete = parts.size() >= 3;
    if (fields.complete) {
        fields.type = parts.at(0).simplified().toLower();
        fields.unit = parts.at(1).simplified().toLower();
        fields.writtenFileName = writtenFileName(parts.at(2));
        fields.fileName = fields.writtenFileName.toLower();
    }
    return true;
}

QString fileNameOfUnit(const QString& nameFile, int unit)
{
    QFile file(nameFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    const ModflowInputReader counted(in, nameFile);
    QString raw;
    Fields fields;
    while (ModflowInputReader::nextRecord(in, raw)) {
        bool isNumber = false;
        if (parseLine(raw, fields) && fields.complete && fields.unit.toInt(&isNumber) == unit && isNumber)
            return fields.writtenFileName;
    }
    return QString();
}

QString locateListedFile(const QString& folder, const QString& fileName)
{
    const QString written = QDir::cleanPath(QDir(folder).absoluteFilePath(fileName));
    if (QFileInfo(written).isFile())
        return written;
    if (QDir::isAbsolutePath(fileName))
        return ZModflowUtility::findFileIgnoringCase(QStringLiteral("/"), fileName);
    return ZModflowUtility::findFileIgnoringCase(folder, fileName);
}

}  // namespace NameFileEntries
