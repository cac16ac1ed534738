#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

#include <memory>

// The dated section a file imported on its own (the Package menu, the solver dialogs) appends to
// the model's import log, and what the person is told of that import: a success names the log
// where the section holds a warning (what was kept otherwise than the file gives, or not read),
// a failure the refusal and the log.
class ImportLogSection
{
public:
    explicit ImportLogSection(const QString& logPath);

    // The section's stream; null when the log cannot be opened.
    QTextStream* log() { return m_stream.get(); }
    // Ends the section and words the outcome; failure is the model's refusal (may be empty).
    QString outcome(bool imported, const QString& failure);

private:
    // Whether the section, after the log's first `m_start` bytes, holds a warning line.
    bool holdsWarning() const;

    QString m_path;
    QFile m_file;
    std::unique_ptr<QTextStream> m_stream;
    qint64 m_start = 0;
};
