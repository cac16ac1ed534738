/*
 * Turns the map view with the active model's grid, and always before a georeferenced grid is
 * placed in it.
 */
#include "gui/model/ModelMapRotation.h"

#include "gui/canvas/MapView.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"

void ModelMapRotation::follow(MapView& view)
{
    const ZModflowData* active = ZModflowData::liveModelWithId(view.session().activeModelId);
    if (!active)
        return;
    view.setRotation(view.rotationToolChecked ? active->gridLevelRotation() : PlaneRotation());
}

void ModelMapRotation::applyGeoreference(ZModflowData& model)
{
    // The cast gives null for a missing item too, so both cases skip the turn.
    auto* item = dynamic_cast<XModflowItem*>(model.modelItem());
    if (MapView* view = item ? item->mapView() : nullptr)
        follow(*view);
    model.ApplyGeoreference();
}
