#include "core/formats/NameFileEntries.h"

#include "core/formats/FolderEntries.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QVector>

#include <sys/stat.h>

namespace NameFileEntries {

namespace {

// The first `most` words of a line split at commas and blanks (empty words left out), as views of
// the line; how many there are, at most `most`. An entry's fields are read without a list of its
// words.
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

// The file's path as the name file writes it, clean: QDir(folder).absoluteFilePath(fileName)
// cleaned, without a QDir where the folder is absolute already.
QString writtenPath(const QString& folder, const QString& fileName)
{
    if (QDir::isAbsolutePath(fileName))
        return QDir::cleanPath(fileName);
    if (QDir::isAbsolutePath(folder))
        return QDir::cleanPath(folder + QLatin1Char('/') + fileName);
    return QDir::cleanPath(QDir(folder).absoluteFilePath(fileName));
}

// What QFileInfo::isFile answers (a regular file, a link followed), from one stat. A name with a
// null character names no file (the stat would see only its part before it); a resource's path
// (":/...") is Qt's own to answer.
bool isPlainFile(const QString& path)
{
    if (path.startsWith(QLatin1Char(':')))
        return QFileInfo(path).isFile();
    struct stat status;
    return !path.contains(QChar(0)) && ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
           S_ISREG(status.st_mode);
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

QStringList optionWords(const Fields& fields, int count)
{
    QVector<QStringView> parts(3 + count);
    const int found = leadingParts(fields.line, parts.data(), parts.size());
    QStringList words;
    for (int i = 3; i < found; ++i)
        words << parts.at(i).toString().toUpper();
    return words;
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
    // An incomplete entry has fewer than three words: all of them are read.
    QStringView parts[3];
    if (leadingParts(line, parts, 3) == 2)
        reader.integer(parts[1].toString(), QStringLiteral("the unit of the entry"));
    reader.refuse(QStringLiteral("the entry \"%1\" gives no file name; the engine cannot open its file, and stops").arg(line));
}

QString locateListedFile(const QString& folder, const QString& fileName, FolderEntries& listed)
{
    return listed.located(folder, fileName, [&] {
        const QString written = writtenPath(folder, fileName);
        if (isPlainFile(written))
            return written;
        if (QDir::isAbsolutePath(fileName))
            return ZModflowUtility::findFileIgnoringCase(QStringLiteral("/"), fileName, listed);
        return ZModflowUtility::findFileIgnoringCase(folder, fileName, listed);
    });
}

}  // namespace NameFileEntries
