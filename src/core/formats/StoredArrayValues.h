#pragma once

#include <QString>
#include <QtEndian>

#include <cstring>
#include <memory>

class ModflowFileModel;

// The values of one stored array row read for writing: the row's compressed bytes are inflated
// once into a buffer of their own and the values decoded as they are asked for (the list is a
// big-endian count, then big-endian doubles), so no list is built. A row reads exactly when a
// whole decode of it would give `count` values: it must inflate undamaged, claim that count and
// hold that many values; anything else (no row, damaged bytes, another size) does not read.
class StoredArrayValues
{
public:
    bool read(const ModflowFileModel& model, const QString& name, int layer, int period, int species, int count);
    // The same from a row's compressed bytes (the project file's framing, see StoredBlob).
    bool readBytes(const unsigned char* bytes, int length, int count);

    int size() const { return m_count; }
    double at(int i) const
    {
        const quint64 bits = qFromBigEndian<quint64>(m_bytes.get() + 4 + 8 * std::size_t(i));
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    std::unique_ptr<unsigned char[]> m_bytes;
    int m_count = 0;
};
