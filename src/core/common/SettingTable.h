#pragma once

#include "common/RecordXml.h"

#include <QStringList>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

// The stored settings of one class, each attribute named once: its key and the member it holds,
// in written order. The table writes the attributes of a settings element and reads them back,
// each value in RecordXml's form, so a table gives the same bytes as the attributes written one by
// one in its order.
//
// An absent (or empty) attribute leaves its member as it is, unless the setting names a fallback:
// then it reads as the fallback. A member with a stored form of its own names its encoder and
// decoder.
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
              })
        {
        }

        // A member of a stored form of its own: `encode` gives its attribute's text, `decode`
        // reads the attribute named `key` into it.
        template <class Member, class Owner, class = std::enable_if_t<std::is_base_of_v<Owner, Object>>>
        Setting(const char* key, Member Owner::*member, QString (*encode)(const Member&),
                void (*decode)(const QXmlStreamAttributes&, const char*, Member&))
            : m_key(key),
              m_write([member, encode](QXmlStreamWriter& w, const char* k, const Object& o) {
                  w.writeAttribute(QLatin1String(k), encode(o.*member));
              }),
              m_read([member, decode](const QXmlStreamAttributes& a, const char* k, Object& o) { decode(a, k, o.*member); })
        {
        }

        const char* key() const { return m_key; }
        void write(QXmlStreamWriter& writer, const Object& object) const { m_write(writer, m_key, object); }
        void read(const QXmlStreamAttributes& attributes, Object& object) const { m_read(attributes, m_key, object); }

    private:
        const char* m_key;
        std::function<void(QXmlStreamWriter&, const char*, const Object&)> m_write;
        std::function<void(const QXmlStreamAttributes&, const char*, Object&)> m_read;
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
