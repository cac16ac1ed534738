/*
 * Works out which files may explain how an engine run ended, by reading the inputs that name them:
 * a name file, a MODPATH simulation file or a GSFLOW control file. The GSFLOW case builds on the
 * name-file case and adds its own log and outputs. Nothing here checks that a file found exists,
 * and an input that cannot be read just contributes no names.
 */
#include "core/runs/EngineReportFiles.h"

#include "core/formats/NameFileEntries.h"
#include "core/formats/PrmsControlFile.h"

#include <QDir>
#include <QFile>

namespace {

// The lines of a text file with their ends cut and blanks at either end trimmed; empty when it
// cannot be read.
QStringList trimmedLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    while (!file.atEnd())
        lines << QString::fromLatin1(file.readLine()).trimmed();
    return lines;
}

QString unquoted(QString name)
{
    // Quotes go wherever they stand, not only at the ends.
    return name.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
}

// The logs MODPATH 7 and GSFLOW write in their working folder (MODPATH unless it is given
// another name on its command line).
const char* const kModpathLog = "mpath7.log";
const char* const kGsflowLog = "gsflow.log";

}  // namespace

namespace EngineReportFiles {

QStringList ofNameFile(const QString& folder, const QString& nameFile)
{
    NameFileEntries::Fields fields;
    // The first complete LIST entry decides; later ones are not looked at. The type is compared in
    // lower case.
    for (const QString& line : trimmedLines(QDir(folder).filePath(nameFile)))
        if (NameFileEntries::parseLine(line, fields) && fields.complete && fields.type == QLatin1String("list"))
            return {unquoted(fields.writtenFileName)};
    return {};
}

QStringList ofListEntry(const QString& writtenFileName)
{
    return writtenFileName.isEmpty() ? QStringList() : QStringList{unquoted(writtenFileName)};
}

QStringList ofModpathSimulation(const QString& folder, const QString& simulationFile)
{
    QStringList records;
    for (const QString& line : trimmedLines(QDir(folder).filePath(simulationFile)))
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            records << line;
    // The second record counts without comments and blank lines, and ends at its first space:
    // after "# run" and "a.mpnam", the line "a.mplst extra" gives "a.mplst". The log is added even
    // when there are fewer than two records.
    QStringList files;
    if (records.size() >= 2)
        files << unquoted(records[1].section(QLatin1Char(' '), 0, 0));
    files << QLatin1String(kModpathLog);
    return files;
}

QStringList ofGsflowControl(const QString& folder, const QString& controlFile)
{
    const QList<PrmsControlFile::Entry> entries = PrmsControlFile::read(folder, controlFile);
    const QString nameFile = PrmsControlFile::firstValue(entries, QStringLiteral("modflow_name"));
    // The order matters, as the files are searched in it: the listing first, then the log, then
    // the two outputs.
    QStringList files = nameFile.isEmpty() ? QStringList() : ofNameFile(folder, nameFile);
    files << QLatin1String(kGsflowLog);
    for (const char* parameter : {"gsflow_output_file", "model_output_file"}) {
        const QString file = PrmsControlFile::firstValue(entries, QLatin1String(parameter));
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

}  // namespace EngineReportFiles
