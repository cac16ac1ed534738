#pragma once

#include "support/BareModelData.h"

#include "core/values/ModflowCell.h"
#include "core/packages/base/ZModflowFlowPackage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

// Records encoded by hand in the stored layout: big-endian bytes appended to a buffer sized
// beforehand.
class BareChunkWriter
{
public:
    explicit BareChunkWriter(std::vector<unsigned char>& out) : m_out(out) {}
    void word(quint32 v)
    {
        v = __builtin_bswap32(v);
        append(&v, 4);
    }
    void real(double d)
    {
        quint64 v;
        std::memcpy(&v, &d, 8);
        v = __builtin_bswap64(v);
        append(&v, 8);
    }
    void byte(unsigned char b) { m_out.push_back(b); }
    // A list of concentrations none of which is given is stored as the count 0.
    void concentrations(const QList<double>& conc)
    {
        const bool noneGiven = conc.size() == ModflowCell::MaximumSpecies
                               && std::all_of(conc.begin(), conc.end(), [](double v) { return v == ModflowCell::NoValue; });
        word(noneGiven ? 0 : quint32(conc.size()));
        if (!noneGiven)
            for (double v : conc)
                real(v);
    }
    void text(const QString& t)
    {
        if (t.isNull())
            return word(0xFFFFFFFFu);
        word(quint32(2 * t.size()));
        for (QChar c : t) {
            const quint16 unit = quint16(c.unicode() >> 8 | c.unicode() << 8);
            append(&unit, 2);
        }
    }

private:
    void append(const void* bytes, size_t n)
    {
        const auto* p = static_cast<const unsigned char*>(bytes);
        m_out.insert(m_out.end(), p, p + n);
    }
    std::vector<unsigned char>& m_out;
};

// The stored layout read back by hand.
class BareChunkReader
{
public:
    explicit BareChunkReader(const std::vector<unsigned char>& bytes) : m_p(bytes.data()), m_end(bytes.data() + bytes.size()) {}
    bool more() const { return m_p < m_end; }
    bool atEnd() const { return m_p == m_end; }
    quint32 word() { return quint32(bare_bytes::takeBigEndian(m_p, 4)); }
    double real() { return bare_bytes::takeDouble(m_p); }
    unsigned char byte() { return *m_p++; }
    void skipText()
    {
        const quint32 length = word();
        if (length != 0xFFFFFFFFu)
            m_p += length;
    }
    // Empty for the count 0 (no slot given).
    void concentrations(std::vector<double>& values)
    {
        values.resize(word());
        for (double& v : values)
            v = real();
    }

private:
    const unsigned char* m_p;
    const unsigned char* m_end;
};

// Records in chunks of the flow packages' size: encode(records, first, count, bytes) makes one
// chunk's bytes, decode(bytes, read) appends its records to read and says whether they were whole.
// The records encoded, compressed and stored chunk by chunk in one transaction (rows rowPrefix0,
// rowPrefix1, ... of the period), then read back and decoded: sqlite3, zlib and byte loops.
template <class Records, class Plain, class Encode, class Decode>
bool bareChunkRoundTrip(BareModelData& bare, const char* rowPrefix, int period, const Records& records, Encode&& encode,
                        Decode&& decode, std::vector<Plain>& read)
{
    const int perChunk = ZModflowFlowPackage::kCellsPerChunk;
    const int chunks = (int(records.size()) + perChunk - 1) / perChunk;
    std::vector<unsigned char> bytes;
    bool complete = bare.execute("BEGIN");
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const QByteArray name = rowPrefix + QByteArray::number(chunk);
        encode(records, chunk * perChunk, std::min(perChunk, int(records.size()) - chunk * perChunk), bytes);
        complete = bare.writeBytes(name.constData(), "bench", name.constData(), -1, period, -1, bytes.data(), bytes.size())
                   && complete;
    }
    complete = bare.execute("COMMIT") && complete;
    read.clear();
    read.reserve(size_t(records.size()));
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const QByteArray name = rowPrefix + QByteArray::number(chunk);
        complete = bare.readBytes("bench", name.constData(), -1, period, -1, bytes) && decode(bytes, read) && complete;
    }
    return complete && read.size() == size_t(records.size());
}

// A package's stored chunk rows of a period (rowName(0), rowName(1), ... up to the first missing
// one, in upper case as the program stores them) read with sqlite3 and zlib and decoded into read.
template <class Plain, class RowName, class Decode>
bool readStoredChunkRows(BareModelData& bare, int period, RowName&& rowName, Decode&& decode, std::vector<Plain>& read)
{
    std::vector<unsigned char> bytes;
    read.clear();
    bool complete = true;
    for (int chunk = 0;; ++chunk) {
        const QByteArray name = rowName(chunk);
        if (!bare.readBytes("bench", name.constData(), -1, period, -1, bytes))
            return complete && chunk > 0;
        complete = decode(bytes, read) && complete;
    }
}

// Whether encode makes the stored form of the records (storedChunks) byte for byte.
template <class Records, class Encode>
bool encodesTheStoredForm(const Records& records, const QList<QByteArray>& stored, Encode&& encode)
{
    std::vector<unsigned char> bytes;
    const int perChunk = ZModflowFlowPackage::kCellsPerChunk;
    for (int chunk = 0; chunk < stored.size(); ++chunk) {
        encode(records, chunk * perChunk, std::min(perChunk, int(records.size()) - chunk * perChunk), bytes);
        if (QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())) != stored.at(chunk))
            return false;
    }
    return true;
}
