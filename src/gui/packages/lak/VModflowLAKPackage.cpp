/*
 * Loads the lake data, builds the actors from it and reports whether that worked; the unload has
 * to follow the build.
 */
#include "gui/packages/lak/VModflowLAKPackage.h"

#include "core/model/ZModflowPackage.h"

VModflowLAKPackage::VModflowLAKPackage(ZModflowPackage& package, XItem* item, MapView* view)
    : VModflowPackage(package, item, view)
{
}

bool VModflowLAKPackage::Update(bool)
{
    loadForDrawing(true);
    const bool built = BuildActors();
    if (!isEdited() && m_package.loadedPeriod() != -2)
        m_package.UnloadData();
    return built;
}
