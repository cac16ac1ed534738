/*
 * Reaches from a selection to its active model item and on to the parts of that item. A null at
 * one step is passed on as the result, so callers test only what they asked for. Nothing is
 * cached: each call asks the selection again and follows a change of the active model.
 */
#include "gui/model/ActiveModelAccess.h"

#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelPackageSet.h"
#include "gui/model/VModflowGrid.h"
#include "gui/model/XModflowGridItem.h"
#include "core/model/ZModflowPackage.h"

namespace ActiveModelAccess {

XModflowItem* item(const ModelSelection& selection) { return selection.activeModel(); }

ZModflowData* model(const ModelSelection& selection)
{
    XModflowItem* active = item(selection);
    return active ? active->model() : nullptr;
}

ZFDModel* modelObject(const ModelSelection& selection)
{
    XModflowItem* active = item(selection);
    return active ? active->modelObject() : nullptr;
}

ModelGrid* grid(const ModelSelection& selection)
{
    XModflowItem* active = item(selection);
    return active ? active->modelGrid() : nullptr;
}

ModelPackageSet* packages(const ModelSelection& selection)
{
    XModflowItem* active = item(selection);
    return active ? active->modelPackages() : nullptr;
}

ZObjectData* editingData(const ModelSelection& selection)
{
    ModelPackageSet* set = packages(selection);
    return set ? set->editingData : nullptr;
}

// The two blocks are independent: shapes of an edited package and marks of a georeference edit are
// each redrawn when present.
void redrawExtentMarks(const ModelSelection& selection)
{
    if (ZModflowPackage* package = ZObjectData::packageOf(editingData(selection))) {
        package->DrawPolylines();
        package->DrawPolygons();
    }
    if (XModflowItem* active = item(selection); active && active->IsGeoreferenceEditing())
        if (XModflowGridItem* grid = active->gridItem(); grid && grid->grid()) {
            // A shift of (0, 0) draws the outline where the grid lies.
            grid->grid()->DrawShiftedOutline(false, ZPoint2D(0, 0));
            grid->grid()->DrawCornerMarkers();
        }
}

}  // namespace ActiveModelAccess
