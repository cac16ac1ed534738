/*
 * Keeps a registry, by row name, of the fields that hold file names, and judges stored or entered
 * values against it. The add calls fill it, either with attributes read straight from the row's
 * XML or with a reader and the fields that reader may report. namesOf later runs both over a row's
 * bytes and yields Name entries, which problemOf judges; entryProblem and enter put a single typed
 * value through the same judgement. Registration has to come before any lookup of that row.
 */
#include "core/project/StoredFileNames.h"

#include "core/files/ProjectPaths.h"
#include "core/values/RecordXml.h"

#include <QHash>
#include <QVector>
#include <QXmlStreamReader>

namespace StoredFileNames {

namespace {

struct Registered {
    QList<Reader> streams;
    QVector<Attribute> attributes;
    QVector<Attribute> fields;  // those the stream readers read
};

const Attribute* declaredField(const Registered& row, const char* key)
{
    for (const QVector<Attribute>* declared : {&row.attributes, &row.fields})
        for (const Attribute& field : *declared)
            if (qstrcmp(field.key, key) == 0)
                return &field;
    return nullptr;
}

Name nameOf(const Attribute& field, const QString& value)
{
    // The own name is the value itself where the program names the file, else the declared one,
    // else empty.
    const QString ownName = field.namedByTheProgram ? value : field.ownName ? QLatin1String(field.ownName) : QString();
    return {QLatin1String(field.what), value, ownName, field.rule, field.reading, QLatin1String(field.key)};
}

QHash<QString, Registered>& registered()
{
    // Built on the first call, so add works even while other files' static objects are still being
    // initialised.
    static QHash<QString, Registered> rows;
    return rows;
}

}  // namespace

Attributes attributes(std::initializer_list<Attribute> read) { return {QVector<Attribute>(read)}; }

bool add(const QString& rowName, const Attributes& fields, const Reader& reader)
{
    // Names are upper-cased here and in the lookups, so "mnw1" and "MNW1" share one entry, and
    // repeated calls add to it.
    Registered& row = registered()[rowName.toUpper()];
    row.streams.append(reader);
    row.fields += fields.wanted;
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
    // QHash gives its keys in no fixed order; sorting keeps this list and declared() steady
    // between runs.
    names.sort();
    return names;
}

QList<Declared> declared()
{
    QList<Declared> all;
    for (const QString& row : rowNames()) {
        const Registered& registration = registered().value(row);
        for (const QVector<Attribute>* fields : {&registration.attributes, &registration.fields})
            for (const Attribute& field : *fields)
                all.append({row, field});
    }
    return all;
}

QString entryProblem(const QString& rowName, const char* key, const QString& value)
{
    const auto it = registered().constFind(rowName.toUpper());
    const Attribute* field = it == registered().constEnd() ? nullptr : declaredField(*it, key);
    Q_ASSERT_X(field, "StoredFileNames::entryProblem", key);
    if (!field || value.isEmpty())
        return QString();
    return problemOf(nameOf(*field, value));
}

QString enter(const QString& rowName, const char* key, const QString& value, QString& member)
{
    const QString problem = entryProblem(rowName, key, value);
    // A refused value leaves the member as it was; an empty one is accepted and clears it.
    if (problem.isEmpty())
        member = value;
    return problem;
}

QString ownFileNameProblem(const QString& name)
{
    return ProjectPaths::fileNameProblem(name, name);
}

const QVector<Attribute>& attributesOf(const QString& rowName)
{
    // The result refers to this shared empty list or into the registry itself, so don't hold it
    // across a later add.
    static const QVector<Attribute> none;
    const auto it = registered().constFind(rowName.toUpper());
    return it == registered().constEnd() ? none : it->attributes;
}

void addNamesOf(const QVector<Attribute>& wanted, const QXmlStreamAttributes& element, QList<Name>& names)
{
    for (const Attribute& attribute : wanted) {
        const QString name = RecordXml::valueOf(element.value(QLatin1String(attribute.key)), QString());
        if (!name.isEmpty())
            names.append(nameOf(attribute, name));
    }
}

QList<Name> streamNamesOf(const QString& rowName, const QByteArray& row)
{
    QList<Name> names;
    const auto it = registered().constFind(rowName.toUpper());
    if (it == registered().constEnd())
        return names;
    for (const Reader& reader : it->streams)
        for (const Name& read : reader(row)) {
            const Attribute* field = declaredField(*it, read.key.toLatin1().constData());
            Q_ASSERT_X(field, "StoredFileNames::streamNamesOf", qPrintable(read.key));
            if (!field || read.name.isEmpty())
                continue;
            // Rule and reading come from the declaration; the reader supplies just the key, the
            // value and, if not empty, an own name that replaces the declared one.
            Name name = nameOf(*field, read.name);
            if (!read.ownName.isEmpty())
                name.ownName = read.ownName;
            names.append(name);
        }
    return names;
}

QList<Name> namesOf(const QString& rowName, const QByteArray& row)
{
    QList<Name> names;
    const QVector<Attribute>& wanted = attributesOf(rowName);
    if (!wanted.isEmpty()) {
        QXmlStreamReader reader(row);
        // Nested elements are looked at too. Malformed XML ends the loop, and names found before
        // the error are kept.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                addNamesOf(wanted, reader.attributes(), names);
        }
    }
    return names + streamNamesOf(rowName, row);
}

QString problemOf(const Name& name)
{
    // A field's own rule replaces the engine reading entirely; the own name then plays no part.
    return name.rule ? name.rule(name.name) : EngineNameReading::problem(name.reading, name.name, name.ownName);
}

}  // namespace StoredFileNames
