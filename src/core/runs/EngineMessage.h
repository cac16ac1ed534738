#pragma once

#include <QString>

class QIODevice;

// The one line of an engine's output that says why a run ended, gathered as the lines arrive.
// The cause is the first error line: a line, or the part of a line after a colon, that begins
// with the word "error" ("*** ERROR OPENING FILE ...", "STOP ERROR, ...", "FILE UNIT 12 : ERROR
// CONVERTING ..."), a runtime error ("Fortran runtime error: ...") or the runtime's "Program
// received signal", or a line that says the model stops because of an error ("MODEL STOPPING
// DUE TO REACH ALTITUDE ERROR").
// An error line that only announces its cause ("... prevents continued PEST execution:-") takes
// the next line with words, and PESTCHEK's heading "Errors ----->" gives way to the first error
// it lists; a Fortran runtime error adds the file its "At line ..." line names.
// The runtime's bare "ERROR STOP n" stands only until a line (or the listing) names a cause.
// Without an error line the engine's last words stand: its last line on standard output, else
// its first on standard error.
class EngineMessage
{
public:
    void take(const QString& line, bool standardError);
    void clear() { *this = EngineMessage(); }
    // Some errors reach only a file of the engine's own (its listing, its log), while the console
    // ends normally or with a bare STOP: when no cause is known yet, the file's first error line,
    // by the same rules, becomes it, read from the file of that name.
    void takeListing(QIODevice& listing, const QString& fileName);

    // The cause, else the last words; empty when the engine printed nothing.
    QString text() const { return hasError() ? m_error : lastWords(); }
    bool hasError() const { return !m_error.isEmpty(); }
    // The file the cause was read from; empty when the console named it (or none is known).
    QString causeFile() const { return m_errorFile; }

    static bool isErrorLine(const QString& words);

private:
    QString lastWords() const { return m_lastOutputLine.isEmpty() ? m_firstErrorLine : m_lastOutputLine; }
    void takeError(const QString& words, bool standardError);

    QString m_error;
    QString m_errorFile;
    bool m_errorAwaitsCause = false;
    bool m_errorIsBareStop = false;  // the error is the runtime's bare "ERROR STOP n": a later cause replaces it
    bool m_errorChannel = false;  // the channel of the error line or list (true: standard error)
    bool m_errorListOpened = false;  // PESTCHEK's heading of its errors came, its first error not yet
    QString m_runtimeFile[2];     // per channel: the file of the last "At line ..." line
    QString m_lastOutputLine;
    QString m_firstErrorLine;
};
