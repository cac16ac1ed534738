#pragma once

#include <QByteArray>
#include <QtGlobal>

// zlib streams of two kinds of bytes written without deflate's machinery, each read by any zlib
// inflate: a stream of uncompressed blocks (what deflate's level 0 makes), and the stream of a
// stored list whose values are all one value (a constant array).
namespace DirectDeflate {

// Deflate's code of a repeat's length (3 to 258 bytes): 257 to 264 for 3 to 10 bytes, then four
// codes for each count of extra bits from one to five, and 285 for 258 bytes.
struct LengthCode
{
    int symbol;
    int extraBits;
    int extra;  // the extra bits' value
};
LengthCode lengthCodeOf(int length);

// The most bytes an uncompressed block holds.
constexpr qint64 kStoredBlockBytes = 65535;

// Appends the zlib stream of the bytes in uncompressed blocks, byte for byte what zlib's level 0
// makes of them in one call: the header of level 0, full blocks of kStoredBlockBytes and a last
// one of the rest (empty for no bytes), the checksum. Costs a copy and the checksum, where
// deflate's reset also clears its 64 KB hash and its copy keeps the last 32 KB in its window.
void appendStoredStream(const unsigned char* bytes, qint64 size, QByteArray& out);

// zlib's checksum (Adler-32) of the bytes, continued from `start` (1 for none): the value zlib's
// adler32 gives, summed sixteen bytes a step with SSE2 where the processor has it (every x86-64
// one), which takes a fifth of zlib's time for the large arrays stored raw.
quint32 checksumOf(const unsigned char* bytes, qint64 size, quint32 start = 1);

// Whether the bytes after the first four (a list's count) repeat every eight (one real, or two
// whole numbers, again and again) and hold at least two such values.
bool repeatsFirstValue(const unsigned char* bytes, qint64 size);

// Appends the zlib stream of bytes that repeatsFirstValue holds true of: one block, its first
// twelve bytes as themselves and the rest as repeats of the eight before them, 258 bytes a repeat
// in three bits. Its codes are given by a rule, not counted: the longest repeat one bit, the other
// symbols used (some fifteen) the same few bits each. Some 160 bytes for 80 KB, where zlib's level
// 1 keeps 470 and takes some 80 µs. False, out untouched, for bytes it does not hold true of.
bool appendConstantListStream(const unsigned char* bytes, qint64 size, QByteArray& out);

}  // namespace DirectDeflate
