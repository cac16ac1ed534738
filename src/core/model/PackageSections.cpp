#include "model/PackageSections.h"

#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "model/ZModflowPackage.h"

ZModflowPackage& PackageSections::sectionsPackage()
{
    return dynamic_cast<ZModflowPackage&>(*this);
}

void PackageSections::ResetSectionCache()
{
    sectionsPackage().sectionRow = -1;
}

void PackageSections::ChangeRowSection(int period, int species, int oldRow, int newRow)
{
    const ZModflowData* model = sectionsPackage().model;
    const int nrow = model ? gridOf(model)->GetNumberOfRows() : 0;
    if (oldRow >= 0 && oldRow < nrow)
        SaveRowSection(period, species, oldRow, false);
    if (newRow >= 0 && newRow < nrow)
        LoadRowSection(period, species, newRow);
}

void PackageSections::ChangeColumnSection(int period, int species, int oldColumn, int newColumn)
{
    const ZModflowData* model = sectionsPackage().model;
    const int ncol = model ? gridOf(model)->GetNumberOfColumns() : 0;
    if (oldColumn >= 0 && oldColumn < ncol)
        SaveColumnSection(period, species, oldColumn, false);
    if (newColumn >= 0 && newColumn < ncol)
        LoadColumnSection(period, species, newColumn);
}

void PackageSections::ShowRowSection(int row, const SectionHighlight& highlight)
{
    const ZModflowData* model = sectionsPackage().model;
    if (!model || !highlight)
        return;
    LoadRowSection(gridOf(model)->currentStressPeriod, gridOf(model)->currentSpeciesIndex, row);
    highlight(sectionsPackage().rowSectionValues);
}

void PackageSections::ShowColumnSection(int column, const SectionHighlight& highlight)
{
    const ZModflowData* model = sectionsPackage().model;
    if (!model || !highlight)
        return;
    LoadColumnSection(gridOf(model)->currentStressPeriod, gridOf(model)->currentSpeciesIndex, column);
    highlight(sectionsPackage().columnSectionValues);
}
