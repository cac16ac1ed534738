#include "formats/ModflowInputReader.h"

#include "formats/ModflowReadError.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

bool isFieldSeparator(QChar c)
{
    return c == QLatin1Char(',') || c.isSpace();
}

bool isCommentOrBlank(const QString& line)
{
    const QString trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'));
}

QString fileNameOf(QTextStream& in)
{
    if (const auto* file = qobject_cast<QFile*>(in.device()))
        return file->fileName();
    return QString();
}

// Counts the line ends of a text read piece by piece: a line feed, or a carriage return that no
// line feed follows (the end of a record to the engines' run-time, as a line feed is).
class LineEndCount
{
public:
    template <class Char>
    void add(const Char* text, qint64 size)
    {
        for (qint64 i = 0; i < size; ++i) {
            const char c = char(text[i]);
            if (c == '\n' || (m_last == '\r' && c != '\n'))
                ++m_ends;
            m_last = c;
        }
    }
    // The line that holds the last character added, counted from 1.
    qint64 lineOfLast() const
    {
        const qint64 ends = m_ends + (m_last == '\r' ? 1 : 0);
        return qMax<qint64>(m_last == '\n' || m_last == '\r' ? ends : ends + 1, 1);
    }

private:
    qint64 m_ends = 0;
    char m_last = '\n';
};

// Line ends before position in a stream over a string (a test's or a caller's text).
qint64 lineInString(const QString* text, qint64 position)
{
    if (!text || position <= 0)
        return 1;
    const QStringView read = QStringView(*text).left(int(qMin<qint64>(position, text->size())));
    LineEndCount count;
    count.add(read.utf16(), read.size());
    return count.lineOfLast();
}

// Whether the stream's text holds a carriage return at position, the one before a read's rest.
bool carriageReturnAt(QTextStream& in, qint64 position)
{
    if (const QString* text = in.string())
        return position >= 0 && position < text->size() && text->at(int(position)) == QLatin1Char('\r');
    QIODevice* device = in.device();
    char c = 0;
    return device && position >= 0 && device->seek(position) && device->getChar(&c) && c == '\r';
}

// A line that holds a carriage return no line feed follows is cut there, and the stream set back
// to just after it; false for a line without one.
bool endAtCarriageReturn(QTextStream& in, QString& line)
{
    const int cut = line.indexOf(QLatin1Char('\r'));
    if (cut < 0)
        return false;
    const QString rest = line.mid(cut + 1);
    line.truncate(cut);
    const qint64 after = in.pos();
    const qint64 restSize = in.string() || !in.codec() ? rest.size() : in.codec()->fromUnicode(rest).size();
    // The line read ended at a line feed, a carriage return and line feed, or the end of the text.
    for (const int ending : {1, 2, 0}) {
        const qint64 next = after - restSize - ending;
        if (carriageReturnAt(in, next - 1)) {
            in.seek(next);
            return true;
        }
    }
    in.seek(after);
    return true;
}

const char* const kCarriageReturnProblem =
    "the line ends in a carriage return that no line feed follows; the engine ends a record there only where it "
    "reads whole lines (name, solver and word-form output-control files), and elsewhere reads on to the next line "
    "feed (past the end of a file of such line ends) and stops";

}  // namespace

ModflowInputReader::ModflowInputReader(QTextStream& in, const QString& fileName)
    : m_in(in), m_fileName(fileName.isEmpty() ? fileNameOf(in) : fileName)
{
}

bool ModflowInputReader::next(QString& line)
{
    if (m_in.atEnd())
        return false;
    ++m_line;
    bool cut = false;
    if (!nextRecord(m_in, line, &cut))
        return false;
    m_carriageReturnEndedALine = m_carriageReturnEndedALine || cut;
    if (cut && !m_carriageReturnEndsLines)
        refuse(QLatin1String(kCarriageReturnProblem));
    if (line.size() > kLongestLine)
        refuse(QStringLiteral("the line is longer than %1 characters (a file without line ends?)").arg(kLongestLine));
    return true;
}

QString ModflowInputReader::required(const QString& expected)
{
    QString line;
    if (!next(line))
        refuse(QStringLiteral("the file ends before %1").arg(expected));
    return line;
}

QString ModflowInputReader::requiredData(const QString& expected)
{
    QString line;
    do
        line = required(expected);
    while (isCommentOrBlank(line));
    return line;
}

void ModflowInputReader::refuse(const QString& problem) const
{
    // The line comes from the stream's position: arrays read between the reader's own lines
    // move it on too.
    const QString name = m_fileName.isEmpty() ? QStringLiteral("(text)") : m_fileName;
    throw ModflowReadError(location(name, lineOfStream(m_in)) + QStringLiteral(": ") + problem);
}

void ModflowInputReader::warn(QTextStream& log, const QString& repair, qint64 line) const
{
    const QString name = m_fileName.isEmpty() ? QStringLiteral("(text)") : m_fileName;
    log << warningLine(location(name, line > 0 ? line : lineOfStream(m_in)) + QStringLiteral(": ") + repair);
}

double ModflowInputReader::real(const QString& field, const QString& what) const
{
    double value = 0.0;
    if (!toReal(field, value))
        refuse(notANumber(field, what));
    return value;
}

int ModflowInputReader::integer(const QString& field, const QString& what) const
{
    int value = 0;
    if (!toInteger(field, value) || !isWholeNumberText(field))
        refuse(wholeNumberProblem(field, what));
    return value;
}

bool ModflowInputReader::nextRecord(QTextStream& in, QString& line, bool* endedAtCarriageReturn)
{
    // A device read as text drops every carriage return: before anything is read, the stream is
    // given the file's own bytes (it ends a line at a line feed, after a carriage return or not).
    if (QIODevice* device = in.device(); device && device->isTextModeEnabled() && device->pos() == 0)
        device->setTextModeEnabled(false);
    if (!in.readLineInto(&line, qint64(kLongestLine) + 1))
        return false;
    const bool cut = endAtCarriageReturn(in, line);
    if (endedAtCarriageReturn)
        *endedAtCarriageReturn = cut;
    return true;
}

bool ModflowInputReader::nextLine(QTextStream& in, QString& line)
{
    bool cut = false;
    if (!nextRecord(in, line, &cut))
        return false;
    if (cut)
        refuseAt(in, QLatin1String(kCarriageReturnProblem));
    if (line.size() > kLongestLine)
        refuseAt(in, QStringLiteral("the line is longer than %1 characters (a file without line ends?)").arg(kLongestLine));
    return true;
}

void ModflowInputReader::refuseAt(QTextStream& in, const QString& problem)
{
    throw ModflowReadError(locationAt(in) + QStringLiteral(": ") + problem);
}

void ModflowInputReader::warnOfUnreadLines(QTextStream& in, QTextStream& log)
{
    QString line;
    QString where;
    QString firstLine;
    int count = 0;
    while (nextLine(in, line)) {
        if (isCommentOrBlank(line))
            continue;
        if (count++ == 0) {
            where = locationAt(in);
            firstLine = line.simplified().left(40);
        }
    }
    if (count > 0)
        log << warningLine(QStringLiteral("%1: %2 line(s) of data follow the records of the last stress period (the "
                                          "first \"%3\"); the engine does not read them, and neither does the import")
                               .arg(where)
                               .arg(count)
                               .arg(firstLine));
}

QString ModflowInputReader::locationAt(QTextStream& in)
{
    const QString fileName = fileNameOf(in);
    return location(fileName.isEmpty() ? QStringLiteral("(text)") : fileName, lineOfStream(in));
}

double ModflowInputReader::realAt(QTextStream& in, const QString& field, const QString& what)
{
    double value = 0.0;
    if (!field.trimmed().isEmpty() && !toReal(field, value))
        refuseAt(in, notANumber(field, what));
    return value;
}

int ModflowInputReader::integerAt(QTextStream& in, const QString& field, const QString& what)
{
    int value = 0;
    if (field.trimmed().isEmpty())
        return value;
    if (!toInteger(field, value) || !isWholeNumberText(field))
        refuseAt(in, wholeNumberProblem(field, what));
    return value;
}

int ModflowInputReader::dataFileIntegerAt(QTextStream& in, const QString& field, const QString& what)
{
    int value = 0;
    if (!field.trimmed().isEmpty() && !toInteger(field, value))
        refuseAt(in, notANumber(field, what));
    return value;
}

int ModflowInputReader::fortranIntegerAt(QTextStream& in, const QString& field, const QString& what)
{
    if (!field.trimmed().isEmpty() && !isWholeNumberText(field))
        refuseAt(in, notAWholeNumber(field, what));
    return integerAt(in, field, what);
}

qint64 ModflowInputReader::lineOfStream(QTextStream& in)
{
    const QString fileName = fileNameOf(in);
    const qint64 position = in.pos();
    return fileName.isEmpty() ? lineInString(in.string(), position) : lineAt(fileName, position);
}

qint64 ModflowInputReader::lineAt(const QString& fileName, qint64 position)
{
    QFile file(fileName);
    if (position <= 0 || !file.open(QIODevice::ReadOnly))
        return 1;
    LineEndCount count;
    qint64 left = position;
    while (left > 0) {
        const QByteArray chunk = file.read(qMin<qint64>(left, 1 << 20));
        if (chunk.isEmpty())
            break;
        count.add(chunk.constData(), chunk.size());
        left -= chunk.size();
    }
    return count.lineOfLast();
}

QString ModflowInputReader::location(const QString& fileName, qint64 line)
{
    return QStringLiteral("%1, line %2").arg(fileName).arg(line);
}

QStringView ModflowInputReader::nextFreeField(QStringView line, int& at)
{
    const int size = int(line.size());
    const QChar* data = line.data();
    int i = at;
    while (i < size && isFieldSeparator(data[i]))
        ++i;
    const int start = i;
    while (i < size && !isFieldSeparator(data[i]))
        ++i;
    at = i;
    return line.mid(start, i - start);
}

QStringList ModflowInputReader::freeFields(const QString& line)
{
    QStringList fields;
    int at = 0;
    for (QStringView field = nextFreeField(line, at); !field.isEmpty(); field = nextFreeField(line, at))
        fields << field.toString();
    return fields;
}

QStringList ModflowInputReader::leadingNumbers(const QString& line)
{
    QStringList numbers;
    double value = 0.0;
    for (const QString& field : freeFields(line)) {
        if (!toReal(field, value))
            break;
        numbers << field;
    }
    return numbers;
}

QStringList ModflowInputReader::fixedFields(const QString& line, int width, int count)
{
    QStringList fields;
    for (int i = 0; i < count; ++i)
        fields << line.mid(i * width, width).trimmed();
    return fields;
}

QString ModflowInputReader::fixedColumns(const QString& line, int first, int last)
{
    return line.mid(first - 1, last - first + 1);
}

QString ModflowInputReader::fixedFieldText(const QString& field)
{
    QString text = field;
    text.remove(QLatin1Char(' '));
    return text;
}

bool ModflowInputReader::givesColumns(const QString& line, int first, int last)
{
    return line.size() >= last || !fixedColumns(line, first, last).trimmed().isEmpty();
}

QStringList ModflowInputReader::fixedLineFields(const QString& line, int width)
{
    QStringList fields;
    for (int start = 0; start < line.size(); start += width) {
        const QString field = line.mid(start, width).trimmed();
        if (start + width <= line.size() || !field.isEmpty())
            fields << field;
    }
    return fields;
}

bool ModflowInputReader::toReal(QStringView field, double& value)
{
    field = field.trimmed();
    if (field.startsWith(QLatin1Char('+')))
        field = field.mid(1);
    char buffer[64];
    const int length = field.size();
    if (length == 0 || length >= int(sizeof buffer))
        return false;
    for (int i = 0; i < length; ++i) {
        const ushort c = field.at(i).unicode();
        if (c > 127)
            return false;
        buffer[i] = (c == 'D' || c == 'd') ? 'E' : char(c);
    }
    double parsed = 0.0;
    const auto result = std::from_chars(buffer, buffer + length, parsed);
    if (result.ec != std::errc() || result.ptr != buffer + length || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool ModflowInputReader::toInteger(QStringView field, int& value)
{
    bool ok = false;
    const int whole = field.trimmed().toString().toInt(&ok);
    if (ok) {
        value = whole;
        return true;
    }
    double real = 0.0;
    if (!toReal(field, real) || std::trunc(real) != real || std::fabs(real) > 2147483647.0)
        return false;
    value = int(real);
    return true;
}

QString ModflowInputReader::warningLine(const QString& message)
{
    return QStringLiteral("....Warning: %1\r\n").arg(message);
}

QString ModflowInputReader::notANumber(const QString& field, const QString& what)
{
    const QString shown = field.trimmed().isEmpty() ? QStringLiteral("an empty field") :
                                                      QStringLiteral("\"%1\"").arg(field.trimmed().left(40));
    return QStringLiteral("%1 is not a finite number (expected %2)").arg(shown, what);
}

bool ModflowInputReader::isWholeNumberText(QStringView field)
{
    field = field.trimmed();
    if (field.startsWith(QLatin1Char('+')) || field.startsWith(QLatin1Char('-')))
        field = field.mid(1);
    return !field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString ModflowInputReader::notAWholeNumber(const QString& field, const QString& what)
{
    return QStringLiteral("\"%1\" is not a whole number (expected %2)").arg(field.trimmed().left(40), what);
}

QString ModflowInputReader::wholeNumberProblem(const QString& field, const QString& what)
{
    double real = 0.0;
    if (!toReal(field, real))
        return notANumber(field, what);
    if (isWholeNumberText(field))
        return QStringLiteral("\"%1\" is beyond the range of whole numbers (expected %2)").arg(field.trimmed().left(40), what);
    return notAWholeNumber(field, what);
}

QString ModflowInputReader::roomProblem(const QString& name, qint64 count, const QString& records, int bytesEach)
{
    if (count <= kLargestRoom)
        return {};
    const double gigabytes = double(count) * bytesEach / 1e9;
    return QStringLiteral("%1 is %2; the engine allocates room for that many %3 at once (at least %4 bytes each, %5 GB "
                          "in all) and stops without the memory (at most %6 are taken)")
        .arg(name)
        .arg(count)
        .arg(records)
        .arg(bytesEach)
        .arg(QString::number(gigabytes, 'f', 1))
        .arg(kLargestRoom);
}

bool ModflowInputReader::roomFarFromRecords(qint64 room, qint64 most)
{
    return room < 0 || room > most * kFarAboveFactor;
}
