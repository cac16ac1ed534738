#include "canvas/AppDataElevationHost.h"

#include "app/Preferences.h"
#include "app/ShellObjects.h"

#include "app/GAppData.h"
#include "canvas/MapView.h"
#include "canvas/XCanvas3D.h"
#include "widgets/XStatusBarLabels.h"

#include <QPointer>

namespace {

MapView* shownMap = nullptr;
QPointer<XStatusBarLabels> statusLabels;

}  // namespace

bool AppDataElevationHost::servicesReachable() const
{
    return shellOnline();
}

bool AppDataElevationHost::closing() const
{
    const ProjectSession* session = shellSession();
    return !session || session->closing;
}

bool AppDataElevationHost::metres() const
{
    return Preferences::orDefaults(shellPreferences()).gsElevationUnit == 1;
}

bool AppDataElevationHost::mouseOverMap() const
{
    return shownMap && shownMap->canvas() && shownMap->canvas()->m_mouseInside;
}

void AppDataElevationHost::setMapView(MapView* view) { shownMap = view; }

void AppDataElevationHost::setStatusLabels(XStatusBarLabels* labels) { statusLabels = labels; }

ZElevation* AppDataElevationHost::createElevation()
{
    auto* elevation = new ZElevation(
        shellSession() ? ElevationServiceSettings::read(GAppData::settingsFile()) : ElevationServiceSettings(),
        std::make_shared<AppDataElevationHost>());
    if (statusLabels)
        QObject::connect(elevation, &ZElevation::ElevationText, statusLabels.data(), &XStatusBarLabels::SetElevation);
    return elevation;
}
