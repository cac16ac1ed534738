#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

// A binary file of layer records as the flow engine writes heads, drawdowns and interbed
// results: little-endian, each a 44-byte header (KSTP, KPER, PERTIM, TOTIM, 16 bytes of text,
// NCOL, NROW, ILAY) and NCOL·NROW single-precision values; records without framing bytes, or, as
// an engine built with sequential unformatted files writes them (GSFLOW from its public source),
// the header and the values each framed by its 4-byte length before and after.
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
    // Every record of the model's grid size, in file order, with the offset of its header; false
    // when the file cannot be opened.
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
    // The bytes of one length marker when the first record is framed by its lengths (44 before
    // and after the header, 4·NCOL·NROW after it), else 0.
    qint64 detectFraming();
    qint64 valuesOffset(qint64 headerOffset) const { return headerOffset + kHeaderBytes + 2 * m_marker; }

    QFile m_file;
    qint64 m_marker = 0;
    int m_ncol;
    int m_nrow;
    Layout m_layout;
    QStringList m_messages;
};
