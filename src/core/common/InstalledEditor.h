#pragma once

#include <utility>

// The editor of one type that the interface installs for the model library (a dialog behind a
// std::function); empty until installed. Every source naming the same Editor type reaches the
// same editor, so a package's editor type takes the package itself (and its own request) as
// its parameters: two packages never share one by accident.
template <class Editor>
class InstalledEditor
{
public:
    static Editor& get()
    {
        static Editor editor;
        return editor;
    }
    // Runs the installed editor; false while none is installed.
    template <class... Args>
    static bool run(Args&&... args)
    {
        return get() && get()(std::forward<Args>(args)...);
    }
};
