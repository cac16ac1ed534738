#pragma once

#include <memory>

class MapView;
class OSMTile;
class vtkActor;

// A tile on the map: its record and its textured quad.
class VOSMTile
{
public:
    explicit VOSMTile(OSMTile* tile);
    ~VOSMTile();
    VOSMTile(const VOSMTile&) = delete;
    VOSMTile& operator=(const VOSMTile&) = delete;

    // The quad over the tile's rectangle, a 500th of its width larger on every side so that
    // neighbours overlap, at the layer's depth, textured with the tile's pixels; turned and
    // scaled as the map view shows the map (as it is without one).
    void BuildActor(const MapView* view);

    vtkActor* actor = nullptr;
    std::unique_ptr<OSMTile> tile;
};
