#include "values/GuidKey.h"

#include <QByteArray>
#include <QRandomGenerator>

// The bytes come from the program's generator, seeded once from the system's source: asking the
// system for every key costs a slow instruction or a system call, and one edit of a large grid
// makes a key per cell. Version and variant bits as in a random UUID.
QString createGuidKey()
{
    quint32 words[4];
    QRandomGenerator::global()->fillRange(words);
    QByteArray bytes(reinterpret_cast<const char*>(words), int(sizeof(words)));
    bytes[6] = char((bytes.at(6) & 0x0F) | 0x40);
    bytes[8] = char((bytes.at(8) & 0x3F) | 0x80);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding).left(22));
}
