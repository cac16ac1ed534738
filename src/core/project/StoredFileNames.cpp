#include "project/StoredFileNames.h"

#include "values/RecordXml.h"

#include <QHash>
#include <QVector>
#include <QXmlStreamReader>

namespace StoredFileNames {

namespace {

QHash<QString, QList<Reader>>& readers()
{
    static QHash<QString, QList<Reader>> registered;
    return registered;
}

}  // namespace

bool add(const QString& rowName, const Reader& reader)
{
    readers()[rowName.toUpper()].append(reader);
    return true;
}

QStringList rowNames()
{
    QStringList names = readers().keys();
    names.sort();
    return names;
}

QList<Name> namesOf(const QString& rowName, const QByteArray& row)
{
    QList<Name> names;
    for (const Reader& reader : readers().value(rowName.toUpper()))
        names += reader(row);
    return names;
}

QString problemOf(const Name& name)
{
    return name.rule ? name.rule(name.name) : EngineNameReading::problem(name.reading, name.name, name.ownName);
}

Reader attributes(std::initializer_list<Attribute> read)
{
    const QVector<Attribute> wanted(read);
    return [wanted](const QByteArray& row) {
        QList<Name> names;
        QXmlStreamReader reader(row);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const Attribute& attribute : wanted) {
                const QString name = RecordXml::valueOf(attributes.value(QLatin1String(attribute.key)), QString());
                if (!name.isEmpty())
                    names.append({QLatin1String(attribute.what), name,
                                  attribute.ownName ? QLatin1String(attribute.ownName) : QString(), attribute.rule,
                                  attribute.reading});
            }
        }
        return names;
    };
}

}  // namespace StoredFileNames
