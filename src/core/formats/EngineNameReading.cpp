/*
 * Works out which file name comes back once a stored name has been written on a line and read
 * again, and whether that name is acceptable. namesRead() puts the name through the line writers
 * and readers of the other format classes, so the rules for where a name ends stay with them.
 * problem() builds on it and returns the first complaint it meets, or an empty string when there
 * is none.
 */
#include "core/formats/EngineNameReading.h"

#include "core/files/ProjectPaths.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/Mnw1Lines.h"
#include "core/formats/NameFileEntries.h"
#include "core/formats/TransportLinkOptions.h"

namespace EngineNameReading {

namespace {

// The units the program's writers give these lines; the longest tag of the FILE: records.
constexpr int kEntryUnit = 40;
constexpr int kMnw1Unit = 518;

QString nameFileEntryRead(const QString& type, const QString& stored)
{
    NameFileEntries::Fields fields;
    NameFileEntries::parseLine(ModflowFileModel::NameFileLine(type, kEntryUnit, stored), fields);
    // An entry that does not parse as complete gives an empty name, which problem() then tests
    // like any other name that differs from the stored one.
    return fields.complete ? fields.writtenFileName : QString();
}

QString mnw1Record(const QString& stored)
{
    return Mnw1Lines::fileRecord(stored, "BYNODE", kMnw1Unit);
}

QString siteLine(const QString& label)
{
    return QStringLiteral("SITE:") + Mnw1Lines::siteWord(label);
}

// How the engine's reading of the line ends or turns the name, for the person.
QString howRead(Line line)
{
    switch (line) {
    case Line::NameFileEntry:
        return QStringLiteral("a name file's entry ends its name at a blank or a comma");
    case Line::Mnw1FileRecord:
        return QStringLiteral("MNW1 ends the name of a FILE: record at a blank");
    case Line::Mnw1SiteLabel:
        return QStringLiteral("MNW1 writes a file for each well's site label");
    case Line::TransportLink:
        return QStringLiteral("the link file is named on a line of the LMT6 file and on an entry of the transport "
                              "name file, which ends a name at a blank or a comma");
    case Line::Whole:
        break;
    }
    // Only Whole gets here. Its name reads back as stored, so problem() never asks how it was
    // read.
    return QString();
}

}  // namespace

QStringList namesRead(Line line, const QString& stored)
{
    QStringList names;
    switch (line) {
    case Line::Whole:
        names << stored;
        break;
    case Line::NameFileEntry:
        names << nameFileEntryRead(QStringLiteral("DATA"), stored);
        break;
    case Line::Mnw1FileRecord:
        names << Mnw1Lines::fileNameRead(mnw1Record(stored).toUtf8());
        break;
    case Line::Mnw1SiteLabel:
        names << Mnw1Lines::wellFileName(QLatin1String(Mnw1Lines::kWellFilePrefix),
                                         Mnw1Lines::siteLabelRead(siteLine(stored).toUtf8()));
        break;
    case Line::TransportLink: {
        // The same name stands on two lines with different readers, so this case can give two
        // names. When both read alike, removeDuplicates() leaves one.
        TransportLinkOptions options;
        options.outputFileName = stored;
        names << TransportLinkOptions::outputFileNameRead(options.text(), QString())
              << nameFileEntryRead(QStringLiteral("FTL"), stored);
        break;
    }
    }
    names.removeDuplicates();
    return names;
}

QString problem(Line line, const QString& stored, const QString& ownName)
{
    // A site label is only a part of a file name. The well file name made from it is tested in the
    // loop below instead.
    if (line != Line::Mnw1SiteLabel) {
        const QString problem = ProjectPaths::fileNameProblem(stored, ownName);
        if (!problem.isEmpty())
            return problem;
    }
    // The lines other than these two leave this a null string, which still goes to lineProblem().
    // That call has to accept it, or every such name would be refused.
    const QString written = line == Line::Mnw1FileRecord ? mnw1Record(stored)
                            : line == Line::Mnw1SiteLabel ? siteLine(stored)
                                                          : QString();
    if (const QString misread = Mnw1Lines::lineProblem(written); !misread.isEmpty())
        return misread;
    // A name is not refused merely for reading differently. If "a b.dat" came back as "a", then
    // "a" is tested as a file name of its own, against the same ownName, and the message quotes it
    // with the reason it was cut.
    for (const QString& name : namesRead(line, stored)) {
        if (name == stored)
            continue;
        const QString problem = ProjectPaths::fileNameProblem(name, ownName);
        if (!problem.isEmpty())
            return QStringLiteral("the engine reads it as \"%1\" (%2): %3").arg(name, howRead(line), problem);
    }
    return QString();
}

}  // namespace EngineNameReading
