/*
 * Turns a framed zlib stream back into bytes while holding memory to the size its prefix records.
 * The allocating entry point checks that prefix for plausibility and against the cap, makes a
 * buffer one byte larger, and hands it to the routine that drives zlib. That routine repeats the
 * plausibility check because it can also be called directly with a caller's buffer.
 */
#include "core/values/BoundedInflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <new>

namespace BoundedInflate {

quint64 recordedSize(const unsigned char* framed)
{
    return (quint64(framed[0]) << 24) | (quint64(framed[1]) << 16) | (quint64(framed[2]) << 8) | quint64(framed[3]);
}

bool plausible(const unsigned char* framed, int length)
{
    // The length test precedes the prefix read and keeps the subtraction from wrapping. 104 bytes
    // may record at most 100 × 1100 + 64 = 110064.
    return framed && length > 4 && recordedSize(framed) <= (quint64(length) - 4) * kMostExpansion + kHeaderRoom;
}

Outcome inflateInto(const unsigned char* framed, int length, unsigned char* out, quint64& made)
{
    made = 0;
    if (!plausible(framed, length))
        return Outcome::Damaged;
    // One byte of room past the record: a stream that fills it holds more than it records.
    const quint64 room = recordedSize(framed) + 1;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return Outcome::Damaged;
    z.next_in = const_cast<Bytef*>(framed + 4);
    z.avail_in = uInt(length - 4);
    z.next_out = out;
    z.avail_out = uInt(std::min<quint64>(room, UINT_MAX));
    int result = Z_OK;
    while (result == Z_OK && z.avail_out > 0)
        result = inflate(&z, Z_NO_FLUSH);
    made = z.total_out;
    inflateEnd(&z);
    // Tested before the result, since a stream can end exactly on the spare byte: with 10
    // recorded, 11 made is too many.
    if (made == room)
        return Outcome::BeyondRecord;
    return result == Z_STREAM_END ? Outcome::Inflated : Outcome::Damaged;
}

Result inflate(const unsigned char* framed, int length, quint64 mostBytes)
{
    if (!plausible(framed, length))
        return {};
    const quint64 recorded = recordedSize(framed);
    if (recorded > std::min(mostBytes, kMostBytes))
        return {QByteArray(), Outcome::BeyondCap};
    QByteArray bytes;
    try {
        // The cap leaves recorded + 1 within an int.
        bytes = QByteArray(int(recorded + 1), Qt::Uninitialized);
    } catch (const std::bad_alloc&) {
        return {};  // as Qt's uncompress gives up on memory it cannot have
    }
    quint64 made = 0;
    const Outcome outcome = inflateInto(framed, length, reinterpret_cast<unsigned char*>(bytes.data()), made);
    if (outcome != Outcome::Inflated)
        return {QByteArray(), outcome};
    bytes.resize(int(made));
    return {bytes, outcome};
}

}  // namespace BoundedInflate
