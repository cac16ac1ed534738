#include "packages/DRNFieldForms.h"

const RecordFieldForms& DRNFieldForms::forms()
{
    using Form = RecordFormPlace;
    const char* numberTip = "Used by PEST for estimating the drain Hydraulic Conductance. ";
    const char* numberWhatsThis = "Used by PEST for estimating the drain Hydraulic Conductance.";
    const char* elevationLabel = "<html><head/><body><p>Drain Elevation (hd) [L]:</p></body></html>";
    const char* bottomLabel = "Elevation of Drain Bottom (SEAWAT) [L]:";
    static const RecordFieldForms forms(
        "ZModflowDRNCell",
        {RecordFieldForm("Cond")
             .cell(Form(0, "leCd", "<html><head/><body><p>Drain Conductance (Cd) [L<span style=\" vertical-align:super;\">2</span>T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                       .labelName("Qlabel").tip("Hydraulic conductance of the drain at the current cell "))
             .shape(Form(0, "leCd", "<html><head/><body><p>Drain Conductance per Unit Area [T<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                        .tip("Hydraulic conductance of a cell within the polygon is obtained by multiplying \n"
                             "this value with the area of the cell."),
                    Form().label("<html><head/><body><p>Drain Conductance per Unit Length [LT<span style=\" vertical-align:super;\">-1</span>]:</p></body></html>")
                        .tip("This value is interpolated to the cells along the polyline. \nFor each of those "
                             "cells, the interpolated cell value is \nmultiplied with the length of the drain "
                             "within the cell \nto obtain the drain conductance. ")
                        .whatsThis("This value is interpolated to the cells along the polyline. For each of "
                                   "those cells, the interpolated cell value is multiplied with the length of "
                                   "the drain within the cell to obtain the drain conductance.")),
         RecordFieldForm("Elevation")
             .cell(Form(1, "leElevation", elevationLabel)
                       .labelName("Plabel_2").tip("Elevation of the drain at the current cell "))
             .shape(Form(1, "leElevation", elevationLabel).tip("Elevation of the drain")),
         RecordFieldForm("DrainBottomElevation")
             .cell(Form(2, "leBottomElevation", bottomLabel)
                       .labelName("DensityLabel").tip("Elevation of the drain bottom at the current cell. Used by SEAWAT"))
             .shape(Form(2, "leBottomElevation", bottomLabel)
                        .tip("Elevation of the drain bottom. Used by SEAWAT").passed(3)),
         RecordFieldForm("parameterNumber")
             .cell(Form(3, "sbParameterNumber", "Parameter Number (PEST) [-]:")
                       .labelName("Plabel").tip(numberTip).whatsThis(numberWhatsThis).labelTip("Used by PEST"))
             .shape(Form(3, "sbParameterNumber", "Parameter Number (PEST) [-]:")
                        .tip(numberTip).whatsThis(numberWhatsThis)
                        .labelTip("Used by PEST for parameter estimation").passed(2))});
    return forms;
}
