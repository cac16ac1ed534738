#pragma once

#include "gui/app/GAppData.h"
#include "gui/app/ShellParts.h"
#include "gui/model/ModelSelection.h"
#include "gui/shell/InterfaceServices.h"

// What the program's shell owns for its run: the application data (the project session, the
// preferences, the engine programs, the map view), the model selection, and the parts of both it
// hands to the main window and what that builds (ShellParts). main() makes one before the main
// window and the interface tests make theirs the same way; it outlives the window and its tree.
// The packages the model library makes while it lives draw on its map view.
class Shell
{
public:
    Shell() { InterfaceServices::drawPackagesOn(m_data.mapView()); }
    ~Shell() { InterfaceServices::stopDrawingPackagesOn(m_data.mapView()); }
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    GAppData& data() { return m_data; }
    ModelSelection& selection() { return m_selection; }
    ShellParts& parts() { return m_parts; }

private:
    GAppData m_data;
    ModelSelection m_selection;
    ShellParts m_parts{m_data, m_selection};
};
