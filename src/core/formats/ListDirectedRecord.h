#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class ModflowInputReader;

// One record of list-directed input, READ(unit,*) or READ(line,*), cut into its items as the
// Fortran run-time cuts it: values are separated by blanks, by one comma or semicolon with blanks
// around it, or by a slash, which ends the record; "r*c" is r values c, "r*" and an empty field
// between two commas (or before the first one) are null values, which leave the variable as it
// was, and so are the items after a slash. A quoted string is one value. A record read from a
// file goes on over the following lines until it has its items; one of a line ends with it.
class ListDirectedRecord
{
public:
    enum class State { Value, Null, Absent };
    struct Item
    {
        State state = State::Absent;
        QString text;      // the value, or what left the variable as it was ("2*", ",,", "/")
        qint64 line = 0;   // the line the value or its token stands on
        int repeat = -1;   // the repeat ("2*0") that gave the value, counted in the record from 0
    };

    // READ(unit,*) of `count` items: `firstLine` is the reader's line read last; the record goes on
    // to the reader's next lines until it has its items or a slash ends it (the end of the file
    // is refused, naming the items of `what` read). What a line holds past the last item is not
    // read.
    static ListDirectedRecord read(ModflowInputReader& reader, const QString& firstLine, int count,
                                   const QString& what);
    // READ(line,*) of `count` items of one line, the line `lineNumber` of fileName.
    static ListDirectedRecord ofLine(const QString& fileName, qint64 lineNumber, const QString& line, int count);
    // The lines of a record: the next line and its number, false at the end of the file.
    using NextLine = std::function<bool(QString& line, qint64& number)>;
    // `count` items from the lines nextLine gives until the record has them; a record the
    // lines end before is not complete(), its missing items absent with no text.
    static ListDirectedRecord ofLines(const QString& fileName, int count, const NextLine& nextLine);

    int size() const { return int(m_items.size()); }
    const Item& at(int index) const { return m_items.at(index); }
    bool isValue(int index) const { return at(index).state == State::Value; }
    // Whether the line gave all the items (values, nulls or the slash): an internal read of a
    // line that ends before them stops the engine.
    bool complete() const { return m_complete; }
    // The last line the record took (the line a BACKSPACE after the read goes back to).
    const QString& lastLine() const { return m_lastLine; }
    // The items the lines gave (values, nulls and those after a slash).
    int givenItems() const { return m_given; }
    // Why a value such as "0*1" stops the engine (a repeat count of 0); empty for any other.
    static QString zeroRepeatProblem(const QString& text);

    // The item as a finite real or a whole number (digits with a sign, as the engine's integer
    // read takes them), refused at its own line as `what` otherwise. A null or absent item leaves
    // the engine's variable as it was: `unset` is what the variable held, or, without it, the
    // item is refused (the engine gave the variable no value before). The run-time reads a
    // repeat's values into items of the type its first was read as, and stops on another ("2*0"
    // read into an integer and a real: "Read type INTEGER where REAL was expected").
    double real(int index, const QString& what) const;
    int integer(int index, const QString& what) const;
    double real(int index, const QString& what, double unset) const;
    int integer(int index, const QString& what, int unset) const;
    // The item as text, a quoted string without its quotes; a null or absent item is refused.
    QString word(int index, const QString& what) const;

    // Refuses at the line of the item: "<file>, line <n>: <problem>".
    [[noreturn]] void refuseAt(int index, const QString& problem) const;
    // Why a null or absent item cannot be taken: the variable had no value before.
    QString unsetProblem(int index, const QString& what) const;

    // The items of READ(unit,*) statements taken one at a time (below).
    class Sequence;

private:
    class Scanner;
    friend class Sequence;
    // The type of value an item is read as, which a repeat's values share.
    enum class ValueType { Integer, Real, Character };
    void requireValue(int index, const QString& what, ValueType type) const;
    void requireRepeatType(int index, const QString& what, ValueType type) const;

    QString m_fileName;
    QList<Item> m_items;
    bool m_complete = false;
    int m_given = 0;
    QString m_lastLine;
    // Each repeat's token, and the type and name of the first item read of it.
    struct Repeat
    {
        QString token;
        bool typed = false;
        ValueType type = ValueType::Integer;
        QString firstItem;
    };
    mutable QList<Repeat> m_repeats;
};

// The items of READ(unit,*) statements taken one at a time, for a reader that learns a
// record's length as it reads it: each record starts on the line after the last one's.
class ListDirectedRecord::Sequence
{
public:
    // Whether a line that starts with "#" is a comment the reader passes over (the flow engines'
    // readers of such files), or data, as to the run-time's READ(unit,*) of the transport engine.
    enum class Comments { PassedOver, AreData };
    explicit Sequence(ModflowInputReader& reader, Comments comments = Comments::PassedOver);
    ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // The record's next item as a whole number or a real, refused as the record's are;
    // lines are read (blank lines, and "#" lines where they are comments, passed over) as the
    // record needs them, the end of the file refused naming `what`.
    int integer(const QString& what);
    double real(const QString& what);
    // The same where a null, or an item after a slash, leaves the engine's variable as it held
    // it, `unset`: `left` is told of such an item (its text and line) to say what was kept.
    using Left = std::function<void(const Item&)>;
    int integer(const QString& what, int unset, const Left& left);
    double real(const QString& what, double unset, const Left& left);
    // The record's next value as written (a repeat's value without its count), for a reader
    // that converts it itself; a null, a slash or a repeat count of 0 is refused as `what`, the
    // end of the file naming `expected`.
    QString text(const QString& what, const QString& expected);
    // The record's next item as it stands (a value, a null, or absent after a slash), for a
    // variable whose value the engine does not use where the read leaves it unset.
    const Item& item(const QString& expected);
    // The statement ends: what its last line holds beyond the items taken is not read.
    void endRecord();
    ModflowInputReader& reader() { return m_reader; }

private:
    int next(const QString& expected);

    ModflowInputReader& m_reader;
    Comments m_comments;
    ListDirectedRecord m_record;
    std::unique_ptr<Scanner> m_scanner;
};
