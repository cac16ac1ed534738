/*
 * Answers the elevation look-up's questions from gAppData, read anew at each call, and creates the
 * look-up itself. Without application data the program counts as offline, closing and using
 * metres.
 */
#include "common/AppDataElevationHost.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "common/MapView.h"
#include "common/XCanvas3D.h"
#include "common/XStatusBarLabels.h"

bool AppDataElevationHost::servicesReachable() const { return gAppData && gAppData->online; }

bool AppDataElevationHost::closing() const { return !gAppData || gAppData->closing; }

bool AppDataElevationHost::metres() const { return !gAppData || gAppData->gsElevationUnit == 1; }

bool AppDataElevationHost::mouseOverMap() const
{
    return gAppData && gAppData->mapView().canvas() && gAppData->mapView().canvas()->m_mouseInside;
}

ZElevation* AppDataElevationHost::createElevation()
{
    auto* elevation = new ZElevation(
        gAppData ? ElevationServiceSettings::read(gAppData->settingsFilePath()) : ElevationServiceSettings(),
        std::make_shared<AppDataElevationHost>());
    // Without status labels the look-up is still returned, but its text is connected to nothing.
    if (gAppData && gAppData->statusLabels)
        QObject::connect(elevation, &ZElevation::ElevationText, gAppData->statusLabels,
                         &XStatusBarLabels::SetElevation);
    return elevation;
}
