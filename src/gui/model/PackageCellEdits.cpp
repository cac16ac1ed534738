/*
 * Routes the edit of one package cell either to an editor registered for the package's kind or to
 * the package's own operations. The registered editors sit in one static table with a slot per
 * kind; set fills a slot, and edit finds it through the package's type. editCurrentCell takes the
 * cell from the model and then goes the same way.
 */
#include "model/PackageCellEdits.h"

#include "model/PackageKindTable.h"
#include "model/ZModflowData.h"
#include "model/ZModflowPackage.h"

#include <array>

namespace {

std::array<PackageCellEdits::Editor, PackageKindTable::kCount>& editors()
{
    static std::array<PackageCellEdits::Editor, PackageKindTable::kCount> table;
    return table;
}

// The package's own operation for a kind without an editor of the interface.
void editThroughPackage(ZModflowPackage& package, CellEditPlace place, int layer, int row, int column,
                        const std::function<void()>& redrawView)
{
    switch (place) {
    case CellEditPlace::CurrentCell:
        package.EditCurrentCell();
        break;
    case CellEditPlace::RowSection:
        package.EditRowSectionCell(redrawView, layer, row, column);
        break;
    case CellEditPlace::ColumnSection:
        package.EditColumnSectionCell(redrawView, layer, row, column);
        break;
    case CellEditPlace::Reset:
        package.Reset();
        break;
    }
}

}  // namespace

void PackageCellEdits::set(PackageKind kind, const Editor& editor)
{
    editors()[int(kind)] = editor;
}

const PackageCellEdits::Editor& PackageCellEdits::of(PackageKind kind)
{
    return editors()[int(kind)];
}

void PackageCellEdits::edit(ZModflowPackage& package, CellEditPlace place, int layer, int row, int column,
                            const std::function<void()>& redrawView)
{
    PackageKind kind;
    const Editor* editor = PackageKindTable::kindOfType(package.m_Type, kind) ? &of(kind) : nullptr;
    // Falls back in two cases: the kind table does not know the type, which leaves the pointer
    // null, or the kind's slot still holds an empty function.
    if (!editor || !*editor) {
        editThroughPackage(package, place, layer, row, column, redrawView);
        return;
    }
    // The editor runs first, so a false result or an empty redrawView leaves the section as it was
    // drawn.
    if ((*editor)(package, place, layer, row, column) && redrawView
        && (place == CellEditPlace::RowSection || place == CellEditPlace::ColumnSection))
        redrawView();
}

void PackageCellEdits::editCurrentCell(ZModflowPackage& package)
{
    // Without a model there is no current cell, so nothing is edited.
    if (const ZModflowData* model = package.model)
        edit(package, CellEditPlace::CurrentCell, model->currentLayer, model->currentRow, model->currentColumn);
}
