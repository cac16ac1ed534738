/*
 * Describes, as one table, where each reservoir field stands in the cell form and in the polygon
 * form, with widget names, labels and apply buttons. The table is built on the first call of forms
 * and then shared. isSettingRow picks out by widget name the two rows that belong in the settings
 * box.
 */
#include "packages/RESFieldForms.h"

#include <QLatin1String>

namespace {

// The table and isSettingRow both use these names, so a renamed widget is still recognised as a
// settings row.
constexpr const char* kLayerName = "sbIRESL";
constexpr const char* kAutoName = "cbAutoLayerNumber";

}  // namespace

const RecordFieldForms& RESFieldForms::forms()
{
    using Form = RecordFormPlace;
    // A field both forms show alike, at its row of each, the polygon's with its apply button.
    const auto alike = [](const char* key, int cellRow, int polygonRow, const char* name, const char* label,
                          const char* apply) {
        // The name and label go to both forms, but the rows may differ: "conc" with 6 and 5 lands
        // in row 6 of the cell form and row 5 of the polygon form. Fields whose labels differ
        // between the forms are written out in the table instead.
        return RecordFieldForm(key).cell(Form(cellRow, name, label)).shape(Form(polygonRow, name, label).apply(apply));
    };
    // The cell dialog's grid leaves row 5 empty: its concentration row is row 6. IRESL and Auto
    // stand in the settings box.
    static const RecordFieldForms forms(
        "ZModflowRESPackage",
        {RecordFieldForm("IRES")
             .cell(Form(0, "sbReservoirNumber", "Reservoir Number (IRES) [-]:"))
             .shape(Form(0, "sbReservoirNumber", "Reservoir Number [-]:").apply("pbApplyReservoirNumber")),
         alike("BRES", 1, 1, "leLandSurfaceElevation", "Land Surface Elevation (Bres) [L]:", "pbApplyLandSurfaceElevation"),
         alike("HCRES", 2, 2, "leConductivity",
               "<html><head/><body><p>Vertical Hydraulic Conductivity (HCres) [LT<span style=\" "
               "vertical-align:super;\">-1</span>]:</p></body></html>",
               "pbApplyConductivity"),
         alike("RBTHCK", 3, 3, "leThickness", "Reservoir Bed Thickness (Rbthck) [L]:", "pbApplyThickness"),
         alike("parameterNumber", 4, 4, "sbParameterNumber", "Parameter Number (PEST) [-]:", "pbApplyPN"),
         alike("conc", 6, 5, "pbConc",
               "<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" "
               "vertical-align:super;\">-3</span>]:</p></body></html>",
               "pbApplyConc"),
         alike("IRESL", 7, 7, kLayerName, "Layer Number [IRESL]:", "pbApplyIRESL"),
         RecordFieldForm("AutoLayerNumber").cell(Form(8, kAutoName, "Auto ")).shape(Form(8, kAutoName, "Auto"))});
    return forms;
}

bool RESFieldForms::isSettingRow(const RecordFormPlace& place)
{
    // QLatin1String compares the characters; comparing the bare pointers could fail for equal
    // names.
    const QLatin1String name(place.name());
    return name == QLatin1String(kLayerName) || name == QLatin1String(kAutoName);
}
