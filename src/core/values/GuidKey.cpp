#include "core/values/GuidKey.h"

#include "core/values/Base64ValueBytes.h"

#include <QRandomGenerator>

#include <cstring>

// The bytes come from the program's generator, seeded once from the system's source: asking the
// system for every key costs a slow instruction or a system call, and one edit of a large grid
// makes a key per cell. Version and variant bits as in a random UUID.
QString createGuidKey()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    unsigned char bytes[16];
    static_assert(sizeof(words) == sizeof(bytes), "a key is the 16 bytes of four words");
    std::memcpy(bytes, words, sizeof(bytes));
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    // The URL-safe base64 of the bytes, unpadded: 22 characters.
    return base64bytes::base64Text(reinterpret_cast<const char*>(bytes), int(sizeof bytes),
                                   base64bytes::kUrlSafeAlphabet, false);
}
