/*
 * Decides who carries out an edit of a package's cells or shapes: an editor registered for its
 * kind, the value editor for cell arrays, or the package itself, tried in that order. Registration
 * fills static tables with a slot per kind, and each edit finds its slot through the package's
 * type. A separate flag per kind tells whether its cell editor also handles row and column
 * sections. The window is passed on to the editors, while the package's own operations do without
 * it.
 */
#include "gui/model/PackageRecordEdits.h"

#include "core/model/PackageSections.h"
#include "gui/model/ArrayValueEdits.h"
#include "core/model/PackageKindTable.h"
#include "core/model/ModelGrid.h"
#include "core/model/PackageShapes.h"
#include "core/model/ZModflowPackage.h"

#include <array>

namespace {

// Each function type gets its own static table, so cell editors and shape editors for the same
// kind do not overwrite each other.
template <class Editor>
std::array<Editor, PackageKindTable::kCount>& editors()
{
    static std::array<Editor, PackageKindTable::kCount> table;
    return table;
}

// Null stands for both an unknown type and an empty slot, so callers need only one test before
// they call the editor.
template <class Editor>
const Editor* editorOf(const ZModflowPackage& package)
{
    PackageKind kind;
    if (!PackageKindTable::kindOfType(package.m_Type, kind))
        return nullptr;
    const Editor& editor = editors<Editor>()[int(kind)];
    return editor ? &editor : nullptr;
}

bool isSection(CellEditPlace place)
{
    return place == CellEditPlace::RowSection || place == CellEditPlace::ColumnSection;
}

// The cell arrays' value editor, else the package's own operation, for a kind without an
// editor of the interface.
void editThroughPackage(ZModflowPackage& package, CellEditPlace place, int layer, int row, int column, QWidget* window,
                        const std::function<void()>& redrawView)
{
    // Array packages stop here whether or not the value was changed; a false result must not lead
    // on to the package's own operation.
    if (ArrayValueEdits::edits(package)) {
        if (ArrayValueEdits::editCell(package, place, layer, row, column, window) && redrawView && isSection(place))
            redrawView();
        return;
    }
    switch (place) {
    case CellEditPlace::CurrentCell:
        package.EditCurrentCell();
        break;
    case CellEditPlace::RowSection:
        // A package that returns no sections object has nothing to edit in a section, and the
        // request ends without effect.
        if (PackageSections* sections = package.sections())
            sections->EditRowSectionCell(redrawView, layer, row, column);
        break;
    case CellEditPlace::ColumnSection:
        if (PackageSections* sections = package.sections())
            sections->EditColumnSectionCell(redrawView, layer, row, column);
        break;
    case CellEditPlace::Reset:
        package.Reset();
        break;
    }
}

std::array<bool, PackageKindTable::kCount>& sectionTakers()
{
    // The braces start every flag at false, so a kind takes sections only once set says so.
    static std::array<bool, PackageKindTable::kCount> takers{};
    return takers;
}

}  // namespace

void PackageRecordEdits::set(PackageKind kind, const Editor& editor, bool takesSections)
{
    editors<Editor>()[int(kind)] = editor;
    sectionTakers()[int(kind)] = takesSections;
}

const PackageRecordEdits::Editor& PackageRecordEdits::of(PackageKind kind)
{
    return editors<Editor>()[int(kind)];
}

void PackageRecordEdits::setShapeEditor(PackageKind kind, const ShapeEditor& editor)
{
    editors<ShapeEditor>()[int(kind)] = editor;
}

const PackageRecordEdits::ShapeEditor& PackageRecordEdits::shapeEditorOf(PackageKind kind)
{
    return editors<ShapeEditor>()[int(kind)];
}

bool PackageRecordEdits::editsShapes(const ZModflowPackage& package)
{
    // Looks at registered editors only: a package that editShape would serve through its arrays or
    // its own shapes still gives false.
    return editorOf<ShapeEditor>(package) != nullptr;
}

void PackageRecordEdits::edit(ZModflowPackage& package, CellEditPlace place, int layer, int row, int column,
                            QWidget* window, const std::function<void()>& redrawView)
{
    PackageKind kind;
    const Editor* editor = editorOf<Editor>(package);
    // An editor whose kind does not take sections is passed over for those two places only: a
    // RowSection edit goes to the fallback, while CurrentCell still reaches the editor. kind is
    // read only after kindOfType has set it, so the order of these tests matters.
    if (!editor || (isSection(place) && PackageKindTable::kindOfType(package.m_Type, kind) && !sectionTakers()[int(kind)])) {
        editThroughPackage(package, place, layer, row, column, window, redrawView);
        return;
    }
    if ((*editor)(package, place, layer, row, column, window) && redrawView && isSection(place))
        redrawView();
}

void PackageRecordEdits::editCurrentCell(ZModflowPackage& package, QWidget* window)
{
    // The test comes before grid() is used, as the current cell is taken from the model's grid.
    if (!package.modelServices().belongsToModel())
        return;
    const ModelGrid& grid = package.grid();
    edit(package, CellEditPlace::CurrentCell, grid.currentLayer, grid.currentRow, grid.currentColumn, window);
}

void PackageRecordEdits::editShape(ZModflowPackage& package, bool polygon, QWidget* window)
{
    // The order gives a registered editor precedence over the array editor. The package's own
    // shapes come last, where polygon chooses between polygon and polyline data; with no shapes
    // object nothing happens.
    if (const ShapeEditor* editor = editorOf<ShapeEditor>(package))
        (*editor)(package, polygon, window);
    else if (ArrayValueEdits::edits(package))
        ArrayValueEdits::editShape(package, polygon, window);
    else if (PackageShapes* shapes = package.shapes(); shapes && polygon)
        shapes->EditPolygonData();
    else if (shapes)
        shapes->EditPolylineVertexData();
}
