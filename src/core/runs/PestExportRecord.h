#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

// What an agent folder exported for another machine holds of the model: the digest (SHA-256) of
// each input it copied, written beside the copies and into the model folder with where and when
// the folder was exported, so that a later run can tell whether agents started from copies of it
// compute the model as it is now. The control file's digest leaves out its PEST++ option lines
// ("++..."): they set how PEST++ runs (its agents' poll interval, how often a run is tried), not
// the model.
class PestExportRecord
{
public:
    // Beside the exported copies: "<digest>  <name>", one input a line.
    static constexpr const char* kDigestFile = "agent_inputs.digest";
    // In the model folder: where and when, then the same lines.
    static constexpr const char* kRecordFile = "pest_agent_export.txt";

    // The digest of a file of the folder as the record takes it; empty when it cannot be read.
    static QByteArray digestOf(const QString& folder, const QString& name);
    // The digest lines of the named files of the folder.
    static QByteArray digestLines(const QString& folder, const QStringList& names);
    // Writes the digest of the inputs (files of modelFolder, copied into target) beside the
    // copies and the record into the model folder; why one could not be written, one line each.
    static QStringList write(const QString& modelFolder, const QString& target, const QStringList& inputs);
    // The model folder's record; none (exists() false) when the model was never exported.
    static PestExportRecord read(const QString& modelFolder);

    bool exists() const { return m_exported.isValid(); }
    QString target() const { return m_target; }
    // The inputs whose digest now differs from the record's, by name: changed, gone, or among
    // the inputs now and not in the record.
    QStringList differences(const QString& modelFolder, const QStringList& inputs) const;
    // What a run says of the export: that it holds the model's inputs as they are now, or which
    // differ and what to do; empty without a record.
    QString runNote(const QString& modelFolder, const QStringList& inputs) const;

private:
    QString m_target;
    QDateTime m_exported;
    QMap<QString, QByteArray> m_digests;
};
