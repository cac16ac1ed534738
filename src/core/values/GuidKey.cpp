#include "values/GuidKey.h"

#include <QRandomGenerator>

#include <cstring>

namespace {

constexpr char kUrlSafeAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The first 22 characters of the bytes' URL-safe base64 (the last two carry the 16th byte),
// written straight into the key: a key is made for every row and record stored.
QString urlSafeBase64Key(const unsigned char (&bytes)[16])
{
    QString key(22, Qt::Uninitialized);
    QChar* out = key.data();
    int at = 0;
    for (; at + 3 <= 15; at += 3) {
        const uint group = uint(bytes[at]) << 16 | uint(bytes[at + 1]) << 8 | uint(bytes[at + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            *out++ = QLatin1Char(kUrlSafeAlphabet[(group >> shift) & 0x3F]);
    }
    *out++ = QLatin1Char(kUrlSafeAlphabet[bytes[15] >> 2]);
    *out = QLatin1Char(kUrlSafeAlphabet[(bytes[15] & 0x03) << 4]);
    return key;
}

}  // namespace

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
    return urlSafeBase64Key(bytes);
}
