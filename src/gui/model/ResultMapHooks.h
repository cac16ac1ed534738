#pragma once

#include <functional>

class XItem;

// What a finished or starting run of the model item does to the result maps under its "Maps"
// folder; the maps' area installs it at start-up. Without it the maps are left as they are.
struct ResultMapHooks
{
    // A transport run is about to rewrite the concentration files (false) or has written them
    // (true): a concentration map among the folder's children forgets or reads again its index.
    std::function<void(XItem& map, bool written)> concentrationFiles;

    static ResultMapHooks& installed();
};
