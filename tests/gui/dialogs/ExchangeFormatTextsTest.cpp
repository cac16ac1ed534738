#include "dialogs/ExchangeFormatTexts.h"

#include <gtest/gtest.h>

namespace {

using F = ExchangeFormat;

TEST(ExchangeFormatTexts, FiltersNameEachFormatWithItsPatterns)
{
    struct Case
    {
        ExchangeFormat format;
        const char* filter;
        int code;
    };
    const Case cases[] = {
        {F::forImport(F::Matrix2D), "2D Matrix (*.2DMatrix)", 0},
        {F::forExport(F::Matrix2D), "2D Matrix (*.2DMatrix *.txt)", 0},
        {F::forExport(F::WeightedMatrix2D), "2D Weighted Matrix (*.2DMatrix *.txt)", 7},
        {F::forImport(F::ModflowArray2D), "2D Modflow Array (*.2DArray)", 1},
        {F::forExport(F::ModflowArray2D), "2D Modflow Array (*.2DArray *.txt)", 1},
        {F::forImport(F::ModflowArray3D), "3D Modflow Array (*.3DArray)", 2},
        {F::forExport(F::ModflowArray3D), "3D Modflow Array (*.3DArray *.txt)", 2},
        {F::forImport(F::SurferGrid), "SURFER ASCII GRD File (*.grd)", 3},
        {F::forExport(F::AsciiRaster), "ASCII Raster (*.asc)", 4},
        {F::forImport(F::PointCsv), "Comma-Separaterd Values File (*.csv)", 5},
        {F::forImport(F::Shapefile), "Shapefile (*.shp)", 6},
        {F::cellFile(F::AllCells, 100, "Drain Cells", "*.DRNCells"), "All Drain Cells (*.DRNCells)", 100},
        {F::cellFile(F::LayerCells, 101, "River Cells", "*"), "River Cells in the current layer (*)", 101},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExchangeFormatTexts::filter(c.format), c.filter);
        EXPECT_EQ(c.format.code, c.code) << c.filter;
    }
}

}  // namespace
