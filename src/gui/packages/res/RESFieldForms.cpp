/*
 * Holds the tables that tie each field of the reservoir record to its words, unit, widget name and
 * grid row in the two dialogs. Form building, widget lookup and the split between value grid and
 * settings box all depend on the names given here.
 */
#include "gui/packages/res/RESFieldForms.h"

#include <QLatin1String>

namespace {

// Used both in the table and in isSettingRow, so that the two cannot disagree about which rows
// belong in the settings box.
constexpr const char* kLayerName = "sbIRESL";
constexpr const char* kAutoName = "cbAutoLayerNumber";

}  // namespace

// The table is built on the first call and then shared, so callers may keep the reference. Auto is
// listed without the helper because it has no apply button and its text differs between the two
// forms.
const RecordFieldForms& RESFieldForms::forms()
{
    using Form = RecordFormPlace;
    // A field both forms show alike, at its row of each, the polygon's with its apply button.
    const auto alike = [](RecordFieldForm form, int cellRow, int polygonRow, const char* name, const char* apply) {
        return form.cell(Form(cellRow, name, nullptr)).shape(Form(polygonRow, name, nullptr).apply(apply));
    };
    // The cell dialog's grid leaves row 5 empty: its concentration row is row 6. IRESL and Auto
    // stand in the settings box.
    static const RecordFieldForms forms(
        "ZModflowRESPackage",
        {alike(RecordFieldForm("IRES").words("Reservoir Number (IRES)", "-"), 0, 0, "sbReservoirNumber",
               "pbApplyReservoirNumber"),
         alike(RecordFieldForm("BRES").words("Land Surface Elevation (Bres)", "L"), 1, 1, "leLandSurfaceElevation",
               "pbApplyLandSurfaceElevation"),
         alike(RecordFieldForm("HCRES").words("Vertical Hydraulic Conductivity (HCres)", "L/T"), 2, 2, "leConductivity",
               "pbApplyConductivity"),
         alike(RecordFieldForm("RBTHCK").words("Reservoir Bed Thickness (Rbthck)", "L"), 3, 3, "leThickness",
               "pbApplyThickness"),
         alike(RecordFieldForm("parameterNumber").words("Parameter Number (PEST)", "-"), 4, 4, "sbParameterNumber",
               "pbApplyPN"),
         alike(RecordFieldForm("conc").words("Concentration (MT3D/SEAWAT)", "M/L^3", "Concentration of the source fluid"),
               6, 5, "pbConc", "pbApplyConc"),
         alike(RecordFieldForm("IRESL").words("Layer Number (IRESL)", "-"), 7, 7, kLayerName, "pbApplyIRESL"),
         RecordFieldForm("AutoLayerNumber").cell(Form(8, kAutoName, "Auto ")).shape(Form(8, kAutoName, "Auto"))});
    return forms;
}

const RecordFieldForms& RESFieldForms::values()
{
    static const RecordFieldForms words(
        "ZModflowRESPackage",
        {RecordFieldForm("connection").words("Connected to", nullptr)});
    // Also a function-local static, so the returned reference stays valid after the call.
    return words;
}

bool RESFieldForms::isSettingRow(const RecordFormPlace& place)
{
    // QLatin1String compares the characters, not the pointers, so a place matches even if its name
    // is stored at another address.
    const QLatin1String name(place.name());
    return name == QLatin1String(kLayerName) || name == QLatin1String(kAutoName);
}
