#include "packages/RESFieldForms.h"

#include <QLatin1String>

namespace {

constexpr const char* kLayerName = "sbIRESL";
constexpr const char* kAutoName = "cbAutoLayerNumber";

}  // namespace

const RecordFieldForms& RESFieldForms::forms()
{
    using Form = RecordFormPlace;
    const char* elevationLabel = "Land Surface Elevation (Bres) [L]:";
    const char* conductivityLabel = "<html><head/><body><p>Vertical Hydraulic Conductivity (HCres) [LT<span style=\" "
                                    "vertical-align:super;\">-1</span>]:</p></body></html>";
    const char* thicknessLabel = "Reservoir Bed Thickness (Rbthck) [L]:";
    const char* numberLabel = "Parameter Number (PEST) [-]:";
    const char* concentrationLabel = "<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" "
                                     "vertical-align:super;\">-3</span>]:</p></body></html>";
    // The cell dialog's grid leaves row 5 empty: its concentration row is row 6.
    static const RecordFieldForms forms(
        "ZModflowRESPackage",
        {RecordFieldForm("IRES")
             .cell(Form(0, "sbReservoirNumber", "Reservoir Number (IRES) [-]:"))
             .shape(Form(0, "sbReservoirNumber", "Reservoir Number [-]:").apply("pbApplyReservoirNumber")),
         RecordFieldForm("BRES")
             .cell(Form(1, "leLandSurfaceElevation", elevationLabel))
             .shape(Form(1, "leLandSurfaceElevation", elevationLabel).apply("pbApplyLandSurfaceElevation")),
         RecordFieldForm("HCRES")
             .cell(Form(2, "leConductivity", conductivityLabel))
             .shape(Form(2, "leConductivity", conductivityLabel).apply("pbApplyConductivity")),
         RecordFieldForm("RBTHCK")
             .cell(Form(3, "leThickness", thicknessLabel))
             .shape(Form(3, "leThickness", thicknessLabel).apply("pbApplyThickness")),
         RecordFieldForm("parameterNumber")
             .cell(Form(4, "sbParameterNumber", numberLabel))
             .shape(Form(4, "sbParameterNumber", numberLabel).apply("pbApplyPN")),
         RecordFieldForm("conc")
             .cell(Form(6, "pbConc", concentrationLabel))
             .shape(Form(5, "pbConc", concentrationLabel).apply("pbApplyConc")),
         RecordFieldForm("IRESL")
             .cell(Form(7, kLayerName, "Layer Number [IRESL]:"))
             .shape(Form(7, kLayerName, "Layer Number [IRESL]:").apply("pbApplyIRESL")),
         RecordFieldForm("AutoLayerNumber")
             .cell(Form(8, kAutoName, "Auto "))
             .shape(Form(8, kAutoName, "Auto"))});
    return forms;
}

bool RESFieldForms::isSettingRow(const RecordFormPlace& place)
{
    const QLatin1String name(place.name());
    return name == QLatin1String(kLayerName) || name == QLatin1String(kAutoName);
}
