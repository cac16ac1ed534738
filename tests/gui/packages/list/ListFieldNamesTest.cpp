// The river, drain-return, barrier, stream and flow-and-head boundary fields named once by the
// interface's forms, in the model's units: the cell dialog's labels (a symbol's subscript set as
// rich text), the property table's rows and the setting table's highlight choices.
#include "gui/packages/drn/ModflowDRNPolygonDialog.h"
#include "gui/tree/XItem.h"
#include "gui/packages/drn/ModflowDRNPolylineDialog.h"
#include "gui/packages/drt/ModflowDRTDialog.h"
#include "gui/packages/drt/ModflowDRTPolylineDialog.h"
#include "gui/packages/fhb/ModflowFHBDialog.h"
#include "gui/packages/ghb/ModflowGHBPolygonDialog.h"
#include "gui/packages/ghb/ModflowGHBPolylineDialog.h"
#include "gui/packages/hfb/ModflowHFBDialog.h"
#include "gui/packages/riv/ModflowRIVDialog.h"
#include "gui/packages/riv/ModflowRIVPolygonDialog.h"
#include "gui/packages/riv/ModflowRIVPolylineDialog.h"
#include "gui/packages/str/ModflowSTRDialog.h"
#include "gui/packages/str/ModflowSTRPolylineDialog.h"
#include "gui/packages/wel/ModflowWELPolygonDialog.h"
#include "gui/packages/wel/ModflowWELPolylineDialog.h"
#include "gui/packages/drt/XModflowModelDRTSettingTable.h"
#include "gui/packages/fhb/XModflowModelFHBProperty.h"
#include "gui/packages/hfb/XModflowModelHFBSettingTable.h"
#include "gui/packages/riv/XModflowModelRIVSettingTable.h"
#include "gui/packages/str/XModflowModelSTRSettingTable.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/drt/ZModflowDRTPackage.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/hfb/ZModflowHFBPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include "gui/packages/base/PackageRowProject.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Holds the wording of the list packages' field names against literal texts, for cell dialogs,
// shape dialogs, property rows and highlight choices. The fixture fixes the model's units and puts
// five packages into the model, and its static helpers build one loose record of each kind, all on
// the same cell. The table-driven test opens a cell dialog on such a record first, then places the
// record in its package and reads the property rows and highlight choices back from there. The
// shape tests need no record, since their dialogs are built from the model's package set, so a
// package has to be in the model before its dialog is opened.
class ListFieldNames : public PackageRowProject
{
protected:
    ListFieldNames()
    {
        // The expected texts depend on these two codes: a conductance, length squared over time,
        // reads [m^2/d] with them. Changing either code breaks nearly every literal below.
        model.lengthUnit = 1;  // metres
        model.timeUnit = 3;    // days
        // Members with initializers are built before the constructor's body runs, so fhb already
        // points to its package here. The two times match the two values flowBoundary() puts into
        // var.
        fhb->BDTIM = {0, 1};
    }

    // Each kind's record at layer 1, row 1, column 2.
    static ZModflowRIVCell river() { return ZModflowRIVCell(0, 1, 0, 2.0, 5.0, 1.0, 0.5); }
    // Column counts from 0, so 1 is shown as the last number in "DRT at [1, 1, 2]". Layer and row
    // keep the cell's defaults, and the expected title holds only while those stand for the first
    // layer and row.
    static ZModflowDRTCell drainReturn()
    {
        ZModflowDRTCell cell;
        cell.Column = 1;
        cell.Cond = 3.0;
        return cell;
    }
    // Like drainReturn(), it sets the column alone and leaves layer and row to the defaults. The
    // two must keep naming the same cell, because cellIndex() serves every kind.
    static ZModflowHFBCell barrier()
    {
        ZModflowHFBCell cell;
        cell.Column = 1;
        cell.direction = ZModflowHFBCell::Right;
        cell.Hydchr = 0.5;
        return cell;
    }
    // The middle argument is the column, as in river(): 0, 1, 0 comes out as [1, 1, 2] in the row
    // title, which lists the column last.
    static ZModflowSTRCell reach()
    {
        ZModflowSTRCell cell(0, 1, 0);
        cell.segment = 1;
        cell.reach = 1;
        return cell;
    }
    // The kind of boundary decides a row of the property table: with SpecifiedFlow the expected
    // row is "Time Series of Flow Rate [m^3/d]".
    static ZModflowFHBCell flowBoundary()
    {
        ZModflowFHBCell cell(0, 1, 0, ZModflowFHBCell::SpecifiedFlow);
        cell.var = {1.0, 2.0};
        return cell;
    }
    // Here the column comes first, unlike in the cells' constructors. The index has to name the
    // cell the records stand on, or the property table would have no rows of theirs to show.
    int cellIndex() const { return model.grid().GetCellIndex3D(1, 0, 0); }

    // The initializers use model from the base class, which is complete by then. Nothing here may
    // delete these pointers. The dialogs later find the packages by PackageKind through the
    // model's package set.
    ZModflowRIVPackage* riv = new ZModflowRIVPackage(model.packageParts());  // each owned by the model
    ZModflowDRTPackage* drt = new ZModflowDRTPackage(model.packageParts());
    ZModflowHFBPackage* hfb = new ZModflowHFBPackage(model.packageParts());
    ZModflowSTRPackage* str = new ZModflowSTRPackage(model.packageParts(), nullptr);
    ZModflowFHBPackage* fhb = new ZModflowFHBPackage(model.packageParts(), nullptr);
};

// One row of the test's table: how to reach the three places where a kind's fields are named, and
// the texts expected in each.
struct KindNames
{
    const char* kind;
    // A function rather than a finished dialog, so that each dialog is built only when its kind's
    // turn comes. The QDialog base type lets unlike dialogs share one table.
    std::function<std::unique_ptr<QDialog>()> cellDialog;
    // Puts the kind's record into its package; the package.
    std::function<ZModflowPackage*()> placed;
    // Takes the package that placed() returns, so it can be called only after the record is in.
    std::function<QStringList(ZModflowPackage*)> highlights;
    // Checked by containment: further labels in the dialog and their order don't matter, while
    // rows and highlight are compared as whole lists.
    QStringList dialog;      // among the cell dialog's labels
    QStringList rows;        // the property table's rows of the cell, in order
    QStringList highlight;   // the highlight choices, in order
};

TEST_F(ListFieldNames, EachFieldIsNamedOnceInTheModelsUnits)
{
    // The same words serve every kind that shows this field. Dialog labels end in a colon, which
    // the table adds with QString(pest) + ':', while rows and choices go without it.
    const char* const pest = "Parameter Number (PEST) [-]";
    // Only length and time are set in the fixture, so the mass stays the letter M while the volume
    // is in metres: [M/m^3].
    const char* const concentration = "Concentration (MT3D/SEAWAT) [M/m^3]";
    // The lambdas capture the fixture and the local texts by reference and are called only within
    // this test. The order of the literals matters per list: RIV's property rows put the PEST
    // number before the sediment thickness, its highlight choices put it last. Small differences
    // in wording count too: DRT's second row is "Instance 1", the other kinds have "Instance #1".
    const KindNames kinds[] = {
        {"RIV",
         [&] { return std::make_unique<ModflowRIVDialog>(model.packageSet().typedPackage(PackageKind::RIV),
                                                         QList<ZModflowRIVCell>{river()}, 0, 0, 1, nullptr, QString()); },
         [&] { riv->m_Cells = {river()}; return riv; },
         [](ZModflowPackage* p) { return highlightChoices<XModflowModelRIVSettingTable>(p, "River"); },
         {"Riverbed Conductance (C<sub>riv</sub>) [m^2/d]:", "River Stage (h<sub>riv</sub>) [m]:",
          "Elevation of the Riverbed Bottom (B<sub>riv</sub>) [m]:", "Thickness of Riverbed Sediments (SEAWAT) [m]:",
          "River Water Density (SEAWAT) [M/m^3]:", QString(pest) + ':', QString(concentration) + ':'},
         {"Rivers at [1, 1, 2]", "Instance #1", "Riverbed Conductance (Criv) [m^2/d]", "River Stage (hriv) [m]",
          "Elevation of the Riverbed Bottom (Briv) [m]", pest, "Thickness of Riverbed Sediments (SEAWAT) [m]",
          "River Water Density (SEAWAT) [M/m^3]", concentration},
         {"Riverbed Conductance (Criv) [m^2/d]", "River Stage (hriv) [m]", "Elevation of the Riverbed Bottom (Briv) [m]",
          "Thickness of Riverbed Sediments (SEAWAT) [m]", "River Water Density (SEAWAT) [M/m^3]", pest}},
        {"DRT",
         [&] { return std::make_unique<ModflowDRTDialog>(model.packageSet().typedPackage(PackageKind::DRT),
                                                         QList<ZModflowDRTCell>{drainReturn()}, 0, 0, 1, nullptr,
                                                         QString()); },
         [&] { drt->m_Cells = {drainReturn()}; return drt; },
         [](ZModflowPackage* p) { return highlightChoices<XModflowModelDRTSettingTable>(p, "Drain Return"); },
         {"Hydraulic Conductance [m^2/d]:", "Elevation [m]:", "Elevation of Drain Bottom (SEAWAT) [m]:",
          QString(pest) + ':', QString(concentration) + ':'},
         {"DRT at [1, 1, 2]", "Instance 1", "Hydraulic Conductance [m^2/d]", "Elevation [m]",
          "Elevation of Drain Bottom (SEAWAT) [m]", pest, "Return Flow to [layer, row, column]",
          "Return-Flow Proportion [-]", concentration},
         {"Hydraulic Conductance [m^2/d]", "Elevation [m]", "Elevation of Drain Bottom (SEAWAT) [m]", pest}},
        {"HFB",
         [&] { return std::make_unique<ModflowHFBDialog>(model.packageSet().typedPackage(PackageKind::HFB),
                                                         QList<ZModflowHFBCell>{barrier()}, 0, 0, 1, nullptr, QString()); },
         [&] { hfb->m_Cells = {barrier()}; return hfb; },
         [](ZModflowPackage* p) { return highlightChoices<XModflowModelHFBSettingTable>(p, "Barrier"); },
         {"Hydraulic Characteristic:", "Barrier Direction [-]:", QString(pest) + ':'},
         {"HFB at [1, 1, 2]", "Instance #1", "Barrier Direction [-]", "Hydraulic Characteristic", pest},
         {"Hydraulic Characteristic", pest}},
        {"STR",
         [&] { return std::make_unique<ModflowSTRDialog>(model.packageSet().packageAs<ZModflowSTRPackage>(PackageKind::STR),
                                                         QList<ZModflowSTRCell>{reach()}, 0, nullptr, QString()); },
         [&] { str->m_PeriodData.Reaches = {reach()}; return str; },
         [](ZModflowPackage* p) { return highlightChoices<XModflowModelSTRSettingTable>(p, "Stream"); },
         {"Segment Number [-]:", "Inflow to this Segment [m^3/d]:", "Reach Number [-]:",
          "Stream Stage (h<sub>str</sub>) [m]:", "Streambed Conductance (C<sub>str</sub>) [m^2/d]:",
          "Elevation of Streambed Top (T<sub>str</sub>) [m]:", "Elevation of Streambed Bottom (B<sub>str</sub>) [m]:",
          "Width of the Stream Channel (W<sub>str</sub>) [m]:", "Slope of the Stream Channel [-]:",
          "Manning's Roughness Coefficient [d/m^(1/3)]:", QString(pest) + ':', QString(concentration) + ':'},
         {"Reaches at [1, 1, 2]", "Instance #1", "Segment Number [-]", "Inflow to this Segment [m^3/d]",
          "Reach Number [-]", "Stream Stage (hstr) [m]", "Streambed Conductance (Cstr) [m^2/d]",
          "Elevation of Streambed Top (Tstr) [m]", "Elevation of Streambed Bottom (Bstr) [m]",
          "Width of the Stream Channel (Wstr) [m]", "Slope of the Stream Channel [-]",
          "Manning's Roughness Coefficient [d/m^(1/3)]", pest, concentration},
         {"Segment Number [-]", "Inflow to this Segment [m^3/d]", "Reach Number [-]", "Stream Stage (hstr) [m]",
          "Streambed Conductance (Cstr) [m^2/d]", "Elevation of Streambed Top (Tstr) [m]",
          "Elevation of Streambed Bottom (Bstr) [m]", "Width of the Stream Channel (Wstr) [m]",
          "Slope of the Stream Channel [-]", "Manning's Roughness Coefficient [d/m^(1/3)]", pest}},
        {"FHB",
         [&] { return std::make_unique<ModflowFHBDialog>(model.packageSet().packageAs<ZModflowFHBPackage>(PackageKind::FHB),
                                                         QList<ZModflowFHBCell>{flowBoundary()}, 0, 0, 1, nullptr,
                                                         QString()); },
         [&] { fhb->m_cells = {flowBoundary()}; return fhb; },
         [](ZModflowPackage* p) { return highlightChoices<XModflowModelFHBProperty>(p, "Flow and Head Boundary"); },
         {"Boundary Type:", "Cell Face (IAUX):", QString(concentration) + ':'},
         {"FHB at [1, 1, 2]", "Instance #1", "Boundary Type", "Cell Face (IAUX)", "Time Series of Flow Rate [m^3/d]",
          concentration},
         {"Boundary Type", "Cell Face (IAUX)"}},
    };
    for (const KindNames& kind : kinds) {
        // Every failure inside the loop is reported with the kind's name, as the checks below are
        // the same lines for all kinds.
        SCOPED_TRACE(kind.kind);
        // The temporary dialog lives until the end of this statement. That is long enough, because
        // labelTexts() hands back a list of strings that no longer needs the widgets.
        const QStringList labels = labelTexts(*kind.cellDialog());
        for (const QString& shown : kind.dialog)
            EXPECT_TRUE(labels.contains(shown)) << qPrintable(shown) << " in " << qPrintable(labels.join(" | "));
        // The record goes in only now. Both checks below read the package, and without its record
        // the cell would have no rows.
        ZModflowPackage* package = kind.placed();
        // Whole lists are compared, so a missing, additional or reordered row fails, and so does a
        // changed title such as "Rivers at [1, 1, 2]".
        EXPECT_EQ(propertyRowLabels(package, cellIndex()), kind.rows);
        EXPECT_EQ(kind.highlights(package), kind.highlight);
    }
}

// The shape dialogs name the fields by the same words; a marked subscript is rich text wherever a
// dialog shows the label (a label reads it as rich text and shows the plain words), and a label
// of a shape's own (a conductance per unit area or length) shows its own unit in the model's.
TEST_F(ListFieldNames, ShapeDialogsShowTheSameWordsAndTheirOwnUnitsInTheModelsUnits)
{
    // This dialog needs the stream package in the package set, which the fixture has seen to; the
    // empty lists and zeros are enough to get its labels built.
    ModflowSTRPolylineDialog vertex(&model.packageSet(), {}, 0, 0, {}, nullptr, QString());
    const QString stage = "Stream Stage (h<sub>str</sub>) [m]:";
    EXPECT_TRUE(labelTexts(vertex).contains(stage)) << qPrintable(labelTexts(vertex).join(" | "));
    // The unit follows from the division: a conductance in m^2/d per metre of length is m/d.
    EXPECT_TRUE(labelTexts(vertex).contains("Streambed Conductance per Unit Length [m/d]:"));
    // A QLabel with automatic text format uses this very function to decide whether to interpret
    // tags. If it said no, the user would see the <sub> marks as typed.
    EXPECT_TRUE(Qt::mightBeRichText(stage));
    // The document interprets the markup as a label would, and toPlainText() then gives the words
    // without it: h<sub>riv</sub> would become hriv, and here the stage becomes hstr.
    QTextDocument shown;
    shown.setHtml(stage);
    EXPECT_EQ(shown.toPlainText(), "Stream Stage (hstr) [m]:");

    // Each dialog is a temporary that is gone after its line; only the label lists are kept for
    // the checks below.
    const QStringList polygon = labelTexts(ModflowRIVPolygonDialog(&model.packageSet(), {}, nullptr, QString()));
    const QStringList polyline = labelTexts(ModflowRIVPolylineDialog(&model.packageSet(), {}, nullptr, QString()));
    for (const QStringList* labels : {&polygon, &polyline})
        EXPECT_TRUE(labels->contains("River Stage (h<sub>riv</sub>) [m]:")) << qPrintable(labels->join(" | "));
    // Per unit area, m^2/d divided by m^2 leaves 1/d; per unit length, as in the next check, m^2/d
    // divided by m leaves m/d. The two dialogs therefore can't share this label, though they share
    // the stage's.
    EXPECT_TRUE(polygon.contains("Riverbed Conductance per Unit Area [1/d]:")) << qPrintable(polygon.join(" | "));
    EXPECT_TRUE(polyline.contains("Riverbed Conductance per Unit Length [m/d]:")) << qPrintable(polyline.join(" | "));
    EXPECT_TRUE(labelTexts(ModflowDRTPolylineDialog(&model.packageSet(), QList<double>(), QList<double>(), nullptr,
                                                    QString())).contains("Hydraulic Conductance per Unit Length [m/d]:"));
}

// The well, drain and boundary shape dialogs' rates and conductances per unit area or length are
// in the model's units too, not in dimensions.
TEST_F(ListFieldNames, WellDrainAndBoundaryShapeLabelsAreInTheModelsUnits)
{
    // The fixture makes no well, drain or general-head package, so they are added here, before the
    // first dialog looks for its own in the package set.
    new ZModflowWELPackage(model.packageParts());  // each owned by the model
    new ZModflowDRNPackage(model.packageParts());
    new ZModflowGHBPackage(model.packageParts());
    // EXPECT keeps going after a failure, so one run reports all the wrong labels, each with the
    // full list the dialog did show.
    const auto expectLabel = [](const QStringList& labels, const QString& shown) {
        EXPECT_TRUE(labels.contains(shown)) << qPrintable(shown) << " in " << qPrintable(labels.join(" | "));
    };
    // A rate is a volume over time: m^3/d over an area in m^2 gives m/d, and over a length in m,
    // as for the polyline, m^2/d.
    expectLabel(labelTexts(ModflowWELPolygonDialog(&model.packageSet(), {}, 0.0, 0.0, 0, nullptr, QString())), "Flow Rate per Unit Area [m/d]:");
    expectLabel(labelTexts(ModflowWELPolylineDialog(&model.packageSet(), {}, 0.0, 0.0, 0, nullptr, QString())), "Flow Rate per Unit Length [m^2/d]:");
    expectLabel(labelTexts(ModflowDRNPolygonDialog(&model.packageSet(), nullptr, QString())), "Drain Conductance per Unit Area [1/d]:");
    expectLabel(labelTexts(ModflowDRNPolylineDialog(&model.packageSet(), nullptr, QString())), "Drain Conductance per Unit Length [m/d]:");
    expectLabel(labelTexts(ModflowGHBPolygonDialog(&model.packageSet(), {}, nullptr, QString())), "Boundary Conductance per Unit Area [1/d]:");
    expectLabel(labelTexts(ModflowGHBPolylineDialog(&model.packageSet(), {}, nullptr, QString())), "Boundary Conductance per Unit Length [m/d]:");
}

}  // namespace
