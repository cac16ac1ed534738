#include "core/runs/EngineWarnings.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <QSet>

namespace {

// A line the engine marks as a warning ("WARNING-- COMPUTED STAGE ...", "*** WARNING *** ...",
// "**WARNING** CELL BENEATH STREAM REACH IS INACTIVE"), a lake or cells gone dry, a well or
// boundary cell that went dry, a solution that did not converge, the unsaturated zone's cells or
// package it sets inactive ("... -- SETTING UNSATURATED FLOW IN CELL TO INACTIVE"), and SEAWAT's
// density coupling that met a concentration below its reference ("0WARNING: NUMERICAL
// OSCILLATION ENCOUNTERED", the "0" its format's carriage control).
const QRegularExpression& warningWords()
{
    static const QRegularExpression words(
        QStringLiteral("^[\\s*\"]*WARNING\\b"
                       "|\\bLAKE\\s*\\d+\\s+(IS|JUST GONE)\\s+DRY\\b"
                       "|\\bLAKE BOTTOM HAVE BECOME DRY\\b"
                       "|\\bWENT DRY\\b"
                       "|\\b(DID NOT|FAILED TO|FAILURE TO)\\s+(CONVERGE|MEET SOLVER CONVERGENCE)"
                       "|\\bSETTING\\b.*\\bTO\\s+INACTIVE\\b"
                       "|\\bNUMERICAL OSCILLATION ENCOUNTERED\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return words;
}

// A listing may hold millions of lines: only those with one of the words are read closely.
bool mayWarn(const QByteArray& line)
{
    for (const char* word : {"WARN", "Warn", "warn", "DRY", "dry", "ONVERG", "onverg", "INACTIVE"})
        if (line.contains(word))
            return true;
    return false;
}

// A line that is the word alone ("***WARNING***"): what it warns of stands on the lines after it.
bool namesNothing(const QString& words)
{
    QString word = words;
    word.remove(QRegularExpression(QStringLiteral("[\\s*:,.!=-]")));
    return word.compare(QLatin1String("WARNING"), Qt::CaseInsensitive) == 0;
}

}  // namespace

bool EngineWarnings::isWarningLine(const QString& words)
{
    return warningWords().match(words).hasMatch();
}

void EngineWarnings::takeReport(QIODevice& file, const QString& fileName)
{
    FileWarnings found{fileName, {}, 0};
    QSet<QString> seen;
    const auto quote = [&](const QString& warning) {
        if (seen.contains(warning))
            return;
        seen.insert(warning);
        if (found.lines.size() < kQuotedLines)
            found.lines << warning;
        else
            ++found.moreLines;
    };
    // A header is quoted with the lines that follow it, up to a blank line.
    QString header;
    int following = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (!header.isEmpty()) {
            const QString words = QString::fromLatin1(line).simplified();
            if (!words.isEmpty() && following < kFollowingLines) {
                header += QLatin1Char(' ') + words;
                ++following;
                continue;
            }
            quote(header);
            header.clear();
        }
        if (!mayWarn(line))
            continue;
        const QString words = QString::fromLatin1(line).simplified();
        if (words.isEmpty() || !isWarningLine(words))
            continue;
        if (namesNothing(words)) {
            header = words;
            following = 0;
        } else {
            quote(words);
        }
    }
    if (!header.isEmpty())
        quote(header);
    if (!found.lines.isEmpty())
        m_files << found;
}

void EngineWarnings::takeConsoleLine(const QString& line)
{
    const QString words = line.simplified();
    if (!words.startsWith(QLatin1String("ERROR")) || m_consoleErrors.contains(words))
        return;
    if (m_consoleErrors.size() < kQuotedLines)
        m_consoleErrors << words;
    else
        ++m_moreConsoleErrors;
}

QString EngineWarnings::text() const
{
    QString text;
    if (!m_consoleErrors.isEmpty()) {
        text += QCoreApplication::translate("EngineWarnings", "\nThe engine reported errors as it ran:");
        for (const QString& line : m_consoleErrors)
            text += QLatin1String("\n  ") + line;
        if (m_moreConsoleErrors > 0)
            text += QCoreApplication::translate("EngineWarnings", "\n  (and %1 more error lines)").arg(m_moreConsoleErrors);
    }
    for (const FileWarnings& file : m_files) {
        text += QCoreApplication::translate("EngineWarnings", "\nThe engine warned in \"%1\":").arg(file.fileName);
        for (const QString& line : file.lines)
            text += QLatin1String("\n  ") + line;
        if (file.moreLines > 0)
            text += QCoreApplication::translate("EngineWarnings", "\n  (and %1 more warning lines there)").arg(file.moreLines);
    }
    return text;
}
