#include "core/formats/Mnw1Lines.h"

#include <QRegularExpression>
#include <QVector>

namespace Mnw1Lines {

namespace {

// The engine's label when a line gives none, and the labels whose wells it writes no file for.
const char* const kNoPrint = "NO-PRINT";
// The prefix where the file gives none.
const char* const kDefaultPrefix = "OUTput_MNW";
// Files the reading may switch to, one inside the other, before the check stops following them.
constexpr int kMostRedirections = 8;

// The line as the engine reads it: 256 bytes, cut at "!", without the carriage return of a
// line end.
QByteArray mnw1Line(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    line.truncate(kLineLength);
    const int comment = line.indexOf('!');
    if (comment >= 0)
        line.truncate(comment);
    return line;
}

bool isComment(const QByteArray& line)
{
    return line.startsWith('#');
}

// The file a line switches the reading to (after its first colon, up to two blanks); empty for a
// line that does not.
QString redirection(const QByteArray& line)
{
    const int colon = line.indexOf(':');
    if (colon < 0 || !line.toUpper().contains("REDIRECT"))
        return QString();
    QByteArray name = line.mid(colon + 1);
    const int end = name.indexOf("  ");
    if (end >= 0)
        name.truncate(end);
    return QString::fromUtf8(name.trimmed());
}

// The word after "PREFIX:" up to a blank; the file's own name up to its first "." for FILEPREFIX.
QString prefixOf(const QByteArray& line, const QString& fileName)
{
    const int at = line.toUpper().indexOf("PREFIX:");
    QByteArray prefix = line.mid(at + 7);
    const int blank = prefix.indexOf(' ');
    if (blank >= 0)
        prefix.truncate(blank);
    if (prefix.toUpper().contains("FILEPREFIX"))
        return fileName.left(fileName.indexOf(QLatin1Char('.')));
    return QString::fromUtf8(prefix);
}

// The lines of the file and of every file its lines switch the reading to, in reading order, the
// switching lines left out (they are no records).
void collectLines(const QByteArray& text, const std::function<QByteArray(const QString&)>& read, int depth,
                  QVector<QByteArray>& lines, QStringList& redirected)
{
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = mnw1Line(raw);
        if (isComment(line))
            continue;
        const QString other = redirection(line);
        if (other.isEmpty()) {
            lines.append(line);
            continue;
        }
        if (redirected.contains(other))
            continue;
        redirected << other;
        if (depth < kMostRedirections)
            collectLines(read(other), read, depth + 1, lines, redirected);
    }
}

}  // namespace

QString fileRecord(const QString& name, const char* tag, int unit)
{
    return QStringLiteral("FILE:%1 %2:%3 ALLTIME").arg(name, QLatin1String(tag)).arg(unit);
}

QString fileNameRead(const QByteArray& line)
{
    const QByteArray read = mnw1Line(line);
    const int at = read.toUpper().indexOf("FILE:");
    if (at < 0)
        return QString();
    QByteArray name = read.mid(at + 5);
    const int blank = name.indexOf(' ');
    if (blank >= 0)
        name.truncate(blank);
    return QString::fromUtf8(name);
}

QString siteWord(const QString& label)
{
    static const QRegularExpression firstWord(QStringLiteral("^[^\\s\\x00-\\x1f\\x7f]*"));
    const QString first = firstWord.match(label.trimmed()).captured(0);
    QString word;
    for (const uint c : first.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        const bool kept = QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == '-' || c == '_' || c == '.';
        const QString written = kept ? character : QStringLiteral("_");
        if ((word + written).toUtf8().size() > kSiteLabelBytes)
            break;
        word += written;
    }
    return word;
}

QString siteLabelRead(const QByteArray& line)
{
    const QByteArray read = mnw1Line(line);
    const int at = read.toUpper().indexOf("SITE");
    if (at < 0)
        return QString();
    QByteArray label = read.mid(at + 5, kSiteLabelBytes);
    for (const char end : {' ', '\t'}) {
        const int stop = label.indexOf(end);
        if (stop >= 0)
            label.truncate(stop);
    }
    return QString::fromUtf8(label);
}

QString wellFileName(const QString& prefix, const QString& label)
{
    return QStringLiteral("%1.%2.txt").arg(prefix, label);
}

QString lineProblem(const QString& line)
{
    const QString upper = line.toUpper();
    if (upper.contains(QLatin1String("REDIRECT")) && line.contains(QLatin1Char(':')))
        return QStringLiteral("MODFLOW's MNW1 reader takes a line holding REDIRECT and a colon for a switch to another "
                              "input file");
    if (upper.contains(QLatin1String("RETURN")) && upper.contains(QLatin1String("CONTROL")))
        return QStringLiteral("MODFLOW's MNW1 reader ends its input at a line holding RETURN and CONTROL");
    return QString();
}

Opened openedBy(const QString& fileName, const QByteArray& text, const std::function<QByteArray(const QString&)>& read)
{
    Opened opened;
    QVector<QByteArray> lines;
    collectLines(text, read, 0, lines, opened.redirected);
    QStringList prefixes, labels;
    bool byNode = false, qsum = false;
    for (const QByteArray& line : qAsConst(lines)) {
        const QByteArray upper = line.toUpper();
        if (upper.contains("PREFIX:"))
            prefixes << prefixOf(line, fileName);
        const QString output = fileNameRead(line);
        if (!output.isEmpty()) {
            opened.written << output;
            byNode = byNode || upper.contains("BYNODE");
            qsum = qsum || upper.contains("QSUM");
        }
        const QString label = siteLabelRead(line);
        if (upper.contains("SITE") && !label.startsWith(QLatin1String(kNoPrint)))
            labels << label;
    }
    if (!byNode || !qsum)
        return opened;
    if (prefixes.isEmpty())
        prefixes << QLatin1String(kDefaultPrefix);
    labels.removeDuplicates();
    for (const QString& prefix : qAsConst(prefixes))
        for (const QString& label : qAsConst(labels))
            opened.written << wellFileName(prefix, label);
    opened.written.removeDuplicates();
    return opened;
}

}  // namespace Mnw1Lines
