/*
 * Each slot switches the active model into one input mode, and does nothing while no model is
 * active.
 */
#include "app/GAppData.h"

#include "model/XModflowItem.h"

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
