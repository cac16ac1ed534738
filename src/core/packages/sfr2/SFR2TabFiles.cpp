/*
 * Reads inflow tables row by row from the files that the name file binds to units. read() keeps a
 * reader per unit in m_files, so a later table can continue where the last one on that unit
 * stopped, unless each table is to start afresh. Broken rows are refused, tolerable ones corrected
 * with a warning in the log. finish() closes the readers and reports files with unread lines, so
 * it belongs after the last read().
 */
#include "core/packages/sfr2/SFR2TabFiles.h"

#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"

#include <QFile>
#include <QTextStream>

namespace {

// The engine converts a word of at most 30 characters (URWORD's F30.0 read).
constexpr int kLongestNumber = 30;

}  // namespace

struct SFR2TabFiles::OpenFile
{
    explicit OpenFile(const QString& path) : file(path)
    {
        file.open(QIODevice::ReadOnly);
        // The reader is created even when the file did not open; read() tests the file before
        // using it.
        reader = std::make_unique<ModflowInputReader>(in, path);
        // Each row is a whole line (URDCOM's '(A)' read): a carriage return alone ends it.
        reader->setCarriageReturnEndsLines(true);
    }

    // The order of the members matters: the stream works on the file and the reader on the stream.
    // They are destroyed in reverse, so the reader goes while both still exist.
    QFile file;
    QTextStream in{&file};
    std::unique_ptr<ModflowInputReader> reader;
};

SFR2TabFiles::SFR2TabFiles(const ModflowFileModel& model, bool eachTableFromTheStart, QTextStream& log)
    : m_model(model), m_eachTableFromTheStart(eachTableFromTheStart), m_log(log)
{
}

SFR2TabFiles::~SFR2TabFiles() = default;

QString SFR2TabFiles::fileOfUnit(int unit) const
{
    const ModflowInputFile* entry = m_model.GetInputFileByUnit(QString::number(unit));
    return entry ? entry->fileName : QString();
}

SFR2TabFiles::Rows SFR2TabFiles::read(int segment, int rows, int unit)
{
    // A reference into the map, so that assigning to it below stores the newly opened file under
    // its unit.
    std::shared_ptr<OpenFile>& open = m_files[unit];
    // Take two tables of three rows on one unit. When each starts afresh, both get rows 1 to 3;
    // otherwise the second continues with rows 4 to 6.
    if (!open || m_eachTableFromTheStart) {
        open.reset();  // the reader before notes the lines it read
        open = std::make_shared<OpenFile>(fileOfUnit(unit));
        if (!open->file.isOpen())
            throw ModflowReadError(QStringLiteral("%1: the table file of segment %2 (unit %3) cannot be opened")
                                       .arg(open->file.fileName())
                                       .arg(segment)
                                       .arg(unit));
        // Each path is noted once, so that finish() warns once per file however many tables came
        // from it.
        if (!m_paths.contains(open->file.fileName()))
            m_paths << open->file.fileName();
    }
    ModflowInputReader& reader = *open->reader;
    Rows table;
    for (int row = 1; row <= rows; ++row) {
        QString line;
        // Comment lines are passed over without counting as rows. A blank line does count: it has
        // no words, gives 0 and 0 and causes the warning below.
        do {
            if (!reader.next(line))
                reader.refuse(QStringLiteral("the file ends after %1 of the %2 rows (NUMVAL) of the table of segment %3; the "
                                             "engine stops at its end")
                                  .arg(row - 1)
                                  .arg(rows)
                                  .arg(segment));
        } while (line.startsWith(QLatin1Char('#')));
        const QStringList words = ModflowInputReader::freeFields(line);
        // The zeros stay for words the row does not give.
        double values[2] = {0.0, 0.0};
        for (int i = 0; i < 2 && i < words.size(); ++i) {
            const QString what = QStringLiteral("the %1 of row %2 of the table of segment %3")
                                     .arg(QLatin1String(i == 0 ? "time" : "inflow"))
                                     .arg(row)
                                     .arg(segment);
            // The length is checked before the conversion, so a word of 31 characters is refused
            // even if it is a valid number.
            if (words.at(i).size() > kLongestNumber)
                reader.refuse(QStringLiteral("\"%1...\" is longer than the %2 characters the engine converts (%3)")
                                  .arg(words.at(i).left(kLongestNumber))
                                  .arg(kLongestNumber)
                                  .arg(what));
            values[i] = reader.real(words.at(i), what);
        }
        if (words.size() < 2)
            reader.warn(m_log, QStringLiteral("row %1 of the table of segment %2 gives %3 of its two values; the engine "
                                              "reads the rest as 0, and so does the import")
                                   .arg(row)
                                   .arg(segment)
                                   .arg(words.size()));
        if (values[1] < 0.0) {
            reader.warn(m_log, QStringLiteral("the inflow of row %1 of the table of segment %2 is %3; kept as 0, as the "
                                              "engine takes a negative one")
                                   .arg(row)
                                   .arg(segment)
                                   .arg(values[1]));
            // Only the inflow is corrected; a negative time is kept as read.
            values[1] = 0.0;
        }
        table.append({values[0], values[1]});
    }
    return table;
}

void SFR2TabFiles::finish()
{
    // Closing comes first, because a reader notes the lines it has read when it goes, and the
    // check below asks by path which lines are left.
    m_files.clear();
    for (const QString& path : qAsConst(m_paths))
        if (const QString left = ModflowInputReader::linesLeftWarning(path); !left.isEmpty())
            m_log << ModflowInputReader::warningLine(left);
    m_paths.clear();
}
