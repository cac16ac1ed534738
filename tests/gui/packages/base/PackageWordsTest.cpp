/*
 * Checks the words the interface puts on package values: labels with units, headings, instance
 * captions, names for codes, and tips. Packages are made on the fixture's model, filled by hand
 * and then read through the places that show them: the data tools' variable lists, the property
 * table's rows, the edit dialogs and the highlight lists. The expected texts are written out in
 * full, so a changed word or unit fails here. Units come from the model's lengthUnit and timeUnit,
 * which a test sets before it asks for labels; otherwise the project's own units apply, metres and
 * seconds in the expected texts.
 */
#include "gui/forms/DataToolVariables.h"
#include "core/model/ModelParts.h"
#include "gui/tree/XItem.h"
#include "core/packages/mnw2/MNW2TestRecords.h"
#include "core/packages/res/RESTestRecords.h"
#include "gui/packages/base/PackageRowProject.h"
#include "core/model/CellPropertyRow.h"
#include "gui/packages/ets/ModflowETSDialog.h"
#include "gui/packages/evt/ModflowEVTDialog.h"
#include "gui/packages/ibs/ModflowIBSDialog.h"
#include "gui/packages/rch/ModflowRCHDialog.h"
#include "gui/packages/swi2/ModflowSWI2Dialog.h"
#include "gui/packages/uzf/ModflowUZFDialog.h"
#include "gui/packages/base/PackageInterfaces.h"
#include "gui/packages/base/PackageWords.h"
#include "gui/packages/ibs/XModflowModelIBSSettingTable.h"
#include "gui/packages/rch/XModflowModelRCHSettingTable.h"
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/ets/ZModflowETSPackage.h"
#include "core/packages/evt/ZModflowEVTPackage.h"
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/hfb/ZModflowHFBPackage.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"
#include "core/packages/rch/ZModflowRCHPackage.h"
#include "core/packages/res/ZModflowRESPackage.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/packages/uzf/ZModflowUZFPackage.h"
#include "core/packages/sub/ZModflowSUBPackage.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include <QGridLayout>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Keeps the order of the variables, so the comparisons below check the sequence as well as the
// words.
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
    // The codes 1 and 3 give the m and d of the expected labels; a flow then reads m^3/d and a
    // conductance m^2/d.
    model.lengthUnit = 1;
    model.timeUnit = 3;
    // Packages are made through a function, so each one comes into being in its own turn of the
    // loop and not while the table is built.
    struct Case {
        const char* kind;
        std::function<ZModflowPackage*()> create;  // the package, owned by the model
        QStringList labels;
        int importedValues = -1;  // how many of the values, from the first, arrays import; -1: all
    };
    // Labels stand in the order in which the data tools list the variables. A value without a
    // dimension carries [-], while the hydraulic characteristic of HFB has no unit at all.
    const Case cases[] = {
        {"WEL", [&] { return new ZModflowWELPackage(model.packageParts()); },
         {"Flow Rate (Q) [m^3/d]", "Fluid Density (SEAWAT) [M/m^3]", "Parameter Number (PEST) [-]"}},
        {"CHD", [&] { return new ZModflowCHDPackage(model.packageParts()); },
         {"Start Head (hs) [m]", "End Head (he) [m]", "Water Density (d) (SEAWAT) [M/m^3]"}},
        {"GHB", [&] { return new ZModflowGHBPackage(model.packageParts()); },
         {"Boundary Conductance [m^2/d]", "Hydraulic Head on Boundary [m]", "GHB Elevation (SEAWAT) [m]",
          "Water Density at GHB (SEAWAT) [M/m^3]", "Parameter Number (PEST) [-]"}},
        {"DRN", [&] { return new ZModflowDRNPackage(model.packageParts()); },
         {"Drain Conductance (Cd) [m^2/d]", "Drain Elevation (hd) [m]", "Elevation of Drain Bottom (SEAWAT) [m]",
          "Parameter Number (PEST) [-]"}},
        {"RIV", [&] { return new ZModflowRIVPackage(model.packageParts()); },
         {"Riverbed Conductance (Criv) [m^2/d]", "River Stage (hriv) [m]", "Elevation of the Riverbed Bottom (Briv) [m]",
          "Thickness of Riverbed Sediments (SEAWAT) [m]", "River Water Density (SEAWAT) [M/m^3]",
          "Parameter Number (PEST) [-]"}},
        // Arrays import the drain's own values, not its return flow's.
        {"DRT", [&] { return new ZModflowDRTPackage(model.packageParts()); },
         {"Hydraulic Conductance [m^2/d]", "Elevation [m]", "Elevation of Drain Bottom (SEAWAT) [m]",
          "Parameter Number (PEST) [-]", "Column Return [-]", "Row Return [-]", "Layer Return [-]",
          "Return-Flow Proportion [-]"},
         4},
        {"STR", [&] { return new ZModflowSTRPackage(model.packageParts(), nullptr); },
         {"Inflow to this Segment [m^3/d]", "Stream Stage (hstr) [m]", "Streambed Conductance (Cstr) [m^2/d]",
          "Elevation of Streambed Top (Tstr) [m]", "Elevation of Streambed Bottom (Bstr) [m]",
          "Width of the Stream Channel (Wstr) [m]", "Slope of the Stream Channel [-]",
          "Manning's Roughness Coefficient [d/m^(1/3)]", "Parameter Number (PEST) [-]"}},
        {"HFB", [&] { return new ZModflowHFBPackage(model.packageParts()); }, {"Hydraulic Characteristic", "Parameter Number (PEST) [-]"}},
        {"RES", [&] { return new ZModflowRESPackage(model.packageParts(), nullptr); },
         {"Reservoir Number (IRES) [-]", "Land Surface Elevation (Bres) [m]",
          "Vertical Hydraulic Conductivity (HCres) [m/d]", "Reservoir Bed Thickness (Rbthck) [m]",
          "Layer Number (IRESL) [-]", "Parameter Number (PEST) [-]"}},
        // Their leakance was once given as a length.
        {"LAK", [&] { return new ZModflowLAKPackage(model.packageParts(), nullptr); },
         {"Lake Number (LKARR) [-]", "Lakebed Leakance (BDLKNC) [1/d]", "Parameter Number (PEST) [-]"}},
        {"MNW2", [&] { return new ZModflowMNW2Package(model.packageParts(), nullptr); }, {"Injection/Extraction Rate (QDes) [m^3/d]"}},
        {"MNW1", [&] { return new ZModflowMNW1Package(model.packageParts()); }, {"Desired Rate (Qdes) [m^3/d]"}},
        {"RCH", [&] { return new ZModflowRCHPackage(model.packageParts(), nullptr); },
         {"Recharge Flux (RECH) [m/d]", "Layer Indicator (IRCH) [-]", "Parameter Number (PEST) [-]"}},
        {"EVT", [&] { return new ZModflowEVTPackage(model.packageParts(), nullptr); },
         {"Maximum ET Flux (EVTR) [m/d]", "Elevation of ET Surface (SURF) [m]", "ET Extinction Depth (EXDP) [m]",
          "Layer Indicator (IEVT) [-]", "Parameter Number (PEST) [-]"}},
        // Three segments: the proportions of their two boundaries, PXDP first.
        {"ETS",
         [&] {
             // The number of segments must be set before the variables are asked for, because it
             // decides how many proportions are listed: 3 segments have 3 - 1 = 2 inner
             // boundaries, hence two PXDP and two PETM entries after the five fixed ones.
             auto* ets = new ZModflowETSPackage(model.packageParts(), nullptr);
             ets->NETSEG = 3;
             return ets;
         },
         {"Maximum ET Flux (ETSR) [m/d]", "Elevation of ET Surface (ETSS) [m]", "ET Extinction Depth (ETSX) [m]",
          "Layer Indicator (IETS) [-]", "Parameter Number (PEST) [-]", "PXDP (Segment 1) [-]", "PXDP (Segment 2) [-]",
          "PETM (Segment 1) [-]", "PETM (Segment 2) [-]"}},
        {"UZF", [&] { return new ZModflowUZFPackage(model.packageParts(), nullptr); },
         {"Aerial Extent (IUZFBND) [-]", "Vertical Saturated Hydraulic Conductivity (VKS) [m/d]",
          "Brooks-Corey Epsilon (EPS) [-]", "Saturated Water Content (THTS) [m^3/m^3]",
          "Residual Water Content (THTR) [m^3/m^3]", "Initial Water Content (THTI) [m^3/m^3]",
          "Infiltration Rate (FINF) [m/d]", "Potential ET (PET) [m/d]", "ET Extinction Depth (EXTDP) [m]",
          "ET Extinction Water Content (EXTWC) [m^3/m^3]", "Parameter Number (PEST) [-]",
          "Overland Runoff (IRUNBND) [-]"}},
        {"IBS", [&] { return new ZModflowIBSPackage(model.packageParts(), nullptr); },
         {"Preconsolidation Head (HC) [m]", "Elastic Storage Factor (Sfe) [-]", "Inelastic Storage Factor (Sfv) [-]",
          "Starting Compaction (COM) [m]", "Parameter Number (PEST) [-]"}},
        {"SFR2", [&] { return new ZModflowSFR2Package(model.packageParts(), nullptr); },
         {"RCHLEN [m]", "SLOPE [-]", "STRTOP [m]", "STRTHICK [m]", "STRHC1 [m/d]", "THTS [-]", "THTI [-]", "EPS [-]",
          "UHC [m/d]", "GAGE [-]", "PN [-]"}},
    };
    for (const Case& c : cases) {
        // Names the kind in a failure message, since the checks below are the same for each case.
        SCOPED_TRACE(c.kind);
        ZModflowPackage* package = c.create();
        // Joined into one std::string, so that a mismatch prints both lists as readable text.
        EXPECT_EQ(labelsOf(DataToolVariables::of(package)).join(" | ").toStdString(), c.labels.join(" | ").toStdString());
        const ZObjectData::KeyLabelList imported = DataToolVariables::importedBy(package);
        // The first entry is read next, so an empty list has to end the test here.
        ASSERT_FALSE(imported.isEmpty());
        EXPECT_FALSE(imported.constFirst().first.isEmpty()) << "the whole-record entry keeps the model's label";
        // DRT, with 4, keeps its first four labels, up to the parameter number, and drops the four
        // of the return flow.
        const QStringList importedLabels = c.importedValues < 0 ? c.labels : QStringList(c.labels.mid(0, c.importedValues));
        // The list of imports starts with the whole-record entry, so the comparison is made from
        // the end: for DRT the last four labels must match, and what stands before them is not
        // compared here.
        EXPECT_EQ(labelsOf(imported).mid(imported.size() - importedLabels.size()), importedLabels);
    }
}

// Two default records of `Record` at column 3 of the first row and layer.
template <class Record, class Package>
ZModflowPackage* withRecordAtColumn3(Package* package)
{
    // The record's own defaults serve for its values, as the tests that use this look at captions
    // and not at numbers. Indices count from 0, so column 3 is index 2.
    Record record;
    record.Layer = 0;
    record.Row = 0;
    record.Column = 2;
    package->m_Cells = {record, record};
    // Returned as the base type, so that packages of different kinds fit into one table of cases.
    // The model keeps the package; the caller must not delete it.
    return package;
}

// The list kinds whose heading and instance rows the model leaves unnamed take the kind's captions.
TEST_F(PackageWords, TheListKindsHeadingsAndInstancesAreNamedByKind)
{
    // Both captions are patterns whose %1 is filled in by the test: the column in the heading, the
    // record's number in the instance row.
    struct Case {
        ZModflowPackage* package;
        const char* heading;   // at column 3, then at column 1 over "None"
        const char* instance;  // each record's row, numbered from 1
    };
    // The captions differ in small ways that must be kept: wells are written out where the other
    // kinds use their short name, and drains number their instances without the # sign.
    const Case cases[] = {
        {withRecordAtColumn3<ZModflowWELCell>(new ZModflowWELPackage(model.packageParts())), "Wells at [1, 1, %1]", "Instance #%1"},
        {withRecordAtColumn3<ZModflowCHDCell>(new ZModflowCHDPackage(model.packageParts())), "CHD at [1, 1, %1]", "Instance #%1"},
        {withRecordAtColumn3<ZModflowGHBCell>(new ZModflowGHBPackage(model.packageParts())), "GHB at [1, 1, %1]", "Instance #%1"},
        {withRecordAtColumn3<ZModflowDRNCell>(new ZModflowDRNPackage(model.packageParts())), "DRN at [1, 1, %1]", "Instance %1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // In a grid of one row, the cell index in a layer equals the column index, so 2 asks for
        // column 3, where both records stand.
        const QStringList rows = propertyRowLabels(c.package, 2);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.first(), QString(c.heading).arg(3));
        EXPECT_EQ(rows.at(1), QString(c.instance).arg(1));
        // Finds the second instance without knowing how many values a kind has. With k values
        // there are 1 + 2 * (k + 1) rows; for k = 4 that is 11, and 11 / 2 + 1 = 6 skips the
        // heading, the first instance row and its four values.
        EXPECT_EQ(rows.at(rows.size() / 2 + 1), QString(c.instance).arg(2)) << qPrintable(rows.join(" | "));
        // A cell without a record still gets its heading, followed by a single row that says None.
        EXPECT_EQ(propertyRowLabels(c.package, 0), QStringList({QString(c.heading).arg(1), "None"}));
    }
}

// The property table names a cell's heading, its instances and the values of the kinds whose
// rows the model leaves unnamed, by the kind, in the model's units (here feet and seconds).
TEST_F(PackageWords, ThePropertyTableNamesTheHeadingInstancesAndValuesByKind)
{
    // The code 0 stands for feet in the length and for seconds in the time, as the expected labels
    // show. Units other than those of the data tools' test make a unit fixed in the text show up
    // as a failure.
    model.lengthUnit = 0;
    model.timeUnit = 0;
    auto* res = new ZModflowRESPackage(model.packageParts(), nullptr);
    res->m_cells = {reservoirTestCell(0, 0, 2, 1, 95)};
    // The cells were assigned straight to the field, so the indices are updated after that and
    // before a row is asked for.
    res->updateCellIndices();
    auto* lak = new ZModflowLAKPackage(model.packageParts(), nullptr);
    // The areal arrays have one entry for each of the five cells. Only the third has a lake number
    // other than 0, so column 3 lists the lake's values while column 1, with 0, reads None.
    lak->m_LKARR = {0, 0, 3, 0, 0};
    lak->m_BDLKNC = {0, 0, 0.5, 0, 0};
    lak->m_PN = {0, 0, 0, 0, 0};
    auto* mnw = new ZModflowMNW2Package(model.packageParts(), nullptr);
    // One well with one node at index 2 and one pumping record: the property table must find the
    // well through its node's cell.
    mnw->wells = {byNodeWell("First", {nodeAt(0, 0, 2)}, {pumpingFrom(0, -12.5)})};
    auto* mnw1 = new ZModflowMNW1Package(model.packageParts());
    // The middle argument is the column index, so the node lies in column 3.
    ZModflowMNW1Cell node(0, 2, 0);
    node.UseQCutPercentage = false;  // the rate limits as rates
    mnw1->m_Cells = {node};

    struct Case {
        ZModflowPackage* package;
        QStringList atTheWell;  // the rows' labels at column 3
        const char* elsewhere;  // the heading at column 1
    };
    // The headings differ in what they locate: a reservoir is given by row and column, the other
    // three by layer, row and column. The label lists hold the complete rows in order, so an added
    // or missing row fails as well.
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
        // Asks for the cell that holds the record; the rows must come with their names already
        // filled in, as the table shows them.
        EXPECT_EQ(propertyRowLabels(c.package, 2).join(" | ").toStdString(), c.atTheWell.join(" | ").toStdString());
        // Column 1 holds nothing of the package, so the heading takes that column's number and
        // None follows. This also shows that the heading does not depend on a record being there.
        EXPECT_EQ(propertyRowLabels(c.package, 0).join(" | ").toStdString(), std::string(c.elsewhere) + " | None");
    }
}

// The values of the rows labelled `label` among the property table's rows of the cell `cellIndex`.
QStringList propertyValues(ZObjectData* package, int cellIndex, const QString& label)
{
    // One value comes back for each matching row, so a label that occurs in several records gives
    // a list in record order. A row without a value adds an empty text, whereas a label that is
    // missing altogether gives an empty list.
    QStringList values;
    for (const auto& row : propertyRowTexts(package, cellIndex))
        if (row.first == label)
            values << row.second;
    return values;
}

// A value the model leaves to the interface (a code, a switched-off state) takes its field's
// value name; the other values show as the model gives them.
TEST_F(PackageWords, ThePropertyTableNamesTheValuesTheModelLeavesToIt)
{
    model.lengthUnit = 0;
    model.timeUnit = 0;
    auto* drt = new ZModflowDRTPackage(model.packageParts());
    // The indices put this drain at column 3, where the loop below looks; the last two numbers
    // play no part in the expected values.
    ZModflowDRTCell returning(0, 2, 0, 5.0, 1.0);
    returning.IsReturnFlowOn = true;
    // An index from 0, shown counted from 1: 4 becomes the 5 in [1, 1, 5].
    returning.ColumnReturn = 4;
    returning.ReturnFlowProportion = 0.25;
    // A copy, so it still holds the return column and the proportion of 0.25. That the rows
    // nevertheless say the return flow is off proves that the switch decides and not the stored
    // numbers.
    ZModflowDRTCell notReturning = returning;
    notReturning.IsReturnFlowOn = false;
    drt->m_Cells = {returning, notReturning};

    auto* sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);
    ZModflowSFR2Cell reach;
    reach.Column = 2;
    // Two known types between two unknown ones. The same object is appended four times with a
    // changed type, and the list keeps a copy of each, so the four reaches lie in one cell in this
    // order.
    for (int type : {-1, 0, 3, 7}) {
        reach.boundaryType = type;
        sfr->Reaches << reach;
    }

    auto* str = new ZModflowSTRPackage(model.packageParts(), nullptr);
    ZModflowSTRCell first(0, 2, 0);
    first.segment = 1;
    first.reach = 1;
    first.inflow = 4.5;
    // The copy has the same inflow of 4.5 and differs only in its reach number. Its row must still
    // read N/A, since the inflow belongs to the segment and is shown at the first reach.
    ZModflowSTRCell second = first;
    second.reach = 2;
    str->m_PeriodData.Reaches = {first, second};

    auto* fhb = new ZModflowFHBPackage(model.packageParts(), nullptr);
    ZModflowFHBCell flow(0, 2, 0, ZModflowFHBCell::SpecifiedFlow);
    ZModflowFHBCell head(0, 2, 0, ZModflowFHBCell::SpecifiedHead);
    head.direction = ZModflowFHBCell::kLateralFaces;
    // Type 0 is neither of the two specified kinds and reads none; the direction 9 set below lies
    // outside the face codes and gives an empty text.
    ZModflowFHBCell untyped(0, 2, 0, 0);
    untyped.direction = 9;
    fhb->m_cells = {flow, head, untyped};

    struct Case {
        ZModflowPackage* package;
        const char* label;
        QStringList values;  // of the records at column 3, in order
    };
    // A package may stand in several cases, each looking at another label; the values follow the
    // order in which the records were added above.
    const Case cases[] = {
        {drt, "Return Flow to [layer, row, column]", {"[1, 1, 5]", "return flow is off"}},
        {drt, "Return-Flow Proportion [-]", {"0.25", "return flow is off"}},
        // A type the engine does not know shows as none.
        {sfr, "Boundary Type (MT3D-USGS) [-]", {"None", "Headwater", "Constant-concentration", "None"}},
        {str, "Inflow to this Segment [ft^3/s]", {"4.5", "N/A"}},
        {fhb, "Boundary Type", {"Specified flow", "Specified head", "none"}},
        // A face outside the codes shows nothing.
        {fhb, "Cell Face (IAUX)", {"Internally distributed sink/source", "Lateral cell faces", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The complete list is compared, so a record that has no such row, or one row too many,
        // fails too.
        EXPECT_EQ(propertyValues(c.package, 2, c.label), c.values);
    }
}

// "label = value" of each row of the property table at `cellIndex` of layer 1.
QStringList labelValueTexts(ZObjectData* package, int cellIndex)
{
    // A row without a value ends in " = ", so headings and instance rows stay in the list and can
    // be seen in a failure message.
    QStringList texts;
    for (const auto& row : propertyRowTexts(package, cellIndex))
        texts << row.first + " = " + row.second;
    return texts;
}

// Switches and coded choices show the words of the field's values, not the model's codes.
TEST_F(PackageWords, ThePropertyTableShowsCodedValuesInTheirFieldsWords)
{
    auto* mnw2 = new ZModflowMNW2Package(model.packageParts(), nullptr);
    MNW2Well well = byNodeWell("First", {nodeAt(0, 0, 2)}, {pumpingFrom(0, -12.5)});
    // The loss type and the pump location are set to codes with a word of their own, so that a
    // bare number in the table is noticed. Loss type and node count end up in one value, Nodes =
    // 1/Layer/THIEM.
    well.LossType = MNW2Well::Thiem;
    well.Pumploc = MNW2Well::PumpByElevation;
    // Shown as On: the row tells whether the field is switched on and does not print the 2.
    well.Pumpcap = 2;
    mnw2->wells = {well};
    const QStringList wells = labelValueTexts(mnw2, 2);
    // Looks for single rows in any position, as the order and the remaining rows are not the
    // subject here.
    for (const char* expected : {"Nodes = 1/Layer/THIEM", "Pumploc = Elevation", "Pumpcap = On"})
        EXPECT_TRUE(wells.contains(expected)) << expected << " in " << qPrintable(wells.join(" | "));

    auto* mnw1 = new ZModflowMNW1Package(model.packageParts());
    // The loss type belongs to the package and not to the node, yet it is listed among the rows of
    // the node's cell.
    mnw1->lossType = ZModflowMNW1Package::Nonlinear;
    ZModflowMNW1Cell node(0, 2, 0);
    node.CWCMethod = ZModflowMNW1Cell::NoWellLoss;
    // One limit is on and the other off, so both words of a switch are checked in the same cell.
    node.IsQLimitOn = true;
    node.IsHeadLimitOn = false;
    node.DD = true;
    mnw1->m_Cells = {node};
    const QStringList nodes = labelValueTexts(mnw1, 2);
    for (const char* expected : {"Loss Type = NONLINEAR", "CWC Method = 1000xT (No Well Loss)",
                                 "Pumping/Injection Limit = On", "Head Limit = Off", "DD [-] = On"})
        EXPECT_TRUE(nodes.contains(expected)) << expected << " in " << qPrintable(nodes.join(" | "));
}

// The first column of the property table's rows at the cell and, where a row's label or value
// shows a tip other than its own text, the tips: "label (label's tip | value's tip)", "same"
// for a value showing the label's tip, only the label's tip for a row without a value.
QStringList rowsWithTips(ZModflowPackage* package, int cellIndex)
{
    // The same table and call as in propertyRowTexts, but the items themselves are kept at hand,
    // because the tips are lost once just the texts are returned.
    XPropertyTableWidget table(nullptr, nullptr);
    table.setColumnCount(2);
    int count = 0;
    ListPackagePropertyRows::AppendCellProperties(package, 0, cellIndex, &table, &count);
    // A tip that merely repeats the item's text counts as none, and so does a missing item. What
    // remains are the tips that tell the reader something more.
    const auto ownTip = [](const QTableWidgetItem* item) {
        return !item || item->toolTip() == item->text() ? QString() : item->toolTip();
    };
    QStringList rows;
    for (int r = 0; r < count; ++r) {
        const QTableWidgetItem* label = table.item(r, 0);
        const QTableWidgetItem* value = table.item(r, 1);
        const QString labelTip = ownTip(label);
        const QString valueTip = ownTip(value);
        QString row = label->text();
        // The cases in turn: a heading with a tip and no value gives "label (tip)"; equal tips
        // give "label (tip | same)"; a tip on the value alone gives "label ( | tip)", with nothing
        // before the bar; without tips the label stands alone.
        if (!value && !labelTip.isEmpty())
            row += QString(" (%1)").arg(labelTip);
        else if (!labelTip.isEmpty() || !valueTip.isEmpty())
            row += QString(" (%1 | %2)").arg(labelTip, valueTip == labelTip ? QString("same") : valueTip);
        rows << row;
    }
    return rows;
}

// An areal package's cell rows take the same words as its data-tool variables, under the
// kind's heading of the cell's row and column; a word's tip shows over the row's label as over
// its value.
TEST_F(PackageWords, TheArealPackagesCellRowsTakeTheirArraysWords)
{
    model.lengthUnit = 0;
    model.timeUnit = 0;
    auto* rch = new ZModflowRCHPackage(model.packageParts(), nullptr);
    // One entry for each of the five cells, written straight into the arrays; index 2 is the cell
    // at column 3.
    rch->RECH = {0, 0, 0.001, 0, 0};
    rch->IRCH = {1, 1, 1, 1, 1};
    rch->parameterNumber = {0, 0, 0, 0, 0};
    auto* ets = new ZModflowETSPackage(model.packageParts(), nullptr);
    ets->LoadData(0, -1, -1, true, false);
    // Set after LoadData, so that 2 is the number in force whatever the load does to the field.
    ets->NETSEG = 2;
    auto* uzf = new ZModflowUZFPackage(model.packageParts(), nullptr);
    uzf->LoadData(0, -1, -1, true, false);

    // The tip of the heading, in the form rowsWithTips gives to a row without a value.
    const char* const heading = " (cell location is given in [row, column])";
    struct Case {
        ZModflowPackage* package;
        QStringList rows;  // at column 3
    };
    // The texts contain the line breaks of the tips as they are, so a tip wrapped in another place
    // counts as a difference. UZF's last row is the exception among the tips: its label shows none
    // and the value alone carries it.
    const Case cases[] = {
        {rch,
         {QString("Recharge at [1, 3]") + heading, "Recharge Flux (RECH) [ft/s]", "Layer Indicator (IRCH) [-]",
          "Parameter Number (PEST) [-]"}},
        {ets,
         {QString("ETS at [1, 3]") + heading,
          "Maximum ET Flux (ETSR) [ft/s] (The maximum ET flux [volumetric flow rate per unit area (L/T)] \nvalues "
          "should be specified as positive values even though they \nrepresent an outflow from the ground-water "
          "system. | same)",
          "Elevation of ET Surface (ETSS) [ft]", "ET Extinction Depth (ETSX) [ft]",
          "Layer Indicator (IETS) [-] (This indicates the layer from which ET is removed. | same)",
          "Parameter Number (PEST) [-] (Used by PEST for estimating the Maximum ET Flux | same)",
          "Number of Segments [-]",
          "PXDP array [-] (Proportions of the extinction depth, measured downward from\nthe ET surface, at the bottom "
          "of the respective segments. | same)",
          "PETM array [-] (Proportions of the maximum evapotranspiration flux at the\nbottom of the respective "
          "segments, which, with PXDP, define\nthe shape of the relation between the evapotranspiration\nflux and "
          "head. | same)"}},
        {uzf,
         {QString("UZF at [1, 3]") + heading,
          "Aerial Extent (IUZFBND) [-] (<html><head/><body><p>This value defines the aerial extent of the active "
          "model in which recharge and discharge will be simulated.</p><p>0: recharge and discharge are not "
          "simulated.</p><p>Less than 0: the calculated infiltration is added as recharge directly to groundwater "
          "and storage changes in the unsaturated zone are neglected.</p><p>Greater than 0: recharge and discharge "
          "are simulated according to the UZF Option (NUZTOP).</p></body></html> | same)",
          "Infiltration Rate (FINF) [ft/s] (This is the specified infiltration rate. | same)",
          "Potential ET (PET) [ft/s] (The potential ET flux [volumetric flow rate per unit area (L/T)] | same)",
          "ET Extinction Depth (EXTDP) [ft] (The quantity of ET removed from a cell is limited by the volume of "
          "water stored in the unsaturated zone above the extinction depth. If ground water is within the ET "
          "extinction depth, then the rate removed is based on a linear decrease in the maximum rate at land "
          "surface and zero at the ET extinction depth. | same)",
          "Parameter Number (PEST) [-] ( | Used by PEST for estimating FINF)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.first().toStdString());
        // Rows are joined by line breaks, since the tips themselves contain the bar that joins
        // lists elsewhere.
        EXPECT_EQ(rowsWithTips(c.package, 2).join("\n").toStdString(), c.rows.join("\n").toStdString());
    }
}

// The kinds that hold an array per system or surface name each one by its field's words and its
// number; their cell rows name each field once, without a number.
TEST_F(PackageWords, NumberedArraysAreNamedByTheirFieldAndNumber)
{
    model.lengthUnit = 0;
    model.timeUnit = 0;
    auto* swi = new ZModflowSWI2Package(model.packageParts(), nullptr);
    // Two surfaces give two ZETA variables, numbered from 1, while ISOURCE, held once, gets no
    // number.
    swi->NSRF = 2;
    EXPECT_EQ(labelsOf(DataToolVariables::of(swi)).join(" | ").toStdString(),
              "ISOURCE [-] | ZETA (Surface 1) [ft] | ZETA (Surface 2) [ft]");

    auto* sub = new ZModflowSUBPackage(model.packageParts(), nullptr);
    // Room for two no-delay systems and one delay system. Each of the two fields below is filled
    // for one system, and just these two arrays appear among the variables.
    sub->NNDB = 2;
    sub->NDB = 1;
    // Index 1 becomes interbed #2. The array is listed although its values are 0, so it is its
    // presence that counts and not what it holds.
    sub->arrays(ZModflowSUBPackage::Com)[1] = {0, 0, 0, 0, 0};
    sub->arrays(ZModflowSUBPackage::DZ)[0] = {1, 1, 1, 1, 1};
    // Comes after the arrays are filled and before the variables are asked for; a failed save ends
    // the test, as the list below would then prove nothing.
    ASSERT_TRUE(sub->SaveData(-1, -1, -1));
    EXPECT_EQ(labelsOf(DataToolVariables::of(sub)).join(" | ").toStdString(),
              "Com (no-delay interbed #2) [ft] | DZ (delay interbed #1) [ft]");

    struct Case {
        ZModflowPackage* package;
        const char* rows;  // at column 3
    };
    // The headings again differ: IBS and SWI2 name the layer, SUB just row and column. SUB lists
    // ten fields here although two arrays were filled, so the cell rows do not depend on which
    // arrays are present.
    const Case cases[] = {
        {new ZModflowIBSPackage(model.packageParts(), nullptr),
         "IBS at [1, 1, 3] | Preconsolidation Head (HC) [ft] | Elastic Storage Factor (Sfe) [-] | "
         "Inelastic Storage Factor (Sfv) [-] | Starting Compaction (COM) [ft] | Parameter Number (PEST) [-]"},
        {swi, "SWI2 at [1, 1, 3] | Number of ZETA Surfaces (NSRF) [-] | ISOURCE [-] | ZETA [ft]"},
        {sub, "SUB at [1, 3] | HC [ft] | Sfe [-] | Sfv [-] | Com [ft] | RNB [-] | Dstart [ft] | DHC [ft] | DCOM [ft] | "
              "DZ [ft] | NZ [-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        EXPECT_EQ(propertyRowLabels(c.package, 2).join(" | ").toStdString(), c.rows);
    }
}

// A row's tip comes with its words and shows over the label and the value alike.
TEST_F(PackageWords, TheCellRowsTipsComeWithTheirWords)
{
    auto* sub = new ZModflowSUBPackage(model.packageParts(), nullptr);
    auto* ibs = new ZModflowIBSPackage(model.packageParts(), nullptr);
    const std::pair<ZModflowPackage*, const char*> cases[] = {
        {sub, "Preconsolidation head [L] for systems of no-delay interbeds."},
        {ibs, "Preconsolidation head (HC) is the previous minimum head value in the aquifer."},
    };
    for (const auto& [package, tip] : cases) {
        SCOPED_TRACE(tip);
        // These rows come directly from the package, before the interface has put its words on
        // them; the test does that step itself below.
        const QList<CellPropertyRow> rows = package->CellInfoRows(2);
        ASSERT_GE(rows.size(), 2);
        // Row 0 is the heading, so the first value, the preconsolidation head, is at 1. The row is
        // copied because nameRow changes it in place. The leading :: on the next line is needed:
        // inside this test, the plain name PackageWords means the fixture class.
        CellPropertyRow hc = rows.at(1);
        ::PackageWords::nameRow(*package, hc);
        EXPECT_TRUE(hc.toolTip.startsWith(tip)) << qPrintable(hc.toolTip);
        // Both tips must be the same text, so that the reader sees it over either column.
        EXPECT_EQ(hc.labelToolTip, hc.toolTip);
    }
}

// The label of `dialog` that reads `text`, and the field in its grid row; null where none.
std::pair<QLabel*, QWidget*> dialogRow(const QWidget& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // Labels whose parent has no grid layout are passed over, even when the text matches, as
        // they have no field in a column beside them.
        auto* grid = label->parentWidget() ? qobject_cast<QGridLayout*>(label->parentWidget()->layout()) : nullptr;
        if (label->text() != text || !grid)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        // The field is expected one column to the right of the label. An empty place, or one that
        // holds a layout instead of a widget, gives a null field while the label is still
        // returned, so a caller can tell the two failures apart.
        QLayoutItem* field = grid->itemAtPosition(row, column + 1);
        return {label, field ? field->widget() : nullptr};
    }
    return {nullptr, nullptr};
}

// The areal, interbed and seawater-intrusion dialogs' rows and their highlight lists name each
// value by its words, the unit in the model's units; an areal row's label and field show the
// tip of its kind's words.
TEST_F(PackageWords, TheArrayDialogsAndHighlightListsTakeTheWords)
{
    // All packages are made before the first dialog opens. The dialogs are given the model's
    // package set and no package pointer, so the package has to be in the model by then.
    auto* rch = new ZModflowRCHPackage(model.packageParts(), nullptr);
    auto* evt = new ZModflowEVTPackage(model.packageParts(), nullptr);
    auto* ets = new ZModflowETSPackage(model.packageParts(), nullptr);
    auto* uzf = new ZModflowUZFPackage(model.packageParts(), nullptr);
    auto* ibs = new ZModflowIBSPackage(model.packageParts(), nullptr);
    struct Row {
        const char* key;
        const char* label;
        const char* tipStart;  // how the words' tip begins; null: the words give none
    };
    struct Case {
        ZModflowPackage* package;
        // Builds the dialog when its case is reached; the unique_ptr in the loop destroys it
        // before the next one is made.
        std::function<std::unique_ptr<QDialog>()> dialog;
        std::vector<Row> rows;
    };
    // EVT shows this one tip for its flux, surface and depth alike, while ETS has another text for
    // its flux and none for the other two.
    const char* const fluxTip = "When groundwater table is at or above the elevation of the ET surface";
    const char* const layerTip = "This indicates the layer from which ET is removed.";
    const char* const numberTip = "Used by PEST for estimating the Maximum ET Flux";
    // No units are set in this test, so the labels carry the project's own. A dialog's label is
    // the value's word with a colon added; the colon is part of the text searched for.
    const Case cases[] = {
        {rch, [&] { return std::make_unique<ModflowRCHDialog>(&model.packageSet(), QList<double>{0, 1, 0, 0}, nullptr,
                                                              QString()); },
         {{"RECH", "Recharge Flux (RECH) [m/s]:", nullptr},
          {"IRCH", "Layer Indicator (IRCH) [-]:", nullptr},
          {"PN", "Parameter Number (PEST) [-]:", nullptr}}},
        {evt, [&] { return std::make_unique<ModflowEVTDialog>(&model.packageSet(), QList<double>{1, 1, 1, 1, 0, 0},
                                                              nullptr, QString()); },
         {{"EVTR", "Maximum ET Flux (EVTR) [m/s]:", fluxTip},
          {"SURF", "Elevation of ET Surface (SURF) [m]:", fluxTip},
          {"EXDP", "ET Extinction Depth (EXDP) [m]:", fluxTip},
          {"IEVT", "Layer Indicator (IEVT) [-]:", layerTip},
          {"PN", "Parameter Number (PEST) [-]:", numberTip}}},
        {ets, [&] { return std::make_unique<ModflowETSDialog>(&model.packageSet(), QList<double>{}, nullptr, QString()); },
         {{"ETSR", "Maximum ET Flux (ETSR) [m/s]:", "The maximum ET flux [volumetric flow rate"},
          {"ETSS", "Elevation of ET Surface (ETSS) [m]:", nullptr},
          {"ETSX", "ET Extinction Depth (ETSX) [m]:", nullptr},
          {"IETS", "Layer Indicator (IETS) [-]:", layerTip},
          {"PN", "Parameter Number (PEST) [-]:", numberTip},
          {"NETSEG", "Number of Segments [-]:", nullptr}}},
        {uzf, [&] { return std::make_unique<ModflowUZFDialog>(&model.packageSet(), QVector<double>(22, 1.0).toList(),
                                                              nullptr, QString()); },
         {{"IUZFBND", "Aerial Extent (IUZFBND) [-]:", "<html><head/><body><p>This value defines the aerial extent"},
          {"IRUNBND", "Overland Runoff (IRUNBND) [-]:", "This value is used to define the stream segments"},
          {"VKS", "Vertical Saturated Hydraulic Conductivity (VKS) [m/s]:", "the vertical saturated hydraulic"},
          {"EPS", "Brooks-Corey Epsilon (EPS) [-]:", "The epsilon exponent of the UZF cell."},
          {"THTS", "Saturated Water Content (THTS) [m^3/m^3]:", "the saturated water content"},
          {"THTR", "Residual Water Content (THTR) [m^3/m^3]:", "the residual (irreducible) water content"},
          {"THTI", "Initial Water Content (THTI) [m^3/m^3]:", "initial water content"},
          {"FINF", "Infiltration Rate (FINF) [m/s]:", "This is the specified infiltration rate."},
          {"PET", "Potential ET (PET) [m/s]:", "The potential ET flux"},
          {"EXTDP", "ET Extinction Depth (EXTDP) [m]:", "The quantity of ET removed from a cell"},
          {"EXTWC", "ET Extinction Water Content (EXTWC) [m^3/m^3]:", "The water content below which ET"},
          {"PN", "Parameter Number (PEST) [-]:", "Used by PEST for estimating FINF"}}},
    };
    for (const Case& c : cases) {
        // The words are taken from the row of the package's kind, the source the dialog is meant
        // to follow, so both sides of the comparison are looked up and not copied.
        const RecordFieldForms& words = PackageInterfaces::ofType(c.package->m_Type)->valueWords();
        const std::unique_ptr<QDialog> dialog = c.dialog();
        for (const Row& row : c.rows) {
            SCOPED_TRACE(row.label);
            const auto [label, field] = dialogRow(*dialog, row.label);
            // The search goes by the exact text, so a wrong word or unit already fails here; the
            // message lists the labels the dialog does have.
            ASSERT_NE(label, nullptr) << "in " << qPrintable(labelTexts(*dialog).join(" | "));
            const RecordFieldForm* form = words.form(row.key);
            ASSERT_NE(form, nullptr);
            const QString tip = form->tip() ? words.text(form->tip()) : QString();
            // Compares the dialog with the words, including a tip that must be empty. Alone it
            // would also pass if both had lost their tip, which is why the words' own text is
            // checked below.
            EXPECT_EQ(label->toolTip(), tip);
            if (!row.tipStart) {
                EXPECT_TRUE(tip.isEmpty()) << qPrintable(tip);
                // Without a tip there is nothing to compare on the field, so it is not looked at.
                continue;
            }
            EXPECT_TRUE(tip.startsWith(row.tipStart)) << qPrintable(tip);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->toolTip(), tip);
            // The same text without its line breaks. The pair of blank and break is replaced
            // first: "(L/T)] \nvalues" becomes "(L/T)] values" with one blank, where replacing the
            // break alone would leave two.
            EXPECT_EQ(field->whatsThis(), QString(tip).replace(" \n", " ").replace('\n', ' '));
        }
    }
    // The highlight list offers the same words as the dialog's rows, but without the colon.
    // highlightChoices lends the package to an item and releases it again, so it remains the
    // model's and can be used afterwards.
    EXPECT_EQ(highlightChoices<XModflowModelRCHSettingTable>(rch, "Recharge"),
              QStringList({"Recharge Flux (RECH) [m/s]", "Layer Indicator (IRCH) [-]", "Parameter Number (PEST) [-]"}));

    // The dialog is a temporary that lives until the end of this statement; the texts are copied
    // out of it, so the list stays valid.
    const QStringList interbedRows = labelTexts(ModflowIBSDialog(&model.packageSet(), {0, 0, 0, 0, 0}, nullptr, QString()));
    for (const char* row : {"Preconsolidation Head (HC) [m]:", "Elastic Storage Factor (Sfe) [-]:",
                            "Inelastic Storage Factor (Sfv) [-]:", "Starting Compaction (COM) [m]:",
                            "Parameter Number (PEST) [-]:"})
        EXPECT_TRUE(interbedRows.contains(row)) << row << " in " << qPrintable(interbedRows.join(" | "));
    EXPECT_EQ(highlightChoices<XModflowModelIBSSettingTable>(ibs, "Interbed Storage").join(" | ").toStdString(),
              "Preconsolidation Head (HC) [m] | Elastic Storage Factor (Sfe) [-] | Inelastic Storage Factor (Sfv) [-] | "
              "Starting Compaction (COM) [m] | Parameter Number (PEST) [-]");

    // The package stays with the model, so the pointer is not kept. It must exist before the
    // dialog below, which gets nothing but the model's package set to find it in.
    new ZModflowSWI2Package(model.packageParts(), nullptr);
    const QStringList seawaterRows = labelTexts(ModflowSWI2Dialog(&model.packageSet(), nullptr, QString()));
    // Neither label depends on the model's units, and the check looks for the two rows without
    // regard to their place or to the dialog's other labels.
    for (const char* row : {"Number of ZETA Surfaces (NSRF) [-]:", "ISOURCE [-]:"})
        EXPECT_TRUE(seawaterRows.contains(row)) << row << " in " << qPrintable(seawaterRows.join(" | "));
}

}  // namespace
