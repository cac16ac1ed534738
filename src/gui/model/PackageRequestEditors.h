#pragma once

#include "gui/model/PackageRecordEdits.h"
#include "core/model/ZModflowPackage.h"

#include <functional>

// Editors of PackageRecordEdits for the kinds whose package offers an edit as a request: the
// interface asks the package for the request (cellEditRequest, shapeEditRequest; none when the
// package has nothing to edit there), shows it in the kind's dialog over the window the edit is
// handed and, after OK, hands it back
// (applyCellEdit, applyShapeEdit).
template <class Package, class Request>
using RequestDialog = std::function<bool(Package&, Request&, QWidget* parent)>;

template <class Package, class Request>
PackageRecordEdits::Editor requestCellEditor(const RequestDialog<Package, Request>& dialog)
{
    return [dialog](ZModflowPackage& edited, CellEditPlace place, int layer, int row, int column, QWidget* window) {
        auto* package = dynamic_cast<Package*>(&edited);
        if (!package)
            return false;
        auto request = package->cellEditRequest(place, layer, row, column);
        if (!request || !dialog(*package, *request, window))
            return false;
        package->applyCellEdit(*request);
        return true;
    };
}

template <class Package, class Request>
PackageRecordEdits::ShapeEditor requestShapeEditor(const RequestDialog<Package, Request>& dialog)
{
    return [dialog](ZModflowPackage& edited, bool polygon, QWidget* window) {
        auto* package = dynamic_cast<Package*>(&edited);
        if (!package)
            return false;
        auto request = package->shapeEditRequest(polygon);
        if (!request || !dialog(*package, *request, window))
            return false;
        package->applyShapeEdit(*request);
        return true;
    };
}
