#include "formats/StoredArrayValues.h"

#include "storage/StoredBlob.h"
#include "formats/ModflowFileModel.h"

#include <zlib.h>

namespace {

// Inflated sizes above this are refused, as the stored lists' own decoder refuses them.
constexpr quint64 kLargestInflated = quint64(1) << 31;

}  // namespace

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
    // The framing's claim sizes the buffer; a claim too small grows it, as Qt's own uncompress does.
    quint64 capacity = std::max<quint64>(StoredBlob::claimedSize(bytes), 1);
    for (;;) {
        if (capacity > kLargestInflated)
            return false;
        m_bytes.reset(new unsigned char[std::size_t(capacity)]);
        uLongf produced = uLongf(capacity);
        const int result = uncompress(m_bytes.get(), &produced, bytes + 4, uLong(length - 4));
        if (result == Z_BUF_ERROR && produced == uLongf(capacity)) {
            capacity *= 2;
            continue;
        }
        if (result != Z_OK || produced < needed)
            return false;
        break;
    }
    if (qFromBigEndian<quint32>(m_bytes.get()) != quint32(count))
        return false;
    m_count = count;
    return true;
}
