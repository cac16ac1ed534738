#pragma once

#include <QList>
#include <QtGlobal>

// Whether a QList keeps its values side by side: one no larger than a pointer and movable is
// stored directly in the list's slots, which are pointer-sized (ints are not: each takes a slot).
// Such a list's values can then be handed on, or filled, as one block of memory.
template <class T>
constexpr bool qListValuesSideBySide = sizeof(T) == sizeof(void*) && !QTypeInfo<T>::isStatic;

// A list of count copies of the value. QList has no sized construction, and appending the values
// one call at a time costs more than reading them: the list is doubled onto itself instead (its
// slots copied as one block) and the value added for each set bit of the count, highest first.
template <class T>
QList<T> qListOfSize(int count, const T& value = T())
{
    QList<T> list;
    if (count <= 0)
        return list;
    list.reserve(count);
    for (int bit = 30; bit >= 0; --bit) {
        list += list;
        if (count >> bit & 1)
            list.append(value);
    }
    return list;
}
