/*
 * Moves and highlights row and column sections on top of the virtual load and save methods that a
 * concrete package overrides. The loaded values live in the package, not here, so each load must
 * come before the values are read.
 */
#include "core/model/PackageSections.h"

#include "core/model/ModelGrid.h"
#include "core/model/ZModflowPackage.h"

ZModflowPackage& PackageSections::sectionsPackage()
{
    // The cast goes sideways to another base of the same object and throws std::bad_cast if the
    // object is not a ZModflowPackage.
    return dynamic_cast<ZModflowPackage&>(*this);
}

void PackageSections::ResetSectionCache()
{
    sectionsPackage().setSectionRow(-1);
}

void PackageSections::ChangeRowSection(int period, int species, int oldRow, int newRow)
{
    const ZModflowPackage& package = sectionsPackage();
    const int nrow = package.grid().GetNumberOfRows();
    // The old row is saved before the new one is loaded into the same buffer. With 10 rows, moving
    // from -1 to 3 only loads, and moving from 3 to 10 only saves.
    if (oldRow >= 0 && oldRow < nrow)
        SaveRowSection(period, species, oldRow, false);
    if (newRow >= 0 && newRow < nrow)
        LoadRowSection(period, species, newRow);
}

void PackageSections::ChangeColumnSection(int period, int species, int oldColumn, int newColumn)
{
    const ZModflowPackage& package = sectionsPackage();
    const int ncol = package.grid().GetNumberOfColumns();
    if (oldColumn >= 0 && oldColumn < ncol)
        SaveColumnSection(period, species, oldColumn, false);
    if (newColumn >= 0 && newColumn < ncol)
        LoadColumnSection(period, species, newColumn);
}

void PackageSections::ShowRowSection(int row, const SectionHighlight& highlight)
{
    ZModflowPackage& package = sectionsPackage();
    // Without a callback nothing is loaded, so the present section stays.
    if (!highlight)
        return;
    LoadRowSection(package.grid().currentStressPeriod, package.grid().currentSpeciesIndex, row);
    highlight(package.rowSectionValues());
}

void PackageSections::ShowColumnSection(int column, const SectionHighlight& highlight)
{
    ZModflowPackage& package = sectionsPackage();
    if (!highlight)
        return;
    LoadColumnSection(package.grid().currentStressPeriod, package.grid().currentSpeciesIndex, column);
    highlight(package.columnSectionValues());
}
