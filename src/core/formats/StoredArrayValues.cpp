#include "core/formats/StoredArrayValues.h"

#include "core/storage/StoredBlob.h"
#include "core/formats/ModflowFileModel.h"

bool StoredArrayValues::read(const ModflowFileModel& model, const QString& name, int layer, int period, int species,
                             int count)
{
    bool read = false;
    const bool found = model.visitStoredRow(name, layer, period, species, [&](const unsigned char* bytes, int length) {
        read = readBytes(bytes, length, count);
    });
    return found && read;
}

bool StoredArrayValues::readBytes(const unsigned char* bytes, int length, int count)
{
    m_count = 0;
    if (count <= 0 || !StoredBlob::plausible(bytes, length))
        return false;
    const quint64 needed = 4 + 8 * quint64(count);
    // Inflated into a buffer of the size the framing records, never past it.
    const quint64 recorded = StoredBlob::claimedSize(bytes);
    if (recorded < needed || recorded > BoundedInflate::kMostBytes)
        return false;
    m_bytes.reset(new unsigned char[std::size_t(recorded + 1)]);
    quint64 made = 0;
    if (BoundedInflate::inflateInto(bytes, length, m_bytes.get(), made) != BoundedInflate::Outcome::Inflated
        || made < needed)
        return false;
    if (qFromBigEndian<quint32>(m_bytes.get()) != quint32(count))
        return false;
    m_count = count;
    return true;
}
