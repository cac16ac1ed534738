#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QStringList>
#include <QVarLengthArray>

// One line of a cell file split into its fields, read in place: the fields are views on the
// line's bytes, which must outlive the object. Fields are separated by commas, blanks or tabs;
// empty fields are dropped (as ListDataTools::cellFileFields does for a line of text). A field
// reads as QString::toInt and QString::toDouble read its text, without making the text.
class CellFileLine
{
public:
    CellFileLine() = default;
    explicit CellFileLine(QLatin1String line);

    int size() const { return int(m_fields.size()); }
    QLatin1String text(int field) const;  // empty past the last field
    int whole(int field) const;           // 0 when the field is not a whole number
    double real(int field) const;         // 0 when the field is not a number
    QStringList texts() const;
    // Empty, or "#" first after leading white space.
    bool isHeader() const { return m_header; }

    // The line of `text` that starts at `at`, without its "\n" or "\r\n"; `at` moves to the next
    // line's start (past the end after the last line). A UTF-8 byte-order mark that opens the
    // text is passed over.
    static QLatin1String readLine(const QByteArray& text, int& at);

private:
    QVarLengthArray<QLatin1String, 12> m_fields;
    bool m_header = true;
};
