#include "formats/NameFileEntries.h"

#include "formats/ZModflowArrayRecords.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace NameFileEntries {

bool parseLine(const QString& raw, Fields& fields)
{
    fields = Fields();
    fields.line = raw.simplified();
    if (fields.line.isEmpty() || fields.line.startsWith(QLatin1Char('#')))
        return false;
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    const QStringList parts = fields.line.split(separators, Qt::SkipEmptyParts);
    fields.complete = parts.size() >= 3;
    if (fields.complete) {
        fields.type = parts.at(0).simplified().toLower();
        fields.unit = parts.at(1).simplified().toLower();
        fields.fileName =
            parts.at(2).simplified().toLower().remove(QLatin1Char('"')).replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    return true;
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
