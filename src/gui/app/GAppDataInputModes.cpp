#include "app/GAppData.h"

#include "model/XModflowItem.h"
#include "model/ModelPackageSet.h"
#include "model/ModelParts.h"
#include "model/ZModflowPackage.h"

ZModflowPackage* GAppData::getEditedPackage() const
{
    ZModflowData* model = activeModel ? activeModel->model() : nullptr;
    return model ? packagesOf(model)->editedPackage() : nullptr;
}

void GAppData::CBC_slot()
{
    if (activeModel)
        activeModel->setCBCMode();
}

void GAppData::Polyline_slot()
{
    if (activeModel)
        activeModel->setPolylineMode();
}

void GAppData::Polygon_slot()
{
    if (activeModel)
        activeModel->setPolygonMode();
}
