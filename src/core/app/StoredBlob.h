#pragma once

#include <QByteArray>

// The compressed form of the blobs in the project file's "Data" columns: Qt's qCompress framing,
// a four-byte big-endian count of the uncompressed bytes followed by the zlib stream.
namespace StoredBlob {

// The uncompressed bytes, or an empty array when the bytes do not uncompress. A count that zlib
// could never reach from this many compressed bytes marks damaged bytes: they are refused before
// anything is allocated for them.
QByteArray uncompress(const unsigned char* bytes, int length);

}  // namespace StoredBlob
