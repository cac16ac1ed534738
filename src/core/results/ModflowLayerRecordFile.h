#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

// A binary file of layer records as the flow engine writes heads, drawdowns and interbed
// results: records without framing bytes, little-endian, each a 44-byte header (KSTP, KPER,
// PERTIM, TOTIM, 16 bytes of text, NCOL, NROW, ILAY) and NCOL·NROW single-precision values.
// The transport engines' concentration files differ only in the header's first four fields
// (NTRANS, KSTP, KPER, TIME).
//
// The file is read against the model's grid: a record of another grid size is left out, and a
// record that is cut short or has no valid size ends the walk; each case leaves a message naming
// the file and the record. Nothing is allocated from a count read from the file.
class ModflowLayerRecordFile
{
public:
    // Which engine's header: the flow engine's or the transport engines'.
    enum class Layout { Flow, Transport };

    struct Header
    {
        qint32 transportStep = 0;  // transport files only
        qint32 step = 0;
        qint32 period = 0;
        float periodTime = 0.0f;  // flow files only
        float totalTime = 0.0f;
        QByteArray text;
        qint32 ncol = 0;
        qint32 nrow = 0;
        qint32 layer = 0;
    };
    static constexpr qint64 kHeaderBytes = 44;

    ModflowLayerRecordFile(const QString& path, int ncol, int nrow, Layout layout = Layout::Flow);

    bool open();
    // Every record of the model's grid size, in file order, with its offset; false when the
    // file cannot be opened.
    bool scan(const std::function<void(qint64 offset, const Header& header)>& visit);
    // The header of the record at offset, whatever its size; false when it cannot be read.
    bool readHeader(qint64 offset, Header& header);
    // NCOL·NROW values of the record at offset (a record of the model's grid); false, with a
    // message, when the file holds fewer.
    bool readValues(qint64 offset, float* values);
    bool readValue(qint64 offset, int cell, float& value);

    int cellsPerLayer() const { return m_ncol * m_nrow; }
    const QStringList& messages() const { return m_messages; }

private:
    QString recordName(int number, qint64 offset) const;
    void note(const QString& text);

    QFile m_file;
    int m_ncol;
    int m_nrow;
    Layout m_layout;
    QStringList m_messages;
};
