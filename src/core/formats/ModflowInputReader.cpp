#include "core/formats/ModflowInputReader.h"

#include "core/files/MachineMemory.h"
#include "core/formats/HeldReadLog.h"
#include "core/formats/ModflowReadError.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>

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

const char* const kCarriageReturnProblem =
    "the line ends in a carriage return that no line feed follows; the engine ends a record there only where it "
    "reads whole lines or fixed columns (name, solver, multiplier, zone, parameter-value, barrier, flow-transport "
    "link, word-form output-control, transport advection and dispersion files), and elsewhere reads on to the next line feed (past the end of a file of such line ends) and stops";

}  // namespace

// What every reader of one stream shares: the lines read and those given back, the last given
// back first.
struct ModflowInputReader::StreamState
{
    qint64 line = 0;
    QStringList pending;
    // Whether each line of `pending` ended at a carriage return alone (a line given back: false).
    QList<bool> pendingEndedAtCarriageReturn;
    // Whether the line read last ended at a carriage return alone.
    bool lastEndedAtCarriageReturn = false;
    int readers = 0;
};

namespace {

// The streams that readers hold. The imports run on one thread at a time each.
std::map<const QTextStream*, std::unique_ptr<ModflowInputReader::StreamState>>& streamStates()
{
    thread_local std::map<const QTextStream*, std::unique_ptr<ModflowInputReader::StreamState>> states;
    return states;
}

ModflowInputReader::StreamState* stateOf(const QTextStream& in)
{
    auto& states = streamStates();
    const auto found = states.find(&in);
    return found == states.end() ? nullptr : found->second.get();
}

// A line of the stream itself, at most kLongestLine characters plus one (for the refusal).
bool readStreamLine(QTextStream& in, QString& line)
{
    // A device read as text drops every carriage return: before anything is read, the stream is
    // given the file's own bytes (it ends a line at a line feed, after a carriage return or not).
    if (QIODevice* device = in.device(); device && device->isTextModeEnabled() && device->pos() == 0)
        device->setTextModeEnabled(false);
    return in.readLineInto(&line, qint64(ModflowInputReader::kLongestLine) + 1);
}

// A line that holds carriage returns no line feed follows is the first of the records they end;
// the others are given back to the stream's readers, to be read next in their order. A stream no
// reader holds has nowhere to keep them: its line is cut at the first one and the rest kept in it
// as read, which only a refusal follows.
bool cutAtCarriageReturns(ModflowInputReader::StreamState* state, QString& line)
{
    if (!line.contains(QLatin1Char('\r')))
        return false;
    if (!state)
        return true;
    QStringList records = line.split(QLatin1Char('\r'));
    // The last record ends where the line does: at a line feed, or at a carriage return alone.
    const bool lastAtCarriageReturn = line.endsWith(QLatin1Char('\r'));
    if (lastAtCarriageReturn)
        records.removeLast();
    line = records.takeFirst();
    for (int i = int(records.size()) - 1; i >= 0; --i) {
        state->pending.append(records.at(i));
        state->pendingEndedAtCarriageReturn.append(i + 1 < records.size() || lastAtCarriageReturn);
    }
    return true;
}

// The next line of a stream: a line given back first; the count moves on either way.
// `endedAtCarriageReturn` tells whether the line came from one that carriage returns alone cut.
bool readCountedLine(QTextStream& in, ModflowInputReader::StreamState* state, QString& line,
                     bool* endedAtCarriageReturn = nullptr)
{
    bool cut = false;
    bool lineEndedAtCarriageReturn = false;
    if (state && !state->pending.isEmpty()) {
        line = state->pending.takeLast();
        lineEndedAtCarriageReturn = state->pendingEndedAtCarriageReturn.takeLast();
    } else {
        if (!readStreamLine(in, line))
            return false;
        cut = lineEndedAtCarriageReturn = cutAtCarriageReturns(state, line);
    }
    if (state) {
        ++state->line;
        state->lastEndedAtCarriageReturn = lineEndedAtCarriageReturn;
    }
    if (endedAtCarriageReturn)
        *endedAtCarriageReturn = cut;
    return true;
}

// How far the readers of a file read it.
struct LinesRead
{
    qint64 lines = 0;
    bool toTheEnd = false;
    // Set by the reader that holds the file's lines in memory: what other readers took of the
    // file (that one's read of it whole among them) does not count.
    bool set = false;
};

// QFileInfo(path).absoluteFilePath(): a path from the root without "//" or a "." or ".." part is
// its own answer (Qt's clean absolute path), taken without a QFileInfo; any other is Qt's to make.
QString absolutePathOf(const QString& path)
{
    if (path.startsWith(QLatin1Char('/')) && !path.contains(QLatin1String("//")) && !path.contains(QLatin1String("/.")))
        return path;
    return QFileInfo(path).absoluteFilePath();
}

// By the file's absolute path, since ModflowInputReader::forgetLinesRead.
QHash<QString, LinesRead>& linesReadByFile()
{
    thread_local QHash<QString, LinesRead> files;
    return files;
}

void noteLinesRead(QTextStream& in, const ModflowInputReader::StreamState& state)
{
    const auto* file = qobject_cast<QFile*>(in.device());
    if (!file || file->fileName().isEmpty())
        return;
    LinesRead& most = linesReadByFile()[absolutePathOf(file->fileName())];
    if (most.set)
        return;
    most.lines = qMax(most.lines, state.line);
    // A stream that read no line stands at the end where another stream of its file read it.
    most.toTheEnd = most.toTheEnd || (state.line > 0 && state.pending.isEmpty() && in.atEnd());
}

// The lines of data (neither blank nor "#" lines) of a file after its first `linesRead`.
struct DataLinesLeft
{
    int count = 0;
    qint64 firstLine = 0;
    QString firstText;  // simplified, its first kShownCharacters
};

constexpr int kShownCharacters = 60;

DataLinesLeft dataLinesAfter(ModflowInputReader& reader, qint64 linesRead)
{
    // Counted as the readers counted them: a carriage return alone ends a line here too.
    reader.setCarriageReturnEndsLines(true);
    DataLinesLeft left;
    QString line;
    try {
        while (reader.lineNumber() < linesRead && reader.next(line))
            continue;
        while (reader.next(line)) {
            if (isCommentOrBlank(line))
                continue;
            if (left.count++ == 0) {
                left.firstLine = reader.lineNumber();
                left.firstText = line.simplified();
            }
        }
    } catch (const ModflowReadError&) {
        return {};  // a line too long to be a record: no line of data the engine stopped before
    }
    if (left.firstText.size() > kShownCharacters)
        left.firstText = left.firstText.left(kShownCharacters) + QStringLiteral("...");
    return left;
}

}  // namespace

ModflowInputReader::ModflowInputReader(QTextStream& in, const QString& fileName)
    : m_in(in), m_fileName(fileName.isEmpty() ? fileNameOf(in) : fileName)
{
    std::unique_ptr<StreamState>& state = streamStates()[&in];
    if (!state) {
        state = std::make_unique<StreamState>();
        // A stream over a string may have been read before: its offset in the string is exact.
        if (in.string() && in.pos() > 0)
            state->line = lineInString(in.string(), in.pos());
    }
    ++state->readers;
    m_state = state.get();
}

ModflowInputReader::~ModflowInputReader()
{
    if (--m_state->readers > 0)
        return;
    noteLinesRead(m_in, *m_state);
    streamStates().erase(&m_in);
}

int ModflowInputReader::lineNumber() const
{
    return int(m_state->line);
}

void ModflowInputReader::pushBack(const QString& line, bool endedAtCarriageReturn)
{
    m_state->pending.append(line);
    m_state->pendingEndedAtCarriageReturn.append(endedAtCarriageReturn);
    --m_state->line;
}

bool ModflowInputReader::lastLineEndedAtCarriageReturn() const
{
    return m_state->lastEndedAtCarriageReturn;
}

bool ModflowInputReader::atEnd() const
{
    return m_state->pending.isEmpty() && m_in.atEnd();
}

bool ModflowInputReader::next(QString& line)
{
    bool cut = false;
    if (atEnd() || !readCountedLine(m_in, m_state, line, &cut))
        return false;
    m_carriageReturnEndedALine = m_carriageReturnEndedALine || cut;
    if (cut && !m_carriageReturnEndsLines)
        refuse(QLatin1String(kCarriageReturnProblem));
    if (line.size() > kLongestLine)
        refuse(QStringLiteral("the line is longer than %1 characters (a file without line ends?)").arg(kLongestLine));
    return true;
}

QString ModflowInputReader::nextOrEmpty()
{
    QString line;
    return next(line) ? line : QString();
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
    // Arrays read from the stream between the reader's own lines move the count on too.
    const QString name = m_fileName.isEmpty() ? QStringLiteral("(text)") : m_fileName;
    throw ModflowReadError(location(name, qMax<qint64>(m_state->line, 1)) + QStringLiteral(": ") + problem);
}

void ModflowInputReader::warn(QTextStream& log, const QString& repair, qint64 line) const
{
    const QString name = m_fileName.isEmpty() ? QStringLiteral("(text)") : m_fileName;
    log << warningLine(location(name, line > 0 ? line : qMax<qint64>(m_state->line, 1)) + QStringLiteral(": ") + repair);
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
    return readCountedLine(in, stateOf(in), line, endedAtCarriageReturn);
}

bool ModflowInputReader::nextLine(QTextStream& in, QString& line)
{
    bool cut = false;
    if (!nextRecord(in, line, &cut))
        return false;
    // A line a reader of whole lines cut at carriage returns alone, given back for this read, ends
    // at one too: the engine's read of it runs on past it as well.
    const StreamState* state = stateOf(in);
    if (cut || (state && state->lastEndedAtCarriageReturn))
        refuseAt(in, QLatin1String(kCarriageReturnProblem));
    if (line.size() > kLongestLine)
        refuseAt(in, QStringLiteral("the line is longer than %1 characters (a file without line ends?)").arg(kLongestLine));
    return true;
}

bool ModflowInputReader::endedAtCarriageReturn(QTextStream& in)
{
    const StreamState* state = stateOf(in);
    return state && state->lastEndedAtCarriageReturn;
}

bool ModflowInputReader::nextValueLine(QTextStream& in, QString& line, int recordWidth)
{
    bool cut = false;
    if (!nextRecord(in, line, &cut))
        return false;
    if (line.size() > kLongestLine)
        refuseAt(in, QStringLiteral("the line is longer than %1 characters (a file without line ends?)").arg(kLongestLine));
    if (!cut && !endedAtCarriageReturn(in))
        return true;
    // A stream no reader holds keeps the records after the carriage return in its line.
    if (recordWidth > 0 && line.size() < recordWidth && stateOf(in))
        return true;
    if (recordWidth > 0)
        refuseAt(in, formatEndsBeforeCarriageReturn(recordWidth));
    if (recordWidth == 0)
        refuseAt(in, QStringLiteral("the line ends in a carriage return that no line feed follows; the engine's "
                                    "list-directed read of the array's values reads on to the next line feed (past "
                                    "the end of a file of such line ends) and stops"));
    refuseAt(in, QLatin1String(kCarriageReturnProblem));
}

bool ModflowInputReader::endOfStream(QTextStream& in)
{
    const StreamState* state = stateOf(in);
    return (!state || state->pending.isEmpty()) && in.atEnd();
}

QString ModflowInputReader::formatEndsBeforeCarriageReturn(int width)
{
    return QStringLiteral("the line ends in a carriage return that no line feed follows, and the engine's format of %1 "
                          "characters ends before it: the engine reads on to the next line feed for its next record "
                          "(past the end of a file of such line ends) and stops")
        .arg(width);
}

void ModflowInputReader::refuseAt(QTextStream& in, const QString& problem)
{
    throw ModflowReadError(locationAt(in) + QStringLiteral(": ") + problem);
}

void ModflowInputReader::forgetLinesRead()
{
    linesReadByFile().clear();
}

void ModflowInputReader::setLinesRead(const QString& path, qint64 lines)
{
    linesReadByFile()[absolutePathOf(path)] = LinesRead{lines, false, true};
}

QString ModflowInputReader::linesLeftWarning(const QString& path)
{
    const QString key = absolutePathOf(path);
    const auto found = linesReadByFile().constFind(key);
    if (found == linesReadByFile().constEnd() || found->toTheEnd)
        return {};
    const qint64 linesRead = found->lines;
    QFile file(key);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextStream in(&file);
    ModflowInputReader reader(in, key);
    const DataLinesLeft left = dataLinesAfter(reader, linesRead);
    if (left.count == 0)
        return {};
    const QString unread = left.count == 1
                               ? QStringLiteral("the 1 line of data from here on (\"%1\") is").arg(left.firstText)
                               : QStringLiteral("the %1 lines of data from here on (the first \"%2\") are")
                                     .arg(QString::number(left.count), left.firstText);
    return QStringLiteral("%1: the engine reads no further than line %2, where the file's last item ends; %3 not "
                          "read, by the engine or the import")
        .arg(location(key, left.firstLine), QString::number(linesRead), unread);
}

QList<QPair<QString, qint64>> ModflowInputReader::filesTaken()
{
    QList<QPair<QString, qint64>> files;
    for (auto file = linesReadByFile().cbegin(); file != linesReadByFile().cend(); ++file)
        files.append({file.key(), file->toTheEnd ? -1 : file->lines});
    return files;
}

bool ModflowInputReader::readSayingLinesLeft(QTextStream* log, const QString& path, const std::function<bool()>& read)
{
    forgetLinesRead();
    HeldReadLog held(log);
    // The file itself counts whole: what its reader read of it is not known where it failed.
    const auto failedFiles = [&] { return filesTaken() << qMakePair(absolutePathOf(path), qint64(-1)); };
    bool succeeded = false;
    try {
        succeeded = read();
    } catch (...) {
        held.end(false, failedFiles());
        throw;
    }
    if (!succeeded) {
        held.end(false, failedFiles());
        return false;
    }
    held.end(true, {});
    if (const QString left = linesLeftWarning(path); log && !left.isEmpty())
        *log << warningLine(left);
    return true;
}

QString ModflowInputReader::fileNameAt(QTextStream& in)
{
    return fileNameOf(in);
}

QString ModflowInputReader::locationAt(QTextStream& in)
{
    const QString fileName = fileNameOf(in);
    return location(fileName.isEmpty() ? QStringLiteral("(text)") : fileName, lineOfStream(in));
}

double ModflowInputReader::realAt(QTextStream& in, const QString& field, const QString& what)
{
    double value = 0.0;
    if (!isBlankField(field) && !toReal(field, value))
        refuseAt(in, notANumber(field, what));
    return value;
}

int ModflowInputReader::integerAt(QTextStream& in, const QString& field, const QString& what)
{
    int value = 0;
    if (isBlankField(field))
        return value;
    if (!toInteger(field, value) || !isWholeNumberText(field))
        refuseAt(in, wholeNumberProblem(field, what));
    return value;
}

int ModflowInputReader::dataFileIntegerAt(QTextStream& in, const QString& field, const QString& what)
{
    int value = 0;
    if (!isBlankField(field) && !toInteger(field, value))
        refuseAt(in, notANumber(field, what));
    return value;
}

int ModflowInputReader::fortranIntegerAt(QTextStream& in, const QString& field, const QString& what)
{
    if (!isBlankField(field) && !isWholeNumberText(field))
        refuseAt(in, notAWholeNumber(field, what));
    return integerAt(in, field, what);
}

qint64 ModflowInputReader::lineOfStream(QTextStream& in)
{
    if (const StreamState* state = stateOf(in))
        return qMax<qint64>(state->line, 1);
    // A string stream's position is its offset in the string, which asks nothing of a device.
    return in.string() ? lineInString(in.string(), in.pos()) : 1;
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

QString ModflowInputReader::fixedRealText(const QString& field)
{
    const QString text = fixedFieldText(field);
    static const QRegularExpression digitlessMantissa(QStringLiteral("^[+-]?\\.([EeDd][+-]?\\d*)?$"));
    return text.isEmpty() || digitlessMantissa.match(text).hasMatch() ? QStringLiteral("0") : text;
}

bool ModflowInputReader::givesColumns(const QString& line, int first, int last)
{
    return line.size() >= last || !fixedColumns(line, first, last).trimmed().isEmpty();
}

QStringList ModflowInputReader::fixedLineFields(const QString& line, int width)
{
    QStringList fields;
    for (int start = 0; start < line.size(); start += width) {
        // Blanks trimmed; a tab is kept, for the conversion to refuse.
        QString field = line.mid(start, width);
        while (field.startsWith(QLatin1Char(' ')))
            field.remove(0, 1);
        while (field.endsWith(QLatin1Char(' ')))
            field.chop(1);
        if (start + width <= line.size() || !field.isEmpty())
            fields << field;
    }
    return fields;
}

QStringList ModflowInputReader::commaEndedFields(const QString& line, int width, int count)
{
    QStringList fields = commaEndedColumns(line, width, count);
    for (QString& field : fields)
        field = fixedFieldText(field);
    return fields;
}

QStringList ModflowInputReader::commaEndedColumns(const QString& line, int width, int count)
{
    QStringList fields;
    int start = 0;
    for (int i = 0; i < count; ++i) {
        const QString columns = line.mid(start, width);
        const int comma = columns.indexOf(QLatin1Char(','));
        fields << (comma < 0 ? columns : columns.left(comma));
        start += comma < 0 ? width : comma + 1;
    }
    return fields;
}

bool ModflowInputReader::toReal(QStringView field, double& value)
{
    if (holdsTab(field))
        return false;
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
    if (holdsTab(field))
        return false;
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

namespace {

QString shownField(const QString& field)
{
    return field.trimmed().isEmpty() ? QStringLiteral("an empty field") :
                                       QStringLiteral("\"%1\"").arg(field.trimmed().left(40));
}

}  // namespace

// A field of a fixed-format record that holds a tab: the engine's run-time reads it in its
// columns as they stand, and its I and F edits take no tab (a tab before, inside or after the
// digits stops the read).
QString tabInField(const QString& field, const QString& what, const char* read)
{
    // Blanks left out, as the edits ignore them.
    QString shown = field;
    shown.remove(QLatin1Char(' '));
    shown = shown.left(40).replace(QLatin1Char('\t'), QStringLiteral("<tab>"));
    return QStringLiteral("the field \"%1\" holds a tab (expected %2); the engine reads the record in fixed columns "
                          "and stops on it (\"Bad value during %3 read\")")
        .arg(shown, what, QLatin1String(read));
}

QString ModflowInputReader::notANumber(const QString& field, const QString& what)
{
    if (holdsTab(field))
        return tabInField(field, what, "floating point");
    return QStringLiteral("%1 is not a finite number (expected %2)").arg(shownField(field), what);
}

bool ModflowInputReader::holdsTab(QStringView field)
{
    return field.contains(QLatin1Char('\t'));
}

bool ModflowInputReader::isBlankField(QStringView field)
{
    return !holdsTab(field) && field.trimmed().isEmpty();
}

bool ModflowInputReader::isWholeNumberText(QStringView field)
{
    if (holdsTab(field))
        return false;
    field = field.trimmed();
    if (field.startsWith(QLatin1Char('+')) || field.startsWith(QLatin1Char('-')))
        field = field.mid(1);
    return !field.isEmpty() && std::all_of(field.begin(), field.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString ModflowInputReader::notAWholeNumber(const QString& field, const QString& what)
{
    if (holdsTab(field))
        return tabInField(field, what, "integer");
    return QStringLiteral("%1 is not a whole number (expected %2)").arg(shownField(field), what);
}

QString ModflowInputReader::wholeNumberProblem(const QString& field, const QString& what)
{
    double real = 0.0;
    if (toReal(field, real) && isWholeNumberText(field))
        return QStringLiteral("\"%1\" is beyond the range of whole numbers (expected %2)").arg(field.trimmed().left(40), what);
    return notAWholeNumber(field, what);
}

QString ModflowInputReader::roomProblem(const QString& name, qint64 count, const QString& records, qint64 bytesEach,
                                        const QString& arrays)
{
    const double bytes = double(count) * double(bytesEach);
    const qint64 machine = memoryForRoom();
    if (count <= 0 || machine <= 0 || bytes <= double(machine))
        return {};
    const auto gigabytes = [](double b) { return QString::number(b / 1e9, 'f', 1); };
    return QStringLiteral("%1 is %2; the engine allocates room for that many %3 at once (%4 bytes each%5), %6 GB in "
                          "all, and stops without the memory (the machine has %7 GB)")
        .arg(name)
        .arg(count)
        .arg(records)
        .arg(bytesEach)
        .arg(arrays.isEmpty() ? QString() : QStringLiteral(": ") + arrays)
        .arg(gigabytes(bytes), gigabytes(double(machine)));
}

namespace {

qint64 machineMemoryTaken = 0;

}  // namespace

qint64 ModflowInputReader::memoryForRoom()
{
    return machineMemoryTaken > 0 ? machineMemoryTaken : MachineMemory::physicalBytes();
}

void ModflowInputReader::takeMachineMemoryAs(qint64 bytes)
{
    machineMemoryTaken = bytes;
}

bool ModflowInputReader::roomFarFromRecords(qint64 room, qint64 most)
{
    return room < 0 || room > most * kFarAboveFactor;
}
