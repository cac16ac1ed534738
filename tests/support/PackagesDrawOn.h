#pragma once

// For a test with application data but no shell: while one lives, the packages the model
// library makes draw on the given map view, as they draw on the shell's in the program.
#include "gui/canvas/MapView.h"
#include "gui/shell/InterfaceServices.h"

namespace testsupport {

class PackagesDrawOn
{
public:
    explicit PackagesDrawOn(MapView& view) : m_view(view) { InterfaceServices::drawPackagesOn(view); }
    ~PackagesDrawOn() { InterfaceServices::stopDrawingPackagesOn(m_view); }
    PackagesDrawOn(const PackagesDrawOn&) = delete;
    PackagesDrawOn& operator=(const PackagesDrawOn&) = delete;

private:
    MapView& m_view;
};

}  // namespace testsupport
