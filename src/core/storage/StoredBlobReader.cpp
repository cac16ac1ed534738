/*
 * Inflates a framed zlib stream on demand. open() checks the frame and starts zlib just past the
 * four-byte count, readData() resumes the stream where the last call left it, and finish() drains
 * the rest and judges its end. All three share the z_stream, the produced count and the ended and
 * failed flags.
 */
#include "core/storage/StoredBlobReader.h"

#include "core/storage/StoredBlob.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

struct StoredBlobReader::Inflater
{
    z_stream stream{};
    bool initialised = false;
    ~Inflater()
    {
        if (initialised)
            inflateEnd(&stream);
    }
};

StoredBlobReader::StoredBlobReader(const unsigned char* bytes, int length) : m_bytes(bytes), m_length(length) {}

StoredBlobReader::~StoredBlobReader() = default;

bool StoredBlobReader::open(OpenMode mode)
{
    if ((mode & WriteOnly) || !m_bytes || !StoredBlob::plausible(m_bytes, m_length))
        return false;
    m_claimed = StoredBlob::claimedSize(m_bytes);
    m_inflater = std::make_unique<Inflater>();
    z_stream& z = m_inflater->stream;
    z.next_in = const_cast<Bytef*>(m_bytes + 4);
    z.avail_in = uInt(m_length - 4);
    if (inflateInit(&z) != Z_OK)
        return false;
    m_inflater->initialised = true;
    m_produced = 0;
    m_ended = m_failed = false;
    return QIODevice::open(mode);
}

qint64 StoredBlobReader::bytesAvailable() const
{
    // Bytes waiting in QIODevice's buffer are already in m_produced, so they are added back: 100
    // claimed, 60 produced and 20 still buffered give 60.
    return m_claimed - m_produced + QIODevice::bytesAvailable();
}

qint64 StoredBlobReader::readData(char* data, qint64 maxSize)
{
    if (m_failed || !m_inflater)
        return -1;
    const qint64 wanted = std::min(maxSize, m_claimed - m_produced);
    if (wanted <= 0 || m_ended)
        return 0;
    z_stream& z = m_inflater->stream;
    z.next_out = reinterpret_cast<Bytef*>(data);
    z.avail_out = uInt(std::min<qint64>(wanted, UINT_MAX));
    const uInt before = z.avail_out;
    while (z.avail_out > 0) {
        const int result = inflate(&z, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            m_ended = true;
            break;
        }
        // Input that runs out early lands here too, as Z_BUF_ERROR once inflate can make no
        // progress, so a truncated stream fails instead of looping.
        if (result != Z_OK) {
            m_failed = true;
            return -1;
        }
    }
    const qint64 produced = qint64(before - z.avail_out);
    m_produced += produced;
    return produced;
}

bool StoredBlobReader::finish()
{
    char scratch[16384];
    while (!m_failed && !m_ended && m_produced < m_claimed) {
        if (readData(scratch, sizeof scratch) <= 0)
            break;
    }
    if (m_failed || !m_inflater || m_produced != m_claimed)
        return false;
    if (!m_ended) {
        // Every claimed byte is out: what remains is the stream's end with its checksum.
        z_stream& z = m_inflater->stream;
        z.next_out = reinterpret_cast<Bytef*>(scratch);
        z.avail_out = sizeof scratch;
        // An untouched scratch buffer proves the stream holds nothing beyond its claim;
        // Z_STREAM_END comes only after zlib has matched the checksum.
        m_ended = inflate(&z, Z_NO_FLUSH) == Z_STREAM_END && z.avail_out == sizeof scratch;
        m_failed = !m_ended;
    }
    return m_ended;
}
