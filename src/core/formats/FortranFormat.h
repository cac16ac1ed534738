#pragma once

#include <QString>

// A Fortran format as the engines' run-time library parses it before a READ with it transfers
// anything: the format of an array control record, with which the engine reads the array's rows.
// The library stops on an element it does not know ("(12Q3.0)"), a descriptor without its width
// or decimals ("(10F12)"), a constant string in an input format, a format of no data descriptor,
// and a data descriptor of the other kind than the values it reads (I for reals; F, E, EN, ES and
// D for whole numbers). Blanks are ignored and the text after the closing parenthesis is not read,
// as there.
class FortranFormat
{
public:
    // What the READ reads with the format.
    enum class Values { Reals, WholeNumbers, Either };

    // Empty when the engine reads values of that kind with the format, else why it stops there,
    // e.g. "Q is no edit descriptor". A (FREE) or (BINARY) format is the array reader's own
    // matter and passes.
    static QString problem(const QString& format, Values values);

private:
    FortranFormat(const QString& format, Values values);

    QString parse();
    QString parseList(int depth);
    QString parseItem(int depth);
    QString parseDataDescriptor(const QString& name);
    QString parsePositionOrMode(QChar letter);
    bool number(int& value);
    bool atLetter(char letter) const;
    QChar peek() const { return m_at < m_text.size() ? m_text.at(m_at) : QChar(); }

    QString m_text;  // upper case, without blanks
    Values m_values;
    int m_at = 0;
    int m_dataDescriptors = 0;
};
