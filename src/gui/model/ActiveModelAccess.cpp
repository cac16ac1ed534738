#include "model/ActiveModelAccess.h"

#include "model/ModelSelection.h"
#include "model/XModflowItem.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"
#include "model/VModflowGrid.h"
#include "model/XModflowGridItem.h"
#include "model/ZModflowPackage.h"

namespace ActiveModelAccess {

XModflowItem* item(const ModelSelection& selection) { return selection.activeModel(); }

ZModflowData* model(const ModelSelection& selection)
{
    XModflowItem* active = item(selection);
    return active ? active->model() : nullptr;
}

ZObjectData* editingData(const ModelSelection& selection)
{
    ZModflowData* data = model(selection);
    return data ? packagesOf(data)->editingData : nullptr;
}

void redrawExtentMarks(const ModelSelection& selection)
{
    if (ZModflowPackage* package = ZObjectData::packageOf(editingData(selection))) {
        package->DrawPolylines();
        package->DrawPolygons();
    }
    if (XModflowItem* active = item(selection); active && active->IsGeoreferenceEditing())
        if (XModflowGridItem* grid = active->gridItem(); grid && grid->grid()) {
            grid->grid()->DrawShiftedOutline(false, ZPoint2D(0, 0));
            grid->grid()->DrawCornerMarkers();
        }
}

}  // namespace ActiveModelAccess
