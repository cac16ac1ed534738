#pragma once

class ModelGrid;
class ModelPackageSet;
class ModelSelection;
class XModflowItem;
class ZFDModel;
class ZModflowData;
class ZObjectData;

// What the map styles and the canvas's command object reach of the active model of the
// selection they are given, in one place so that they do not depend on the model item's whole
// interface.
namespace ActiveModelAccess {

// The active model item; null when no model is active.
XModflowItem* item(const ModelSelection& selection);
// Its model object; null without an active model.
ZModflowData* model(const ModelSelection& selection);
// Its identity and times (the stored object), its grid and its package set; null without an
// active model.
ZFDModel* modelObject(const ModelSelection& selection);
ModelGrid* grid(const ModelSelection& selection);
ModelPackageSet* packages(const ModelSelection& selection);
// The active model's data object in edit mode; null when nothing is edited.
ZObjectData* editingData(const ModelSelection& selection);
// Draws again for a new view extent what keeps its size in pixels: the shapes of the package in
// edit (their markers) and, while the grid's georeference is edited, its outline and corner
// markers.
void redrawExtentMarks(const ModelSelection& selection);

}  // namespace ActiveModelAccess
