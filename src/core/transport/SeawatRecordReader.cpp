/*
 * Turns the lines of a density or viscosity file into numbers, or throws a ModflowReadError that
 * names the file and line. The form given at construction picks fixed or list-directed reading in
 * record(), which reals, integers and term go through; firstRecord and integerAndReals read their
 * own way whatever the form. Each read takes the next lines from one shared line reader, so the
 * calls must follow the order of the records in the file. Each also notes its starting line before
 * converting anything, which is the line refuse() reports.
 */
#include "core/transport/SeawatRecordReader.h"

#include "core/formats/FortranField.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowReadError.h"

#include <QTextStream>

namespace {

constexpr int kFieldWidth = 10;

bool isWordSeparator(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('\t');
}

// The words of a line as MODFLOW-2000's word reader cuts them: at blanks, commas and tabs.
QStringList modflowWords(const QString& line)
{
    QStringList words;
    int i = 0;
    while (i < line.size()) {
        // A run of separators counts as one, so "5,,7" gives the two words "5" and "7" and no
        // empty word between them. This differs from a list-directed read, where two commas
        // enclose a null value.
        while (i < line.size() && isWordSeparator(line.at(i)))
            ++i;
        const int start = i;
        while (i < line.size() && !isWordSeparator(line.at(i)))
            ++i;
        // The word is empty only when the line ends in separators, or holds nothing else.
        if (i > start)
            words << line.mid(start, i - start);
    }
    return words;
}

// Whole numbers come back through the double as well, which holds every 32-bit int exactly, so
// callers can cast the value back without loss.
bool convertField(const QString& text, bool integer, int width, double& value)
{
    FortranField field;
    field.width = width;
    field.integer = integer;
    const QByteArray bytes = text.toLatin1();
    return field.convert(bytes.constData(), bytes.constData() + bytes.size(), value);
}

}  // namespace

SeawatRecordReader::SeawatRecordReader(QTextStream& in, Form form)
    : m_reader(in), m_fileName(ModflowInputReader::fileNameAt(in)), m_form(form)
{
}

QString SeawatRecordReader::location() const
{
    return ModflowInputReader::location(m_fileName.isEmpty() ? QStringLiteral("(text)") : m_fileName,
                                        qMax<qint64>(m_recordLine, 1));
}

void SeawatRecordReader::refuse(const QString& problem) const
{
    throw ModflowReadError(location() + QStringLiteral(": ") + problem);
}

QList<int> SeawatRecordReader::firstRecord(const QStringList& names)
{
    QString line;
    // Only a "#" in the very first column makes a comment; with a blank before it the line is
    // taken as the record.
    do
        line = m_reader.required(names.join(QLatin1Char(' ')));
    while (line.startsWith(QLatin1Char('#')));
    m_recordLine = m_reader.lineNumber();
    // The engine reads the record into 200 characters.
    const QStringList words = modflowWords(line.left(199));
    QList<int> values;
    for (int i = 0; i < names.size(); ++i) {
        // Past the last word value() gives an empty string, which converts to 0: the line "-1 2"
        // read for four names gives -1, 2, 0, 0.
        const QString word = words.value(i);
        double value = 0.0;
        // The word is converted as a field 30 characters wide, so a longer one is refused instead
        // of being cut to a different number.
        if (word.size() > 30 || !convertField(word, true, 30, value))
            refuse(QStringLiteral("%1 is \"%2\", no whole number: the engine stops on it (\"invalid integer\")")
                       .arg(names.at(i), word));
        values << int(value);
    }
    return values;
}

QList<double> SeawatRecordReader::fixedRecord(const QList<Field>& fields)
{
    QStringList names;
    for (const Field& field : fields)
        names << field.name;
    const QString line = m_reader.required(names.join(QLatin1Char(' ')));
    m_recordLine = m_reader.lineNumber();
    QList<double> values;
    const QStringList allColumns = ModflowInputReader::commaEndedColumns(line, kFieldWidth, int(fields.size()));
    for (int i = 0; i < fields.size(); ++i) {
        const Field& field = fields.at(i);
        const QString& columns = allColumns.at(i);
        const char* kind = field.integer ? "integer" : "floating point";
        // Tabs are looked for before the conversion, so that the message names the tab and not
        // just an unreadable field.
        if (columns.contains(QLatin1Char('\t')))
            refuse(QStringLiteral("a tab stands in the columns of %1; the engine's formatted read stops on it "
                                  "(\"Bad value during %2 read\")")
                       .arg(field.name, QLatin1String(kind)));
        double value = 0.0;
        if (!convertField(columns, field.integer, kFieldWidth, value))
            refuse(QStringLiteral("%1 is \"%2\" in its ten columns, which the engine cannot read (\"Bad value during "
                                  "%3 read\")")
                       .arg(field.name, columns.trimmed(), QLatin1String(kind)));
        values << value;
    }
    return values;
}

QList<double> SeawatRecordReader::freeRecord(const QList<Field>& fields, const QList<std::optional<double>>& held)
{
    QStringList names;
    for (const Field& field : fields)
        names << field.name;
    const QString first = m_reader.required(names.join(QLatin1Char(' ')));
    // The line number is taken before ListDirectedRecord reads on, since a record may run over
    // several lines and errors are to point at its first.
    m_recordLine = m_reader.lineNumber();
    const ListDirectedRecord record =
        ListDirectedRecord::read(m_reader, first, int(fields.size()), names.join(QLatin1Char(' ')));
    QList<double> values;
    for (int i = 0; i < fields.size(); ++i) {
        const Field& field = fields.at(i);
        // An index past the end of `held` gives nullopt, so an empty or short list leaves the
        // remaining fields without a value to fall back on.
        const std::optional<double> before = held.value(i);
        if (field.integer)
            values << (before ? record.integer(i, field.name, int(*before)) : record.integer(i, field.name));
        else
            values << (before ? record.real(i, field.name, *before) : record.real(i, field.name));
    }
    return values;
}

QList<double> SeawatRecordReader::record(const QList<Field>& fields, const QList<std::optional<double>>& held)
{
    // `held` matters to the list-directed form alone: fixed columns know no null item, a blank
    // field there being 0.
    return m_form == Form::Free ? freeRecord(fields, held) : fixedRecord(fields);
}

QList<double> SeawatRecordReader::reals(const QStringList& names, const QList<std::optional<double>>& held)
{
    QList<Field> fields;
    for (const QString& name : names)
        fields.append({false, name});
    return record(fields, held);
}

QList<int> SeawatRecordReader::integers(const QStringList& names)
{
    QList<Field> fields;
    for (const QString& name : names)
        fields.append({true, name});
    QList<int> values;
    for (double value : record(fields))
        values << int(value);
    return values;
}

SeawatRecordReader::Term SeawatRecordReader::term(const QStringList& names)
{
    const QList<double> values = record({{true, names.value(0)}, {false, names.value(1)}, {false, names.value(2)}});
    return {int(values.at(0)), values.at(1), values.at(2)};
}

QList<double> SeawatRecordReader::integerAndReals(const QString& integerName, const QStringList& realNames, int& number)
{
    QList<Field> fields{{true, integerName}};
    // The leading whole number gets no held value, so a null item is refused there, while the
    // reals after it fall back to 0.
    QList<std::optional<double>> held{std::nullopt};
    for (const QString& name : realNames) {
        fields.append({false, name});
        held.append(0.0);
    }
    const QList<double> values = freeRecord(fields, held);
    number = int(values.at(0));
    // Dropping the number lines the result up with realNames: value i belongs to name i.
    return values.mid(1);
}
