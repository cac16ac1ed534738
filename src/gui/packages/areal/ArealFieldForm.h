#pragma once

// How an areal package's cell dialog shows one of its stored arrays: the array (its index among
// the package's arrays, the package's variable) and the object names of the field and of its
// apply button. The row's label, unit and tip are the words of the array's field; the field
// follows the array's kind.
struct ArealFieldForm
{
    int array = -1;
    const char* name = nullptr;
    const char* applyName = nullptr;
};
