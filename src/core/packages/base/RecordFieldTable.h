#pragma once

#include "core/tree/ZObjectData.h"
#include "core/values/ModflowCell.h"
#include "core/values/RecordXml.h"
#include "core/formats/ArrayTextBuffer.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/list/ListPackagePest.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/list/CellFileLine.h"
#include "core/packages/list/CellRecordXml.h"
#include "core/packages/base/RecordField.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <type_traits>
#include <vector>

// Whether a list record carries a concentration per species (`conc`).
template <class R, class = void>
struct RecordHasConcentrations : std::false_type {};
template <class R>
struct RecordHasConcentrations<R, std::void_t<decltype(std::declval<R&>().conc)>> : std::true_type {};

// Whether a list record carries a PEST parameter number (`parameterNumber`).
template <class R, class = void>
struct RecordHasParameterNumber : std::false_type {};
template <class R>
struct RecordHasParameterNumber<R, std::void_t<decltype(std::declval<R&>().parameterNumber)>> : std::true_type {};

// Whether a list record describes its fields in a table (`fields()`).
template <class R, class = void>
struct RecordHasFieldTable : std::false_type {};
template <class R>
struct RecordHasFieldTable<R, std::void_t<decltype(R::fields())>> : std::true_type {};

// The fields of one list record type, described once (RecordField), and what every place that
// handles the record derives from them: the values the list packages edit (value, setValue,
// refinement), the version 1.0 stored form, the property-table rows, the cell-file columns, the
// shapefile fields, the data tools' variables, ranges and import rules, and the PEST value.
// The record class keeps its stream operators, whose byte layout its stored form fixes.
//
// A record declares `static const RecordFieldTable<Record>& fields();` and implements its
// operations through it. Texts are translated in `context`, reals of the property table shown
// in `numberFormat` ('G' or 'g') with the display precision.
template <class Record>
class RecordFieldTable
{
public:
    using Field = RecordField<Record>;
    // The package option under which every list column is written.
    static constexpr int kEveryOption = std::numeric_limits<int>::max();

    RecordFieldTable(const char* context, char numberFormat, std::initializer_list<Field> fields)
        : m_context(context), m_format(numberFormat), m_fields(fields)
    {
        m_byValue = positions(&Field::valueIndex);
        m_byRow = positions(&Field::row);
        m_byListColumn = positions(&Field::firstLineColumn);
        m_byAuxiliary = positions(&Field::auxiliaryPosition);
        m_byCellFileColumn = positions(&Field::cellFileColumn);
        m_byShapefileColumn = positions(&Field::shapefileColumn);
    }

    // The table's name, the context its texts are translated in.
    const char* name() const { return m_context; }
    QString text(const char* source) const { return QCoreApplication::translate(m_context, source); }

    // ---- The edited values ----
    int valueCount() const { return int(m_byValue.size()); }
    const Field* valueField(int index) const
    {
        return index >= 0 && index < valueCount() ? &m_fields[m_byValue[index]] : nullptr;
    }
    double value(const Record& record, int index) const
    {
        const Field* field = valueField(index);
        return field ? field->shownValue(record) : 0.0;
    }
    void setValue(Record& record, int index, double v) const
    {
        if (const Field* field = valueField(index))
            field->setShownValue(record, v);
    }
    ZModflowListPackageBase::ValueRefinement refinement(int index) const
    {
        const Field* field = valueField(index);
        return field ? field->refinement() : ZModflowListPackageBase::ValueRefinement::Copy;
    }
    // The field a PEST parameter estimates; null when there is none.
    const Field* pestField() const
    {
        for (const Field& field : m_fields)
            if (field.isPest())
                return &field;
        return nullptr;
    }
    // The field whose stored key is `key`; null when there is none.
    const Field* find(const char* key) const
    {
        for (const Field& field : m_fields)
            if (field.key() && qstrcmp(field.key(), key) == 0)
                return &field;
        return nullptr;
    }

    // The field the interface's forms know by `key`: a member by its stored key, the
    // concentrations as "conc", the name every record has as "name"; null when there is none.
    const Field* shownField(const char* key) const
    {
        if (const Field* field = find(key))
            return field;
        for (const Field& field : m_fields)
            if (field.widgetKey() && qstrcmp(field.widgetKey(), key) == 0)
                return &field;
        return nullptr;
    }

    // ---- The version 1.0 stored form: the place, each keyed field, the concentrations ----
    void readXml(const QXmlStreamAttributes& attributes, Record& record) const
    {
        CellRecordXml::readPlace(attributes, record);
        readKeyedFields(attributes, record);
        if constexpr (RecordHasConcentrations<Record>::value)
            CellRecordXml::readConcentrations(attributes, record.conc);
    }
    // Each keyed field's attribute; an absent one leaves its field as it is.
    void readKeyedFields(const QXmlStreamAttributes& attributes, Record& record) const
    {
        visitKeyedFields(record, RecordXml::Reader{attributes});
    }
    // Each keyed field's attribute written, in table order.
    void writeKeyedFields(QXmlStreamWriter& writer, const Record& record) const
    {
        visitKeyedFields(record, RecordXml::Writer{writer});
    }
    // The same attributes written: the place, each keyed field in table order, the
    // concentrations.
    void writeXml(QXmlStreamWriter& writer, const Record& record) const
    {
        CellRecordXml::writePlace(writer, record);
        visitKeyedFields(record, RecordXml::Writer{writer});
        if constexpr (RecordHasConcentrations<Record>::value)
            RecordXml::write(writer, "conc", record.conc);
    }

    // ---- MODFLOW list lines: the values after layer, row and column, then the auxiliary
    // variables the file declares ----
    // The list columns written while the package's option has that value (all by default).
    int listColumnCount(int option = kEveryOption) const
    {
        return int(std::count_if(m_byListColumn.begin(), m_byListColumn.end(),
                                 [&](int i) { return m_fields[i].listedFor(option); }));
    }
    QList<const Field*> listColumnFields() const { return fieldsAt(m_byListColumn); }
    // The list columns of line `line` of a record written on several lines, in column order.
    QList<const Field*> listColumnFields(int line) const
    {
        std::vector<int> ordered;
        for (int i = 0; i < int(m_fields.size()); ++i)
            if (m_fields[i].listedOnLine(line))
                ordered.push_back(i);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](int a, int b) { return m_fields[a].listColumn() < m_fields[b].listColumn(); });
        return fieldsAt(ordered);
    }
    // The headings of those columns, blank-separated.
    QString listHeadings(int line) const
    {
        QStringList headings;
        for (const Field* field : listColumnFields(line))
            headings << QLatin1String(field->listHeading());
        return headings.join(QLatin1Char(' '));
    }
    // A line's values after the place into the columns written for `option`, in column order;
    // a column the line does not give keeps the record's value.
    void readListValues(const QList<double>& values, Record& record, int option = kEveryOption) const
    {
        int next = 0;
        for (int i : m_byListColumn)
            if (m_fields[i].listedFor(option) && next < values.size())
                m_fields[i].readListValue(record, values.at(next++));
    }
    // The auxiliary variables a file written for this transport model carries, one bit per
    // position (a null transport model writes those that need no flag).
    unsigned writtenAuxiliaries(const ZMt3dData* mt3d) const
    {
        unsigned written = 0;
        for (int position = 0; position < int(m_byAuxiliary.size()); ++position) {
            int ZMt3dData::*flag = m_fields[m_byAuxiliary[position]].auxiliaryFlag();
            if (!flag || (mt3d && mt3d->*flag != 0))
                written |= 1u << position;
        }
        return written;
    }
    QStringList auxiliaryNames() const
    {
        QStringList names;
        for (int position = 0; position < int(m_byAuxiliary.size()); ++position)
            names << auxiliaryName(position);
        return names;
    }
    QString auxiliaryName(int position) const
    {
        return QLatin1String(m_fields[m_byAuxiliary.at(position)].auxiliaryName());
    }
    // The auxiliary variable at `position` from a line's checked auxiliary values, where the file
    // declared it at `column` (-1: not declared, nothing read).
    void readAuxiliary(int position, const QList<double>& values, int column, Record& record) const
    {
        if (column >= 0 && column < values.size())
            m_fields[m_byAuxiliary.at(position)].set(record, values.at(column));
    }
    // " AUX <name>" per written auxiliary variable, as item 2 declares them.
    QString auxiliaryDeclarations(unsigned written) const
    {
        QString text;
        for (int position = 0; position < int(m_byAuxiliary.size()); ++position)
            if (written & (1u << position))
                text += QLatin1String(" AUX ") + QLatin1String(m_fields[m_byAuxiliary[position]].auxiliaryName());
        return text;
    }
    // "<layer> <row> <column>", each value written for `option` and each written auxiliary
    // variable, blank-separated, `auxiliaryLead` between the values and the auxiliary variables.
    // A PEST template (pestNames set) shows the marker of a defined parameter "<pestPrefix><n>"
    // in place of the estimated value.
    void appendListLine(ArrayTextBuffer& text, const Record& record, unsigned writtenAuxiliaries,
                        QLatin1String pestPrefix, const QStringList* pestNames, int option = kEveryOption,
                        const char* auxiliaryLead = "") const
    {
        text.appendIntegerText(record.Layer + 1);
        text.appendBlank();
        text.appendIntegerText(record.Row + 1);
        text.appendBlank();
        text.appendIntegerText(record.Column + 1);
        for (int i : m_byListColumn)
            if (m_fields[i].listedFor(option))
                appendListValue(text, m_fields[i], record, pestPrefix, pestNames);
        text.append(auxiliaryLead);
        for (int position = 0; position < int(m_byAuxiliary.size()); ++position)
            if (writtenAuxiliaries & (1u << position))
                appendListValue(text, m_fields[m_byAuxiliary[position]], record, pestPrefix, pestNames);
    }
    // The same line as one text.
    QString listLine(const Record& record, unsigned writtenAuxiliaries, QLatin1String pestPrefix,
                     const QStringList* pestNames, int option = kEveryOption, const char* auxiliaryLead = "") const
    {
        return ArrayTextBuffer::textOf([&](ArrayTextBuffer& text) {
            appendListLine(text, record, writtenAuxiliaries, pestPrefix, pestNames, option, auxiliaryLead);
        });
    }
    // The text of each list column written for `option`, in column order, as a list line
    // writes it: for a line whose columns stand between words of its own (MNW1).
    QStringList listTexts(const Record& record, int option = kEveryOption) const
    {
        QStringList texts;
        for (int i : m_byListColumn)
            if (m_fields[i].listedFor(option))
                texts << ArrayTextBuffer::textOf([&](ArrayTextBuffer& text) {
                             appendListValue(text, m_fields[i], record, QLatin1String(), nullptr);
                         }).mid(1);
        return texts;
    }
    // "<item> Layer Row Column" and the headings of line `line`'s columns: what a file reader
    // names, and a written line's comment after "-- ".
    QString listItem(const char* item, int line) const
    {
        return QStringLiteral("%1 Layer Row Column %2").arg(QLatin1String(item), listHeadings(line));
    }
    // The form of a list whose values each end in a blank (FHB): "<layer> <row> <column> " and the
    // columns of line `line`: whole numbers in their list code, reals in their shortest form, a
    // series by its first `seriesLength` values (0 for a time without one).
    QString blankEndedListLine(const Record& record, int line, int seriesLength) const
    {
        QString text;
        for (int place : {record.Layer, record.Row, record.Column}) {
            appendInteger(text, place + 1);
            text += QLatin1Char(' ');
        }
        for (const Field* field : listColumnFields(line)) {
            if (field->isSeries())
                text += seriesText(record.*field->seriesMember(), seriesLength);
            else if (field->isWhole()) {
                appendInteger(text, field->listCode(record.*field->wholeMember()));
                text += QLatin1Char(' ');
            } else
                text += ZModflowUtility::formatReal(field->get(record)) + QLatin1Char(' ');
        }
        return text;
    }
    // The first `count` values of a series, each followed by a blank; 0 for a value it does not
    // have (beyond its end, or the no-value marker).
    static QString seriesText(const QList<double>& values, int count)
    {
        QString text;
        for (int j = 0; j < count; ++j)
            text += (j < values.size() && values.at(j) != ModflowCell::NoValue ? ZModflowUtility::formatReal(values.at(j))
                                                                               : QStringLiteral("0"))
                    + QLatin1Char(' ');
        return text;
    }
    // The columns of line `line` after the place, each value taken by `next(whole, name)` (a
    // whole number in its list code when `whole`, else a real; `name` the column's heading, a
    // series value's with its index in place of the series length: "FLWRAT(2)"); a series takes
    // `seriesLength` reals.
    template <class Next>
    void readListColumns(Record& record, int line, int seriesLength, Next next) const
    {
        for (const Field* field : listColumnFields(line)) {
            const QString heading = QLatin1String(field->listHeading());
            if (field->isSeries()) {
                QList<double>& series = record.*field->seriesMember();
                series.clear();
                const QString name = heading.section(QLatin1Char('('), 0, 0);
                for (int j = 0; j < seriesLength; ++j)
                    series << next(false, QStringLiteral("%1(%2)").arg(name).arg(j + 1));
            } else if (field->isWhole())
                record.*field->wholeMember() = field->memberOfListCode(int(next(true, heading)));
            else
                field->set(record, next(false, heading));
        }
    }
    // The comment of a period's first line: "-- <item> Layer Row Column", the values' headings
    // and every auxiliary variable in brackets, written or not.
    QString listComment(const char* item) const
    {
        QString comment = QStringLiteral("-- %1 Layer Row Column").arg(QLatin1String(item));
        for (int i : m_byListColumn)
            comment += QLatin1Char(' ') + QLatin1String(m_fields[i].listHeading());
        for (int i : m_byAuxiliary)
            comment += QStringLiteral(" [%1]").arg(QLatin1String(m_fields[i].auxiliaryName()));
        return comment;
    }
    static void appendInteger(QString& text, int value)
    {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text += QLatin1String(digits, int(end - digits));
    }

    // ---- The interface's texts ----
    // The setting table's highlight parameters: the setting label of each value that has one,
    // in value order (the drain return's recipient values are no highlight choice).
    QStringList settingLabels() const
    {
        QStringList labels;
        for (int i : m_byValue)
            if (m_fields[i].settingLabel())
                labels << text(m_fields[i].settingLabel());
        return labels;
    }
    // The fields with a property row, in row order.
    QList<const Field*> rowFields() const { return fieldsAt(m_byRow); }
    // The highlight parameters of a package that highlights by property row: each row's setting
    // label, in row order.
    QStringList rowSettingLabels() const
    {
        QStringList labels;
        for (int i : m_byRow)
            if (m_fields[i].settingLabel())
                labels << text(m_fields[i].settingLabel());
        return labels;
    }
    // The field at `slot` among a shape's values; null when there is none.
    const Field* shapeField(int slot) const
    {
        for (const Field& field : m_fields)
            if (field.shapeSlot() == slot && slot >= 0)
                return &field;
        return nullptr;
    }

    // ---- The property table ----
    // The member field of property row `position`; null when none is there.
    const Field* rowField(int position) const
    {
        for (int i : m_byRow)
            if (m_fields[i].row() == position && m_fields[i].key())
                return &m_fields[i];
        return nullptr;
    }
    QList<ZModflowListPackageBase::PropertyRow> propertyRows(const Record& record, int precision) const
    {
        return propertyRowsWhere(record, precision, [](const Field&) { return true; });
    }
    // The rows a package shows while its option has that value (RecordField::rowWhile).
    QList<ZModflowListPackageBase::PropertyRow> propertyRows(const Record& record, int precision, int option) const
    {
        return propertyRowsWhere(record, precision, [option](const Field& field) { return field.rowShownFor(option); });
    }

    // ---- Cell files: the fields after layer, row and column ----
    int cellFileColumnCount() const { return int(m_byCellFileColumn.size()); }
    QList<const Field*> cellFileFields() const { return fieldsAt(m_byCellFileColumn); }
    // "-- Layer Row Column" and the columns' names, after a file's first record.
    QString cellFileColumnsComment() const
    {
        QString comment = QStringLiteral("-- Layer Row Column");
        for (const QString& heading : cellFileHeadings())
            comment += QLatin1Char(' ') + heading;
        return comment;
    }
    QStringList cellFileHeadings() const
    {
        QStringList headings;
        for (int i : m_byCellFileColumn)
            headings << QLatin1String(m_fields[i].cellFileHeading());
        return headings;
    }
    // How a file of its own form writes and reads a real, where it does not take the shortest
    // form and toDouble (the list packages' cell files: appendCellFileValues).
    using RealText = QString (*)(double value);
    QStringList cellFileValues(const Record& record, RealText realText) const
    {
        QStringList values;
        for (int i : m_byCellFileColumn) {
            const Field& field = m_fields[i];
            const double value = field.shownValue(record);
            values << (field.realMember() ? realText(value) : QString::number(int(value)));
        }
        return values;
    }
    // The columns' values as a list package's cell file writes them, each followed by a blank:
    // reals in their shortest form, whole numbers as they are.
    void appendCellFileValues(const Record& record, ArrayTextBuffer& text) const
    {
        for (int i : m_byCellFileColumn) {
            const Field& field = m_fields[i];
            const double value = field.shownValue(record);
            if (field.realMember())
                text.appendReal(value);
            else
                text.appendInteger(int(value));
        }
    }
    // The columns read from a cell file's line, its field `first` on.
    void readCellFileValues(const CellFileLine& line, int first, Record& record) const
    {
        for (int column = 0; column < int(m_byCellFileColumn.size()); ++column) {
            const Field& field = m_fields[m_byCellFileColumn[column]];
            if (!field.realMember())
                field.setShownValue(record, line.whole(first + column));
            else
                record.*field.realMember() = line.real(first + column);
        }
    }
    // The same from the fields of the line `in` read last: a field that is no finite number (or
    // no whole number, for a whole field) is refused, naming the line; a blank one reads 0.
    void readCellFileValues(QTextStream& in, const QStringList& values, Record& record) const
    {
        for (int column = 0; column < int(m_byCellFileColumn.size()); ++column) {
            const Field& field = m_fields[m_byCellFileColumn[column]];
            const QString text = values.value(column);
            const QString what = QLatin1String(field.cellFileHeading());
            if (!field.realMember())
                field.setShownValue(record, ModflowInputReader::dataFileIntegerAt(in, text, what));
            else
                record.*field.realMember() = ModflowInputReader::realAt(in, text, what);
        }
    }

    // ---- Shapefile: the fields after "ID", "Layer", "Row" and "Column" ----
    QList<const Field*> shapefileFields() const { return fieldsAt(m_byShapefileColumn); }

    // ---- Data tools: the values that name a variable, in value order ----
    // Each with its label where the field has one of the model's, else with none: the
    // interface names it by its field (variableField).
    ZObjectData::KeyLabelList variables() const
    {
        ZObjectData::KeyLabelList list;
        for (int i : m_byValue) {
            const Field& field = m_fields[i];
            if (field.variableKey())
                list.append({field.variableLabel() ? text(field.variableLabel()) : QString(),
                             QString::fromLatin1(field.variableKey())});
        }
        return list;
    }
    // The key of the field that holds the data tools' variable `variableKey`; null for none.
    const char* variableField(const QString& variableKey) const
    {
        for (int i : m_byValue) {
            const Field& field = m_fields[i];
            if (field.variableKey() && variableKey == QLatin1String(field.variableKey()))
                return field.key() ? field.key() : field.widgetKey();
        }
        return nullptr;
    }
    void bounds(int index, double& lower, double& upper) const
    {
        const Field* field = valueField(index);
        lower = field ? field->lower() : -std::numeric_limits<double>::max();
        upper = field ? field->upper() : std::numeric_limits<double>::max();
    }
    bool wholeNumber(int index) const
    {
        const Field* field = valueField(index);
        return field && field->isWhole();
    }
    // A value an array import combined into the field, as the field's import rule keeps it.
    double importedValue(int index, double v) const
    {
        const Field* field = valueField(index);
        if (!field)
            return v;
        switch (field->importRule()) {
        case Field::ImportRule::PositiveOrLowest:
            return v <= 0.0 ? field->lower() : v;
        case Field::ImportRule::ClampedWhole:
            return v < field->lower() ? field->lower() : std::trunc(std::min(v, field->upper()));
        case Field::ImportRule::Kept:
            break;
        }
        return v;
    }

private:
    // visit(key, member) for each keyed field in table order; `R` is Record or const Record.
    template <class R, class Visit>
    void visitKeyedFields(R& record, const Visit& visit) const
    {
        for (const Field& field : m_fields) {
            if (!field.isStored())
                continue;
            if (field.isWhole())
                visit(field.key(), record.*field.wholeMember());
            else if (field.isSeries())
                visit(field.key(), record.*field.seriesMember());
            else if (field.isFlag())
                visit(field.key(), record.*field.flagMember());
            else if (field.isText())
                visit(field.key(), record.*field.textMember());
            else
                visit(field.key(), record.*field.realMember());
        }
    }
    template <class Shown>
    QList<ZModflowListPackageBase::PropertyRow> propertyRowsWhere(const Record& record, int precision, Shown shown) const
    {
        QList<ZModflowListPackageBase::PropertyRow> rows;
        for (int i : m_byRow) {
            const Field& field = m_fields[i];
            if (!shown(field))
                continue;
            const int name = field.rowName()       ? field.rowName()(record)
                             : field.rowShowsCode() ? int(field.get(record))
                                                    : -1;
            ZModflowListPackageBase::PropertyRow row{field.label() ? text(field.label()) : QString(),
                                                     name < 0 ? rowValue(field, record, precision)
                                                              : QStringLiteral("%1"),
                                                     field.toolTip() ? text(field.toolTip()) : QString()};
            row.fieldKey = field.key() ? field.key() : field.widgetKey();
            row.valueName = name;
            rows.append(row);
        }
        return rows;
    }
    QList<const Field*> fieldsAt(const std::vector<int>& ordered) const
    {
        QList<const Field*> fields;
        for (int i : ordered)
            fields.append(&m_fields[i]);
        return fields;
    }
    // The fields that have a position of the given kind, ordered by it.
    std::vector<int> positions(int (Field::*position)() const) const
    {
        std::vector<int> ordered;
        for (int i = 0; i < int(m_fields.size()); ++i)
            if ((m_fields[i].*position)() >= 0)
                ordered.push_back(i);
        std::stable_sort(ordered.begin(), ordered.end(), [&](int a, int b) {
            return (m_fields[a].*position)() < (m_fields[b].*position)();
        });
        return ordered;
    }
    static void appendListValue(ArrayTextBuffer& text, const Field& field, const Record& record,
                                QLatin1String pestPrefix, const QStringList* pestNames)
    {
        text.appendBlank();
        if (field.listWhole())
            text.appendIntegerText(field.listWhole()(record));
        else if (field.listText())
            text.append(field.listText()(record));
        else if (!field.realMember())
            text.appendIntegerText(int(field.get(record)));
        else if constexpr (RecordHasParameterNumber<Record>::value) {
            const QString marker = field.isPest() ? ListPackagePest::marker(record.parameterNumber, pestPrefix, pestNames)
                                                  : QString();
            if (marker.isEmpty())
                text.appendRealText(record.*field.realMember());
            else
                text.append(marker);
        } else
            text.appendRealText(record.*field.realMember());
    }
    QString rowValue(const Field& field, const Record& record, int precision) const
    {
        if (field.rowText())
            return field.rowText()(record, precision);
        if (!field.realMember())
            return QString::number(int(field.get(record)));
        return QString::number(record.*field.realMember(), m_format,
                               field.rowPrecision() > 0 ? field.rowPrecision() : precision);
    }

    const char* m_context;
    char m_format;
    std::vector<Field> m_fields;
    std::vector<int> m_byValue;
    std::vector<int> m_byRow;
    std::vector<int> m_byListColumn;
    std::vector<int> m_byAuxiliary;
    std::vector<int> m_byCellFileColumn;
    std::vector<int> m_byShapefileColumn;
};
