#include "common/DataToolVariables.h"
#include "core/packages/MNW2TestRecords.h"
#include "core/packages/ReservoirTestRecords.h"
#include "gui/packages/PackageRowProject.h"
#include "packages/ZModflowCHDPackage.h"
#include "packages/ZModflowDRNPackage.h"
#include "packages/ZModflowGHBPackage.h"
#include "packages/ZModflowHFBPackage.h"
#include "packages/ZModflowRIVPackage.h"
#include "packages/ZModflowLAKPackage.h"
#include "packages/ZModflowMNW1Package.h"
#include "packages/ZModflowMNW2Package.h"
#include "packages/ZModflowRCHPackage.h"
#include "packages/ZModflowRESPackage.h"
#include "packages/ZModflowSFR2Package.h"
#include "packages/ZModflowWELPackage.h"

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
class PackageWords : public PackageRowProject
{
};

TEST_F(PackageWords, TheDataToolsNameEachVariableByItsFieldInTheModelsUnits)
{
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
        {"RIV", [&] { return new ZModflowRIVPackage(&model); },
         {"Riverbed Conductance (Criv) [m^2/d]", "River Stage (hriv) [m]", "Elevation of the Riverbed Bottom (Briv) [m]",
          "Thickness of Riverbed Sediments (SEAWAT) [m]", "River Water Density (SEAWAT) [M/m^3]",
          "Parameter Number (PEST) [-]"}},
        {"HFB", [&] { return new ZModflowHFBPackage(&model); }, {"Hydraulic Characteristic", "Parameter Number (PEST) [-]"}},
        {"RES", [&] { return new ZModflowRESPackage(&model, nullptr); },
         {"Reservoir Number (IRES) [-]", "Land Surface Elevation (Bres) [m]",
          "Vertical Hydraulic Conductivity (HCres) [m/d]", "Reservoir Bed Thickness (Rbthck) [m]",
          "Layer Number (IRESL) [-]", "Parameter Number (PEST) [-]"}},
        // Their leakance was once given as a length.
        {"LAK", [&] { return new ZModflowLAKPackage(&model, nullptr); },
         {"Lake Number (LKARR) [-]", "Lakebed Leakance (BDLKNC) [1/d]", "Parameter Number (PEST) [-]"}},
        {"MNW2", [&] { return new ZModflowMNW2Package(&model, nullptr); }, {"Injection/Extraction Rate (QDes) [m^3/d]"}},
        {"MNW1", [&] { return new ZModflowMNW1Package(&model); }, {"Desired Rate (Qdes) [m^3/d]"}},
        {"RCH", [&] { return new ZModflowRCHPackage(&model, nullptr); },
         {"Recharge Flux (RECH) [m/d]", "Layer Indicator (IRCH) [-]", "Parameter Number (PEST) [-]"}},
        {"SFR2", [&] { return new ZModflowSFR2Package(&model, nullptr); },
         {"RCHLEN [m]", "SLOPE [-]", "STRTOP [m]", "STRTHICK [m]", "STRHC1 [m/d]", "THTS [-]", "THTI [-]", "EPS [-]",
          "UHC [m/d]", "GAGE [-]", "PN [-]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ZModflowPackage* package = c.create();
        EXPECT_EQ(labelsOf(DataToolVariables::of(package)).join(" | ").toStdString(), c.labels.join(" | ").toStdString());
        const ZObjectData::KeyLabelList imported = DataToolVariables::importedBy(package);
        ASSERT_FALSE(imported.isEmpty());
        EXPECT_FALSE(imported.constFirst().first.isEmpty()) << "the whole-record entry keeps the model's label";
        EXPECT_EQ(labelsOf(imported).mid(imported.size() - c.labels.size()), c.labels);
    }
}

// Two default records of `Record` at column 3 of the first row and layer.
template <class Record, class Package>
ZModflowPackage* withRecordAtColumn3(Package* package)
{
    Record record;
    record.Layer = 0;
    record.Row = 0;
    record.Column = 2;
    package->m_Cells = {record, record};
    return package;
}

// The list kinds whose heading and instance rows the model leaves unnamed take the kind's captions.
TEST_F(PackageWords, TheListKindsHeadingsAndInstancesAreNamedByKind)
{
    struct Case {
        ZModflowPackage* package;
        const char* heading;   // at column 3, then at column 1 over "None"
        const char* instance;  // each record's row, numbered from 1
    };
    const Case cases[] = {
        {withRecordAtColumn3<ZModflowWell>(new ZModflowWELPackage(&model)), "Wells at [1, 1, %1]", "Instance #%1"},
        {withRecordAtColumn3<ZModflowCHDCell>(new ZModflowCHDPackage(&model)), "CHD at [1, 1, %1]", "Instance #%1"},
        {withRecordAtColumn3<ZModflowGHBCell>(new ZModflowGHBPackage(&model)), "GHB at [1, 1, %1]", "Instance #%1"},
        {withRecordAtColumn3<ZModflowDRNCell>(new ZModflowDRNPackage(&model)), "DRN at [1, 1, %1]", "Instance %1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const QStringList rows = propertyRowLabels(c.package, 2);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first(), QString(c.heading).arg(3));
        EXPECT_EQ(rows.at(1), QString(c.instance).arg(1));
        EXPECT_EQ(rows.at(rows.size() / 2 + 1), QString(c.instance).arg(2)) << qPrintable(rows.join(" | "));
        EXPECT_EQ(propertyRowLabels(c.package, 0), QStringList({QString(c.heading).arg(1), "None"}));
    }
}

// The property table names a cell's heading, its instances and the values of the kinds whose
// rows the model leaves unnamed, by the kind, in the model's units (here feet and seconds).
TEST_F(PackageWords, ThePropertyTableNamesTheHeadingInstancesAndValuesByKind)
{
    model.lengthUnit = 0;
    model.timeUnit = 0;
    auto* res = new ZModflowRESPackage(&model, nullptr);
    res->m_cells = {reservoirTestCell(0, 0, 2, 1, 95)};
    res->updateCellIndices();
    auto* lak = new ZModflowLAKPackage(&model, nullptr);
    lak->m_LKARR = {0, 0, 3, 0, 0};
    lak->m_BDLKNC = {0, 0, 0.5, 0, 0};
    lak->m_PN = {0, 0, 0, 0, 0};
    auto* mnw = new ZModflowMNW2Package(&model, nullptr);
    mnw->wells = {byNodeWell("First", {nodeAt(0, 0, 2)}, {pumpingFrom(0, -12.5)})};
    auto* mnw1 = new ZModflowMNW1Package(&model);
    ZModflowMNW1Cell node(0, 2, 0);
    node.UseQCutPercentage = false;  // the rate limits as rates
    mnw1->m_Cells = {node};

    struct Case {
        ZModflowPackage* package;
        QStringList atTheWell;  // the rows' labels at column 3
        const char* elsewhere;  // the heading at column 1
    };
    const Case cases[] = {
        {res,
         {"Reservoir at [1, 3]", "Reservoir Number (IRES) [-]", "Land Surface Elevation (Bres) [ft]",
          "Vertical Hydraulic Conductivity (HCres) [ft/s]", "Reservoir Bed Thickness (Rbthck) [ft]",
          "Parameter Number (PEST) [-]", "Connected to", "Concentration (MT3D/SEAWAT) [M/ft^3]"},
         "Reservoir at [1, 1]"},
        {lak,
         {"Lake at [1, 1, 3]", "Lake Number (LKARR) [-]", "Lakebed Leakance (BDLKNC) [1/s]",
          "Parameter Number (PEST) [-]"},
         "Lake at [1, 1, 1]"},
        {mnw,
         {"Multi-node Wells at [1, 1, 3]", "Instance #1", "WellID", "Injection/Extraction Rate (QDes) [ft^3/s]", "Nodes",
          "Pumploc", "Pumpcap"},
         "Multi-node Wells at [1, 1, 1]"},
        // The rate limits given as rates take the rates' unit.
        {mnw1,
         {"Multinode Wells at [1, 1, 3]", "Instance #1", "Well Name", "Loss Type", "Exponent P",
          "Desired Rate (Qdes) [ft^3/s]", "QWval [-]", "Iqwgrp [-]", "Concentration (MT3D/SEAWAT) [M/ft^3]",
          "Pumping/Injection Limit", "Minimum Rate (Qfrcmn) [ft^3/s]", "Rate to Reactivate (Qfrcmx) [ft^3/s]",
          "Head Limit", "Limiting Water Level (Hlim) [ft]", "Reference Elevation (Href) [ft]", "DD [-]", "CWC Method",
          "Radius of the Well (Rw) [ft]", "Skin [-]", "Coefficient B [s/ft^2]", "Coefficient C [s^P/ft^(3P-1)]",
          "CWC [ft^2/s]"},
         "Multinode Wells at [1, 1, 1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elsewhere);
        EXPECT_EQ(propertyRowLabels(c.package, 2).join(" | ").toStdString(), c.atTheWell.join(" | ").toStdString());
        EXPECT_EQ(propertyRowLabels(c.package, 0).join(" | ").toStdString(), std::string(c.elsewhere) + " | None");
    }
}

// "label = value" of each row of the property table at `cellIndex` of layer 1.
QStringList propertyRowTexts(ZObjectData* package, int cellIndex)
{
    const QStringList labels = propertyRowLabels(package, cellIndex);
    const QStringList values = propertyRowColumn(package, cellIndex, 1);
    QStringList texts;
    for (int r = 0; r < labels.size(); ++r)
        texts << labels.at(r) + " = " + values.value(r);
    return texts;
}

// Switches and coded choices show the words of the field's values, not the model's codes.
TEST_F(PackageWords, ThePropertyTableShowsCodedValuesInTheirFieldsWords)
{
    auto* mnw2 = new ZModflowMNW2Package(&model, nullptr);
    MNW2Well well = byNodeWell("First", {nodeAt(0, 0, 2)}, {pumpingFrom(0, -12.5)});
    well.LossType = MNW2Well::Thiem;
    well.Pumploc = MNW2Well::PumpByElevation;
    well.Pumpcap = 2;
    mnw2->wells = {well};
    const QStringList wells = propertyRowTexts(mnw2, 2);
    for (const char* expected : {"Nodes = 1/Layer/THIEM", "Pumploc = Elevation", "Pumpcap = On"})
        EXPECT_TRUE(wells.contains(expected)) << expected << " in " << qPrintable(wells.join(" | "));

    auto* mnw1 = new ZModflowMNW1Package(&model);
    mnw1->lossType = ZModflowMNW1Package::Nonlinear;
    ZModflowMNW1Cell node(0, 2, 0);
    node.CWCMethod = ZModflowMNW1Cell::NoWellLoss;
    node.IsQLimitOn = true;
    node.IsHeadLimitOn = false;
    node.DD = true;
    mnw1->m_Cells = {node};
    const QStringList nodes = propertyRowTexts(mnw1, 2);
    for (const char* expected : {"Loss Type = NONLINEAR", "CWC Method = 1000xT (No Well Loss)",
                                 "Pumping/Injection Limit = On", "Head Limit = Off", "DD [-] = On"})
        EXPECT_TRUE(nodes.contains(expected)) << expected << " in " << qPrintable(nodes.join(" | "));
}

// An areal package's cell rows take the same words as its data-tool variables.
TEST_F(PackageWords, TheAreaPackagesCellRowsTakeTheirArraysWords)
{
    model.lengthUnit = 0;
    model.timeUnit = 0;
    auto* rch = new ZModflowRCHPackage(&model, nullptr);
    rch->RECH = {0, 0, 0.001, 0, 0};
    rch->IRCH = {1, 1, 1, 1, 1};
    rch->parameterNumber = {0, 0, 0, 0, 0};
    EXPECT_EQ(propertyRowLabels(rch, 2).join(" | ").toStdString(),
              "Recharge at [1, 3] | Recharge Flux (RECH) [ft/s] | Layer Indicator (IRCH) [-] | "
              "Parameter Number (PEST) [-]");
}

}  // namespace
