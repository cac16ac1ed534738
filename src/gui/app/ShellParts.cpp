/*
 * Binds references into the application data and the selection, which must both outlive the parts;
 * the settings path is held by value.
 */
#include "gui/app/ShellParts.h"

#include "gui/app/GAppData.h"

ShellParts::ShellParts(GAppData& data, ModelSelection& modelSelection)
    : session(data.session()), preferences(data.preferences()), engines(data.engines), online(data.online),
      mapView(data.mapView()), selection(modelSelection),
      settingsFile(data.settingsFilePath())
{
}
