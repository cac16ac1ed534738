#include "core/runs/EngineMessage.h"

#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>

namespace {

// "error" as the first word (after marks such as "***" and a "STOP") of the line or of what
// follows a colon in it (MODFLOW's reader: "FILE UNIT 12 : ERROR CONVERTING ..."), a runtime
// error, a stop for an error ("MODEL STOPPING DUE TO REACH ALTITUDE ERROR"), or MODFLOW-2000's
// name-file stop ("ILLEGAL FILE TYPE IN NAME FILE: PCGN"): a line that only mentions errors
// ("fixing all ERROR and WARNING messages") names no cause.
const QRegularExpression& errorWords()
{
    static const QRegularExpression words(
        QStringLiteral("(^|:)[^A-Za-z]*(STOP\\s+)?error\\b|\\bruntime error\\b|\\bSTOP(S|PING|PED)?\\b.*\\berrors?\\b"
                       "|^ILLEGAL FILE TYPE\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return words;
}

// The Fortran runtime's lines after the error it reported.
bool isRuntimeTrailer(const QString& words)
{
    return words.startsWith(QLatin1String("Error termination"), Qt::CaseInsensitive)
           || words.startsWith(QLatin1String("Backtrace for this error"), Qt::CaseInsensitive);
}

// "At line 147 of file gwf2wel7.f (unit = 12, file = 'bcf2ss.wel')": where the runtime error that
// follows happened. Captures the file of the unit, when the line names one.
const QRegularExpression& runtimePlace()
{
    static const QRegularExpression place(QStringLiteral("^At line \\d+ of file .*?(?:\\bfile = '([^']*)')?\\)?$"));
    return place;
}

// PESTCHEK's heading of its list of errors ("Errors ----->"), which names none itself: the
// first error of the list follows it.
bool isErrorListHeading(const QString& words)
{
    static const QRegularExpression heading(QStringLiteral("^errors?\\s*-*>$"), QRegularExpression::CaseInsensitiveOption);
    return heading.match(words).hasMatch();
}

// The runtime's "ERROR STOP 7" after an engine's own words: it says that the engine stopped, not
// why. Standard error is unbuffered and standard output is not, so it may come before the line
// that names the cause.
bool isBareErrorStop(const QString& words)
{
    static const QRegularExpression stop(QStringLiteral("^ERROR STOP(\\s+-?\\d+)?$"), QRegularExpression::CaseInsensitiveOption);
    return stop.match(words).hasMatch();
}

}  // namespace

bool EngineMessage::isErrorLine(const QString& words)
{
    if (isRuntimeTrailer(words))
        return false;
    return errorWords().match(words).hasMatch() || words.startsWith(QLatin1String("Program received signal"));
}

void EngineMessage::take(const QString& line, bool standardError)
{
    const QString words = line.trimmed();
    if (words.isEmpty())
        return;
    // A rule of "=" or "-" under an engine's last words says nothing.
    if (!standardError && std::any_of(words.cbegin(), words.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
        m_lastOutputLine = words;
    else if (m_firstErrorLine.isEmpty())
        m_firstErrorLine = words;
    if (m_errorAwaitsCause && standardError == m_errorChannel) {
        m_error += QLatin1Char(' ') + words;
        m_errorAwaitsCause = false;
        return;
    }
    const QRegularExpressionMatch place = runtimePlace().match(words);
    if (place.hasMatch()) {
        m_runtimeFile[standardError ? 1 : 0] = place.captured(1);
        return;
    }
    if (hasError() && !m_errorIsBareStop)
        return;
    if (isErrorListHeading(words)) {
        m_errorListOpened = true;
        m_errorChannel = standardError;
    } else if (m_errorListOpened && standardError == m_errorChannel) {
        takeError(words, standardError);  // the list's first error, whatever its words
    } else if (isErrorLine(words)) {
        takeError(words, standardError);
    }
}

void EngineMessage::takeListing(QIODevice& listing, const QString& fileName)
{
    if (hasError() && !m_errorIsBareStop)
        return;
    EngineMessage found;
    while (!listing.atEnd() && (!found.hasError() || found.m_errorAwaitsCause))
        found.take(QString::fromLatin1(listing.readLine()), false);
    if (!found.hasError())
        return;
    m_error = found.m_error;
    m_errorFile = fileName;
    m_errorChannel = false;
    m_errorIsBareStop = found.m_errorIsBareStop;
}

void EngineMessage::takeError(const QString& words, bool standardError)
{
    m_error = words;
    m_errorIsBareStop = isBareErrorStop(words);
    m_errorChannel = standardError;
    const QString& file = m_runtimeFile[standardError ? 1 : 0];
    if (!file.isEmpty() && words.startsWith(QLatin1String("Fortran runtime error"), Qt::CaseInsensitive)
        && !words.contains(file))
        m_error += QStringLiteral(" (file '%1')").arg(file);
    m_errorAwaitsCause = words.endsWith(QLatin1Char(':')) || words.endsWith(QLatin1String(":-"));
}
