#include "core/formats/HeldReadLog.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>

namespace {

// ASCII, as every log line is: the log is written in the locale's encoding.
const QLatin1String kLeftOut("[...]");

// The text of the files a failed reading read: whether a fragment of the log is theirs (found in
// one of them, letter case and the blanks between words aside; blanks alone are none), and
// whether a line of the log is one of their lines, echoed whole.
class FileText
{
public:
    FileText(const QStringList& texts, const QStringList& knownPaths) : m_known(knownPaths)
    {
        for (const QString& text : texts) {
            m_texts << text.simplified().toLower();
            for (const QString& line : text.split(QLatin1Char('\n')))
                if (const QString simplified = line.simplified().toLower(); !simplified.isEmpty())
                    m_lines.insert(simplified);
        }
    }

    bool isLineOf(const QString& line) const { return m_lines.contains(line.simplified().toLower()); }

    bool holds(const QString& fragment)
    {
        const QString simplified = fragment.simplified().toLower();
        if (simplified.isEmpty() || m_known.contains(fragment.trimmed()))
            return false;
        const auto found = m_answers.constFind(simplified);
        if (found != m_answers.constEnd())
            return *found;
        const bool held = std::any_of(m_texts.cbegin(), m_texts.cend(),
                                      [&](const QString& text) { return text.contains(simplified); });
        m_answers.insert(simplified, held);
        return held;
    }

private:
    QStringList m_texts;
    const QStringList& m_known;
    QSet<QString> m_lines;
    QHash<QString, bool> m_answers;
};

// The line with every quote ("...") of the files' text left out: each pair of double quotes in
// turn, a pair whose text is not the files' giving its closing quote to the next pair.
QString withoutQuotesOf(const QString& line, FileText& fileText)
{
    QString out;
    int from = 0;
    int open = int(line.indexOf(QLatin1Char('"')));
    while (open >= 0) {
        const int close = int(line.indexOf(QLatin1Char('"'), open + 1));
        if (close < 0)
            break;
        if (fileText.holds(line.mid(open + 1, close - open - 1))) {
            out += line.mid(from, open - from) + QLatin1Char('"') + kLeftOut + QLatin1Char('"');
            from = close + 1;
            open = int(line.indexOf(QLatin1Char('"'), from));
        } else {
            open = close;
        }
    }
    return out + line.mid(from);
}

// A word of the files that stands unquoted in the line: long, and of letters and other
// characters both (a program's own words are letters, its numbers digits).
bool isTelltaleWord(const QString& word)
{
    if (word.size() < 6)
        return false;
    const bool letter = std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); });
    const bool other = std::any_of(word.cbegin(), word.cend(), [](QChar c) { return !c.isLetter(); });
    return letter && other;
}

QString withoutWordsOf(const QString& line, FileText& fileText)
{
    static const QRegularExpression word(QStringLiteral("[^\\s\"]+"));
    static const QString edges = QStringLiteral("'(),;:.[]");
    QString out;
    int from = 0;
    auto matches = word.globalMatch(line);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        int start = int(match.capturedStart());
        int end = int(match.capturedEnd());
        while (start < end && edges.contains(line.at(start)))
            ++start;
        while (end > start && edges.contains(line.at(end - 1)))
            --end;
        const QString candidate = line.mid(start, end - start);
        if (!isTelltaleWord(candidate) || !fileText.holds(candidate))
            continue;
        out += line.mid(from, start - from) + kLeftOut;
        from = end;
    }
    return out + line.mid(from);
}

}  // namespace

HeldReadLog::HeldReadLog(QTextStream* log)
{
    if (!log || (!log->string() && !qobject_cast<QFileDevice*>(log->device())))
        return;
    m_log = log;
    m_log->flush();
    m_device = m_log->device();
    m_string = m_log->string();
    m_codec = m_log->codec();
    m_log->setString(&m_held, QIODevice::WriteOnly);
}

HeldReadLog::~HeldReadLog()
{
    end(false, {});
}

void HeldReadLog::end(bool succeeded, const QList<QPair<QString, qint64>>& filesRead)
{
    if (!m_log)
        return;
    m_log->flush();
    if (succeeded) {
        release(m_held);
        return;
    }
    QStringList texts;
    QStringList known;
    for (const auto& [path, lines] : filesRead) {
        texts << textOf(path, lines);
        known << path << QFileInfo(path).absolutePath() << QFileInfo(path).fileName();
    }
    release(withoutTextOf(m_held, texts, known));
}

void HeldReadLog::release(const QString& text)
{
    if (m_device)
        m_log->setDevice(m_device);
    else
        m_log->setString(m_string, QIODevice::ReadWrite);
    if (m_codec)
        m_log->setCodec(m_codec);
    *m_log << text;
    m_log = nullptr;
}

QString HeldReadLog::withoutTextOf(const QString& held, const QStringList& fileTexts, const QStringList& knownPaths)
{
    FileText fileText(fileTexts, knownPaths);
    QStringList lines = held.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const QString end = line.endsWith(QLatin1Char('\r')) ? QStringLiteral("\r") : QString();
        line = fileText.isLineOf(line) ? kLeftOut + end
                                       : withoutWordsOf(withoutQuotesOf(line, fileText), fileText);
    }
    return lines.join(QLatin1Char('\n'));
}

QString HeldReadLog::textOf(const QString& path, qint64 lines)
{
    QFile file(path);
    // Only what the readers could have read: a regular file (never a pipe's wait).
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    QString text;
    QString line;
    for (qint64 n = 0; (lines < 0 || n <= lines) && text.size() < kMostTextRead && in.readLineInto(&line); ++n)
        text += line + QLatin1Char('\n');
    return text;
}
