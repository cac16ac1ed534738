/*
 * Guards the output path and gathers the text in memory until save writes it in one go. The check
 * against the inputs has to come before removePrevious, which would otherwise delete an input
 * given as the output. Appending touches no file, so a run that fails before save leaves no new
 * output.
 */
#include "tools/common/OutputFile.h"

#include "tools/common/ToolError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

OutputFile::OutputFile(const QString& name)
    : m_name(name)
{
}

void OutputFile::refuseOverwriting(const QStringList& inputNames) const
{
    const QFileInfo output(m_name);
    for (const QString& input : inputNames) {
        const QFileInfo inputInfo(input);
        // Canonical paths see through links and "..", but are empty for a missing file, so two
        // different missing files would look the same; absolute paths are compared then.
        const bool same = output.exists() && inputInfo.exists()
            ? output.canonicalFilePath() == inputInfo.canonicalFilePath()
            : output.absoluteFilePath() == inputInfo.absoluteFilePath();
        if (same)
            throw ToolError(QStringLiteral("The output file ") + m_name + QStringLiteral(" is also an input file"),
                            ToolError::UsageFailure);
    }
}

// Judged by what the path is (QFileInfo follows links), not by whether a write would succeed:
// root may write to anything.
void OutputFile::refuseSpecialFile() const
{
    const QFileInfo info(m_name);
    if (info.exists() && !info.isFile())
        throw ToolError(QStringLiteral("The output file ") + m_name
                            + QStringLiteral(" is not a regular file (a folder, a device or a pipe); it is left as it is"),
                        ToolError::UsageFailure);
}

void OutputFile::removePrevious() const
{
    refuseSpecialFile();
    const QFileInfo info(m_name);
    // exists() follows links and is false for a dangling one, so the link itself is tested too and
    // removed.
    if (!info.exists() && !info.isSymLink())
        return;
    QFile previous(m_name);
    if (!previous.remove())
        throw ToolError(QStringLiteral("Cannot remove the earlier output ") + m_name + QStringLiteral(": ")
                        + previous.errorString());
}

void OutputFile::append(const QString& text)
{
    m_bytes += text.toLocal8Bit();
}

void OutputFile::save() const
{
    // Checked again because the path may have changed since the earlier output was removed.
    refuseSpecialFile();
    QSaveFile file(m_name);
    // QSaveFile writes to a temporary file and puts it in place at commit, so a short or failed
    // write never shows under the output name.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_bytes) != m_bytes.size() || !file.commit())
        throw ToolError(QStringLiteral("Cannot write ") + m_name + QStringLiteral(": ") + file.errorString());
}
