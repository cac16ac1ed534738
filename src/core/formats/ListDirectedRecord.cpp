/*
 * Cuts list-directed input into items and hands them out as numbers or text, throwing a refusal
 * that names the file and the item's line. read() and ofLine() both go through ofLines(), which
 * feeds lines to a Scanner until the record has its count; a Sequence drives a Scanner itself and
 * raises the count one item at a time. The Scanner appends straight to the items of the record it
 * refers to. Cutting does not judge the values: a bad number, a null or a repeat count of 0 is
 * refused when the item is taken, so one that nobody takes does no harm.
 */
#include "core/formats/ListDirectedRecord.h"

#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"

#include <memory>

namespace {

// The carriage return counts as a blank, so a line that ends in "\r\n" does not gain an extra
// value.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// The run-time takes a semicolon as it takes a comma.
bool isComma(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char(';');
}

// Bounds unquoted values only. "5/" is the value 5 followed by the slash that ends the record.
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
    // "3*1.5" gives 1. "*5" has no count before its star and "a*2" no digits, so both give -1 and
    // stay plain values.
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
// last value (a second one, with only blanks or line ends between them, is a null value) and the
// values a repeat still owes, so that a reader may ask for the items one at a time.
class ListDirectedRecord::Scanner
{
public:
    // Keeps a reference to the record, which must stay in place for as long as the Scanner is
    // used.
    explicit Scanner(ListDirectedRecord& record) : m_record(record) {}

    void setCount(int count) { m_count = count; }
    bool done() const { return m_ended || m_record.m_items.size() >= m_count; }

    // Starts a new line without touching the comma state or the pending repeat: "1," on one line
    // and ",2" on the next hold a null between 1 and 2.
    void feed(const QString& line, qint64 lineNumber)
    {
        m_line = line;
        m_position = 0;
        m_lineNumber = lineNumber;
    }

    // Takes items until the record has its count (true) or the line is used up (false).
    bool fill()
    {
        while (!done()) {
            // Pending repeats go out before the next character is looked at, which keeps the items
            // in order. They are made one by one up to the count, so "1000000*0" in a record of 3
            // items appends just 3.
            if (m_repeatsLeft > 0) {
                --m_repeatsLeft;
                m_record.m_items.append(m_repeated);
            } else if (m_position < m_line.size()) {
                step();
            } else {
                return false;
            }
        }
        return true;
    }

private:
    void step()
    {
        const QChar c = m_line.at(m_position);
        if (isBlank(c)) {
            ++m_position;
        } else if (isComma(c)) {
            // A comma alone only separates; it stands for a null when another comma or nothing at
            // all came before it. ",5" gives null, 5, and "1,,2" gives 1, null, 2, while "1 , 2"
            // gives two values.
            if (m_afterComma || !m_started)
                add(State::Null, QStringLiteral(",,"));
            m_afterComma = m_started = true;
            ++m_position;
        } else if (c == QLatin1Char('/')) {
            endRecord();
        } else {
            scanValue();
        }
    }

    void scanValue()
    {
        const int start = m_position;
        const int size = int(m_line.size());
        // Blanks, commas and slashes inside quotes belong to the value. The quotes stay in the
        // token, and word() takes them off.
        if (isQuote(m_line.at(m_position))) {
            const QChar quote = m_line.at(m_position++);
            while (m_position < size && m_line.at(m_position) != quote)
                ++m_position;
            // Steps over the closing quote; when there is none, the value runs to the end of the
            // line and qMin() keeps the position within it.
            m_position = qMin(size, m_position + 1);
        } else {
            while (m_position < size && !endsValue(m_line.at(m_position)))
                ++m_position;
        }
        addToken(QStringView(m_line).mid(start, m_position - start));
        // The comma before this value is used up, so the next one separates instead of making a
        // null.
        m_afterComma = false;
        m_started = true;
    }

    void addToken(QStringView token)
    {
        const int star = repeatStar(token);
        if (star < 0) {
            add(State::Value, token.toString());
            return;
        }
        // "3*7" gives a repeat of 3 with the text "7"; "3*" gives three nulls that keep the text
        // "3*" for the message.
        const qint64 repeat = token.left(star).toLongLong();
        // The value says what stops the engine when it is taken (zeroRepeatProblem).
        if (repeat == 0) {
            add(State::Value, token.toString());
            return;
        }
        const QStringView value = token.mid(star + 1);
        // The repeat's number is the size of m_repeats before the append below, which makes it the
        // index of the entry added there. Swapping the two statements would point the items past
        // it.
        m_repeated = Item{value.isEmpty() ? State::Null : State::Value,
                          value.isEmpty() ? token.toString() : value.toString(), m_lineNumber,
                          int(m_record.m_repeats.size())};
        m_record.m_repeats.append(Repeat{token.toString(), false, ValueType::Integer, QString()});
        // Nothing is appended here; fill() hands the values out, also over later calls.
        m_repeatsLeft = repeat;
    }

    void endRecord()
    {
        while (!done())
            add(State::Absent, QStringLiteral("/"));
        m_ended = true;
    }

    // The -1 marks an item that comes from no repeat, which requireRepeatType() passes over.
    void add(State state, const QString& text) { m_record.m_items.append(Item{state, text, m_lineNumber, -1}); }

    ListDirectedRecord& m_record;
    int m_count = 0;
    QString m_line;
    int m_position = 0;
    qint64 m_lineNumber = 0;
    bool m_started = false;
    bool m_afterComma = false;
    bool m_ended = false;
    qint64 m_repeatsLeft = 0;
    Item m_repeated;
};

ListDirectedRecord ListDirectedRecord::read(ModflowInputReader& reader, const QString& firstLine, int count,
                                            const QString& what)
{
    // Taken before any further line is read, since the reader's number moves on with next().
    const qint64 firstNumber = reader.lineNumber();
    bool first = true;
    const ListDirectedRecord record =
        ofLines(reader.fileName().isEmpty() ? QStringLiteral("(text)") : reader.fileName(), count,
                [&](QString& line, qint64& number) {
                    // The reader has already gone past the first line, so it is handed over from
                    // the argument once; later calls read on.
                    if (first) {
                        first = false;
                        line = firstLine;
                        number = firstNumber;
                        return true;
                    }
                    if (!reader.next(line))
                        return false;
                    number = reader.lineNumber();
                    return true;
                });
    // A slash makes the record complete, so this is reached only when the lines run out. With a
    // count of 3 and "1 2" as the last line, the message says 2 of the 3 values.
    if (!record.complete())
        reader.refuse(QStringLiteral("the file ends after %1 of the %2 values of %3")
                          .arg(record.givenItems())
                          .arg(count)
                          .arg(what));
    return record;
}

ListDirectedRecord ListDirectedRecord::ofLines(const QString& fileName, int count, const NextLine& nextLine)
{
    ListDirectedRecord record;
    record.m_fileName = fileName;
    Scanner scanner(record);
    scanner.setCount(count);
    QString line;
    qint64 number = 0;
    // The first fill() has no line yet and so asks for one, unless the count is 0: then the record
    // is complete without taking a line, and lastLine() stays empty.
    while (!scanner.fill()) {
        if (!nextLine(line, number))
            break;
        record.m_lastLine = line;
        scanner.feed(line, number);
    }
    record.m_complete = scanner.done();
    // Counted before the padding below, which would otherwise hide how many items the lines gave.
    record.m_given = int(record.m_items.size());
    // Pads to the count so that each index below it can be asked for. The empty text tells
    // unsetProblem() that the line ended, where a slash would have left "/".
    while (record.m_items.size() < count)
        record.m_items.append(Item{State::Absent, QString(), number});
    return record;
}

ListDirectedRecord ListDirectedRecord::ofLine(const QString& fileName, qint64 lineNumber, const QString& line,
                                              int count)
{
    // Hands the line over once and then reports the end, so a short line leaves the record
    // incomplete instead of going on.
    bool given = false;
    return ofLines(fileName, count, [&](QString& text, qint64& number) {
        if (given)
            return false;
        given = true;
        text = line;
        number = lineNumber;
        return true;
    });
}

void ListDirectedRecord::refuseAt(int index, const QString& problem) const
{
    // Uses the item's own line, as a record may run over several lines and the reader may be
    // further on.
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

QString ListDirectedRecord::zeroRepeatProblem(const QString& text)
{
    const int star = repeatStar(text);
    // "0*1" has the count 0 and gets the message; "3*1" and a plain "1" give an empty text.
    if (star < 0 || QStringView(text).left(star).toLongLong() != 0)
        return {};
    return QStringLiteral("\"%1\" repeats a value 0 times; the engine stops on a repeat count of 0").arg(text);
}

void ListDirectedRecord::requireValue(int index, const QString& what, ValueType type) const
{
    // The null check comes first because a null's text, such as "2*" or ",,", is no value to
    // examine. The type is noted last, so a refused item does not set the type of its repeat.
    if (!isValue(index))
        refuseAt(index, unsetProblem(index, what));
    const QString problem = zeroRepeatProblem(at(index).text);
    if (!problem.isEmpty())
        refuseAt(index, problem);
    requireRepeatType(index, what, type);
}

void ListDirectedRecord::requireRepeatType(int index, const QString& what, ValueType type) const
{
    const int repeat = at(index).repeat;
    if (repeat < 0 || repeat >= m_repeats.size())
        return;
    Repeat& r = m_repeats[repeat];
    // The first item taken from a repeat fixes its type, and later ones are held to it. With
    // "2*0", an integer and then a real is refused, while two integers pass. The order in which
    // items are taken therefore matters, and these const readers change m_repeats, which is
    // mutable for that.
    if (!r.typed) {
        r.typed = true;
        r.type = type;
        r.firstItem = what;
        return;
    }
    if (r.type == type)
        return;
    const auto name = [](ValueType t) {
        return t == ValueType::Integer ? QStringLiteral("INTEGER") : t == ValueType::Real ? QStringLiteral("REAL")
                                                                                          : QStringLiteral("CHARACTER");
    };
    refuseAt(index, QStringLiteral("the repeat \"%1\" gives its values to %2 (%3) and %4 (%5); the engine's run-time "
                                   "reads a repeat's values as the type of the first and stops (\"Read type %3 where "
                                   "%5 was expected\")")
                        .arg(r.token, r.firstItem, name(r.type), what, name(type)));
}

double ListDirectedRecord::real(int index, const QString& what) const
{
    requireValue(index, what, ValueType::Real);
    double value = 0.0;
    if (!ModflowInputReader::toReal(at(index).text, value))
        refuseAt(index, ModflowInputReader::notANumber(at(index).text, what));
    return value;
}

int ListDirectedRecord::integer(int index, const QString& what) const
{
    requireValue(index, what, ValueType::Integer);
    const QString& text = at(index).text;
    int value = 0;
    if (!ModflowInputReader::toInteger(text, value) || !ModflowInputReader::isWholeNumberText(text))
        refuseAt(index, ModflowInputReader::wholeNumberProblem(text, what));
    return value;
}

double ListDirectedRecord::real(int index, const QString& what, double unset) const
{
    // `unset` stands in for a null or absent item only; a value that is no number is still
    // refused.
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
    requireRepeatType(index, what, ValueType::Character);
    const QString& text = at(index).text;
    // The length check keeps a lone quote character from serving as both ends. A string without
    // its closing quote is returned as it was written.
    if (text.size() >= 2 && isQuote(text.front()) && text.back() == text.front())
        return text.mid(1, text.size() - 2);
    return text;
}

// The Scanner is built on m_record, which the class declares before m_scanner and which therefore
// exists by then.
ListDirectedRecord::Sequence::Sequence(ModflowInputReader& reader, Comments comments)
    : m_reader(reader), m_comments(comments), m_scanner(std::make_unique<Scanner>(m_record))
{
    m_record.m_fileName = reader.fileName().isEmpty() ? QStringLiteral("(text)") : reader.fileName();
}

// Defined here, where Scanner is a complete type, as the unique_ptr needs that to delete it.
ListDirectedRecord::Sequence::~Sequence() = default;

int ListDirectedRecord::Sequence::next(const QString& expected)
{
    const int index = m_record.size();
    // Asks for one item more than the record holds, so the rest of the line waits in the Scanner
    // for the next call, and a new line is read only when the current one is used up.
    m_scanner->setCount(index + 1);
    while (!m_scanner->fill()) {
        const QString line =
            m_comments == Comments::PassedOver ? m_reader.requiredData(expected) : m_reader.required(expected);
        m_scanner->feed(line, m_reader.lineNumber());
    }
    return index;
}

int ListDirectedRecord::Sequence::integer(const QString& what)
{
    return m_record.integer(next(what), what);
}

double ListDirectedRecord::Sequence::real(const QString& what)
{
    return m_record.real(next(what), what);
}

int ListDirectedRecord::Sequence::integer(const QString& what, int unset, const Left& left)
{
    const int index = next(what);
    if (m_record.isValue(index))
        return m_record.integer(index, what);
    // `left` may be an empty function, and calling one would throw.
    if (left)
        left(m_record.at(index));
    return unset;
}

double ListDirectedRecord::Sequence::real(const QString& what, double unset, const Left& left)
{
    const int index = next(what);
    if (m_record.isValue(index))
        return m_record.real(index, what);
    if (left)
        left(m_record.at(index));
    return unset;
}

QString ListDirectedRecord::Sequence::text(const QString& what, const QString& expected)
{
    // Two names are in play: `expected` is for a file that ends too early, `what` for a value that
    // cannot be taken.
    const int index = next(expected);
    // A reader that converts the value itself takes it as a number.
    m_record.requireValue(index, what, ValueType::Real);
    return m_record.at(index).text;
}

const ListDirectedRecord::Item& ListDirectedRecord::Sequence::item(const QString& expected)
{
    // The reference points into the record's list, which the next item taken may move and
    // endRecord() clears; copy the item to keep it.
    return m_record.at(next(expected));
}

void ListDirectedRecord::Sequence::endRecord()
{
    // Items and repeats are cleared together, since items refer to repeats by index and both count
    // from 0 again. The new Scanner drops the rest of the line and any pending repeat: after 1 and
    // 2 are taken from "1 2 3", the next item comes from the following line.
    m_record.m_items.clear();
    m_record.m_repeats.clear();
    m_scanner = std::make_unique<Scanner>(m_record);
}
