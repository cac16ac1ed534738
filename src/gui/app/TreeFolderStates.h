#pragma once

#include <array>

// Expanded and switched-on states of the object tree's eight top-level folders, by slot: models,
// my places, shapefiles, base maps, captions, images, raster maps, views. The project's global
// data keeps them; the object tree's folders record and restore theirs here.
struct TreeFolderStates {
    std::array<bool, 8> open{};
    std::array<bool, 8> on{};
};
