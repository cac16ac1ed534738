#include "core/formats/ZModflowArrayRecords.h"

#include "core/formats/FolderEntries.h"

#include "core/values/QListSlots.h"

#include "core/app/XEnum.h"
#include "core/formats/ArrayTextBuffer.h"
#include "core/formats/FortranField.h"
#include "core/formats/FortranFormat.h"
#include "core/formats/StoredArrayValues.h"
#include "core/interaction/UserInteraction.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/SinglePrecision.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QtDebug>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZModflowUtility {

namespace {

const char* const binaryMessage = "Binary input files are not supported!";

void reportBinaryInput()
{
    UserInteraction::error(QString::fromLatin1(binaryMessage));
}

QStringList splitFields(const QString& line)
{
    return ModflowInputReader::freeFields(line);
}

[[noreturn]] void refuse(QTextStream& in, const QString& problem)
{
    ModflowInputReader::refuseAt(in, problem);
}

// Where the values of the array read last from a stream stood, for refuseArrayValue: the index
// of the first value each line gave, with the line and its file.
struct ValueLines
{
    struct Line
    {
        int firstValue;
        qint64 line;
        QString fileName;
    };
    const QTextStream* control = nullptr;
    bool reading = false;  // lines are noted while requireArray reads
    qint64 endLine = 0;    // the control stream's line when the read ended
    std::vector<Line> lines;
};

ValueLines& lastArrayLines()
{
    thread_local ValueLines lines;
    return lines;
}

// The control record of the array read last, and the stream it was read from.
struct ControlRecordPlace
{
    const QTextStream* stream = nullptr;
    QString place;
};

ControlRecordPlace& lastControlRecord()
{
    thread_local ControlRecordPlace record;
    return record;
}

// The values from `firstValue` on stand on the line `in` read last.
void noteValueLine(QTextStream& in, int firstValue)
{
    if (!lastArrayLines().reading)
        return;
    std::vector<ValueLines::Line>& lines = lastArrayLines().lines;
    const qint64 line = ModflowInputReader::lineOfStream(in);
    QString fileName = lines.empty() ? ModflowInputReader::fileNameAt(in) : lines.back().fileName;
    if (!lines.empty() && lines.back().line == line)
        return;
    lines.push_back({firstValue, line, std::move(fileName)});
}

// A multiplier of exactly 0, or a blank one (a fixed-column record), acts as 1; one that is
// not a finite number is refused.
double multiplierFrom(QTextStream& in, const QString& field)
{
    if (field.trimmed().isEmpty())
        return 1.0;
    double value = 0.0;
    if (!ModflowInputReader::toReal(field, value))
        refuse(in, ModflowInputReader::notANumber(field, QStringLiteral("the multiplier of the array")));
    return value == 0.0 ? 1.0 : value;
}

// How the body of an array is laid out on its lines.
struct ValueLayout
{
    bool free = true;
    // A fixed format whose descriptors are not all understood: the width of its fields, each
    // line cut into as many as it holds.
    FortranField field;
    // The fields of one record when the format lists them, e.g. (I1,17I2), in order. After the
    // last, the next line starts, as a Fortran format reverts.
    QList<FortranField> lineFields;
};

// What a read of an array's values needs beyond them, and what it found. Each row is read by a
// READ of its own: it starts on a new line, and what its last line holds beyond it is not read
// (rowLength 0: the array is one row). Fields a line does not reach are blank, 0, as the
// engine pads a short record; the lines that end so are counted.
struct ArrayRead
{
    int rowLength = 0;
    bool padShortRecords = true;
    int paddedLines = 0;
    QString firstPadded;  // "<file>, line <n>" of the first
    // The kind of values the READ takes, which the record's format must read.
    FortranFormat::Values values = FortranFormat::Values::Either;
    FixedRecordRead fixedRecord = FixedRecordRead::FromItsLine;
    LinesBeforeRecord before = LinesBeforeRecord::NoneSkipped;
    QString blankRecord;  // "<file>, line <n>" of a blank control record, read as CONSTANT 0
    // What a null value or a slash leaves an element as (the engine's reads); the data tools'
    // files (runningOn) leave a repeat's null values as they are.
    HeldBeforeRead held = HeldBeforeRead::Nothing;
    bool engineNulls = true;
    int heldValues = 0;   // the elements left as held
    QString firstHeld;    // "<file>, line <n>" of the first
    QString firstHeldBy;  // what left it: "2*", ",," or "/"
};

// A repeat count or width of a format (digits; empty: 1). One beyond the range of int, which the
// engine's format parser stops on, is refused rather than read as 0.
int formatCount(QTextStream& in, const QString& digits, const QString& format)
{
    if (digits.isEmpty())
        return 1;
    bool ok = false;
    const int count = digits.toInt(&ok);
    if (!ok)
        refuse(in, QStringLiteral("the count %1 in the format %2 of the array is beyond the whole numbers the engine reads")
                       .arg(digits.left(40), format.left(60)));
    return count;
}

// The fields of a format of simple edit descriptors such as (I1,17I2), (1P10E12.4) or
// (2X,8F10.3); empty for any other format. A scale factor stays in force for the descriptors
// after it, as in a Fortran format.
QList<FortranField> lineFieldsOf(QTextStream& in, const QString& format)
{
    QString body = format.trimmed();
    if (!body.startsWith(QLatin1Char('(')) || !body.endsWith(QLatin1Char(')')))
        return {};
    body = body.mid(1, body.size() - 2);
    static const QRegularExpression descriptor(
        QStringLiteral("^(?:([+-]?\\d+)P)?(\\d*)(I|F|E|ES|EN|G|D)(\\d+)(?:\\.(\\d+))?(?:E\\d+)?$"));
    static const QRegularExpression skip(QStringLiteral("^(\\d*)X$"));
    static const QRegularExpression scaleFactor(QStringLiteral("^([+-]?\\d+)P$"));
    QList<FortranField> fields;
    int scale = 0;
    for (const QString& rawPiece : body.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString piece = rawPiece.trimmed();
        if (const auto m = descriptor.match(piece); m.hasMatch()) {
            if (m.capturedLength(1) > 0)
                scale = m.captured(1).toInt();
            FortranField field;
            field.integer = m.captured(3) == QLatin1String("I");
            field.width = formatCount(in, m.captured(4), format);
            field.decimals = m.capturedLength(5) > 0 ? formatCount(in, m.captured(5), format) : 0;
            field.scale = scale;
            const int repeats = formatCount(in, m.captured(2), format);
            for (int r = 0; r < repeats && fields.size() < 100000; ++r)
                fields.append(field);
        } else if (const auto p = scaleFactor.match(piece); p.hasMatch()) {
            scale = p.captured(1).toInt();
        } else if (const auto x = skip.match(piece); x.hasMatch()) {
            FortranField passed;
            passed.skip = true;
            passed.width = formatCount(in, x.captured(1), format);
            fields.append(passed);
        } else {
            return {};
        }
    }
    for (const FortranField& field : fields)
        if (!field.skip && field.width > 0)
            return fields;
    return {};
}

// Reads the width of the first edit descriptor after letter, e.g. 12 in (1P10E12.4).
int widthAfter(const QString& format, QChar letter, bool needsDecimals)
{
    const QStringList pieces = format.split(letter, Qt::SkipEmptyParts);
    if (pieces.size() < 2)
        return 0;
    const QString& piece = pieces.at(1);
    const int dot = piece.indexOf(QLatin1Char('.'));
    if (needsDecimals && dot < 0)
        return 0;
    int digits = 0;
    while (digits < piece.size() && piece.at(digits).isDigit())
        ++digits;
    if (needsDecimals && digits != dot)
        return 0;
    return piece.left(digits).toInt();
}

ValueLayout layoutOf(QTextStream& in, const QString& formatText)
{
    const QString format = formatText.toUpper();
    ValueLayout layout;
    if (format.contains(QLatin1String("FREE")) || format.contains(QLatin1String("BINARY")))
        return layout;
    for (const char letter : {'E', 'F', 'G', 'D'}) {
        if (format.contains(QLatin1Char(letter))) {
            layout.free = false;
            layout.field.width = widthAfter(format, QLatin1Char(letter), true);
            layout.lineFields = lineFieldsOf(in, format);
            return layout;
        }
    }
    // Integer descriptors such as (20I4) have fields of fixed width too: touching fields
    // "  11  11" must read as 11 and 11, not as one number.
    static const QRegularExpression integerDescriptor(QStringLiteral("I(\\d+)"));
    const auto match = integerDescriptor.match(format);
    if (match.hasMatch() && formatCount(in, match.captured(1), format) > 0) {
        layout.free = false;
        layout.field.width = match.captured(1).toInt();
        layout.field.integer = true;
        layout.lineFields = lineFieldsOf(in, format);
    }
    return layout;
}

bool isBinaryFormat(const QString& format)
{
    return format.toUpper().contains(QLatin1String("BINARY"));
}

// Stores one value (or skips it) and advances the count; the stream names the line of a value
// that cannot be read.
struct ValueSink
{
    QTextStream& in;
    double* values;
    int count;
    double multiplier;
    bool store;
    int taken = 0;
    int rowEnd = 0;  // the values of the row being read end here
    // The READ takes whole numbers: a list-directed field of them is digits with a sign.
    bool wholeNumbers = false;
    ArrayRead* read = nullptr;

    bool full() const { return taken >= rowEnd; }
    bool done() const { return taken >= count; }
    void put(double value)
    {
        // A multiplier of 1 (nearly every array) keeps the value as it is.
        const double product = multiplier == 1.0 ? value : SinglePrecision::product(value, multiplier);
        if (!std::isfinite(product))
            refuseProduct();
        if (store)
            values[taken] = product;
        ++taken;
    }
    void skip() { ++taken; }
    // An element a null value or a slash (`by`) leaves as the engine's array held it.
    void leave(const char* by)
    {
        if (read && read->held == HeldBeforeRead::Zeros) {
            if (read->heldValues++ == 0) {
                read->firstHeld = ModflowInputReader::locationAt(in);
                read->firstHeldBy = QLatin1String(by);
            }
        } else if (!read || read->engineNulls || *by == '/' || *by == ',') {
            refuseLeft(by);
        }
        skip();
    }
    // The rest of the row, whose record a slash ends.
    void leaveRow()
    {
        while (!full())
            leave("/");
    }
    [[noreturn]] void refuseLeft(const char* by) const
    {
        const QString cause =
            *by == '/' ? QStringLiteral("the slash \"/\" ends the row's record before value %1 of %2 of the array")
                       : QStringLiteral("the null value \"%3\" stands for value %1 of %2 of the array");
        refuse(in, (cause + QStringLiteral(", which the engine leaves as it was, and it has given it no value before"))
                       .arg(taken + 1)
                       .arg(count)
                       .arg(QLatin1String(by)));
    }
    [[noreturn]] Q_NEVER_INLINE void refuseProduct() const
    {
        refuse(in, QStringLiteral("value %1 of the array times its multiplier is not a finite number").arg(taken + 1));
    }
    [[noreturn]] void refuseField(const char* begin, const char* end, bool wholeNumber = false) const
    {
        const QString field = QString::fromLatin1(begin, int(end - begin));
        const QString what = QStringLiteral("value %1 of %2 of the array").arg(taken + 1).arg(count);
        if (wholeNumber)
            refuse(in, QStringLiteral("\"%1\" is not a whole number (expected %2, in a field of whole numbers)")
                           .arg(field.trimmed(), what));
        refuse(in, ModflowInputReader::notANumber(field, what));
    }
};

// A field of this many characters or more is refused unconverted.
constexpr std::ptrdiff_t kLongestField = 64;

// Converts one numeric field of an array body. A blank field (fixed columns) reads as 0, as the
// engine reads it; a field that is not a finite number is refused.
double parseValue(const char* begin, const char* end, const ValueSink& sink)
{
    const char* const field = begin;
    char buffer[kLongestField];
    double value = 0.0;
    // Most fields are plain numbers: read in place. A sign '+' or a Fortran exponent 'D' fails
    // there and is read from the copy below.
    if (end - begin < kLongestField) {
        const auto plain = std::from_chars(begin, end, value);
        if (plain.ec == std::errc() && plain.ptr == end && std::isfinite(value))
            return value;
    }
    if (begin != end && *begin == '+')
        ++begin;
    const size_t length = size_t(end - begin);
    if (length == 0 && begin == field)
        return 0.0;
    if (length == 0 || length >= sizeof buffer)
        sink.refuseField(field, end);
    for (size_t i = 0; i < length; ++i) {
        const char c = begin[i];
        buffer[i] = (c == 'D' || c == 'd') ? 'E' : c;
    }
    const auto result = std::from_chars(buffer, buffer + length, value);
    if (result.ec != std::errc() || result.ptr != buffer + length || !std::isfinite(value))
        sink.refuseField(field, end);
    return value;
}

// A fixed-column field as the engine's edit descriptor converts it; a field it stops on is refused.
double fixedValue(const char* begin, const char* end, const FortranField& field, const ValueSink& sink)
{
    double value = 0.0;
    if (!field.convert(begin, end, value))
        sink.refuseField(begin, end, field.integer);
    return value;
}

// The engine's list-directed read of whole numbers stops on a field that is not digits with a
// sign ("1.0", "1E2", "NaN": "Bad integer").
void requireWholeNumberText(const char* begin, const char* end, const ValueSink& sink)
{
    if (!sink.wholeNumbers)
        return;
    const char* digits = begin != end && (*begin == '+' || *begin == '-') ? begin + 1 : begin;
    if (digits == end || !std::all_of(digits, end, [](char c) { return c >= '0' && c <= '9'; }))
        sink.refuseField(begin, end, true);
}

// A free-format field, with MODFLOW's repeat counts: "3*1.5" is three values 1.5, "3*" leaves
// three values as they are. star: the field's first '*', or end.
void takeFreeField(const char* begin, const char* end, const char* star, ValueSink& sink)
{
    if (star != end && star != begin) {
        int repeats = 0;
        const auto counted = std::from_chars(begin, star, repeats);
        if (counted.ec == std::errc() && counted.ptr == star && repeats > 0) {
            const bool isNull = star + 1 == end;
            if (!isNull)
                requireWholeNumberText(star + 1, end, sink);
            const double value = isNull ? 0.0 : parseValue(star + 1, end, sink);
            const QByteArray repeat = QByteArray(begin, int(end - begin));
            for (int r = 0; r < repeats && !sink.full(); ++r) {
                if (isNull)
                    sink.leave(repeat.constData());
                else
                    sink.put(value);
            }
            return;
        }
    }
    requireWholeNumberText(begin, end, sink);
    sink.put(parseValue(begin, end, sink));
}

// What a character is to a free-format line: a separator ends a field, a star marks its repeat
// count; one look-up a character, the star found in the same pass as the field's end.
enum FreeFormatChar : unsigned char { PartOfField, Separator, Star, Slash };

const std::array<FreeFormatChar, 256>& freeFormatChars()
{
    static const std::array<FreeFormatChar, 256> table = [] {
        std::array<FreeFormatChar, 256> chars{};
        for (const char c : {',', ' ', '\t', '\r', '\n', '\f', '\v'})
            chars[static_cast<unsigned char>(c)] = Separator;
        chars['*'] = Star;
        chars['/'] = Slash;
        return chars;
    }();
    return table;
}

// A field that is a plain finite number, ended by a separator or the line's end (nearly every
// value of an array): converted in the one pass that finds its end. The end of the field
// converted, or null for any other field (a repeat count, a sign '+', a Fortran 'D' exponent, a
// field the engine stops on), which takeFreeField reads as before.
const char* takePlainNumber(const char* start, const char* end, ValueSink& sink)
{
    double value = 0.0;
    const auto parsed = std::from_chars(start, end, value);
    if (parsed.ec != std::errc() || parsed.ptr - start >= kLongestField || !std::isfinite(value))
        return nullptr;
    if (parsed.ptr != end && freeFormatChars()[static_cast<unsigned char>(*parsed.ptr)] != Separator)
        return nullptr;
    requireWholeNumberText(start, parsed.ptr, sink);
    sink.put(value);
    return parsed.ptr;
}

void takeFreeFields(const QString& line, ValueSink& sink)
{
    const std::array<FreeFormatChar, 256>& chars = freeFormatChars();
    auto kind = [&](const char* c) { return chars[static_cast<unsigned char>(*c)]; };
    const QByteArray bytes = line.toLatin1();
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    while (p != end && !sink.full()) {
        // Two commas with only blanks between them stand for a null value between two values of
        // the line, which leaves the element as the engine's array held it before the read.
        int commas = 0;
        while (p != end && kind(p) == Separator)
            commas += *p++ == ',';
        for (int nulls = commas - 1; nulls > 0 && p != end && !sink.full(); --nulls)
            sink.leave(",,");
        if (p == end || sink.full())
            break;
        if (const char* after = takePlainNumber(p, end, sink)) {
            p = after;
            continue;
        }
        const char* start = p;
        const char* star = nullptr;
        for (; p != end; ++p) {
            const FreeFormatChar c = kind(p);
            if (c == Separator || c == Slash)
                break;
            if (c == Star && !star)
                star = p;
        }
        if (p != start)
            takeFreeField(start, p, star ? star : p, sink);
        // A slash ends the row's record: the line's rest is not read.
        if (p != end && kind(p) == Slash) {
            sink.leaveRow();
            break;
        }
    }
}

QByteArray withoutTrailingBlanks(QString line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line.toLatin1();
}

// The end of a fixed-column field read from a file's line, and where the next field starts: the
// run-time ends a numeric field early at a comma (",," gives two blank fields, 0 each), the next
// field starting after it.
struct FieldSpan
{
    const char* end;
    int next;
};

FieldSpan fieldSpan(const QByteArray& bytes, int start, int width)
{
    const char* begin = bytes.constData() + std::min<int>(start, bytes.size());
    const char* end = bytes.constData() + std::min<int>(start + width, bytes.size());
    const char* comma = std::find(begin, end, ',');
    if (comma != end)
        return {comma, int(comma - bytes.constData()) + 1};
    return {end, start + width};
}

void takeFixedFields(const QString& line, const FortranField& field, ValueSink& sink)
{
    const QByteArray bytes = withoutTrailingBlanks(line);
    for (int start = 0; start < bytes.size() && !sink.full();) {
        const FieldSpan span = fieldSpan(bytes, start, field.width);
        sink.put(fixedValue(bytes.constData() + start, span.end, field, sink));
        start = span.next;
    }
}

// One record of the format's fields; a field past the line's end reads as 0, and the line is
// counted as padded.
void takeListedFields(const QString& line, const QList<FortranField>& fields, ValueSink& sink, ArrayRead& read)
{
    const QByteArray bytes = withoutTrailingBlanks(line);
    int start = 0;
    bool padded = false;
    for (const FortranField& field : fields) {
        if (sink.full() || (!read.padShortRecords && start >= bytes.size()))
            break;
        if (field.skip) {
            start += field.width;
            continue;
        }
        const FieldSpan span = fieldSpan(bytes, start, field.width);
        padded = padded || start >= bytes.size();
        sink.put(fixedValue(bytes.constData() + std::min<int>(start, bytes.size()), span.end, field, sink));
        start = span.next;
    }
    if (padded && read.paddedLines++ == 0)
        read.firstPadded = ModflowInputReader::locationAt(sink.in);
}

// The characters a formatted read of the layout takes of one record holding `items` values: the
// format's fields up to the last value the record holds (0: a list-directed read, -1: a format
// whose fields are not all understood).
int recordWidth(const ValueLayout& layout, int items)
{
    if (layout.free)
        return 0;
    if (layout.lineFields.isEmpty())
        return -1;
    int width = 0;
    for (const FortranField& field : layout.lineFields) {
        if (items <= 0)
            break;
        width += field.width;
        items -= field.skip ? 0 : 1;
    }
    return width;
}

bool readValues(QTextStream& in, double* values, const QString& format, int count, double multiplier, bool store,
                ArrayRead& read)
{
    const ValueLayout layout = layoutOf(in, format);
    if (!layout.free && layout.field.width <= 0 && count > 0)
        refuse(in, QStringLiteral("the format %1 of the array cannot be read").arg(format));
    ValueSink sink{in, values, count, multiplier, store};
    sink.wholeNumbers = read.values == FortranFormat::Values::WholeNumbers;
    sink.read = &read;
    const int rowLength = read.rowLength > 0 ? read.rowLength : count;
    QString line;
    while (!sink.done()) {
        sink.rowEnd = std::min(count, sink.taken + rowLength);
        while (!sink.full()) {
            if (!ModflowInputReader::nextValueLine(in, line, recordWidth(layout, sink.rowEnd - sink.taken)))
                refuse(in, QStringLiteral("the file ends after %1 of the %2 values of the array").arg(sink.taken).arg(count));
            noteValueLine(in, sink.taken);
            if (layout.free)
                takeFreeFields(line, sink);
            else if (!layout.lineFields.isEmpty())
                takeListedFields(line, layout.lineFields, sink, read);
            else
                takeFixedFields(line, layout.field, sink);
        }
    }
    return true;
}

// The words of a control record that the engine converts as whole numbers (an integer array's
// constant and multiplier, the print code IPRN) stop it when they are not digits with a sign.
void requireWholeNumberWord(QTextStream& in, const QString& word, const char* what)
{
    ModflowInputReader::integerAt(in, ModflowInputReader::fixedFieldText(word), QString::fromLatin1(what));
}

bool readConstant(QTextStream& in, const QString& field, double* values, int count, bool store,
                  FortranFormat::Values kind)
{
    if (kind == FortranFormat::Values::WholeNumbers)
        requireWholeNumberWord(in, field, "the constant of the array");
    double value = 0.0;
    if (!ModflowInputReader::toReal(field, value))
        refuse(in, ModflowInputReader::notANumber(field, QStringLiteral("the constant of the array")));
    noteValueLine(in, 0);
    if (store)
        std::fill(values, values + count, value);
    return true;
}

bool isSkippedComment(const QString& trimmed)
{
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')) || trimmed.startsWith(QLatin1Char('!')) ||
           trimmed.startsWith(QLatin1String("//"));
}

// The line the array's control record is read from; false at the end of the stream. The engine
// reads a control record whole, where a carriage return alone ends the line.
bool nextRecordLine(QTextStream& in, QString& line, LinesBeforeRecord before)
{
    while (ModflowInputReader::nextRecord(in, line)) {
        if (line.size() > ModflowInputReader::kLongestLine)
            refuse(in, QStringLiteral("the line is longer than %1 characters (a file without line ends?)")
                           .arg(ModflowInputReader::kLongestLine));
        if (before == LinesBeforeRecord::NoneSkipped || !isSkippedComment(line.trimmed()))
            return true;
    }
    return false;
}

// U2DREL and U2DINT take the next line as the control record: a comment there is no record,
// and the engine stops on it, its "#" in the columns of LOCAT or the constant (I10,F10.0).
void refuseCommentRecord(QTextStream& in, const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('#')) && line.indexOf(QLatin1Char('#')) < 20)
        refuse(in, QStringLiteral("the comment line \"%1\" stands where the array control record is read; the engine "
                                  "reads no comments there and stops (MODFLOW: \"ERROR READING ARRAY CONTROL RECORD\")")
                       .arg(trimmed.left(60)));
}

QString stripQuotes(QString name)
{
    if (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    if (name.startsWith(QLatin1Char('"')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char('"')))
        name.chop(1);
    return name;
}

// Matches each component of a relative path against the folder's entries without regard to case;
// `listed` lists each folder once for every search made with it.
QString findIgnoringCase(const QString& folder, const QString& relativePath, FolderEntries& listed)
{
    QString current = folder;
    const QStringList parts = QDir::fromNativeSeparators(relativePath).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            current += QLatin1String("/..");
            continue;
        }
        const QDir dir(current);
        QString found;
        for (const QString& entry : listed.of(current)) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                found = entry;
                break;
            }
        }
        if (found.isEmpty())
            return {};
        current = dir.filePath(found);
    }
    return QFileInfo(current).isFile() ? QFileInfo(current).absoluteFilePath() : QString();
}

QString findIgnoringCase(const QString& folder, const QString& relativePath)
{
    FolderEntries listed;
    return findIgnoringCase(folder, relativePath, listed);
}

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void readExternalValues(QTextStream& control, double* values, ModflowInputFile& entry, const QString& format, int count,
                        double multiplier, bool store, ArrayRead& read);

// The file of the unit an array is read from: its name-file entry, else, for a flow file, the
// engine's "fort.<unit>" of the folder it is started in where that file is there and may be read
// (the run-time connects an unopened unit to it). A transport file's units are its own name
// file's only.
ModflowInputFile* fileOfArrayUnit(ModflowFileModel& model, const QString& unit, QTextStream& in)
{
    if (ModflowInputFile* entry = model.GetInputFileByUnit(unit); entry || model.readingNameFileUnits())
        return entry;
    bool found = false;
    ModflowInputFile* unitFile = model.unlistedUnitFile(unit.toInt(), &found);
    if (found)
        model.noteImportWarning(ModflowInputReader::locationAt(in) +
                                QStringLiteral(": the array is read from unit %1, which no entry of the name file "
                                               "opens: from %2, the file the engine's run-time connects the unit to in "
                                               "the folder it is started in")
                                    .arg(unit, QFileInfo(unitFile->fileName).fileName()));
    return unitFile;
}

// `refusal` of an array on a unit that gives no file, with why the engine's own file of the unit
// is not read where one stands in the folder.
QString withUnlistedUnitFile(const ModflowFileModel& model, const QString& unit, const QString& refusal)
{
    const QString fort = model.readingNameFileUnits() ? QString() : model.unlistedUnitFileName(unit.toInt());
    if (fort.isEmpty() || !QFileInfo::exists(fort))
        return refusal;
    if (!QFileInfo(fort).isFile())
        return refusal + QStringLiteral("; the engine would read it from %1, which is no regular file").arg(fort);
    return refusal + QStringLiteral("; the engine reads it from %1, which you did not allow to be read").arg(fort);
}

bool readFromUnitFile(ModflowFileModel& model, QTextStream& in, const QString& unit, const QString& format,
                      double* values, int count, double multiplier, bool store, ArrayRead& read)
{
    ModflowInputFile* entry = fileOfArrayUnit(model, unit, in);
    if (!entry)
        refuse(in, withUnlistedUnitFile(model, unit,
                                        QStringLiteral("the unit %1 of the EXTERNAL array is not in the name file").arg(unit)));
    readExternalValues(in, values, *entry, format, count, multiplier, store, read);
    return true;
}

[[noreturn]] void refuseBinary(QTextStream& in)
{
    reportBinaryInput();
    refuse(in, QString::fromLatin1(binaryMessage));
}

// The engine reads the values with the record's format, of which it keeps 20 characters; a
// format its run-time library stops on is refused at the record.
void refuseUnreadableFormat(QTextStream& in, const QString& format, FortranFormat::Values values)
{
    constexpr int kFormatLength = 20;
    const QString problem = FortranFormat::problem(format.left(kFormatLength), values);
    if (problem.isEmpty())
        return;
    refuse(in, QStringLiteral("the format %1 of the array stops the engine: %2%3")
                   .arg(format.left(60), problem,
                        format.size() > kFormatLength ? QStringLiteral(" (the engine reads its first 20 characters)")
                                                      : QString()));
}

// A unit the file does not stand on and the name file does not list is one the engine cannot
// read the values from. Without the file's unit (a file read outside a name file) the values
// are taken from the file itself. MT3D's codes 100 and 103 are values that follow in the file;
// a transport file's units are those of its own name file (which gives them also where it lists
// the file on unit 0, the engine's own).
void refuseUnlistedUnit(ModflowFileModel& model, int unit, int locat, QTextStream& in)
{
    const bool unitKnown = unit != unknownUnit && unit != 0;
    if (locat == 100 || locat == 103 || (unitKnown && locat == unit))
        return;
    const QStringList* transportUnits = model.readingNameFileUnits();
    const bool listed = transportUnits ? transportUnits->contains(QString::number(locat))
                                       : !unitKnown || fileOfArrayUnit(model, QString::number(locat), in) != nullptr;
    if (!listed)
        refuse(in, withUnlistedUnitFile(model, QString::number(locat),
                                        QStringLiteral("the array is read from unit %1, which names no file of the "
                                                       "name file; the engine cannot read it there")
                                            .arg(locat)));
}

// The control record as MT3D's (I10,F10.0,A20,I10) read of the file takes it: a comma ends the
// first or the second field early, the next field starting after it. The record is given back
// with its fields in their columns.
QString inColumns(const QString& record)
{
    if (!record.left(20).contains(QLatin1Char(',')))
        return record;
    QString columns;
    int start = 0;
    for (int i = 0; i < 2; ++i) {
        const QString part = record.mid(start, 10);
        const int comma = int(part.indexOf(QLatin1Char(',')));
        columns += (comma < 0 ? part : part.left(comma)).trimmed().rightJustified(10, QLatin1Char(' '));
        start += comma < 0 ? 10 : comma + 1;
    }
    return columns + record.mid(start);
}

// MODFLOW reads the control record's fixed columns from the line it has read into memory, where
// the run-time takes no comma as the end of a number: one in the columns of LOCAT, CNSTNT or IPRN
// stops the read ("ERROR READING ARRAY CONTROL RECORD").
void refuseCommaInNumberColumns(QTextStream& in, const QString& record)
{
    const bool comma = record.left(20).contains(QLatin1Char(',')) || record.mid(40, 10).contains(QLatin1Char(','));
    if (comma)
        refuse(in, QStringLiteral("\"%1\" is no array control record the engine reads: it reads the columns "
                                  "(I10,F10.0,A20,I10) from the line it has read, where a comma in the columns of a "
                                  "number stops it")
                       .arg(record.trimmed().left(60)));
}

bool readFixedColumnRecord(ModflowFileModel& model, int unit, QTextStream& in, const QString& givenRecord,
                           double* values, int count, bool store, ArrayRead& read)
{
    if (read.fixedRecord == FixedRecordRead::FromItsLine)
        refuseCommaInNumberColumns(in, givenRecord);
    const QString record = inColumns(givenRecord);
    // I10 ignores blanks: an all-blank field is 0.
    const QString locatText = ModflowInputReader::fixedFieldText(record.left(10));
    bool ok = locatText.isEmpty();
    const int locat = ok ? 0 : locatText.toInt(&ok);
    if (!ok)
        refuse(in, QStringLiteral("\"%1\" is no array control record").arg(record.trimmed().left(60)));
    if (locat < 0)
        refuseBinary(in);
    // The engine reads the record's four fields whatever LOCAT is.
    requireWholeNumberWord(in, record.mid(40, 10), "the print code of the array");
    // The engines read the constant as F10.0: a blank field is 0, and so is a lone ".".
    if (locat == 0)
        return readConstant(in, ModflowInputReader::fixedRealText(record.mid(10, 10)), values, count, store,
                            read.values);

    if (read.values == FortranFormat::Values::WholeNumbers)
        requireWholeNumberWord(in, record.mid(10, 10), "the multiplier of the array");
    const double multiplier = multiplierFrom(in, ModflowInputReader::fixedRealText(record.mid(10, 10)));
    const QString format = record.mid(20, 20).simplified().remove(QLatin1Char(' '));
    // The engine reads the values with the format as given; MT3D's list-directed 103 needs none.
    if (locat != 103 && !format.startsWith(QLatin1Char('(')))
        refuse(in, QStringLiteral("the format \"%1\" of the array (columns 21 to 40) is no format in parentheses; the "
                                  "engine cannot read the array with it")
                       .arg(format.left(20)));
    if (locat != 103)
        refuseUnreadableFormat(in, format, read.values);
    refuseUnlistedUnit(model, unit, locat, in);
    const QString unitText = QString::number(locat);
    const bool sameStream = locat == unit || unit == unknownUnit || locat == 100 || locat == 103 ||
                            fileOfArrayUnit(model, unitText, in) == nullptr;
    // MT3D reads its list-directed 103 arrays whole, by one READ.
    if (locat == 103)
        read.rowLength = 0;
    if (sameStream)
        return readValues(in, values, format, count, multiplier, store, read);
    ModflowInputFile* entry = fileOfArrayUnit(model, unitText, in);
    readExternalValues(in, values, *entry, format, count, multiplier, store, read);
    return true;
}

// The values of an array in the file of a name-file unit, from where the unit's last array
// ended (the lines they took are passed over); a file that cannot be read there is refused at
// the control record.
void readExternalValues(QTextStream& control, double* values, ModflowInputFile& entry, const QString& format, int count,
                        double multiplier, bool store, ArrayRead& read)
{
    QFile file(entry.fileName);
    // The name file lists the engine's output files too: one not there yet the engine opens
    // empty, and finds no array in it.
    if (!QFileInfo::exists(entry.fileName))
        refuse(control, QStringLiteral("the array is read from unit %1, the %2 file %3, which is not there before the "
                                       "run; the engine finds no array in it")
                            .arg(entry.unit, entry.fileType.toUpper(), QFileInfo(entry.fileName).fileName()));
    if (!QFileInfo(entry.fileName).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        refuse(control, QStringLiteral("the file %1 of the array cannot be opened").arg(entry.fileName));
    QTextStream in(&file);
    ModflowInputReader lines(in, entry.fileName);
    QString passed;
    while (lines.lineNumber() < entry.linesRead && lines.next(passed)) {
    }
    if (lines.lineNumber() < entry.linesRead || (lines.atEnd() && count > 0))
        refuse(control, QStringLiteral("the file %1 holds no further array").arg(entry.fileName));
    readValues(in, values, format, count, multiplier, store, read);
    entry.linesRead = lines.lineNumber();
}

// --- Writing helpers -----------------------------------------------------------------------

void writeRealValue(QTextStream& out, double value)
{
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::general, 15);
    for (char* p = buffer; p != result.ptr; ++p)
        if (*p == 'e')
            *p = 'E';
    *result.ptr++ = ' ';
    out << QLatin1String(buffer, int(result.ptr - buffer));
}

void writeIntegerValue(QTextStream& out, long long value)
{
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr++ = ' ';
    out << QLatin1String(buffer, int(result.ptr - buffer));
}

// count copies of one value, for a row that is missing or of the wrong size.
struct ConstantValues
{
    double value;
    int count;
    double at(int) const { return value; }
    int size() const { return count; }
};

struct VectorValues
{
    const std::vector<double>& values;
    double at(int i) const { return values[std::size_t(i)]; }
    int size() const { return int(values.size()); }
};

// Values (a QList<double>, StoredArrayValues, VectorValues or ConstantValues) are read through at() and size().
template <class Values>
bool allEqual(const Values& values, int count)
{
    const double first = values.at(0);
    for (int i = 1; i < count; ++i)
        if (values.at(i) != first)
            return false;
    return true;
}

QString internalHeader(bool print, const QString& label, bool zoneBudget)
{
    const QString head = zoneBudget ? QStringLiteral("INTERNAL () ") : QStringLiteral("INTERNAL 1 (FREE) ");
    return head + (print ? QStringLiteral("0 ") : QStringLiteral("-1 ")) + label + QStringLiteral("\r\n");
}

// Writes rows of values with a line break after every perLine-th value of a row and at each row's end.
template <typename WriteCell>
void writeRows(ArrayTextBuffer& text, int ncol, int nrow, int perLine, WriteCell writeCell)
{
    for (int row = 0; row < nrow; ++row) {
        bool justBroken = false;
        for (int col = 0; col < ncol; ++col) {
            writeCell(row * ncol + col);
            justBroken = perLine > 0 && (col + 1) % perLine == 0;
            if (justBroken)
                text.appendLineEnd();
        }
        if (!justBroken)
            text.appendLineEnd();
    }
}

template <class Values>
void writeReals(QTextStream& out, int ncol, int nrow, const Values& values, bool print, const QString& label,
                int perLine)
{
    const int count = ncol * nrow;
    if (count <= 0 || values.size() < count)
        return;
    if (allEqual(values, count)) {
        out << QLatin1String("CONSTANT   ") << formatReal(values.at(0)) << QLatin1Char(' ') << label
            << QLatin1String(" \r\n");
        return;
    }
    out << internalHeader(print, label, false);
    ArrayTextBuffer text(out);
    writeRows(text, ncol, nrow, perLine, [&](int i) { text.appendReal(values.at(i)); });
}

template <class Values>
void writeIntegers(QTextStream& out, int ncol, int nrow, const Values& values, bool print, const QString& label,
                   bool zoneBudgetHeader, int perLine)
{
    const int count = ncol * nrow;
    if (count <= 0 || values.size() < count)
        return;
    auto truncated = [&](int i) { return static_cast<long long>(std::trunc(values.at(i))); };
    const long long first = truncated(0);
    bool uniform = true;
    for (int i = 1; i < count && uniform; ++i)
        uniform = truncated(i) == first;
    if (uniform) {
        out << QLatin1String("CONSTANT ") << QString::number(first) << QLatin1Char(' ') << label
            << QLatin1String("\r\n");
        return;
    }
    out << internalHeader(print, label, zoneBudgetHeader);
    ArrayTextBuffer text(out);
    writeRows(text, ncol, nrow, perLine, [&](int i) { text.appendInteger(truncated(i)); });
}

bool belongsToParameter(const ModflowFileModel& model, const QString& prefix, double number)
{
    const QString name = templateParameterName(prefix, number);
    return !name.isEmpty() && model.isActivePestParameter(name);
}

int templateValuesPerLine(const ModflowFileModel& model)
{
    const int perLine = model.GetValuesPerLine();
    return perLine > 0 ? perLine : 100;
}

bool failsCondition(int condition, double value)
{
    switch (condition) {
    case MustBePositive: return !(value > 0);
    case MustBeNonNegative: return value < 0;
    case MustBeZero: return !(value == 0);
    case MustBeNonPositive: return value > 0;
    case MustBeNegative: return value >= 0;
    default: return false;
    }
}

}  // namespace

// --- Reading -------------------------------------------------------------------------------------

namespace {

// INTERNAL, EXTERNAL and OPEN/CLOSE records: the multiplier (a whole number for an integer
// array), then after the format the print code.
void requireWholeNumberWords(QTextStream& in, const QString& keyword, const QStringList& fields,
                             FortranFormat::Values kind)
{
    int multiplierAt = 0;
    if (keyword == QLatin1String("INTERNAL"))
        multiplierAt = 1;
    else if (keyword == QLatin1String("EXTERNAL") || keyword == QLatin1String("OPEN/CLOSE"))
        multiplierAt = 2;
    else
        return;
    if (kind == FortranFormat::Values::WholeNumbers && fields.size() > multiplierAt)
        requireWholeNumberWord(in, fields.at(multiplierAt), "the multiplier of the array");
    if (fields.size() > multiplierAt + 2)
        requireWholeNumberWord(in, fields.at(multiplierAt + 2), "the print code of the array");
}

// The values of an OPEN/CLOSE file of the format (BINARY), as the engine reads them: it opens the
// file for its binary reads (a stream, as the head and budget files it writes), reads a header
// record (KSTP, KPER, PERTIM, TOTIM, TEXT, NCOL, NROW, ILAY: 44 bytes) and the array's values, 4
// bytes each (reals, or whole numbers for an integer array), and multiplies them by the record's
// multiplier. A file that ends before them stops the engine.
void readBinaryFile(QTextStream& in, const QString& path, double* values, int count, double multiplier, bool store,
                    bool wholeNumbers)
{
    constexpr qint64 kHeaderBytes = 44;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(in, QStringLiteral("the file %1 of the OPEN/CLOSE record cannot be opened").arg(path));
    const qint64 needed = kHeaderBytes + qint64(count) * 4;
    if (file.size() < needed)
        refuse(in, QStringLiteral("the binary file %1 of the OPEN/CLOSE record holds %2 bytes, fewer than its header "
                                  "and %3 values of 4 bytes (%4); the engine stops at its end")
                       .arg(path)
                       .arg(file.size())
                       .arg(count)
                       .arg(needed));
    if (!file.seek(kHeaderBytes))
        refuse(in, QStringLiteral("the file %1 of the OPEN/CLOSE record cannot be read").arg(path));
    const QByteArray bytes = file.read(qint64(count) * 4);
    if (bytes.size() != qint64(count) * 4)
        refuse(in, QStringLiteral("the file %1 of the OPEN/CLOSE record cannot be read").arg(path));
    for (int i = 0; i < count; ++i) {
        const char* at = bytes.constData() + qint64(i) * 4;
        double value = 0.0;
        if (wholeNumbers) {
            value = qFromLittleEndian<qint32>(at);
        } else {
            const quint32 bits = qFromLittleEndian<quint32>(at);
            float real = 0.0f;
            std::memcpy(&real, &bits, sizeof real);
            value = real;
        }
        const double product = multiplier == 1.0 ? value : SinglePrecision::product(value, multiplier);
        if (!std::isfinite(product))
            refuse(in, QStringLiteral("value %1 of the binary file %2 of the OPEN/CLOSE record, times the multiplier, "
                                      "is no finite number")
                           .arg(i + 1)
                           .arg(path));
        if (store)
            values[i] = product;
    }
}

// The control record and the values of one array of the read's kind; what cannot be read is
// refused.
void readArrayStrictly(ModflowFileModel& model, int unit, QTextStream& in, double* values, int count, bool store,
                       ArrayRead& read)
{
    QString line;
    if (!nextRecordLine(in, line, read.before))
        refuse(in, QStringLiteral("the file ends before the array control record"));
    refuseCommentRecord(in, line);
    noteArrayControlRecord(in);
    if (line.trimmed().isEmpty())
        read.blankRecord = ModflowInputReader::locationAt(in);
    const QString record = line.toUpper();
    const QStringList fields = splitFields(record);
    const QString keyword = fields.value(0);
    auto requireFields = [&](int needed) {
        if (fields.size() < needed)
            refuse(in, QStringLiteral("the %1 record \"%2\" has fewer than %3 fields")
                           .arg(keyword, line.trimmed().left(60)).arg(needed));
    };

    if (keyword == QLatin1String("CONSTANT")) {
        requireFields(2);
        readConstant(in, fields.at(1), values, count, store, read.values);
        return;
    }
    requireWholeNumberWords(in, keyword, fields, read.values);
    if (keyword == QLatin1String("INTERNAL")) {
        requireFields(3);
        if (isBinaryFormat(fields.at(2)))
            refuseBinary(in);
        refuseUnreadableFormat(in, fields.at(2), read.values);
        readValues(in, values, fields.at(2), count, multiplierFrom(in, fields.at(1)), store, read);
        return;
    }
    if (keyword == QLatin1String("EXTERNAL")) {
        requireFields(4);
        if (isBinaryFormat(fields.at(3)))
            refuseBinary(in);
        refuseUnreadableFormat(in, fields.at(3), read.values);
        readFromUnitFile(model, in, fields.at(1), fields.at(3), values, count, multiplierFrom(in, fields.at(2)), store,
                         read);
        return;
    }
    if (keyword == QLatin1String("OPEN/CLOSE")) {
        requireFields(4);
        // The engine reads a file of its binary form where the format's word is (BINARY).
        const bool binary = fields.at(3) == QLatin1String("(BINARY)");
        if (isBinaryFormat(fields.at(3)) && !binary)
            refuseBinary(in);
        if (!binary)
            refuseUnreadableFormat(in, fields.at(3), read.values);
        const double multiplier = multiplierFrom(in, fields.at(2));
        // The file name keeps the letter case it was written with.
        const QString writtenName = stripQuotes(splitFields(line).at(1));
        const QString path = resolveArrayFileName(model, writtenName);
        if (path.isEmpty())
            refuse(in, QStringLiteral("the file \"%1\" of the OPEN/CLOSE record is not found").arg(writtenName));
        if (!mayReadOpenCloseFile(model, path, ModflowInputReader::fileNameAt(in)))
            refuse(in, openCloseFileNotAllowed(path, ModflowInputReader::fileNameAt(in)));
        if (binary) {
            readBinaryFile(in, path, values, count, multiplier, store,
                           read.values == FortranFormat::Values::WholeNumbers);
            return;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            refuse(in, QStringLiteral("the file %1 of the OPEN/CLOSE record cannot be opened").arg(path));
        QTextStream openClose(&file);
        const ModflowInputReader lines(openClose, path);  // counts the lines a refusal names
        // The engine reads the file's values with the record's own format, as an INTERNAL array's.
        readValues(openClose, values, fields.at(3), count, multiplier, store, read);
        return;
    }
    readFixedColumnRecord(model, unit, in, record, values, count, store, read);
}

// Runs a strict read for the forms that answer true or false; the values are left zero on a
// refusal.
template <typename Read>
bool answered(Read read)
{
    try {
        read();
        return true;
    } catch (const ModflowReadError&) {
        return false;
    }
}

QString withWhat(const ModflowReadError& error, const QString& what)
{
    return what.isEmpty() ? error.message() : error.message() + QStringLiteral(" (reading %1)").arg(what);
}

// The values of a row: the model's NCOL for an array of a layer's cells, else the whole array.
int valuesPerRow(const ModflowFileModel& model, int count, int rowLength)
{
    if (rowLength != layerRows)
        return rowLength;
    const qint64 ncol = model.GetNumberOfColumns();
    const qint64 nrow = model.GetNumberOfRows();
    return ncol > 0 && nrow > 0 && ncol * nrow == count ? int(ncol) : count;
}

// The readers that know no rows (zone files, the data tools' files): values run on over line
// ends as they stand, and a line that ends early gives no values.
ArrayRead runningOn()
{
    ArrayRead read;
    read.padShortRecords = false;
    read.engineNulls = false;
    return read;
}

// The array read strictly, the model told of the lines the engine pads.
void readArrayNoted(ModflowFileModel& model, int unit, QTextStream& in, double* values, int count, bool store,
                    int rowLength, const QString& what, FortranFormat::Values kind, bool asTheEngine = true,
                    FixedRecordRead fixedRecord = FixedRecordRead::FromItsLine,
                    LinesBeforeRecord before = LinesBeforeRecord::NoneSkipped,
                    HeldBeforeRead held = HeldBeforeRead::Nothing)
{
    ArrayRead read = asTheEngine ? ArrayRead{} : runningOn();
    read.rowLength = asTheEngine ? valuesPerRow(model, count, rowLength) : count;
    read.values = kind;
    read.fixedRecord = fixedRecord;
    read.before = before;
    read.held = held;
    readArrayStrictly(model, unit, in, values, count, store, read);
    const QString array = what.isEmpty() ? QStringLiteral("the array") : what;
    if (read.heldValues > 0)
        model.noteImportWarning(QStringLiteral("%1: \"%2\" leaves %3 of the values of %4 as the engine held them before "
                                               "the read, 0; kept as 0")
                                    .arg(read.firstHeld, read.firstHeldBy)
                                    .arg(read.heldValues)
                                    .arg(array));
    if (!read.blankRecord.isEmpty())
        model.noteImportWarning(QStringLiteral("%1: the line is blank where the control record of %2 is read; the engine "
                                               "reads it as CONSTANT 0, and so %2 is kept as 0")
                                    .arg(read.blankRecord, array));
    if (read.paddedLines == 0)
        return;
    const QString more = read.paddedLines > 1 ? QStringLiteral(" (and %1 more lines)").arg(read.paddedLines - 1) : QString();
    model.noteImportWarning(QStringLiteral("%1: the line ends before the fields its record gives %2%3; the engine reads "
                                           "the missing fields as blanks, and so they are kept as 0")
                                .arg(read.firstPadded, array, more));
}

}  // namespace

bool readArrayControlRecord(ModflowFileModel& model, int unit, QTextStream& in, double* values, int count, bool store)
{
    return answered([&] {
        readArrayNoted(model, unit, in, values, count, store, count, QString(), FortranFormat::Values::Either, false,
                       FixedRecordRead::FromItsLine, LinesBeforeRecord::CommentsSkipped);
    });
}

bool readArrayValues(QTextStream& in, double* values, const QString& format, int count, double multiplier, bool store)
{
    ArrayRead read = runningOn();
    return answered([&] { readValues(in, values, format, count, multiplier, store, read); });
}

bool readExternalArrayValues(double* values, ModflowInputFile& entry, const QString& format, int count,
                             double multiplier, bool store)
{
    QString none;
    QTextStream control(&none);
    ArrayRead read = runningOn();
    return answered([&] { readExternalValues(control, values, entry, format, count, multiplier, store, read); });
}

bool readOpenCloseArrayValues(double* values, const QString& fileName, const QString& format, int count,
                              double multiplier, bool store)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    const ModflowInputReader lines(in, fileName);
    ArrayRead read = runningOn();
    return answered([&] { readValues(in, values, format, count, multiplier, store, read); });
}

QList<double> requireArray(ModflowFileModel& model, int unit, QTextStream& in, int count, const QString& what,
                           FortranFormat::Values kind, int rowLength, FixedRecordRead fixedRecord,
                           LinesBeforeRecord before, HeldBeforeRead held)
{
    if (count < 0)
        refuse(in, QStringLiteral("an array of %1 values cannot be read").arg(count));
    // The values are read straight into the list's slots.
    static_assert(qListValuesSideBySide<double>);
    QList<double> out = qListOfSize(count, 0.0);
    lastArrayLines() = ValueLines{&in, true, 0, {}};
    try {
        readArrayNoted(model, unit, in, out.isEmpty() ? nullptr : &out.first(), count, true, rowLength, what, kind,
                       true, fixedRecord, before, held);
    } catch (const ModflowReadError& error) {
        lastArrayLines() = ValueLines{};
        throw ModflowReadError(withWhat(error, what));
    }
    lastArrayLines().reading = false;
    lastArrayLines().endLine = ModflowInputReader::lineOfStream(in);
    return out;
}

QString arrayValueLocation(QTextStream& in, int index)
{
    const ValueLines& read = lastArrayLines();
    if (read.control != &in || read.lines.empty() || read.endLine != ModflowInputReader::lineOfStream(in))
        return ModflowInputReader::locationAt(in);
    const auto after = std::upper_bound(read.lines.begin(), read.lines.end(), index,
                                        [](int value, const ValueLines::Line& line) { return value < line.firstValue; });
    const ValueLines::Line& line = after == read.lines.begin() ? read.lines.front() : *(after - 1);
    return ModflowInputReader::location(line.fileName.isEmpty() ? QStringLiteral("(text)") : line.fileName, line.line);
}

QString arrayControlLocation(QTextStream& in)
{
    const ControlRecordPlace& record = lastControlRecord();
    return record.stream == &in ? record.place : ModflowInputReader::locationAt(in);
}

void noteArrayControlRecord(QTextStream& in)
{
    lastControlRecord() = ControlRecordPlace{&in, ModflowInputReader::locationAt(in)};
}

void warnOfFractionAboveOne(QTextStream* log, QTextStream& in, const QList<double>& values, int ncol, const QString& what)
{
    int above = 0;
    int largest = -1;
    for (int cell = 0; cell < values.size(); ++cell) {
        if (!(values.at(cell) > 1.0))
            continue;
        ++above;
        if (largest < 0 || values.at(cell) > values.at(largest))
            largest = cell;
    }
    if (!log || above == 0 || ncol <= 0)
        return;
    *log << ModflowInputReader::warningLine(
        QStringLiteral("%1: %2 is above 1 in %3 %4, the largest %5 at row %6, column %7; no fraction of the aquifer's "
                       "volume is, but the engine runs with it, and so the values are kept as read")
            .arg(arrayControlLocation(in), what)
            .arg(above)
            .arg(above == 1 ? QStringLiteral("cell") : QStringLiteral("cells"))
            .arg(values.at(largest))
            .arg(largest / ncol + 1)
            .arg(largest % ncol + 1));
}

void refuseArrayValue(QTextStream& in, int index, const QString& problem)
{
    throw ModflowReadError(arrayValueLocation(in, index) + QStringLiteral(": ") + problem);
}

QList<double> requireRealArray(ModflowFileModel& model, int unit, QTextStream& in, int count, const QString& what,
                               int rowLength, LinesBeforeRecord before)
{
    return requireArray(model, unit, in, count, what, FortranFormat::Values::Reals, rowLength,
                        FixedRecordRead::FromItsLine, before);
}

QList<int> requireIntegerArray(ModflowFileModel& model, int unit, QTextStream& in, int count, const QString& what,
                               int rowLength, LinesBeforeRecord before)
{
    const QList<double> reals = requireArray(model, unit, in, count, what, FortranFormat::Values::WholeNumbers,
                                             rowLength, FixedRecordRead::FromItsLine, before);
    QList<int> out = qListOfSize(count, 0);
    auto slot = out.begin();
    for (int i = 0; i < reals.size(); ++i, ++slot) {
        // The engine reads an integer array's values as integers: a fraction stops it.
        const double value = std::trunc(reals.at(i));
        if (std::fabs(value) > 2147483647.0 || value != reals.at(i))
            refuseArrayValue(in, i, QStringLiteral("value %1 of the array (%2) is not a whole number in range%3")
                           .arg(i + 1).arg(reals.at(i)).arg(what.isEmpty() ? QString() : QStringLiteral(" (reading %1)").arg(what)));
        *slot = int(value);
    }
    return out;
}

bool readRealArray(ModflowFileModel& model, int unit, QTextStream& in, QList<double>& out, int count, bool store)
{
    out.clear();
    if (count < 0)
        return false;
    out = qListOfSize(count, 0.0);
    const bool ok = readArrayControlRecord(model, unit, in, out.isEmpty() ? nullptr : &out.first(), count, store);
    if (!ok)
        out = qListOfSize(count, 0.0);  // a refused read leaves every value 0
    return ok;
}

QString findFileIgnoringCase(const QString& folder, const QString& relativePath)
{
    return findIgnoringCase(folder, relativePath);
}

QString findFileIgnoringCase(const QString& folder, const QString& relativePath, FolderEntries& listed)
{
    return findIgnoringCase(folder, relativePath, listed);
}

QString resolveArrayFileName(const ModflowFileModel& model, const QString& writtenName)
{
    if (writtenName.isEmpty())
        return {};
    const QString native = QDir::fromNativeSeparators(writtenName);
    if (!QDir::isRelativePath(native))
        return isFile(native) ? QFileInfo(native).absoluteFilePath() : findIgnoringCase(QStringLiteral("/"), native);
    // A relative name is found beside the file that gives it, else beside the name file: the
    // exact name first, then one that differs in letter case only.
    const QString nameFileFolder = model.importedFolder().isEmpty() && !model.importedNameFile().isEmpty()
                                       ? QFileInfo(model.importedNameFile()).absolutePath()
                                       : model.importedFolder();
    const QString& readingFolder = model.readingFolder();
    for (const QString& folder : {readingFolder, nameFileFolder}) {
        const QString beside = QDir(folder).filePath(native);
        if (!folder.isEmpty() && isFile(beside))
            return QFileInfo(beside).absoluteFilePath();
    }
    for (const QString& folder : {nameFileFolder, readingFolder}) {
        const QString found = folder.isEmpty() ? QString() : findIgnoringCase(folder, native);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

namespace {

QString openCloseSubject(const QString& reading)
{
    return reading.isEmpty() ? QStringLiteral("An OPEN/CLOSE record names")
                             : QStringLiteral("An OPEN/CLOSE record of %1 names").arg(reading);
}

}  // namespace

bool mayReadOpenCloseFile(ModflowFileModel& model, const QString& path, const QString& reading)
{
    return model.readConsent().allow({path}, openCloseSubject(reading));
}

QString openCloseFileNotAllowed(const QString& path, const QString& reading)
{
    return ImportReadConsent::refusalFor(openCloseSubject(reading), {path});
}

// --- Writing -------------------------------------------------------------------------------------

QString formatReal(double value)
{
    char buffer[40];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    for (char* p = buffer; p != result.ptr; ++p)
        if (*p == 'e')
            *p = 'E';
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

void writeRealVector(const ModflowFileModel& model, QTextStream& out, int count, const QList<double>& values, bool print,
                     const QString& label)
{
    writeReals(out, count, 1, values, print, label, model.GetValuesPerLine());
}

void writeRealArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow, const QList<double>& values,
                    bool print, const QString& label)
{
    writeReals(out, ncol, nrow, values, print, label, model.GetValuesPerLine());
}

void writeIntegerArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow, const QList<double>& values,
                       bool print, const QString& label, bool zoneBudgetHeader)
{
    writeIntegers(out, ncol, nrow, values, print, label, zoneBudgetHeader, model.GetValuesPerLine());
}

void writeRealVectorArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow,
                          const std::vector<double>& values, bool print, const QString& label)
{
    writeReals(out, ncol, nrow, VectorValues{values}, print, label, model.GetValuesPerLine());
}

void writeIntegerVectorArray(const ModflowFileModel& model, QTextStream& out, int ncol, int nrow,
                             const std::vector<double>& values, bool print, const QString& label,
                             bool zoneBudgetHeader)
{
    writeIntegers(out, ncol, nrow, VectorValues{values}, print, label, zoneBudgetHeader, model.GetValuesPerLine());
}

void writeIntegerLine(QTextStream& out, const QList<int>& items)
{
    for (int item : items)
        writeIntegerValue(out, item);
    out << QLatin1String("\r\n");
}

void writeRealLine(QTextStream& out, const QList<double>& items)
{
    for (double item : items)
        writeRealValue(out, item);
    out << QLatin1String("\r\n");
}

void writeStringLine(QTextStream& out, const QStringList& items)
{
    for (const QString& item : items)
        out << item << QLatin1Char(' ');
    out << QLatin1String("\r\n");
}

namespace {

// The stored row, or count copies of the default value when it is missing or of the wrong size.
QList<double> storedOrDefault(const ModflowFileModel& model, const QString& arrayName, int layer, int period, int species,
                              int count, double defaultValue)
{
    QList<double> values;
    if (model.readStoredReals(arrayName, layer, period, species, values) && values.size() == count)
        return values;
    fillDoubleList(values, count, defaultValue);
    return values;
}

}  // namespace

void writeRealArrayFromDB(const ModflowFileModel& model, QTextStream& out, const QString& arrayName, int layer, int period,
                          int species, int ncol, int nrow, double defaultValue, bool print, const QString& label)
{
    const int count = ncol * nrow;
    StoredArrayValues stored;
    if (stored.read(model, arrayName, layer, period, species, count))
        writeReals(out, ncol, nrow, stored, print, label, model.GetValuesPerLine());
    else
        writeReals(out, ncol, nrow, ConstantValues{defaultValue, count}, print, label, model.GetValuesPerLine());
}

void writeIntegerArrayFromDB(const ModflowFileModel& model, QTextStream& out, const QString& arrayName, int layer,
                             int period, int species, int ncol, int nrow, int defaultValue, bool print,
                             const QString& label, bool zoneBudgetHeader)
{
    const int count = ncol * nrow;
    const int perLine = model.GetValuesPerLine();
    StoredArrayValues stored;
    if (stored.read(model, arrayName, layer, period, species, count))
        writeIntegers(out, ncol, nrow, stored, print, label, zoneBudgetHeader, perLine);
    else
        writeIntegers(out, ncol, nrow, ConstantValues{double(defaultValue), count}, print, label, zoneBudgetHeader,
                      perLine);
}

QString templateParameterName(const QString& prefix, double number)
{
    if (!(number > 0 && number < parameterNumberLimit))
        return QString();
    return prefix + QLatin1Char('_') + QString::number(number, 'g', 6);
}

void writeTemplateArray(const ModflowFileModel& model, QTextStream& out, const QString& valueArrayName,
                        const QString& parameterArrayName, const QString& prefix, int layer, int period, int species,
                        int ncol, int nrow, double defaultValue, const QString& label)
{
    const int count = ncol * nrow;
    const QList<double> numbers = storedOrDefault(model, parameterArrayName, layer, period, species, count, 0.0);
    const QList<double> values = storedOrDefault(model, valueArrayName, layer, period, species, count, defaultValue);
    writeTemplateArrayFromLists(model, out, numbers, values, prefix, ncol, nrow, label);
}

void writeTemplateArrayFromLists(const ModflowFileModel& model, QTextStream& out, const QList<double>& parameterNumbers,
                                 const QList<double>& values, const QString& prefix, int ncol, int nrow,
                                 const QString& label)
{
    const int count = ncol * nrow;
    if (count <= 0 || values.size() < count)
        return;
    const int perLine = templateValuesPerLine(model);
    const bool numbersUsable = parameterNumbers.size() >= count;
    auto isParameterCell = [&](int i) {
        return numbersUsable && belongsToParameter(model, prefix, parameterNumbers.at(i));
    };
    bool anyParameter = false;
    for (int i = 0; i < count && !anyParameter; ++i)
        anyParameter = isParameterCell(i);
    if (!anyParameter) {
        writeReals(out, ncol, nrow, values, model.PrintInputValues(), label, perLine);
        return;
    }
    out << internalHeader(model.PrintInputValues(), label, false);
    ArrayTextBuffer text(out);
    writeRows(text, ncol, nrow, perLine, [&](int i) {
        if (!isParameterCell(i)) {
            text.appendReal(values.at(i));
            return;
        }
        text.flush();
        out << QLatin1String("! ") << templateParameterName(prefix, parameterNumbers.at(i)) << QLatin1String("       ! ");
    });
}

// --- Checks and working files ------------------------------------------------------------------

bool checkArrayExists(const ModflowFileModel& model, int dataType, QTextStream& log, int layer)
{
    const bool exists = model.storedLayerExists(modelDataTypeName(dataType), layer);
    log << (exists ? "[Passed]" : "[Failed]") << "\r\n";
    return exists;
}

bool checkArrayValues(const ModflowFileModel& model, int ncol, int nrow, int condition, const QList<double>& values,
                      const QList<double>& mask, QTextStream* log, int layer)
{
    const int count = ncol * nrow;
    if (values.size() < count) {
        if (log)
            *log << QLatin1String("    The size of the data array does not match the size of the model.\r\n");
        return false;
    }
    const bool useMask = mask.size() == values.size();
    bool passed = true;
    for (int row = 0; row < nrow; ++row) {
        for (int col = 0; col < ncol; ++col) {
            const int index = row * ncol + col;
            if (!failsCondition(condition, values.at(index)))
                continue;
            if (useMask && mask.at(index) == 0.0)
                continue;
            if (log) {
                if (passed)
                    *log << QLatin1String("\r\n");
                *log << QStringLiteral("    [%1, %2, %3]\r\n").arg(layer + 1).arg(row + 1).arg(col + 1);
            }
            passed = false;
        }
    }
    if (passed && log)
        *log << QLatin1String("[Passed]\r\n");
    return passed;
}

bool writeLayerBinaryFile(ModflowFileModel& model, int layer, const QString& arrayName, const QList<double>& values)
{
    return model.WriteLayerBinaryFile(arrayName, layer, values);
}

void fillDoubleList(QList<double>& list, int count, double value)
{
    list = qListOfSize(count, value);
}

}  // namespace ZModflowUtility
