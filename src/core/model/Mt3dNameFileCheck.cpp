#include "core/model/Mt3dNameFileCheck.h"

#include "core/formats/ModflowInputReader.h"
#include "core/formats/NameFileEntries.h"

#include <QFile>

#include <optional>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTextStream>


namespace {

// The engine's own unit of each file type it knows, which an entry's unit of 0 stands for; -1 for
// the types that have none (a data file's unit of 0 is unit 0).
int ownUnitOf(const QString& type)
{
    static const QMap<QString, int> units = {
        {"list", 16}, {"btn", 1},   {"ftl", 10}, {"adv", 2},  {"dsp", 3},  {"ssm", 4},  {"cts", 20},
        {"tso", 14},  {"uzt2", 7},  {"rct", 8},  {"gcg", 9},  {"tob", 12}, {"hss", 13}, {"lkt", 18},
        {"sft", 19},  {"data", -1}, {"data(binary)", -1}, {"ft6", -1}, {"rtr", -1}};
    return units.value(type, -2);
}

bool isKnownType(const QString& type)
{
    return ownUnitOf(type) != -2;
}

// The files the engine reads (all or some of their records) from their type's own unit whatever
// unit the name file gives them: the treatment systems always; the stream, lake and
// unsaturated-zone transport only where the link file holds those flows (`linkedTypes`), as the
// engine passes over their files otherwise.
bool isReadFromItsOwnUnit(const QString& type, const QStringList& linkedTypes)
{
    return type == QLatin1String("cts") || linkedTypes.contains(type);
}

struct Opened
{
    int line = 0;
    QString fileName;
};

class EntryCheck
{
public:
    EntryCheck(ModflowInputReader& reader, const QStringList& linkedTypes) : m_reader(reader), m_linkedTypes(linkedTypes)
    {
    }

    bool entry(const NameFileEntries::Fields& fields)
    {
        if (!fields.complete)
            NameFileEntries::refuseIncompleteEntry(m_reader, fields.line);
        const int unit = m_reader.integer(fields.unit, QStringLiteral("the unit of the entry"));
        checkType(fields.type);
        checkUnit(fields.type, unit, fields.writtenFileName);
        m_types.insert(fields.type, m_reader.lineNumber());
        return true;
    }

    void end() const
    {
        if (m_types.isEmpty())
            return;
        if (!m_types.contains(QStringLiteral("ftl")))
            m_reader.refuse(QStringLiteral("the name file has no FTL entry; the engine stops: \"Flow-Transport Link "
                                           "FILE HAS NOT BEEN OPENED.\""));
        if (!m_types.contains(QStringLiteral("gcg")))
            m_reader.refuse(QStringLiteral("the name file has no GCG entry; the engine stops: \"STOP. GCG SOLVER "
                                           "PACKAGE MUST BE ACTIVATED\""));
        if (!m_types.contains(QStringLiteral("adv")))
            m_reader.refuse(QStringLiteral("the name file has no ADV entry; the engine reads MIXELM from memory it "
                                           "never set"));
    }

private:
    void checkType(const QString& type) const
    {
        if (m_types.isEmpty() && type != QLatin1String("list"))
            NameFileEntries::refuseFirstEntryOtherThanList(m_reader, type);
        if (type == QLatin1String("uzt"))
            m_reader.refuse(QStringLiteral("the file type UZT is one the engine no longer takes; it stops: \"UZT "
                                           "DEPRECATED. USE UZT2.\""));
        // A second LIST is no type the engine takes after the first entry.
        if (!m_types.isEmpty() && (!isKnownType(type) || type == QLatin1String("list")))
            NameFileEntries::refuseUnknownType(m_reader, type);
    }

    void checkUnit(const QString& type, int unit, const QString& fileName)
    {
        const int opened = Mt3dNameFileCheck::unitOpened(type, unit);
        if (opened < 0)
            NameFileEntries::refuseNegativeUnit(m_reader, unit);
        if (opened == 99)
            m_reader.refuse(QStringLiteral("the unit 99 is the one the engine reads the name file on; it closes the "
                                           "name file to open %1 there, reads on in that file, and stops")
                                .arg(fileName));
        if (isReadFromItsOwnUnit(type, m_linkedTypes) && opened != ownUnitOf(type))
            m_reader.refuse(QStringLiteral("the engine reads the %1 file from unit %2 whatever unit the name file "
                                           "gives it; on unit %3 it reads no file there, and stops")
                                .arg(type.toUpper())
                                .arg(ownUnitOf(type))
                                .arg(unit));
        // The engine closes a file open on the unit to open the entry's there: the earlier file
        // is read from the later one.
        const auto earlier = m_opened.constFind(opened);
        if (earlier != m_opened.constEnd() && earlier->fileName != fileName)
            m_reader.refuse(QStringLiteral("the unit %1%2 is given twice (also on line %3); the engine closes %4 to "
                                           "open %5 there")
                                .arg(opened)
                                .arg(unit == opened ? QString() : QStringLiteral(" (for %1)").arg(unit))
                                .arg(earlier->line)
                                .arg(earlier->fileName, fileName));
        m_opened.insert(opened, {m_reader.lineNumber(), fileName});
    }

    ModflowInputReader& m_reader;
    const QStringList m_linkedTypes;
    QMap<QString, int> m_types;  // type -> line of its entry
    QMap<int, Opened> m_opened;  // unit -> the entry that opens a file on it
};


// Whether an FTL entry asks for a text link file: FREE as one of the two words after the file name.
bool readsTheLinkFileAsText(const NameFileEntries::Fields& fields)
{
    return NameFileEntries::optionWords(fields, 2).contains(QStringLiteral("FREE"));
}

// Reads the name file's entries in order, each with the reader standing on its line (a refusal
// names that line): makeCheck(reader) gives the check, whose entry(fields) answers whether to
// read on and whose end() is called when every entry was read. The engine reads the lines whole,
// where a carriage return alone ends a line.
template <typename MakeCheck>
void checkEntries(const QString& nameFile, MakeCheck makeCheck)
{
    QFile file(nameFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    ModflowInputReader reader(in, nameFile);
    reader.setCarriageReturnEndsLines(true);
    auto check = makeCheck(reader);
    QString raw;
    NameFileEntries::Fields fields;
    while (reader.next(raw))
        if (NameFileEntries::parseLine(raw, fields) && !check.entry(fields))
            return;
    check.end();
}

// The FTL entry against the form MODFLOW writes the link file in (see refuseALinkFileOfTheOtherForm).
class LinkFormCheck
{
public:
    LinkFormCheck(ModflowInputReader& reader, bool linkFormatted, const QString& lmtFileName)
        : m_reader(reader), m_linkFormatted(linkFormatted), m_lmt(QFileInfo(lmtFileName).fileName())
    {
    }

    bool entry(const NameFileEntries::Fields& fields) const
    {
        if (fields.type != QLatin1String("ftl"))
            return true;
        const bool asText = readsTheLinkFileAsText(fields);
        if (asText != m_linkFormatted)
            m_reader.refuse(asText ? QStringLiteral("the entry reads the link file %1 as text (FREE); the flow model's "
                                                    "LMT6 file %2 gives no OUTPUT_FILE_FORMAT FORMATTED, and MODFLOW "
                                                    "writes it unformatted; the engine stops: \"Error Reading "
                                                    "Flow-Transport Link File\"")
                                         .arg(fields.writtenFileName, m_lmt)
                                   : QStringLiteral("the entry reads the link file %1 unformatted (no FREE); the flow "
                                                    "model's LMT6 file %2 gives OUTPUT_FILE_FORMAT FORMATTED, and "
                                                    "MODFLOW writes it as text; the engine stops: \"Error Reading "
                                                    "Flow-Transport Link File\"")
                                         .arg(fields.writtenFileName, m_lmt));
        return false;
    }

    void end() const {}

private:
    ModflowInputReader& m_reader;
    bool m_linkFormatted;
    QString m_lmt;
};

}  // namespace

void Mt3dNameFileCheck::refuseALinkFileOfTheOtherForm(const QString& nameFile, bool linkFormatted,
                                                       const QString& lmtFileName)
{
    checkEntries(nameFile,
                 [&](ModflowInputReader& reader) { return LinkFormCheck(reader, linkFormatted, lmtFileName); });
}

void Mt3dNameFileCheck::refuseWhatTheEngineStopsOn(const QString& nameFile, const QStringList& linkedTypes)
{
    checkEntries(nameFile, [&](ModflowInputReader& reader) { return EntryCheck(reader, linkedTypes); });
}

int Mt3dNameFileCheck::unitOpened(const QString& type, int unit)
{
    if (unit == 0 && ownUnitOf(type) > 0)
        return ownUnitOf(type);
    // A concentration file's negative unit between -400 and -200 asks for no such file; the
    // engine opens it on the positive unit all the same.
    if (type == QLatin1String("data(binary)") && unit > -400 && unit < -200)
        return -unit;
    return unit;
}
