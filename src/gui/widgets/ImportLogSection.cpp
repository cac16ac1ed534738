/*
 * Appends a dated section to a log and words the import's outcome from what was written there. The
 * constructor writes the heading and notes where it ends; the importer writes through log();
 * outcome() closes the file and searches the part after that position.
 */
#include "gui/widgets/ImportLogSection.h"

#include "core/files/FileFunctions.h"
#include "core/formats/ModflowInputReader.h"

#include <QDateTime>
#include <QDir>

ImportLogSection::ImportLogSection(const QString& logPath) : m_path(logPath), m_file(logPath)
{
    if (!openAtOwnName(m_file, QIODevice::WriteOnly | QIODevice::Append))
        return;
    m_stream = std::make_unique<QTextStream>(&m_file);
    *m_stream << QString(108, QLatin1Char('-')) << "\r\n"
              << "DateTime: " << QDateTime::currentDateTime().toString(Qt::TextDate) << "\r\n";
    // The text stream buffers, so without the flush the position would not yet include the
    // heading.
    m_stream->flush();
    m_start = m_file.pos();
}

QString ImportLogSection::outcome(bool imported, const QString& failure)
{
    bool warned = false;
    if (m_stream) {
        // Flush, drop the stream, then close: the section has to be on disk before holdsWarning()
        // reads the file anew.
        m_stream->flush();
        m_stream.reset();
        m_file.close();
        warned = holdsWarning();
    }
    const QString path = QDir::toNativeSeparators(m_path);
    if (!imported)
        return QStringLiteral("Failed to import the selected file. %1See the following log file for details\n%2")
            .arg(failure.isEmpty() ? QString() : failure + QLatin1Char('\n'), path);
    if (!warned)
        return QStringLiteral("The selected file has been imported successfully");
    return QStringLiteral("The selected file has been imported successfully. The following log file names what was "
                          "kept otherwise than the file gives or was not read\n%1")
        .arg(path);
}

bool ImportLogSection::holdsWarning() const
{
    QFile file(m_path);
    // The marker is a warning line built without a message and trimmed, so the search follows the
    // reader's wording. Starting at m_start keeps warnings of earlier imports out.
    return file.open(QIODevice::ReadOnly) && file.seek(m_start) &&
           file.readAll().contains(ModflowInputReader::warningLine(QString()).trimmed().toLatin1());
}
