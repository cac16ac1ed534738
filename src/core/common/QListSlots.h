#pragma once

#include <QtGlobal>

// Whether a QList keeps its values side by side: one no larger than a pointer and movable is
// stored directly in the list's slots, which are pointer-sized (ints are not: each takes a slot).
// Such a list's values can then be handed on, or filled, as one block of memory.
template <class T>
constexpr bool qListValuesSideBySide = sizeof(T) == sizeof(void*) && !QTypeInfo<T>::isStatic;
