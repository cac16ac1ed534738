#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QXmlStreamReader;
class ZObjectData;

// Reading the stored document of an object shown in the object tree: "Header" and "CommonData"
// go to the object's readers, elements the object knows to ownElement (positioned on their
// start; it must consume the element), the rest is skipped. The owner item then takes the stored
// expanded and on states (and, with withText, the display name as its text).
struct TreeObjectDocument
{
    using ElementReader = std::function<bool(QXmlStreamReader&)>;  // false: not its element

    // False with "<readerName>: <parser error>" in error; what was read so far stays.
    static bool read(ZObjectData& data, const QByteArray& document, const QString& readerName,
                     const ElementReader& ownElement, bool withText, QString* error);
    // The object's row in the open project through read(); false without a row (no message) or
    // on a parser error (shown in a message box).
    static bool readStored(ZObjectData& data,
                           const std::function<bool(const QByteArray&, QString*)>& readDocument);
};
