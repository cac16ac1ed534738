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

}  // namespace

bool EngineWarnings::isWarningLine(const QString& words)
{
    return warningWords().match(words).hasMatch();
}

void EngineWarnings::takeReport(QIODevice& file, const QString& fileName)
{
    FileWarnings found{fileName, {}, 0};
    QSet<QString> seen;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (!mayWarn(line))
            continue;
        const QString words = QString::fromLatin1(line).simplified();
        if (words.isEmpty() || !isWarningLine(words) || seen.contains(words))
            continue;
        seen.insert(words);
        if (found.lines.size() < kQuotedLines)
            found.lines << words;
        else
            ++found.moreLines;
    }
    if (!found.lines.isEmpty())
        m_files << found;
}

QString EngineWarnings::text() const
{
    QString text;
    for (const FileWarnings& file : m_files) {
        text += QCoreApplication::translate("EngineWarnings", "\nThe engine warned in \"%1\":").arg(file.fileName);
        for (const QString& line : file.lines)
            text += QLatin1String("\n  ") + line;
        if (file.moreLines > 0)
            text += QCoreApplication::translate("EngineWarnings", "\n  (and %1 more warning lines there)").arg(file.moreLines);
    }
    return text;
}
