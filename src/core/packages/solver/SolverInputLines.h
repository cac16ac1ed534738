#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ListDirectedRecord;
class ModflowFileModel;
class QIODevice;
class QTextStream;

// The data lines of a solver's input file: comment lines ("#") and blank lines before the first
// data line are passed over; after it every line counts, whatever it holds. A line's values are
// its tokens (free format: split at commas and white space) or its 10-character columns (fixed
// format: as far as the line reaches, see ModflowInputReader::fixedLineFields). Lines are read with
// ModflowInputReader's length limit, and at most kMostLines of them (a solver needs a few).
class SolverInputLines
{
public:
    static constexpr int kMostLines = 10000;

    SolverInputLines(QIODevice& file, bool freeFormat);

    // Reads the file's data lines with `read`, the first data line current; its result. A file
    // without a data line is refused, and every refusal is placed at the line taken last.
    static bool readData(QIODevice& file, bool freeFormat, const std::function<bool(SolverInputLines&)>& read);

    // Moves to the first data line; false when the file holds none.
    bool findFirstDataLine();
    // The values of the current data line as written, then moves on; empty once the file has ended.
    QStringList takeValues();
    // The same, refusing the end of the file (a ModflowReadError naming what was expected).
    QStringList requireValues(const QString& expected);
    // "<file>, line <n>" of the line taken last (the first data line before any).
    QString location() const;
    // The current data line as it stands (upper case), then moves on.
    QString takeLine();
    bool atEnd() const { return m_next >= m_lines.size(); }

    // The values of the next line as the engine's word reader takes them: a value the line does
    // not hold reads as 0 (wholeAt, realAt). The end of the file is refused.
    QStringList requireWords(const QString& expected) { return requireValues(expected); }
    // The named values as a list-directed READ takes them (ListDirectedRecord; a fixed-format
    // file: its fields): from the next line on, over as many lines as they need; the end of the
    // file before the last is refused, naming the ones missing. A null value is refused: the
    // engine gives none of these a value before it reads them. Where unsetTexts gives a text for
    // one (a value that only says what is printed, whatever memory holds), the null takes it and
    // the log gets a warning line naming it, the text kept and why.
    QStringList requireListed(const QStringList& names, const QStringList& unsetTexts = {},
                              const QString& whyUnsetKept = {}, QTextStream* log = nullptr);
    // The named values of the next line as a formatted READ of one record of 10-character fields
    // takes them (PCG's and SIP's items in a fixed-format file of an engine built on
    // MODFLOW-2000): a blank field, or one the line does not reach, is 0; a comma ends a field
    // early, the next starting after it. The end of the file is refused.
    QStringList requireFixedRecord(const QStringList& names);
    bool freeFormat() const { return m_freeFormat; }
    // Whether the model's name file is that of an engine built on MODFLOW-2000 (SEAWAT: it lists
    // a GLOBAL file, VDF, VSC or the basic transport file) and its basic file does not say FREE:
    // those engines read PCG's and SIP's items in fixed fields (requireFixedRecord), where
    // MODFLOW-2005 and MODFLOW-NWT read them free-format whatever the basic file says.
    static bool modflow2000FixedFields(const ModflowFileModel& files, bool freeFormatInput);
    // The engine's BACKSPACE: the line taken last is read again by the next read.
    void backspace() { m_next = qMax(0, m_next - 1); }
    // The named values of the next line as the engine's READ of the line takes them, which must
    // give them all (a short line is refused, naming the first missing); a null or absent value
    // is its unsetTexts' text, the value the engine set before, or refused where that is empty.
    QStringList requireLineOf(const QStringList& names, const QStringList& unsetTexts = {});

    // Values by position; a value the line does not hold is 0. A value that is not a number, or
    // a whole one written otherwise than in digits ("1.0"), is refused with a ModflowReadError naming the value (without a place: the solver import adds
    // location()).
    static int wholeAt(const QStringList& values, int index, const char* name);
    static double realAt(const QStringList& values, int index, const char* name);
    static double toNumber(const QString& text, const char* name = nullptr);

    // What the engines do with a value, refused as a ModflowReadError where they cannot run with
    // it: fewer than one iteration, a closure criterion not above 0 (the closure test never
    // passes), a choice outside first..last, a negative value the engine takes as given and the
    // program holds none of.
    static void requireIterations(int value, const char* name);
    static void requireClosure(double value, const char* name);
    static void requireChoice(int value, const char* name, int first, int last, const char* otherwise);
    static void requireNotNegative(double value, const char* name);
    // Room the engine allocates at once for `count` records (ModflowInputReader::roomProblem).
    static void requireRoom(const QString& name, qint64 count, const QString& records, qint64 bytesEach,
                            const QString& arrays = {});
    // The value at index (0 when missing) under the same rules.
    static double closureAt(const QStringList& values, int index, const char* name);
    static int iterationsAt(const QStringList& values, int index, const char* name);
    static double notNegativeAt(const QStringList& values, int index, const char* name);
    static int countAt(const QStringList& values, int index, const char* name);
    // `kept` in place of the value read; where the two differ the log gets the warning line of the
    // line taken last: "<name> is <read>; kept as <kept>, <why>".
    double keptAs(double read, double kept, const char* name, const QString& why, QTextStream* log) const;
    int keptAs(int read, int kept, const char* name, const QString& why, QTextStream* log) const;

private:
    void warnUnsetKept(const ListDirectedRecord& record, const QStringList& names, const QStringList& values,
                       const QString& why, QTextStream& log) const;
    static QStringList listedValues(const ListDirectedRecord& record, const QStringList& names,
                                    const QStringList& unsetTexts = {});

    QString m_fileName;
    QStringList m_lines;
    int m_next = 0;
    bool m_freeFormat;
};
