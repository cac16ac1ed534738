#include "core/project/StoredFileNames.h"

#include "core/values/RecordXml.h"

#include <QHash>
#include <QVector>
#include <QXmlStreamReader>

namespace StoredFileNames {

namespace {

struct Registered {
    QList<Reader> streams;
    QVector<Attribute> attributes;
};

QHash<QString, Registered>& registered()
{
    static QHash<QString, Registered> rows;
    return rows;
}

}  // namespace

Attributes attributes(std::initializer_list<Attribute> read) { return {QVector<Attribute>(read)}; }

bool add(const QString& rowName, const Reader& reader)
{
    registered()[rowName.toUpper()].streams.append(reader);
    return true;
}

bool add(const QString& rowName, const Attributes& read)
{
    registered()[rowName.toUpper()].attributes += read.wanted;
    return true;
}

QStringList rowNames()
{
    QStringList names = registered().keys();
    names.sort();
    return names;
}

const QVector<Attribute>& attributesOf(const QString& rowName)
{
    static const QVector<Attribute> none;
    const auto it = registered().constFind(rowName.toUpper());
    return it == registered().constEnd() ? none : it->attributes;
}

void addNamesOf(const QVector<Attribute>& wanted, const QXmlStreamAttributes& element, QList<Name>& names)
{
    for (const Attribute& attribute : wanted) {
        const QString name = RecordXml::valueOf(element.value(QLatin1String(attribute.key)), QString());
        if (!name.isEmpty())
            names.append({QLatin1String(attribute.what), name,
                          attribute.ownName ? QLatin1String(attribute.ownName) : QString(), attribute.rule,
                          attribute.reading});
    }
}

QList<Name> streamNamesOf(const QString& rowName, const QByteArray& row)
{
    QList<Name> names;
    const auto it = registered().constFind(rowName.toUpper());
    if (it != registered().constEnd())
        for (const Reader& reader : it->streams)
            names += reader(row);
    return names;
}

QList<Name> namesOf(const QString& rowName, const QByteArray& row)
{
    QList<Name> names;
    const QVector<Attribute>& wanted = attributesOf(rowName);
    if (!wanted.isEmpty()) {
        QXmlStreamReader reader(row);
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                addNamesOf(wanted, reader.attributes(), names);
        }
    }
    return names + streamNamesOf(rowName, row);
}

QString problemOf(const Name& name)
{
    return name.rule ? name.rule(name.name) : EngineNameReading::problem(name.reading, name.name, name.ownName);
}

}  // namespace StoredFileNames
