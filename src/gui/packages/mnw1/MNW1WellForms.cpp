/*
 * Builds the constant table that MNW1WellsDialog follows to head, size, fill and read back the
 * field columns of its well table.
 */
#include "gui/packages/mnw1/MNW1WellForms.h"

#include "gui/packages/mnw1/MNW1WellsDialog.h"

const RecordFieldForms& MNW1WellForms::forms()
{
    using Column = RecordFormPlace;
    // Each position comes from the dialog's Column enum, so the order of the entries does not
    // decide the order of the columns. Column 0, Number, has no entry because it shows no well
    // field. The exclude flag is inverted: a well with exclude true shows Output unchecked.
    static const RecordFieldForms forms(
        "ZModflowMNW1Well",
        {RecordFieldForm("isOn").column(
             Column(MNW1WellsDialog::On, nullptr, "On").tip("Check/uncheck the box to turn on/off the well").width(60)),
         RecordFieldForm("isMultiNode")
             .column(Column(MNW1WellsDialog::Multinode, nullptr, "Multinode")
                         .tip("Check the box if the well is a multi-node well")
                         .width(60)),
         RecordFieldForm("exclude").column(
             Column(MNW1WellsDialog::Output, nullptr, "Output")
                 .tip("Check/uncheck the box to turn on/off\nthe time-series output of the well")
                 .width(60)
                 .inverted()),
         RecordFieldForm("WellName")
             .column(Column(MNW1WellsDialog::WellName, nullptr, "Well Name")
                         .tip("This the name of the well, limited 32 characters.\nBlank and spaces are not allowed")
                         .width(100)),
         RecordFieldForm("GUID").column(Column(MNW1WellsDialog::Key, nullptr, "GUID").width(20).hidden())});
    return forms;
}
