#pragma once

#include <QByteArray>

// The compressed form of the blobs in the project file's "Data" columns: Qt's qCompress framing,
// a four-byte big-endian count of the uncompressed bytes followed by the zlib stream.
namespace StoredBlob {

// The uncompressed bytes, or an empty array when the bytes do not uncompress. A count that zlib
// could never reach from this many compressed bytes marks damaged bytes: they are refused before
// anything is allocated for them.
QByteArray uncompress(const unsigned char* bytes, int length);
// The count of uncompressed bytes the framing claims (the first four bytes must exist).
quint64 claimedSize(const unsigned char* bytes);
// Whether the bytes hold a framing whose claim zlib could reach from the compressed bytes.
bool plausible(const unsigned char* bytes, int length);

}  // namespace StoredBlob
