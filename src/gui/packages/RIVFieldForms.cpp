/*
 * Describes how each river field appears in the cell form and in the polygon and polyline forms:
 * its row, widget name, label and tips. The whole description is one static table, built on the
 * first call and returned by reference afterwards. Texts that several places share are held in
 * local pointers, and the others stand in the entry that uses them.
 */
#include "packages/RIVFieldForms.h"

// The reference stays valid until the program ends, and every caller gets the same table, so
// nothing that depends on one dialog or model may go into it.
const RecordFieldForms& RIVFieldForms::forms()
{
    using Form = RecordFormPlace;
    // The static table outlives these local pointers. That works because they point to string
    // literals, which last as long as the program; a pointer into a temporary string buffer could
    // dangle here.
    const char* thicknessTip =
        "This value is used by SEAWAT to appropriately include the effects of variable-density river leakage.";
    // The cell form shows this in row 3 and the shape form in row 4, trading places with the
    // parameter number.
    const char* thicknessLabel = "Thickness of Riverbed Sediments (SEAWAT) [L]:";
    // The markup raises the exponent, so the unit reads as mass per cubed length in both forms.
    const char* densityLabel = "<html><head/><body><p>River Water Density (SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>";
    const char* concentrationLabel = "<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" vertical-align:super;\">-3</span>]:</p></body></html>";
    // This is the tip of the label. In the cell form the button has a different tip, which says
    // what a click does.
    const char* concentrationTip = "These values are used by the SSM package of MT3D and SEAWAT.";
    // The row number in a place sets the position, not the order of the entries: "Cond" is third
    // here but stands in row 0. It is also the entry with a second shape place, for polylines,
    // which gives only a label and tips. The cell conductance is the entered value times the
    // covered size: 0.02 per unit area over an area of 100 gives 2, and 0.5 per unit length over a
    // length of 40 gives 20.
    static const RecordFieldForms forms(
        "ZModflowRiverCell",
        {RecordFieldForm("Stage")
             .cell(Form(1, "leStage", "<html><head/><body><p>River Stage (h<span style=\" vertical-align:sub;\">riv</span>) [L]:</p></body></html>")
                       .labelName("LabelStage").tip("Hydraulic head in the river at the current cell "))
             .shape(Form(1, "leStage", "<html><head/><body><p><span style=\" font-size:9pt;\">River Stage (h</span><span style=\" font-size:9pt; vertical-align:sub;\">riv</span><span style=\" font-size:9pt;\">) [L]:</span></p></body></html>").tip("Hydraulic head in the river ")),
         RecordFieldForm("Rbot")
             .cell(Form(2, "leRiverbedBottomElevation", "<html><head/><body><p>Elevation of the Riverbed Bottom (B<span style=\" vertical-align:sub;\">riv</span>) [L]:</p></body></html>")
                       .labelName("Plabel_3").tip("Elevation of the bottom of the riverbed at the current cell ")
                       .whatsThis("Elevation of the bottom of the riverbed at the current cell  "))
             .shape(Form(2, "leRiverbedBottomElevation", "<html><head/><body><p><span style=\" font-size:9pt;\">Elevation of the Riverbed Bottom (B</span><span style=\" font-size:9pt; vertical-align:sub;\">riv</span><span style=\" font-size:9pt;\">) [L]:</span></p></body></html>")
                        .tip("Elevation of the bottom of the riverbed")),
         RecordFieldForm("Cond")
             .cell(Form(0, "leCd", "<html><head/><body><p>Riverbed Conductance (Criv) [L<span style=\" vertical-align:super;\">2</span>T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                       .labelName("Qlabel").tip("The hydraulic conductance of the riverbed at the current cell ")
                       .labelTip("Hydraulic conductance of the riverbed at the current cell "))
             .shape(Form(0, "leCd", "<html><head/><body><p>Riverbed Conductance per Unit Area [T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                        .tip("The hydraulic conductance of the riverbed of a cell within the polygon\n is "
                             "obtained by multiplying this value with the area of the cell."),
                    Form().label("Riverbed Conductance per Unit Length [L/T]:")
                        .labelTip("Hydraulic conductance of a cell along the polyline is obtained by multiplying "
                                  "\nthis value with the length of the polyline within the cell.")
                        .tip("The hydraulic conductance of a cell along the polyline is obtained by multiplying "
                             "\nthis value with the length of the polyline within the cell.")),
         RecordFieldForm("density")
             .cell(Form(5, "leRiverWaterDensity", densityLabel)
                       .labelName("DensityLabel").tip("Density of the river water in the current cell"))
             .shape(Form(5, "leRiverWaterDensity", densityLabel)),
         RecordFieldForm("RiverbedSedimentThickness")
             .cell(Form(3, "leRiverbedThickness", thicknessLabel).labelName("RiverbedThicknessLabel").tip(thicknessTip))
             .shape(Form(4, "leRiverbedThickness", thicknessLabel).tip(thicknessTip)),
         RecordFieldForm("parameterNumber")
             .cell(Form(4, "sbParameterNumber", "Parameter Number (PEST) [-]:")
                       .labelName("Plabel").tip("Used by PEST for estimating the Hydraulic Conductance")
                       .labelTip("Used by PEST"))
             .shape(Form(3, "sbParameterNumber", "Parameter Number (PEST) [-]:")
                        .tip("Used by PEST for estimating the Hydraulic Conductance")
                        .labelTip("Used by PEST for parameter estimation")),
         RecordFieldForm("conc")
             .cell(Form(6, "pbConc", concentrationLabel)
                       .labelName("Plabel_2").tip("Click to edit the concentration values for the SSM Package.")
                       .labelTip(concentrationTip))
             .shape(Form(6, "pbConc", concentrationLabel).labelTip(concentrationTip))});
    return forms;
}
