#pragma once

#include "core/tree/ZItemLink.h"
#include "core/tree/ZObjectData.h"
#include "core/values/SettingTable.h"

// The check and expansion states of an object's tree entry in its document: written only while
// the object has an entry, read into m_bXItemExpanded and m_bXItemOn (absent: true), which the
// entry made for it later takes.
class ItemStateSettings
{
public:
    template <class Object>
    static typename SettingTable<Object>::Setting expanded()
    {
        return state<Object>("XItemExpanded", &ZItemLink::isExpanded, &ZObjectData::m_bXItemExpanded);
    }
    template <class Object>
    static typename SettingTable<Object>::Setting on()
    {
        return state<Object>("XItemOn", &ZItemLink::isOn, &ZObjectData::m_bXItemOn);
    }

private:
    template <class Object>
    static typename SettingTable<Object>::Setting state(const char* key, bool (ZItemLink::*stateOfEntry)() const,
                                                        bool ZObjectData::*kept)
    {
        return SettingTable<Object>::Setting::encoded(
                   key, [stateOfEntry](const Object& object) { return toBase64Value((object.m_pItem->*stateOfEntry)()); },
                   [kept](const QXmlStreamAttributes& attributes, const char* name, Object& object) {
                       RecordXml::Reader{attributes}(name, object.*kept, true);
                   })
            .writtenWhen([](const Object& object) { return object.m_pItem != nullptr; });
    }
};
