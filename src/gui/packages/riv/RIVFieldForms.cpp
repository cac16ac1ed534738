/*
 * Builds one table that tells the river package's dialogs how to show the fields of its record:
 * wording, unit, edit widget and tips. An entry names its field by a key and gives one form for
 * the single-cell dialog and one or two for the shape dialogs. Callers share the table by
 * reference, and the settings table takes its highlight labels from it too. Keys and widget names
 * are plain strings, so a misspelt one gets past the compiler.
 */
#include "gui/packages/riv/RIVFieldForms.h"

// The number that opens a Form does not follow the order of the entries: Stage is listed first
// with 1, Cond third with 0. Cell and shape numbers differ for two fields: sediment thickness has
// 3 in the cell and 4 in a shape, the parameter number 4 and 3. The shape numbers follow the value
// order given at ModflowRIVShapeDialog::SetValues, so the two have to change together.
const RecordFieldForms& RIVFieldForms::forms()
{
    using Form = RecordFormPlace;
    const char* thicknessTip =
        "This value is used by SEAWAT to appropriately include the effects of variable-density river leakage.";
    const char* concentrationTip = "These values are used by the SSM package of MT3D and SEAWAT.";
    // Built on the first call and reused afterwards, so the returned reference stays valid while
    // the program runs. Cond has two shape forms, polygon first and polyline second, because the
    // typed value is scaled differently: 0.01 per unit area in a cell of area 100 gives a
    // conductance of 1, and 0.5 per unit length with 20 of polyline in the cell gives 10.
    static const RecordFieldForms forms(
        "ZModflowRiverCell",
        {RecordFieldForm("Stage")
             .words("River Stage (h_{riv})", "L")
             .cell(Form(1, "leStage", nullptr)
                       .labelName("LabelStage").tip("Hydraulic head in the river at the current cell "))
             .shape(Form(1, "leStage", nullptr).tip("Hydraulic head in the river ")),
         RecordFieldForm("Rbot")
             .words("Elevation of the Riverbed Bottom (B_{riv})", "L")
             .cell(Form(2, "leRiverbedBottomElevation", nullptr)
                       .labelName("Plabel_3").tip("Elevation of the bottom of the riverbed at the current cell ")
                       .whatsThis("Elevation of the bottom of the riverbed at the current cell  "))
             .shape(Form(2, "leRiverbedBottomElevation", nullptr)
                        .tip("Elevation of the bottom of the riverbed")),
         RecordFieldForm("Cond")
             .words("Riverbed Conductance (C_{riv})", "L^2/T")
             .cell(Form(0, "leCd", nullptr)
                       .labelName("Qlabel").tip("The hydraulic conductance of the riverbed at the current cell ")
                       .labelTip("Hydraulic conductance of the riverbed at the current cell "))
             .shape(Form(0, "leCd", "Riverbed Conductance per Unit Area").unit("1/T")
                        .tip("The hydraulic conductance of the riverbed of a cell within the polygon\n is "
                             "obtained by multiplying this value with the area of the cell."),
                    Form().label("Riverbed Conductance per Unit Length").unit("L/T")
                        .labelTip("Hydraulic conductance of a cell along the polyline is obtained by multiplying "
                                  "\nthis value with the length of the polyline within the cell.")
                        .tip("The hydraulic conductance of a cell along the polyline is obtained by multiplying "
                             "\nthis value with the length of the polyline within the cell.")),
         RecordFieldForm("density")
             .words("River Water Density (SEAWAT)", "M/L^3")
             .cell(Form(5, "leRiverWaterDensity", nullptr)
                       .labelName("DensityLabel").tip("Density of the river water in the current cell"))
             .shape(Form(5, "leRiverWaterDensity", nullptr)),
         RecordFieldForm("RiverbedSedimentThickness")
             .words("Thickness of Riverbed Sediments (SEAWAT)", "L")
             .cell(Form(3, "leRiverbedThickness", nullptr).labelName("RiverbedThicknessLabel").tip(thicknessTip))
             .shape(Form(4, "leRiverbedThickness", nullptr).tip(thicknessTip)),
         RecordFieldForm("parameterNumber")
             .words("Parameter Number (PEST)", "-")
             .cell(Form(4, "sbParameterNumber", nullptr)
                       .labelName("Plabel").tip("Used by PEST for estimating the Hydraulic Conductance")
                       .labelTip("Used by PEST"))
             .shape(Form(3, "sbParameterNumber", nullptr)
                        .tip("Used by PEST for estimating the Hydraulic Conductance")
                        .labelTip("Used by PEST for parameter estimation")),
         RecordFieldForm("conc")
             .words("Concentration (MT3D/SEAWAT)", "M/L^3", "Concentration of the source fluid")
             .cell(Form(6, "pbConc", nullptr)
                       .labelName("Plabel_2").tip("Click to edit the concentration values for the SSM Package.")
                       .labelTip(concentrationTip))
             .shape(Form(6, "pbConc", nullptr).labelTip(concentrationTip))});
    return forms;
}
