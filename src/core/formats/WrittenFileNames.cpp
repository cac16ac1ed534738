/*
 * Collects the file names of a build and reports those it may not write. Adding a name only
 * appends it to one list, unchecked, so all names must be in before problems is called. That walks
 * the list in order, asks problemOf about each name and looks for clashes within the name file;
 * refusal then joins the lines into one message.
 */
#include "core/formats/WrittenFileNames.h"

#include "core/files/ProjectPaths.h"
#include "core/formats/NameFileEntries.h"

#include <QSet>

namespace {

// The folders of a model folder that the program makes and fills itself.
bool isOwnFolder(const QString& part)
{
    return part == QLatin1String("tabfiles");
}

}  // namespace

void WrittenFileNames::add(const QString& name, const QString& what, const QString& ownName,
                           EngineNameReading::Line reading)
{
    m_names.append({name, what, ownName, Kind::Stored, reading});
}

void WrittenFileNames::addNameFile(const QString& nameFileName, const QString& text)
{
    // Goes in ahead of its entries, so an entry that names the name file itself is the one
    // reported as the clash.
    m_names.append({nameFileName, QStringLiteral("the name file"), nameFileName, Kind::Own});
    NameFileEntries::Fields fields;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!NameFileEntries::parseLine(line, fields))
            continue;
        // An entry without a file name stops the engine; the name file's writer never makes one.
        const QString name = fields.complete ? fields.writtenFileName : QString();
        m_names.append({name, QStringLiteral("the %1 entry of unit %2 of %3").arg(fields.type.toUpper(), fields.unit, nameFileName),
                        name, Kind::Entry});
    }
}

QString WrittenFileNames::problemOf(const Name& name) const
{
    if (name.kind == Kind::Own)
        return QString();
    if (name.kind == Kind::Stored)
        return EngineNameReading::problem(name.reading, name.name, name.ownName);
    // The split gives at least one part even for an empty name, so takeLast has something to take.
    // "tabfiles/a.tab" leaves a.tab to check, while "/a.tab" has an empty first folder and is
    // refused.
    QStringList parts = name.name.split(QLatin1Char('/'));
    const QString file = parts.takeLast();
    for (const QString& folder : parts)
        if (!isOwnFolder(folder))
            return QStringLiteral("it leads out of the model folder or into a folder of its own");
    return ProjectPaths::fileNameProblem(file, file);
}

QStringList WrittenFileNames::problems() const
{
    QStringList found;
    QSet<QString> entries;
    for (const Name& name : m_names) {
        const QString problem = problemOf(name);
        // Names are compared in lower case, so entries "Heads.out" and "HEADS.OUT" clash. Stored
        // names stay out of the set: one may also stand as an entry.
        if (!problem.isEmpty())
            found << QStringLiteral("%1 \"%2\": %3").arg(name.what, name.name, problem);
        else if (name.kind != Kind::Stored && !entries.contains(name.name.toLower()))
            entries.insert(name.name.toLower());
        else if (name.kind != Kind::Stored)
            found << QStringLiteral("%1 \"%2\": another entry names the same file").arg(name.what, name.name);
    }
    found.removeDuplicates();
    return found;
}

QString WrittenFileNames::refusal(const QStringList& problems)
{
    return QStringLiteral("The model's files are not built: the project names files that may not be written in the "
                          "model folder.\n%1")
        .arg(problems.join(QLatin1Char('\n')));
}
