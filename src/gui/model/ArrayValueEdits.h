#pragma once

#include "core/model/CellEditPlace.h"

#include <functional>

struct ArrayValueEdit;
class QString;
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
    // True when the person accepted and cells took the value; the editor opens over `window`
    // and keeps its place in the package's settings file (packageSettingsFile).
    static bool editCell(ZModflowPackage& package, CellEditPlace place, int layer, int row, int column,
                         QWidget* window);
    static bool editShape(ZModflowPackage& package, bool polygon, QWidget* window);
    // The editor of a request over `window`, keeping its place in `settingsFile`: one value in
    // the value editor, two in the two-value editor; the typed values and the scope go into the
    // request. False when the person cancels.
    static bool ask(ArrayValueEdit& edit, QWidget* window, const QString& settingsFile,
                    const std::function<void(int which, double value)>& preview = {});
};
