#include "formats/NameFileEntries.h"

#include "formats/FolderEntries.h"
#include "formats/ModflowInputReader.h"
#include "formats/ZModflowArrayRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QStringList>

namespace NameFileEntries {

namespace {

// The words of a line split at commas and blanks, empty words left out.
QStringList partsOf(const QString& simplified)
{
    QStringList parts;
    int start = 0;
    for (int at = 0; at <= simplified.size(); ++at) {
        if (at < simplified.size() && simplified.at(at) != QLatin1Char(',') && !simplified.at(at).isSpace())
            continue;
        if (at > start)
            parts << simplified.mid(start, at - start);
        start = at + 1;
    }
    return parts;
}

// The first `most` words of partsOf's split, as views of the line; how many there are, at most
// `most`. An entry's fields are read without a list of its words.
int leadingParts(QStringView simplified, QStringView* parts, int most)
{
    int count = 0;
    int start = 0;
    for (int at = 0; at <= simplified.size() && count < most; ++at) {
        if (at < simplified.size() && simplified.at(at) != QLatin1Char(',') && !simplified.at(at).isSpace())
            continue;
        if (at > start)
            parts[count++] = simplified.mid(start, at - start);
        start = at + 1;
    }
    return count;
}

QString writtenFileName(QStringView part)
{
    QString name = part.toString();
    name.remove(QLatin1Char('"'));
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

}  // namespace

bool parseLine(const QString& raw, Fields& fields)
{
    fields = Fields();
    fields.line = raw.simplified();
    // The engines take a line for a comment only where "#" is its first character; after blanks
    // it is the type word of an entry.
    if (fields.line.isEmpty() || raw.startsWith(QLatin1Char('#')))
        return false;
    // A word holds no blank (the line is split at them): it is simplified as it stands.
    QStringView parts[3];
    fields.complete = leadingParts(fields.line, parts, 3) == 3;
    if (fields.complete) {
        fields.type = parts[0].toString().toLower();
        fields.unit = parts[1].toString();
        fields.writtenFileName = writtenFileName(parts[2]);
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

void refuseFirstEntryOtherThanList(const ModflowInputReader& reader, const QString& type)
{
    reader.refuse(QStringLiteral("the first entry is %1; the engine stops: \"FIRST ENTRY IN NAME FILE MUST BE "
                                 "\"LIST\".\"")
                      .arg(type.toUpper()));
}

void refuseUnknownType(const ModflowInputReader& reader, const QString& type)
{
    reader.refuse(QStringLiteral("the file type %1 is none the engine knows; it stops: \"ILLEGAL FILE TYPE IN NAME "
                                 "FILE: %1\"")
                      .arg(type.toUpper()));
}

void refuseNegativeUnit(const ModflowInputReader& reader, int unit)
{
    reader.refuse(QStringLiteral("the unit %1 is negative; the engine opens no file on a negative unit, and stops").arg(unit));
}

void refuseIncompleteEntry(const ModflowInputReader& reader, const QString& line)
{
    const QStringList parts = partsOf(line);
    if (parts.size() == 2)
        reader.integer(parts.at(1), QStringLiteral("the unit of the entry"));
    reader.refuse(QStringLiteral("the entry \"%1\" gives no file name; the engine cannot open its file, and stops").arg(line));
}

QString locateListedFile(const QString& folder, const QString& fileName, FolderEntries& listed)
{
    return listed.located(folder, fileName, [&] {
        const QString written = QDir::cleanPath(QDir(folder).absoluteFilePath(fileName));
        if (QFileInfo(written).isFile())
            return written;
        if (QDir::isAbsolutePath(fileName))
            return ZModflowUtility::findFileIgnoringCase(QStringLiteral("/"), fileName, listed);
        return ZModflowUtility::findFileIgnoringCase(folder, fileName, listed);
    });
}

}  // namespace NameFileEntries
