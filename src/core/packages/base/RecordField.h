#pragma once

#include "core/packages/base/RecordEntryRule.h"
#include "core/packages/list/ZModflowListPackageBase.h"

#include <QList>
#include <QString>

#include <limits>
#include <vector>

class ZMt3dData;

// One field of a list record as the places that show, store, exchange and check it see it: the
// member (a real, a whole number, a flag or a series of reals) and its key in the version 1.0 stored form, its label with
// the unit, its position among the record's values (value()/setValue(), the data tools' fields)
// with the refinement rule, the range the data tools keep it in, the cell dialog's lower bound
// with its message, whether a PEST parameter estimates it, its column in a MODFLOW list line
// (after layer, row and column) or its place among the line's auxiliary variables, its row in
// the property table, its parameter in the setting table, its cell-file column, its shapefile
// field, its index among a shape's values and what a dialog shows for it (a member, the
// concentrations or the name). How the interface shows it (widget names, labels, units, tips) is
// the interface's own table (RecordFieldForms), keyed by this field's key; a field without a
// label of its own here is named by that table's words wherever the interface shows it. A
// position of -1 means "not there". Where places name the field differently, each text sits
// beside its place, so one row holds all of a field's texts. The record's table
// (RecordFieldTable) derives each of those places from its fields.
template <class Record>
class RecordField
{
public:
    using Refinement = ZModflowListPackageBase::ValueRefinement;
    // The property-table text of a field that a plain number does not show.
    using RowText = QString (*)(const Record& record, int precision);
    // Where a property row shows a name rather than its text: the index of the name among the
    // interface's names of the row's values, or -1 where the row's text shows.
    using RowName = int (*)(const Record& record);
    // A list column's text where the line carries the field otherwise than its member (or a
    // column made of several members), and what a value read from the line sets.
    using ListText = QString (*)(const Record& record);
    using ListReading = void (*)(Record& record, double value);
    // The same for a whole number the line carries otherwise than a member (written as a number,
    // with no text made per line).
    using ListWhole = int (*)(const Record& record);
    // What a dialog shows for a field that is no member (or the name every record has).
    enum class Widget { Member, Concentrations, Name };
    // What the data tools' array import makes of a value combined into the field.
    enum class ImportRule { Kept, PositiveOrLowest, ClampedWhole };

    RecordField(const char* key, double Record::*member) : m_key(key), m_real(member) {}
    RecordField(const char* key, int Record::*member) : m_key(key), m_whole(member) {}
    // A yes-or-no member, seen as 1 or 0 (set by any value but 0).
    RecordField(const char* key, bool Record::*member) : m_key(key), m_flag(member) {}
    // A series of reals, one per time of the package's time list (or per species); no single value.
    RecordField(const char* key, QList<double> Record::*member) : m_key(key), m_series(member) {}
    // A text (a name, a key, an observation point's id); no value.
    RecordField(const char* key, QString Record::*member) : m_key(key), m_text(member) {}
    // A row of the property table that no member of its own fills (a name, the concentrations).
    static RecordField shown(const char* label, int row, RowText text, const char* toolTip = nullptr)
    {
        RecordField field(nullptr, static_cast<double Record::*>(nullptr));
        field.m_label = label;
        field.m_row = row;
        field.m_rowText = text;
        field.m_toolTip = toolTip;
        return field;
    }
    // A list column that no member of its own holds: its text and reading.
    static RecordField listed(int column, const char* heading, ListText text, ListReading read)
    {
        RecordField field(nullptr, static_cast<double Record::*>(nullptr));
        field.listColumn(column, heading);
        field.listForm(text, read);
        return field;
    }
    static RecordField listed(int column, const char* heading, ListWhole whole, ListReading read)
    {
        RecordField field = listed(column, heading, ListText(nullptr), read);
        field.m_listWhole = whole;
        return field;
    }

    // ---- The table's chained setters ----
    // The key by which the interface names a row of the property table that no member fills.
    RecordField& rowKey(const char* key)
    {
        m_rowKey = key;
        return *this;
    }
    RecordField& label(const char* text)
    {
        m_label = text;
        return *this;
    }
    RecordField& value(int index, Refinement refinement = Refinement::Copy)
    {
        m_valueIndex = index;
        m_refinement = refinement;
        return *this;
    }
    // A 0-based grid index (a recipient cell's layer, row or column) that the data tools, cell
    // files and shapefiles see 1-based, as the user counts.
    RecordField& counted()
    {
        m_counted = true;
        return *this;
    }
    // The data tools' key and, where they name the field otherwise, their label (without one, the
    // interface names the variable by the field's words).
    RecordField& variable(const char* key, const char* label = nullptr)
    {
        m_variableKey = key;
        m_variableLabel = label;
        return *this;
    }
    RecordField& range(double lower, double upper = std::numeric_limits<double>::max())
    {
        m_lower = lower;
        m_upper = upper;
        return *this;
    }
    RecordField& imported(ImportRule rule)
    {
        m_importRule = rule;
        return *this;
    }
    // The cell dialog refuses a text that is no number of at least `minimum`, saying `message`.
    RecordField& entry(double minimum, const char* message) { return entry(RecordEntryRule(minimum, message)); }
    // What the dialogs accept as the field's value, and where the shape dialogs accept otherwise,
    // what they accept.
    RecordField& entry(RecordEntryRule rule)
    {
        m_entry = rule;
        return *this;
    }
    RecordField& shapeEntry(RecordEntryRule rule)
    {
        m_shapeEntry = rule;
        return *this;
    }
    // The whole numbers the field takes, where they are a short list of their own (a choice).
    RecordField& choices(std::vector<int> allowed)
    {
        m_allowed = std::move(allowed);
        return *this;
    }
    // A field the record's stored form keeps by its own means (its stream) or not at all: the
    // version 1.0 attributes neither read nor write it, and its key names it for the forms only.
    RecordField& unstored()
    {
        m_stored = false;
        return *this;
    }
    RecordField& pest()
    {
        m_pest = true;
        return *this;
    }
    // Its place among the property-table rows; a real shown with a fixed precision, or by its
    // own text.
    RecordField& row(int position, int fixedPrecision = 0)
    {
        m_row = position;
        m_rowPrecision = fixedPrecision;
        return *this;
    }
    RecordField& row(int position, RowText text)
    {
        m_row = position;
        m_rowText = text;
        return *this;
    }
    // Where the row shows one of the interface's names of its values (a code's or a switched-off
    // state's).
    RecordField& rowName(RowName name)
    {
        m_rowName = name;
        return *this;
    }
    // Its place among the property-table rows, its whole value (a switch, a method's code) the
    // index of the interface's name of it, as rowName gives one.
    RecordField& codeRow(int position)
    {
        m_row = position;
        m_rowCode = true;
        return *this;
    }
    // The property row shows only while the package's option (the table's propertyRows) lies
    // between `lowest` and `highest`.
    RecordField& rowWhile(int lowest, int highest = std::numeric_limits<int>::max())
    {
        m_rowLowest = lowest;
        m_rowHighest = highest;
        return *this;
    }
    // Its parameter in the setting table's highlight list, named `label` or, without one, by
    // the field's label of the interface's forms.
    RecordField& setting(const char* label = nullptr)
    {
        m_setting = true;
        m_settingLabel = label;
        return *this;
    }
    RecordField& tip(const char* toolTip)
    {
        m_toolTip = toolTip;
        return *this;
    }
    // Its column among the list line's values, named `heading` in the comment of a period's
    // first line.
    RecordField& listColumn(int column, const char* heading = nullptr)
    {
        m_listColumn = column;
        m_listHeading = heading;
        return *this;
    }
    // Where a record is written on more than one line, or in one of several lists by its kind:
    // the line (0 the first) of its list column.
    RecordField& onListLine(int line)
    {
        m_listLines = 1u << line;
        return *this;
    }
    // The same column on another line (list) as well.
    RecordField& alsoOnListLine(int line)
    {
        m_listLines |= 1u << line;
        return *this;
    }
    // A whole number the list line gives in a code of its own: `written` makes the file's code of
    // the member, `read` the member of the file's code.
    RecordField& listCoded(int (*written)(int), int (*read)(int))
    {
        m_listWritten = written;
        m_listRead = read;
        return *this;
    }
    // The list column is written only while the package's option is at least `option`.
    RecordField& listedFrom(int option)
    {
        m_listedFrom = option;
        return *this;
    }
    // The column's text as `text` makes it, and its value read by `read` (either null: the
    // member's).
    RecordField& listForm(ListText text, ListReading read)
    {
        m_listText = text;
        m_listReading = read;
        return *this;
    }
    // The auxiliary variable `name` at `position` among those after the values; written where
    // the transport model's `flag` is set (always without one).
    RecordField& auxiliary(int position, const char* name, int ZMt3dData::*flag = nullptr)
    {
        m_auxiliaryPosition = position;
        m_auxiliaryName = name;
        m_auxiliaryFlag = flag;
        return *this;
    }
    RecordField& cellFileColumn(int column, const char* heading = nullptr)
    {
        m_cellFileColumn = column;
        m_cellFileHeading = heading;
        return *this;
    }
    // Its index among a shape's values (what a shape edit sets).
    RecordField& shapeValue(int slot)
    {
        m_shapeSlot = slot;
        return *this;
    }
    RecordField& widget(Widget kind)
    {
        m_widget = kind;
        return *this;
    }
    RecordField& shapefile(const char* name, int column)
    {
        m_shapefileName = name;
        m_shapefileColumn = column;
        return *this;
    }

    // ---- What the table reads ----
    const char* key() const { return m_key; }
    double Record::*realMember() const { return m_real; }
    int Record::*wholeMember() const { return m_whole; }
    bool isWhole() const { return m_whole != nullptr; }
    bool Record::*flagMember() const { return m_flag; }
    bool isFlag() const { return m_flag != nullptr; }
    QList<double> Record::*seriesMember() const { return m_series; }
    bool isSeries() const { return m_series != nullptr; }
    QString Record::*textMember() const { return m_text; }
    bool isText() const { return m_text != nullptr; }
    // Whether the version 1.0 attributes carry the field (a key, not unstored).
    bool isStored() const { return m_key && m_stored; }
    // The whole numbers the field takes; empty where its range says it.
    const std::vector<int>& allowedValues() const { return m_allowed; }
    double get(const Record& record) const
    {
        return m_real ? record.*m_real : m_whole ? double(record.*m_whole) : m_flag && record.*m_flag ? 1.0 : 0.0;
    }
    void set(Record& record, double v) const
    {
        if (m_real)
            record.*m_real = v;
        else if (m_whole)
            record.*m_whole = int(v);
        else if (m_flag)
            record.*m_flag = v != 0.0;
    }
    // The value as the data tools, cell files and shapefiles see it (counted fields 1-based).
    double shownValue(const Record& record) const { return get(record) + (m_counted ? 1.0 : 0.0); }
    void setShownValue(Record& record, double v) const { set(record, m_counted ? v - 1.0 : v); }
    const char* label() const { return m_label; }
    int valueIndex() const { return m_valueIndex; }
    Refinement refinement() const { return m_refinement; }
    const char* variableKey() const { return m_variableKey; }
    const char* variableLabel() const { return m_variableLabel ? m_variableLabel : m_label; }
    double lower() const { return m_lower; }
    double upper() const { return m_upper; }
    ImportRule importRule() const { return m_importRule; }
    double entryMinimum() const { return m_entry.minimum(); }
    const char* entryMessage() const { return m_entry.message(); }
    const RecordEntryRule& entryRule() const { return m_entry; }
    const RecordEntryRule& shapeEntryRule() const { return m_shapeEntry.isGiven() ? m_shapeEntry : m_entry; }
    bool isPest() const { return m_pest; }
    int row() const { return m_row; }
    int rowPrecision() const { return m_rowPrecision; }
    RowText rowText() const { return m_rowText; }
    RowName rowName() const { return m_rowName; }
    bool rowShowsCode() const { return m_rowCode; }
    bool rowShownFor(int option) const { return option >= m_rowLowest && option <= m_rowHighest; }
    const char* toolTip() const { return m_toolTip; }
    const char* settingLabel() const { return m_settingLabel; }
    bool isSetting() const { return m_setting; }
    int listColumn() const { return m_listColumn; }
    bool listedOnLine(int line) const { return m_listColumn >= 0 && (m_listLines & (1u << line)) != 0; }
    int firstLineColumn() const { return listedOnLine(0) ? m_listColumn : -1; }
    // A whole number as the list line gives it, and back.
    int listCode(int member) const { return m_listWritten ? m_listWritten(member) : member; }
    int memberOfListCode(int code) const { return m_listRead ? m_listRead(code) : code; }
    bool listedFor(int option) const { return option >= m_listedFrom; }
    // Whether the package's option decides that the field is used (listedFrom).
    bool listedByOption() const { return m_listedFrom != std::numeric_limits<int>::min(); }
    const char* listHeading() const { return m_listHeading; }
    int auxiliaryPosition() const { return m_auxiliaryPosition; }
    const char* auxiliaryName() const { return m_auxiliaryName; }
    int ZMt3dData::*auxiliaryFlag() const { return m_auxiliaryFlag; }
    ListText listText() const { return m_listText; }
    ListWhole listWhole() const { return m_listWhole; }
    // A value read from a list line into the record.
    void readListValue(Record& record, double v) const
    {
        if (m_listReading)
            m_listReading(record, v);
        else
            set(record, v);
    }
    int cellFileColumn() const { return m_cellFileColumn; }
    const char* cellFileHeading() const { return m_cellFileHeading; }
    const char* shapefileName() const { return m_shapefileName; }
    int shapefileColumn() const { return m_shapefileColumn; }
    int shapeSlot() const { return m_shapeSlot; }
    Widget widget() const { return m_widget; }
    // The key of a field that is no member: the concentrations "conc", the name "name", or the
    // key a property-table row of its own is named by.
    const char* widgetKey() const
    {
        if (m_rowKey)
            return m_rowKey;
        return m_widget == Widget::Concentrations ? "conc" : m_widget == Widget::Name ? "name" : nullptr;
    }

private:
    const char* m_key = nullptr;
    const char* m_rowKey = nullptr;
    double Record::*m_real = nullptr;
    int Record::*m_whole = nullptr;
    bool Record::*m_flag = nullptr;
    QList<double> Record::*m_series = nullptr;
    QString Record::*m_text = nullptr;
    bool m_stored = true;
    std::vector<int> m_allowed;
    const char* m_label = nullptr;
    int m_valueIndex = -1;
    Refinement m_refinement = Refinement::Copy;
    const char* m_variableKey = nullptr;
    const char* m_variableLabel = nullptr;
    double m_lower = -std::numeric_limits<double>::max();
    double m_upper = std::numeric_limits<double>::max();
    ImportRule m_importRule = ImportRule::Kept;
    RecordEntryRule m_entry;
    RecordEntryRule m_shapeEntry;
    bool m_pest = false;
    int m_row = -1;
    int m_rowPrecision = 0;
    RowText m_rowText = nullptr;
    RowName m_rowName = nullptr;
    bool m_rowCode = false;
    int m_rowLowest = std::numeric_limits<int>::min();
    int m_rowHighest = std::numeric_limits<int>::max();
    const char* m_toolTip = nullptr;
    const char* m_settingLabel = nullptr;
    bool m_setting = false;
    int m_listColumn = -1;
    const char* m_listHeading = nullptr;
    unsigned m_listLines = 1u;
    int (*m_listWritten)(int) = nullptr;
    int (*m_listRead)(int) = nullptr;
    int m_listedFrom = std::numeric_limits<int>::min();
    int m_auxiliaryPosition = -1;
    const char* m_auxiliaryName = nullptr;
    int ZMt3dData::*m_auxiliaryFlag = nullptr;
    int m_cellFileColumn = -1;
    const char* m_cellFileHeading = nullptr;
    const char* m_shapefileName = nullptr;
    int m_shapefileColumn = -1;
    ListText m_listText = nullptr;
    ListWhole m_listWhole = nullptr;
    ListReading m_listReading = nullptr;
    int m_shapeSlot = -1;
    Widget m_widget = Widget::Member;
    bool m_counted = false;
};
