#pragma once

#include "core/values/Base64ValueCodec.h"
#include "core/values/Utf8XmlDocument.h"

#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <type_traits>

// Attributes of the model's records and settings: every value is the base64 text of its stream
// form.
namespace RecordXml {

template <typename T>
void write(QXmlStreamWriter& writer, const char* name, const T& value)
{
    Utf8XmlDocument::writeAttribute(writer, QLatin1String(name), toBase64Value(value));
}

// The value of an attribute's text: the numbers, flags and texts read from it in place.
template <typename T>
T valueOf(const QStringRef& text, const T& fallback)
{
    if constexpr (std::is_same<T, int>::value || std::is_same<T, unsigned int>::value || std::is_same<T, float>::value
                  || std::is_same<T, double>::value || std::is_same<T, bool>::value || std::is_same<T, QString>::value)
        return fromBase64Value(QStringView(text), fallback);
    else
        return fromBase64Value(text.toString(), fallback);
}

// A missing or empty attribute leaves the field as it was.
template <typename T>
void read(const QXmlStreamAttributes& attributes, const char* name, T& field)
{
    const QStringRef text = attributes.value(QLatin1String(name));
    if (!text.isEmpty())
        field = valueOf(text, field);
}

// One list of fields serves the writer and the reader of an element: the list calls
// visit(name, field) for each attribute in written order, and visit(name, field, fallback) where
// an absent attribute reads as the fallback instead of leaving the field as it is.
struct Writer
{
    QXmlStreamWriter& writer;
    template <typename T>
    void operator()(const char* name, const T& field) const { write(writer, name, field); }
    template <typename T, typename D>
    void operator()(const char* name, const T& field, const D&) const { write(writer, name, field); }
};

struct Reader
{
    QXmlStreamAttributes attributes;
    template <typename T>
    void operator()(const char* name, T& field) const { read(attributes, name, field); }
    template <typename T, typename D>
    void operator()(const char* name, T& field, const D& fallback) const
    {
        field = valueOf(attributes.value(QLatin1String(name)), T(fallback));
    }
};

// Attributes of the element to read: the next start element's when readNext is set.
inline QXmlStreamAttributes startReading(QXmlStreamReader& reader, bool readNext)
{
    if (readNext)
        reader.readNextStartElement();
    return reader.attributes();
}

// Moves the reader to the end tag of the element it is in (named `name`); nothing when it
// already stands on that end tag.
inline void skipToEndOf(QXmlStreamReader& reader, const QString& name)
{
    if (reader.isEndElement() && reader.name() == name)
        return;
    if (reader.isStartElement() && reader.name() == name) {
        reader.skipCurrentElement();
        return;
    }
    while (reader.readNextStartElement())
        reader.skipCurrentElement();
}

}  // namespace RecordXml
