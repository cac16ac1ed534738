#include "core/results/ModflowLayerRecordFile.h"

#include "core/files/FileFunctions.h"
#include "core/results/ResultFileMessages.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

qint32 int32At(const char* bytes, int position)
{
    return qFromLittleEndian<qint32>(bytes + position);
}

float floatAt(const char* bytes, int position)
{
    return qFromLittleEndian<float>(bytes + position);
}

}  // namespace

ModflowLayerRecordFile::ModflowLayerRecordFile(const QString& path, int ncol, int nrow, Layout layout)
    : m_file(path), m_ncol(ncol), m_nrow(nrow), m_layout(layout)
{
}

bool ModflowLayerRecordFile::open()
{
    if (m_file.isOpen())
        return true;
    if (m_ncol <= 0 || m_nrow <= 0)
        return false;
    // A pipe at the name (a model folder from someone else) would make every read wait.
    if (!openRegularFile(m_file))
        return false;
    m_marker = detectFraming();
    return true;
}

qint64 ModflowLayerRecordFile::detectFraming()
{
    constexpr qint64 kMarker = 4;
    char bytes[kHeaderBytes + 3 * kMarker];
    if (m_file.read(bytes, sizeof bytes) != qint64(sizeof bytes))
        return 0;
    const qint64 cells = qint64(int32At(bytes, kMarker + 32)) * int32At(bytes, kMarker + 36);
    const bool framed = int32At(bytes, 0) == kHeaderBytes && int32At(bytes, kMarker + kHeaderBytes) == kHeaderBytes &&
                        cells > 0 && int32At(bytes, 2 * kMarker + kHeaderBytes) == 4 * cells;
    return framed ? kMarker : 0;
}

bool ModflowLayerRecordFile::readHeader(qint64 offset, Header& header)
{
    char bytes[kHeaderBytes];
    if (!open() || !m_file.seek(offset) || m_file.read(bytes, kHeaderBytes) != kHeaderBytes)
        return false;
    if (m_layout == Layout::Transport) {
        header.transportStep = int32At(bytes, 0);
        header.step = int32At(bytes, 4);
        header.period = int32At(bytes, 8);
    } else {
        header.step = int32At(bytes, 0);
        header.period = int32At(bytes, 4);
        header.periodTime = floatAt(bytes, 8);
    }
    header.totalTime = floatAt(bytes, 12);
    header.text = QByteArray(bytes + 16, 16);
    header.ncol = int32At(bytes, 32);
    header.nrow = int32At(bytes, 36);
    header.layer = int32At(bytes, 40);
    return true;
}

bool ModflowLayerRecordFile::scan(const std::function<void(qint64, const Header&)>& visit)
{
    if (!open())
        return false;
    const qint64 fileSize = m_file.size();
    qint64 offset = 0;
    Header header;
    // The framing bytes of a record: a length before and after its header and its values.
    const qint64 frame = 4 * m_marker;
    for (int number = 1; offset < fileSize; ++number) {
        const qint64 remaining = fileSize - offset;
        if (remaining < kHeaderBytes + 2 * m_marker || !readHeader(offset + m_marker, header)) {
            note(resultfile::cutShort(m_file.fileName(), recordName(number, offset), remaining, kHeaderBytes + 2 * m_marker));
            return true;
        }
        if (header.ncol <= 0 || header.nrow <= 0) {
            note(resultfile::invalidGrid(m_file.fileName(), recordName(number, offset), header.ncol, header.nrow));
            return true;
        }
        const qint64 cells = qint64(header.ncol) * header.nrow;  // both positive: at most 2^62
        if (cells > (remaining - kHeaderBytes - frame) / 4) {
            const bool sizeFits = cells <= (std::numeric_limits<qint64>::max() - kHeaderBytes - frame) / 4;
            note(resultfile::cutShort(m_file.fileName(), recordName(number, offset), remaining,
                                      sizeFits ? kHeaderBytes + frame + 4 * cells : -1));
            return true;
        }
        const qint64 valueBytes = 4 * cells;
        if (header.ncol == m_ncol && header.nrow == m_nrow)
            visit(offset + m_marker, header);
        else
            note(resultfile::otherGrid(m_file.fileName(), recordName(number, offset), header.ncol, header.nrow, m_ncol, m_nrow));
        offset += kHeaderBytes + valueBytes + frame;
    }
    return true;
}

bool ModflowLayerRecordFile::readValues(qint64 offset, float* values)
{
    const qint64 bytes = 4 * qint64(cellsPerLayer());
    if (!open() || !m_file.seek(valuesOffset(offset)))
        return false;
    const qint64 got = m_file.read(reinterpret_cast<char*>(values), bytes);
    if (got != bytes) {
        note(resultfile::cutShort(m_file.fileName(), resultfile::recordAt(offset), std::max<qint64>(got, 0) + kHeaderBytes,
                                  kHeaderBytes + bytes));
        return false;
    }
    qFromLittleEndian<float>(values, cellsPerLayer(), values);
    return true;
}

bool ModflowLayerRecordFile::readValue(qint64 offset, int cell, float& value)
{
    if (cell < 0 || cell >= cellsPerLayer() || !open() || !m_file.seek(valuesOffset(offset) + 4 * qint64(cell)))
        return false;
    char bytes[4];
    if (m_file.read(bytes, 4) != 4)
        return false;
    value = floatAt(bytes, 0);
    return true;
}

QString ModflowLayerRecordFile::recordName(int number, qint64 offset) const
{
    return resultfile::recordNumbered(number, offset);
}

void ModflowLayerRecordFile::note(const QString& text)
{
    m_messages.append(text);
}
