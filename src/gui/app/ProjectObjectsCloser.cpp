/*
 * Holds one closer per process; calling it while empty throws std::bad_function_call.
 */
#include "gui/app/ProjectObjectsCloser.h"

std::function<void(GAppData&)>& projectObjectsCloser()
{
    static std::function<void(GAppData&)> closer;
    return closer;
}
