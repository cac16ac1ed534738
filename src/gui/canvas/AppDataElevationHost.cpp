/*
 * Answers the elevation look-up's questions from the shell's parts at each call, so a changed unit
 * or closing flag counts at once.
 */
#include "gui/canvas/AppDataElevationHost.h"

#include "gui/app/ShellParts.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/widgets/XStatusBarLabels.h"

bool AppDataElevationHost::servicesReachable() const { return m_parts.online; }

bool AppDataElevationHost::closing() const { return m_parts.session.closing; }

bool AppDataElevationHost::metres() const { return m_parts.preferences.gsElevationUnit == 1; }

bool AppDataElevationHost::mouseOverMap() const
{
    const XCanvas3D* canvas = m_parts.mapView.canvas();
    // Before a canvas exists the mouse counts as outside the map.
    return canvas && canvas->m_mouseInside;
}

ZElevation* AppDataElevationHost::createElevation(const ShellParts& parts)
{
    // The host keeps a reference to the parts, not a copy, so they must outlive it.
    auto* elevation = new ZElevation(ElevationServiceSettings::read(parts.settingsFile),
                                     std::make_shared<AppDataElevationHost>(parts));
    // Without a canvas or labels the look-up is still returned, its text unconnected.
    if (XStatusBarLabels* labels = parts.mapView.canvas() ? parts.mapView.canvas()->statusLabels() : nullptr)
        QObject::connect(elevation, &ZElevation::ElevationText, labels, &XStatusBarLabels::SetElevation);
    return elevation;
}
