#pragma once

#include "core/packages/mnw2/MNW2TestRecords.h"
#include "core/model/ZModflowData.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/base/BasicPackagesProject.h"

#include <QString>

// Packages whose stored names become file names, as the hostile-name tests store them.

// A well of one node at that column of the first row and layer, of a radius of 0.1 m, pumping a
// little in the first period.
inline MNW2Well pumpingWellOfOneNode(int column)
{
    MNW2Well well = byNodeWell("W1", {nodeAt(0, 0, column)}, {pumpingFrom(0, -1e-3)});
    well.LossType = MNW2Well::Thiem;
    well.Nodes[0].Rw = 0.1;
    return well;
}

// One lake over the middle cell of the model's first layer in the first period, whose bathymetry
// table the project stores under that name with that text; the package (owned by the model), null
// when it could not be stored.
inline ZModflowLAKPackage* lakeWithTable(ZModflowData& model, const QString& name, const QString& text)
{
    auto* lak = new ZModflowLAKPackage(model.packageParts(), nullptr);
    lak->Active = true;
    ZModflowLAKLake lake;
    lake.m_LakeName = "Pond";
    lake.m_TableUnit = 40;
    lake.m_TableFileName = name;
    lake.m_TableText = text;
    lak->m_Lakes = {{0, lake}};
    const int cells = model.GetNumberOfColumns() * model.GetNumberOfRows();
    lak->m_LKARR = filled(cells, 0.0);
    lak->m_LKARR[cells / 2] = 1.0;
    lak->m_BDLKNC = filled(cells, 0.1);
    lak->m_PN = filled(cells, 0.0);
    const bool stored = lak->SaveData(0, 0, -1) && lak->SaveLakesToDatabaseXML(0) && lak->SavePackageSettings();
    return stored ? lak : nullptr;
}
