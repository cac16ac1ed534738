/*
 * Declares, as two constant tables, the words and the widgets for the fields of one well node. An
 * entry of the first table ties a field key to its label text, unit and tips and, through a
 * RecordFormPlace, to a position, a widget name and display options. ModflowMNW1Dialog walks that
 * table to create its widgets, then finds them again by key or by widget name to lay them out,
 * load them and save them. The second table holds words alone, with no place in the cell form.
 * Nothing here reads or writes a node.
 */
#include "gui/packages/mnw1/MNW1FieldForms.h"

namespace {

// A switch's words, by its value.
const std::vector<const char*> kOffOn{"Off", "On"};

}  // namespace

// ModflowMNW1Dialog looks up the keys and names of this table as text. buildCellForm asks for
// widgets by name, such as leQdes, and placeField and checkFormField ask for entries by key, such
// as Q, and rely on the key being present. Renaming or removing one here calls for the same change
// there. Label names are looser: CWCMethodChanged and QCutChanged skip a label they cannot find,
// so a name that does not match shows only as a label that stays enabled beside a disabled field.
const RecordFieldForms& MNW1FieldForms::forms()
{
    using Form = RecordFormPlace;
    // Positions run from 0 to 19 without a gap, in the order of the entries. The order of choices
    // matters, because the dialog stores the index of the chosen line as the field's value:
    // picking the second line of CWCMethod stores 1, so valueNames has to list the short names in
    // the same order. The rate limits appear twice: Qfrcmn and Qfrcmx as percentages of Qdes,
    // QfrcmnD and QfrcmxD as rates, whose range takes in negative values because extraction is
    // negative. Both pairs share their label text, so the label names tell them apart.
    static const RecordFieldForms forms(
        "ZModflowMNW1Cell",
        {RecordFieldForm("name").words("Well Name", nullptr),
         RecordFieldForm("Q")
             .words("Desired Rate (Qdes)", "L^3/T")
             .cell(Form(0, "leQdes", nullptr)
                       .tip("The desired injection or extraction rate of the well. Enter a \npositive value for injection; a "
                            "negative value for extraction.")),
         RecordFieldForm("QWval")
             .words("QWval", "-", "Water-quality value that is to be flow-rate averaged amongst wells in the same Iqwgrp.")
             .cell(Form(1, "leQWval", nullptr).indented()),
         RecordFieldForm("Iqwgrp")
             .words("Iqwgrp", "-",
                    "Water quality group identifier. Flow-rate averaged water-quality\nvalues are reported for wells "
                    "within the same Iqwgrp.")
             .cell(Form(2, "sbIqwgrp", nullptr).indented().fieldRange()),
         RecordFieldForm("conc")
             .words("Concentration (MT3D/SEAWAT)", "M/L^3", "Concentration of the injection fluid")
             .cell(Form(3, "pbConc", nullptr)
                       .tip("Click to edit the concentration values for the SSM Package.")
                       .labelTip("These values are used by the SSM package of MT3D and SEAWAT.")
                       .autoDefaultButton()),
         RecordFieldForm("CWCMethod")
             .words("CWC Method", nullptr, "Method for calculating Cell-to-Well Conductance")
             .valueNames({"Calculated", "1000xT (No Well Loss)", "User-specified"})
             .cell(Form(4, "cbCWCMethod", nullptr)
                       .tip("Specify how the value of Cell-to-Well Conductance (CWC) is determined. \nFor multi-node wells, "
                            "CWC Method must be \"Cell-to-well conductance \nis calculated based on the parameters given "
                            "below\". ")
                       .choices({"Cell-To-Well Conductance Is Calculated Based on the Parameters given Below",
                                 "Cell-To-Well Conductance Is Assumed to Be 1000 X Transmissivity. No Well Loss.",
                                 "Cell-To-Well Conductance Is Specified in CWC Below"})),
         RecordFieldForm("Rw")
             .words("Radius of the Well (Rw)", "L", "Radius of the well")
             .cell(Form(5, "leRW", nullptr)
                       .labelName("labelRW")
                       .tip("Rw is the radius of the well; it is used to calculate the cell-to-well conductance.")),
         RecordFieldForm("skin")
             .words("Skin", "-",
                    "Skin defines the friction losses to the well owing to the screen \nand to formation damage. This "
                    "value is used only if the Loss Type \nis Skin.")
             .cell(Form(6, "leSkin", nullptr).labelName("labelSkin")),
         RecordFieldForm("B")
             .words("Coefficient B", "T/L^2",
                    "This is the coefficient B of the general well-loss equation and is used\nonly when the Loss Type is "
                    "Linear or Nonlinear. The coefficient B accounts \nfor head losses that occur adjacent to and within "
                    "the borehole and well.")
             .cell(Form(7, "leB", nullptr).labelName("labelB")),
         RecordFieldForm("C")
             .words("Coefficient C", "T^P/L^(3P-1)",
                    "This is the coefficient C accounting for the nonlinear well-loss due to \nturbulent flow near the "
                    "well. P is the power (exponent) of the nonlinear\ndischarge component of well loss. The coefficient "
                    "C is used only when \nthe Loss Type is Nonlinear.")
             .cell(Form(8, "leC", nullptr).labelName("labelC")),
         RecordFieldForm("CWC")
             .words("CWC", "L^2/T", "This value is the user-specified cell-to-well conductance.")
             .cell(Form(9, "leCWC", nullptr)
                       .labelName("labelCWC")
                       .tip("This value is the specified cell-to-well conductance.")),
         RecordFieldForm("Hlim")
             .words("Limiting Water Level (Hlim)", "L", "Limiting water level")
             .cell(Form(10, "leHlim", nullptr)
                       .tip("Hlim is a minimum water level for extraction wells and a maximum for injection wells.")),
         RecordFieldForm("Href")
             .words("Reference Elevation (Href)", "L", "Reference elevation")
             .cell(Form(11, "leHref", nullptr).indented().tip("This is the reference elevation Href.")),
         // The limits' groups and check boxes show a text of their own.
         RecordFieldForm("IsQLimitOn")
             .words("Pumping/Injection Limit", nullptr)
             .valueNames(kOffOn)
             .cell(Form(12, "gbRateLimit", "Pumping/Injection Limits").group().flat()),
         RecordFieldForm("UseQCutPercentage")
             .cell(Form(13, "cbQCUTasPercent", "Pumping/injection rates are specified as a percentage of the Desired Rate")),
         RecordFieldForm("Qfrcmn")
             .words("Minimum Rate (Qfrcmn)", "-", "Minimum rate (Qfrcmn)")
             .cell(Form(14, "sbQfrcmn", nullptr)
                       .labelName("labelQfrcmn")
                       .tip("The minimum rate (as a percentage of Qdes) that a well must exceed to remain active.")
                       .wholeSteps(10, "%")),
         RecordFieldForm("Qfrcmx")
             .words("Rate to Reactivate (Qfrcmx)", "-", "Rate to reactivate")
             .cell(Form(15, "sbQfrcmx", nullptr)
                       .indented()
                       .labelName("labelQfrcmx")
                       .tip("The minimum potential rate (as a percentage of Qdes) that\nmust be exceeded to reactivate a well.")
                       .wholeSteps(10, "%")),
         RecordFieldForm("QfrcmnD")
             .words("Minimum Rate (Qfrcmn)", "L^3/T", "Minimum rate (Qfrcmn)")
             .cell(Form(16, "dsbQfrcmn", nullptr).labelName("labelQfrcmnD").decimals(2, -1e22, 1e22)),
         RecordFieldForm("QfrcmxD")
             .words("Rate to Reactivate (Qfrcmx)", "L^3/T", "Rate to reactivate")
             .cell(Form(17, "dsbQfrcmx", nullptr).indented().labelName("labelQfrcmxD").decimals(2, -1e22, 1e22)),
         RecordFieldForm("IsHeadLimitOn")
             .words("Head Limit", nullptr)
             .valueNames(kOffOn)
             .cell(Form(18, "gbHeadLimit", "Water Level Limits").group().flat()),
         RecordFieldForm("DD")
             .words("DD", "-", "If DD is on, limiting water level is a drawdown or build-up from the Href")
             .valueNames(kOffOn)
             .cell(Form(19, "cbDD", "DD: Limiting Water Level is a Drawdown or Build-up from the Reference Elevation")
                       .tip("If this box is checked, the following rules apply. \nFor Qdes < 0, final limiting water level "
                            "= Href - Hlim\nFor Qdes > 0, final limiting water level = Href + Hlim\n"))});
    // The table is a function-local static, built on the first call and kept until the program
    // ends. The dialog relies on that, since it keeps pointers to the entries' places while it is
    // open.
    return forms;
}

// These two values belong to the package and not to a node, so they have no cell place.
// ModflowMNW1Dialog builds their widgets by hand in buildSettings, with label and tip text of its
// own, so a change of wording here does not reach that dialog.
const RecordFieldForms& MNW1FieldForms::values()
{
    // The names of lossType stand in the order of its numeric values: 0 is Skin, 1 LINEAR, 2
    // NONLINEAR. The combo box in buildSettings lists the same order and its index is what accept
    // stores in the package, so an added or moved loss type has to change in both places.
    static const RecordFieldForms words(
        "ZModflowMNW1Cell",
        {RecordFieldForm("lossType").words("Loss Type", nullptr).valueNames({"Skin", "LINEAR", "NONLINEAR"}),
         RecordFieldForm("exponent")
             .words("Exponent P", nullptr,
                    "P is the power (exponent) of the nonlinear discharge component of well\nloss and is used only when "
                    "Loss Type is Nonlinear. The same value of \nP applies to all MNW1 wells.")});
    return words;
}
