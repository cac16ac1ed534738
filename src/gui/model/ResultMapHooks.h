#pragma once

#include <QString>

#include <functional>

class XItem;

// What a finished or starting run of the model item does to the result maps under its "Maps"
// folder; the maps' area installs it at start-up. Without it the maps are left as they are.
struct ResultMapHooks
{
    // A transport run is about to rewrite the concentration files (false) or has written them
    // (true): a concentration map among the folder's children forgets or reads again its index.
    // Files a flow run removes for good come with the words of why (goneNote), which the map
    // shows until a transport run writes them again.
    std::function<void(XItem& map, bool written, const QString& goneNote)> concentrationFiles;

    static ResultMapHooks& installed();
};
