#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QIODevice;
class QTextCodec;
class QTextStream;

// What the reading of one file writes into an import log, held until the reading ends. A reading
// that succeeds gives the log all of it as it was written. One that fails gives it without the
// text of the files it read: the log stays in the model folder, and a file that could not be read
// as the package (one the person allowed from elsewhere, one that was never a package's) is not
// quoted there. A quote of them ("...") becomes "[...]", and so does a longer word of theirs that
// stands unquoted (six characters or more, letters and other characters both), and a line of
// theirs echoed whole; the refusal's file, line and words of its own stay. The message the person is shown keeps the whole refusal.
//
// A log that writes into a file or a string is held; another is written straight on.
class HeldReadLog
{
public:
    explicit HeldReadLog(QTextStream* log);
    // A reading that ended without a word (an exception) counts as failed, its files unknown.
    ~HeldReadLog();
    HeldReadLog(const HeldReadLog&) = delete;
    HeldReadLog& operator=(const HeldReadLog&) = delete;

    // Gives the log what the reading wrote: all of it when it succeeded, else without the text of
    // `filesRead` (each path with the lines its readers took of it, -1 for all).
    void end(bool succeeded, const QList<QPair<QString, qint64>>& filesRead);

    // `held` without the text of the files whose contents are `fileTexts`; `knownPaths` (the
    // files' own paths and folders) are never taken for their text.
    static QString withoutTextOf(const QString& held, const QStringList& fileTexts, const QStringList& knownPaths);
    // The first `lines` lines of the file (all for -1), at most kMostTextRead characters.
    static QString textOf(const QString& path, qint64 lines);
    static constexpr int kMostTextRead = 1 << 26;

private:
    void release(const QString& text);

    QTextStream* m_log = nullptr;
    QIODevice* m_device = nullptr;
    QString* m_string = nullptr;
    QTextCodec* m_codec = nullptr;
    QString m_held;
};
