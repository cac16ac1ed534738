#pragma once

#include <functional>

class XItem;
class ZModflowData;

// What a finished or starting run of the model item does to the result maps under its "Maps"
// folder; the maps' area installs it at start-up. Without it the maps are left as they are.
struct ResultMapHooks
{
    // A transport run is about to rewrite the concentration files (false) or has written them
    // (true): a concentration map among the folder's children forgets or reads again its index.
    std::function<void(XItem& map, bool written)> concentrationFiles;
    // While on, the model's result maps read their files afresh even where period, step and
    // layer stay the same.
    std::function<void(const ZModflowData* model, bool on)> refreshingAfterRun;

    static ResultMapHooks& installed();
};
