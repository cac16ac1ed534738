#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

// Reads the lines, fields and numbers of an engine input file, knowing the file and the line it
// stands at. A value that cannot be read (an early end, a field that is no number, NaN,
// infinity, a number beyond the range of a double, a line of more than kLongestLine characters)
// is refused with a ModflowReadError whose message names the file, the line and what was
// expected. Readers that hold a bare stream (the array records) use the static forms.
//
// The reader counts the lines of its stream itself and keeps the lines given back (pushBack) for
// the next read: a text stream's position is never asked for nor set, since QTextStream::pos()
// can fail (-1) after large reads. Every reader of one stream shares one count, and so do the
// static forms while a reader of the stream exists: whoever reads a line of it, through either,
// moves the count on. A stream over a string that no reader holds finds its line from the
// string itself.
class ModflowInputReader
{
public:
    // Longer lines are refused unread: a file without line ends is never read whole.
    static constexpr int kLongestLine = 1 << 22;
    // The engines allocate the arrays a file's counts size at once (the most records of a list,
    // of stream reaches, of lake boundaries, of a solver's iterations): the import takes no count
    // whose arrays need more bytes than the machine has memory. A real model's counts size arrays
    // of megabytes (a million wells take 24 MB), while the damaged counts of 99999999 or
    // 2147483647 ask for gigabytes to hundreds of gigabytes, which the engine runs with on a
    // machine that has them (it allocates the room, and touches only what the records fill) and
    // stops on where it does not.
    static qint64 memoryForRoom();
    // The memory the room checks take the machine to have, in place of its own (0 for its own):
    // the tests check the imports as on one machine everywhere, the one their engine runs are
    // held to.
    static void takeMachineMemoryAs(qint64 bytes);

    // The file name is taken from the stream's file when not given. A reader made while another
    // reader of the stream exists goes on with its count and its lines given back.
    explicit ModflowInputReader(QTextStream& in, const QString& fileName = QString());
    ~ModflowInputReader();
    ModflowInputReader(const ModflowInputReader&) = delete;
    ModflowInputReader& operator=(const ModflowInputReader&) = delete;

    // The next line (without its end); false at the end of the file.
    bool next(QString& line);
    // The next line; empty at the end of the file.
    QString nextOrEmpty();
    // The next line; the end of the file is refused, naming what was expected.
    QString required(const QString& expected);
    // The next line that is neither blank nor a "#" comment; the end of the file is refused.
    QString requiredData(const QString& expected);
    // Lines of the stream read so far (through any reader of it or the static forms).
    int lineNumber() const;
    // Gives a line read back: the next read returns it, and the count goes back by one. Lines
    // given back last first are read again in the order they were first read. A line that ended
    // at a carriage return alone (lastLineEndedAtCarriageReturn) is given back as one.
    void pushBack(const QString& line, bool endedAtCarriageReturn = false);
    // Whether the stream and the lines given back are all read.
    bool atEnd() const;
    // For a file the engine reads in whole lines: a carriage return alone ends a line, as there.
    void setCarriageReturnEndsLines(bool ends) { m_carriageReturnEndsLines = ends; }
    // Whether a line read so far ended at a carriage return alone.
    bool carriageReturnEndedALine() const { return m_carriageReturnEndedALine; }
    // Whether the line read last (through any reader of the stream) ended at a carriage return
    // alone: a record of it that the engine reads list-directed runs on past it.
    bool lastLineEndedAtCarriageReturn() const;
    const QString& fileName() const { return m_fileName; }
    QTextStream& stream() { return m_in; }

    // Refuses the line read last: "<file>, line <n>: <problem>".
    [[noreturn]] void refuse(const QString& problem) const;
    // Where the import reads a line otherwise than it stands (a repair, or what the engine makes
    // of it), says so in the import log: one warning line naming the line read last, or `line`,
    // what it held and what the import keeps.
    void warn(QTextStream& log, const QString& repair, qint64 line = 0) const;
    // A field of the line read last as a finite real or a whole number, else refused as `what`.
    // A whole number is digits with a sign, the only text the engine's integer read converts:
    // "1.0" or "1E2" stop the engine ("ERROR CONVERTING") and are refused.
    double real(const QString& field, const QString& what) const;
    int integer(const QString& field, const QString& what) const;

    // ---- For readers that hold a bare stream ----
    // The next line, at most kLongestLine characters (a line given back to a reader of the
    // stream first); false at the end.
    static bool nextLine(QTextStream& in, QString& line);
    // Whether the stream and the lines given back to a reader of it are all read.
    static bool endOfStream(QTextStream& in);
    // The next line as the engines' run-time reads a whole line: ended by a line feed, a
    // carriage return and line feed, or a carriage return alone (a file of CR-only line ends,
    // which `endedAtCarriageReturn` tells; the records after it are read next through the
    // stream's readers); no length check (a longer line is cut at kLongestLine + 1 characters).
    // nextLine and next refuse a carriage return alone (the engine's other reads run on past it
    // to the next line feed), unless carriageReturnEndsLines.
    static bool nextRecord(QTextStream& in, QString& line, bool* endedAtCarriageReturn = nullptr);
    // Whether the line the stream read last ended at a carriage return alone (through a reader of
    // it, or a line one gave back as such).
    static bool endedAtCarriageReturn(QTextStream& in);
    // The next line of an array's values, read by a formatted READ whose record takes
    // `recordWidth` characters (0: a list-directed read; below 0: a format whose width is not
    // known). A line a carriage return alone ends is the record where the format reaches the
    // carriage return, as the run-time ends it there (the line is shorter than the record); else
    // the engine reads on to the next line feed, and the line is refused with its reason.
    static bool nextValueLine(QTextStream& in, QString& line, int recordWidth);
    // Why a line ended by a carriage return alone stops a formatted read of `width` characters
    // that another read follows: the run-time ends the record at the carriage return only where
    // the format reaches it, and otherwise reads on to the next line feed for the next record.
    static QString formatEndsBeforeCarriageReturn(int width);
    // Refuses naming the line of the stream read last (lineOfStream).
    [[noreturn]] static void refuseAt(QTextStream& in, const QString& problem);
    static QString locationAt(QTextStream& in);
    // The name of the file the stream reads, as its reader holds it (empty for none).
    static QString fileNameAt(QTextStream& in);
    // A field of the line the stream read last as a finite real or a whole number (digits with a
    // sign, as the engine's integer read takes them); a blank field (fixed columns) reads as 0, as
    // the engine reads it; anything else is refused as `what`.
    static double realAt(QTextStream& in, const QString& field, const QString& what);
    static int integerAt(QTextStream& in, const QString& field, const QString& what);
    // The same, refusing "1.0" or "1E2" as no whole number before anything else.
    static int fortranIntegerAt(QTextStream& in, const QString& field, const QString& what);
    // A whole number of the program's own data files (cell and reach files), which may hold one
    // written as a real without a fraction ("1.0"); a blank field reads 0, anything else is refused.
    static int dataFileIntegerAt(QTextStream& in, const QString& field, const QString& what);
    // Digits with an optional sign: the only text the engine's integer read converts.
    static bool isWholeNumberText(QStringView field);
    // Whether a field holds a tab. A free-format read takes a tab as a blank between fields, so
    // a field of one holds none; a fixed-format one is read in its columns, where the run-time's
    // I and F edits stop on a tab: toReal, toInteger and isWholeNumberText take no field that
    // holds one, and notANumber and notAWholeNumber name it.
    static bool holdsTab(QStringView field);
    // Whether a field is blank, as a fixed field the engine reads as 0: blanks only (no tab).
    static bool isBlankField(QStringView field);
    static QString notAWholeNumber(const QString& field, const QString& what);
    // Why a field where a whole number is expected is refused: digits beyond the range of int are
    // out of range, and anything else (a real such as "1.5", "1.0" or "1E2", a word, a blank) is
    // no whole number.
    static QString wholeNumberProblem(const QString& field, const QString& what);
    // Why a count of `records` the engine allocates room for at once cannot be taken: its arrays
    // need more than the machine's memory (memoryForRoom) at `bytesEach` a record (`arrays` says
    // which arrays and values make them, "WELL2's 18 values of 8 bytes ..."). The refusal names
    // the count, the bytes of a record, the memory in all and the machine's; empty when it can be
    // taken.
    static QString roomProblem(const QString& name, qint64 count, const QString& records, qint64 bytesEach,
                               const QString& arrays = {});
    // Whether a count of room the program writes its own of (MXACT ...) is worth a word: below 0,
    // or far above the most records a stress period holds (more than kFarAboveFactor times them).
    static constexpr int kFarAboveFactor = 10;
    static bool roomFarFromRecords(qint64 room, qint64 most);
    // The line read last, from 1: the count of the stream's reader, else (a stream over a string)
    // the line ends of the string before the stream's offset in it; 1 for a stream of a device
    // that no reader holds.
    static qint64 lineOfStream(QTextStream& in);
    static QString location(const QString& fileName, qint64 line);

    // ---- Fields and numbers ----
    // Split at commas and white space, empty parts dropped.
    static QStringList freeFields(const QString& line);
    // The free-format field that starts at or after `at`, with `at` moved past it; empty when
    // the line has no more. Reads a line's fields without a string each.
    static QStringView nextFreeField(QStringView line, int& at);
    // The free fields up to the first one that is not a number: the values of a line that may
    // end in comment words.
    static QStringList leadingNumbers(const QString& line);
    // count fields of width characters; a field the line does not reach is empty.
    static QStringList fixedFields(const QString& line, int width, int count);
    // The fixed-format rule: the engine reads a short line as if padded with blanks, so a field
    // the line ends inside is the characters it holds, and one past its end is blank.
    // Columns first..last, counted from 1.
    static QString fixedColumns(const QString& line, int first, int last);
    // A fixed-column field as the engine's edit descriptors read it: blanks anywhere in it are
    // ignored ("9 1" is 91, "0     1.E0" is 1.0), so an all-blank field is empty (0).
    static QString fixedFieldText(const QString& field);
    // A fixed-column real field as the F edit descriptor converts it: blanks ignored, an all-blank
    // field "0", and a mantissa without digits ("." "-." ".E1") "0" as well.
    static QString fixedRealText(const QString& field);
    // The line cut into fields of width characters, blanks trimmed (a tab is kept: the engine's
    // edits stop on it, and the conversions refuse it), as far as the line reaches: the
    // last field is the part the line holds, left out only when that part is blank.
    static QStringList fixedLineFields(const QString& line, int width);
    // The first `count` fields of a formatted read (nIw, nFw.d) of a record of a file: each is
    // width columns, or ends early at a comma, the next one starting after it ("0,,1" under
    // (4I10) is 0, 0 and 1). A field the line does not reach is empty (a blank field, 0).
    static QStringList commaEndedFields(const QString& line, int width, int count);
    // The same fields as the line holds them, blanks kept.
    static QStringList commaEndedColumns(const QString& line, int width, int count);
    // Whether the line gives the field of columns first..last: it holds all of it, or the part it
    // holds is not blank. A reader that keeps a value for a field past the end asks this.
    static bool givesColumns(const QString& line, int first, int last);
    // A finite number, "D" exponents read as "E"; false for anything else (also NaN, infinity
    // and overflow).
    static bool toReal(QStringView field, double& value);
    // A whole number in the range of int (a real with no fraction is taken, as 1.0 for 1).
    static bool toInteger(QStringView field, int& value);
    // "\"<field>\" is not a number" and its like, for a refusal.
    static QString notANumber(const QString& field, const QString& what);
    // The import log's line of a warning: what a file held and what the import kept of it where
    // the two differ ("<file>, line <n>: ..."), so that no change of an imported file is silent.
    static QString warningLine(const QString& message);

    // ---- What an import read of each file ----
    // The readers of a file keep, when the last of them goes, the most lines any of them took of
    // it and whether one read it to its end (by the file's absolute path), from forgetLinesRead on.
    static void forgetLinesRead();
    // For a reader that takes a file's lines whole into memory and reads the engine's items from
    // them: the lines those items took, which stand for what its readers took of it.
    static void setLinesRead(const QString& path, qint64 lines);
    // Lines of data left in a file after the most lines its readers took: a file the engine reads
    // to a definite end (its last item, or the records of the last stress period) it reads no
    // further either. The warning names the first such line, what it holds and how many are
    // left (blank and "#" lines passed over); empty when none is left or no reader read the file.
    static QString linesLeftWarning(const QString& path);
    // Runs `read`, the reading of the file at `path`, counting afresh what its readers take of it
    // (forgetLinesRead); where the reading succeeds, the warning line of the lines of data left
    // (linesLeftWarning) goes to `log` (when given). The model's import of each file and a file
    // imported on its own both read through it, so both say the same of the file.
    // What `read` writes into the log is held until it ends: a reading that fails leaves there
    // none of the text of the files it read (HeldReadLog).
    static bool readSayingLinesLeft(QTextStream* log, const QString& path, const std::function<bool()>& read);
    // The files readers took lines of since forgetLinesRead, each with the most lines taken (-1:
    // read to its end).
    static QList<QPair<QString, qint64>> filesTaken();

    struct StreamState;

private:
    QTextStream& m_in;
    QString m_fileName;
    StreamState* m_state;
    bool m_carriageReturnEndsLines = false;
    bool m_carriageReturnEndedALine = false;
};
