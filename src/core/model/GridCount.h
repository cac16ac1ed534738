#pragma once

#include <QtGlobal>

class ZModflowDiscretization;

// One of the grid's counts (columns, rows or layers), read as a plain number. Every change of it
// goes through its assignment, which tells the discretization that owns it, so that what is kept
// of the grid's size elsewhere (the cell reads of the layer files) is told too and never has to
// read the counts again to trust them. It cannot be copied: a copy would tell the owner of
// changes that are not its own; read it into a number instead.
class GridCount
{
public:
    explicit GridCount(ZModflowDiscretization* owner) : m_owner(owner) {}
    GridCount(const GridCount&) = delete;
    GridCount& operator=(const GridCount& other) { return *this = other.m_value; }
    GridCount& operator=(qint32 value)
    {
        if (value != m_value) {
            m_value = value;
            changed();
        }
        return *this;
    }
    operator qint32() const { return m_value; }

private:
    void changed();

    ZModflowDiscretization* m_owner;
    qint32 m_value = 0;
};
