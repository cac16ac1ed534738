#pragma once

#include "core/values/BoundedInflate.h"

#include <QByteArray>

// The compressed form of the blobs in the project file's "Data" columns: Qt's qCompress framing,
// a four-byte big-endian count of the uncompressed bytes followed by the zlib stream.
namespace StoredBlob {

// What a stored document inflates to at most: more than any document the program writes (a raster
// map of 30 million pixels stores some 120 MiB of text). The open-time check refuses a project
// holding a larger one (an object's, or a model's settings); the objects' reads take none.
constexpr quint64 kMostDocumentBytes = quint64(256) << 20;

// The stored form of the bytes. A zlib stream whatever its level, so every reader inflates it
// through the same call; the level is chosen by what it buys, at every size, from what zlib's level
// 1 is estimated to keep of a sample (a scan for repeats, its bytes and repeats coded by how often
// each occurs, at a sixth of level 1's time). Blobs under 256 bytes (settings rows) are stored raw,
// in zlib's uncompressed blocks: deflate's own cost buys a few tens of bytes of them. Blobs under 4
// KB (settings documents, a small model's arrays) are their own sample and take level 1, or none
// when it would save less than a fifth of them; an XML document (its declaration first) takes level
// 1 there without the estimate, as its markup repeats. A larger one is first probed, then sampled where
// the probe cannot tell: the sample is four slices spread over it, each a sixty-fourth of it (4 to
// 64 KB), fewer under 256 KB (4 KB each, as many as a sixteenth of it holds, at least one, in its
// middle), or the whole blob up to 16 KB; the probe the same slices a sixteenth as long (1 KB at
// least; a slice of 1 KB in the middle of a blob sampled whole), whose word is final where it keeps
// less than a tenth (bytes that look varied in 1 KB may repeat further apart). Where the estimate
// keeps a ninth to a sixth of the sample (record lists), level 1 itself compresses the sample and
// decides; a blob sampled whole is deflated at level 3 instead, its stream kept unless it keeps
// less than an eighth of the blob (the default level then). When level 1 would save less than a
// fifth of the sampled bytes (reals that differ in all but their first bits) the blob is stored
// raw, which costs a copy; when it would keep less than a seventh (patterned arrays) at the default
// level, which keeps a quarter of what level 1 keeps of such bytes, unless level 1 would keep a
// blob of 32 KB or more in under 8 KB (a small model's patterned or constant array: level 1 then,
// at a fourth of the time, for a few hundred bytes more); in between at level 2, which keeps up to
// about a seventh more than the default level at a quarter of its time or less (level 3 under a
// megabyte, where level 2 finds shorter matches). A large blob whose bytes after the first are one
// 256 KB segment repeated (a constant array) is not sampled: it is deflated at the default level a
// segment at a time, each flushed whole, and the segment's compressed bytes are copied for every
// repeat, so that its compression costs the segment's and not the blob's. A smaller list of 32 KB
// or more whose values are one value (a small model's constant array, which level 1 took) is
// written as one block of repeats of that value without deflate (DirectDeflate), a third of level
// 1's bytes at a fifteenth of its time; a blob stored raw is written as zlib's uncompressed blocks
// directly, the bytes level 0 makes. A blob under 8 KB is deflated with a smaller hash (zlib's
// memory level 6 or 7), whose reset costs it a quarter or a half of the default one's; every stream
// keeps the 32 KB window's header.
QByteArray compress(const QByteArray& bytes);
// The level compress chooses for these bytes (0, 1, 2, 3, or zlib's default, 6), where it takes
// a level.
int chosenLevel(const unsigned char* bytes, qint64 size);

// The uncompressed bytes, or an empty array when the bytes do not uncompress. A count that zlib
// could never reach from this many compressed bytes marks damaged bytes, and a count above
// mostBytes (what the reader's row can hold) bytes it does not take: both are refused before
// anything is allocated for them. The stream is inflated into a buffer of the count and stops
// there: one that holds more than its count is refused (BoundedInflate). A constant array's
// stream (its segment's compressed bytes repeated) has its segment inflated once and copied for
// each repeat.
QByteArray uncompress(const unsigned char* bytes, int length, quint64 mostBytes = BoundedInflate::kMostBytes);
// The same with why the bytes were not taken.
BoundedInflate::Result inflate(const unsigned char* bytes, int length, quint64 mostBytes = BoundedInflate::kMostBytes);
// That reading of a stream compress made a segment at a time: false, out untouched, when the
// bytes are not such a stream, for the whole inflate to judge them.
bool uncompressRepeatedSegment(const unsigned char* bytes, int length, QByteArray& out);
// The count of uncompressed bytes the framing claims (the first four bytes must exist).
quint64 claimedSize(const unsigned char* bytes);
// Whether the bytes hold a framing whose claim zlib could reach from the compressed bytes.
bool plausible(const unsigned char* bytes, int length);

}  // namespace StoredBlob
