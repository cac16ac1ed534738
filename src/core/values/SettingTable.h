#pragma once

#include "core/values/RecordXml.h"

#include <QStringList>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

// The stored settings of one class, each attribute named once: its key and the member it holds,
// in written order. The table writes the attributes of a settings element and reads them back,
// each value in RecordXml's form, so a table gives the same bytes as the attributes written one by
// one in its order.
//
// An absent (or empty) attribute leaves its member as it is, unless the setting names a fallback:
// then it reads as the fallback. A member with a stored form of its own names its encoder and
// decoder; a value the class keeps elsewhere (in a part it owns) names its getter and setter; a
// value only the whole object can give or take (written from one member and read into another,
// or read with a fallback known only when reading) is encoded and decoded by the object; a
// plain-text attribute is written as it is and read as empty when absent; a key only older
// documents hold is read and never written, and a value the document carries for no reader of
// this class (a fixed version, a count) is written and never read. An element of an array
// member is read as its fallback when absent. A setting that older
// documents lack where it holds its default may be written only when it differs from its
// fallback, or only when a condition holds.
template <class Object>
class SettingTable
{
public:
    class Setting
    {
    public:
        template <class Member, class Owner, class = std::enable_if_t<std::is_base_of_v<Owner, Object>>>
        Setting(const char* key, Member Owner::*member)
            : m_key(key),
              m_write([member](QXmlStreamWriter& w, const char* k, const Object& o) { RecordXml::write(w, k, o.*member); }),
              m_read([member](const QXmlStreamAttributes& a, const char* k, Object& o) { RecordXml::read(a, k, o.*member); })
        {
        }
        template <class Member, class Owner, class Fallback,
                  class = std::enable_if_t<std::is_base_of_v<Owner, Object>>>
        Setting(const char* key, Member Owner::*member, const Fallback& fallback)
            : m_key(key),
              m_write([member](QXmlStreamWriter& w, const char* k, const Object& o) { RecordXml::write(w, k, o.*member); }),
              m_read([member, fallback](const QXmlStreamAttributes& a, const char* k, Object& o) {
                  RecordXml::Reader{a}(k, o.*member, fallback);
              }),
              m_holdsFallback([member, fallback](const Object& o) { return o.*member == Member(fallback); })
        {
        }

        // A value the object gives by a getter and takes by a setter (a field it keeps private).
        template <class Value, class Owner, class Arg, class = std::enable_if_t<std::is_base_of_v<Owner, Object>>>
        Setting(const char* key, Value (Owner::*get)() const, void (Owner::*set)(Arg))
            : Setting(
                  key, [get](const Object& o) { return (o.*get)(); },
                  [set](Object& o, const std::decay_t<Value>& value) { (o.*set)(value); })
        {
        }
        template <class Value, class Owner, class Arg, class Fallback,
                  class = std::enable_if_t<std::is_base_of_v<Owner, Object>>>
        Setting(const char* key, Value (Owner::*get)() const, void (Owner::*set)(Arg), const Fallback& fallback)
            : m_key(key),
              m_write(
                  [get](QXmlStreamWriter& w, const char* k, const Object& o) { RecordXml::write(w, k, (o.*get)()); }),
              m_read([get, set, fallback](const QXmlStreamAttributes& a, const char* k, Object& o) {
                  std::decay_t<Value> value = (o.*get)();
                  RecordXml::Reader{a}(k, value, fallback);
                  (o.*set)(value);
              }),
              m_holdsFallback([get, fallback](const Object& o) { return (o.*get)() == std::decay_t<Value>(fallback); })
        {
        }

        // A member of a stored form of its own: `encode` gives its attribute's text, `decode`
        // reads the attribute named `key` into it.
        template <class Member, class Owner, class = std::enable_if_t<std::is_base_of_v<Owner, Object>>>
        Setting(const char* key, Member Owner::*member, QString (*encode)(const Member&),
                void (*decode)(const QXmlStreamAttributes&, const char*, Member&))
            : m_key(key),
              m_write([member, encode](QXmlStreamWriter& w, const char* k, const Object& o) {
                  Utf8XmlDocument::writeAttribute(w, QLatin1String(k), encode(o.*member));
              }),
              m_read([member, decode](const QXmlStreamAttributes& a, const char* k, Object& o) { decode(a, k, o.*member); })
        {
        }

        // A value read through `get` and stored through `set`; an absent attribute leaves it as
        // it is.
        template <class Get, class Set,
                  class = std::enable_if_t<!std::is_member_pointer_v<Get> && std::is_invocable_v<Get, const Object&>>>
        Setting(const char* key, Get get, Set set)
            : m_key(key),
              m_write([get](QXmlStreamWriter& w, const char* k, const Object& o) { RecordXml::write(w, k, get(o)); }),
              m_read([get, set](const QXmlStreamAttributes& a, const char* k, Object& o) {
                  std::decay_t<std::invoke_result_t<Get, const Object&>> value = get(o);
                  RecordXml::read(a, k, value);
                  set(o, value);
              })
        {
        }

        // A plain-text attribute, written as it is; an absent one reads as empty.
        template <class Owner, class = std::enable_if_t<std::is_base_of_v<Owner, Object>>>
        static Setting text(const char* key, QString Owner::*member)
        {
            return Setting(
                key,
                [member](QXmlStreamWriter& w, const char* k, const Object& o) {
                    Utf8XmlDocument::writeAttribute(w, QLatin1String(k), o.*member);
                },
                [member](const QXmlStreamAttributes& a, const char* k, Object& o) {
                    o.*member = a.value(QLatin1String(k)).toString();
                });
        }

        // A value the object gives and takes in stored form: `encode` gives the attribute's text,
        // `decode` reads the attribute named `key` into the object.
        static Setting encoded(const char* key, std::function<QString(const Object&)> encode,
                               std::function<void(const QXmlStreamAttributes&, const char*, Object&)> decode)
        {
            return Setting(
                key,
                [encode](QXmlStreamWriter& w, const char* k, const Object& o) {
                    Utf8XmlDocument::writeAttribute(w, QLatin1String(k), encode(o));
                },
                std::move(decode));
        }

        // A key only older documents hold: `decode` reads the attribute named `key` into the
        // object; it is never written.
        static Setting readOnly(const char* key, std::function<void(const QXmlStreamAttributes&, const char*, Object&)> decode)
        {
            return Setting(key, [](QXmlStreamWriter&, const char*, const Object&) {}, std::move(decode));
        }

        // A value written from `value(object)` and never read.
        template <class Value>
        static Setting writtenOnly(const char* key, Value value)
        {
            return Setting(
                key, [value](QXmlStreamWriter& w, const char* k, const Object& o) { RecordXml::write(w, k, value(o)); },
                [](const QXmlStreamAttributes&, const char*, Object&) {});
        }

        // Element `index` of an array member; an absent attribute reads as `fallback`.
        template <class Member, std::size_t N, class Owner, class = std::enable_if_t<std::is_base_of_v<Owner, Object>>>
        static Setting element(const char* key, Member (Owner::*array)[N], std::size_t index, const Member& fallback)
        {
            Q_ASSERT(index < N);
            return Setting(
                key,
                [array, index](QXmlStreamWriter& w, const char* k, const Object& o) { RecordXml::write(w, k, (o.*array)[index]); },
                [array, index, fallback](const QXmlStreamAttributes& a, const char* k, Object& o) {
                    RecordXml::Reader{a}(k, (o.*array)[index], fallback);
                });
        }

        // This setting written only where the member differs from the fallback it names.
        Setting omittedAtFallback() const
        {
            Q_ASSERT(m_holdsFallback);
            Setting setting = *this;
            setting.m_written = [holdsFallback = m_holdsFallback](const Object& o) { return !holdsFallback(o); };
            return setting;
        }
        // This setting written only where `written` holds for the object.
        Setting writtenWhen(std::function<bool(const Object&)> written) const
        {
            Setting setting = *this;
            setting.m_written = std::move(written);
            return setting;
        }

        const char* key() const { return m_key; }
        void write(QXmlStreamWriter& writer, const Object& object) const
        {
            if (!m_written || m_written(object))
                m_write(writer, m_key, object);
        }
        void read(const QXmlStreamAttributes& attributes, Object& object) const { m_read(attributes, m_key, object); }

    private:
        using Write = std::function<void(QXmlStreamWriter&, const char*, const Object&)>;
        using Read = std::function<void(const QXmlStreamAttributes&, const char*, Object&)>;
        Setting(const char* key, Write write, Read read) : m_key(key), m_write(std::move(write)), m_read(std::move(read)) {}

        const char* m_key;
        Write m_write;
        Read m_read;
        std::function<bool(const Object&)> m_holdsFallback;  // only with a fallback
        std::function<bool(const Object&)> m_written;         // none: always written
    };

    SettingTable(std::initializer_list<Setting> settings) : m_settings(settings) {}

    // Every setting's attribute, in table order.
    void write(QXmlStreamWriter& writer, const Object& object) const
    {
        for (const Setting& setting : m_settings)
            setting.write(writer, object);
    }
    void read(const QXmlStreamAttributes& attributes, Object& object) const
    {
        for (const Setting& setting : m_settings)
            setting.read(attributes, object);
    }

    // The keys in table order.
    QStringList keys() const
    {
        QStringList names;
        for (const Setting& setting : m_settings)
            names << QLatin1String(setting.key());
        return names;
    }

private:
    std::vector<Setting> m_settings;
};
