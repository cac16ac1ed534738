#include "app/GAppData.h"

#include "model/XModflowItem.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackage.h"

ZModflowPackage* GAppData::getEditedPackage() const
{
    ZModflowData* model = activeModel ? activeModel->model() : nullptr;
    return model ? model->editedPackage() : nullptr;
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
