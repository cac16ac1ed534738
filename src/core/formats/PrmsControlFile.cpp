#include "core/formats/PrmsControlFile.h"

#include <QDir>
#include <QFile>

namespace {

QString unquoted(QString text)
{
    return text.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
}

}  // namespace

namespace PrmsControlFile {

QList<Entry> read(const QString& folder, const QString& controlFile)
{
    QFile file(QDir(folder).filePath(controlFile));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    while (!file.atEnd())
        lines << QString::fromLatin1(file.readLine()).trimmed();
    QList<Entry> entries;
    for (int i = 0; i + 3 < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1String("####")))
            continue;
        Entry entry;
        entry.name = lines[i + 1].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        const int count = lines[i + 2].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toInt();
        entry.type = lines[i + 3].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toInt();
        for (int v = 0; v < count && i + 4 + v < lines.size() && !lines[i + 4 + v].startsWith(QLatin1String("####")); ++v)
            entry.values << unquoted(lines[i + 4 + v]);
        entries << entry;
    }
    return entries;
}

QString firstValue(const QList<Entry>& entries, const QString& name)
{
    for (const Entry& entry : entries)
        if (entry.name == name)
            return entry.values.value(0);
    return QString();
}

QStringList fileNames(const QList<Entry>& entries)
{
    QStringList names;
    for (const Entry& entry : entries) {
        const bool base = entry.name.endsWith(QLatin1String("BaseFileName"), Qt::CaseInsensitive);
        for (const QString& value : entry.values)
            if (!value.isEmpty())
                names << (base ? value + QLatin1Char('*') : value);
    }
    return names;
}

}  // namespace PrmsControlFile
