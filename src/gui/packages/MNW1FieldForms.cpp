#include "packages/MNW1FieldForms.h"

const RecordFieldForms& MNW1FieldForms::forms()
{
    using Form = RecordFormPlace;
    static const RecordFieldForms forms(
        "ZModflowMNW1Cell",
        {RecordFieldForm("Q").cell(
             Form(0, "leQdes", "Desired Rate (Qdes) [L<sup>3</sup>T<sup>-1</sup>]:")
                 .tip("The desired injection or extraction rate of the well. Enter a \npositive value for injection; a "
                      "negative value for extraction.")),
         RecordFieldForm("QWval").cell(
             Form(1, "leQWval", "   QWval [-]:")
                 .tip("Water-quality value that is to be flow-rate averaged amongst wells in the same Iqwgrp.")),
         RecordFieldForm("Iqwgrp").cell(
             Form(2, "sbIqwgrp", "   Iqwgrp [-]:")
                 .fieldRange()
                 .tip("Water quality group identifier. Flow-rate averaged water-quality\nvalues are reported for wells "
                      "within the same Iqwgrp.")),
         RecordFieldForm("conc").cell(
             Form(3, "pbConc", "Concentration (MT3D/SEAWAT) [ML<sup>-3</sup>]:")
                 .tip("Click to edit the concentration values for the SSM Package.")
                 .labelTip("These values are used by the SSM package of MT3D and SEAWAT.")
                 .autoDefaultButton()),
         RecordFieldForm("CWCMethod").cell(
             Form(4, "cbCWCMethod", "CWC Method:")
                 .tip("Specify how the value of Cell-to-Well Conductance (CWC) is determined. \nFor multi-node wells, "
                      "CWC Method must be \"Cell-to-well conductance \nis calculated based on the parameters given "
                      "below\". ")
                 .choices({"Cell-To-Well Conductance Is Calculated Based on the Parameters given Below",
                           "Cell-To-Well Conductance Is Assumed to Be 1000 X Transmissivity. No Well Loss.",
                           "Cell-To-Well Conductance Is Specified in CWC Below"})),
         RecordFieldForm("Rw").cell(
             Form(5, "leRW", "Radius of the Well (Rw) [L]:")
                 .labelName("labelRW")
                 .tip("Rw is the radius of the well; it is used to calculate the cell-to-well conductance.")),
         RecordFieldForm("skin").cell(Form(6, "leSkin", "Skin [-]:").labelName("labelSkin")),
         RecordFieldForm("B").cell(Form(7, "leB", "Coefficient B [TL<sup>-2</sup>]:").labelName("labelB")),
         RecordFieldForm("C").cell(Form(8, "leC", "Coefficient C [T<sup>P</sup>L<sup>(1-3P)</sup>]:").labelName("labelC")),
         RecordFieldForm("CWC").cell(Form(9, "leCWC", "CWC [L<sup>2</sup>T<sup>-1</sup>]:")
                                         .labelName("labelCWC")
                                         .tip("This value is the specified cell-to-well conductance.")),
         RecordFieldForm("Hlim").cell(
             Form(10, "leHlim", "Limiting Water Level (Hlim) [L]:")
                 .tip("Hlim is a minimum water level for extraction wells and a maximum for injection wells.")),
         RecordFieldForm("Href").cell(Form(11, "leHref", "   Reference Elevation (Href) [L]:")
                                          .tip("This is the reference elevation Href.")),
         RecordFieldForm("IsQLimitOn").cell(Form(12, "gbRateLimit", "Pumping/Injection Limits").group().flat()),
         RecordFieldForm("UseQCutPercentage")
             .cell(Form(13, "cbQCUTasPercent", "Pumping/injection rates are specified as a percentage of the Desired Rate")),
         RecordFieldForm("Qfrcmn").cell(
             Form(14, "sbQfrcmn", "Minimum Rate (Qfrcmn) [-]:")
                 .labelName("labelQfrcmn")
                 .tip("The minimum rate (as a percentage of Qdes) that a well must exceed to remain active.")
                 .wholeSteps(10, "%")),
         RecordFieldForm("Qfrcmx").cell(
             Form(15, "sbQfrcmx", "   Rate to Reactivate (Qfrcmx) [-]:")
                 .labelName("labelQfrcmx")
                 .tip("The minimum potential rate (as a percentage of Qdes) that\nmust be exceeded to reactivate a well.")
                 .wholeSteps(10, "%")),
         RecordFieldForm("QfrcmnD").cell(Form(16, "dsbQfrcmn", "Minimum Rate (Qfrcmn) [L^3/T]:")
                                             .labelName("labelQfrcmnD")
                                             .decimals(2, -1e22, 1e22)),
         RecordFieldForm("QfrcmxD").cell(Form(17, "dsbQfrcmx", "   Rate to Reactivate (Qfrcmx) [L^3/T]:")
                                             .labelName("labelQfrcmxD")
                                             .decimals(2, -1e22, 1e22)),
         RecordFieldForm("IsHeadLimitOn").cell(Form(18, "gbHeadLimit", "Water Level Limits").group().flat()),
         RecordFieldForm("DD").cell(
             Form(19, "cbDD", "DD: Limiting Water Level is a Drawdown or Build-up from the Reference Elevation")
                 .tip("If this box is checked, the following rules apply. \nFor Qdes < 0, final limiting water level "
                      "= Href - Hlim\nFor Qdes > 0, final limiting water level = Href + Hlim\n"))});
    return forms;
}
