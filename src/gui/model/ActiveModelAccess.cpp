#include "model/ActiveModelAccess.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "model/ModelSelection.h"
#include "model/XModflowItem.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"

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

}  // namespace ActiveModelAccess
