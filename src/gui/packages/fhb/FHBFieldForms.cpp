/*
 * Describes each field of the boundary record once: its caption and units, the names of its
 * values, and its widgets in the cell and shape dialogs. The table is built on the first call and
 * the same object is returned by reference afterwards. Fields are matched by key and widgets by
 * object name, so these strings have to agree with the code that looks them up.
 */
#include "gui/packages/fhb/FHBFieldForms.h"

#include "core/packages/fhb/ZModflowFHBCell.h"

const RecordFieldForms& FHBFieldForms::forms()
{
    using Form = RecordFormPlace;
    // The order must match the three names given to valueNames() for mBDType below.
    const std::vector<const char*> types{"None", "Specified-Head", "Specified-Flow"};
    // For the first seven entries the position equals the IAUX code shown, but the last one breaks
    // the pattern: position 7 shows -1. The names for direction below follow the same order, so an
    // entry added or moved here must be added or moved there.
    const std::vector<const char*> faces{"0: Internal Distributed Sink/Source", "1: Left", "2: Right", "3: Front",
                                         "4: Rear", "5: Bottom", "6: Top", "-1: Lateral Faces"};
    // The tip breaks "specified-head" over two lines; the help has it whole.
    const char* faceTip = "IAUX is not used by MODFLOW, but can be used by MODPATH\nas the cell face associated with "
                          "the specified-flow or specified-\nhead boundary.";
    const char* faceHelp = "IAUX is not used by MODFLOW, but can be used by MODPATH as the cell face associated with "
                           "the specified-flow or specified-head boundary.";
    const char* seriesTip = "Click this button to edit an array of specified flow or head values\nfor each of the "
                            "simulation times defined by BDTIM.";
    const char* seriesHelp = "Click this button to edit an array of specified flow or head values for each of the "
                             "simulation times defined by BDTIM.";
    const char* concentrationTip = "Concentration values of injected fluid. These values are used by \nthe SSM "
                                   "package of MT3D and SEAWAT.";
    // The first argument of a Form with a widget is its place: type 0, face 1, series 2,
    // concentration 3. The cell forms name no apply button, while the first shape form of each
    // field does. A second shape form gives only what differs from the first, such as another
    // label name.
    static const RecordFieldForms forms(
        "ZModflowFHBPackage",
        {RecordFieldForm("mBDType")
             .words("Boundary Type", nullptr)
             .valueNames({"none", "Specified head", "Specified flow"})
             .cell(Form(0, "cbBoundary", nullptr).labelName("label_3").choices(types))
             .shape(Form(0, "cbBoundary", nullptr).labelName("label_3").choices(types).apply("pbApplyBoundary"),
                    Form().tip("This applies to the polyline.").whatsThis("").labelTip("")),
         RecordFieldForm("direction")
             .words("Cell Face (IAUX)", nullptr)
             .valueNames({"Internally distributed sink/source", "Left", "Right", "Front", "Rear", "Bottom", "Top",
                          "Lateral cell faces"})
             .cell(Form(1, "cbFace", nullptr).labelName("label_4").choices(faces).tip(faceTip).whatsThis(faceHelp))
             .shape(Form(1, "cbFace", nullptr).labelName("label_4").choices(faces).tip(faceTip)
                        .whatsThis(faceHelp).apply("pbApplyFace"),
                    Form().labelName("label_CellFace")),
         RecordFieldForm("var")
             .cell(Form(2, "pbTimeSeries", "Time Series (of flow or head):").labelName("label_TimeSeries")
                       .tip(seriesTip).whatsThis(seriesHelp).labelTip(""))
             .shape(Form(2, "pbTimeSeries", "Time Series:").labelName("label_TimeSeries").tip(seriesTip)
                        .whatsThis(seriesHelp).labelTip("").apply("pbApplyTimeSeries")),
         // The property table's series row, as the cell's boundary type says.
         RecordFieldForm(ZModflowFHBCell::kFlowSeriesKey).words("Time Series of Flow Rate", "L^3/T"),
         RecordFieldForm(ZModflowFHBCell::kHeadSeriesKey).words("Time Series of Head", "L"),
         RecordFieldForm("conc")
             .words("Concentration (MT3D/SEAWAT)", "M/L^3", "Concentration of the source fluid")
             .cell(Form(3, "pbConc", nullptr).labelName("Plabel_2")
                       .tip("Click to edit the concentration values for the SSM Package.").labelTip(concentrationTip))
             .shape(Form(3, "pbConc", nullptr)
                        .labelName("Plabel_2").labelTip(concentrationTip).apply("pbApplyConc"),
                    Form().labelName("Plabel_3"))});
    return forms;
}
