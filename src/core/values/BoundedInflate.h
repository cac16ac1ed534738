#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <limits>

// Qt's compressed framing (a four-byte big-endian count of the inflated bytes, then a zlib
// stream), inflated into a buffer of the size the framing records and never past it. zlib lets
// a stream grow about a thousand times its size, and Qt's own uncompress grows its buffer as far
// as the stream goes: here a record beyond the reader's cap is refused before anything is
// allocated, and a stream that would inflate past its record stops there.
namespace BoundedInflate {

// zlib's deflate expands at most about 1032 times (a run of one byte), so a stream records at
// most this many bytes per compressed byte, with a little room for its header.
constexpr quint64 kMostExpansion = 1100;
constexpr quint64 kHeaderRoom = 64;
// The most a byte array holds, the cap of a reader that has none of its own.
constexpr quint64 kMostBytes = quint64(std::numeric_limits<int>::max()) - 64;

enum class Outcome {
    Inflated,      // the stream ended within its record (the bytes may be fewer than recorded)
    BeyondCap,     // the record is larger than the reader takes: nothing was inflated
    BeyondRecord,  // the stream holds more than it records: inflating stopped there
    Damaged,       // no framing, a record zlib could never reach, or bytes that do not inflate
};

struct Result
{
    QByteArray bytes;  // empty unless Inflated
    Outcome outcome = Outcome::Damaged;
};

// The count the framing records; the first four bytes must exist.
quint64 recordedSize(const unsigned char* framed);
// Whether the bytes hold a framing whose record zlib could reach from the compressed bytes.
bool plausible(const unsigned char* framed, int length);
// Reads as Qt's uncompress does (a stream that ends early gives the bytes it holds, bytes after
// its end are left), within the record and the cap.
Result inflate(const unsigned char* framed, int length, quint64 mostBytes = kMostBytes);
// The same into `out`, which has room for `recordedSize` bytes and one more; returns the bytes
// made (Inflated only).
Outcome inflateInto(const unsigned char* framed, int length, unsigned char* out, quint64& made);

}  // namespace BoundedInflate
