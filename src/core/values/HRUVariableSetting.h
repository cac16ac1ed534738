#pragma once

#include <QString>

// Choice of one watershed output variable, kept in a map keyed by the variable's name.
class HRUVariableSetting
{
public:
    HRUVariableSetting() = default;
    HRUVariableSetting(const HRUVariableSetting&) = default;
    HRUVariableSetting& operator=(const HRUVariableSetting&) = default;
    virtual ~HRUVariableSetting() = default;

    bool operator==(const HRUVariableSetting& other) const
    {
        return selected == other.selected && description == other.description;
    }

    bool selected = false;
    QString description;  // description, " Unit = " and the unit
};
