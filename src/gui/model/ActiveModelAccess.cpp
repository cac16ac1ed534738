#include "model/ActiveModelAccess.h"

#include "app/GAppData.h"
#include "model/ModelSelection.h"
#include "model/XModflowItem.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"
#include "model/VModflowGrid.h"
#include "model/XModflowGridItem.h"
#include "model/ZModflowPackage.h"

namespace ActiveModelAccess {

XModflowItem* item()
{
    return ModelSelection::instance().activeModel();
}

ZModflowData* model()
{
    XModflowItem* active = item();
    return active ? active->model() : nullptr;
}

ZObjectData* editingData()
{
    ZModflowData* data = model();
    return data ? packagesOf(data)->editingData : nullptr;
}

void redrawExtentMarks()
{
    if (ZModflowPackage* package = ZObjectData::packageOf(editingData())) {
        package->DrawPolylines();
        package->DrawPolygons();
    }
    if (XModflowItem* active = item(); active && active->IsGeoreferenceEditing())
        if (XModflowGridItem* grid = active->gridItem(); grid && grid->grid()) {
            grid->grid()->DrawShiftedOutline(false, ZPoint2D(0, 0));
            grid->grid()->DrawCornerMarkers();
        }
}

}  // namespace ActiveModelAccess
