#pragma once

class ModelGrid;
class ModelResultHooks;
class ModelSessionLink;
class ModflowFileModel;
class ZFDModel;
class ZModflowData;
struct ModflowRunSettings;

// What a contour map reads of its model, every part null for a map of no model: the model's
// identity (the id its stored arrays are kept under, its date and animation state), its grid, its
// run settings (HDRY and HNOFLOW mark the cells without head), its result readers, its session
// link (preferences, whether the project is geographic) and the face written arrays take their
// format from.
struct ContourModelParts {
    ZFDModel* identity = nullptr;
    ModelGrid* grid = nullptr;
    const ModflowRunSettings* runSettings = nullptr;
    ModelResultHooks* results = nullptr;
    const ModelSessionLink* session = nullptr;
    const ModflowFileModel* fileModel = nullptr;

    bool isSet() const { return grid != nullptr; }
    // The parts of `model`, as the map's tree item hands them; none of a null model.
    static ContourModelParts of(ZModflowData* model);
};
