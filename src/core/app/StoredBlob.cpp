#include "app/StoredBlob.h"

namespace StoredBlob {

namespace {

// zlib's deflate expands at most about 1032 times (a run of one byte), so a stream claims at most
// this many bytes per compressed byte, with a little room for its header.
constexpr quint64 kMostExpansion = 1100;
constexpr quint64 kHeaderRoom = 64;

}  // namespace

quint64 claimedSize(const unsigned char* bytes)
{
    return (quint64(bytes[0]) << 24) | (quint64(bytes[1]) << 16) | (quint64(bytes[2]) << 8) | quint64(bytes[3]);
}

bool plausible(const unsigned char* bytes, int length)
{
    return bytes && length > 4 && claimedSize(bytes) <= (quint64(length) - 4) * kMostExpansion + kHeaderRoom;
}

QByteArray uncompress(const unsigned char* bytes, int length)
{
    if (!plausible(bytes, length))
        return QByteArray();
    return qUncompress(bytes, length);
}

}  // namespace StoredBlob
