#pragma once

#include <functional>

class GAppData;

// Empties the docks and the object tree of the closing project and resets the folders' states;
// installed at start-up, because the tree and its docks stand above the application data.
// Without one, GAppData::closeProject resets the folders' states only.
std::function<void(GAppData&)>& projectObjectsCloser();
