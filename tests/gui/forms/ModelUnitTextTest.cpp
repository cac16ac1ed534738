// Labels with their dimensions in brackets, shown in a model's units.
#include "gui/forms/ModelUnitText.h"

#include <gtest/gtest.h>

namespace {

// Letters change only inside a bracket that reads as dimensions. [M/L^3] becomes [M/m^3], its M
// staying as it is, while [Layer, Row, Column] and [-] come back untouched; replacing each L or T
// blindly would spoil such names.
TEST(ModelUnitText, BracketsOfDimensionsTakeTheModelsUnitsAndOthersStay)
{
    // The pair (1, 3) shows m and d, the pair (0, 0) shows ft and s, and the default object has no
    // units, so [L] stays [L].
    const ModelUnitText metreDay(1, 3), footSecond(0, 0), none;
    const struct {
        const ModelUnitText& units;
        const char* label;
        const char* shown;
    } cases[] = {
        {metreDay, "STAGE [L]", "STAGE [m]"},
        {metreDay, "PRCPLK [L/T]", "PRCPLK [m/d]"},
        {metreDay, "RNF [L^3/T] or [-]", "RNF [m^3/d] or [-]"},
        {metreDay, "Bulk Density [M/L^3]", "Bulk Density [M/m^3]"},
        {metreDay, "Specific Storage [1/L]", "Specific Storage [1/m]"},
        {footSecond, "Horizontal K [L/T]", "Horizontal K [ft/s]"},
        {footSecond, "[Thickness, Row Width, Column Width] [L]", "[Thickness, Row Width, Column Width] [ft]"},
        {footSecond, "Starting Head | [Starting Head - Bottom of Layer] [L]",
         "Starting Head | [Starting Head - Bottom of Layer] [ft]"},
        {footSecond, "Cell [Layer, Row, Column] = [1, 5, 7]", "Cell [Layer, Row, Column] = [1, 5, 7]"},
        {footSecond, "Lake # (no brackets)", "Lake # (no brackets)"},
        {none, "Hydraulic Head [L]", "Hydraulic Head [L]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.units.inBrackets(QString::fromLatin1(c.label)), QString::fromLatin1(c.shown)) << c.label;
}

}  // namespace
