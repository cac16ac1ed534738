#pragma once

// How an areal package's cell dialog shows one of its stored arrays: the array (its index among
// the package's arrays, the package's variable), the row's label (null: the words of the array's
// field name it) and the object names of the field and of its apply button. The field follows
// the array's kind.
struct ArealFieldForm
{
    int array = -1;
    const char* label = nullptr;
    const char* name = nullptr;
    const char* applyName = nullptr;
};
