#include "common/DataToolVariables.h"
#include "core/model/SmallGridProject.h"
#include "packages/ZModflowCHDPackage.h"
#include "packages/ZModflowDRNPackage.h"
#include "packages/ZModflowGHBPackage.h"
#include "packages/ZModflowRESPackage.h"
#include "packages/ZModflowWELPackage.h"

#include "app/GAppData.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList labelsOf(const ZObjectData::KeyLabelList& variables)
{
    QStringList labels;
    for (const auto& variable : variables)
        labels << variable.first;
    return labels;
}

// The data tools name each package's variables by the field each holds, as the package's forms
// name the field, the unit in the model's units (here metres and days).
TEST(PackageWords, TheDataToolsNameEachVariableByItsFieldInTheModelsUnits)
{
    GAppData appData;
    SmallGridProject project(1);
    ZModflowData& model = *project.model;
    model.lengthUnit = 1;
    model.timeUnit = 3;
    struct Case {
        const char* kind;
        std::function<ZModflowPackage*()> create;  // the package, owned by the model
        QStringList labels;
    };
    const Case cases[] = {
        {"WEL", [&] { return new ZModflowWELPackage(&model); },
         {"Flow Rate (Q) [m^3/d]", "Fluid Density (SEAWAT) [M/m^3]", "Parameter Number (PEST) [-]"}},
        {"CHD", [&] { return new ZModflowCHDPackage(&model); },
         {"Start Head (hs) [m]", "End Head (he) [m]", "Water Density (d) (SEAWAT) [M/m^3]"}},
        {"GHB", [&] { return new ZModflowGHBPackage(&model); },
         {"Boundary Conductance [m^2/d]", "Hydraulic Head on Boundary [m]", "GHB Elevation (SEAWAT) [m]",
          "Water Density at GHB (SEAWAT) [M/m^3]", "Parameter Number (PEST) [-]"}},
        {"DRN", [&] { return new ZModflowDRNPackage(&model); },
         {"Drain Conductance (Cd) [m^2/d]", "Drain Elevation (hd) [m]", "Elevation of Drain Bottom (SEAWAT) [m]",
          "Parameter Number (PEST) [-]"}},
        {"RES", [&] { return new ZModflowRESPackage(&model, nullptr); },
         {"Reservoir Number (IRES) [-]", "Land Surface Elevation (Bres) [m]",
          "Vertical Hydraulic Conductivity (HCres) [m/d]", "Reservoir Bed Thickness (Rbthck) [m]",
          "Layer Number (IRESL) [-]", "Parameter Number (PEST) [-]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ZModflowPackage* package = c.create();
        EXPECT_EQ(labelsOf(DataToolVariables::of(package)), c.labels);
        const ZObjectData::KeyLabelList imported = DataToolVariables::importedBy(package);
        ASSERT_FALSE(imported.isEmpty());
        EXPECT_FALSE(imported.constFirst().first.isEmpty()) << "the whole-record entry keeps the model's label";
        EXPECT_EQ(labelsOf(imported).mid(imported.size() - c.labels.size()), c.labels);
    }
}

}  // namespace
