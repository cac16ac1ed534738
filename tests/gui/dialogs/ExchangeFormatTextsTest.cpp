/*
 * Checks, from one table, the file filter text built for each exchange format and the numeric code
 * the format carries.
 */
#include "gui/dialogs/ExchangeFormatTexts.h"
#include "core/exchange/ArrayExchangeFormats.h"

#include <gtest/gtest.h>

namespace {

using A = ArrayExchangeFormats;
using F = ExchangeFormat;

TEST(ExchangeFormatTexts, FiltersNameEachFormatWithItsPatterns)
{
    struct Case
    {
        ExchangeFormat format;
        const char* filter;
        int code;
    };
    // Several formats accept more patterns on export than on import, here an additional *.txt, so
    // both directions are listed for them. The plain and the weighted 2D matrix share their export
    // patterns and differ only in name and code, 0 against 7. For cell files the caller supplies
    // code, name and pattern, and the kind decides whether the name is preceded by "All" or
    // followed by "in the current layer".
    const Case cases[] = {
        {A::forImport(F::Matrix2D), "2D Matrix (*.2DMatrix)", 0},
        {A::forExport(F::Matrix2D), "2D Matrix (*.2DMatrix *.txt)", 0},
        {A::forExport(F::WeightedMatrix2D), "2D Weighted Matrix (*.2DMatrix *.txt)", 7},
        {A::forImport(F::ModflowArray2D), "2D Modflow Array (*.2DArray)", 1},
        {A::forExport(F::ModflowArray2D), "2D Modflow Array (*.2DArray *.txt)", 1},
        {A::forImport(F::ModflowArray3D), "3D Modflow Array (*.3DArray)", 2},
        {A::forExport(F::ModflowArray3D), "3D Modflow Array (*.3DArray *.txt)", 2},
        {A::forImport(F::SurferGrid), "SURFER ASCII GRD File (*.grd)", 3},
        {A::forExport(F::AsciiRaster), "ASCII Raster (*.asc)", 4},
        {A::forImport(F::PointCsv), "Comma-Separaterd Values File (*.csv)", 5},
        {A::forImport(F::Shapefile), "Shapefile (*.shp)", 6},
        {F::cellFile(F::AllCells, 100, "Drain Cells", "*.DRNCells"), "All Drain Cells (*.DRNCells)", 100},
        {F::cellFile(F::LayerCells, 101, "River Cells", "*"), "River Cells in the current layer (*)", 101},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExchangeFormatTexts::filter(c.format), c.filter);
        EXPECT_EQ(c.format.code, c.code) << c.filter;
    }
}

}  // namespace
