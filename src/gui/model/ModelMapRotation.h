#pragma once

class MapView;
class ZModflowData;

// The map's turn with the active model's grid: while the Rotation Tool is down the map turns
// so that the active model's rows lie level; with the tool up it is not turned. The map view
// holds the rotation and the tool's state; the models are given the view's rotation.
class ModelMapRotation
{
public:
    // Turns the view as the active model's grid asks; nothing changes without an open active
    // model.
    static void follow(MapView& view);
    // A model's georeference applied: the map turns first (the model's new placement may turn
    // it), then the model's grid follows its georeference in the turned map. Without a view of
    // its item the model's grid follows alone.
    static void applyGeoreference(ZModflowData& model);
};
