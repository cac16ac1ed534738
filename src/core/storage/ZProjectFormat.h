#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The project file's format marks: the magic number and version rows of its version table, and
// the keys under which the objects' documents are stored.
namespace ZProjectFormat {

// 0xB2A10100 read as a signed 32-bit integer; stored as its decimal text.
constexpr qint32 kMagicNumber = qint32(0xB2A10100);
QString magicText();  // "-1298071296"

// True when the stored magic text is the decimal form of the magic number (as a 32-bit signed
// integer; "2996896000", the same bits unsigned, is refused).
bool magicMatches(const QString& storedText);

// True when a file saved by fileVersion predates 10.0.17. Both texts must have three parts
// separated by "."; parts that are no number count as 0.
bool isLegacyVersion(const QString& fileVersion, const QString& programVersion);

// "%1_%2_XML": the key of an object's document, from its position in the save order and its id.
QString storageKey(int sequence, const QString& id);

// The object keys of the object table by load position: the number before the first "_" (0 when
// it is no number). The global-data row is not an object; of two keys with one number the later
// one wins.
QMap<int, QString> objectKeysInLoadOrder(const QStringList& keys);

extern const char* const kGlobalDataKey;  // "GlobalDataXML"

}  // namespace ZProjectFormat
