// The PRMS records: control entries, dimension entries and parameter blocks, each opening with
// "####", every line ended by CR LF; and the column readers that turn a stored HRU table into the
// values of a block.
#include "core/gsflow/GsflowData.h"

#include "core/gsflow/PrmsRecordCodes.h"

#include <QHash>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// C's %g with the given significant digits.
QString gText(double value, int precision)
{
    // With 6 digits 1234567 becomes 1.23457e+06, while 0.5 stays 0.5, as trailing zeros are
    // dropped.
    return QString::number(value, 'g', precision);
}

// Cuts towards zero instead of rounding: 2.9 gives 2 and -2.9 gives -2. The value has to fit a
// 64-bit integer.
QString truncatedText(double value)
{
    return QString::number(static_cast<qlonglong>(std::trunc(value)));
}

// The number of dimensions precedes their names so that a reader knows how many lines to take as
// names. The count is the number of values, not of lines, and the caller must write exactly that
// many after the head, either one per line or in the repeat form.
void writeParameterHead(QTextStream& out, const QString& name, const QStringList& dimensions, int count, int type)
{
    out << "####" << PrmsRecordCodes::LineEnd << name << " 10" << PrmsRecordCodes::LineEnd << dimensions.size() << PrmsRecordCodes::LineEnd;
    for (const QString& dimension : dimensions)
        out << dimension << PrmsRecordCodes::LineEnd;
    out << count << PrmsRecordCodes::LineEnd << type << PrmsRecordCodes::LineEnd;
}

// A scalar is a block of one value over the dimension "one", so it shares the head of the arrays.
void writeScalarParameter(QTextStream& out, const QString& name, int type, const QString& value)
{
    writeParameterHead(out, name, QStringList{QStringLiteral("one")}, 1, type);
    out << value << PrmsRecordCodes::LineEnd;
}

template <typename T>
bool allValuesEqual(const QList<T>& values)
{
    // An empty list gives false, so a caller that gets true may use values.first(). The comparison
    // is exact and made before rounding: 0.1 and 0.10000000001 count as different although both
    // print as 0.1 with 6 digits.
    for (const T& v : values)
        if (!(v == values.first()))
            return false;
    return !values.isEmpty();
}

}  // namespace

// Six integers: year, month, day and three zeros. The time of day in the value is dropped, so 5
// October 2001 at 14:30 is written as 2001, 10, 5, 0, 0, 0.
void GsflowData::WriteControlDate(QTextStream& out, const QString& name, const QDateTime& value)
{
    const QDate date = value.date();
    WriteControlList(out, name, PrmsRecordCodes::Integer,
                     QStringList{QString::number(date.year()), QString::number(date.month()), QString::number(date.day()),
                                 QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
}

// The text is written unquoted on a line of its own, so it must not contain a line break, which
// would shift every line after it.
void GsflowData::WriteControlString(QTextStream& out, const QString& name, const QString& value)
{
    WriteControlTyped(out, name, PrmsRecordCodes::Text, value);
}

// Six digits hide the widening to double: 0.1f is about 0.10000000149 as a double and is still
// written as 0.1.
void GsflowData::WriteControlFloat(QTextStream& out, const QString& name, float value)
{
    WriteControlTyped(out, name, PrmsRecordCodes::Real, gText(double(value), 6));
}

void GsflowData::WriteControlDouble(QTextStream& out, const QString& name, double value)
{
    WriteControlTyped(out, name, PrmsRecordCodes::Double, gText(value, 15));
}

void GsflowData::WriteControlInteger(QTextStream& out, const QString& name, int value)
{
    WriteControlTyped(out, name, PrmsRecordCodes::Integer, QString::number(value));
}

void GsflowData::WriteControlTyped(QTextStream& out, const QString& name, int type, const QString& value)
{
    WriteControlList(out, name, type, QStringList{value});
}

// A control entry has no dimension lines, only name, count, type and values. The count comes from
// the list itself, so an empty list gives a count of 0 and no value lines.
void GsflowData::WriteControlList(QTextStream& out, const QString& name, int type, const QStringList& values)
{
    out << "####" << PrmsRecordCodes::LineEnd << name << PrmsRecordCodes::LineEnd << values.size() << PrmsRecordCodes::LineEnd << type << PrmsRecordCodes::LineEnd;
    for (const QString& value : values)
        out << value << PrmsRecordCodes::LineEnd;
}

// Shorter than a control entry: the value follows the name directly, without a count or a type.
void GsflowData::WriteDimension(QTextStream& out, const QString& name, int value)
{
    out << "####" << PrmsRecordCodes::LineEnd << name << PrmsRecordCodes::LineEnd << value << PrmsRecordCodes::LineEnd;
}

void GsflowData::WriteParameterString(QTextStream& out, const QString& name, const QString& value)
{
    writeScalarParameter(out, name, PrmsRecordCodes::Text, value);
}

// The value is narrowed to single precision before it is printed with 6 digits, so further digits
// of the double are lost here.
void GsflowData::WriteParameterReal(QTextStream& out, const QString& name, double value)
{
    writeScalarParameter(out, name, PrmsRecordCodes::Real, gText(double(float(value)), 6));
}

// Has the same type code as WriteParameterReal but prints 15 digits, so the widened float becomes
// visible: 0.1f is written as 0.100000001490116.
void GsflowData::WriteParameterFloat(QTextStream& out, const QString& name, float value)
{
    writeScalarParameter(out, name, PrmsRecordCodes::Real, gText(double(value), 15));
}

void GsflowData::WriteParameterInteger(QTextStream& out, const QString& name, int value)
{
    writeScalarParameter(out, name, PrmsRecordCodes::Integer, QString::number(value));
}

void GsflowData::WriteParameterDouble(QTextStream& out, const QString& name, double value)
{
    writeScalarParameter(out, name, PrmsRecordCodes::Double, gText(value, 15));
}

// The type code comes from the caller and is not checked against the values. Equal values shrink
// to one line, so 40 times 3 is written as 40*3 while the count in the head stays 40; a single
// value also takes this form, as 1*3.
void GsflowData::WriteParameterIntegerArray(QTextStream& out, const QString& name, int type, const QString& dimension,
                                            const QList<int>& values)
{
    writeParameterHead(out, name, QStringList{dimension}, values.size(), type);
    if (allValuesEqual(values)) {
        out << values.size() << '*' << values.first() << PrmsRecordCodes::LineEnd;
        return;
    }
    for (int value : values)
        out << value << PrmsRecordCodes::LineEnd;
}

void GsflowData::WriteParameterArray(QTextStream& out, const QString& name, int type, const QString& dimension,
                                     const QList<double>& values)
{
    WriteParameterArrayND(out, name, type, QStringList{dimension}, values);
}

// The values are written in the order given, so the caller lays them out with the first dimension
// running fastest, as columnValues does for a table whose rows are the first dimension. Neither
// their number nor the dimension names are checked against the dimension entries.
void GsflowData::WriteParameterArrayND(QTextStream& out, const QString& name, int type, const QStringList& dimensions,
                                       const QList<double>& values)
{
    writeParameterHead(out, name, dimensions, values.size(), type);
    if (allValuesEqual(values)) {
        out << values.size() << '*' << gText(values.first(), 6) << PrmsRecordCodes::LineEnd;
        return;
    }
    for (double value : values) {
        // The type code decides the text of each value: integers lose their fraction, reals get 6
        // digits and any other type gets 15.
        if (type == PrmsRecordCodes::Integer)
            out << truncatedText(value) << PrmsRecordCodes::LineEnd;
        else
            out << gText(value, type == PrmsRecordCodes::Real ? 6 : 15) << PrmsRecordCodes::LineEnd;
    }
}

// Takes the rows in stored order and fills no gaps, so the number of values depends on what is
// stored. Where a block needs one row per key, getRealColumnWithDefault is the one to use.
QList<double> GsflowData::getRealColumn(const QString& table, int firstColumn)
{
    TableRows rows;
    getHRUTableFromDB(hruModel(), rows, table);
    return realColumn(rows, firstColumn);
}

QList<double> GsflowData::getRealColumnWithDefault(const QString& table, const QStringList& keys, double defaultValue,
                                                   int count, int firstColumn)
{
    TableRows rows;
    getHRUTableFromDB(hruModel(), rows, table);
    // Aligning must come before flattening: afterwards the keys are gone and a missing row could
    // no longer be told from a shifted one.
    alignTableRows(rows, keys, defaultValue, count);
    return realColumn(rows, firstColumn);
}

namespace {

// Column after column, from the first column to the first row's width, each down the rows; a
// row shorter than the first contributes 0 where it has no value.
template <typename T, typename Convert>
QList<T> columnValues(const GsflowData::TableRows& rows, int firstColumn, Convert convert)
{
    QList<T> values;
    if (rows.isEmpty())
        return values;
    const int width = rows.first().second.size();
    // Columns are the outer loop, so rows (1, 2, 3) and (4, 5, 6) read from column 1 give 2, 5, 3,
    // 6. A negative first column counts as 0, and one at or past the width gives an empty list.
    for (int column = std::max(firstColumn, 0); column < width; ++column)
        for (const auto& row : rows)
            values.append(convert(row.second.value(column)));
    return values;
}

}  // namespace

// An entry that is not a number, such as a text, converts to 0 without notice.
QList<double> GsflowData::realColumn(const TableRows& rows, int firstColumn)
{
    return columnValues<double>(rows, firstColumn, [](const QVariant& v) { return v.toDouble(); });
}

QList<int> GsflowData::integerColumn(const TableRows& rows, int firstColumn)
{
    return columnValues<int>(rows, firstColumn, [](const QVariant& v) { return v.toInt(); });
}

QList<int> GsflowData::getIntegerColumn(const QString& table, int firstColumn)
{
    TableRows rows;
    getHRUTableFromDB(hruModel(), rows, table);
    return integerColumn(rows, firstColumn);
}

GsflowData::ValueList GsflowData::getHRUValuesWithDefault(const QString& name, const QStringList& keys,
                                                          const QVariant& defaultValue) const
{
    ValueList stored;
    getHRUValuesFromDB(hruModel(), stored, name);
    QHash<QString, QVariant> firstOfKey;
    // Walking backwards lets the first stored entry win, because insert replaces an earlier one:
    // with "A" and then "B" stored for key 5, "B" goes in first and "A" overwrites it.
    for (auto it = stored.crbegin(); it != stored.crend(); ++it)
        firstOfKey.insert(it->first, it->second);
    ValueList values;
    values.reserve(keys.size());
    // The result has exactly one entry per key, in the order of the keys. Stored entries whose key
    // is not asked for are left out.
    for (const QString& key : keys)
        values.append(qMakePair(key, firstOfKey.value(key, defaultValue)));
    return values;
}

QList<int> GsflowData::integerValues(const ValueList& values)
{
    QList<int> result;
    for (const auto& entry : values)
        result.append(entry.second.toInt());
    return result;
}

QList<double> GsflowData::realValues(const ValueList& values)
{
    QList<double> result;
    for (const auto& entry : values)
        result.append(entry.second.toDouble());
    return result;
}

QStringList GsflowData::stringValues(const ValueList& values)
{
    QStringList result;
    for (const auto& entry : values)
        result.append(entry.second.toString());
    return result;
}

// Rebuilds the rows so that row i belongs to keys[i]. The count shapes only the default rows;
// stored rows are taken over at whatever width they have. It should match the stored width,
// because columnValues takes the width of the whole table from the first row.
bool GsflowData::alignTableRows(TableRows& rows, const QStringList& keys, const QVariant& defaultValue, int count)
{
    QHash<QString, int> firstRowOfKey;
    // The backward loop leaves the lowest index in the hash, so the first of several rows with the
    // same key is used.
    for (int i = rows.size() - 1; i >= 0; --i)
        firstRowOfKey.insert(rows.at(i).first, i);
    TableRows aligned;
    aligned.reserve(keys.size());
    for (const QString& key : keys) {
        const auto found = firstRowOfKey.constFind(key);
        if (found != firstRowOfKey.constEnd())
            aligned.append(rows.at(found.value()));
        else
            aligned.append(qMakePair(key, QList<QVariant>(QVector<QVariant>(std::max(count, 0), defaultValue).toList())));
    }
    // The old rows are replaced only at the end, as the hash holds indexes into them.
    rows = aligned;
    return true;
}
