#pragma once

#include "core/model/CellEditPlace.h"
#include "core/model/PackageKind.h"

#include <functional>

class QWidget;
class ZModflowPackage;

// The interface's own editors of a package's records and shape values, one of each per kind
// whose records it edits in a dialog of its own (the list packages; their rows of
// PackageInterfaces name them). The map's current cell, the section windows, the Data menu's
// Reset and the shapes' "Edit Polygon Data" and "Edit Vertex Data" edit through here: the
// editor asks the package for the records or values, shows them and hands the edited ones
// back; a cell array edits in the value editor (ArrayValueEdits), and a kind without an editor
// here through the package's own operation.
class PackageRecordEdits
{
public:
    // True when the person accepted the edit; its dialogs open over `window` (none: they stand
    // on their own).
    using Editor = std::function<bool(ZModflowPackage& package, CellEditPlace place, int layer, int row, int column,
                                      QWidget* window)>;
    // The picked polygon's values (polygon) or the picked polyline vertex's.
    using ShapeEditor = std::function<bool(ZModflowPackage& package, bool polygon, QWidget* window)>;

    // An editor that does not take the section windows' cells (takesSections false) leaves them
    // to the package's own operation.
    static void set(PackageKind kind, const Editor& editor, bool takesSections = true);
    static const Editor& of(PackageKind kind);
    static void setShapeEditor(PackageKind kind, const ShapeEditor& editor);
    static const ShapeEditor& shapeEditorOf(PackageKind kind);
    // Whether the package's kind has a shape editor here.
    static bool editsShapes(const ZModflowPackage& package);
    // The edit at `place` (a Reset edits the model's current cell), its dialogs over `window`;
    // redrawView, a section window's, is called after an accepted edit.
    static void edit(ZModflowPackage& package, CellEditPlace place, int layer, int row, int column, QWidget* window,
                     const std::function<void()>& redrawView = {});
    // The edit of the model's current cell ("Cell-By-Cell Tool"), and the Data menu's Reset.
    static void editCurrentCell(ZModflowPackage& package, QWidget* window);
    static void reset(ZModflowPackage& package, QWidget* window) { edit(package, CellEditPlace::Reset, 0, 0, 0, window); }
    // The values of the picked polygon, or of the picked polyline vertex.
    static void editShape(ZModflowPackage& package, bool polygon, QWidget* window);
};
