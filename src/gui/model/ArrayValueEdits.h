#pragma once

#include "model/CellEditPlace.h"

#include <functional>

struct ArrayValueEdit;
class QWidget;
class ZModflowPackage;

// The value edits of the cell arrays (an aquifer property, or two edited together with their
// parameter numbers): the interface asks the array for the request (cellEditRequest,
// shapeEditRequest), shows it in the value editor or the two-value editor and, after OK, hands
// it back (applyCellEdit, applyShapeEdit); a polygon's Apply button reaches the array's
// previewShapeEdit while the editor is open.
class ArrayValueEdits
{
public:
    // Whether the package is a cell array edited here.
    static bool edits(const ZModflowPackage& package);
    // True when the person accepted and cells took the value; the editor opens over `window`.
    static bool editCell(ZModflowPackage& package, CellEditPlace place, int layer, int row, int column,
                         QWidget* window);
    static bool editShape(ZModflowPackage& package, bool polygon, QWidget* window);
    // The editor of a request over `window`: one value in the value editor, two in the two-value
    // editor; the typed values and the scope go into the request. False when the person cancels.
    static bool ask(ArrayValueEdit& edit, QWidget* window,
                    const std::function<void(int which, double value)>& preview = {});
};
