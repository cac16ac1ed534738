/*
 * Reads a solver's input file into memory and hands out its values, line by line or record by
 * record, to a callback that picks them by position. readData drives this: it loads the lines,
 * passes over comments, runs the callback and puts the place in the file before the message of a
 * refusal. One counter, m_next, is shared by all the taking methods; it is both the index of the
 * next line and the number of lines taken. The methods that end in At turn a value's text into a
 * number and, where a rule applies, check it. Problems are thrown as ModflowReadError instead of
 * being returned.
 */
#include "core/packages/solver/SolverInputLines.h"

#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"

#include <QFile>
#include <QIODevice>
#include <QTextStream>


namespace {

// Characters per value in a fixed-format line.
constexpr int kFixedColumnWidth = 10;

// Digits with a sign, as every read of the solvers takes a whole number (the list-directed and
// word reads, the fixed-column I fields): "5." or "1E2" stop the engine, and are refused naming
// the value expected.
int toInteger(const QString& text, const char* name = nullptr)
{
    // The text has to convert and also be written as a whole number; failing either one refuses
    // it.
    int value = 0;
    if (!ModflowInputReader::toInteger(text, value) || !ModflowInputReader::isWholeNumberText(text))
        throw ModflowReadError(ModflowInputReader::wholeNumberProblem(
            text, name ? QString::fromLatin1(name) : QStringLiteral("a whole number")));
    return value;
}

}  // namespace

SolverInputLines::SolverInputLines(QIODevice& file, bool freeFormat) : m_freeFormat(freeFormat)
{
    // A device that is not a file leaves the name empty, and readData then records no line count.
    if (const auto* named = qobject_cast<QFile*>(&file))
        m_fileName = named->fileName();
    QTextStream in(&file);
    // In this encoding each byte is one character, so no byte fails to decode and the fixed
    // columns are counted in bytes.
    in.setCodec("ISO 8859-1");
    const ModflowInputReader counted(in, m_fileName);
    QString line;
    // The engines read the solver files' lines whole: a carriage return alone ends one, as a line
    // feed does.
    while (m_lines.size() < kMostLines && ModflowInputReader::nextRecord(in, line)) {
        // Each line is checked as it is read, so a file without line ends is refused before its
        // text is kept.
        if (line.size() > ModflowInputReader::kLongestLine)
            ModflowInputReader::refuseAt(
                in, QStringLiteral("the line is longer than %1 characters (a file without line ends?)")
                        .arg(ModflowInputReader::kLongestLine));
        m_lines << line;
    }
}

bool SolverInputLines::readData(QIODevice& file, bool freeFormat, const std::function<bool(SolverInputLines&)>& read)
{
    // Built outside the try block, so an error while the lines are loaded passes on without the
    // location added below.
    SolverInputLines lines(file, freeFormat);
    try {
        if (!lines.findFirstDataLine())
            throw ModflowReadError(QStringLiteral("the file holds no data line"));
        // A callback that returns false ends the reading without an error, and the count of lines
        // read is not recorded.
        if (!read(lines))
            return false;
        // The engine reads the file no further than the lines the solver's items took.
        if (!lines.m_fileName.isEmpty())
            ModflowInputReader::setLinesRead(lines.m_fileName, lines.m_next);
        return true;
    } catch (const ModflowReadError& e) {
        // m_next still stands where the callback stopped, so the location is that of the line
        // taken last.
        throw ModflowReadError(lines.location() + QStringLiteral(": ") + e.message());
    }
}

// The values of the next line, however many there are; the caller checks the number. Unlike
// takeValues, it refuses the end of the file, and `expected` names what was due.
QStringList SolverInputLines::requireValues(const QString& expected)
{
    if (atEnd())
        throw ModflowReadError(QStringLiteral("the file ends before %1").arg(expected));
    return takeValues();
}

QString SolverInputLines::location() const
{
    return ModflowInputReader::location(m_fileName, qBound(1, m_next, qMax(1, int(m_lines.size()))));
}

// Stops on the first line that is neither blank nor starts with #, without taking it, so the next
// read begins there.
bool SolverInputLines::findFirstDataLine()
{
    while (m_next < m_lines.size()) {
        const QString trimmed = m_lines[m_next].trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#')))
            return true;
        ++m_next;
    }
    return false;
}

QString SolverInputLines::takeLine()
{
    // A null string at the end of the file, without moving on; otherwise the line in upper case.
    return atEnd() ? QString() : m_lines[m_next++].toUpper();
}

QStringList SolverInputLines::takeValues()
{
    if (atEnd())
        return {};
    // As written: a refusal shows the value the file holds.
    const QString line = m_lines[m_next++];
    // Free format splits the line by separators, fixed format by columns of ten characters.
    if (m_freeFormat)
        return ModflowInputReader::freeFields(line);
    return ModflowInputReader::fixedLineFields(line, kFixedColumnWidth);
}

// The values of a list-directed record as text: a null or absent item is unsetTexts' text for
// it (what the engine set the variable to before its read), else refused; what stops the engine
// in a value (a repeat count of 0) is refused too.
QStringList SolverInputLines::listedValues(const ListDirectedRecord& record, const QStringList& names,
                                           const QStringList& unsetTexts)
{
    QStringList values;
    for (int i = 0; i < names.size(); ++i) {
        if (!record.isValue(i)) {
            // value(i) gives an empty text past the end of the list, so an empty or short
            // unsetTexts refuses the unset items it does not cover. A text that is not empty also
            // proves that at(i) below is within the list.
            if (unsetTexts.value(i).isEmpty())
                throw ModflowReadError(record.unsetProblem(i, names.at(i)));
            values << unsetTexts.at(i);
            continue;
        }
        const QString problem = ListDirectedRecord::zeroRepeatProblem(record.at(i).text);
        if (!problem.isEmpty())
            throw ModflowReadError(problem);
        values << record.at(i).text;
    }
    return values;
}

// One warning line for the values a null or a slash left as memory held them, kept as values.
void SolverInputLines::warnUnsetKept(const ListDirectedRecord& record, const QStringList& names,
                                     const QStringList& values, const QString& why, QTextStream& log) const
{
    QStringList unset, kept;
    int first = -1;
    for (int i = 0; i < names.size(); ++i) {
        if (record.isValue(i))
            continue;
        if (first < 0)
            first = i;
        unset << names.at(i);
        kept << values.at(i);
    }
    // The engine's record was complete, so there is nothing to warn about.
    if (first < 0)
        return;
    // The first unset item gives the cause and the line for the whole warning, even if later items
    // are unset for another reason.
    const ListDirectedRecord::Item& item = record.at(first);
    const QString cause = item.state == ListDirectedRecord::State::Null
                              ? QStringLiteral("the null value \"%1\"").arg(item.text)
                              : QStringLiteral("the slash \"/\", which ends the record,");
    // All texts go in through one arg call, which does not look for place markers in the texts it
    // inserts; a file name with %2 in it stays as it is.
    log << ModflowInputReader::warningLine(
        QStringLiteral("%1: %2 leaves %3 as the engine's memory held %4 (it never set %4); kept as %5, %6")
            .arg(ModflowInputReader::location(m_fileName, item.line), cause, unset.join(QStringLiteral(" and ")),
                 unset.size() > 1 ? QStringLiteral("them") : QStringLiteral("it"), kept.join(QStringLiteral(" and ")),
                 why));
}

QStringList SolverInputLines::requireListed(const QStringList& names, const QStringList& unsetTexts,
                                            const QString& whyUnsetKept, QTextStream* log)
{
    if (m_freeFormat) {
        // The record asks for lines as it needs them, so its values may run over several lines.
        // The number is taken after m_next has moved on and is therefore 1-based.
        const ListDirectedRecord record =
            ListDirectedRecord::ofLines(m_fileName, int(names.size()), [this](QString& line, qint64& number) {
                if (atEnd())
                    return false;
                line = m_lines[m_next++];
                number = m_next;
                return true;
            });
        // The message lists the names from the first item not given: with two of five given, it
        // shows the last three.
        if (!record.complete())
            throw ModflowReadError(
                QStringLiteral("the file ends before %1").arg(names.mid(record.givenItems()).join(' ')));
        const QStringList values = listedValues(record, names, unsetTexts);
        // Without a log the replacement texts are used with no warning.
        if (log)
            warnUnsetKept(record, names, values, whyUnsetKept, *log);
        return values;
    }
    // In fixed format, lines are added until there are enough values. The last line may bring more
    // than were asked for, so the result can be longer than `names`; unsetTexts plays no part
    // here.
    QStringList values;
    while (values.size() < names.size()) {
        if (atEnd())
            throw ModflowReadError(QStringLiteral("the file ends before %1").arg(names.mid(values.size()).join(' ')));
        values += takeValues();
    }
    return values;
}

bool SolverInputLines::modflow2000FixedFields(const ModflowFileModel& files, bool freeFormatInput)
{
    // Free-format input settles the question, whatever files the model has.
    if (freeFormatInput)
        return false;
    // One of these file types is enough.
    for (const char* type : {"global", "vdf", "vsc", "btn"})
        if (files.GetInputFileByType(QLatin1String(type)))
            return true;
    return false;
}

QStringList SolverInputLines::requireFixedRecord(const QStringList& names)
{
    if (atEnd())
        throw ModflowReadError(QStringLiteral("the file ends before %1").arg(names.join(' ')));
    // One line is the whole record, with one field for each name and no continuation on the next
    // line.
    QStringList values = ModflowInputReader::commaEndedFields(m_lines[m_next++], kFixedColumnWidth, int(names.size()));
    for (QString& value : values)
        if (value.isEmpty())
            value = QStringLiteral("0");
    return values;
}

QStringList SolverInputLines::requireLineOf(const QStringList& names, const QStringList& unsetTexts)
{
    if (m_freeFormat) {
        if (atEnd())
            throw ModflowReadError(QStringLiteral("the file ends before %1").arg(names.join(' ')));
        // m_next moves on before the record is read, so the number is 1-based and a refusal points
        // at this line. The text is then at number - 1.
        const int number = ++m_next;
        const ListDirectedRecord record =
            ListDirectedRecord::ofLine(m_fileName, number, m_lines[number - 1], int(names.size()));
        // A short line is refused instead of being continued on the next one, which is the
        // difference from requireListed.
        if (!record.complete())
            throw ModflowReadError(QStringLiteral("the line ends before %1; the engine reads %2 from this line alone")
                                       .arg(names.at(record.givenItems()), names.join(' ')));
        return listedValues(record, names, unsetTexts);
    }
    const QStringList values = requireValues(names.join(' '));
    // requireValues has refused the end of the file already; what is left to check is the number
    // of values. Extra values stay in the result.
    if (values.size() < names.size())
        throw ModflowReadError(QStringLiteral("the line ends before %1; the engine reads %2 from this line alone")
                                   .arg(names.at(values.size()), names.join(' ')));
    return values;
}

int SolverInputLines::wholeAt(const QStringList& values, int index, const char* name)
{
    // An index past the values gives 0 without a message, and so does realAt below. A rule applied
    // afterwards sees that 0.
    return index < values.size() ? toInteger(values[index], name) : 0;
}

double SolverInputLines::realAt(const QStringList& values, int index, const char* name)
{
    return index < values.size() ? toNumber(values[index], name) : 0.0;
}

void SolverInputLines::requireIterations(int value, const char* name)
{
    if (value < 1)
        throw ModflowReadError(
            QStringLiteral("%1 is %2; the engine needs at least one iteration").arg(QLatin1String(name)).arg(value));
}

void SolverInputLines::requireClosure(double value, const char* name)
{
    // Written as a negated comparison so that a NaN is refused too; value <= 0.0 would let it
    // pass.
    if (!(value > 0.0))
        throw ModflowReadError(QStringLiteral("%1 is %2; the engine's closure test (a change of at most %1) cannot pass "
                                              "with it")
                                   .arg(QLatin1String(name))
                                   .arg(value));
}

void SolverInputLines::requireChoice(int value, const char* name, int first, int last, const char* otherwise)
{
    // Both ends are allowed: with 0 to 2, the values 0, 1 and 2 pass.
    if (value < first || value > last)
        throw ModflowReadError(QStringLiteral("%1 is %2; the engine takes %3 to %4 and %5")
                                   .arg(QLatin1String(name))
                                   .arg(value)
                                   .arg(first)
                                   .arg(last)
                                   .arg(QLatin1String(otherwise)));
}

void SolverInputLines::requireNotNegative(double value, const char* name)
{
    // Zero passes, which also lets an absent value through in notNegativeAt and countAt.
    if (value < 0.0)
        throw ModflowReadError(QStringLiteral("%1 is %2; the engine takes it as given, and the program holds no negative %1")
                                   .arg(QLatin1String(name))
                                   .arg(value));
}

void SolverInputLines::requireRoom(const QString& name, qint64 count, const QString& records, qint64 bytesEach,
                                   const QString& arrays)
{
    // The check returns its finding as text, and an empty text means there is room.
    const QString problem = ModflowInputReader::roomProblem(name, count, records, bytesEach, arrays);
    if (!problem.isEmpty())
        throw ModflowReadError(problem);
}

namespace {

// The value once the rule has passed it.
template <class Value>
Value passed(Value value, const char* name, void (*rule)(double, const char*))
{
    // A rule throws to refuse, so coming back from it means the value passed. Rules take a double,
    // which holds any int exactly, so one form serves both types.
    rule(value, name);
    return value;
}

}  // namespace

double SolverInputLines::closureAt(const QStringList& values, int index, const char* name)
{
    // An absent tolerance is read as 0 and therefore refused by the rule.
    return passed(realAt(values, index, name), name, &requireClosure);
}

int SolverInputLines::iterationsAt(const QStringList& values, int index, const char* name)
{
    // The lambda adapts the int rule to the double signature; the cast back loses nothing. An
    // absent count is 0 and is refused.
    return passed(wholeAt(values, index, name), name, [](double value, const char* n) { requireIterations(int(value), n); });
}

double SolverInputLines::notNegativeAt(const QStringList& values, int index, const char* name)
{
    return passed(realAt(values, index, name), name, &requireNotNegative);
}

int SolverInputLines::countAt(const QStringList& values, int index, const char* name)
{
    return passed(wholeAt(values, index, name), name, &requireNotNegative);
}

double SolverInputLines::keptAs(double read, double kept, const char* name, const QString& why, QTextStream* log) const
{
    // Returns `kept` in any case; the warning is written when the value differs from what was read
    // and there is a log. A read of -3 kept as 0 gives a line, a read of 0 does not.
    if (read != kept && log)
        *log << ModflowInputReader::warningLine(QStringLiteral("%1: %2 is %3; kept as %4, %5")
                                                    .arg(location(), QLatin1String(name))
                                                    .arg(read)
                                                    .arg(kept)
                                                    .arg(why));
    return kept;
}

int SolverInputLines::keptAs(int read, int kept, const char* name, const QString& why, QTextStream* log) const
{
    // The trip through double is exact for an int, so the comparison and the result are the same
    // as with whole numbers.
    return int(keptAs(double(read), double(kept), name, why, log));
}

double SolverInputLines::toNumber(const QString& text, const char* name)
{
    double value = 0.0;
    // The refusal names the value expected, or says "a number" when the caller gives no name.
    if (!ModflowInputReader::toReal(text, value))
        throw ModflowReadError(
            ModflowInputReader::notANumber(text, name ? QString::fromLatin1(name) : QStringLiteral("a number")));
    return value;
}
