#pragma once

#include "core/model/CellEditPlace.h"

namespace testsupport {

// One edit as the interface makes it of a package that offers its edits as requests: the
// package's request, `editor(package, request)` in the dialog's place (false: cancelled) and the
// accepted request handed back. False when the package offered nothing or the edit was cancelled.
template <class Package, class Editor>
bool editCell(Package& package, CellEditPlace place, Editor&& editor, int layer = 0, int row = 0, int column = 0)
{
    auto request = package.cellEditRequest(place, layer, row, column);
    if (!request || !editor(package, *request))
        return false;
    package.applyCellEdit(*request);
    return true;
}

// The same for the picked polygon (polygon) or polyline vertex.
template <class Package, class Editor>
bool editShape(Package& package, bool polygon, Editor&& editor)
{
    auto request = package.shapeEditRequest(polygon);
    if (!request || !editor(package, *request))
        return false;
    package.applyShapeEdit(*request);
    return true;
}

}  // namespace testsupport
