#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The output file of an observation tool. The output of an earlier run is removed before the
// inputs are read, and the new text is written only when the whole run succeeded, so that PEST
// never reads stale or partial results.
class OutputFile
{
public:
    explicit OutputFile(const QString& name);

    const QString& name() const { return m_name; }

    // Throws when the output would replace one of the inputs.
    void refuseOverwriting(const QStringList& inputNames) const;

    // Throws a usage error when the path holds something other than a regular file (a device, a
    // pipe, a folder, or a link to one): the tool must leave it exactly as it is.
    void refuseSpecialFile() const;

    // Removes the output of an earlier run; throws when it cannot.
    void removePrevious() const;

    // Appends text (its line end included) in the system's 8-bit encoding.
    void append(const QString& text);

    // Writes everything appended; throws when the file cannot be written.
    void save() const;

private:
    QString m_name;
    QByteArray m_bytes;
};
