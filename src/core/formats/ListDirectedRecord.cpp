#include "formats/ListDirectedRecord.h"

#include "formats/ModflowInputReader.h"
#include "formats/ModflowReadError.h"

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// The run-time takes a semicolon as it takes a comma.
bool isComma(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char(';');
}

bool endsValue(QChar c)
{
    return isBlank(c) || isComma(c) || c == QLatin1Char('/');
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('\'') || c == QLatin1Char('"');
}

// The digits of a repeat count before the first '*', or -1 when the value has none.
int repeatStar(QStringView token)
{
    const int star = int(token.indexOf(QLatin1Char('*')));
    if (star <= 0)
        return -1;
    for (int i = 0; i < star; ++i)
        if (!token.at(i).isDigit())
            return -1;
    return star;
}

}  // namespace

// Cuts lines into the record's items, keeping over line ends whether a comma stands since the
// last value: a second one, with only blanks or line ends between them, is a null value.
class ListDirectedRecord::Scanner
{
public:
    Scanner(ListDirectedRecord& record, int count) : m_record(record), m_count(count) {}

    bool done() const { return m_ended || m_record.m_items.size() >= m_count; }

    void scan(QStringView line, qint64 lineNumber)
    {
        int i = 0;
        const int size = int(line.size());
        while (i < size && !done()) {
            const QChar c = line.at(i);
            if (isBlank(c)) {
                ++i;
            } else if (isComma(c)) {
                if (m_afterComma || !m_started)
                    add(State::Null, QStringLiteral(",,"), lineNumber);
                m_afterComma = m_started = true;
                ++i;
            } else if (c == QLatin1Char('/')) {
                endRecord(lineNumber);
            } else {
                i = scanValue(line, i, lineNumber);
            }
        }
    }

private:
    int scanValue(QStringView line, int start, qint64 lineNumber)
    {
        int i = start;
        if (isQuote(line.at(i))) {
            const QChar quote = line.at(i++);
            while (i < line.size() && line.at(i) != quote)
                ++i;
            i = qMin(int(line.size()), i + 1);
        } else {
            while (i < line.size() && !endsValue(line.at(i)))
                ++i;
        }
        addToken(line.mid(start, i - start), lineNumber);
        m_afterComma = false;
        m_started = true;
        return i;
    }

    void addToken(QStringView token, qint64 lineNumber)
    {
        const int star = repeatStar(token);
        if (star < 0) {
            add(State::Value, token.toString(), lineNumber);
            return;
        }
        const qint64 repeat = token.left(star).toLongLong();
        if (repeat == 0)
            throw ModflowReadError(ModflowInputReader::location(m_record.m_fileName, lineNumber) +
                                   QStringLiteral(": \"%1\" repeats a value 0 times; the engine stops on a repeat "
                                                  "count of 0")
                                       .arg(token.toString()));
        const QStringView value = token.mid(star + 1);
        const State state = value.isEmpty() ? State::Null : State::Value;
        const QString text = value.isEmpty() ? token.toString() : value.toString();
        for (qint64 n = 0; n < repeat && !done(); ++n)
            add(state, text, lineNumber);
    }

    void endRecord(qint64 lineNumber)
    {
        while (!done())
            add(State::Absent, QStringLiteral("/"), lineNumber);
        m_ended = true;
    }

    void add(State state, const QString& text, qint64 lineNumber)
    {
        m_record.m_items.append(Item{state, text, lineNumber});
    }

    ListDirectedRecord& m_record;
    const int m_count;
    bool m_started = false;
    bool m_afterComma = false;
    bool m_ended = false;
};

ListDirectedRecord ListDirectedRecord::read(ModflowInputReader& reader, const QString& firstLine, int count,
                                            const QString& expected)
{
    ListDirectedRecord record;
    record.m_fileName = reader.fileName().isEmpty() ? QStringLiteral("(text)") : reader.fileName();
    Scanner scanner(record, count);
    scanner.scan(firstLine, reader.lineNumber());
    while (!scanner.done()) {
        const QString line = reader.required(expected);
        scanner.scan(line, reader.lineNumber());
    }
    record.m_complete = true;
    return record;
}

ListDirectedRecord ListDirectedRecord::ofLine(const QString& fileName, qint64 lineNumber, const QString& line,
                                              int count)
{
    ListDirectedRecord record;
    record.m_fileName = fileName;
    Scanner scanner(record, count);
    scanner.scan(line, lineNumber);
    record.m_complete = scanner.done();
    while (record.m_items.size() < count)
        record.m_items.append(Item{State::Absent, QString(), lineNumber});
    return record;
}

void ListDirectedRecord::refuseAt(int index, const QString& problem) const
{
    throw ModflowReadError(ModflowInputReader::location(m_fileName, at(index).line) + QStringLiteral(": ") + problem);
}

QString ListDirectedRecord::unsetProblem(int index, const QString& what) const
{
    const Item& item = at(index);
    if (item.state == State::Absent && item.text.isEmpty())
        return QStringLiteral("the line ends before %1; the engine stops at the end of its record").arg(what);
    const QString cause = item.state == State::Absent ?
                              QStringLiteral("the slash \"/\" ends the record before %1").arg(what) :
                              QStringLiteral("the null value \"%1\" stands for %2").arg(item.text, what);
    return cause + QStringLiteral(", which the engine leaves as it was, and it has given it no value before");
}

double ListDirectedRecord::real(int index, const QString& what) const
{
    if (!isValue(index))
        refuseAt(index, unsetProblem(index, what));
    double value = 0.0;
    if (!ModflowInputReader::toReal(at(index).text, value))
        refuseAt(index, ModflowInputReader::notANumber(at(index).text, what));
    return value;
}

int ListDirectedRecord::integer(int index, const QString& what) const
{
    if (!isValue(index))
        refuseAt(index, unsetProblem(index, what));
    const QString& text = at(index).text;
    int value = 0;
    if (!ModflowInputReader::toInteger(text, value))
        refuseAt(index, ModflowInputReader::notANumber(text, what));
    if (!ModflowInputReader::isWholeNumberText(text))
        refuseAt(index, ModflowInputReader::notAWholeNumber(text, what));
    return value;
}

double ListDirectedRecord::real(int index, const QString& what, double unset) const
{
    return isValue(index) ? real(index, what) : unset;
}

int ListDirectedRecord::integer(int index, const QString& what, int unset) const
{
    return isValue(index) ? integer(index, what) : unset;
}

QString ListDirectedRecord::word(int index, const QString& what) const
{
    if (!isValue(index))
        refuseAt(index, unsetProblem(index, what));
    const QString& text = at(index).text;
    if (text.size() >= 2 && isQuote(text.front()) && text.back() == text.front())
        return text.mid(1, text.size() - 2);
    return text;
}
