/*
 * Records which model inputs went into an exported agent folder and later tells whether the model
 * still has the same ones. write takes a digest of each input and stores the lines beside the
 * copies and, headed by target and time, in the model folder; read parses that second file back
 * into an object. differences takes the digests anew through the same digestOf, so both sides are
 * always computed alike, and runNote puts the outcome into words.
 */
#include "core/runs/PestExportRecord.h"

#include "core/files/FileFunctions.h"
#include "core/runs/PestRunSteps.h"

#include <QCryptographicHash>
#include <QDir>

namespace {

const QByteArray kTargetLine = "exported to: ";
const QByteArray kTimeLine = "exported at: ";

// The control file without its PEST++ option lines.
QByteArray withoutPestppOptions(const QByteArray& text)
{
    // Each kept line gets a newline, the last one too, so the result can be a newline longer than
    // the file. That does no harm while both digests compared come from here, but the control
    // file's digest is not the plain SHA-256 of its bytes.
    QByteArray kept;
    for (const QByteArray& line : text.split('\n'))
        if (!line.trimmed().startsWith("++"))
            kept += line + '\n';
    return kept;
}

}  // namespace

QByteArray PestExportRecord::digestOf(const QString& folder, const QString& name)
{
    QByteArray bytes;
    if (!readRegularFile(QDir(folder).filePath(name), bytes))
        return {};
    if (name == QLatin1String(PestRunSteps::kControlFile))
        bytes = withoutPestppOptions(bytes);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray PestExportRecord::digestLines(const QString& folder, const QStringList& names)
{
    QByteArray lines;
    // An input that cannot be read still gets its line, with nothing before the two blanks.
    for (const QString& name : names)
        lines += digestOf(folder, name) + "  " + name.toUtf8() + '\n';
    return lines;
}

QStringList PestExportRecord::write(const QString& modelFolder, const QString& target, const QStringList& inputs)
{
    const QByteArray lines = digestLines(modelFolder, inputs);
    QStringList problems;
    if (!writeFileWhole(QDir(target).filePath(QLatin1String(kDigestFile)), lines))
        problems << QStringLiteral("Could not write %1 into %2").arg(QLatin1String(kDigestFile), target);
    // The two headed lines must keep the prefixes that read looks for.
    const QByteArray record = kTargetLine + QDir(target).absolutePath().toUtf8() + '\n' + kTimeLine
                              + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8() + '\n' + lines;
    if (!writeFileWhole(QDir(modelFolder).filePath(QLatin1String(kRecordFile)), record))
        problems << QStringLiteral("Could not write %1 into %2").arg(QLatin1String(kRecordFile), modelFolder);
    return problems;
}

PestExportRecord PestExportRecord::read(const QString& modelFolder)
{
    QByteArray text;
    PestExportRecord record;
    // The default record has an invalid time, which is what exists() tests.
    if (!readRegularFile(QDir(modelFolder).filePath(QLatin1String(kRecordFile)), text))
        return record;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(kTargetLine)) {
            record.m_target = QString::fromUtf8(line.mid(kTargetLine.size()));
        } else if (line.startsWith(kTimeLine)) {
            record.m_exported = QDateTime::fromString(QString::fromLatin1(line.mid(kTimeLine.size())), Qt::ISODate);
        } else {
            // A SHA-256 in hex is 64 characters, so the gap is at 64 and the name starts at 66;
            // searching for the first gap leaves double blanks within a name intact. A line
            // without a digest has its gap at 0 and is dropped, so that input later counts as
            // differing.
            const int gap = line.indexOf("  ");
            if (gap > 0)
                record.m_digests.insert(QString::fromUtf8(line.mid(gap + 2)), line.left(gap));
        }
    }
    return record;
}

QStringList PestExportRecord::differences(const QString& modelFolder, const QStringList& inputs) const
{
    QStringList differ;
    // An input that has become unreadable has an empty digest now and so differs from the recorded
    // one.
    for (const QString& name : inputs)
        if (!m_digests.contains(name) || m_digests.value(name) != digestOf(modelFolder, name))
            differ << name;
    // Recorded names that are no longer inputs; they cannot repeat a name from the loop above,
    // which goes through the inputs only.
    for (auto it = m_digests.cbegin(); it != m_digests.cend(); ++it)
        if (!inputs.contains(it.key()))
            differ << it.key();
    differ.sort();
    return differ;
}

QString PestExportRecord::runNote(const QString& modelFolder, const QStringList& inputs) const
{
    if (!exists())
        return QString();
    // The time is stored in UTC and shown in local time, with a blank for the ISO form's "T".
    const QString when = m_exported.toLocalTime().toString(Qt::ISODate).replace(QLatin1Char('T'), QLatin1Char(' '));
    const QStringList differ = differences(modelFolder, inputs);
    if (differ.isEmpty())
        return QStringLiteral("The agent folder exported to %1 (%2) holds the model's inputs as they are now.").arg(m_target, when);
    return QStringLiteral("The agent folder exported to %1 (%2) holds the model as it was then: %3 of its inputs differ "
                          "from the model's now (%4). Agents started from copies of it compute that older model: export "
                          "the agent folder again (PEST > Export Agent Folder...) and replace the agents' copies with it.")
        .arg(m_target, when)
        .arg(differ.size())
        .arg(differ.join(QStringLiteral(", ")));
}
