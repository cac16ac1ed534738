#pragma once

#include "core/values/Base64ValueCodec.h"

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

// The text elements of a settings document, each named once: its element name and the value it
// holds, in written order. The table writes one element per row and reads the element a reader
// stands on when it names it; an element the document lacks leaves its value as it is.
//
// A member in stored form is written as the base64 text of its stream form and read back, an
// empty text as its fallback; a plain-text member is written and read as it is; a value the
// object gives and takes in stored form is encoded and decoded by the object, and an element
// whose text no reader needs only tells the object that it was there.
template <class Object>
class TextElementTable
{
public:
    class Element
    {
    public:
        template <class Member, class Owner, class Fallback,
                  class = std::enable_if_t<std::is_base_of_v<Owner, Object>>>
        Element(const char* name, Member Owner::*member, const Fallback& fallback)
            : m_name(name),
              m_write([member](const Object& o) { return toBase64Value(o.*member); }),
              m_read([member, fallback](QXmlStreamReader& r, Object& o) {
                  o.*member = fromBase64Value(r.readElementText(), Member(fallback));
              })
        {
        }

        template <class Owner, class = std::enable_if_t<std::is_base_of_v<Owner, Object>>>
        static Element text(const char* name, QString Owner::*member)
        {
            return Element(
                name, [member](const Object& o) { return o.*member; },
                [member](QXmlStreamReader& r, Object& o) { o.*member = r.readElementText(); });
        }

        // `encode` gives the element's text, `decode` takes the text read.
        static Element encoded(const char* name, std::function<QString(const Object&)> encode,
                               std::function<void(const QString&, Object&)> decode)
        {
            return Element(name, std::move(encode), [decode = std::move(decode)](QXmlStreamReader& r, Object& o) {
                decode(r.readElementText(), o);
            });
        }

        // `encode` gives the element's text; reading skips the element and calls `found`.
        static Element marker(const char* name, std::function<QString(const Object&)> encode,
                              std::function<void(Object&)> found)
        {
            return Element(name, std::move(encode), [found = std::move(found)](QXmlStreamReader& r, Object& o) {
                r.skipCurrentElement();
                found(o);
            });
        }

        const char* name() const { return m_name; }
        void write(QXmlStreamWriter& writer, const Object& object) const
        {
            writer.writeTextElement(QLatin1String(m_name), m_write(object));
        }
        // Reads the element the reader stands on, to its end.
        void read(QXmlStreamReader& reader, Object& object) const { m_read(reader, object); }

    private:
        using Write = std::function<QString(const Object&)>;
        using Read = std::function<void(QXmlStreamReader&, Object&)>;
        Element(const char* name, Write write, Read read) : m_name(name), m_write(std::move(write)), m_read(std::move(read)) {}

        const char* m_name;
        Write m_write;
        Read m_read;
    };

    TextElementTable(std::initializer_list<Element> elements) : m_elements(elements) {}

    // Every row's element, in table order.
    void write(QXmlStreamWriter& writer, const Object& object) const
    {
        for (const Element& element : m_elements)
            element.write(writer, object);
    }

    // The start element the reader stands on, read to its end when a row names it; false (the
    // reader not moved) for an element of no row.
    bool read(QXmlStreamReader& reader, Object& object) const
    {
        for (const Element& element : m_elements)
            if (reader.name() == QLatin1String(element.name())) {
                element.read(reader, object);
                return true;
            }
        return false;
    }

private:
    std::vector<Element> m_elements;
};
